// bench_run PROGRAM [ARGUMENTS...]: runs the program once, its output thrown away, and prints
// "<wall microseconds> <CPU microseconds> <peak resident KiB> <exit status>" of that process alone.
// A script cannot measure a child's peak itself: Linux keeps, across exec, the peak of the memory
// the process had before, and a child forked or vforked from a script starts with the script's.
// This launcher needs only the C library, so what it hands on is under a MiB.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <cstring>

extern char **environ;

namespace {
long long microseconds(const timeval &time)
{
    return time.tv_sec * 1000000LL + time.tv_usec;
}

long long nowInMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("Usage: bench_run PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

    const long long start = nowInMicroseconds();
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ);
    if (error != 0) {
        std::fprintf(stderr, "bench_run: cannot start %s: %s\n", argv[1], std::strerror(error));
        return 127;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("bench_run: wait4");
        return 127;
    }
    const long long wall = nowInMicroseconds() - start;
    if (!WIFEXITED(status)) {
        std::fprintf(stderr, "bench_run: %s was killed by signal %d\n", argv[1], WTERMSIG(status));
        return 1;
    }
    std::printf("%lld %lld %ld %d\n", wall, microseconds(usage.ru_utime) + microseconds(usage.ru_stime),
                usage.ru_maxrss, WEXITSTATUS(status));
    return 0;
}
