// Objects as facet sets: placements, the facets of an object's mesh and entities, boxes, the
// clamp set, point stores, reference points of entities and the nested-list reader, with
// figures worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FacettesObjets.h"
#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/kernel/EvaluationEntites.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

struct Facettes : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override { FermeNoyau(k); }
    EtatFacettes& E() { return Dec(k).facettes; }
};

std::vector<float> Place(const PlacementModeleNoyau& p, std::vector<float> v)
{
    float out[3];
    TransformeAffine(p, v.data(), out);
    return {out[0], out[1], out[2]};
}

// The vertices of a face of a group, in order.
std::vector<float> Sommets(const ZBGroupeFaces& g, const ZBFace& f)
{
    std::vector<float> v;
    for (int i = 0; i < f.n; ++i)
        for (int c = 0; c < 3; ++c) v.push_back(g.sommets[size_t(f.sommets[i])][size_t(c)]);
    return v;
}

} // namespace

TEST(Placements, OrientationsParDefautEtPlacementDUnObjet)
{
    // (1, 2, 3) through the rows of each orientation.
    const struct {
        int n;
        std::vector<float> attendu;
    } cas[] = {{2, {1, 3, -2}}, {3, {2, 3, 1}}, {4, {1, -2, -3}}, {5, {-2, 3, -1}},
               {6, {-1, 3, 2}}, {1, {1, 2, 3}}, {7, {1, 2, 3}},   {0, {1, 2, 3}}};
    for (const auto& c : cas) EXPECT_EQ(Place(OrientationDefaut(c.n), {1, 2, 3}), c.attendu) << c.n;

    ObjetFacettes o;
    o.nom = "piece";
    PlacementModeleNoyau decale = OrientationDefaut(3);
    decale.t[0] = 10;
    o.placements.push_back(decale);
    o.matrice.t[2] = 7;
    EXPECT_EQ(Place(PlacementObjet(o, 0), {1, 2, 3}), (std::vector<float>{12, 3, 1}));
    EXPECT_EQ(Place(PlacementObjet(o, -1), {1, 2, 3}), (std::vector<float>{1, 2, 3}));
    // Beyond its placements: the orientation of the number plus 1, or the coupling object's
    // own matrix.
    EXPECT_EQ(Place(PlacementObjet(o, 1), {1, 2, 3}), (std::vector<float>{1, 3, -2}));
    o.nom = "ORVANIX cpl";
    EXPECT_EQ(Place(PlacementObjet(o, 5), {1, 2, 3}), (std::vector<float>{1, 2, 10}));
    EXPECT_EQ(Place(PlacementObjet(o, 0), {1, 2, 3}), (std::vector<float>{12, 3, 1}));
    // A direction is only turned.
    float v[3];
    const float d[3] = {1, 2, 3};
    TransformeLineaire(decale, d, v);
    EXPECT_EQ(std::vector<float>(v, v + 3), (std::vector<float>{2, 3, 1}));
}

TEST(Placements, FacettesDUnMaillage)
{
    // A unit square in z = 0 whose fourth vertex is moved to shorten one edge; the set placed
    // 5 up.
    const float c = 0.0005f;
    const struct {
        std::vector<float> sommets;
        std::vector<int> attendus; // the vertices kept, in order
    } cas[] = {
        {{0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 1, 2, 3}},
        // Edge 3-4 short: 1 2 3.
        {{0, 0, 0, 1, 0, 0, 1, 1, 0, 1 - c, 1, 0}, {0, 1, 2}},
        // Edge 1-2 short: 2 3 4.
        {{0, 0, 0, c, 0, 0, 1, 1, 0, 0, 1, 0}, {1, 2, 3}},
        // Only 1-2 long: 1 2 4.
        {{0, 0, 0, 1, 0, 0, 1, c, 0, 0, 1, 0}, {0, 1, 3}},
    };
    PlacementModeleNoyau haut;
    haut.t[2] = 5;
    for (const auto& cs : cas) {
        ObjetFacettes o;
        o.sommets = cs.sommets;
        o.facettes.push_back({4, {0, 1, 2, 3}});
        o.facettes.push_back({3, {0, 1, 7}}); // an index beyond the vertices: passed over
        ZBMaillage m;
        FacettesMaillage(o, m, haut);
        ASSERT_EQ(m.patches.size(), 1u);
        ASSERT_EQ(m.patches[0].faces.size(), 1u);
        std::vector<float> attendu;
        for (int i : cs.attendus)
            for (int j = 0; j < 3; ++j) attendu.push_back(cs.sommets[size_t(3 * i + j)] + (j == 2 ? 5.0f : 0.0f));
        EXPECT_EQ(Sommets(m.patches[0], m.patches[0].faces[0]), attendu);
    }
}

TEST(Placements, BoiteDUnEnsemble)
{
    ZBMaillage m;
    BoiteFacettes(0, m);
    EXPECT_EQ(std::vector<float>(m.min, m.min + 3), std::vector<float>(3, 100000.0f));
    EXPECT_EQ(std::vector<float>(m.max, m.max + 3), std::vector<float>(3, -100000.0f));
    MaillageAjoutePoint(&m, 1, 0, -1, 4, 2);
    ObjetFacettes o;
    o.sommets = {0, 0, 0, 3, 0, 0, 0, 2, 6};
    o.facettes.push_back({3, {0, 1, 2}});
    FacettesMaillage(o, m, PlacementModeleNoyau{});
    MaillageFinalise(&m);
    BoiteFacettes(0, m);
    EXPECT_EQ(std::vector<float>(m.min, m.min + 3), (std::vector<float>{-1, 0, 0}));
    EXPECT_EQ(std::vector<float>(m.max, m.max + 3), (std::vector<float>{3, 4, 6}));
}

TEST_F(Facettes, ObjetsEtBrides)
{
    // No geometry: the display matrices only.
    ObjetFacettes vide;
    vide.affichage[2][1] = 4;
    ZBMaillage m;
    EXPECT_EQ(FacettesObjet(k, vide, m), 1);
    EXPECT_EQ(vide.affichage[2][1], 0.0f);
    EXPECT_EQ(vide.affichage[2][4], 1.0f);

    // A triangle of its own and a plane entity (0 .. 10 in X and Y at z = 1), placed 100 along
    // X by its placement.
    ObjetFacettes o;
    o.genre = 4;
    o.sommets = {0, 0, -2, 1, 0, -2, 0, 1, -2};
    o.facettes.push_back({3, {0, 1, 2}});
    const SurfacePlan plan{{0, 0, 1}, {10, 0, 0}, {0, 10, 0}};
    o.entites.push_back({ENT_PLAN, &plan});
    o.entites.push_back({ENT_LIGNE, &plan}); // a curve gives no facets
    PlacementModeleNoyau p;
    p.t[0] = 100;
    o.placements.push_back(p);
    EXPECT_EQ(FacettesObjet(k, o, m), 0);
    ASSERT_EQ(m.patches.size(), 1u);
    EXPECT_GE(m.patches[0].faces.size(), 2u);
    EXPECT_EQ(std::vector<float>(m.patches[0].min, m.patches[0].min + 3), (std::vector<float>{100, 0, -2}));
    EXPECT_EQ(std::vector<float>(m.patches[0].max, m.patches[0].max + 3), (std::vector<float>{110, 10, 1}));

    // The clamp set: store 8 while it is made, the current store kept, its box computed.
    E().stockCourant = 3;
    EXPECT_EQ(FacettesBride(k, 2, o), 8);
    EXPECT_EQ(E().stockCourant, 3);
    ASSERT_EQ(E().facettesBrides.patches.size(), 1u);
    EXPECT_EQ(std::vector<float>(E().facettesBrides.min, E().facettesBrides.min + 3), (std::vector<float>{100, 0, -2}));
    o.genre = 101;
    EXPECT_EQ(FacettesBride(k, 2, o), 2);
    o.genre = 0;
    EXPECT_EQ(FacettesBride(k, 2, o), -1);
}

TEST_F(Facettes, StocksDePoints)
{
    PlacementModeleNoyau p = OrientationDefaut(2);
    const float q[3] = {1, 2, 3};
    for (int i = 0; i < 2001; ++i) AjoutePointStocke(k, i, 0.5f * float(i), p, q);
    ASSERT_EQ(E().stocks[0].size(), 2001u);
    EXPECT_GE(E().stocks[0].capacity(), 4000u);
    EXPECT_EQ(E().compteurs[0], 2001);
    const PointStocke& d = E().stocks[0].back();
    EXPECT_EQ(d.entier, 2000);
    EXPECT_EQ(d.valeur, 1000.0f);
    EXPECT_EQ(std::vector<float>(d.point, d.point + 3), (std::vector<float>{1, 3, -2}));
    // Another store is its own.
    E().stockCourant = 8;
    ASSERT_TRUE(NouveauPointStocke(k));
    EXPECT_EQ(E().stocks[8].size(), 1u);
    EXPECT_EQ(E().stocks[0].size(), 2001u);
}

TEST_F(Facettes, PointsDeReferenceDesEntites)
{
    const float point[3] = {4, 5, 6};
    const CourbeLigne ligne{{0, 0, 0}, {10, 0, 4}};
    const CourbeConique arc{{1, 1, 0}, {10, 0, 0}, {0, 10, 0}, 0.0f, 1.5707964f};
    const SurfacePlan plan{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ObjetFacettes o;
    o.genre = 4;
    o.entites = {{1, point}, {ENT_LIGNE, &ligne}, {ENT_CONIQUE, &arc}, {ENT_PLAN, &plan}};
    E().objets.push_back(o);
    E().objetCourant = 0;

    float r[6] = {}, t[3] = {};
    EXPECT_EQ(PointEntite(k, 0, r), 0);
    EXPECT_EQ(std::vector<float>(r, r + 3), (std::vector<float>{4, 5, 6}));
    EXPECT_EQ(PointEntite(k, 1, r), 0);
    EXPECT_EQ(std::vector<float>(r, r + 3), (std::vector<float>{5, 0, 2}));
    EXPECT_EQ(PointEntite(k, 3, r), 1);
    r[0] = -7;
    EXPECT_EQ(PointEntite(k, 9, r), 0);
    EXPECT_EQ(r[0], -7.0f);

    EXPECT_EQ(ExtremitesCourbe(k, 1, r), 1);
    EXPECT_EQ(std::vector<float>(r, r + 6), (std::vector<float>{0, 0, 0, 10, 0, 4}));
    EXPECT_EQ(ExtremitesCourbe(k, 3, r), 0);
    EXPECT_EQ(ExtremitesCourbe(k, 9, r), 0);

    // The quarter circle of radius 10 about (1, 1): its middle at 45 degrees.
    ASSERT_EQ(MilieuTangenteCourbe(k, 2, r, t), 0);
    EXPECT_NEAR(r[0], 1 + 7.0710678f, 1e-4);
    EXPECT_NEAR(r[1], 1 + 7.0710678f, 1e-4);
    EXPECT_NEAR(t[0], -0.7071068f, 1e-3);
    EXPECT_NEAR(t[1], 0.7071068f, 1e-3);
    ASSERT_EQ(MilieuTangenteCourbe(k, 1, r, t), 0);
    EXPECT_NEAR(t[0], 10 / std::sqrt(116.0f), 1e-4);
    EXPECT_EQ(MilieuTangenteCourbe(k, 3, r, t), 1);
    // A line of no length has no tangent.
    const CourbeLigne point2{{1, 1, 1}, {1, 1, 1}};
    E().objets[0].entites.push_back({ENT_LIGNE, &point2});
    EXPECT_EQ(MilieuTangenteCourbe(k, 4, r, t), 1);
    // No geometry: nothing.
    E().objets[0].genre = 0;
    EXPECT_EQ(ExtremitesCourbe(k, 1, r), 0);
}

TEST_F(Facettes, ListesImbriquees)
{
    DossierTemporaire dossier;
    auto lit = [&](const std::vector<uint32_t>& mots, bool inverse, ListesImbriquees& out) {
        const std::string chemin = dossier.Hote("listes.bin");
        FILE* f = std::fopen(chemin.c_str(), "wb");
        for (uint32_t v : mots) {
            if (inverse) v = __builtin_bswap32(v);
            std::fwrite(&v, 4, 1, f);
        }
        std::fclose(f);
        f = std::fopen(chemin.c_str(), "rb");
        Dec(k).cl.inverseOctets = inverse;
        const int r = LitListesImbriquees(k, f, out);
        std::fclose(f);
        Dec(k).cl.inverseOctets = 0;
        return r;
    };
    // Identifier 77; two lists: the first with sub-lists of two pairs and of none, the
    // second empty.
    const std::vector<uint32_t> mots = {77, 2, 2, 2, 1, 2, 3, 4, 0, 0};
    for (bool inverse : {false, true}) {
        ListesImbriquees l;
        ASSERT_EQ(lit(mots, inverse, l), 0) << inverse;
        EXPECT_EQ(l.identifiant, 77);
        ASSERT_EQ(l.listes.size(), 2u);
        ASSERT_EQ(l.listes[0].size(), 2u);
        ASSERT_EQ(l.listes[0][0].size(), 2u);
        EXPECT_EQ(l.listes[0][0][1][0], 3);
        EXPECT_EQ(l.listes[0][0][1][1], 4);
        EXPECT_TRUE(l.listes[0][1].empty());
        EXPECT_TRUE(l.listes[1].empty());
    }
    // Cut short, a negative count, a count beyond the file: refused, nothing kept.
    const std::vector<std::vector<uint32_t>> refuses = {
        {77, 2, 2, 2, 1, 2, 3}, {77, uint32_t(-1)}, {77, 1, 1, 0x10000000u, 1, 2}, {77}};
    for (const auto& r : refuses) {
        ListesImbriquees l;
        EXPECT_EQ(lit(r, false, l), 1) << r.size();
        EXPECT_TRUE(l.listes.empty());
    }
}
