#pragma once

// Replaces this process with zelkor-editor from the same folder, with the same arguments.
// Returns only when that fails, with exit code 1 and a message on stderr.
int runEditor(char *argv[]);
