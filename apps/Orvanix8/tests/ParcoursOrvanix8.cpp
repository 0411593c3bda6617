// The simulator as a person uses it: the real Orvanix8 process on a copy of the sample
// installation, under the virtual display, driven by real input events and looked at through
// the screen's pixels (platform/ui/tests/ParcoursProgramme.h). Every step writes its screen as
// a picture into ORVANIX_PARCOURS_IMAGES (or the test's folder).
#include "platform/ui/tests/ParcoursProgramme.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

using namespace parcours;

namespace {

// The row of the program view's current-line mark (its yellow band), or -1.
int LigneCourante(const QImage& image, const Rectangle& programme)
{
    int meilleure = -1, plus = 0;
    for (int y = programme.y; y < programme.y + programme.h && y < image.height(); ++y) {
        int n = 0;
        for (int x = programme.x; x < programme.x + programme.l && x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) > 170 && qGreen(p) > 170 && qBlue(p) < 90;
        }
        if (n > plus) {
            plus = n;
            meilleure = y;
        }
    }
    return plus > 20 ? meilleure : -1;
}

// The height of the main frame's information pane: the frame's one window as wide as the
// frame that is neither the frame itself nor its menu or status bar (the tallest of the rest).
int HauteurInformation()
{
    std::vector<std::pair<int, int>> tailles;
    std::istringstream ids(Execute({"xdotool", "search", "--onlyvisible", "--class", "Orvanix8"}));
    for (std::string id; ids >> id;) {
        const Rectangle r = Geometrie(id);
        tailles.emplace_back(r.l, r.h);
    }
    if (tailles.empty()) return 0;
    const auto cadre = *std::max_element(tailles.begin(), tailles.end(), [](const auto& a, const auto& b) {
        return a.first * a.second < b.first * b.second;
    });
    int information = 0;
    for (const auto& [l, h] : tailles)
        if (l == cadre.first && h < cadre.second - 200) information = std::max(information, h);
    return information;
}

// Whether a text holds a path in the Windows form the programs keep inside ("C:\...").
bool HasCheminWindows(const std::string& texte)
{
    for (size_t i = 0; i + 2 < texte.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(texte[i])) && texte[i + 1] == ':' && texte[i + 2] == '\\')
            return true;
    return false;
}

// The simulator's walk: what the programs write on their error output goes to a journal, and
// no message or window title they show may name a path in the Windows form.
class Parcours : public ParcoursProgramme {
protected:
    void TearDown() override
    {
        // The program still running is left as a person leaves it: File > Exit, Yes.
        if (EnCours()) Quitte("99-fin");
        Arrete();
        // No message the programs showed named a path in the Windows form.
        std::istringstream lignes(Journal());
        for (std::string ligne; std::getline(lignes, ligne);)
            if (HasCheminWindows(ligne)) ADD_FAILURE() << "a message shows a Windows path: " << ligne;
        ParcoursProgramme::TearDown();
    }

    // Starts the simulator, or another program given with its arguments; what it writes on its
    // error output goes to the journal (the test's, unless another is named).
    void Lance(const std::vector<std::string>& arguments = {}, const std::string& programme = ORVANIX8_PROGRAMME,
               const fs::path& journal = {})
    {
        ParcoursProgramme::Lance(programme, arguments, journal.empty() ? m_dossier / "journal.txt" : journal);
    }

    // No window's title shows a path in the Windows form.
    void VerifieTitres(const std::string& etape)
    {
        for (const parcours::Fenetre& f : Fenetres("[A-Za-z]:\\\\"))
            ADD_FAILURE() << etape << ": a window's title shows a Windows path: " << f.titre;
    }

    // File > Exit answered Yes: the program ends by itself, with no error (a fault at exit, a
    // freed frame read, ends it with another status).
    void Quitte(const std::string& etape)
    {
        // A dialog the test left open is closed first, as a person would.
        const auto autres = [] {
            size_t n = 0;
            for (const parcours::Fenetre& f : Fenetres("."))
                n += std::regex_search(f.titre, std::regex("^ORVANIX [0-9.]+( - |$)")) ? 0 : 1;
            return n;
        };
        for (int i = 0; i < 4 && autres() > 0; ++i) {
            Touche("Escape");
            Pause(1000);
        }
        Active();
        Touche("alt+f");
        Touche("x");
        Pause(1000);
        Ecran(etape + "-quitter");
        Touche("Return");
        int statut = -1;
        ASSERT_TRUE(AttendFin(120000, &statut)) << etape << ": the program did not end";
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0)
            << etape << ": the program ended with status " << statut << "\n"
            << Journal();
    }

    // What the programs wrote on their error output so far (every message box's text too).
    std::string Journal() const { return Lit(m_dossier / "journal.txt"); }

    // The screen now, written as the step's picture, its titles checked.
    QImage Ecran(const std::string& etape)
    {
        VerifieTitres(etape);
        return ParcoursProgramme::Ecran(etape);
    }

    // The screen once the condition holds of it, or the last one after the time (a loaded
    // machine draws late), written as the step's picture, its titles checked.
    QImage AttendEcran(const std::string& etape, const std::function<bool(const QImage&)>& condition,
                       int millisecondes = 60000)
    {
        const QImage image = ParcoursProgramme::AttendEcran(etape, condition, millisecondes);
        VerifieTitres(etape);
        return image;
    }

    // The rectangle of the first visible window of that name, waited for.
    bool Fenetre(const std::string& nom, Rectangle& r, int millisecondes = 60000)
    {
        parcours::Fenetre f;
        if (!AttendFenetre(nom, f, millisecondes)) return false;
        r = f.r;
        return true;
    }

    // The login of the demo user, the plan chosen in its list and opened (or, for a negative
    // rank, OK without a plan).
    void Connecte(int rang)
    {
        Rectangle connexion;
        ASSERT_TRUE(Fenetre("^ORVANIX [0-9]", connexion)) << "no login window";
        // Its plan list drawn, the first plan chosen (the highlight of its row).
        const Rectangle liste{connexion.x + 12, connexion.y + 92, 310, 170};
        AttendEcran("01-connexion", [&](const QImage& e) {
            return Compte(e, liste, [](QRgb p) { return qBlue(p) > qRed(p) + 80; }) > 300 &&
                   Compte(e, liste, Sombre) > 300;
        });
        Pause(500);
        if (rang < 0) {
            Clique(connexion.x + 395, connexion.y + 270);
            return;
        }
        // The plan list, one row a plan; then Open.
        Clique(connexion.x + 60, connexion.y + 98 + 13 * rang);
        Clique(connexion.x + 395, connexion.y + 101);
    }

    // The main frame with the plan, once the loading is over.
    bool AttendPlan(const std::string& plan, Rectangle& cadre)
    {
        if (!Fenetre("ORVANIX.* - " + plan, cadre, 120000)) return false;
        Pause(3000);
        return AttendDisparition("^Loading", 60000);
    }

    // The program started, the demo user logged in on the sample mill's plan, its loading over.
    void OuvreFraiseuse3(Rectangle& cadre)
    {
        Lance();
        ASSERT_NO_FATAL_FAILURE(Connecte(0));
        ASSERT_TRUE(AttendPlan("fraiseuse3.ovn", cadre)) << "the plan did not open";
    }
};

} // namespace

namespace {

// Where the windows of a plan lie on the virtual screen (1280 x 1024) once it is open: the
// scene maximised in the middle, the program pane on the right.
const Rectangle SCENE{262, 84, 760, 750};
const Rectangle PROGRAMME{1036, 100, 228, 730};
// The simulation toolbar's run and pause buttons; the status bar's progress field.
const int BOUTON_USINER_X = 594, BOUTON_PAUSE_X = 658, BOUTONS_Y = 37;
// The Analysis menu in the menu bar; the measure bar's distance tool, on the second row.
const int ANALYSE_X = 302, BOUTON_DISTANCE_X = 159, BARRE_MESURE_Y = 73;
// Around the stock in the scene, right of the analysis panels.
const Rectangle BRUT{440, 300, 400, 340};
const Rectangle PROGRESSION{75, 1004, 1200, 14};

// The progress bar's field: white, or the blue of the progress.
bool Barre(QRgb p)
{
    const bool blanc = qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250;
    return blanc || (qBlue(p) > qRed(p) + 80 && qBlue(p) > 150);
}

// The progress bar in the status bar: a run is under way (running or paused). A run paused on
// its first record shows the bar's field without any blue.
bool SimulationEnCours(const QImage& image) { return Compte(image, PROGRESSION, Barre) > 1000; }

// A run started by F5 from the scene of the opened plan: running, or already at its end (a
// short run on an idle machine ends before the first picture), the scene having left the
// opened plan's view for the machined stock's.
bool RunLance(const QImage& ouvert, const QImage& image)
{
    return SimulationEnCours(image) || Differences(ouvert, image, SCENE) > SCENE.l * SCENE.h / 4;
}

// The status bar names a stop ("Stop: tool change"): its label, longer than the running
// run's ("Simulation") or the pause's, pushes the progress bar past x 100.
bool ArretAtteint(const QImage& image)
{
    if (!SimulationEnCours(image)) return false;
    for (int x = 0; x < 100 && x < image.width(); ++x)
        if (Barre(image.pixel(x, PROGRESSION.y + PROGRESSION.h / 2))) return false;
    return true;
}

// The turned steps of a bar standing in the Z-buffer's screen: runs of 15 rows or more whose
// widths (of what is not the dark blue background) stay within 2 pixels of the run's first,
// each 20 pixels wider or narrower than the last.
int Paliers(const QImage& image, const Rectangle& r)
{
    int paliers = 0, largeurPalier = -100, debut = -100, longueur = 0;
    for (int y = r.y; y < r.y + r.h && y < image.height(); ++y) {
        int largeur = 0;
        for (int x = r.x; x < r.x + r.l && x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            largeur += !(qBlue(p) > qRed(p) + 40 && qRed(p) < 60);
        }
        if (std::abs(largeur - debut) <= 2) {
            ++longueur;
        } else {
            debut = largeur;
            longueur = 0;
        }
        if (longueur == 15 && largeur > 20 && std::abs(largeur - largeurPalier) > 20) {
            ++paliers;
            largeurPalier = largeur;
        }
    }
    return paliers;
}

// The faces a tool cut, in the Z-buffer's screen: light and coloured (the stock and fixtures
// are grey, the background dark blue), the tool's own orange left out.
int Coupes(const QImage& image, const Rectangle& r)
{
    return Compte(image, r, [](QRgb p) {
        const int a = qRed(p), b = qGreen(p), c = qBlue(p);
        const bool colore = std::max({a, b, c}) - std::min({a, b, c}) > 40 && a + b + c > 200;
        return colore && !(a > 200 && c < 80);
    });
}
// The blue of a scene's background.
bool Fond(QRgb p) { return qBlue(p) > qRed(p) + 40; }

} // namespace

// One plan from the login to its second opening: opened from the login, its scene and
// program windows shown, run with F5 until the stock is machined and the program followed
// (for the sample mill: paused at once and resumed with the toolbar's buttons, rewound, then
// stepped to its first stop and run again to the end; for the mill's plan with its part:
// the machined stock compared with the part and the comparison closed), the preferences
// sheet with its pages inside, saved, quit, and found again with its layout at the next
// start.
class ParcoursPlan : public Parcours, public testing::WithParamInterface<const char*> {
protected:
    // Runs until the run ends and the program view's line stops moving; the lines it went
    // through.
    std::vector<int> SuitLaSimulation(const std::string& etape, int millisecondes)
    {
        std::vector<int> lignes;
        int stable = 0;
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondes);
        for (int i = 0; std::chrono::steady_clock::now() < fin; ++i) {
            const QImage e = Ecran(etape + "-" + std::to_string(i));
            const int ligne = LigneCourante(e, PROGRAMME);
            if (!lignes.empty() && lignes.back() == ligne)
                ++stable;
            else
                stable = 0;
            lignes.push_back(ligne);
            // A long cut keeps its line: the run is over once the progress bar has gone too.
            if (stable >= 4 && !SimulationEnCours(e)) break;
            Pause(700);
        }
        return lignes;
    }
};

TEST_P(ParcoursPlan, FromTheLoginToTheNextOpening)
{
    const std::string plan = GetParam();
    const int rang = plan == "fraiseuse3" ? 0 : plan == "fraiseuse3_piece" ? 4 : plan == "fraiseuse5" ? 5 : 6;
    const bool pasAPas = plan == "fraiseuse3";
    m_prefixe = plan + "-";
    Lance();
    ASSERT_NO_FATAL_FAILURE(Connecte(rang));
    Rectangle cadre;
    ASSERT_TRUE(AttendPlan(plan + ".ovn", cadre)) << "the plan did not open";
    const QImage ouvert = Ecran("02-plan-ouvert");
    // Its scene shows the machine and its stock, its program pane the program's text.
    EXPECT_GT(Compte(ouvert, SCENE, Gris), 20000) << "no scene";
    EXPECT_GT(Compte(ouvert, PROGRAMME, Sombre), 300) << "no program text";
    const int depart = LigneCourante(ouvert, PROGRAMME);
    EXPECT_GE(depart, 0) << "no current line in the program view";
    std::set<int> lignes{depart};
    const std::vector<int> texteOuvert = LignesTexte(ouvert, PROGRAMME);
    if (plan == "fraiseuse5" || plan == "tour2") {
        // The user makes the information pane lower: its top edge dragged 30 pixels down.
        const int avant = HauteurInformation();
        const int bord = 1024 - 21 - avant - 3;
        Xdotool({"mousemove", "640", std::to_string(bord)});
        Pause(200);
        Xdotool({"mousedown", "1"});
        Pause(200);
        Xdotool({"mousemove", "640", std::to_string(bord + 15)});
        Pause(200);
        Xdotool({"mousemove", "640", std::to_string(bord + 30)});
        Pause(200);
        Xdotool({"mouseup", "1"});
        Pause(1000);
        EXPECT_NEAR(HauteurInformation(), avant - 30, 4) << "the information pane's edge did not follow the mouse";
    }
    const int information = HauteurInformation();
    EXPECT_GT(information, 80) << "the information pane opened collapsed";

    if (pasAPas) {
        // The positioning panel opens at the workspace pane's corner, clear of the menus and
        // toolbars.
        Active();
        Touche("alt+c");
        Touche("Return");
        Rectangle panneau;
        ASSERT_TRUE(Fenetre("^Positioning", panneau, 20000));
        Pause(1000);
        Ecran("03-positionnement");
        EXPECT_GE(panneau.y, 50) << "the positioning panel covers the menus";
        // Its Cancel button, in its bottom right corner.
        Clique(panneau.x + panneau.l - 55, panneau.y + panneau.h - 22);
        EXPECT_TRUE(AttendDisparition("^Positioning", 10000)) << "Cancel left the panel";
        Pause(1000);
    }

    // F5 with the keyboard in the frame (a click on its status bar): the run to its end. The
    // program view follows it; the Z-buffer's screen shows the cut faces in the colours of
    // the tools that cut them (a lathe's bar its turned steps).
    Active();
    if (!pasAPas) Touche("F5");
    if (pasAPas) {
        // The toolbar's pause at once: the run stays where it is, under way, until the run
        // button takes it on. The sample's run is short: a loaded machine may deliver the click
        // after its end, and the run is then taken back to its start and tried again.
        QImage encore;
        for (int essai = 0; essai < 3; ++essai) {
            if (essai > 0) {
                Touche("ctrl+F5");
                AttendEcran("03-debut", [&](const QImage& e) { return !SimulationEnCours(e); });
                Active();
            }
            // The mouse waits on the pause: F5, then its click with no wait between them.
            Xdotool({"mousemove", std::to_string(BOUTON_PAUSE_X), std::to_string(BOUTONS_Y)});
            Pause(150);
            Xdotool({"key", "F5"});
            Xdotool({"click", "1"});
            Pause(400);
            // The pause takes effect once the current step is drawn: the screens, two seconds
            // apart, stay alike from then on.
            QImage arrete = Ecran("03-pause");
            AttendQue(
                [&] {
                    Pause(2000);
                    encore = Ecran("04-pause");
                    const bool pareils =
                        Differences(arrete, encore, SCENE) + Differences(arrete, encore, PROGRAMME) == 0;
                    if (!pareils) arrete = encore;
                    return pareils;
                },
                30000);
            if (SimulationEnCours(encore)) break;
        }
        EXPECT_TRUE(SimulationEnCours(encore)) << "the run ended instead of pausing";
        Pause(2000);
        const QImage toujours = Ecran("05-pause");
        EXPECT_EQ(Differences(encore, toujours, SCENE) + Differences(encore, toujours, PROGRAMME), 0)
            << "the paused run went on";
        Clique(BOUTON_USINER_X, BOUTONS_Y);
    }
    const auto verifieUsinage = [&](const std::string& etape, const std::string& fin) {
        const std::vector<int> suivies = SuitLaSimulation(etape, 300000);
        lignes.insert(suivies.begin(), suivies.end());
        const QImage usine = Ecran(fin);
        EXPECT_FALSE(SimulationEnCours(usine)) << "the run did not end (" << fin << ")";
        EXPECT_NE(LigneCourante(usine, PROGRAMME), depart) << "the program view stayed on its first line";
        if (plan == "tour2")
            EXPECT_GE(Paliers(usine, SCENE), 3) << "the scene shows no turned steps (" << fin << ")";
        else
            EXPECT_GT(Coupes(usine, SCENE), 3000) << "the scene shows no machining (" << fin << ")";
        return usine;
    };
    const QImage usine = verifieUsinage("06-simulation", "07-usine");
    lignes.erase(-1);
    EXPECT_GE(lignes.size(), 2u) << "the program view did not follow the run";

    if (plan == "fraiseuse3_piece") {
        // Analysis > Comparison: Apply paints the machined stock in the bands of its deviation
        // from the part; Cancel gives the shaded stock back.
        const auto verts = [](QRgb p) { return qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 60; };
        Clique(ANALYSE_X, 8);
        Clique(ANALYSE_X + 40, 29);
        Rectangle comparaison;
        ASSERT_TRUE(Fenetre("^Stock and part comparison", comparaison, 20000)) << "no comparison dialog";
        Pause(1000);
        Clique(comparaison.x + 57, comparaison.y + comparaison.h - 22);
        const QImage comparee = AttendEcran("07a-comparaison", [&](const QImage& e) {
            return Differences(usine, e, BRUT) > 20000 && Compte(e, BRUT, verts) > Compte(usine, BRUT, verts) + 20000;
        });
        EXPECT_GT(Differences(usine, comparee, BRUT), 20000) << "the comparison does not show in the scene";
        // The stock's faces on the part in the greens of no deviation.
        EXPECT_GT(Compte(comparee, BRUT, verts), Compte(usine, BRUT, verts) + 20000)
            << "the stock on its part is not in the bands of no deviation";
        Clique(comparaison.x + comparaison.l - 48, comparaison.y + comparaison.h - 22);
        const QImage rendue = AttendEcran("07b-comparaison-fermee", [&](const QImage& e) {
            return Fenetres("^Stock and part comparison").empty() && Differences(usine, e, BRUT) < BRUT.l * BRUT.h / 50;
        });
        EXPECT_TRUE(Fenetres("^Stock and part comparison").empty()) << "Cancel left the comparison dialog";
        EXPECT_LT(Differences(usine, rendue, BRUT), BRUT.l * BRUT.h / 50) << "the shaded stock did not come back";

        // Analysis > Cut planes: a new plane through the stock's middle, across X, applied
        // cuts the stock's half away in the picture; removing the cuts gives it back.
        Clique(ANALYSE_X, 8);
        Clique(ANALYSE_X + 40, 73);
        Rectangle coupes;
        ASSERT_TRUE(Fenetre("^Cut planes", coupes, 20000)) << "no cut-plane panel";
        Pause(1000);
        Clique(coupes.x + 369, coupes.y + 28);
        Clique(coupes.x + 23, coupes.y + 134);
        Clique(coupes.x + 87, coupes.y + coupes.h - 68);
        // The half beyond the plane is gone: the vice (which has a grid of its own) or the
        // background shows where it stood.
        const QImage coupe =
            AttendEcran("07c-coupe", [&](const QImage& e) { return Differences(usine, e, BRUT) > 10000; });
        EXPECT_GT(Differences(usine, coupe, BRUT), 10000) << "the plane cut nothing away";
        Clique(coupes.x + 360, coupes.y + coupes.h - 68);
        const QImage entier = AttendEcran(
            "07d-coupe-retiree", [&](const QImage& e) { return Differences(usine, e, BRUT) < BRUT.l * BRUT.h / 50; });
        EXPECT_LT(Differences(usine, entier, BRUT), BRUT.l * BRUT.h / 50) << "removing the cuts left the stock cut";
        Clique(coupes.x + 371, coupes.y + coupes.h - 25);
        Pause(1000);

        // Analysis > Measure shows the measure bar (a row of its own); its distance tool and a
        // pick (double click) of two points of the island's top: the measures tab gives the
        // distance, the measure dialog standing clear of the scene.
        const Rectangle mesures{0, 870, 700, 80};
        Clique(ANALYSE_X, 8);
        Clique(ANALYSE_X + 40, 51);
        Pause(1500);
        const int avantMesure = Compte(Ecran("07e-barre-mesure"), mesures, Sombre);
        Clique(BOUTON_DISTANCE_X, BARRE_MESURE_Y);
        Rectangle mesure;
        ASSERT_TRUE(Fenetre("^Measure$", mesure, 20000)) << "no measure dialog";
        EXPECT_LE(mesure.x + mesure.l, BRUT.x) << "the measure dialog covers the stock";
        // Its instruction, between the typed point's boxes and Close: what to pick first, the
        // kind of object picked and how to pick; after the first point, what to pick next.
        const Rectangle consigne{mesure.x + mesure.l * 7 / 230, mesure.y + mesure.h * 93 / 150, mesure.l * 213 / 230,
                                 mesure.h * 31 / 150};
        Pause(1000);
        const std::vector<int> premiere = LignesTexte(
            AttendEcran(
                "07e-mesure-consigne", [&](const QImage& e) { return LignesTexte(e, consigne).size() == 3u; }, 20000),
            consigne);
        EXPECT_EQ(premiere.size(), 3u) << "the measure dialog does not tell what to pick, on what, and how";
        Clique(596, 449, 2);
        const std::vector<int> suivante = LignesTexte(AttendEcran(
                                                          "07f-mesure-point",
                                                          [&](const QImage& e) {
                                                              const std::vector<int> l = LignesTexte(e, consigne);
                                                              return l.size() == 3u && premiere.size() == 3u &&
                                                                     std::abs(l[0] - premiere[0]) > premiere[0] / 20;
                                                          },
                                                          20000),
                                                      consigne);
        ASSERT_EQ(suivante.size(), 3u) << "the measure dialog's instruction went after the first point";
        if (premiere.size() == 3u) {
            EXPECT_GT(std::abs(suivante[0] - premiere[0]), premiere[0] / 20) << "the instruction did not move on";
            EXPECT_NEAR(suivante[2], premiere[2], 2) << "how to pick changed with the points picked";
        }
        Clique(721, 470, 2);
        const QImage mesuree = AttendEcran(
            "07f-mesure", [&](const QImage& e) { return Compte(e, mesures, Sombre) > avantMesure + 300; }, 20000);
        EXPECT_GT(Compte(mesuree, mesures, Sombre), avantMesure + 300) << "no distance in the measures tab";
        Clique(mesure.x + 340, mesure.y + mesure.h - 28);
        Clique(ANALYSE_X, 8);
        Clique(ANALYSE_X + 40, 51);
        Pause(1500);
        EXPECT_TRUE(Fenetres("^Measure$").empty()) << "the measure dialog stayed";
        // The bar's row gone, the scene is taller: its picture is made again at the new
        // height, with no black band left at the bottom.
        const Rectangle bas{SCENE.x, SCENE.y + SCENE.h - 30, SCENE.l, 30};
        const auto noir = [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 30; };
        const QImage sansBarre = AttendEcran(
            "07g-sans-barre-mesure", [&](const QImage& e) { return Compte(e, bas, noir) < bas.l * bas.h / 10; }, 10000);
        EXPECT_LT(Compte(sansBarre, bas, noir), bas.l * bas.h / 10) << "a black band at the bottom of the scene";
    }

    if (pasAPas) {
        // Ctrl+F5 takes the plan back to its start, the program view up again and the scene
        // back to the machine as it opened.
        Touche("ctrl+F5");
        const QImage debut = AttendEcran("08-debut", [&](const QImage& e) {
            return LigneCourante(e, PROGRAMME) < LigneCourante(usine, PROGRAMME) &&
                   Differences(ouvert, e, SCENE) < SCENE.l * SCENE.h / 50;
        });
        EXPECT_LT(LigneCourante(debut, PROGRAMME), LigneCourante(usine, PROGRAMME)) << "the rewind left the program";
        EXPECT_LT(Differences(ouvert, debut, SCENE), SCENE.l * SCENE.h / 50) << "the rewound scene is not the plan's";
        // F10 runs on to the next stop, the first tool change: the run's screen and line. The
        // step is at its stop once the status bar names it, and its screen drawn once two
        // screens a second apart are alike (a slow machine shows the step's start for a while,
        // its screen unchanged).
        Touche("F10");
        QImage pas = AttendEcran(
            "09-pas",
            [&](const QImage& e) {
                return ArretAtteint(e) && Differences(debut, e, SCENE) + Differences(debut, e, PROGRAMME) > 0;
            },
            120000);
        AttendQue(
            [&] {
                Pause(1000);
                const QImage suivant = Ecran("09-pas");
                const bool pareils = Differences(pas, suivant, SCENE) + Differences(pas, suivant, PROGRAMME) == 0;
                pas = suivant;
                return pareils;
            },
            30000);
        EXPECT_TRUE(SimulationEnCours(pas)) << "the step ended the run";
        EXPECT_TRUE(ArretAtteint(pas)) << "the step did not stop at the tool change";
        EXPECT_GT(Differences(debut, pas, SCENE) + Differences(debut, pas, PROGRAMME), 0) << "the step did nothing";
        lignes.insert(LigneCourante(pas, PROGRAMME));
        lignes.erase(-1);
        EXPECT_GE(lignes.size(), 3u) << "the program view did not follow the runs";
        // The run button takes the stopped run on to its end.
        Clique(BOUTON_USINER_X, BOUTONS_Y);
        verifieUsinage("10-reprise", "11-usine");
    }

    // The preferences sheet holds its pages: one more window, the sheet itself.
    const size_t avant = Fenetres(".").size();
    Touche("alt+o");
    Touche("p");
    Rectangle feuille;
    ASSERT_TRUE(Fenetre("^Preferences", feuille, 20000));
    Pause(1000);
    Ecran("14-preferences");
    EXPECT_EQ(Fenetres(".").size(), avant + 1) << "a page opened as a window of its own";
    Touche("Escape");
    Pause(1000);

    // Saved, quit, started again: the plan opens with its layout.
    Active();
    Touche("ctrl+s");
    Pause(1500);
    ASSERT_NO_FATAL_FAILURE(Quitte("15"));
    EXPECT_TRUE(fs::exists(m_dossier / "data/users/demo/Gammes" / (plan + ".wsp")));

    Lance();
    ASSERT_NO_FATAL_FAILURE(Connecte(rang));
    ASSERT_TRUE(AttendPlan(plan + ".ovn", cadre));
    const QImage rouvert = Ecran("16-rouvert");
    EXPECT_GT(Compte(rouvert, SCENE, Gris), 20000) << "the layout came back without its scene";
    // The machine in its background, not the table filling the view (the framing of a run).
    EXPECT_GT(Compte(rouvert, SCENE, Fond), 20000) << "the scene came back framed on the stocks";
    EXPECT_GT(Compte(rouvert, PROGRAMME, Sombre), 300) << "the layout came back without its program pane";
    EXPECT_TRUE(Fenetres("warning").empty()) << "a warning (the layout refused?) is shown";
    // The information pane as tall as the user left it, and the program view from its first
    // line again (the plan's rows as at the first opening, not its last ones alone).
    EXPECT_NEAR(HauteurInformation(), information, 4) << "the information pane came back at another height";
    // The walk's own elements (the cut planes) may add rows; the first is the first line as
    // the view showed it at the first opening (the current line then) or after the run.
    const std::vector<int> texteRouvert = LignesTexte(rouvert, PROGRAMME);
    const std::vector<int> texteUsine = LignesTexte(usine, PROGRAMME);
    EXPECT_GE(texteRouvert.size(), texteOuvert.size()) << "the program view came back on its last rows alone";
    if (!texteRouvert.empty() && !texteOuvert.empty() && !texteUsine.empty()) {
        const auto proche = [](int a, int b) { return std::abs(a - b) <= b / 20 + 2; };
        EXPECT_TRUE(proche(texteRouvert.front(), texteOuvert.front()) ||
                    proche(texteRouvert.front(), texteUsine.front()))
            << "the program view does not show its first line";
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, ParcoursPlan, testing::Values("fraiseuse3", "fraiseuse3_piece", "fraiseuse5", "tour2"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// The machine dialog's builder button, the dialog opened from the loading toolbar with nothing
// chosen in it: with no plan open it says what to choose and starts nothing; with a plan open
// it starts the machine builder on the plan's kinematics, and once the builder is left the
// dialog shows the plan's installation in its preview.
TEST_F(Parcours, TheMachineBuilderButtonOpensThePlansInstallationOrSaysWhatToChoose)
{
    m_prefixe = "constructeur-";
    // The loading toolbar's machine button; in the dialog, the builder button right of the
    // kinematics list and the preview below the lists.
    const int BOUTON_MACHINE_X = 378;
    const auto bouton = [](const Rectangle& d) { return std::pair{d.x + 538, d.y + 79}; };
    const auto apercu = [](const Rectangle& d) { return Rectangle{d.x + 12, d.y + 100, 580, 180}; };
    // The machine's mid greys (the preview's empty background is a white-to-blue gradient).
    const auto machine = [](QRgb p) { return Gris(p) && qRed(p) > 60 && qRed(p) < 215; };

    Lance();
    ASSERT_NO_FATAL_FAILURE(Connecte(-1));
    Rectangle cadre, dialogue;
    ASSERT_TRUE(Fenetre("^ORVANIX [0-9.]+$", cadre)) << "no main frame";
    Pause(2000);
    Clique(BOUTON_MACHINE_X, BOUTONS_Y);
    ASSERT_TRUE(Fenetre("^Machine installation$", dialogue, 20000)) << "no machine dialog";
    Pause(1000);
    const auto [x, y] = bouton(dialogue);
    Clique(x, y);
    Rectangle boite;
    EXPECT_TRUE(Fenetre("^Orvanix8$", boite, 10000)) << "the builder button said nothing";
    Ecran("01-sans-gamme");
    EXPECT_TRUE(Fenetres("^Travex").empty()) << "the machine builder started with nothing to open";
    // Its OK button, in its bottom right corner.
    Clique(boite.x + boite.l - 50, boite.y + boite.h - 22);
    EXPECT_TRUE(AttendDisparition("^Orvanix8$", 10000)) << "the message stayed";
    EXPECT_FALSE(Fenetres("^Machine installation$").empty()) << "the message closed the dialog";
    Arrete();

    ASSERT_NO_FATAL_FAILURE(OuvreFraiseuse3(cadre));
    Clique(BOUTON_MACHINE_X, BOUTONS_Y);
    ASSERT_TRUE(Fenetre("^Machine installation$", dialogue, 20000)) << "no machine dialog";
    Pause(1000);
    const QImage vide = Ecran("02-dialogue");
    EXPECT_LT(Compte(vide, apercu(dialogue), machine), 500) << "the dialog opened on an installation";
    Clique(x, y);
    Rectangle constructeur;
    ASSERT_TRUE(Fenetre("^Travex .*fraiseuse3 - control.kin$", constructeur, 60000))
        << "the machine builder did not open the plan's kinematics";
    Pause(3000);
    Ecran("03-constructeur");
    // File > Exit of the machine builder: the dialog takes its installation again.
    Clique(20, 8);
    Touche("x");
    EXPECT_TRUE(AttendDisparition("^Travex", 30000)) << "the machine builder did not end";
    const QImage apres = AttendEcran(
        "04-installation", [&](const QImage& e) { return Compte(e, apercu(dialogue), machine) > 3000; }, 20000);
    EXPECT_GT(Compte(apres, apercu(dialogue), machine), 3000) << "the dialog does not show the plan's installation";

    // Details opens the pages below the preview, one tab at a time: the general page's few
    // words, then the tolerances' table, each alone (not the five pages drawn over each other).
    Clique(dialogue.x + 660, dialogue.y + 267);
    Pause(1500);
    const Rectangle pages{dialogue.x + 12, dialogue.y + 287, 570, 200};
    const QImage general = Ecran("05-page-generale");
    // The tab row at the bottom of the details, the Tolerances tab the third.
    Rectangle deploye;
    ASSERT_TRUE(Fenetre("^Machine installation$", deploye, 5000));
    Clique(deploye.x + 260, deploye.y + deploye.h - 25);
    Pause(1500);
    const QImage tolerances = Ecran("06-page-tolerances");
    EXPECT_GT(Differences(general, tolerances, pages), 5000) << "the tab did not change the page";
    EXPECT_LT(2 * Compte(general, pages, Sombre), Compte(tolerances, pages, Sombre))
        << "the general page is drawn over by the others";
}

// The object menus of the scene (a right click on the machine) and of the plan tree (on the
// stock): their display types are told apart (wireframe, hidden edges, shaded), each row a
// caption of its own.
TEST_F(Parcours, TheObjectMenusCaptionEachDisplayType)
{
    m_prefixe = "menus-objet-";
    Rectangle cadre;
    ASSERT_NO_FATAL_FAILURE(OuvreFraiseuse3(cadre));
    // A menu whose top left corner is there: one row of 22 pixels a command, the first three
    // the display types.
    const auto verifie = [&](const std::string& etape, int gauche, int haut) {
        const QImage menu = Ecran(etape);
        const auto ligne = [&](int rang) { return Rectangle{gauche + 20, haut + 2 + 22 * rang, 180, 16}; };
        const auto ecart = [&](const Rectangle& a, const Rectangle& b) {
            int n = 0;
            for (int j = 0; j < a.h; ++j)
                for (int i = 0; i < a.l; ++i)
                    n += Sombre(menu.pixel(a.x + i, a.y + j)) != Sombre(menu.pixel(b.x + i, b.y + j));
            return n;
        };
        for (int rang = 0; rang < 3; ++rang)
            EXPECT_GT(Compte(menu, ligne(rang), Sombre), 30) << etape << ": no caption on row " << rang;
        EXPECT_GT(ecart(ligne(0), ligne(1)), 30) << etape << ": wireframe and hidden edges share a caption";
        EXPECT_GT(ecart(ligne(1), ligne(2)), 30) << etape << ": hidden edges and shaded share a caption";
    };
    // The scene's menu opens at the point.
    ClicDroit(620, 400);
    verifie("01-scene", 620, 400);
    Touche("Escape");
    // Window > Tile horizontally brings the plan tree above the scene; its menu opens on the
    // row clicked, at the tree's left.
    Active();
    Touche("alt+w");
    for (int i = 0; i < 5; ++i) Touche("Down");
    Touche("Return");
    Pause(1500);
    ClicDroit(354, 175);
    verifie("02-arbre", 322, 174);
    Touche("Escape");
}

// Analysis > Film on the sample mill, whose image settings record nothing: a message names the
// film looked for, and once it is closed the scene is as it was, still filling the layout
// (no empty film window over it, no window un-maximised).
TEST_F(Parcours, TheFilmCommandWithNoRecordedFilmSaysSoAndLeavesTheLayout)
{
    m_prefixe = "film-";
    Rectangle cadre;
    ASSERT_NO_FATAL_FAILURE(OuvreFraiseuse3(cadre));
    Pause(2000);
    const QImage avant = Ecran("01-plan");
    // Film, the fourth command of the Analysis menu.
    Clique(ANALYSE_X, 8);
    Clique(ANALYSE_X + 40, 95);
    Rectangle boite;
    ASSERT_TRUE(Fenetre("^Orvanix8$", boite, 10000)) << "the film command said nothing";
    Ecran("02-message");
    // The film looked for, named as the person's system writes it.
    EXPECT_TRUE(
        AttendQue([&] { return Journal().find(m_dossier.string() + "/data/users/demo/") != std::string::npos; }, 5000))
        << Journal();
    Clique(boite.x + boite.l - 50, boite.y + boite.h - 22);
    EXPECT_TRUE(AttendDisparition("^Orvanix8$", 10000)) << "the message stayed";
    Pause(1000);
    const QImage apres = Ecran("03-apres");
    EXPECT_LT(Differences(avant, apres, SCENE), SCENE.l * SCENE.h / 50) << "the scene's layout changed";
}

// Configuration > Lights on the sample mill, whose plan was written without lights: the scene
// lights dialog opens, and the scene behind it still shows the machine, lit.
TEST_F(Parcours, TheLightsCommandOpensTheLightsOfAPlanWrittenWithout)
{
    m_prefixe = "lumieres-";
    Rectangle cadre;
    ASSERT_NO_FATAL_FAILURE(OuvreFraiseuse3(cadre));
    Pause(2000);
    // Lights, the third command of the Configuration menu.
    Active();
    Touche("alt+c");
    Touche("Down");
    Touche("Down");
    Touche("Return");
    Rectangle dialogue;
    ASSERT_TRUE(Fenetre("^Scene lights$", dialogue, 10000)) << "no lights dialog";
    Pause(1500);
    const QImage ecran = Ecran("01-dialogue");
    EXPECT_GT(Compte(ecran, BRUT, [](QRgb p) { return Gris(p) && qRed(p) > 60 && qRed(p) < 215; }), 3000)
        << "the scene lost its lit machine";
    Touche("Escape");
}

// The launcher at a person's first start, with none of the suite's settings: it makes the
// installation in the user's data folder (~/.local/share/orvanix, readable by its owner only),
// says where it is and opens the login on it; the next start takes the same installation as
// it was left.
TEST_F(Parcours, TheLauncherMakesThePersonsInstallationOnceAndOpensItsLogin)
{
    m_prefixe = "lanceur-";
    const fs::path maison = m_dossier / "maison";
    fs::create_directories(maison);
    const std::string homeAvant = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const char* reglage :
         {"ORVANIX_HOME", "ORVANIX_HKLM", "ORVANIX_HKCU", "ORVANIX_BIN", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        unsetenv(reglage);
    setenv("HOME", maison.c_str(), 1);
    // A build other than the default one names its programs' folder.
    const fs::path programmes = fs::path(ORVANIX8_PROGRAMME).parent_path();
    if (programmes != fs::path(ORVANIX_SOURCE_DIR) / "build" / "default" / "bin")
        setenv("ORVANIX_BIN", programmes.c_str(), 1);
    const fs::path installation = maison / ".local" / "share" / "orvanix";
    const std::string lanceur = (fs::path(ORVANIX_SOURCE_DIR) / "scripts" / "orvanix").string();
    for (int depart = 1; depart <= 2; ++depart) {
        const fs::path journal = m_dossier / ("lanceur-" + std::to_string(depart) + ".txt");
        Lance({"Orvanix8"}, lanceur, journal);
        Rectangle connexion;
        ASSERT_TRUE(Fenetre("^ORVANIX [0-9]", connexion)) << "no login at start " << depart;
        Pause(1500);
        Ecran(std::to_string(depart) + "-connexion");
        EXPECT_TRUE(fs::exists(installation / "data" / "users" / "users.lst"));
        if (depart == 1) {
            EXPECT_EQ(fs::status(installation / "data").permissions() & fs::perms::all, fs::perms::owner_all);
            std::ofstream(installation / "data" / "marque.txt") << "left by the first start";
        } else {
            EXPECT_TRUE(fs::exists(installation / "data" / "marque.txt")) << "the second start made another";
        }
        Arrete();
        std::ifstream lu(journal);
        const std::string dit((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
        const std::string attendu = depart == 1 ? "orvanix: installation made in " + installation.string()
                                                : "orvanix: installation " + installation.string() + "\n";
        EXPECT_NE(dit.find(attendu), std::string::npos) << dit;
    }
    EXPECT_FALSE(fs::exists(m_dossier / "data" / "marque.txt"));
    setenv("HOME", homeAvant.c_str(), 1);
}

// One process through a whole session: the six sample plans opened one after another (File >
// Open, the recent list, a second instance's -j), each run to its end; after each, the dock
// holds the open plan's program pane alone at its full height, the information pane its size
// and text, and a plan opened again comes back with its layout. Then the batch: Batch > Add,
// Batch > Run > Run now with its progress and its end on the status bar, the panes as they
// were; and the dialogs a person reads, each page with every label in sight.
class ParcoursSession : public Parcours {
protected:
    // The program view's light tint where no text is (green for one channel, lilac and cyan
    // for several): the live view fills its pane.
    static int FondProgramme(const QImage& e)
    {
        return Compte(e, PROGRAMME, [](QRgb p) {
            const int a = qRed(p), b = qGreen(p), c = qBlue(p);
            return a + b + c > 560 && std::max({a, b, c}) - std::min({a, b, c}) > 20;
        });
    }

    // The plan open in the frame, run to its end with F5, its windows checked.
    void VerifiePlan(const std::string& plan, const std::string& etape)
    {
        Rectangle cadre;
        ASSERT_TRUE(AttendPlan(plan, cadre)) << plan << " did not open";
        EXPECT_TRUE(Fenetres("warning").empty()) << plan << ": a warning (the layout refused?) is shown";
        const QImage ouvert = AttendEcran(
            etape + "-ouvert", [](const QImage& e) { return FondProgramme(e) > PROGRAMME.l * PROGRAMME.h / 2; });
        EXPECT_GT(Compte(ouvert, SCENE, Gris), 20000) << plan << ": no scene";
        // One program pane, as tall as the dock: no empty pane of an earlier plan above it.
        EXPECT_GT(FondProgramme(ouvert), PROGRAMME.l * PROGRAMME.h / 2) << plan << ": the program view is squeezed";
        EXPECT_GT(Compte(ouvert, PROGRAMME, Sombre), 300) << plan << ": no program text";
        const int information = HauteurInformation();
        EXPECT_GT(information, 80) << plan << ": the information pane collapsed";
        Active();
        Touche("F5");
        EXPECT_TRUE(AttendQue([&] { return RunLance(ouvert, Ecran(etape + "-run")); }, 20000))
            << plan << ": F5 ran nothing";
        // The progress bar goes with the thread's last progress message; the end's status
        // report follows with its end message, later on a loaded machine.
        const Rectangle texteInformation{8, 1024 - 21 - information + 24, 1200, information - 50};
        const QImage fin = AttendEcran(
            etape + "-fin",
            [&](const QImage& e) { return !SimulationEnCours(e) && Compte(e, texteInformation, Sombre) > 100; },
            240000);
        EXPECT_FALSE(SimulationEnCours(fin)) << plan << ": the run did not end";
        EXPECT_GT(Compte(fin, texteInformation, Sombre), 100) << plan << ": the information pane is empty";
        EXPECT_GT(FondProgramme(fin), PROGRAMME.l * PROGRAMME.h / 3) << plan << ": the program view shrank";
        // Saved with its layout, for the next opening.
        Touche("ctrl+s");
        Pause(1500);
    }

    // File > Open with the plan's name typed in the chooser.
    void OuvreParDialogue(const std::string& plan, const std::string& etape)
    {
        Active();
        Touche("ctrl+o");
        Rectangle choix;
        ASSERT_TRUE(Fenetre("^Open$", choix, 20000)) << "no open dialog";
        Pause(1000);
        Ecran(etape + "-ouvrir");
        Xdotool({"type", plan});
        Touche("Return");
    }

    // Batch > Run > Run now: its progress on the status bar, then its end said there; the
    // screen at the end.
    QImage LanceBatch(const std::string& dialogue, const std::string& progression, const std::string& fin)
    {
        Active();
        Touche("alt+b");
        Touche("r");
        Dialogue("^Batch run$", dialogue);
        Touche("Return");
        EXPECT_TRUE(AttendQue([&] { return SimulationEnCours(Ecran(progression)); }, 60000)) << "no batch progress";
        // Between two plans the bar is gone a moment (longer on a slow build): the end is a
        // status line without the bar that stays so for a few seconds.
        const auto termine = [&](const QImage& e) {
            return !SimulationEnCours(e) && Compte(e, Rectangle{4, 1006, 400, 14}, Sombre) > 300 &&
                   Fenetres("^Batch run$").empty();
        };
        QImage image;
        AttendQue(
            [&] {
                image = AttendEcran(fin, termine, 30000);
                if (!termine(image)) return false;
                Pause(5000);
                image = Ecran(fin);
                return termine(image);
            },
            900000);
        EXPECT_FALSE(SimulationEnCours(image)) << "the batch did not end";
        return image;
    }

    // A dialog of that name, its screen written; its rectangle.
    Rectangle Dialogue(const std::string& nom, const std::string& etape)
    {
        Rectangle r;
        EXPECT_TRUE(Fenetre(nom, r, 20000)) << "no dialog " << nom;
        Pause(1500);
        Ecran(etape);
        return r;
    }
};

TEST_F(ParcoursSession, SixPlansOneAfterAnotherThenTheBatchAndTheDialogs)
{
    m_prefixe = "session-";
    Lance();
    ASSERT_NO_FATAL_FAILURE(Connecte(0));
    ASSERT_NO_FATAL_FAILURE(VerifiePlan("fraiseuse3.ovn", "01-fraiseuse3"));
    ASSERT_NO_FATAL_FAILURE(OuvreParDialogue("tour2.ovn", "02"));
    ASSERT_NO_FATAL_FAILURE(VerifiePlan("tour2.ovn", "02-tour2"));
    ASSERT_NO_FATAL_FAILURE(OuvreParDialogue("fraiseuse3_piece.ovn", "03"));
    ASSERT_NO_FATAL_FAILURE(VerifiePlan("fraiseuse3_piece.ovn", "03-fraiseuse3_piece"));
    // The recent list: its third entry is the first plan, opened with its layout.
    Active();
    Touche("alt+f");
    Pause(500);
    Ecran("04-recents");
    // Its third entry, below the first two under the menu's commands.
    Clique(84, 305);
    ASSERT_NO_FATAL_FAILURE(VerifiePlan("fraiseuse3.ovn", "04-fraiseuse3-recent"));
    // A second instance hands its plan to this one and ends.
    {
        pid_t second = 0;
        std::vector<std::string> a{ORVANIX8_PROGRAMME, "-j", "fraiseuse5.ovn"};
        std::vector<char*> argv;
        for (const std::string& s : a) argv.push_back(const_cast<char*>(s.c_str()));
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&second, argv[0], nullptr, nullptr, argv.data(), environ), 0);
        int statut = 0;
        EXPECT_TRUE(AttendQue([&] { return waitpid(second, &statut, WNOHANG) == second; }, 60000))
            << "the second instance stayed";
    }
    ASSERT_NO_FATAL_FAILURE(VerifiePlan("fraiseuse5.ovn", "05-fraiseuse5"));
    ASSERT_NO_FATAL_FAILURE(OuvreParDialogue("tour2_cycles.ovn", "06"));
    ASSERT_NO_FATAL_FAILURE(VerifiePlan("tour2_cycles.ovn", "06-tour2_cycles"));
    // The sixth sample plan, with two channels.
    ASSERT_NO_FATAL_FAILURE(OuvreParDialogue("fraiseuse3_chargeur.ovn", "07"));
    ASSERT_NO_FATAL_FAILURE(VerifiePlan("fraiseuse3_chargeur.ovn", "07-fraiseuse3_chargeur"));
    // The recent list again, its second entry by its number: a plan first opened without a
    // layout after others that had theirs, run and saved, comes back with its own layout (no
    // warning, the file kept).
    Active();
    Touche("alt+f");
    Pause(500);
    Ecran("07-recents");
    Touche("2");
    ASSERT_NO_FATAL_FAILURE(VerifiePlan("tour2_cycles.ovn", "07-tour2_cycles-recent"));
    EXPECT_TRUE(fs::exists(m_dossier / "data/users/demo/Gammes/tour2_cycles.wsp")) << "its layout was refused";

    // Batch > Add: the plans of the batch with their machines; OK keeps them.
    Active();
    Touche("alt+b");
    Touche("a");
    const Rectangle liste = Dialogue("^Batch$", "08-batch-ajout");
    Clique(liste.x + liste.l / 2, liste.y + liste.h / 2);
    Touche("Escape");
    EXPECT_TRUE(AttendDisparition("^Batch$", 10000)) << "the batch list stayed";
    // Batch > Run > Run now: the progress runs in the status bar, then the end is said there;
    // the program pane, the shaded scene and the speed field stay.
    const QImage avant = Ecran("09-avant-batch");
    const QImage fin = LanceBatch("09-batch-execution", "10-batch-progression", "11-batch-fin");
    EXPECT_GT(Compte(fin, Rectangle{4, 1006, 400, 14}, Sombre), 300) << "no end message on the status line";
    EXPECT_GT(FondProgramme(fin), PROGRAMME.l * PROGRAMME.h / 3) << "the program pane left its dock";
    EXPECT_GT(Compte(fin, SCENE, Gris), Compte(avant, SCENE, Gris) / 2) << "the scene is no longer shaded";
    const Rectangle vitesse{1045, 28, 40, 16};
    EXPECT_GT(Compte(fin, vitesse, Sombre), 5) << "the speed field is blank";

    // The machine installation's details: the tolerances' page with its twelve rows of text.
    Clique(378, BOUTONS_Y);
    const Rectangle machine = Dialogue("^Machine installation$", "12-machine");
    Clique(machine.x + 660, machine.y + 267);
    Pause(1500);
    Rectangle deploye;
    ASSERT_TRUE(Fenetre("^Machine installation$", deploye, 5000));
    const QImage general = Ecran("13-machine-details");
    // The tab row is the last of the details, the Tolerances tab its third.
    Clique(deploye.x + 260, deploye.y + deploye.h - 25);
    Pause(1500);
    const QImage tolerances = Ecran("14-machine-tolerances");
    const Rectangle libelles{deploye.x + 14, deploye.y + 300, 330, deploye.h - 300 - 45};
    EXPECT_GE(LignesTexte(tolerances, libelles).size(), 12u) << "a tolerance's label is out of sight";
    Touche("Escape");
    EXPECT_TRUE(AttendDisparition("^Machine installation$", 10000));

    // The tool library's details: the milling page draws the cutter with its dimensions, and
    // the pages lie below the list's buttons.
    Clique(411, BOUTONS_Y);
    const Rectangle outils = Dialogue("^Tool library$", "16-outils");
    Clique(outils.x + 250, outils.y + 31);
    Pause(800);
    Clique(outils.x + 160, outils.y + 53);
    Pause(2000);
    Clique(outils.x + 100, outils.y + 104);
    Pause(800);
    Clique(outils.x + 756, outils.y + 379);
    Pause(2000);
    const QImage fraisage = Ecran("17-outils-fraisage");
    const auto bleu = [](QRgb p) { return qBlue(p) > 120 && qRed(p) < 90 && qGreen(p) < 90; };
    EXPECT_GT(Compte(fraisage, Rectangle{outils.x + 20, outils.y + 380, 250, 270}, bleu), 50)
        << "no dimensions drawn on the milling page";
    Touche("Escape");
    EXPECT_TRUE(AttendDisparition("^Tool library$", 10000));

    // User > Modify the users: titled after its command.
    Active();
    Touche("alt+u");
    Touche("m");
    Dialogue("^Modify the users$", "15-utilisateurs");
    Touche("Escape");
    EXPECT_TRUE(AttendDisparition("^Modify the users$", 10000));

    // Window > Tile horizontally with the plans' branch of the user tree open: the tree keeps
    // its rows.
    const Rectangle arbre{68, 76, 170, 700};
    // The plans' branch opened by its arrow (the plan openings leave the tree folded).
    const size_t replie = LignesTexte(Ecran("18-arbre"), arbre).size();
    Clique(30, 192);
    Pause(800);
    const size_t lignes = LignesTexte(Ecran("18-arbre-plans"), arbre).size();
    ASSERT_GE(lignes, replie + 6) << "the plans' branch did not open";
    Clique(365, 8);
    Pause(800);
    Ecran("18-menu-fenetre");
    Clique(410, 143);
    Pause(1500);
    EXPECT_EQ(LignesTexte(Ecran("18-mosaique"), arbre).size(), lignes) << "Tile folded the user tree";
}

// The sample mill freshly opened and run to its end with F5, then Batch > Run > Run now: the
// plan comes back as it was opened, its scene shaded.
TEST_F(ParcoursSession, AfterARunTheBatchGivesThePlanBackAsItWas)
{
    m_prefixe = "batch-apres-usinage-";
    Rectangle cadre;
    ASSERT_NO_FATAL_FAILURE(OuvreFraiseuse3(cadre));
    Pause(2000);
    const QImage ouvert = Ecran("00-ouvert");
    Active();
    Touche("F5");
    EXPECT_TRUE(AttendQue([&] { return RunLance(ouvert, Ecran("01-usinage")); }, 20000)) << "F5 ran nothing";
    AttendEcran(
        "02-usine", [](const QImage& e) { return !SimulationEnCours(e); }, 240000);
    Pause(2000);
    Ecran("03-avant-batch");
    LanceBatch("04-batch-execution", "04-batch", "05-batch-fin");
    Pause(3000);
    // The shaded machine's greys as at the opening (a wireframe leaves its lines alone).
    const QImage rendu = Ecran("06-rendu");
    EXPECT_GT(Compte(rendu, SCENE, Gris), Compte(ouvert, SCENE, Gris) / 2) << "the scene is no longer shaded";
}
