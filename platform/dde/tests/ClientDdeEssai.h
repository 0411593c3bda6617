#pragma once
// Test helper: runs the DDE client program as a second process with the arguments given,
// calling pompe while it runs (the server's owner serving its work), and answers what the
// client printed and its exit status. Bounded: a client that does not end in time is killed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct SortieClientDde {
    std::string texte;
    int statut = -1;
};

inline SortieClientDde LanceClientDde(const std::vector<std::string>& arguments, const std::function<void()>& pompe,
                                      int delaiMs = 20000)
{
    SortieClientDde r;
    int tube[2];
    if (::pipe(tube) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    std::vector<std::string> a{CLIENT_DDE};
    a.insert(a.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int e = posix_spawn(&pid, CLIENT_DDE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    if (e != 0) {
        ::close(tube[0]);
        return r;
    }
    ::fcntl(tube[0], F_SETFL, O_NONBLOCK);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(delaiMs);
    for (;;) {
        pompe();
        char tampon[512];
        ssize_t n;
        while ((n = ::read(tube[0], tampon, sizeof tampon)) > 0) r.texte.append(tampon, size_t(n));
        int statut = 0;
        if (::waitpid(pid, &statut, WNOHANG) == pid) {
            while ((n = ::read(tube[0], tampon, sizeof tampon)) > 0) r.texte.append(tampon, size_t(n));
            r.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
            break;
        }
        if (std::chrono::steady_clock::now() > fin) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &statut, 0);
            break;
        }
        pollfd p{tube[0], POLLIN, 0};
        ::poll(&p, 1, 5);
    }
    ::close(tube[0]);
    return r;
}
