#pragma once

// Replaces this process with the program of that name from the same folder, with the same
// arguments: zelkor-editor, the window, and zelkor-preview, the preview's server, which link what
// the command line does without. Returns only when that fails, with exit code 1 and a message on
// stderr that calls the program what.
int runProgramBeside(const char *name, const char *what, char *argv[]);
