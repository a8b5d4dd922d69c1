#include "app/ProgramLauncher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

int runProgramBeside(const char *name, const char *what, char *argv[])
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path program =
        (error ? std::filesystem::path(argv[0]) : self).parent_path() / name;
    execv(program.c_str(), argv);
    std::fprintf(stderr, "zelkor: cannot start %s %s: %s\n", what, program.c_str(), std::strerror(errno));
    return 1;
}
