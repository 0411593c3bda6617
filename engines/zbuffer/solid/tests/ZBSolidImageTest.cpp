// Pictures of the Z-buffer solid: polygons scan-converted into pixel lists, objects drawn and
// lit, the rendered image with cut planes in each mode, composition, and the deviation map of
// a stock against the part with its colouring.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engines/zbuffer/solid/ZBSolid.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/settings/NCComparParam.h"
#include "services/messages/CMessage.h"

namespace {

TYPE_RECZONE_2 Entree(float profondeur, int proprietaire = 1, uint32_t couleur = 0x0000FF, uint8_t ombre = 255)
{
    TYPE_RECZONE_2 e;
    e.profondeur = profondeur;
    e.proprietaire = proprietaire;
    e.couleur = couleur;
    e.ombre = ombre;
    return e;
}

// The columns of row y that hold an entry.
std::vector<int> Colonnes(const ZBSolid& s, int y)
{
    std::vector<int> r;
    for (int x = 0; x < s.GetLargeur(); ++x)
        if (s.GetEntree(x, y)) r.push_back(x);
    return r;
}

// The rendered colour bytes and depth of pixel (x, y).
struct Pixel {
    uint8_t b, g, r;
    float profondeur;
};
Pixel Rendu(ZBSolid& s, int x, int y)
{
    const ZBTuileSolide* t = s.GetTuile(x, y);
    const size_t p = size_t((y % 18) * t->w + x % 18);
    return {t->m_couleurs[3 * p], t->m_couleurs[3 * p + 1], t->m_couleurs[3 * p + 2], t->m_profondeurs[p]};
}

// World to grid at 2 pixels a millimetre, the view along -Z: grid depth grows upwards.
NCRepere3D Echelle2()
{
    return NCRepere3D(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(0, 0, 2));
}

} // namespace

TEST(ZBSolidImage, SpansCoverTheColumnsAfterTheirLeftEdgeUpToTheirRightOne)
{
    ZBSolid s;
    s.Dimensionne(nullptr, 0, NCRepere3D(), 10, 8, 0, 0);
    // Both windings of a rectangle from x 2.5 to 5.5: columns 3 to 5, rows 1 to 3; its two
    // horizontal edges add nothing.
    const NCVecteur3D sens1[4] = {{2.5f, 1, 1}, {5.5f, 1, 1}, {5.5f, 3.5f, 1}, {2.5f, 3.5f, 1}};
    const NCVecteur3D sens2[4] = {{2.5f, 1, 2}, {2.5f, 3.5f, 2}, {5.5f, 3.5f, 2}, {5.5f, 1, 2}};
    s.RemplitPolygone(4, sens1, Entree(0));
    s.RemplitPolygone(4, sens2, Entree(0));
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(Colonnes(s, y), (std::vector<int>{3, 4, 5})) << y;
        EXPECT_EQ(s.GetEntrees(4, y).size(), 2u);
    }
    EXPECT_TRUE(Colonnes(s, 0).empty());
    EXPECT_TRUE(Colonnes(s, 4).empty());
    // Clipped at the last column; wholly outside, nothing.
    const NCVecteur3D bord[3] = {{7.5f, 5, 0}, {20, 5, 0}, {7.5f, 7.5f, 0}};
    s.RemplitPolygone(3, bord, Entree(0));
    EXPECT_EQ(Colonnes(s, 5), (std::vector<int>{8, 9}));
    const NCVecteur3D dehors[3] = {{11, 1, 0}, {15, 1, 0}, {11, 4, 0}};
    s.RemplitPolygone(3, dehors, Entree(0));
    EXPECT_EQ(Colonnes(s, 2), (std::vector<int>{3, 4, 5}));
    // Depths run linearly along the span.
    const NCVecteur3D pente[4] = {{0.5f, 6, 0}, {4.5f, 6, 4}, {4.5f, 7.5f, 4}, {0.5f, 7.5f, 0}};
    s.RemplitPolygone(4, pente, Entree(0));
    EXPECT_NEAR(s.GetEntree(3, 6)->profondeur, 2.5f, 1e-4f);
}

TEST(ZBSolidImage, AClosedObjectGivesTwoEntriesAPixelLitOnceAFace)
{
    ZBSolid s;
    s.Dimensionne(nullptr, 0, Echelle2(), 40, 40, 0, 0);
    s.m_eclairage = ZBEclairageSolide{0.5f, {}};
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(2, 2, 0), NCVecteur3D(12, 8, 5));
    s.AjouteObjet(&boite, NCRepere3D(NCVecteur3D(1, 0, 0)), 3);
    // x 3..13 mm and y 2..8 mm: pixels 6..26 and 4..16.
    const std::vector<TYPE_RECZONE_2> e = s.GetEntrees(10, 10);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_NEAR(e[0].profondeur, 10.0f, 1e-3f);
    EXPECT_NEAR(e[1].profondeur, 0.0f, 1e-3f);
    EXPECT_EQ(e[0].ombre, 127) << "ambient 0.5 and no light";
    EXPECT_EQ(e[0].marque, 3);
    EXPECT_TRUE(s.GetEntrees(5, 10).empty());
    EXPECT_EQ(s.GetEntrees(7, 10).size(), 2u);
    EXPECT_TRUE(s.GetEntrees(27, 10).empty());
    EXPECT_NEAR(s.GetBoite().GetMax().x, 13.0f, 1e-4f);
    // Drawn again, every list doubles and stays sorted.
    s.AjouteObjet(&boite, NCRepere3D(NCVecteur3D(1, 0, 0)), 3);
    const std::vector<TYPE_RECZONE_2> deux = s.GetEntrees(10, 10);
    ASSERT_EQ(deux.size(), 4u);
    for (size_t i = 1; i < deux.size(); ++i) EXPECT_GE(deux[i - 1].profondeur, deux[i].profondeur);
    // Rendered with the shade of the first entry.
    const Pixel p = Rendu(s, 10, 10);
    EXPECT_NEAR(p.profondeur, 10.0f, 1e-3f);
    EXPECT_EQ(p.r, uint8_t((boite.GetCouleur(0).GetCouleurBase().GetPacked() & 0xFFu) * 127u >> 8));
}

TEST(ZBSolidImage, CutPlanesCapCutAwayOrShowTheirSectionsByMode)
{
    // A pixel with material from depth 10 down to 4, in a stock of the cut kind.
    struct Cas {
        int mode;
        float plan; // depth of the plane, facing the viewer; 0 for a plane along the view
        bool coupe; // the cap colour
        float profondeur;
    } cas[] = {
        {0, 7, true, 7},        {1, 7, false, -100000}, {2, 7, false, 10},         {0, 12, false, 10},
        {0, 0, false, -100000}, {2, 10, true, 10},      {1, 4.001f, true, 4.001f},
    };
    for (const Cas& c : cas) {
        ZBCoupesSolide coupes;
        coupes.mode = c.mode;
        coupes.matiere = NCCouleurBase(0, 255, 0);
        ZBCoupesSolide::Plan p;
        if (c.plan != 0)
            p.plan = NCPln(NCVecteur3D(0, 0, c.plan), NCVecteur3D(0, 0, 1));
        else
            p.plan = NCPln(NCVecteur3D(0.5f, 0, 0), NCVecteur3D(1, 0, 0));
        coupes.plans.push_back(p);
        ZBSolid s;
        s.Dimensionne(&coupes, 0, NCRepere3D(), 18, 18, ZBSolid::TYPE_BRUT_COUPE, 0);
        s.InserePoint(2, 3, Entree(10));
        s.InserePoint(2, 3, Entree(4));
        s.Recolore(false, 1);
        const Pixel px = Rendu(s, 2, 3);
        EXPECT_NEAR(px.profondeur, c.profondeur, 1e-3f) << c.mode << " " << c.plan;
        EXPECT_EQ(px.g, c.coupe ? 255 * 200 >> 8 : 0) << c.mode << " " << c.plan;
        EXPECT_EQ(px.r, !c.coupe && c.profondeur > 0 ? 255 * 200 >> 8 : 0) << c.mode << " " << c.plan;
    }
}

TEST(ZBSolidImage, TheSensPicksTheEntryShownAndItsDepth)
{
    ZBSolid s;
    s.Dimensionne(nullptr, 0, NCRepere3D(), 18, 18, 0, 0);
    s.InserePoint(1, 1, Entree(10, 1, 0x0000FF));
    s.InserePoint(1, 1, Entree(4, 1, 0xFF0000));
    const struct {
        int sens;
        float profondeur;
        uint8_t r, b;
    } cas[] = {{1, 10, 255, 0}, {-1, -4, 0, 255}, {0, 0, 255, 0}};
    for (const auto& c : cas) {
        s.Recolore(true, c.sens);
        const Pixel p = Rendu(s, 1, 1);
        EXPECT_FLOAT_EQ(p.profondeur, c.profondeur) << c.sens;
        EXPECT_EQ(p.r, c.r * 255 >> 8) << c.sens;
        EXPECT_EQ(p.b, c.b * 255 >> 8) << c.sens;
        EXPECT_FLOAT_EQ(Rendu(s, 2, 1).profondeur, -100000.0f);
    }
}

TEST(ZBSolidImage, ComposeCentresTheSolidAndKeepsTheNearerPixel)
{
    ZBSolid s;
    s.Dimensionne(nullptr, 0, NCRepere3D(), 18, 18, 0, 0);
    s.InserePoint(0, 0, Entree(10));
    s.InserePoint(0, 0, Entree(2));
    s.Recolore(true, 1);
    NCImageProfondeur image;
    image.Dimensionne(28, 18);
    image.profondeurs[6] = 20.0f; // nearer than the solid at (6, 0)
    s.Compose(image);
    EXPECT_FLOAT_EQ(image.profondeurs[5], 10.0f) << "5 pixels from the left edge";
    EXPECT_EQ(image.couleurs[5 * 3 + 2], 255 * 255 >> 8);
    EXPECT_FLOAT_EQ(image.profondeurs[4], -100000.0f);
    s.InserePoint(1, 0, Entree(10));
    s.Recolore(true, 1);
    s.Compose(image);
    EXPECT_FLOAT_EQ(image.profondeurs[6], 20.0f);
}

class Ecarts : public testing::Test {
protected:
    // A 20 x 20 x 10 mm block at 2 pixels a millimetre; the part has a pocket from x 5 to 15
    // mm, y 5 to 15 mm, 3 mm deep; the stock's pocket is `surcoupe` deeper.
    void Prepare(float surcoupe)
    {
        for (ZBSolid* s : {&brut, &piece}) s->Dimensionne(nullptr, 0, Echelle2(), 40, 40, 0, 0);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y) {
                const bool poche = x >= 10 && x < 30 && y >= 10 && y < 30;
                piece.InserePoint(x, y, Entree(poche ? 14.0f : 20.0f, 0));
                piece.InserePoint(x, y, Entree(0.0f, 0));
                brut.InserePoint(x, y, Entree(poche ? 2.0f * (7.0f - surcoupe) : 20.0f, poche ? 42 : 0, 0x808080));
                brut.InserePoint(x, y, Entree(0.0f, 0, 0x808080));
            }
        image.Dimensionne(40, 40);
        for (float& p : image.profondeurs) p = 100000.0f;
    }
    ZBSolid brut, piece;
    NCImageProfondeur image;
};

TEST_F(Ecarts, AKnownOvercutIsFoundWithinACell)
{
    Prepare(0.35f);
    brut.CalculeEcarts(piece, image);
    const std::vector<float>& e = brut.GetEcarts();
    // In the pocket, away from its walls, the stock lies 0.35 below the part: material missing.
    for (int x = 12; x < 28; ++x)
        for (int y = 12; y < 28; ++y) ASSERT_NEAR(e[size_t(x + 40 * y)], -0.35f, 0.5f) << x << "," << y;
    EXPECT_NEAR(e[size_t(20 + 40 * 20)], -0.35f, 0.01f);
    EXPECT_NEAR(e[size_t(3 + 40 * 3)], 0.0f, 0.01f) << "the top face is where the part's is";
    EXPECT_FLOAT_EQ(image.profondeurs[size_t(20 + 40 * 20)], 2.0f * 6.65f);
}

TEST(EcartsObjets, DrawnBoxesGiveTheOvercutInFullAndInSteps)
{
    // A stock box 0.35 lower than the part's box, both drawn; the part also as an object.
    NCObjetCol brutObjet, pieceObjet;
    brutObjet.ConstruireBoite(NCVecteur3D(1, 1, 0), NCVecteur3D(19, 19, 9.65f));
    pieceObjet.ConstruireBoite(NCVecteur3D(1, 1, 0), NCVecteur3D(19, 19, 10));
    ZBSolid brut, piece;
    for (ZBSolid* s : {&brut, &piece}) s->Dimensionne(nullptr, 0, Echelle2(), 40, 40, 0, 0);
    brut.AjouteObjet(&brutObjet, NCRepere3D(), 0);
    piece.AjouteObjet(&pieceObjet, NCRepere3D(), 0);
    NCImageProfondeur image;
    image.Dimensionne(40, 40);
    for (float& p : image.profondeurs) p = 100000.0f;
    brut.CalculeEcarts(piece, image);
    EXPECT_NEAR(brut.GetEcarts()[size_t(20 + 40 * 20)], -0.35f, 0.01f);

    ZBSolid pas;
    pas.Dimensionne(nullptr, 0, Echelle2(), 40, 40, 0, 0);
    pas.AjouteObjet(&brutObjet, NCRepere3D(), 0);
    int colonnes = 0;
    for (int p : {8, 4, 2, 1})
        pas.CalculeEcartsPas(&pieceObjet, piece, image, p, [&colonnes] { return ++colonnes < 0; });
    for (int x = 4; x < 36; ++x)
        for (int y = 4; y < 36; ++y) ASSERT_NEAR(pas.GetEcarts()[size_t(x + 40 * y)], -0.35f, 0.02f) << x << "," << y;
    EXPECT_FLOAT_EQ(pas.GetEcarts()[0], 100000.0f) << "no stock at the corner";
    EXPECT_EQ(colonnes, 5 + 10 + 20 + 40) << "one interruption test a column of each pass";
    // An interruption stops the map.
    ZBSolid arrete;
    arrete.Dimensionne(nullptr, 0, Echelle2(), 40, 40, 0, 0);
    arrete.AjouteObjet(&brutObjet, NCRepere3D(), 0);
    arrete.CalculeEcartsPas(&pieceObjet, piece, image, 1, [] { return true; });
    EXPECT_FLOAT_EQ(arrete.GetEcarts()[size_t(20 + 40 * 20)], 100000.0f);
}

TEST_F(Ecarts, DeviationsAreColouredInTheirBandsAndTheRawStockInItsOwnColour)
{
    Prepare(0.35f);
    brut.CalculeEcarts(piece, image);
    NCComparParam parametres;
    for (int i = 0; i < NCComparParam::NOMBRE_COULEURS; ++i)
        *parametres.GetTableCouleurs()->Element(UINT(i)) = NCCouleur(BYTE(20 * i), 0, BYTE(255 - 20 * i));
    parametres.SetDegrade(false);
    brut.ColorieEcarts(image, parametres);
    // -0.35 lies in band 8 (limits 0.5 down by 0.1); intensity 200.
    const uint8_t* poche = &image.couleurs[3 * size_t(20 + 40 * 20)];
    EXPECT_EQ(poche[2], uint8_t(160.0f / 255.0f * 200.0f));
    EXPECT_EQ(poche[0], uint8_t(95.0f / 255.0f * 200.0f));
    // The top face was never cut: the stock's grey.
    const uint8_t* dessus = &image.couleurs[3 * size_t(3 + 40 * 3)];
    EXPECT_EQ(dessus[0], uint8_t(128.0f / 255.0f * 200.0f));
    // Negative deviations switched off leave the pocket as it was.
    NCImageProfondeur autre;
    autre.Dimensionne(40, 40);
    parametres.SetAffichageMoins(false);
    brut.ColorieEcarts(autre, parametres);
    EXPECT_EQ(autre.couleurs[3 * size_t(20 + 40 * 20)], 0);
    EXPECT_NE(autre.couleurs[3 * size_t(3 + 40 * 3)], 0);
}

TEST_F(Ecarts, TheNearestPointDescendsToThePartsSurface)
{
    Prepare(0.0f);
    NCVecteur3D p;
    // From above the pocket's middle, 2 mm over the part's floor: the floor point below.
    ASSERT_TRUE(piece.PointLePlusProche(NCVecteur3D(20, 20, 18), 100.0f, p));
    EXPECT_NEAR(p.z, 7.0f, 1e-4f);
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    // Not within the radius.
    EXPECT_FALSE(piece.PointLePlusProche(NCVecteur3D(20, 20, 18), 1.0f, p));
    // From an empty pixel the nearest pixel with material is the start.
    ZBSolid seul;
    seul.Dimensionne(nullptr, 0, NCRepere3D(), 40, 40, 0, 0);
    seul.InserePoint(30, 5, Entree(3));
    ASSERT_TRUE(seul.PointLePlusProche(NCVecteur3D(10, 5, 3), 100.0f, p));
    EXPECT_FLOAT_EQ(p.x, 30.0f);
    EXPECT_FALSE(seul.PointLePlusProche(NCVecteur3D(-5, 5, 3), 100.0f, p)) << "more than 31 pixels away";
}

// The alert-block report: the blocks whose spans end more than 0.1 from the part, written when
// they have 10 pixels or more, in block order with their largest distance.
TEST(RapportBlocs, BlocksOfTenPixelsOverTheLimitAreReportedInOrder)
{
    // The part's top face at z = 10 mm; each span's far surface lies at 10 + its distance.
    NCObjetCol pieceObjet;
    pieceObjet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(20, 20, 10));
    ZBSolid brut;
    brut.Dimensionne(nullptr, 0, Echelle2(), 40, 40, 0, 0);
    struct Region {
        int x0, n, bloc;
        float ecart;
    };
    // Columns from x0, n pixels each in row 20; scanned x first, so block 45 comes first.
    const Region regions[] = {
        {2, 10, 45, 0.2f},  // reported
        {14, 12, 42, 0.3f}, // reported after 45's scan but before it in the report
        {28, 9, 43, 0.5f},  // nine pixels: not reported
        {38, 2, 44, 0.05f}, // not over the limit
    };
    for (const Region& r : regions)
        for (int i = 0; i < r.n; ++i) {
            const int x = r.x0 + i;
            brut.InserePoint(x, 20, Entree(2 * 12.0f, r.bloc));
            brut.InserePoint(x, 20, Entree(2 * (10 + r.ecart + 0.01f * float(i % 2)), r.bloc));
        }
    // A span 0.6 mm thick whose far surface is 1.1 mm over the part: the part lies beyond the
    // span's thickness (1.2 depth steps at 2 a millimetre), so the thickness is the deviation.
    for (int x = 0; x < 10; ++x) {
        brut.InserePoint(x, 25, Entree(2 * 11.7f, 46));
        brut.InserePoint(x, 25, Entree(2 * 11.1f, 46));
    }
    // Raw stock (owner 0) over the limit is never reported.
    for (int x = 0; x < 40; ++x) {
        brut.InserePoint(x, 30, Entree(2 * 12.0f, 0));
        brut.InserePoint(x, 30, Entree(2 * 11.0f, 0));
    }
    DossierTemporaire d;
    const CString chemin = d.Chemin("alerte.out");
    d.Fichier("alerte.out", "before\n");
    static CString affiche;
    affiche = "";
    SetAfficheInformation([](const CString& fichier) { affiche = fichier; });
    brut.RapportBlocs(&pieceObjet, chemin);
    SetAfficheInformation(nullptr);
    EXPECT_EQ(affiche, chemin) << "the information pane is asked to show the report";
    const std::string valeur = GetMessage(7, 2, 1, 1).c_str();
    const std::string attendu = "before\n\n\n" + std::string(GetMessage(7, 2, 1, 0).c_str()) + "\n\n" + "[42]  " +
                                valeur + " 0.310 \n" + "[45]  " + valeur + " 0.210 \n" + "[46]  " + valeur +
                                " 0.600 \n";
    EXPECT_EQ(d.Lit("alerte.out"), attendu);
}

// Material of no thickness: a pair of entries closer than 0.001 goes, whatever lies around it.
TEST(ZonesSolide, PairsOfNoThicknessAreFreedAndTheSpansStay)
{
    struct Cas {
        std::vector<float> profondeurs, restent;
    } cas[] = {
        {{8.0f, 2.0f}, {8.0f, 2.0f}},
        {{5.0005f, 5.0f}, {}},
        {{8.0f, 2.0f, 1.0002f, 1.0f}, {8.0f, 2.0f}},
        {{9.0f, 8.9995f, 4.0f, 3.0f}, {4.0f, 3.0f}},
        {{6.0f, 5.998f}, {6.0f, 5.998f}},
    };
    ZBSolid s;
    s.Dimensionne(nullptr, 0, NCRepere3D(), 20, 10, 0, 0);
    int attendues = 0;
    for (size_t i = 0; i < std::size(cas); ++i) {
        for (float p : cas[i].profondeurs) s.InserePoint(int(i), 1, Entree(p));
        attendues += int(cas[i].profondeurs.size() - cas[i].restent.size());
    }
    EXPECT_EQ(s.SupprimePairesNulles(), attendues);
    for (size_t i = 0; i < std::size(cas); ++i) {
        std::vector<float> restent;
        for (const TYPE_RECZONE_2& e : s.GetEntrees(int(i), 1)) restent.push_back(e.profondeur);
        EXPECT_EQ(restent, cas[i].restent) << "pixel " << i;
    }
    EXPECT_EQ(s.SupprimePairesNulles(), 0);
}

// The normal of a pixel's surface from its neighbours: a tilted plane, its sense, and a pixel
// too alone to have one.
TEST(ZonesSolide, APixelsNormalFollowsTheSurfaceAroundItTowardsTheViewer)
{
    ZBSolid s;
    s.Dimensionne(nullptr, 0, NCRepere3D(), 10, 10, 0, 0);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) s.InserePoint(x, y, Entree(10.0f + 0.5f * float(x) + 0.25f * float(y)));
    s.InserePoint(9, 9, Entree(3.0f));
    NCVecteur3D attendu(-0.5f, -0.25f, 1.0f);
    attendu.Normalise();
    for (const auto& [x, y] : {std::pair{2, 3}, {0, 0}, {5, 5}}) {
        NCVecteur3D n;
        ASSERT_TRUE(s.NormalePixel(x, y, 0, n)) << x << " " << y;
        EXPECT_LT((n - attendu).Norme(), 1e-4f) << x << " " << y;
    }
    NCVecteur3D n;
    EXPECT_FALSE(s.NormalePixel(9, 9, 0, n)) << "no neighbour";
    EXPECT_FALSE(s.NormalePixel(2, 3, 1, n)) << "no second surface";
    s.SetSens(-1);
    ASSERT_TRUE(s.NormalePixel(2, 3, 0, n));
    EXPECT_LT((n + attendu).Norme(), 1e-4f) << "seen from the other side";
}

// Zone labels: two blocks of material apart and a span too thin to be one; hiding a zone,
// showing it again and removing the hidden entries act on that zone's entries only.
TEST(ZonesSolide, AZoneIsHiddenShownOrRemovedByItsLabel)
{
    ZBSolid s;
    s.Dimensionne(nullptr, 0, NCRepere3D(), 30, 10, 0, 0);
    for (int y = 2; y < 6; ++y) {
        for (int x = 1; x < 5; ++x) { // the larger block
            s.InserePoint(x, y, Entree(8.0f));
            s.InserePoint(x, y, Entree(2.0f));
        }
        for (int x = 20; x < 22; ++x) { // the smaller one, across the tile border at 18
            s.InserePoint(x, y, Entree(6.0f));
            s.InserePoint(x, y, Entree(4.0f));
        }
    }
    s.InserePoint(10, 8, Entree(5.0f));
    s.InserePoint(10, 8, Entree(5.0005f));
    s.AnalyseZones(nullptr);
    ASSERT_EQ(s.GetNbZones(), 2);
    const int grande = s.GetZones()[0].etiquette, petite = s.GetZones()[1].etiquette;
    ASSERT_EQ(s.GetZones()[0].pixels, 16);
    auto cachees = [&](int x0, int x1) {
        int n = 0;
        for (int y = 2; y < 6; ++y)
            for (int x = x0; x < x1; ++x)
                for (const TYPE_RECZONE_2& e : s.GetEntrees(x, y)) n += e.drapeaux & 1;
        return n;
    };
    s.MasqueZone(petite, true);
    EXPECT_EQ(cachees(20, 22), 16);
    EXPECT_EQ(cachees(1, 5), 0);
    s.MasqueZone(grande, true);
    s.MasqueZone(grande, false);
    EXPECT_EQ(cachees(1, 5), 0);
    EXPECT_EQ(s.SupprimeMasques(), 16);
    EXPECT_TRUE(s.GetEntrees(20, 3).empty());
    EXPECT_EQ(s.GetEntrees(3, 3).size(), 2u);
    EXPECT_EQ(s.GetEntrees(10, 8).size(), 2u) << "the thin span belongs to no zone and stays";
    EXPECT_EQ(s.SupprimeMasques(), 0);
}

// Labels are one byte: past 254 zones the entries keep no label, so hiding zone 0 hides its
// own entries only and not those of zone 256.
TEST(ZonesSolide, ZonesPastTheLastLabelAreNotTakenForTheFirst)
{
    ZBSolid s;
    s.Dimensionne(nullptr, 0, NCRepere3D(), 40, 40, 0, 0);
    // 400 spans apart, each a zone.
    for (int y = 0; y < 40; y += 2)
        for (int x = 0; x < 40; x += 2) {
            s.InserePoint(x, y, Entree(8.0f));
            s.InserePoint(x, y, Entree(2.0f));
        }
    s.AnalyseZones(nullptr);
    ASSERT_EQ(s.GetNbZones(), 400);
    s.MasqueZone(0, true);
    int cachees = 0, sansEtiquette = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            for (const TYPE_RECZONE_2& e : s.GetEntrees(x, y)) {
                cachees += e.drapeaux & 1;
                sansEtiquette += e.zone == 255 ? 1 : 0;
            }
    EXPECT_EQ(cachees, 2);
    EXPECT_EQ(sansEtiquette, 2 * (400 - 255));
}
