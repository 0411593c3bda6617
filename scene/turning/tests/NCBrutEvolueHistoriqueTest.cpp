/*
 * Checks the history of a turned bar's section on rectangles simple enough to work out by hand.
 * The fixture gives each of its tests a new bar whose state 0 is the uncut section. Each
 * EnleveOutil call made here adds a state, even when nothing is cut, so the index given to
 * Section0 is the number of removals done so far. The last two tests check DifferenceProfils,
 * first directly and then through a history of their own. Areas from CalculeAire and GetAireSignee
 * are twice the real ones, hence the factors of 2.
 */
#include "scene/turning/NCBrutEvolueHistorique.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCObjetSet.h"

namespace {

// A closed section from its corners (the first repeated at the end).
NCProfil2D Section(std::initializer_list<NCVecteur2D> coins)
{
    // Needs at least one corner, since the first is read back to close the section. Four corners
    // give five points.
    NCProfil2D s;
    for (const NCVecteur2D& c : coins) *s.AjouteElement() = NCProfil2DElement(c.x, c.y);
    *s.AjouteElement() = s.At(0);
    return s;
}

NCProfil2D Rectangle(float x0, float y0, float x1, float y1)
{
    // With x0 < x1 and y0 < y1 the corners run counterclockwise, which makes the signed area
    // positive: 0, 0, 100, 20 gives 100 * 20 + 100 * 20 = 4000, twice the real 2000.
    return Section({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A bar of radius 25 and length 100 along Z.
class NCBrutEvolueHistoriqueTest : public testing::Test {
protected:
    void SetUp() override
    {
        brut.SetToleranceRevol(0.01f);
        brut.AjouteCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0, 100, 0, 25);
        // The first state is taken from the stock's first element, so the cylinder has to be in
        // the set before this call.
        historique.Initialise(NCRepere3D(), 0.01f);
    }
    // GetEtat gives null past the last state and the result is used unchecked, so tests assert the
    // number of states before they ask for a new one.
    NCBrutEvolue& Section0(UINT etat) { return historique.GetEtat(etat)->m_sections.GetPremier()->valeur; }

    // Declared before the history, which keeps its address: members are built in this order and
    // destroyed in reverse, so the stock outlives the history.
    NCObjetSet brut;
    NCBrutEvolueHistorique historique{&brut};
};

TEST_F(NCBrutEvolueHistoriqueTest, FirstStateIsTheHalfSectionOfTheBar)
{
    ASSERT_EQ(historique.GetNombreEtats(), 1u);
    EXPECT_EQ(historique.GetEtat(0)->m_nRecord, 0);
    NCBrutEvolue& s = Section0(0);
    EXPECT_NEAR(s.GetXMin(), 0.0f, 0.05f);
    EXPECT_NEAR(s.GetXMax(), 100.0f, 0.05f);
    EXPECT_NEAR(s.GetYMax(), 25.0f, 0.05f);
    // 100 long by 25 high is 2500, doubled by the convention. The sign depends only on the
    // direction in which the outline is walked, so the magnitude is compared.
    EXPECT_NEAR(std::fabs(s.GetAireSignee()), 2 * 2500.0f, 10.0f);
    EXPECT_NE(s.Fermee().Contient(NCVecteur2D(50, 12), 0.01f), 0);
    EXPECT_FALSE(s.At(0).IsProche(s.At(s.GetNombre() - 1), 0.01f)) << "the first point is not repeated";
}

// One turning pass: a rectangle of 20 by 5 is taken from the top of the bar.
TEST_F(NCBrutEvolueHistoriqueTest, PassRemovesAKnownRectangle)
{
    const float avant = std::fabs(Section0(0).GetAireSignee());
    NCProfil2D outil = Rectangle(40, 20, 60, 30);
    EXPECT_EQ(historique.EnleveOutil(NCRepere3D(), 7, outil, NCVecteur3D(), 0.01f), 1);
    ASSERT_EQ(historique.GetNombreEtats(), 2u);
    EXPECT_EQ(historique.GetEtat(1)->m_nRecord, 7);
    ASSERT_EQ(historique.GetEtat(1)->m_sections.GetNombre(), 1u);
    NCBrutEvolue& s = Section0(1);
    // The tool reaches up to 30 but the bar stops at 25, so only 20 by 5 = 100 is removed, or 200
    // in doubled area.
    EXPECT_NEAR(std::fabs(s.GetAireSignee()), avant - 2 * 100.0f, 2.0f);
    const NCProfil2D f = s.Fermee();
    // One point in the notch, one under its floor at radius 20 and one beside it at the same
    // height, so that a notch in the wrong place fails even if its area is right.
    EXPECT_EQ(f.Contient(NCVecteur2D(50, 22), 0.01f), 0);
    EXPECT_NE(f.Contient(NCVecteur2D(50, 18), 0.01f), 0);
    EXPECT_NE(f.Contient(NCVecteur2D(30, 22), 0.01f), 0);
    // The tool given back as it came.
    EXPECT_EQ(outil.GetNombre(), 5u);

    // Record 3 comes before the cut of record 7, so the initial state still holds. A number past
    // the last record gives the last state, and one before the first gives the first.
    EXPECT_EQ(historique.GetRecord(3), historique.GetEtat(0));
    EXPECT_EQ(historique.GetRecord(100), historique.GetEtat(1));
    EXPECT_EQ(historique.GetRecord(-5), historique.GetEtat(0));
}

TEST_F(NCBrutEvolueHistoriqueTest, ToolsAwayFromOrOverTheWholeSection)
{
    NCProfil2D loin = Rectangle(200, 0, 220, 30);
    EXPECT_EQ(historique.EnleveOutil(NCRepere3D(), 3, loin, NCVecteur3D(), 0.01f), 0);
    // The return value 0 says that nothing was cut, not that no state was added: record 3 has its
    // own state with the section unchanged.
    ASSERT_EQ(historique.GetNombreEtats(), 2u);
    EXPECT_NEAR(Section0(1).GetAireSignee(), Section0(0).GetAireSignee(), 1e-3f);

    NCProfil2D grand = Rectangle(-10, -40, 110, 40);
    EXPECT_EQ(historique.EnleveOutil(NCRepere3D(), 4, grand, NCVecteur3D(), 0.01f), 1);
    ASSERT_EQ(historique.GetNombreEtats(), 3u);
    // A bar removed whole leaves one section without points rather than an empty list, so
    // GetPremier can still be read here.
    EXPECT_EQ(Section0(2).GetNombre(), 0u);
}

// A parting cut through the axis: the tool and its mirror split the bar; the rule keeps the
// piece beyond the cut.
TEST_F(NCBrutEvolueHistoriqueTest, PartingCutKeepsThePieceTheRuleAsksFor)
{
    historique.SetRegle(NCBrutEvolueHistorique::REGLE_APRES);
    // The tool stops at -5, and its mirror covers -30 to 5. Together they cross the whole bar
    // between 48 and 52, leaving the pieces 0 to 48 and 52 to 100.
    NCProfil2D tronconnage = Rectangle(48, -5, 52, 30);
    EXPECT_EQ(historique.EnleveOutil(NCRepere3D(), 9, tronconnage, NCVecteur3D(), 0.01f), 1);
    ASSERT_EQ(historique.GetNombreEtats(), 2u);
    ASSERT_EQ(historique.GetEtat(1)->m_sections.GetNombre(), 1u);
    EXPECT_NEAR(Section0(1).GetXMin(), 52.0f, 0.05f);
    EXPECT_NEAR(Section0(1).GetXMax(), 100.0f, 0.05f);
}

TEST_F(NCBrutEvolueHistoriqueTest, SweptSectionCoversBothEndsAndTheWayBetween)
{
    NCProfil2D carre = Rectangle(-1, -1, 1, 1);
    NCBalayage b;
    // Only the address is kept, so the square must live as long as the sweep parameters are used.
    b.section = &carre;
    b.debut = NCVecteur2D(0, 0);
    b.fin = NCVecteur2D(10, 5);
    b.tolerance = 0.01f;
    NCProfil2D region;
    ASSERT_TRUE(historique.BalayeProfil(b, region));
    EXPECT_NEAR(region.GetXMin(), -1.0f, 1e-4f);
    EXPECT_NEAR(region.GetXMax(), 11.0f, 1e-4f);
    EXPECT_NEAR(region.GetYMax(), 6.0f, 1e-4f);
    for (const NCVecteur2D& p : {NCVecteur2D(0, 0), NCVecteur2D(5, 2.5f), NCVecteur2D(10, 5)})
        EXPECT_NE(region.Contient(p, 0.01f), 0) << p.x;
    // This point is inside the bounding box of the sweep but outside the region. The lower edge
    // runs from (1, -1) to (11, 4) and is at 3.5 when x is 10, so a region filled out to its box
    // would fail here.
    EXPECT_EQ(region.Contient(NCVecteur2D(10, -0.5f), 0.01f), 0);
    b.fin = NCVecteur2D(0.00001f, 0);
    EXPECT_FALSE(historique.BalayeProfil(b, region));
}

TEST_F(NCBrutEvolueHistoriqueTest, DisplayProfileFileAndToolPoints)
{
    NCProfil2D outil = Rectangle(40, 20, 60, 30);
    historique.EnleveOutil(NCRepere3D(), 7, outil, NCVecteur3D(), 0.01f);
    // Selects the state that EcritProfil writes below, so it has to come first. Record 10 shows
    // the state of record 7, the last one at or before it.
    historique.Affiche(10, true);
    NCObjetCol& objet = historique.GetObjetAffiche();
    ASSERT_FALSE(objet.EstVide());
    EXPECT_EQ(objet.GetNombreCouleurs(), 11);
    EXPECT_EQ(objet.GetCouleur(3).GetIndex(), 17);
    EXPECT_NEAR(objet.GetBoite(false).m_Max.z, 100.0f, 0.1f);
    EXPECT_NEAR(objet.GetBoite(false).m_Max.x, 25.0f, 0.3f);

    DossierTemporaire dossier;
    ASSERT_TRUE(historique.EcritProfil(dossier.Win("brut.txt")));
    const std::string texte = dossier.Lit("brut.txt");
    EXPECT_EQ(texte.substr(0, texte.find('\n')), std::to_string(Section0(1).GetNombre()));
    EXPECT_EQ(Section0(1).GetNombre(), 8u) << "the bar's four corners and the notch's, none repeated";

    NCListeTabFixe<NCVecteur3D> points(10);
    *points.AjouteElement() = NCVecteur3D(10, 0, 0);
    NCObjetGraphique outilAffiche;
    NCRepere3D repere(NCVecteur3D(0, 0, 30));
    EXPECT_TRUE(historique.TestePoints(NCVecteur2D(0, 0), points, outilAffiche, repere));
    // The frame puts the point at axial position 50 and radius 22, in the notch that spans 40 to
    // 60 above radius 20. The earlier point, at 30 and radius 10, was in solid material.
    NCRepere3D dansEncoche(NCVecteur3D(0, 0, 50));
    *points.Element(0) = NCVecteur3D(22, 0, 0);
    EXPECT_FALSE(historique.TestePoints(NCVecteur2D(0, 0), points, outilAffiche, dansEncoche));
}

// The worked examples of the difference, on sections that do not repeat their first point:
// A = (0,0),(100,0),(100,20),(0,20) at tolerance 0.01.
TEST(DifferenceProfils, TheStocksSectionLessAToolsRegion)
{
    auto section = [](std::initializer_list<NCVecteur2D> points) {
        NCProfil2D s;
        for (const NCVecteur2D& p : points) *s.AjouteElement() = NCProfil2DElement(p.x, p.y);
        return s;
    };
    using Points = std::vector<std::pair<float, float>>;
    struct Cas {
        const char* nom;
        NCProfil2D a, b;
        int resultat;
        Points attendus; // the one section of the result
        float aire;
    } cas[] = {
        {"a corner cut away", section({{0, 0}, {100, 0}, {100, 20}, {0, 20}}),
         section({{80, 15}, {120, 15}, {120, 30}, {80, 30}}), 1,
         Points{{0, 0}, {100, 0}, {100, 15}, {80, 15}, {80, 20}, {0, 20}}, 3800},
        {"a region apart", section({{0, 0}, {100, 0}, {100, 20}, {0, 20}}),
         section({{200, 0}, {210, 0}, {210, 30}, {200, 30}}), 0, Points{{0, 0}, {100, 0}, {100, 20}, {0, 20}}, 4000},
        {"a triangle is never cut", section({{0, 0}, {10, 0}, {0, 10}}),
         section({{5, -5}, {20, -5}, {20, 20}, {5, 20}}), 0, Points{{0, 0}, {10, 0}, {0, 10}}, 100},
    };
    // The corner case removes 20 by 5, so the doubled area goes from 4000 to 3800. The triangle
    // overlaps its region from x = 5 on, yet stays whole because it has only three points and is
    // not entirely inside. The cases are not const because DifferenceProfils takes both sections
    // by non-const reference.
    for (Cas& c : cas) {
        NCListeS<NCBrutEvolue> resultat;
        EXPECT_EQ(DifferenceProfils(c.a, c.b, resultat, 0.01f), c.resultat) << c.nom;
        ASSERT_EQ(resultat.GetNombre(), 1u) << c.nom;
        NCBrutEvolue& r = resultat.GetPremier()->valeur;
        Points obtenus;
        for (UINT i = 0; i < r.GetNombre(); ++i) obtenus.emplace_back(r.At(i).x, r.At(i).y);
        EXPECT_EQ(obtenus, c.attendus) << c.nom;
        EXPECT_FLOAT_EQ(r.CalculeAire(), c.aire) << c.nom;
    }
}

// Removals on a bar of 100 by 20 (the axis along its bottom edge): a tool apart keeps the
// section, a notch below the axis (cut by the tool and its mirror) leaves eight points.
TEST(DifferenceProfils, AToolApartOrANotchBelowTheAxis)
{
    NCObjetSet barre;
    barre.SetToleranceRevol(0.01f);
    barre.AjouteCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0, 100, 0, 20);
    NCBrutEvolueHistorique h{&barre};
    h.Initialise(NCRepere3D(), 0.01f);
    auto premiere = [&](UINT etat) -> NCBrutEvolue& { return h.GetEtat(etat)->m_sections.GetPremier()->valeur; };
    ASSERT_EQ(premiere(0).GetNombre(), 4u);
    NCProfil2D loin = Rectangle(200, 0, 210, 30);
    EXPECT_EQ(h.EnleveOutil(NCRepere3D(), 2, loin, NCVecteur3D(), 0.01f), 0);
    EXPECT_EQ(premiere(1).GetNombre(), 4u);
    NCProfil2D encoche = Rectangle(40, -5, 50, 5);
    EXPECT_EQ(h.EnleveOutil(NCRepere3D(), 3, encoche, NCVecteur3D(), 0.01f), 1);
    ASSERT_EQ(h.GetNombreEtats(), 3u);
    EXPECT_EQ(premiere(2).GetNombre(), 8u);
    // The notch takes 10 by 5 above the axis, 50 or 100 doubled, from the bar's 4000. The part of
    // the tool below the axis meets no material.
    EXPECT_NEAR(premiere(2).GetAireSignee(), 3900.0f, 0.5f);
}

} // namespace
