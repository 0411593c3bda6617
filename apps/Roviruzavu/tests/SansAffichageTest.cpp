// The suite's windowed programs started where no display is (no DISPLAY, no WAYLAND_DISPLAY,
// no Qt platform named) say so in one line and end at once with a non-zero code, where their
// windows would wait for a display that never comes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

struct Resultat {
    bool fini = false;
    int code = -1;
    std::string erreurs;
};

// Runs the program with its environment but for the display settings, its output and errors
// read together; killed after 30 s.
Resultat SansAffichage(const std::string& programme, std::vector<std::string> arguments)
{
    int tube[2];
    if (pipe(tube) != 0) return {};
    arguments.insert(arguments.begin(), programme);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ORVANIX_SANS_AFFICHAGE"})
            unsetenv(nom);
        // The CATIA decoder's window comes as far as its windows with a session of the samples.
        const std::string catia = std::string(ORVANIX_SOURCE_DIR) + "/data/catia";
        setenv("ORVANIX_CATIA_SESSION", (catia + "/exemple.txt").c_str(), 1);
        setenv("XAPPLRESDIR", catia.c_str(), 1);
        setenv("CATIAOVNPATH", catia.c_str(), 1);
        setenv("LANG", "C", 1);
        const int nul = open("/dev/null", O_RDWR);
        dup2(nul, 0);
        dup2(tube[1], 1);
        dup2(tube[1], 2);
        close(tube[0]);
        execv(programme.c_str(), argv.data());
        _exit(127);
    }
    close(tube[1]);
    Resultat r;
    // Read until the program closes its side (it ends) or 30 s have passed.
    bool ferme = false;
    for (int attente = 0; !ferme && attente < 300;) {
        pollfd p{tube[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
            ++attente;
            continue;
        }
        char tampon[4096];
        const ssize_t n = read(tube[0], tampon, sizeof tampon);
        if (n > 0)
            r.erreurs.append(tampon, size_t(n));
        else
            ferme = true;
    }
    int etat = 0;
    for (int attente = 0; ferme && !r.fini && attente < 100; ++attente) {
        if (waitpid(pid, &etat, WNOHANG) == pid) {
            r.fini = true;
            r.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
        } else {
            usleep(50000);
        }
    }
    if (!r.fini) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(tube[0]);
    return r;
}

TEST(SansAffichage, EachWindowedProgramSaysSoAndEndsAtOnce)
{
    const struct {
        const char* nom;
        std::string programme;
        std::vector<std::string> arguments;
    } programmes[] = {
        {"Roviruzavu", ROVIRUZAVU_PROGRAMME, {}}, {"Orvanix8", ORVANIX8_PROGRAMME, {}},
        {"Travex", TRAVEX_PROGRAMME, {}},         {"Kalvex8", KALVEX8_PROGRAMME, {}},
        {"CATIAOVN", CATIAOVN_PROGRAMME, {}},
    };
    for (const auto& p : programmes) {
        SCOPED_TRACE(p.nom);
        const Resultat r = SansAffichage(p.programme, p.arguments);
        ASSERT_TRUE(r.fini) << "still waiting after 30 s";
        EXPECT_NE(r.code, 0);
        EXPECT_NE(r.erreurs.find(std::string(p.nom) + ": no display: DISPLAY and WAYLAND_DISPLAY are not set"),
                  std::string::npos)
            << r.erreurs;
    }
}

} // namespace
