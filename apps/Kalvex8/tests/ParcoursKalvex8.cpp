// The profile editor as a person uses it: the real Kalvex8 process on a copy of the sample
// installation, under the virtual display, driven by real input events and looked at through
// the screen's pixels and the windows' titles (platform/ui/tests/ParcoursProgramme.h). Each
// step writes its screen as a picture.
#include "platform/ui/tests/ParcoursProgramme.h"

#include <map>

using namespace parcours;

namespace {

// The main window fills the walks' area (1280 x 1024): the drawing on the left under the
// message strip, the 3-D preview at the top right and the definition pane of the selected piece
// below it. The editor sizes the preview from its window's rectangle: the window manager's title
// bar makes it taller, and the pane below it lower.
const Rectangle DESSIN{0, 100, 975, 900};
Rectangle Apercu() { return Rectangle{985, 58, 295, 560 + HauteurTitre()}; }
Rectangle Definition() { return Rectangle{985, 625 + HauteurTitre(), 295, 330 - HauteurTitre()}; }
// The definition pane's end point fields (a line's and an arc's alike).
constexpr int FIN_X = 1126, FIN_Z = 1217;
int FinY() { return 718 + HauteurTitre(); }
// The row of an arc's centre in its pane (a line's pane has none).
Rectangle LigneCentre() { return Rectangle{990, 735 + HauteurTitre(), 70, 16}; }

// The menus of the menu bar (x of the title) and their items (x, y).
constexpr int MENU_FICHIER = 20, MENU_DESSIN = 140, MENU_OPTIONS = 265;
constexpr int FICHIER_QUITTER_Y = 165, DESSIN_ARCS_Y = 51, DESSIN_FERMER_Y = 145, OPTIONS_PREFERENCES_Y = 29;

// A point relative to a window's top left corner.
struct Point {
    int x, y;
};

// The preferences sheet: its tabs, one field of each page (relative to the sheet), OK.
namespace preferences {
const Point ONGLET_REPERE{59, 18}, ONGLET_DOCUMENT{154, 18}, ONGLET_TOLERANCES{237, 18}, OK{43, 430};
const Point EPAISSEUR_REPERE{397, 52}, GRILLE{31, 239}, DECIMALES{261, 304}, TOLERANCE_CORDE{339, 65};
const Rectangle CHAMP_EPAISSEUR{352, 42, 90, 20}, CASE_GRILLE{24, 232, 15, 15}, CHAMP_DECIMALES{226, 294, 70, 20},
    CHAMP_CORDE{300, 55, 90, 20};
} // namespace preferences

// The profile's green and the selection's blue in the drawing.
bool Trace(QRgb p) { return (qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 30) || qBlue(p) > qRed(p) + 100; }

class ParcoursKalvex8 : public ParcoursProgramme {
protected:
    // Started on the profile for the demo user without a hand-off: the login (no password for
    // demo), then the editor on the profile.
    void Demarre(const fs::path& profil)
    {
        Lance(KALVEX8_PROGRAMME, {profil.string(), "demo", "REV"});
        Fenetre connexion;
        ASSERT_TRUE(AttendFenetre("^Kalvex8 login$", connexion, 60000)) << "no login window";
        AttendEcran("01-connexion", [&](const QImage& e) { return Compte(e, connexion.r, Sombre) > 200; });
        EXPECT_NE(connexion.titre.rfind('_', 0), 0u);
        Touche("Return");
        Fenetre cadre;
        ASSERT_TRUE(AttendFenetre("^Kalvex8 profile editor - " + profil.filename().string() + "$", cadre, 60000))
            << "the editor did not open the profile";
        EXPECT_TRUE(Fenetres("^Kalvex8 login$").empty()) << "the login stayed";
        Pause(2000);
    }

    // The preferences sheet opened on each page in turn; the page's field pictures.
    std::map<std::string, QImage> Preferences(const std::string& etape, bool change)
    {
        std::map<std::string, QImage> champs;
        Fenetre d;
        if (!Ouvre(
                "^Profile editor preferences$", etape,
                [&] { Menu(MENU_OPTIONS, MENU_OPTIONS + 40, OPTIONS_PREFERENCES_Y); }, d))
            return champs;
        using namespace preferences;
        const auto clic = [&](Point p) { Clique(d.r.x + p.x, d.r.y + p.y); };
        const auto saisit = [&](Point p, const std::string& v) { Saisit(d.r.x + p.x, d.r.y + p.y, v); };
        // The pictures are taken with the mouse away from the fields (no hover colour).
        const auto image = [&](const std::string& page) {
            Xdotool({"mousemove", std::to_string(d.r.x + 5), std::to_string(d.r.y + d.r.h - 5)});
            Pause(300);
            return Ecran(etape + "-" + page);
        };
        const auto relache = [&](Point p) {
            // The field left as after a value was typed (no caret, no selection).
            clic(p);
            Touche("Tab");
        };
        // Each page: its tab, its field (given a value, or only left), the pictures kept.
        const struct {
            Point onglet, champ;
            const char* valeur;
            const char* page;
            bool grille; // the grid shown too
            std::vector<std::pair<std::string, Rectangle>> morceaux;
        } pages[] = {
            {ONGLET_REPERE,
             EPAISSEUR_REPERE,
             "3",
             "repere",
             true,
             {{"epaisseur", CHAMP_EPAISSEUR}, {"grille", CASE_GRILLE}}},
            {ONGLET_DOCUMENT, DECIMALES, "2", "document", false, {{"decimales", CHAMP_DECIMALES}}},
            {ONGLET_TOLERANCES, TOLERANCE_CORDE, "0.1", "tolerances", false, {{"corde", CHAMP_CORDE}}},
        };
        for (const auto& p : pages) {
            clic(p.onglet);
            if (change && p.grille) clic(GRILLE);
            if (change)
                saisit(p.champ, p.valeur);
            else
                relache(p.champ);
            const QImage e = image(p.page);
            for (const auto& [cle, r] : p.morceaux) champs[cle] = Morceau(e, d, r);
        }
        clic(OK);
        EXPECT_TRUE(AttendDisparition("^Profile editor preferences$")) << etape << ": the sheet stayed";
        return champs;
    }

    // File > Exit; the editor ends with status 0.
    void Quitte()
    {
        Menu(MENU_FICHIER, 45, FICHIER_QUITTER_Y);
        // The editor asks whether to quit: Yes.
        Fenetre question;
        EXPECT_TRUE(AttendFenetre("^Kalvex8$", question, 5000)) << "Exit did not ask";
        Ecran("question-fin");
        Clique(question.r.x + question.r.l - 30, question.r.y + 12);
        Touche("alt+y");
        int statut = -1;
        EXPECT_TRUE(AttendFin(30000, &statut)) << "the editor did not end";
        EXPECT_EQ(statut, 0) << "the editor did not end well";
    }
};

// A profile drawn with the mouse (three lines and an arc), closed from the menu, a line's and
// the arc's ends typed in their panes, saved; the preferences sheet's pages changed; quit,
// started again on the profile: the same drawing, the same preferences.
TEST_F(ParcoursKalvex8, AProfileDrawnTypedSavedAndThePreferencesKeptThroughARestart)
{
    m_prefixe = "kalvex8-";
    const fs::path profil = m_dossier / "parcours.ncp";
    ASSERT_NO_FATAL_FAILURE(Demarre(profil));
    const QImage vide = Ecran("02-nouveau");
    EXPECT_LT(Compte(vide, DESSIN, Trace), 50) << "a new profile is not empty";

    // Three lines by clicks, then an arc (its centre, then its end), closed from the menu.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{300, 800}, {300, 400}, {700, 400}}) Clique(x, y);
    Menu(MENU_DESSIN, MENU_DESSIN + 20, DESSIN_ARCS_Y);
    Clique(800, 500);
    Clique(700, 600);
    const QImage ouvert = Ecran("03-dessine");
    EXPECT_GT(Compte(ouvert, DESSIN, Trace), 1200) << "the lines and the arc are not drawn";
    Menu(MENU_DESSIN, MENU_DESSIN + 20, DESSIN_FERMER_Y);
    const QImage ferme = Ecran("04-ferme");
    EXPECT_GT(Differences(ouvert, ferme, DESSIN), 200) << "closing drew no closing line";
    EXPECT_GT(Compte(ferme, Apercu(), [](QRgb p) { return qGreen(p) > qBlue(p) + 20; }), 1000)
        << "the preview shows no turned profile";

    // The arc picked on its far side: its pane, with its centre's row; its end typed lower.
    Clique(940, 500);
    const QImage arc = Ecran("05-arc");
    EXPECT_GT(Compte(arc, Definition(), Sombre), 300) << "the arc's pane is empty";
    EXPECT_GT(Compte(arc, LigneCentre(), Sombre), 20) << "the pane shows no centre: not the arc's";
    Saisit(FIN_Z, FinY(), "15");
    Touche("Return");
    Pause(800);
    const QImage arcDeplace = Ecran("06-arc-15");
    EXPECT_GT(Differences(arc, arcDeplace, DESSIN), 200) << "the typed end did not move the arc";

    // The top line picked: the line's pane (no centre); its end typed further along X.
    Clique(500, 400);
    const QImage ligne = Ecran("07-ligne");
    EXPECT_GT(Compte(ligne, Definition(), Sombre), 300) << "the line's pane is empty";
    EXPECT_LT(Compte(ligne, LigneCentre(), Sombre), 5) << "the line's pane shows a centre";
    Saisit(FIN_X, FinY(), "40");
    Touche("Return");
    Pause(800);
    const QImage ligneDeplacee = Ecran("08-ligne-40");
    EXPECT_GT(Differences(ligne, ligneDeplacee, DESSIN), 200) << "the typed end did not move the line";

    // Saved: the editor tells that it turns a clockwise profile round, and writes it.
    Touche("ctrl+s");
    Fenetre avis;
    if (AttendFenetre("^Kalvex8$", avis, 5000)) {
        Ecran("09-sens");
        Touche("Return");
    }
    ASSERT_TRUE(AttendQue([&] { return fs::exists(profil) && fs::file_size(profil) > 0; }, 10000))
        << "the profile was not written";
    const std::string ecrit = Lit(profil);

    // The preferences: each page changed, kept by OK.
    const auto champs = Preferences("10-preferences", true);
    ASSERT_EQ(champs.size(), 4u);
    Clique(600, 950); // nothing selected: the drawing as it will open again
    const QImage dessin = Ecran("11-avant-fin");
    ASSERT_NO_FATAL_FAILURE(Quitte());
    EXPECT_EQ(Lit(profil), ecrit) << "leaving changed the saved profile";

    // Started again on the profile: the drawing is back, and each preference.
    ASSERT_NO_FATAL_FAILURE(Demarre(profil));
    const QImage rouvert = Ecran("12-rouvert");
    EXPECT_GT(Compte(rouvert, DESSIN, Trace), 1200) << "the profile did not open again";
    EXPECT_LT(Differences(dessin, rouvert, DESSIN), 400) << "the profile opened otherwise than it was saved";
    EXPECT_LT(Differences(dessin, rouvert, Apercu()), 2000) << "the preview shows the profile otherwise";
    const auto relus = Preferences("13-preferences-relues", false);
    for (const auto& [cle, image] : champs) {
        const auto relu = relus.find(cle);
        ASSERT_NE(relu, relus.end()) << cle;
        EXPECT_LT(Differences(relu->second, image, Rectangle{0, 0, image.width(), image.height()}), 10)
            << cle << ": the preference is not back";
    }
    ASSERT_NO_FATAL_FAILURE(Quitte());
}

} // namespace
