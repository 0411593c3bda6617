// The profile editor's model without a window: its preference file, its command line, the
// editable profile (neighbours, closure, orientation, the check before saving, the older
// format), the grid snap, the coloured outline of the preview, the grey of the picture buttons
// and the keystroke filter of its numeric edits.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/Kalvex8/Kalvex8App.h"
#include "apps/Kalvex8/Kalvex8View3D.h"
#include "apps/Kalvex8/NCPBitmapButton.h"
#include "apps/Kalvex8/NCPNumEdit.h"
#include "apps/Kalvex8/NCProfilRepere.h"
#include "apps/Kalvex8/tests/EssaiKalvex8.h"
#include "geometry/profiles/Contours2D.h"

namespace kalvex {
namespace {

using Profils = EssaiKalvex8;

// A first save is kept as text and its field forms are checked, then changed values go out to a
// second file and come back over restored defaults. The last part edits the first text by hand to
// load a shorter colour list.
TEST_F(Profils, ThePreferenceFileKeepsItsFieldFormsAndReadsBack)
{
    NCProfilPreference& p = GetPreferencesProfil();
    ASSERT_EQ(p.SauveSous(m_dossier.Win("defaut.prf")), 0);
    // 1112014848 is 0x42480000, the bit pattern of 50.0f. This text is taken before any value is
    // changed, and the colour list test further down relies on that.
    const std::string texte = m_dossier.Lit("defaut.prf");
    // A size is written as the integer of its 32-bit pattern; a switch as 0 or 1.
    EXPECT_NE(texte.find("Largeur par defaut du document = 1112014848"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Activation aimant grille = 1"), std::string::npos);
    EXPECT_NE(texte.find("couleur taille = 12"), std::string::npos);

    p.m_largeurDocument = 123.25f;
    p.m_repere.m_grille = true;
    p.m_repere.m_axeHorizontal = 2;
    p.m_repere.m_axeVertical = 1;
    p.m_toleranceAngle = 0.02f;
    p.SetCouleur(7, 0x123456);
    ASSERT_EQ(p.SauveSous(m_dossier.Win("a.prf")), 0);
    // Without this reset the checks below would pass even if Charge read nothing, because the
    // object would still hold the values just set.
    p.RetablitDefauts();
    ASSERT_EQ(p.Charge(m_dossier.Win("a.prf")), 0);
    EXPECT_EQ(p.m_largeurDocument, 123.25f);
    EXPECT_TRUE(p.m_repere.m_grille);
    EXPECT_NEAR(p.m_toleranceAngle, 0.02f, 1e-6f);
    EXPECT_EQ(p.GetCouleur(7), 0x123456u);
    EXPECT_EQ(p.NormalePlan().x, -1.0f) << "horizontal Z and vertical Y give (-1, 0, 0)";

    // A colour list of five entries sets those and keeps the others.
    std::string cinq = texte;
    // The 19 characters replaced are exactly the length of "couleur taille = 12", so only the
    // count changes and the rest of the text stays. It is the count that limits how many entries
    // are taken.
    cinq.replace(cinq.find("couleur taille = 12"), 19, "couleur taille = 5");
    m_dossier.Ecrit("cinq.prf", cinq);
    p.RetablitDefauts();
    // Both colours get values that differ from the file's. Entry 0 is among the five loaded and
    // goes back to 255; entry 6 lies past them and must keep 99.
    p.SetCouleur(0, 1);
    p.SetCouleur(6, 99);
    ASSERT_EQ(p.Charge(m_dossier.Win("cinq.prf")), 0);
    EXPECT_EQ(p.GetCouleur(0), 255u);
    EXPECT_EQ(p.GetCouleur(6), 99u);
}

// The normal is the cross product of the horizontal axis and the vertical one, with 0, 1 and 2 for
// x, y and z. For (0, 2), x cross z gives (0, -1, 0), and swapping the two axes flips the sign.
// The same axis twice, or an axis number such as 7, gives the zero vector.
TEST_F(Profils, TheDrawingPlaneNormalFollowsTheAxes)
{
    struct Cas {
        int h, v;
        NCVecteur3D normale;
    };
    const Cas cas[] = {{0, 1, {0, 0, 1}}, {1, 0, {0, 0, -1}}, {0, 2, {0, -1, 0}}, {2, 0, {0, 1, 0}},
                       {1, 2, {1, 0, 0}}, {2, 1, {-1, 0, 0}}, {1, 1, {0, 0, 0}},  {0, 7, {0, 0, 0}}};
    NCProfilPreference& p = GetPreferencesProfil();
    for (const Cas& c : cas) {
        p.m_repere.m_axeHorizontal = c.h;
        p.m_repere.m_axeVertical = c.v;
        const NCVecteur3D n = p.NormalePlan();
        // Compared with == on each coordinate, so a -0 coming out of the product still counts as
        // 0.
        EXPECT_TRUE(n.x == c.normale.x && n.y == c.normale.y && n.z == c.normale.z) << c.h << " " << c.v;
    }
}

TEST(LigneCommandeKalvex8, TheThreePartsAndTheModeWord)
{
    struct Cas {
        const char* ligne;
        const char* fichier;
        const char* utilisateur;
        const char* mode;
    };
    // A hexadecimal escape runs on for as long as hexadecimal digits follow, so each one here is
    // followed by a space or by a letter past f. In a new row, an "e" right after \xE9 would be
    // swallowed by the escape.
    const Cas cas[] = {
        {"\"C:\\p\\a.ncp\" \"Jean Dupont\" \"EXT\"", "C:\\p\\a.ncp", "Jean Dupont", "EXT"},
        {"\"a.ncp\" \"demo\" \"REV\"", "a.ncp", "demo", "REV"},
        {"\"a.ncp\" \"demo\"", "a.ncp", "demo", "REV"}, // the third part is there, empty
        {"a.ncp demo EXT", "a.ncp", "demo", "REV"},
        {"a.ncp demo", "a.ncp", "demo", ""},
        {"\"a b.ncp", "a b.ncp", "", ""}, // an unclosed quote takes the rest
        {"   ", "", "", ""},
        // A shell's words (UTF-8) and the simulator's (stored, Windows-1252) read the same.
        {"\"caf\xC3\xA9 b.ncp\" \"J\xC3\xA9r\xC3\xB4me\"", "caf\xE9 b.ncp", "J\xE9r\xF4me", "REV"},
        {"\"C:\\p\\caf\xE9 b.ncp\" \"J\xE9r\xF4me\"", "C:\\p\\caf\xE9 b.ncp", "J\xE9r\xF4me", "REV"},
    };
    for (const Cas& c : cas) {
        // A new application for each row, so that a part missing from one line cannot be filled by
        // what an earlier line left.
        Kalvex8App application;
        // Reading succeeds for every row, the blank line included; a missing part shows as an
        // empty string, not as a failure.
        EXPECT_TRUE(application.LitLigneCommande(c.ligne));
        EXPECT_EQ(application.GetFichier(), c.fichier) << c.ligne;
        EXPECT_EQ(application.GetUtilisateur(), c.utilisateur) << c.ligne;
        EXPECT_EQ(application.GetMode(), c.mode) << c.ligne;
    }
}

// Element 0 holds only the start point, and piece i runs from the end of element i - 1 to the end
// of element i. In a closed profile the last element ends on the start point, so the walk goes
// from the last element to element 1 and skips element 0.
TEST_F(Profils, NeighboursRunAcrossTheClosureOfAClosedProfile)
{
    // A single point has no piece on either side, so both neighbours are null and callers have to
    // test for it.
    Dessine({Point(1, 1)});
    EXPECT_EQ(Profil().PrecedentTrace(Profil().Premier()), nullptr);
    EXPECT_EQ(Profil().SuivantTrace(Profil().Premier()), nullptr);
    EXPECT_FALSE(Profil().IsFerme());

    Rectangle(10, 5);
    ASSERT_TRUE(Profil().IsFerme());
    EXPECT_EQ(Document().m_mode, Kalvex8Doc::MODE_SELECTION) << "a closed profile ends drawing";
    NCProfilGraph& p = Profil();
    EXPECT_EQ(p.SuivantTrace(p.DernierElement()), p.GetElement(1)) << "the piece after the last is element 1";
    EXPECT_EQ(p.PrecedentTrace(p.GetElement(1)), p.DernierElement());
    EXPECT_TRUE(p.SontVoisins(p.GetElement(1), p.DernierElement()));
    EXPECT_FALSE(p.SontVoisins(p.GetElement(1), p.GetElement(3)));

    // Points are matched exactly: the smallest difference leaves the profile open.
    p.DernierElement()->m_point = NCVecteur2D(0.0f, 1e-6f);
    // Writing m_point directly tells the document nothing. This call looks at the end points again
    // and also sets the document's mode, so it has to come before the mode is checked.
    EXPECT_FALSE(p.TesteFermeture());
    EXPECT_EQ(Document().m_mode, Kalvex8Doc::MODE_DESSIN) << "opening it again resumes drawing";
}

TEST_F(Profils, SavingChecksTheProfileAndWritesItCounterClockwise)
{
    struct Cas {
        const char* quoi;
        std::initializer_list<NCVecteur2DEvolue> elements;
        int statut;
        int message; // the last number of [3,0,1,n]; 0 for none
    };
    // Status and message are independent: the clockwise row is saved with status 0 and still shows
    // a box. Its signed area is (0 - 50 - 50 + 0) / 2 = -50, and the negative sign marks it as
    // clockwise. The two-point row is closed but encloses nothing, and in the crossing row two
    // pieces meet at (5, 5).
    const Cas cas[] = {
        {"counter-clockwise", {Point(0, 0), Point(10, 0), Point(10, 5), Point(0, 5), Point(0, 0)}, 0, 0},
        {"clockwise", {Point(0, 0), Point(0, 5), Point(10, 5), Point(10, 0), Point(0, 0)}, 0, 1},
        {"open", {Point(0, 0), Point(10, 0), Point(10, 5)}, NCFile::STATUT_EnTete, 2},
        {"two points", {Point(0, 0), Point(10, 0), Point(0, 0)}, NCFile::STATUT_EnTete, 3},
        {"crossing", {Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10), Point(0, 0)}, NCFile::STATUT_EnTete, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Made anew for each row, so the boxes counted below are those of this row alone.
        NCScriptBoites boites;
        Dessine(c.elements);
        // The first two rows write this file. Left in place, it would make a refused row look as
        // if it had saved.
        std::filesystem::remove(m_dossier.Hote("p.ncp"));
        EXPECT_EQ(Profil().SauveSous(m_dossier.Win("p.ncp")), c.statut);
        ASSERT_EQ(boites.GetBoites().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(boites.GetBoites()[0].texte, Texte(3, 0, 1, c.message));
        }
        EXPECT_EQ(m_dossier.Existe("p.ncp"), c.statut == 0) << "a refused profile writes nothing";
        for (const auto& f : std::filesystem::directory_iterator(m_dossier.Hote()))
            EXPECT_NE(f.path().filename().string()[0], '.') << "no temporary file stays";
        if (c.statut != 0) continue;
        NCProfilEvolue relu;
        ASSERT_EQ(relu.Charge(m_dossier.Win("p.ncp")), 0);
        // Discretise hands over a new object that the caller must delete, hence the unique_ptr.
        // The orientation is then tested on this polyline, not on the profile itself.
        std::unique_ptr<NCProfil<NCVecteur2D>> polyligne(relu.Discretise(0.01f));
        EXPECT_TRUE(EstSensTrigo2D(*polyligne));
        // After the clockwise row this also shows that saving reversed the profile in memory, not
        // only the copy in the file.
        EXPECT_TRUE(MemeProfil(relu, Profil())) << "the reversed profile is the one kept";
    }
}

// Reversing is harder with an arc, which carries its own start point as well as its end. Read
// backwards, this outline is (0,0), (10,0), (10,10), the arc to (0,10), then (0,0): the arc's two
// ends have to be exchanged and its direction turned, or the pieces no longer meet.
TEST_F(Profils, ReversingAProfileWithArcsKeepsItContinuous)
{
    // Clockwise: up the axis, a half circle over the top to the right, then down and back.
    Dessine({Point(0, 0), Point(0, 10), Arc({5, 10}, {0, 10}, {10, 10}, 1), Point(10, 0), Point(0, 0)});
    ASSERT_TRUE(Profil().IsFerme());
    // The check itself turns the profile round and reports that it did. Everything below looks at
    // the reversed profile, and a second check at the end finds nothing left to turn.
    ASSERT_EQ(Profil().VerifieProfil(), NCProfilGraph::PROFIL_INVERSE);
    NCProfilGraph& p = Profil();
    ASSERT_TRUE(p.IsFerme());
    for (int i = 1; i < int(p.GetNombre()); ++i) {
        NCVecteur2D a, b;
        ASSERT_TRUE(p.Extremites(p.GetElement(i), a, b));
        const NCVecteur2D fin = p.PointFin(p.GetElement(i - 1));
        // Exact comparison is intended, because closure is also decided on exactly equal points; a
        // rounding difference brought in by the reversal would count as a gap.
        EXPECT_TRUE(a.x == fin.x && a.y == fin.y) << "piece " << i << " starts where the one before ends";
        EXPECT_FALSE(a.x == b.x && a.y == b.y) << "no empty piece";
    }
    const NCVecteur2D debut = p.PremierPoint(), fin = p.DernierPoint();
    EXPECT_TRUE(debut.x == fin.x && debut.y == fin.y);
    EXPECT_EQ(p.VerifieProfil(), NCProfilGraph::PROFIL_BON);
}

// Two programs running side by side: each save writes the file as it stands with the values
// that program changed, so the one closed last does not undo the other's changes.
TEST_F(Profils, TwoProgramsSavingThePreferencesKeepEachOthersChanges)
{
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "file present at start" : "no file at start");
        // Each pass has its own file name, so the second pass really starts without a file and
        // does not find the one left by the first.
        const CString f = m_dossier.Win(existe ? "present.prf" : "absent.prf");
        if (existe) {
            NCProfilPreference initial;
            // A value that differs from the default of 3, which neither program touches later. It
            // shows whether a save starts from the file's contents or from the program's own
            // defaults.
            initial.m_decimales = 2;
            ASSERT_EQ(initial.SauveSous(f), 0);
        }
        NCProfilPreference premier, second;
        // The result is not asserted, since in the second pass there is no file to load yet. Both
        // objects load before either saves, so the second knows nothing of the first one's
        // changes.
        premier.Charge(f);
        second.Charge(f);
        premier.m_repere.m_espacementHorizontal = 7.5f;
        premier.SetCouleur(3, 0x112233);
        premier.m_largeurDocument = 80.0f;
        ASSERT_EQ(premier.SauveSous(f), 0);
        second.m_repere.m_grille = true;
        second.SetCouleur(4, 0x445566);
        second.m_largeurDocument = 90.0f;
        ASSERT_EQ(second.SauveSous(f), 0);
        // The first again, with one more change: what the second saved stays.
        premier.m_largeurTrait = 4;
        // The first program still holds a width of 80 while the file now says 90. That width was
        // already written by its previous save and has not changed since, so it must not be
        // written again. What counts as changed is therefore measured from the last save, not from
        // the first load.
        ASSERT_EQ(premier.SauveSous(f), 0);

        NCProfilPreference relu;
        ASSERT_EQ(relu.Charge(f), 0);
        EXPECT_EQ(relu.m_repere.m_espacementHorizontal, 7.5f);
        EXPECT_EQ(relu.GetCouleur(3), 0x112233u);
        EXPECT_TRUE(relu.m_repere.m_grille);
        EXPECT_EQ(relu.GetCouleur(4), 0x445566u);
        // The width goes from 80 to 90 with the second program's save, and the first program's
        // last save leaves it there.
        EXPECT_EQ(relu.m_largeurDocument, 90.0f) << "a value both changed is the last save's";
        EXPECT_EQ(relu.m_largeurTrait, 4);
        EXPECT_EQ(relu.m_decimales, existe ? 2 : 3) << "a value neither changed is the file's";
        // The first program itself keeps its own values.
        EXPECT_FALSE(premier.m_repere.m_grille);
    }
    for (const auto& e : std::filesystem::directory_iterator(m_dossier.Hote()))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// ChargeProfil returns true only for the current format here. An older file that was read also
// gives false, so the number of elements is what tells it from a file that gave nothing.
TEST_F(Profils, AnOlderProfileIsReadOnlyUnderALowerCaseExtension)
{
    m_dossier.Ecrit("ancien.ncp", "LH/10\nLV/10\nLH/60\nLV/0\n");
    // The contents are the same as in ancien.ncp, so only the case of the extension can explain
    // the different result.
    m_dossier.Ecrit("MAJ.NCP", "LH/10\nLV/10\nLH/60\nLV/0\n");
    NCProfilGraph ancien(&Document());
    EXPECT_FALSE(ancien.ChargeProfil(m_dossier.Win("ancien.ncp")));
    EXPECT_GE(ancien.GetNombre(), 4u);
    NCProfilGraph majuscules(&Document());
    EXPECT_FALSE(majuscules.ChargeProfil(m_dossier.Win("MAJ.NCP")));
    EXPECT_EQ(majuscules.GetNombre(), 0u);
    Rectangle(4, 2);
    ASSERT_EQ(Profil().SauveSous(m_dossier.Win("r.ncp")), 0);
    NCProfilGraph relu(&Document());
    EXPECT_TRUE(relu.ChargeProfil(m_dossier.Win("r.ncp")));
    EXPECT_TRUE(MemeProfil(relu, Profil()));
}

TEST_F(Profils, AFileThatGivesNoPieceOpensNothingAndTheProfileShownStays)
{
    Rectangle(4, 2);
    ASSERT_EQ(Profil().SauveSous(m_dossier.Win("r.ncp")), 0);
    // Opened through the document and not just saved, so that its path name is r.ncp. That path is
    // what each failed open below has to leave alone.
    ASSERT_TRUE(Document().OuvreFichier(m_dossier.Win("r.ncp")));
    // A copy, not a reference, since the comparison needs the pieces as they were before the
    // failed opens.
    const NCProfilEvolue avant = Profil();
    m_dossier.Ecrit("vide.ncp", "");
    // The length is given because the bytes contain zeros; without it the string would end at the
    // first one, after 8 bytes instead of 16.
    m_dossier.Ecrit("image.ncp", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    m_dossier.Ecrit("texte.ncp", "not a profile\n");
    std::filesystem::create_directories(m_dossier.Hote("dossier.ncp"));
    // A profile file with a value that cannot be right: the box names its line, the file stays.
    const std::string nan = "[[Profil Outil]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n"
                            "[element vecteur]\ntype = 0\npoint = 0 0\n[element vecteur]\ntype = 0\npoint = nan 5\n"
                            "[element vecteur]\ntype = 7\npoint = 5 5\n";
    m_dossier.Ecrit("nan.ncp", nan);
    // Files without an entry here are checked only for how the box text begins.
    const std::map<std::string, std::vector<std::string>> details = {
        {"vide.ncp", {"no chapter"}},
        {"nan.ncp",
         {"nan.ncp line 10: point = nan 5: not a finite number", "nan.ncp line 12: type = 7: element type 7"}},
    };
    for (const char* nom : {"vide.ncp", "image.ncp", "texte.ncp", "dossier.ncp", "nan.ncp"}) {
        SCOPED_TRACE(nom);
        // The same file is opened both ways: directly by path, where the result can be checked,
        // and through the dialog, where the script supplies the path and only the box and the
        // document show the outcome.
        for (const bool dialogue : {false, true}) {
            NCScriptBoites boites;
            const CString chemin = m_dossier.Win(nom);
            if (dialogue) {
                boites.AjouteFichier(chemin);
                Document().Ouvre();
            } else {
                EXPECT_FALSE(Document().OuvreFichier(chemin));
            }
            ASSERT_EQ(boites.GetBoites().size(), 1u) << "one box says the file does not read";
            const std::string texte = boites.GetBoites()[0].texte.c_str();
            // rfind with position 0 can match only at the very start, so this asks whether the
            // text begins with the message and the path. Details may follow.
            EXPECT_EQ(texte.rfind(std::string((Texte(3, 0, 1, 5) + " " + chemin).c_str()), 0), 0u) << texte;
            if (details.count(nom)) {
                for (const std::string& d : details.at(nom)) EXPECT_NE(texte.find(d), std::string::npos) << texte;
            }
            EXPECT_EQ(Document().GetPathName(), m_dossier.Win("r.ncp")) << "a later save goes where it went";
            ASSERT_NE(Document().GetProfil(), nullptr);
            EXPECT_TRUE(MemeProfil(Profil(), avant));
        }
    }
    // The failed opens must not have rewritten the file, for instance without the values that
    // could not be read.
    EXPECT_EQ(m_dossier.Lit("nan.ncp"), nan);
}

TEST_F(Profils, CloseAndOpenKeepTheProfileWhenTheSaveAskedForDoesNotHappen)
{
    Rectangle(4, 2);
    ASSERT_EQ(Profil().SauveSous(m_dossier.Win("autre.ncp")), 0);
    // An open outline, changed: its save is refused until it is closed.
    Dessine({Point(0, 0), Point(4, 0), Point(4, 2)});
    // The flag is set by hand so that closing or opening has a reason to ask about saving; the
    // scripted IDYES answers that question.
    Document().SetModifiedFlag(TRUE);
    const NCProfilEvolue avant = Profil();
    struct Cas {
        const char* quoi;
        bool ouvre;             // File > Open of another profile, else File > Close
        const char* enregistre; // the save dialog's answer; none cancels it
    };
    // In the cancelled rows no file name is queued for the save dialog. In the refused row a name
    // is given, but the outline has three points and does not return to the first, so the check
    // before saving turns it down.
    for (const Cas& c : {Cas{"close, save cancelled", false, nullptr}, Cas{"close, save refused", false, "p.ncp"},
                         Cas{"open, save cancelled", true, nullptr}}) {
        SCOPED_TRACE(c.quoi);
        NCScriptBoites boites;
        if (c.ouvre) boites.AjouteFichier(m_dossier.Win("autre.ncp"));
        boites.AjouteReponse(IDYES);
        if (c.enregistre) boites.AjouteFichier(m_dossier.Win(c.enregistre));
        if (c.ouvre)
            Document().Ouvre();
        else
            EXPECT_FALSE(Document().Ferme());
        ASSERT_NE(Document().GetProfil(), nullptr);
        EXPECT_TRUE(MemeProfil(Profil(), avant));
        // The flag has to survive as well, or the next close would drop the changes without
        // asking.
        EXPECT_TRUE(Document().IsModified());
        EXPECT_FALSE(m_dossier.Existe("p.ncp"));
    }
}

TEST_F(Profils, TheAngularHelpSnapsToTheTableOfAnglesAroundTheLastPiece)
{
    // A single point and no piece yet. Placing it at the origin lets the angle and distance of the
    // result be read straight from its coordinates.
    Dessine({Point(0, 0)});
    Document().m_aideAngulaire = true;
    Document().m_typeTrace = Kalvex8Doc::TRACE_SEGMENT;
    struct Cas {
        float degres;
        float attendu;
    };
    // The reference is the x axis; the tolerance 10 degrees; the table has no 360.
    const Cas cas[] = {{5, 0}, {355, 355}, {38, 30}, {100, 90}, {185, 180}, {252, 252}};
    for (const Cas& c : cas) {
        const float a = c.degres * 3.1415927f / 180.0f;
        const NCVecteur3D p = Profil().AideAngulaire(NCVecteur3D(10 * std::cos(a), 10 * std::sin(a), 2));
        float angle = std::atan2(p.y, p.x) * 180.0f / 3.1415927f;
        // atan2 gives angles from -180 to 180, so 355 comes back as -5 and 252 as -108; adding 360
        // brings them to the range of the table.
        if (angle < 0) angle += 360.0f;
        EXPECT_NEAR(angle, c.attendu, 0.01f) << c.degres;
        EXPECT_NEAR(std::hypot(p.x, p.y), 10.0f, 1e-4f) << "the distance stays";
        EXPECT_EQ(p.z, 2.0f);
    }
    Document().m_aideAngulaire = false;
    EXPECT_EQ(Profil().AideAngulaire(NCVecteur3D(3, 4, 0)).x, 3.0f);
}

TEST(GrilleKalvex8, TheGridSnapTakesTheNearestNodeInsideItsZone)
{
    // This test has no fixture and works on the preferences shared by the whole program, so it
    // restores the defaults both before and after.
    GetPreferencesProfil().RetablitDefauts();
    NCPreferenceRepere& r = GetPreferencesProfil().m_repere;
    r.m_espacementHorizontal = r.m_espacementVertical = 1.0f;
    NCProfilRepere repere;
    struct Cas {
        float zone, x, attendu;
    };
    // With a spacing of 1 the nodes are the whole numbers. 3.1 is 0.1 from 3 and snaps in a zone
    // of 0.2, while 3.3 is 0.3 away and stays. Halves go away from zero, 2.5 to 3 and -2.5 to -3.
    // The edge of the zone is outside it: 3.25 with a zone of 0.25 does not move, and a zone of 0
    // moves nothing.
    const Cas cas[] = {{0.2f, 3.1f, 3.0f},   {0.2f, 3.3f, 3.3f},       {0.2f, -2.9f, -3.0f}, {0.6f, 2.5f, 3.0f},
                       {0.6f, -2.5f, -3.0f}, {0.0f, 3.0001f, 3.0001f}, {0.25f, 3.25f, 3.25f}};
    for (const Cas& c : cas) {
        // The zone is changed after repere was built and still takes effect, so the snap reads the
        // preferences at each call.
        r.m_zoneAccrocheGrille = c.zone;
        // The same number goes into both coordinates, so they are either both within the zone or
        // both outside it.
        EXPECT_FLOAT_EQ(repere.AimanteGrille(NCVecteur3D(c.x, c.x, 7)).x, c.attendu) << c.zone << " " << c.x;
    }
    // Snapped from just below the axis: 0, not -0 (which the profile file would keep).
    r.m_zoneAccrocheGrille = 0.4f;
    // -0.2 rounds to -0, which compares equal to 0; only the sign bit shows the difference.
    EXPECT_FALSE(std::signbit(repere.AimanteGrille(NCVecteur3D(-0.2f, -0.2f, 0)).y));
    GetPreferencesProfil().RetablitDefauts();
}

TEST_F(Profils, TheColouredOutlineJoinsPiecesAndMarksItsSmoothPoints)
{
    // A straight piece along the axis, on past a collinear point, then a quarter arc back.
    Dessine({Point(0, 0), Point(5, 0), Point(10, 0, 1), Arc({0, 0}, {10, 0}, {0, 10}, 0, 1), Point(0, 0)});
    // The caller owns the returned outline. Its first three points are the ends of the straight
    // pieces, and the points of the arc follow from index 3.
    std::unique_ptr<NCProfil<NCVecteur2DCouleur>> contour(ConstruitProfilCouleur(Profil(), 0.1f, 0, 1));
    const NCProfil<NCVecteur2DCouleur>& c = *contour;
    // Asserted before the points are read by index, so a short outline stops the test here.
    ASSERT_GT(c.GetNombre(), 6u);
    const auto point = [&](UINT i) { return ElementDe(c, i); };
    EXPECT_EQ(point(1).x, 5.0f);
    EXPECT_EQ(point(1).lisse, 1) << "collinear pieces meet smoothly";
    EXPECT_EQ(point(2).x, 10.0f);
    EXPECT_EQ(point(2).couleur, 1);
    // The straight piece arrives along x and the arc leaves (10, 0) along y, a turn of 90 degrees.
    EXPECT_EQ(point(2).lisse, 0) << "the corner before the arc";
    EXPECT_EQ(point(3).cercle, 0) << "a point inside the arc";
    EXPECT_EQ(point(3).lisse, 1);
    for (UINT i = 1; i < c.GetNombre(); ++i)
        EXPECT_GT(std::hypot(point(i).x - point(i - 1).x, point(i).y - point(i - 1).y), 0.001f)
            << "the arc's start at the corner is not given twice";
}

TEST(BoutonsKalvex8, TheGreyPictureHasFourLevelsAndKeepsTheTransparentColour)
{
    // QImage does not initialise its pixels, so all four are set below.
    QImage image(4, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(192, 192, 192));
    image.setPixel(2, 0, qRgb(200, 200, 200));
    image.setPixel(3, 0, qRgb(255, 0, 0));
    const QImage gris = NCPBitmapButton::ConvertitEnGris(image, 0xC0C0C0);
    EXPECT_EQ(qRed(gris.pixel(0, 0)), 255);
    // The mask drops the alpha byte that pixel() returns as 0xFF for this format.
    EXPECT_EQ(gris.pixel(1, 0) & 0xFFFFFFu, 0xC0C0C0u) << "the transparent grey stays";
    // The weights 77, 153 and 25 add up to 255, so a neutral grey keeps its value: 200 * 255 / 255
    // = 200, which then falls to the level 192.
    EXPECT_EQ(qRed(gris.pixel(2, 0)), 192);
    // Pure red: (77 * 0 + 153 * 0 + 25 * 255) / 255 = 25, the darkest level.
    EXPECT_EQ(qRed(gris.pixel(3, 0)), 0);
    EXPECT_EQ(qGreen(gris.pixel(3, 0)), 0);
}

TEST(NumeriqueKalvex8, TheKeystrokeFilterPutsThePointAtTheCaret)
{
    struct Cas {
        const char* texte;
        int debut, fin;
        char c;
        bool accepte;
    };
    // debut and fin bound the selection that the key replaces; when equal they are the caret. A
    // second point is refused in "1.2", but allowed when the selection 0 to 3 takes the old one
    // away. A digit before the minus sign is refused, and backspace passes as a control key.
    const Cas cas[] = {{"12", 1, 1, '.', true},  {"1.2", 1, 1, '.', false}, {"1.2", 0, 3, '.', true},
                       {"12", 1, 1, 'a', false}, {"12", 2, 2, '5', true},   {"-12", 0, 0, '5', false},
                       {"-12", 1, 1, '5', true}, {"12", 0, 0, '-', true},   {"5", 1, 1, '+', false},
                       {"-5", 1, 1, '+', true},  {"12", 2, 2, '\b', true}};
    // The maximum of 1e30 is far above any of these texts, so only the syntax decides.
    for (const Cas& c : cas)
        EXPECT_EQ(NCPNumEdit::AccepteCaractere(c.texte, c.debut, c.fin, (unsigned char)c.c, 1e30f), c.accepte)
            << c.texte << " " << c.c;
    // The limit is tested on the text as it would become: 99 is over 50, though the 9 already
    // there is not.
    EXPECT_FALSE(NCPNumEdit::AccepteCaractere("9", 1, 1, '9', 50.0f)) << "above the maximum";
}

} // namespace
} // namespace kalvex
