#pragma once
// A program of the suite walked as a person uses it: the real process on a copy of the sample
// installation, under the virtual display (scripts/avec-affichage-virtuel), driven by real
// input events (xdotool sends them through the X server's test extension) and looked at
// through the screen's pixels and the windows' titles. Every step may write its screen as a
// picture into ORVANIX_PARCOURS_IMAGES (or the walk's own folder, kept with
// ORVANIX_PARCOURS_GARDE).
//
// The display has a window manager, as a person's desktop has (openbox, started by the walk on
// its display): the programs' windows carry its frames, a main window maximised takes the work
// area it leaves. The screen is taller than the walks' 1280 x 1024 and the window manager keeps
// the rest free, so that a maximised main window's client area is 1280 x 1024 exactly; every
// position of a walk (clicks, window rectangles, screen pictures) is taken in that area.
// Each dialog a program shows is surveyed (platform/ui/ReleveDialogues.h): at the end of each
// test every control shown must lie inside its dialog's client area as the window manager
// sized it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRasterWindow>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace parcours {

namespace fs = std::filesystem;

// The walks' area: a main window's client area, maximised under the window manager.
constexpr int LARGEUR_ZONE = 1280, HAUTEUR_ZONE = 1024;

// Where the walks' area lies on the screen (below the title bar of a maximised window).
inline QPoint& OrigineZone()
{
    static QPoint origine;
    return origine;
}

// The folder of temporary files (TMPDIR, else /tmp).
inline fs::path DossierTemporaire()
{
    const char* d = std::getenv("TMPDIR");
    return d && *d ? fs::path(d) : fs::path("/tmp");
}

// How much taller a maximised main window's rectangle is than its client area (its title bar):
// a layout sized from the window's rectangle, as a program's may be, grows by it.
inline int HauteurTitre() { return OrigineZone().y(); }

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

// xdotool with the walk's arguments; a mousemove's point is one of the walks' area.
inline void Xdotool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> a{"xdotool"};
    a.insert(a.end(), arguments.begin(), arguments.end());
    if (a.size() == 4 && a[1] == "mousemove") {
        a[2] = std::to_string(std::atoi(a[2].c_str()) + OrigineZone().x());
        a[3] = std::to_string(std::atoi(a[3].c_str()) + OrigineZone().y());
    }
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

// A window's client rectangle in the walks' area. Asked of the X server itself: xdotool counts
// the offset of a framed window inside its frame twice.
inline Rectangle Geometrie(const std::string& id)
{
    Rectangle r;
    static xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (!x || xcb_connection_has_error(x)) return r;
    const auto fenetre = xcb_window_t(std::strtoul(id.c_str(), nullptr, 10));
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, fenetre), nullptr), &std::free);
    if (!g) return r;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, fenetre, g->root, 0, 0), nullptr), &std::free);
    if (!t) return r;
    r.x = t->dst_x - OrigineZone().x();
    r.y = t->dst_y - OrigineZone().y();
    r.l = g->width;
    r.h = g->height;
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

// A control of a dialog that does not lie inside the dialog's client area: cut by its edge, or
// out of sight while it can be used. A disabled control wholly outside is the hidden part of a
// dialog that folds (its details), and is not one.
struct ControleDehors {
    std::string dialogue, controle;
};

// The controls of the dialogs of a survey (platform/ui/ReleveDialogues.h) that lie outside
// their dialog, each once; the number of dialogs surveyed in n when given.
inline std::vector<ControleDehors> ControlesDehors(const std::string& releve, int* n = nullptr)
{
    std::vector<ControleDehors> dehors;
    std::set<std::string> dits;
    std::istringstream lignes(releve);
    std::string dialogue;
    int largeur = 0, hauteur = 0, dialogues = 0;
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::vector<std::string> champs;
        std::istringstream c(ligne);
        for (std::string champ; std::getline(c, champ, '\t');) champs.push_back(champ);
        if (champs.size() == 4 && champs[0] == "dialogue") {
            dialogue = champs[1];
            largeur = std::atoi(champs[2].c_str());
            hauteur = std::atoi(champs[3].c_str());
            ++dialogues;
            continue;
        }
        if (champs.size() != 9 || champs[0] != "controle") continue;
        const int x = std::atoi(champs[4].c_str()), y = std::atoi(champs[5].c_str());
        const int l = std::atoi(champs[6].c_str()), h = std::atoi(champs[7].c_str());
        if (l <= 0 || h <= 0) continue;
        const bool dedans = x >= 0 && y >= 0 && x + l <= largeur && y + h <= hauteur;
        const bool horsVue = x >= largeur || y >= hauteur || x + l <= 0 || y + h <= 0;
        if (dedans || (horsVue && champs[8] == "0")) continue;
        std::ostringstream texte;
        texte << champs[1] << " " << champs[2] << " \"" << champs[3] << "\" at " << x << "," << y << " " << l << "x"
              << h << " in " << largeur << "x" << hauteur;
        if (dits.insert(dialogue + "|" + texte.str()).second) dehors.push_back({dialogue, texte.str()});
    }
    if (n) *n = dialogues;
    return dehors;
}

class ParcoursProgramme : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char nom[] = "parcours";
        static char* argv[] = {nom, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        DialoguesReleves() = 0;
        ASSERT_NO_FATAL_FAILURE(DemarreGestionnaire());
    }
    // The survey saw the walk's dialogs: a survey that wrote nothing would check nothing.
    static void TearDownTestSuite()
    {
        if (std::getenv("DISPLAY")) {
            EXPECT_GT(DialoguesReleves(), 0) << "no dialog was surveyed";
        }
    }

    // The window manager on the walk's display, once for the walk: openbox with its own
    // settings, whose bottom margin leaves a maximised window a client area of the walks' size.
    // Waited for until it frames a window, whose frame gives that margin.
    static void DemarreGestionnaire()
    {
        static bool pret = false;
        if (pret || !std::getenv("DISPLAY")) return;
        static const fs::path dossier = [] {
            std::string modele = (DossierTemporaire() / "orvanix-gestionnaire-XXXXXX").string();
            return mkdtemp(modele.data()) ? fs::path(modele) : DossierTemporaire();
        }();
        const fs::path reglages = dossier / "rc.xml";
        const auto ecrit = [&](int bas) {
            std::ifstream modele("/etc/xdg/openbox/rc.xml");
            std::ostringstream texte;
            texte << modele.rdbuf();
            std::string rc = texte.str();
            const size_t marges = rc.find("<margins>"), fin = rc.find("</margins>");
            if (marges != std::string::npos && fin != std::string::npos)
                rc.replace(marges, fin - marges,
                           "<margins><top>0</top><bottom>" + std::to_string(bas) +
                               "</bottom><left>0</left><right>0</right>");
            std::ofstream(reglages) << rc;
            return !rc.empty();
        };
        ASSERT_TRUE(ecrit(0)) << "openbox's settings (/etc/xdg/openbox/rc.xml, package openbox) are missing";
        static pid_t gestionnaire = 0;
        std::vector<std::string> a{"openbox", "--sm-disable", "--config-file", reglages.string()};
        std::vector<char*> argv;
        for (const std::string& s : a) argv.push_back(const_cast<char*>(s.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dossier / "openbox.log").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        const int erreur = posix_spawnp(&gestionnaire, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_EQ(erreur, 0) << "openbox cannot be started (package openbox)";
        std::atexit([] {
            if (gestionnaire > 0) kill(gestionnaire, SIGTERM);
        });
        // A maximised window framed by it: its title bar, then the margin that leaves the rest.
        QRasterWindow sonde;
        sonde.showMaximized();
        const auto cadree = [&] {
            QCoreApplication::processEvents();
            return sonde.frameMargins().top() > 0 && sonde.isVisible();
        };
        ASSERT_TRUE(AttendQue(cadree, 20000)) << "the window manager framed no window";
        Pause(500);
        QCoreApplication::processEvents();
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        const int titre = sonde.frameMargins().top();
        const int bas = ecran.height() - titre - HAUTEUR_ZONE;
        ASSERT_GE(bas, 0) << "the screen is too low for a " << HAUTEUR_ZONE << "-pixel client area under a " << titre
                          << "-pixel title";
        ASSERT_TRUE(ecrit(bas));
        Execute({"openbox", "--reconfigure"});
        const auto pleine = [&] {
            QCoreApplication::processEvents();
            return sonde.height() == HAUTEUR_ZONE && sonde.width() == LARGEUR_ZONE;
        };
        // The margin takes effect for windows maximised after it.
        for (int essai = 0; essai < 3 && !pleine(); ++essai) {
            sonde.showNormal();
            AttendQue(
                [&] {
                    QCoreApplication::processEvents();
                    return sonde.windowStates() == Qt::WindowNoState;
                },
                2000);
            sonde.showMaximized();
            AttendQue(pleine, 5000);
        }
        ASSERT_TRUE(pleine()) << "a maximised window is " << sonde.width() << "x" << sonde.height();
        OrigineZone() = QPoint();
        const Rectangle zone = Geometrie(std::to_string(sonde.winId()));
        OrigineZone() = QPoint(zone.x, zone.y);
        pret = true;
    }

    // A fresh copy of the installation of the source tree, and the settings that make the
    // program use it and nothing of the user's.
    void SetUp() override
    {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run it through scripts/avec-affichage-virtuel";
        std::string modele = (DossierTemporaire() / "orvanix-parcours-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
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
        setenv("ORVANIX_RELEVE_DIALOGUES", (m_dossier / "releve-dialogues.txt").c_str(), 1);
    }

    void TearDown() override
    {
        Arrete();
        VerifieDialogues();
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

    // Every control of every dialog the test's programs showed lies inside its dialog; each one
    // outside is a failure, named with its dialog.
    void VerifieDialogues()
    {
        if (m_dossier.empty()) return;
        int n = 0;
        for (const ControleDehors& c : ControlesDehors(Lit(m_dossier / "releve-dialogues.txt"), &n))
            ADD_FAILURE() << "a control lies outside its dialog \"" << c.dialogue << "\": " << c.controle;
        DialoguesReleves() += n;
    }
    // The dialogs surveyed by the walk's tests so far.
    static int& DialoguesReleves()
    {
        static int n = 0;
        return n;
    }

    // The walks' area of the screen.
    static QImage Capture()
    {
        const QImage ecran =
            QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        return ecran.copy(OrigineZone().x(), OrigineZone().y(), LARGEUR_ZONE, HAUTEUR_ZONE);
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
