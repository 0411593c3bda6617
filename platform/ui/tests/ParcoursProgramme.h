#pragma once
// A program of the suite walked as a person uses it: the real process on a copy of the sample
// installation, under the virtual display (scripts/avec-affichage-virtuel), driven by real
// input events (xdotool sends them through the X server's test extension) and looked at
// through the screen's pixels and the windows' titles. Every step may write its screen as a
// picture into ORVANIX_PARCOURS_IMAGES (or the walk's own folder, kept with
// ORVANIX_PARCOURS_GARDE).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace parcours {

namespace fs = std::filesystem;

// Runs a program from an argument vector (no shell) and gives back what it wrote.
inline std::string Execute(const std::vector<std::string>& arguments)
{
    int tube[2];
    if (pipe(tube) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int erreur = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) std::fprintf(stderr, "spawn %s: %d\n", argv[0], erreur);
    close(tube[1]);
    std::string sortie;
    if (erreur == 0) {
        char tampon[4096];
        for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;) sortie.append(tampon, size_t(n));
        int statut = 0;
        waitpid(pid, &statut, 0);
    }
    close(tube[0]);
    return sortie;
}

inline void Xdotool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> a{"xdotool"};
    a.insert(a.end(), arguments.begin(), arguments.end());
    Execute(a);
}

inline bool AttendQue(const std::function<bool()>& condition, int millisecondes)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondes);
    while (std::chrono::steady_clock::now() < fin) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return condition();
}

inline void Pause(int millisecondes) { std::this_thread::sleep_for(std::chrono::milliseconds(millisecondes)); }

struct Rectangle {
    int x = 0, y = 0, l = 0, h = 0;
    int CentreX() const { return x + l / 2; }
    int CentreY() const { return y + h / 2; }
};

// A visible top-level window: its id, its title and its rectangle on the screen.
struct Fenetre {
    std::string id, titre;
    Rectangle r;
};

inline Rectangle Geometrie(const std::string& id)
{
    Rectangle r;
    std::istringstream geometrie(Execute({"xdotool", "getwindowgeometry", "--shell", id}));
    for (std::string ligne; std::getline(geometrie, ligne);) {
        const size_t egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        const std::string cle = ligne.substr(0, egal);
        const int valeur = std::atoi(ligne.c_str() + egal + 1);
        if (cle == "X") r.x = valeur;
        if (cle == "Y") r.y = valeur;
        if (cle == "WIDTH") r.l = valeur;
        if (cle == "HEIGHT") r.h = valeur;
    }
    return r;
}

// The visible top-level windows whose title matches the regular expression.
inline std::vector<Fenetre> Fenetres(const std::string& nom)
{
    std::vector<Fenetre> fenetres;
    std::istringstream ids(Execute({"xdotool", "search", "--onlyvisible", "--name", nom}));
    for (std::string id; ids >> id;) {
        Fenetre f{id, Execute({"xdotool", "getwindowname", id}), Geometrie(id)};
        while (!f.titre.empty() && (f.titre.back() == '\n' || f.titre.back() == '\r')) f.titre.pop_back();
        if (f.r.l > 10 && f.r.h > 10) fenetres.push_back(f);
    }
    return fenetres;
}

// Pixels of a rectangle of the screen that satisfy a test.
inline int Compte(const QImage& image, const Rectangle& r, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = std::max(r.y, 0); y < r.y + r.h && y < image.height(); ++y)
        for (int x = std::max(r.x, 0); x < r.x + r.l && x < image.width(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Pixels that differ between two screens in a rectangle.
inline int Differences(const QImage& a, const QImage& b, const Rectangle& r)
{
    int n = 0;
    for (int y = std::max(r.y, 0); y < r.y + r.h && y < a.height() && y < b.height(); ++y)
        for (int x = std::max(r.x, 0); x < r.x + r.l && x < a.width() && x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 60;
        }
    return n;
}

inline bool Sombre(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 200; }
inline bool Gris(QRgb p) { return std::abs(qRed(p) - qGreen(p)) < 12 && std::abs(qGreen(p) - qBlue(p)) < 12; }

// The rows of text of a rectangle, each as the number of its dark pixels, top down.
inline std::vector<int> LignesTexte(const QImage& image, const Rectangle& r)
{
    std::vector<int> lignes;
    bool dans = false;
    for (int y = r.y; y < r.y + r.h && y < image.height(); ++y) {
        const int n = Compte(image, Rectangle{r.x, y, r.l, 1}, Sombre);
        if (n > 2 && !dans) lignes.push_back(0);
        if (n > 2) lignes.back() += n;
        dans = n > 2;
    }
    return lignes;
}

class ParcoursProgramme : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char nom[] = "parcours";
        static char* argv[] = {nom, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }

    // A fresh copy of the installation of the source tree, and the settings that make the
    // program use it and nothing of the user's.
    void SetUp() override
    {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run it through scripts/avec-affichage-virtuel";
        char modele[] = "/tmp/orvanix-parcours-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        m_dossier = modele;
        fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", m_dossier / "data", fs::copy_options::recursive);
        const char* images = std::getenv("ORVANIX_PARCOURS_IMAGES");
        m_images = images && *images ? fs::path(images) : m_dossier / "images";
        fs::create_directories(m_images);
        setenv("ORVANIX_HOME", m_dossier.c_str(), 1);
        setenv("ORVANIX_HKLM", (m_dossier / "data/registry/HKLM.reg").c_str(), 1);
        setenv("ORVANIX_HKCU", (m_dossier / "HKCU.reg").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_dossier / "xdg").c_str(), 1);
        fs::create_directories(m_dossier / "run");
        fs::permissions(m_dossier / "run", fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", (m_dossier / "run").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    void TearDown() override
    {
        Arrete();
        std::error_code e;
        if (!std::getenv("ORVANIX_PARCOURS_GARDE")) fs::remove_all(m_dossier, e);
    }

    // The program started with its arguments; what it writes on its error output is added to
    // the journal when one is named.
    void Lance(const std::string& programme, const std::vector<std::string>& arguments = {},
               const fs::path& journal = {})
    {
        std::vector<std::string> a{programme};
        a.insert(a.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (const std::string& s : a) argv.push_back(const_cast<char*>(s.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!journal.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, journal.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                             0600);
        const int erreur = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(erreur, 0);
    }

    // The program ended by itself (after its exit command), with its exit status.
    bool AttendFin(int millisecondes, int* statut = nullptr)
    {
        int s = 0;
        const bool fini = AttendQue([&] { return m_pid <= 0 || waitpid(m_pid, &s, WNOHANG) == m_pid; }, millisecondes);
        if (fini) {
            m_pid = 0;
            if (statut) *statut = s;
        }
        return fini;
    }

    bool EnCours() const { return m_pid > 0 && kill(m_pid, 0) == 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

    void Arrete()
    {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        if (!AttendFin(5000)) {
            kill(m_pid, SIGKILL);
            int statut = 0;
            waitpid(m_pid, &statut, 0);
        }
        m_pid = 0;
    }

    static QImage Capture()
    {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The screen now, written as the step's picture.
    QImage Ecran(const std::string& etape)
    {
        QImage image = Capture();
        image.save(QString::fromStdString((m_images / (m_prefixe + etape + ".png")).string()));
        return image;
    }

    // The screen once the condition holds of it, or the last one after the time, written as
    // the step's picture.
    QImage AttendEcran(const std::string& etape, const std::function<bool(const QImage&)>& condition,
                       int millisecondes = 20000)
    {
        QImage image;
        AttendQue(
            [&] {
                image = Capture();
                return condition(image);
            },
            millisecondes);
        image.save(QString::fromStdString((m_images / (m_prefixe + etape + ".png")).string()));
        return image;
    }

    // The first visible window whose title matches, waited for.
    bool AttendFenetre(const std::string& nom, Fenetre& f, int millisecondes = 20000)
    {
        return AttendQue(
            [&] {
                const auto trouvees = Fenetres(nom);
                if (trouvees.empty()) return false;
                f = trouvees.front();
                return true;
            },
            millisecondes);
    }
    bool AttendDisparition(const std::string& nom, int millisecondes = 10000)
    {
        return AttendQue([&] { return Fenetres(nom).empty(); }, millisecondes);
    }

    // The window of that title opened by the gesture; false (and a picture) when it did not
    // show. A window shows no template text: its title is not a placeholder ("_...").
    bool Ouvre(const std::string& titre, const std::string& etape, const std::function<void()>& geste, Fenetre& d)
    {
        geste();
        if (!AttendFenetre(titre, d, 15000)) {
            Ecran(etape + "-absente");
            ADD_FAILURE() << etape << ": no window " << titre;
            return false;
        }
        Pause(1000);
        EXPECT_NE(d.titre.rfind('_', 0), 0u) << etape << ": " << d.titre;
        return true;
    }

    // The part of a screen that a rectangle of a window covers (a field's picture).
    static QImage Morceau(const QImage& ecran, const Fenetre& d, const Rectangle& r)
    {
        return ecran.copy(d.r.x + r.x, d.r.y + r.y, r.l, r.h);
    }

    static std::string Lit(const fs::path& chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    void Clique(int x, int y, int fois = 1, int bouton = 1)
    {
        Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
        Pause(150);
        Xdotool({"click", "--repeat", std::to_string(fois), "--delay", "80", std::to_string(bouton)});
        Pause(400);
    }
    void DoubleClique(int x, int y) { Clique(x, y, 2); }
    // A right click at the point; the menu it opens is given time to draw.
    void ClicDroit(int x, int y)
    {
        Clique(x, y, 1, 3);
        Pause(1000);
    }
    // The button held from one point to the other in steps, with a key held when one is given.
    void Glisse(int x0, int y0, int x1, int y1, const std::string& touche = {}, int bouton = 1)
    {
        Xdotool({"mousemove", std::to_string(x0), std::to_string(y0)});
        Pause(150);
        if (!touche.empty()) Xdotool({"keydown", touche});
        Xdotool({"mousedown", std::to_string(bouton)});
        for (int k = 1; k <= 10; ++k) {
            Xdotool({"mousemove", std::to_string(x0 + (x1 - x0) * k / 10), std::to_string(y0 + (y1 - y0) * k / 10)});
            Pause(40);
        }
        Xdotool({"mouseup", std::to_string(bouton)});
        if (!touche.empty()) Xdotool({"keyup", touche});
        Pause(400);
    }
    void Touche(const std::string& touche)
    {
        Xdotool({"key", touche});
        Pause(300);
    }
    // Text typed where the keyboard is.
    void Tape(const std::string& texte)
    {
        Xdotool({"type", "--delay", "30", texte});
        Pause(300);
    }
    // A menu of the menu bar opened by its title (at that x) and its item clicked.
    void Menu(int titre, int x, int y)
    {
        Clique(titre, 8);
        Pause(300);
        Clique(x, y);
        Pause(500);
    }
    // The keyboard given to the main window, which fills the screen: a click on its status bar.
    void Active()
    {
        Clique(640, 1012);
        Pause(300);
    }
    // The field under the point cleared and given the text, then left with Tab.
    void Saisit(int x, int y, const std::string& texte)
    {
        Clique(x, y, 3);
        Touche("ctrl+a");
        Tape(texte);
        Touche("Tab");
    }

    fs::path m_dossier, m_images;
    std::string m_prefixe;
    pid_t m_pid = 0;
};

} // namespace parcours
