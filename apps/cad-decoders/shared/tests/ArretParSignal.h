#pragma once
// Test helper: a decoder stopped by a signal in the middle of its run.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "apps/cad-decoders/shared/tests/LanceProgramme.h"

// Runs the decoder on its arguments, its output "-out" in a fresh folder that holds an earlier
// output, and sends it the signal as soon as the file it writes beside that output appears
// there (a run that ends before the signal reaches it is started again). The run ends by
// that signal, and leaves the earlier output as it was and nothing beside it.
inline void VerifieArretParSignal(const std::string& programme, const std::vector<std::string>& arguments, int signal)
{
    const std::string avant = "an earlier output\n";
    for (int essai = 0; essai < 20; ++essai) {
        const DossierTemporaire d;
        d.Ecrit("sortie.bin", avant);
        const int veille = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ASSERT_GE(veille, 0);
        ASSERT_GE(inotify_add_watch(veille, d.Racine().c_str(), IN_CREATE), 0);
        std::vector<std::string> args{programme};
        args.insert(args.end(), arguments.begin(), arguments.end());
        args.insert(args.end(), {"-out", d.Hote("sortie.bin")});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            const int nul = open("/dev/null", O_RDWR);
            dup2(nul, 0);
            dup2(nul, 1);
            execv(programme.c_str(), argv.data());
            _exit(127);
        }
        ASSERT_GT(pid, 0);
        // The first name made in the folder is the run's file beside its output.
        bool vu = false;
        for (int attente = 0; !vu && attente < 1000; ++attente) {
            pollfd p{veille, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) {
                if (waitpid(pid, nullptr, WNOHANG) == pid) break;
                continue;
            }
            alignas(inotify_event) char tampon[4096];
            const ssize_t n = read(veille, tampon, sizeof tampon);
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
                if (e->len && e->name[0] == '.') vu = true;
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        if (vu) kill(pid, signal);
        int etat = 0;
        waitpid(pid, &etat, 0);
        close(veille);
        std::vector<std::string> noms;
        for (const auto& f : std::filesystem::directory_iterator(d.Racine())) noms.push_back(f.path().filename());
        EXPECT_EQ(noms, std::vector<std::string>{"sortie.bin"}) << "nothing is left beside the output";
        // A run that put its output in place before the signal reached it ended all the same.
        if (!vu || WIFEXITED(etat) || d.Lit("sortie.bin") != avant) continue;
        EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == signal) << "the exit status names the signal";
        return;
    }
    ADD_FAILURE() << "no run of " << programme << " was stopped while it wrote";
}
