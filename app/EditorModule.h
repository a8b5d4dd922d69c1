#pragma once

// The editor module's one entry: it runs the main window as a program's main() would, with the
// same arguments, and returns its exit code.
extern "C" int zelkorEditorMain(int argc, char *argv[]);
using EditorEntry = decltype(&zelkorEditorMain);
inline constexpr char EditorEntryName[] = "zelkorEditorMain";
