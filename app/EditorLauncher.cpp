/*
 * Finds the editor beside the running executable and execs it in place of this process.
 */
#include "app/EditorLauncher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

int runEditor(char *argv[])
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link can't be read, the folder comes from argv[0].
    const std::filesystem::path editor =
        (error ? std::filesystem::path(argv[0]) : self).parent_path() / "zelkor-editor";
    execv(editor.c_str(), argv);
    std::fprintf(stderr, "zelkor: cannot start the editor %s: %s\n", editor.c_str(), std::strerror(errno));
    return 1;
}
