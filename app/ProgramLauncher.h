#pragma once

// Replaces this process with the program of that name from the same folder, with the same
// arguments: zelkor-preview, the preview's server, which links what the command line does
// without. Returns only when that fails, with exit code 1 and a message on stderr that calls
// the program what.
int runProgramBeside(const char *name, const char *what, char *argv[]);

// Loads the editor module from the programs' plugin folder into this process and runs the main
// window with these arguments: QtCore and the C++ library are loaded once for both. Returns the
// window's exit code, or 1 with a message on stderr when the module cannot be loaded.
int runEditorModule(int argc, char *argv[]);
