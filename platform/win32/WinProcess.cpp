#include "platform/win32/WinProcess.h"

#include <cerrno>
#include <chrono>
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
    bool fini = false;
    DWORD code = 0;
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
    const std::string chemin(static_cast<const char*>(hote));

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
        std::lock_guard<std::mutex> garde(etat->verrou);
        etat->code = (r == pid && WIFEXITED(statut)) ? DWORD(WEXITSTATUS(statut)) : 1u;
        etat->fini = true;
    }).detach();
    return new NCProcessus{etat};
}

BOOL GetExitCodeProcess(HPROCESSUS processus, DWORD* code)
{
    if (!processus || !code) return FALSE;
    std::lock_guard<std::mutex> garde(processus->etat->verrou);
    *code = processus->etat->fini ? processus->etat->code : STILL_ACTIVE;
    return TRUE;
}

void FermeProcessus(HPROCESSUS processus) { delete processus; }

void Sleep(DWORD millisecondes) { std::this_thread::sleep_for(std::chrono::milliseconds(millisecondes)); }
