#include "app/ProgramLauncher.h"

#include "app/EditorModule.h"

#include "BuildSettings.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
std::filesystem::path besideThisProgram(const char *argv0, const char *name)
{
    std::error_code error;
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

int runEditorModule(int argc, char *argv[])
{
    const std::filesystem::path module = besideThisProgram(argv[0], BuildSettings::EditorModule);
    // Local, so that the module's own copies of the shared code never stand in for this
    // program's, nor the other way round; lazy, so that what the window never calls is never
    // looked up.
    void *handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto entry = handle ? reinterpret_cast<EditorEntry>(dlsym(handle, EditorEntryName)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "zelkor: cannot start the editor: %s\n", dlerror());
        return 1;
    }
    return entry(argc, argv);
}
