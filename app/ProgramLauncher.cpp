/*
 * Swaps this process for a program in its own folder, found through /proc/self/exe, or through
 * argv[0] if that link cannot be read.
 */
#include "app/ProgramLauncher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
std::filesystem::path besideThisProgram(const char *argv0, const char *name)
{
    std::error_code error;
    // Reading the link gives the real file, so a symlink elsewhere still leads to its neighbours.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return ((error ? std::filesystem::path(argv0) : self).parent_path() / name).lexically_normal();
}
} // namespace

int runProgramBeside(const char *name, const char *what, char *argv[])
{
    const std::filesystem::path program = besideThisProgram(argv[0], name);
    execv(program.c_str(), argv);
    std::fprintf(stderr, "zelkor: cannot start %s %s: %s\n", what, program.c_str(), std::strerror(errno));
    return 1;
}
