// The machine builder as a person uses it: the real Travex process on a copy of the sample
// installation, under the virtual display, driven by real input events and looked at through
// the screen's pixels and the windows' titles (platform/ui/tests/ParcoursProgramme.h). Each
// step writes its screen as a picture.
#include "platform/ui/tests/ParcoursProgramme.h"

#include <map>

using namespace parcours;

namespace {

// The main window fills the virtual screen (1280 x 1024): the machine tree at the top left,
// one row of 19 pixels an item, the machine view on the right.
constexpr int ARBRE_X = 90, ARBRE_Y = 67, LIGNE = 19;
const Rectangle ARBRE{0, 58, 205, 190};
const Rectangle VUE{230, 70, 1040, 920};

int Ligne(int rang) { return ARBRE_Y + LIGNE * rang; }
// The mounting box of a head two levels down the tree, left of its image.
constexpr int BOITE_COURTE_X = 71;

// The menus of the menu bar (x of the title) and their items (x, y).
constexpr int MENU_FICHIER = 20, MENU_MACHINE = 112, MENU_GEOMETRIE = 182, MENU_UTILISATEUR = 240, MENU_AIDE = 283;
constexpr int FICHIER_ENREGISTRER = 95, FICHIER_QUITTER = 211;
constexpr int MACHINE_AXE = 51, MACHINE_PARALLELE = 73, MACHINE_TABLE = 95, MACHINE_TETE = 117,
              MACHINE_CINEMATIQUE = 141, MACHINE_POSITIONS = 211, MACHINE_SPECIALES = 235, MACHINE_PROPRIETES = 259,
              MACHINE_AFFICHAGE = 283;
// The rows of an entity's context menu in the tree, below the point clicked.
constexpr int MENU_DUPLIQUER = 75, MENU_PROPRIETES = 327, MENU_MISE_EN_POSITION = 375;

// A point relative to a window's top left corner.
struct Point {
    int x, y;
};

// The machine's greys in the view (its wire frame over the blue background).
bool Machine(QRgb p) { return Gris(p) && qRed(p) < 150; }

// The dialogs' places of interest, relative to their top left corners (from their templates
// laid out in the builder's font).
namespace outil {
const Point TOUR{390, 30}, OK{556, 370};
const Rectangle CHOIX{10, 20, 460, 25};
} // namespace outil
namespace brut {
const Point X_MAX{324, 392}, OK{377, 565};
const Rectangle CHAMP{281, 382, 95, 18};
} // namespace brut
namespace sol {
const Point AUTOUR_X{130, 57}, OK{272, 159};
const Rectangle CHAMP{80, 48, 100, 18};
} // namespace sol
namespace repetition {
const Point ECART{293, 269}, ANNULER{390, 383};
} // namespace repetition
namespace mep {
const Point X{113, 32}, OK{325, 159};
const Rectangle CHAMP{55, 22, 135, 18};
} // namespace mep
namespace entite {
const Point DETAILS{458, 268}, OK{228, 268}, ANNULER{338, 268}, ONGLET_GENERAL{40, 236}, ONGLET_GRAPHIQUE{135, 236},
    ONGLET_COLLISION{259, 236};
// Expanded.
const Point OK_DEPLOYE{228, 548}, ANNULER_DEPLOYE{338, 548}, MAXIMUM{413, 493}, DEFINITION{45, 515}, POSITION{118, 515},
    MODELE{70, 375}, VERINS{81, 515};
const Rectangle CHAMP_MAXIMUM{368, 484, 95, 18};
} // namespace entite
namespace speciales {
const Point AJOUTE{545, 35}, OK{394, 255};
} // namespace speciales
namespace positions {
const Point LIGNE_X{33, 35}, SAISIE{443, 207}, ANNULER{468, 430};
} // namespace positions
namespace proprietes {
const Point ONGLETS[7] = {{43, 19}, {126, 19}, {210, 19}, {276, 19}, {332, 19}, {393, 19}, {465, 19}};
const Point OK{415, 378}, ANNULER{495, 378}, CHANGEMENT_OUTIL{279, 266};
const Rectangle CHAMP{236, 257, 85, 18};
} // namespace proprietes
namespace affichage {
const Point CLAIR{347, 221}, OK{375, 382};
} // namespace affichage
namespace cinematique {
const Point ANNULER{387, 125};
} // namespace cinematique
namespace milieu {
const Point P1{99, 44}, P2{99, 70}, OK{258, 190}, ANNULER{374, 190};
} // namespace milieu

class ParcoursTravex : public ParcoursProgramme {
protected:
    // The login: the user demo, the machine of that rank in its list, OK; then the main
    // window with the machine's title and its machine drawn.
    void Connecte(int rang, const std::string& machine)
    {
        Fenetre connexion;
        ASSERT_TRUE(AttendFenetre("^Travex v", connexion, 60000)) << "no login window";
        const Rectangle liste{connexion.r.x + 14, connexion.r.y + 88, 390, 180};
        AttendEcran("01-connexion", [&](const QImage& e) { return Compte(e, liste, Sombre) > 200; });
        Clique(connexion.r.x + 46, connexion.r.y + 98 + 13 * rang);
        Clique(connexion.r.x + 248, connexion.r.y + 298);
        Fenetre cadre;
        ASSERT_TRUE(AttendFenetre("^Travex - demo - serial - " + machine + " - control.kin$", cadre, 60000))
            << "the machine did not open";
        EXPECT_TRUE(Fenetres("^Travex v").empty()) << "the login stayed";
        const QImage ouvert = AttendMachine("02-machine");
        EXPECT_GT(Compte(ouvert, ARBRE, Sombre), 500) << "the tree is empty";
        EXPECT_GT(Compte(ouvert, VUE, Machine), 2000) << "the view shows no machine";
    }

    // The window closed by the click at that point of it.
    void Ferme(const Fenetre& d, Point bouton, const std::string& etape)
    {
        Clique(d.r.x + bouton.x, d.r.y + bouton.y);
        EXPECT_TRUE(AttendDisparition("^" + d.titre + "$", 10000)) << etape << ": " << d.titre << " stayed";
        ASSERT_TRUE(EnCours()) << etape << ": the builder ended";
    }
    void MenuMachine(int y) { Menu(MENU_MACHINE, 150, y); }
    // The context menu of a tree row, then its item at that height below the click.
    void MenuArbre(int rang, int decalage)
    {
        ClicDroit(60, Ligne(rang));
        Clique(110, Ligne(rang) + decalage);
    }
    // A field of a window given a value, and the field's picture with it.
    void Champ(const Fenetre& d, Point p, const std::string& valeur) { Saisit(d.r.x + p.x, d.r.y + p.y, valeur); }

    // The view redrawn with the machine in it.
    QImage AttendMachine(const std::string& etape)
    {
        return AttendEcran(etape, [](const QImage& e) { return Compte(e, VUE, Machine) > 2000; });
    }

    // File > Save, then File > Exit: the builder ends with status 0.
    void EnregistreEtQuitte()
    {
        Active();
        Menu(MENU_FICHIER, 60, FICHIER_ENREGISTRER);
        Pause(1500);
        Menu(MENU_FICHIER, 60, FICHIER_QUITTER);
        int statut = -1;
        EXPECT_TRUE(AttendFin(30000, &statut)) << "the builder did not end";
        EXPECT_EQ(statut, 0) << "the builder did not end well";
    }

    // File > Exit: a machine changed since it was saved asks whether to save it, and No leaves
    // the file as it was; a machine left as it was (its dialogs cancelled) asks nothing.
    void QuitteSansEnregistrer(bool changee)
    {
        Active();
        Menu(MENU_FICHIER, 60, FICHIER_QUITTER);
        Fenetre question;
        const bool posee = AttendFenetre("^Travex$", question, changee ? 10000 : 5000);
        if (posee) {
            Ecran("31-question");
            Touche("alt+n");
        }
        EXPECT_EQ(posee, changee) << (changee ? "Exit did not ask whether to save the changed machine"
                                              : "Exit asks whether to save a machine left as it was");
        int statut = -1;
        EXPECT_TRUE(AttendFin(30000, &statut)) << "the builder did not end";
        EXPECT_EQ(statut, 0) << "the builder did not end well";
    }

    // The machine's property sheet: each of its seven pages shown, then the mean tool change
    // time given a value and kept with OK; the field's picture with it.
    void FeuilleProprietes(const std::string& etape, const std::string& temps, std::map<std::string, QImage>& champs)
    {
        Fenetre d;
        Active();
        if (!Ouvre(
                "^Machine properties", etape + "-proprietes", [&] { MenuMachine(MACHINE_PROPRIETES); }, d))
            return;
        const QImage premiere = Ecran(etape + "-proprietes-0");
        for (int page = 1; page < 7; ++page) {
            Clique(d.r.x + proprietes::ONGLETS[page].x, d.r.y + proprietes::ONGLETS[page].y);
            Pause(600);
            const QImage image = Ecran(etape + "-proprietes-" + std::to_string(page));
            EXPECT_GT(Differences(premiere, image, d.r), 500) << "page " << page << " looks like the first";
        }
        Clique(d.r.x + proprietes::ONGLETS[1].x, d.r.y + proprietes::ONGLETS[1].y);
        Champ(d, proprietes::CHANGEMENT_OUTIL, temps);
        champs["temps"] = Morceau(Ecran(etape + "b-temps"), d, proprietes::CHAMP);
        ASSERT_NO_FATAL_FAILURE(Ferme(d, proprietes::OK, etape));
    }

    fs::path Kin(const std::string& machine) const
    {
        return m_dossier / "data/users/demo/Machines" / machine / "control.kin";
    }
};

// The three-axis sample walked through: each item of its tree opened and its context menu, each
// command of the menus that opens a window, a value changed in each kind of window and kept;
// saved, quit, started again: the values are back.
TEST_F(ParcoursTravex, TheThreeAxisSampleIsEditedInEveryWindowSavedAndReadBack)
{
    m_prefixe = "fraiseuse3-";
    Lance(TRAVEX_PROGRAMME);
    ASSERT_NO_FATAL_FAILURE(Connecte(0, "fraiseuse3"));
    const std::string kinAvant = Lit(Kin("fraiseuse3"));
    // The tree of the sample mill: Machine, Floor, X, Y, table, Stocks, Z, broche, Tools.
    enum { SOL = 1, X = 2, TABLE = 4, BRUTS = 5, Z = 6, TETE = 7, OUTILS = 8 };
    std::map<std::string, QImage> champs;
    Fenetre d;

    // The head's tools: the default turning tool chosen; the view shows it.
    QImage avant = Capture();
    if (Ouvre(
            "^Tool$", "03-outils", [&] { DoubleClique(ARBRE_X, Ligne(OUTILS)); }, d)) {
        Ecran("03-outils");
        Clique(d.r.x + outil::TOUR.x, d.r.y + outil::TOUR.y);
        Pause(800);
        champs["outil"] = Morceau(Ecran("03b-outil-tour"), d, outil::CHOIX);
        ASSERT_NO_FATAL_FAILURE(Ferme(d, outil::OK, "03"));
    }
    QImage apres = AttendMachine("04-outil-tour");
    EXPECT_GT(Differences(avant, apres, VUE), 50) << "the view does not show the new tool";

    // The table's stocks: the box made longer along X.
    avant = apres;
    if (Ouvre(
            "^Stock$", "05-bruts", [&] { DoubleClique(ARBRE_X, Ligne(BRUTS)); }, d)) {
        Ecran("05-bruts");
        Champ(d, brut::X_MAX, "80");
        champs["brut"] = Morceau(Ecran("05b-brut-80"), d, brut::CHAMP);
        ASSERT_NO_FATAL_FAILURE(Ferme(d, brut::OK, "05"));
    }
    apres = AttendMachine("06-brut");
    EXPECT_GT(Differences(avant, apres, VUE), 50) << "the view does not show the longer stock";

    // The floor: turned by 15 degrees about X.
    avant = apres;
    if (Ouvre(
            "^Floor$", "07-sol", [&] { DoubleClique(ARBRE_X, Ligne(SOL)); }, d)) {
        Ecran("07-sol");
        Champ(d, sol::AUTOUR_X, "15");
        champs["sol"] = Morceau(Ecran("07b-sol-15"), d, sol::CHAMP);
        ASSERT_NO_FATAL_FAILURE(Ferme(d, sol::OK, "07"));
    }
    apres = AttendMachine("08-sol");
    EXPECT_GT(Differences(avant, apres, VUE), 500) << "the floor did not turn";

    // The context menus of the floor, the stocks, the tools and an axis: each shows its items.
    for (const auto& [rang, nom] : std::vector<std::pair<int, std::string>>{
             {SOL, "sol"}, {BRUTS, "bruts"}, {OUTILS, "outils"}, {X, "axe"}, {TETE, "tete"}}) {
        const QImage sans = Capture();
        ClicDroit(60, Ligne(rang));
        const QImage menu = Ecran("09-menu-" + nom);
        const Rectangle place{60, Ligne(rang), 180, 60};
        EXPECT_GT(Differences(sans, menu, place), 500) << nom << ": no context menu";
        Touche("Escape");
        Pause(500);
        ASSERT_TRUE(EnCours());
    }

    // The axis's repetition: its spacing typed, then Cancel.
    if (Ouvre(
            "^Repetition$", "10-repetition", [&] { MenuArbre(X, MENU_DUPLIQUER); }, d)) {
        Champ(d, repetition::ECART, "35");
        Ecran("10-repetition");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, repetition::ANNULER, "10"));
    }
    // The axis X's set-up: moved by 10 along X.
    if (Ouvre(
            "^Set-up$", "11-mise-en-position", [&] { MenuArbre(X, MENU_MISE_EN_POSITION); }, d)) {
        Champ(d, mep::X, "10");
        champs["mep"] = Morceau(Ecran("11-mise-en-position"), d, mep::CHAMP);
        ASSERT_NO_FATAL_FAILURE(Ferme(d, mep::OK, "11"));
    }

    // The axis X's dialog, opened by a double click: its tabs and details, its graphic element's
    // definition, position and CAD-model pages; its travel's maximum made 450.
    if (Ouvre(
            "^Machine entity$", "12-entite", [&] { DoubleClique(ARBRE_X - 40, Ligne(X)); }, d)) {
        Ecran("12-entite");
        Clique(d.r.x + entite::DETAILS.x, d.r.y + entite::DETAILS.y);
        Pause(1000);
        Fenetre deploye;
        ASSERT_TRUE(AttendFenetre("^Machine entity$", deploye));
        EXPECT_GT(deploye.r.h, d.r.h + 200) << "Details did not open the pages";
        d = deploye;
        Ecran("12b-entite-details");
        Clique(d.r.x + entite::ONGLET_GRAPHIQUE.x, d.r.y + entite::ONGLET_GRAPHIQUE.y);
        Ecran("12c-entite-elements");
        Clique(d.r.x + entite::POSITION.x, d.r.y + entite::POSITION.y);
        Ecran("12d-entite-position");
        Clique(d.r.x + entite::DEFINITION.x, d.r.y + entite::DEFINITION.y);
        Clique(d.r.x + entite::MODELE.x, d.r.y + entite::MODELE.y);
        Ecran("12e-entite-modele");
        Clique(d.r.x + entite::ONGLET_GENERAL.x, d.r.y + entite::ONGLET_GENERAL.y);
        Champ(d, entite::MAXIMUM, "450");
        champs["entite"] = Morceau(Ecran("12f-entite-course"), d, entite::CHAMP_MAXIMUM);
        // The collision elements (the axis has none): the details close.
        Clique(d.r.x + entite::ONGLET_COLLISION.x, d.r.y + entite::ONGLET_COLLISION.y);
        Pause(800);
        Ecran("12g-entite-collision");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, entite::OK, "12"));
    }

    // New entities from the menu: an axis, a parallel entity (with its jacks' pages), a table
    // and a head, each dialog cancelled; the kinematics insertion cancelled.
    for (const auto& [y, nom] : std::vector<std::pair<int, std::string>>{{MACHINE_AXE, "axe"},
                                                                         {MACHINE_PARALLELE, "parallele"},
                                                                         {MACHINE_TABLE, "table"},
                                                                         {MACHINE_TETE, "tete"}}) {
        Active();
        if (!Ouvre(
                "^Machine entity$", "13-nouvelle-" + nom, [&] { MenuMachine(y); }, d))
            continue;
        Ecran("13-nouvelle-" + nom);
        if (nom == "parallele") {
            Clique(d.r.x + entite::DETAILS.x, d.r.y + entite::DETAILS.y);
            Pause(1000);
            Ecran("13b-nouvelle-parallele-details");
            ASSERT_TRUE(AttendFenetre("^Machine entity$", d));
            Clique(d.r.x + entite::VERINS.x, d.r.y + entite::VERINS.y);
            Ecran("13c-nouvelle-parallele-verins");
            ASSERT_NO_FATAL_FAILURE(Ferme(d, entite::ANNULER_DEPLOYE, "13 " + nom));
        } else {
            ASSERT_NO_FATAL_FAILURE(Ferme(d, entite::ANNULER, "13 " + nom));
        }
    }
    if (Ouvre(
            "^Insert a kinematics$", "14-cinematique", [&] { MenuMachine(MACHINE_CINEMATIQUE); }, d)) {
        Ecran("14-cinematique");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, cinematique::ANNULER, "14"));
    }

    // The axis positions: X moved by a typed value, then Cancel (which puts it back).
    if (Ouvre(
            "^Axis positions$", "15-positions", [&] { MenuMachine(MACHINE_POSITIONS); }, d)) {
        Clique(d.r.x + positions::LIGNE_X.x, d.r.y + positions::LIGNE_X.y);
        Champ(d, positions::SAISIE, "123");
        Ecran("15-positions");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, positions::ANNULER, "15"));
    }
    // The special positions: one more position, kept.
    if (Ouvre(
            "^Special positions$", "16-speciales", [&] { MenuMachine(MACHINE_SPECIALES); }, d)) {
        Clique(d.r.x + speciales::AJOUTE.x, d.r.y + speciales::AJOUTE.y);
        Ecran("16-speciales");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, speciales::OK, "16"));
    }
    // The machine's property sheet: each of its seven pages.
    ASSERT_NO_FATAL_FAILURE(FeuilleProprietes("17", "6.5", champs));
    // The display parameters: the first element made lighter, kept.
    if (Ouvre(
            "^Display parameters$", "18-affichage", [&] { MenuMachine(MACHINE_AFFICHAGE); }, d)) {
        Glisse(d.r.x + affichage::CLAIR.x, d.r.y + affichage::CLAIR.y, d.r.x + affichage::CLAIR.x + 60,
               d.r.y + affichage::CLAIR.y);
        Ecran("18-affichage");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, affichage::OK, "18"));
    }

    // Point and edge construction: the middle of two typed points kept; the centre of three
    // points and the edge cancelled.
    const auto geometrie = [&](int x, int y, int sousY) {
        Active();
        Clique(MENU_GEOMETRIE, 8);
        Pause(300);
        Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
        Pause(1200);
        Clique(320, sousY);
    };
    if (Ouvre(
            "^Middle of two points$", "19-milieu", [&] { geometrie(200, 30, 30); }, d)) {
        Champ(d, milieu::P1, "100");
        Champ(d, milieu::P2, "300");
        Ecran("19-milieu");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, milieu::OK, "19"));
    }
    if (Ouvre(
            "^Centre of three points$", "20-centre", [&] { geometrie(200, 30, 52); }, d)) {
        Ecran("20-centre");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, milieu::ANNULER, "20"));
    }

    // The about box, and the change of user (cancelled: the user stays).
    Active();
    if (Ouvre(
            "About", "21-a-propos", [&] { Menu(MENU_AIDE, 320, 30); }, d)) {
        Ecran("21-a-propos");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, Point{d.r.l - 50, d.r.h - 25}, "21"));
    }
    Active();
    if (Ouvre(
            "^Travex v", "22-utilisateur", [&] { Menu(MENU_UTILISATEUR, 280, 30); }, d)) {
        Ecran("22-utilisateur");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, Point{367, 298}, "22"));
    }
    EXPECT_FALSE(Fenetres("^Travex - demo - serial - fraiseuse3").empty()) << "the user or the machine changed";

    // Saved, quit.
    ASSERT_NO_FATAL_FAILURE(EnregistreEtQuitte());
    const std::string kinApres = Lit(Kin("fraiseuse3"));
    EXPECT_NE(kinApres, kinAvant) << "nothing was saved";
    EXPECT_EQ(Lit(m_dossier / "HKCU.reg").find("__ToolSaveList") != std::string::npos, true)
        << "the stock and tool choices were not kept";

    // Started again: each value shows where it was typed.
    Lance(TRAVEX_PROGRAMME);
    ASSERT_NO_FATAL_FAILURE(Connecte(0, "fraiseuse3"));
    const auto relit = [&](const std::string& cle, const std::string& titre, const std::function<void()>& geste,
                           const Rectangle& champ, Point fermeture) {
        if (!Ouvre(titre, "30-relu-" + cle, geste, d)) return;
        // The field left as it was after the value was typed (no caret, no selection).
        if (cle != "outil") {
            Clique(d.r.x + champ.x + champ.l / 2, d.r.y + champ.y + champ.h / 2);
            Touche("Tab");
            Pause(500);
        }
        const QImage image = Morceau(Ecran("30-relu-" + cle), d, champ);
        EXPECT_LT(Differences(image, champs[cle], Rectangle{0, 0, champ.l, champ.h}), 10)
            << cle << ": the value typed is not back";
        Ferme(d, fermeture, "30 " + cle);
    };
    relit(
        "outil", "^Tool$", [&] { DoubleClique(ARBRE_X, Ligne(OUTILS)); }, outil::CHOIX, outil::OK);
    relit(
        "brut", "^Stock$", [&] { DoubleClique(ARBRE_X, Ligne(BRUTS)); }, brut::CHAMP, brut::OK);
    relit(
        "sol", "^Floor$", [&] { DoubleClique(ARBRE_X, Ligne(SOL)); }, sol::CHAMP, sol::OK);
    relit(
        "mep", "^Set-up$", [&] { MenuArbre(X, MENU_MISE_EN_POSITION); }, mep::CHAMP, mep::OK);
    relit(
        "entite", "^Machine entity$",
        [&] {
            DoubleClique(ARBRE_X - 40, Ligne(X));
            Pause(1000);
            Fenetre e;
            if (AttendFenetre("^Machine entity$", e)) Clique(e.r.x + entite::DETAILS.x, e.r.y + entite::DETAILS.y);
            Pause(1000);
        },
        entite::CHAMP_MAXIMUM, entite::ANNULER_DEPLOYE);
    relit(
        "temps", "^Machine properties",
        [&] {
            MenuMachine(MACHINE_PROPRIETES);
            Fenetre f;
            if (AttendFenetre("^Machine properties", f))
                Clique(f.r.x + proprietes::ONGLETS[1].x, f.r.y + proprietes::ONGLETS[1].y);
        },
        proprietes::CHAMP, proprietes::ANNULER);
    // The dialogs closed with OK: Exit asks whether to save, No leaves the file as it was saved.
    ASSERT_NO_FATAL_FAILURE(QuitteSansEnregistrer(true));
    EXPECT_EQ(Lit(Kin("fraiseuse3")), kinApres) << "No saved the machine";
}

// The five-axis sample: the heads' tools opened (the roads that ended the builder), the short
// head made B's active mounting by its box and its tools opened, the rotary axis's dialog with
// its details, the axis positions on the rotary axis, the property sheet's pages with the heads
// and RTCP; a cycle time changed, saved, quit, started again: it and the mounting are back.
TEST_F(ParcoursTravex, TheFiveAxisSamplesHeadsAndSheetAreWalkedAndAValueReadBack)
{
    m_prefixe = "fraiseuse5-";
    Lance(TRAVEX_PROGRAMME);
    ASSERT_NO_FATAL_FAILURE(Connecte(2, "fraiseuse5"));
    // Machine, Floor, X, Y, C, table, Stocks, Z, B, then three heads each with its Tools: the
    // short and the long heads are B's mountings, the long one active.
    enum { C = 4, BRUTS = 6, B = 8, OUTILS_TETE = 10, COURTE = 11, OUTILS_COURTE = 12, OUTILS_LONGUE = 14 };
    Fenetre d;
    for (const auto& [rang, nom] :
         std::vector<std::pair<int, std::string>>{{OUTILS_TETE, "tete"}, {OUTILS_LONGUE, "tete-longue"}}) {
        // The row chosen first: the first click after a dialog gives the main window back.
        const auto geste = [&, rang = rang] {
            Clique(ARBRE_X, Ligne(rang));
            Pause(500);
            DoubleClique(ARBRE_X, Ligne(rang));
        };
        if (!Ouvre("^Tool$", "03-outils-" + nom, geste, d)) continue;
        Ecran("03-outils-" + nom);
        ASSERT_NO_FATAL_FAILURE(Ferme(d, outil::OK, "03 " + nom));
    }
    // The short head's row is pale: a click on it selects nothing (the information pane stays
    // empty). A click on its box makes it the active mounting: its row and its tools' row are
    // drawn as the others, and its tools open.
    const Rectangle information{0, 370, 225, 560};
    const Rectangle rangeeCourte{0, Ligne(COURTE) - LIGNE / 2, 205, 2 * LIGNE};
    Clique(ARBRE_X + 20, Ligne(COURTE));
    Pause(500);
    const QImage pale = Ecran("03c-courte-inactive");
    EXPECT_LT(Compte(pale, information, Sombre), 50) << "the inactive head was selected";
    Clique(BOITE_COURTE_X, Ligne(COURTE));
    Pause(800);
    const QImage active = Ecran("03d-courte-active");
    EXPECT_GT(Differences(pale, active, rangeeCourte), 20) << "its box made nothing of the short head";
    Clique(ARBRE_X + 20, Ligne(COURTE));
    Pause(800);
    EXPECT_GT(Compte(Ecran("03e-courte-choisie"), information, Sombre), 100) << "the short head was not selected";
    if (Ouvre(
            "^Tool$", "03f-outils-courte",
            [&] {
                Clique(ARBRE_X, Ligne(OUTILS_COURTE));
                Pause(500);
                DoubleClique(ARBRE_X, Ligne(OUTILS_COURTE));
            },
            d)) {
        Ecran("03f-outils-courte");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, outil::OK, "03 courte"));
    }
    if (Ouvre(
            "^Stock$", "04-bruts", [&] { DoubleClique(ARBRE_X, Ligne(BRUTS)); }, d)) {
        Ecran("04-bruts");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, brut::OK, "04"));
    }

    // The rotary axis B: its dialog and details, cancelled.
    if (Ouvre(
            "^Machine entity$", "05-entite-b", [&] { DoubleClique(ARBRE_X - 40, Ligne(B)); }, d)) {
        Clique(d.r.x + entite::DETAILS.x, d.r.y + entite::DETAILS.y);
        Pause(1000);
        ASSERT_TRUE(AttendFenetre("^Machine entity$", d));
        Ecran("05-entite-b");
        ASSERT_NO_FATAL_FAILURE(Ferme(d, entite::ANNULER_DEPLOYE, "05"));
    }
    // The context menus of the rotary table C and of a head.
    for (const auto& [rang, nom] : std::vector<std::pair<int, std::string>>{{C, "c"}, {OUTILS_TETE - 1, "tete"}}) {
        const QImage sans = Capture();
        ClicDroit(60, Ligne(rang));
        const QImage menu = Ecran("06-menu-" + nom);
        EXPECT_GT(Differences(sans, menu, Rectangle{60, Ligne(rang), 180, 60}), 500) << nom << ": no context menu";
        Touche("Escape");
        Pause(500);
        ASSERT_TRUE(EnCours());
    }

    // The property sheet: each page; the mean tool change made 7.5 s, kept.
    std::map<std::string, QImage> champs;
    Active();
    ASSERT_NO_FATAL_FAILURE(FeuilleProprietes("07", "7.5", champs));
    ASSERT_NO_FATAL_FAILURE(EnregistreEtQuitte());
    // B's active mounting saved: the short head, the first of its two.
    EXPECT_EQ(Lit(Kin("fraiseuse5")).find("montage_actif = 1"), std::string::npos) << "the mounting was not saved";

    Lance(TRAVEX_PROGRAMME);
    ASSERT_NO_FATAL_FAILURE(Connecte(2, "fraiseuse5"));
    Active();
    if (Ouvre(
            "^Machine properties", "08-relu", [&] { MenuMachine(MACHINE_PROPRIETES); }, d)) {
        Clique(d.r.x + proprietes::ONGLETS[1].x, d.r.y + proprietes::ONGLETS[1].y);
        Clique(d.r.x + proprietes::CHAMP.CentreX(), d.r.y + proprietes::CHAMP.CentreY());
        Touche("Tab");
        Pause(500);
        const QImage image = Morceau(Ecran("08-relu"), d, proprietes::CHAMP);
        EXPECT_LT(Differences(image, champs["temps"], Rectangle{0, 0, proprietes::CHAMP.l, proprietes::CHAMP.h}), 10)
            << "the tool change time typed is not back";
        ASSERT_NO_FATAL_FAILURE(Ferme(d, proprietes::ANNULER, "08"));
    }
    // The sheet cancelled: the machine is as it was saved, and Exit asks nothing.
    const std::string kin = Lit(Kin("fraiseuse5"));
    ASSERT_NO_FATAL_FAILURE(QuitteSansEnregistrer(false));
    EXPECT_EQ(Lit(Kin("fraiseuse5")), kin) << "No saved the machine";
}

} // namespace
