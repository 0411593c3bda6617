/*
 * Checks saving and loading of tool profiles as text files, in a temporary folder owned by the
 * fixture. The written layout is compared line by line, then files are read back, including
 * hand-written ones with older key names and missing keys. Loading appends to the profile, and a
 * refused file leaves it as it was. Refusals are checked through the status, the recorded error
 * text and the unchanged content.
 */
#include "geometry/profiles/NCProfilEvolue.h"

#include "geometry/profiles/tests/ProfilTestOutils.h"
#include "platform/win32/tests/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class ProfilFichier : public ::testing::Test {
protected:
    // Empty lines are skipped, so the comparisons do not depend on the spacing between blocks. A
    // file that cannot be opened gives an empty list.
    static std::vector<std::string> LignesNonVides(const std::string& chemin)
    {
        std::ifstream f(chemin);
        std::vector<std::string> r;
        for (std::string l; std::getline(f, l);)
            if (!l.empty()) r.push_back(l);
        return r;
    }

    // The test framework builds a new fixture for each test, so each one gets its own folder
    // object.
    DossierTemporaire m_dossier;
};

// Mixes points, one arc and both cutting flags. Other tests rely on its four elements and on the
// last point being at y = 40 to see whether a failed load changed anything.
NCProfilEvolue Exemple()
{
    NCProfilEvolue p;
    p.m_point_accroche1 = 30;
    p.AjoutePoint(0, 0, 1);
    p.AjoutePoint(5, 0, 0);
    p.AjouteArc(NCVecteur2D(5, 5), NCVecteur2D(5, 0), NCVecteur2D(10, 5), 0, 1);
    p.AjoutePoint(10, 40, 1);
    return p;
}

} // namespace

TEST_F(ProfilFichier, WritesTheDocumentedLayout)
{
    NCProfilEvolue p = Exemple();
    // 0 means success for both saving and loading.
    ASSERT_EQ(0, p.SauveSous(m_dossier.Hote("outil.ncp").c_str()));
    // The three reference values come before the elements. An element of type 0 has a point line,
    // and an arc has centre, start, end and direction instead.
    const std::vector<std::string> attendu = {
        "[[Profil Outil]]",
        "[Version]",
        "Version ft = 0.2",
        "Version = 0.1",
        "m_point_accroche0 = 0.000000",
        "m_point_accroche1 = 30.000000",
        "m_point_elastique_y = 0.000000",
        "[element vecteur]",
        "type = 0",
        "coupant = 1",
        "point = 0.000000 0.000000",
        "[element vecteur]",
        "type = 0",
        "coupant = 0",
        "point = 5.000000 0.000000",
        "[element vecteur]",
        "type = 1",
        "coupant = 1",
        "arc center = 5.000000 5.000000",
        "arc start = 5.000000 0.000000",
        "arc end = 10.000000 5.000000",
        "arc direction = 0",
        "[element vecteur]",
        "type = 0",
        "coupant = 1",
        "point = 10.000000 40.000000",
    };
    EXPECT_EQ(attendu, LignesNonVides(m_dossier.Hote("outil.ncp")));
}

TEST_F(ProfilFichier, RoundTripAndLoadAppends)
{
    NCProfilEvolue p = Exemple();
    p.m_point_elastique_y = 2.5f;
    ASSERT_EQ(0, p.SauveSous(m_dossier.Hote("outil.ncp").c_str()));
    NCProfilEvolue q;
    ASSERT_EQ(0, q.Charge(m_dossier.Hote("outil.ncp").c_str()));
    ASSERT_EQ(4u, q.GetNombre());
    EXPECT_EQ(30.0f, q.m_point_accroche1);
    EXPECT_EQ(2.5f, q.m_point_elastique_y);
    EXPECT_EQ(0, q.At(1).coupant);
    EXPECT_EQ(1, q.At(2).m_type);
    EXPECT_EQ(10.0f, q.At(2).m_arc.end.x);
    EXPECT_EQ(40.0f, q.At(3).m_point.y);
    // The second load adds four more elements to the four already there. A caller who wants a
    // replacement must start from an empty profile.
    ASSERT_EQ(0, q.Charge(m_dossier.Hote("outil.ncp").c_str()));
    EXPECT_EQ(8u, q.GetNombre());
}

TEST_F(ProfilFichier, OlderKeysAndDefaults)
{
    // Keys with the m_ prefix are read like the current ones. The third element has no type, and
    // the unknown block must not add an element or spoil the one before it.
    const std::string ancien =
        m_dossier.Fichier("ancien.ncp", "[[Profil Outil]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n"
                                        "[element vecteur]\nm_type = 0\ncoupant = 0\nm_point = 1.5 2.5\n"
                                        "[element vecteur]\nm_type = 1\nm_arc center = 5 5\nm_arc start = 5 0\n"
                                        "m_arc end = 10 5\nm_arc direction = 1\n"
                                        "[element vecteur]\npoint = 7 8\n"
                                        "[autre chose]\nx = 1\n"
                                        "[element vecteur]\ntype = 7\narc center = 1 1\narc start = 2 1\n"
                                        "arc end = 1 2\narc direction = 0\n");
    NCProfilEvolue p;
    p.m_point_accroche0 = 4;
    ASSERT_EQ(0, p.Charge(ancien.c_str()));
    ASSERT_EQ(4u, p.GetNombre());
    // The file has no reference values, so the one set before loading stays.
    EXPECT_EQ(4.0f, p.m_point_accroche0);
    EXPECT_EQ(0, p.At(0).m_type);
    EXPECT_EQ(0, p.At(0).coupant);
    EXPECT_EQ(1.5f, p.At(0).m_point.x);
    EXPECT_EQ(1, p.At(1).m_type);
    // No coupant key was given for this element, and it defaults to 1.
    EXPECT_EQ(1, p.At(1).coupant);
    EXPECT_EQ(10.0f, p.At(1).m_arc.end.x);
    EXPECT_EQ(1, p.At(1).m_arc.direction);
    // Without a type the element is a point.
    EXPECT_EQ(0, p.At(2).m_type);
    EXPECT_EQ(8.0f, p.At(2).m_point.y);
    // An unfamiliar type number is kept as it is when arc data comes with it.
    EXPECT_EQ(7, p.At(3).m_type);
    EXPECT_EQ(2.0f, p.At(3).m_arc.start.x);

    // The type 7 element is written and discretised as an arc.
    ASSERT_EQ(0, p.SauveSous(m_dossier.Hote("relu.ncp").c_str()));
    NCProfilEvolue q;
    ASSERT_EQ(0, q.Charge(m_dossier.Hote("relu.ncp").c_str()));
    ASSERT_EQ(4u, q.GetNombre());
    EXPECT_EQ(7, q.At(3).m_type);
    EXPECT_EQ(2.0f, q.At(3).m_arc.start.x);
    std::unique_ptr<NCProfil<NCVecteur2D>> poly(q.Discretise(0.1f));
    // Four elements give more than four points because the arcs are divided into several.
    EXPECT_GT(poly->GetNombre(), 4u);
}

// A value that is not a finite number, or an element whose geometry the file does not give,
// refuses the file with an error naming it and the line; the profile is left as it was.
TEST_F(ProfilFichier, AFileWithValuesThatCannotBeRightIsRefusedAndChangesNothing)
{
    const std::string debut = "[[Profil Outil]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n";
    // The first value, 1e39, is above the largest float (about 3.4e38) and would become infinite.
    // Type 7 is refused here because it has only a point, whereas the same type with arc data
    // loads. Messages quote the key as written, so m_arc end keeps its prefix.
    const struct {
        const char* corps;
        const char* erreur;
    } cas[] = {
        {"m_point_accroche1 = 1000000000000000000000000000000000000000\n", "line 5: m_point_accroche1 = "},
        {"[element vecteur]\ntype = 0\npoint = 1 2\n[element vecteur]\ntype = 0\npoint = nan 2\n",
         "line 10: point = nan 2: not a finite number"},
        {"[element vecteur]\ntype = 1\narc center = 0 0\narc start = inf 0\narc end = 0 -1\n", "line 8: arc start"},
        {"[element vecteur]\nm_type = 1\nm_arc center = 0 0\nm_arc start = 1 0\nm_arc end = 0 -inf\n",
         "line 9: m_arc end"},
        {"[element vecteur]\ntype = 7\npoint = 3 4\n", "line 6: type = 7: element type 7 is neither"},
        {"[element vecteur]\ntype = arc\npoint = 3 4\n", "line 6: type = arc: not a number"},
        {"[element vecteur]\ntype = 0\npoint = 3 abc\n", "line 7: point = 3 abc: not two numbers"},
    };
    for (const auto& c : cas) {
        const std::string chemin = m_dossier.Fichier("mauvais.ncp", debut + c.corps);
        NCProfilEvolue p = Exemple();
        // Differs from the 30 set by Exemple, so a value reset or overwritten by the failed load
        // would show.
        p.m_point_accroche1 = 12;
        EXPECT_EQ(NCFile::STATUT_Valeurs, p.Charge(chemin.c_str())) << c.corps;
        // One bad value gives exactly one error.
        ASSERT_EQ(1u, p.GetErreursLecture().size()) << c.corps;
        const std::string erreur = p.GetErreursLecture()[0].c_str();
        EXPECT_NE(erreur.find("mauvais.ncp"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find(c.erreur), std::string::npos) << erreur;
        // In the second case a valid element comes before the bad one. It must not be added
        // either: the file is taken whole or not at all.
        EXPECT_EQ(4u, p.GetNombre()) << c.corps;
        EXPECT_EQ(12.0f, p.m_point_accroche1) << c.corps;
        EXPECT_EQ(40.0f, p.At(3).m_point.y) << c.corps;
    }
}

TEST_F(ProfilFichier, EmptyProfileAndRefusedFiles)
{
    NCProfilEvolue vide;
    ASSERT_EQ(0, vide.SauveSous(m_dossier.Hote("vide.ncp").c_str()));
    // Title, version block and three reference values make seven lines, with no element block.
    EXPECT_EQ(7u, LignesNonVides(m_dossier.Hote("vide.ncp")).size());
    const std::string autre = m_dossier.Fichier("autre.ncp", "[[Autre]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n");
    NCProfilEvolue p = Exemple();
    // The title names another kind of file, so loading fails despite the matching version lines.
    EXPECT_NE(0, p.Charge(autre.c_str()));
    EXPECT_EQ(4u, p.GetNombre());
    // A missing file fails in the same way, and the four elements are still there.
    EXPECT_NE(0, p.Charge(m_dossier.Hote("absent.ncp").c_str()));
    EXPECT_EQ(4u, p.GetNombre());
}
