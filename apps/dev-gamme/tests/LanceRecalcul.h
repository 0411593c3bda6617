#pragma once
// Test helper: a fresh copy of the default installation (data/) in a temporary folder, and
// runs of a program of the suite on it (orvanix-dev-gamme unless another is given) (fork and exec, no shell), with the program's standard
// output and error captured together, optional environment changes, a file-size limit that
// makes writes beyond it fail as on a full disk.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "apps/cad-decoders/shared/tests/LanceProgramme.h"
#include "platform/win32/tests/DossierTemporaire.h"

struct ResultatRecalcul {
    int code = -1;      // the exit status, or 128 + the signal that ended the program
    std::string sortie; // standard output and standard error, in the order written
};

struct OptionsLancement {
    std::vector<std::pair<std::string, std::string>> environnement; // an empty value unsets
    long limiteTaille = -1;
};

class InstallationRecalcul {
public:
#ifdef DEV_GAMME_PROGRAMME
    explicit InstallationRecalcul(std::string programme = DEV_GAMME_PROGRAMME)
#else
    explicit InstallationRecalcul(std::string programme)
#endif
        : m_programme(std::move(programme))
    {
        std::filesystem::copy(std::filesystem::path(ORVANIX_SOURCE_DIR) / "data", Racine() + "/data",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(Racine() + "/tmp");
    }

    const std::string& Racine() const { return m_dossier.Racine(); }
    // A file of the demo user ("ISO/a.iso"): its host path, written or read.
    std::string Demo(const std::string& nom) const { return Racine() + "/data/users/demo/" + nom; }
    void Ecrit(const std::string& nom, const std::string& texte) const { m_dossier.Ecrit(Chemin(nom), texte); }
    std::string Lit(const std::string& nom) const { return m_dossier.Lit(Chemin(nom)); }
    bool Existe(const std::string& nom) const { return m_dossier.Existe(Chemin(nom)); }
    void Remplace(const std::string& nom, const std::string& avant, const std::string& apres) const
    {
        std::string texte = Lit(nom);
        const size_t p = texte.find(avant);
        EXPECT_NE(p, std::string::npos) << nom << ": " << avant;
        if (p != std::string::npos) texte.replace(p, avant.size(), apres);
        Ecrit(nom, texte);
    }

    // A run of the program (its process and where its output goes); Attend waits for it.
    struct Processus {
        pid_t pid = -1;
        std::string capture;
    };
    Processus Demarre(const std::vector<std::string>& arguments, const OptionsLancement& options = {}) const
    {
        return DemarreProgramme(m_programme, arguments, options);
    }
    // The same with another program of the suite, on the same installation.
    Processus DemarreProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                               const OptionsLancement& options = {}) const
    {
        std::vector<std::pair<std::string, std::string>> environnement = {
            {"ORVANIX_HOME", Racine()},
            {"ORVANIX_HKLM", Racine() + "/data/registry/HKLM.reg"},
            {"ORVANIX_HKCU", Racine() + "/HKCU.reg"},
            {"XHMTMP", Racine() + "/tmp"},
        };
        environnement.insert(environnement.end(), options.environnement.begin(), options.environnement.end());
        Processus p;
        p.capture = Racine() + "/sortie" + std::to_string(m_lancements++) + ".txt";
        std::vector<std::string> args{programme};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        p.pid = fork();
        if (p.pid == 0) {
            const int fd = open(p.capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
                close(fd);
            }
            PrepareEnfant(environnement, options.limiteTaille);
            execv(args[0].c_str(), argv.data());
            _exit(127);
        }
        return p;
    }
    // The limit of a run: the sanitizers' builds run several times slower (their test limit
    // is 600 s).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr std::chrono::seconds kDelaiRun{480};
#else
    static constexpr std::chrono::seconds kDelaiRun{60};
#endif
    static ResultatRecalcul Attend(const Processus& p, std::chrono::seconds delai = kDelaiRun)
    {
        ResultatRecalcul r;
        if (p.pid <= 0) return r;
        // A run that does not end is killed: the test then fails instead of hanging.
        int etat = 0;
        const auto limite = std::chrono::steady_clock::now() + delai;
        while (waitpid(p.pid, &etat, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limite) {
                kill(p.pid, SIGKILL);
                waitpid(p.pid, &etat, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        r.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
        std::ifstream f(p.capture, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        r.sortie = s.str();
        return r;
    }
    // Runs the program with the arguments and waits for it.
    ResultatRecalcul Lance(const std::vector<std::string>& arguments, const OptionsLancement& options = {}) const
    {
        return Attend(Demarre(arguments, options));
    }
    ResultatRecalcul LancePlan(const std::string& plan, const OptionsLancement& options = {}) const
    {
        return Lance({Demo("Gammes/" + plan)}, options);
    }

private:
    std::string Chemin(const std::string& nom) const { return "data/users/demo/" + nom; }

    std::string m_programme;
    DossierTemporaire m_dossier;
    mutable int m_lancements = 0;
};

// How often a text occurs in another.
inline int Occurrences(const std::string& texte, const std::string& motif)
{
    int n = 0;
    for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
    return n;
}
