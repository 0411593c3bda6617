#include "platform/win32/WinProcess.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/win32/WinFile.h"

extern char** environ;

namespace {

// The descriptor number under which a child finds the text handed to it.
constexpr int kDescripteurTexte = 3;
constexpr size_t kTailleTexteMax = 4096;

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

std::string ProgrammeInstalle(const char* programme)
{
    std::string nom(programme ? programme : "");
    if (nom.size() > 4 && strcasecmp(nom.c_str() + nom.size() - 4, ".exe") == 0 && WinAccess(nom.c_str(), F_OK) != 0)
        nom.erase(nom.size() - 4);
    return nom;
}

namespace {

// Without a host path (empty), nothing starts.
std::string ProgrammeHote(const char* programme)
{
    if (!programme || !*programme) return std::string();
    return CheminHote(ProgrammeInstalle(programme).c_str()).str();
}

// Starts the program; descripteur >= 0 becomes the child's descriptor 3 and the environment
// is the one given (null: the caller's).
HPROCESSUS Lance(const std::string& chemin, const std::vector<std::string>& arguments, int descripteur,
                 char* const* environnement)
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
    if (descripteur >= 0) posix_spawn_file_actions_adddup2(&actions, descripteur, kDescripteurTexte);
    posix_spawn_file_actions_addclosefrom_np(&actions, descripteur >= 0 ? kDescripteurTexte + 1 : 3);
    pid_t pid = 0;
    const int erreur =
        posix_spawn(&pid, chemin.c_str(), &actions, nullptr, argv.data(), environnement ? environnement : environ);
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

} // namespace

HPROCESSUS LanceProcessus(const char* programme, const std::vector<std::string>& arguments)
{
    return Lance(ProgrammeHote(programme), arguments, -1, nullptr);
}

HPROCESSUS LanceProcessusHote(const std::string& chemin, const std::vector<std::string>& arguments)
{
    return Lance(chemin, arguments, -1, nullptr);
}

HPROCESSUS LanceProcessusAvecTexte(const char* programme, const std::vector<std::string>& arguments,
                                   const char* variable, const std::string& texte)
{
    if (!variable || !*variable || std::strchr(variable, '=') || texte.size() > kTailleTexteMax) return nullptr;
    const std::string chemin = ProgrammeHote(programme);
    if (chemin.empty()) return nullptr;
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return nullptr;
    // Above the child's number, so that the copy into place always clears close-on-exec.
    const int lecture = ::fcntl(tube[0], F_DUPFD_CLOEXEC, kDescripteurTexte + 1);
    ::close(tube[0]);
    // The text fits the pipe's buffer, so the write completes before the child exists.
    const bool ecrit =
        lecture >= 0 && ::write(tube[1], texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
    ::close(tube[1]);
    if (!ecrit) {
        if (lecture >= 0) ::close(lecture);
        return nullptr;
    }
    const std::string prefixe = std::string(variable) + "=";
    std::vector<std::string> valeurs;
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, prefixe.c_str(), prefixe.size()) != 0) valeurs.emplace_back(*e);
    valeurs.push_back(prefixe + std::to_string(kDescripteurTexte));
    std::vector<char*> environnement;
    for (std::string& v : valeurs) environnement.push_back(v.data());
    environnement.push_back(nullptr);
    HPROCESSUS processus = Lance(chemin, arguments, lecture, environnement.data());
    ::close(lecture);
    return processus;
}

std::string LitTexteHerite(const char* variable)
{
    const char* valeur = variable ? std::getenv(variable) : nullptr;
    if (!valeur) return std::string();
    char* fin = nullptr;
    const long numero = std::strtol(valeur, &fin, 10);
    ::unsetenv(variable);
    if (fin == valeur || *fin || numero < kDescripteurTexte || numero > 1024) return std::string();
    const int descripteur = static_cast<int>(numero);
    struct stat etat {};
    // Only a pipe is read: a number that names some other open file is left alone.
    if (::fstat(descripteur, &etat) != 0 || !S_ISFIFO(etat.st_mode)) return std::string();
    std::string texte;
    char tampon[512];
    for (;;) {
        const ssize_t n = ::read(descripteur, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (texte.size() + size_t(n) > kTailleTexteMax) {
            texte.clear();
            break;
        }
        texte.append(tampon, size_t(n));
    }
    ::close(descripteur);
    return texte;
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

int ExecuteProcessusHote(const std::string& chemin, const std::vector<std::string>& arguments, std::string& sortie)
{
    sortie.clear();
    if (chemin.empty()) return -2;
    std::vector<std::string> textes{chemin};
    textes.insert(textes.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& t : textes) argv.push_back(t.data());
    argv.push_back(nullptr);
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return -2;
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return -2;
    }
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, chemin.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    if (erreur != 0) {
        ::close(tube[0]);
        return -2;
    }
    char tampon[4096];
    for (;;) {
        const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (sortie.size() < (1u << 20)) sortie.append(tampon, size_t(n));
    }
    ::close(tube[0]);
    int statut = 0;
    pid_t r;
    while ((r = waitpid(pid, &statut, 0)) < 0 && errno == EINTR) {}
    return (r == pid && WIFEXITED(statut)) ? WEXITSTATUS(statut) : -1;
}

std::string ChercheProgramme(const std::string& nom)
{
    if (nom.empty()) return std::string();
    if (nom.find('/') != std::string::npos) return ::access(nom.c_str(), X_OK) == 0 ? nom : std::string();
    const char* chemins = std::getenv("PATH");
    std::string liste = chemins ? chemins : "/usr/local/bin:/usr/bin:/bin";
    for (size_t debut = 0; debut <= liste.size();) {
        size_t fin = liste.find(':', debut);
        if (fin == std::string::npos) fin = liste.size();
        const std::string dossier = liste.substr(debut, fin - debut);
        if (!dossier.empty()) {
            const std::string candidat = dossier + "/" + nom;
            struct stat etat {};
            if (::stat(candidat.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && ::access(candidat.c_str(), X_OK) == 0)
                return candidat;
        }
        debut = fin + 1;
    }
    return std::string();
}

void Sleep(DWORD millisecondes) { std::this_thread::sleep_for(std::chrono::milliseconds(millisecondes)); }
