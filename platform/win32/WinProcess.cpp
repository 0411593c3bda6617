#include "platform/win32/WinProcess.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <thread>

#include "platform/win32/WinFile.h"

extern char** environ;

namespace {

struct EtatProcessus {
    std::mutex verrou;
    std::condition_variable fin;
    bool fini = false;
    int code = 0; // -1 when a signal ended the process
};

} // namespace

struct NCProcessus {
    std::shared_ptr<EtatProcessus> etat;
};

HPROCESSUS LanceProcessus(const char* programme, const std::vector<std::string>& arguments)
{
    if (!programme || !*programme) return nullptr;
    std::string nom(programme);
    if (nom.size() > 4 && strcasecmp(nom.c_str() + nom.size() - 4, ".exe") == 0) nom.erase(nom.size() - 4);
    const CString hote = CheminHote(nom.c_str());
    if (hote.IsEmpty()) return nullptr;
    return LanceProcessusHote(std::string(static_cast<const char*>(hote)), arguments);
}

HPROCESSUS LanceProcessusHote(const std::string& chemin, const std::vector<std::string>& arguments)
{
    if (chemin.empty()) return nullptr;
    std::vector<std::string> textes;
    textes.reserve(arguments.size() + 1);
    textes.push_back(chemin);
    textes.insert(textes.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& t : textes) argv.push_back(t.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return nullptr;
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, chemin.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) return nullptr;

    auto etat = std::make_shared<EtatProcessus>();
    std::thread([pid, etat] {
        int statut = 0;
        pid_t r;
        while ((r = waitpid(pid, &statut, 0)) < 0 && errno == EINTR) {}
        {
            std::lock_guard<std::mutex> garde(etat->verrou);
            etat->code = (r == pid && WIFEXITED(statut)) ? WEXITSTATUS(statut) : -1;
            etat->fini = true;
        }
        etat->fin.notify_all();
    }).detach();
    return new NCProcessus{etat};
}

BOOL GetExitCodeProcess(HPROCESSUS processus, DWORD* code)
{
    if (!processus || !code) return FALSE;
    std::lock_guard<std::mutex> garde(processus->etat->verrou);
    const int c = processus->etat->code;
    *code = processus->etat->fini ? (c < 0 ? 1u : DWORD(c)) : STILL_ACTIVE;
    return TRUE;
}

int AttendProcessus(HPROCESSUS processus)
{
    if (!processus) return -1;
    std::unique_lock<std::mutex> verrou(processus->etat->verrou);
    processus->etat->fin.wait(verrou, [&] { return processus->etat->fini; });
    return processus->etat->code;
}

void FermeProcessus(HPROCESSUS processus) { delete processus; }

void Sleep(DWORD millisecondes) { std::this_thread::sleep_for(std::chrono::milliseconds(millisecondes)); }
