#pragma once
// LinuxCNC's standalone RS-274 interpreter (package linuxcnc-uspace) on a program: its
// canonical commands and messages to /dev/null. The benchmarks run it beside ours.
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace rs274 {

inline const char* const kExecutable = "/usr/bin/rs274";

inline bool Installe() { return ::access(kExecutable, X_OK) == 0; }

// Runs "rs274 -g programme /dev/null"; true when it ran and exited. secondesCpu, when given,
// takes the child's user and system time.
inline bool Lance(const std::string& programme, double* secondesCpu = nullptr)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(kExecutable), const_cast<char*>("-g"), const_cast<char*>(programme.c_str()),
                    const_cast<char*>("/dev/null"), nullptr};
    pid_t pid = 0;
    const int e = posix_spawn(&pid, kExecutable, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int statut = 0;
    struct rusage usage {};
    if (e != 0 || ::wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut)) return false;
    if (secondesCpu)
        *secondesCpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return true;
}

} // namespace rs274
