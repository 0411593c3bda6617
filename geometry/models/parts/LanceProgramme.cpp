#include "geometry/models/parts/LanceProgramme.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

bool LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments, int& codeSortie)
{
    codeSortie = -1;
    // Only a program named by an absolute path: never one found through the search path.
    if (programme.empty() || programme[0] != '/') return false;
    std::vector<std::string> textes;
    textes.reserve(arguments.size() + 1);
    textes.push_back(programme);
    textes.insert(textes.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& t : textes) argv.push_back(t.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) return false;
    int etat = 0;
    while (waitpid(pid, &etat, 0) < 0)
        if (errno != EINTR) return true;
    codeSortie = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    return true;
}
