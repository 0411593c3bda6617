// The profile-piece sweep of the Z-buffer solid, and its queries: a cutter's slot taken out
// of a block at its volume with the move's record on its faces, a move beside the block left
// out; the entry nearest a ray, the bounds, the pick tolerance, the keys and the deviations.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/zbuffer/solid/ZBSolid.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "scene/objects/NCObjetCol.h"

namespace {

// World to grid at 2 pixels a millimetre, the view along -Z: grid depth grows upwards.
NCRepere3D Echelle2()
{
    return NCRepere3D(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(0, 0, 2));
}

// A block of 40 x 30 x 20 mm at the origin in a solid of 2 pixels a millimetre.
struct Bloc {
    ZBSolid s;
    Bloc()
    {
        s.Dimensionne(nullptr, 0, Echelle2(), 100, 80, 0, 0);
        NCObjetCol boite;
        boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(40, 30, 20));
        s.AjouteObjet(&boite, NCRepere3D(), 0);
    }
    // Cubic millimetres: the pixels' intervals (half a millimetre of depth a grid unit) over
    // a quarter of a square millimetre each.
    double Volume() const
    {
        double v = 0.0;
        for (int y = 0; y < s.GetHauteur(); ++y)
            for (int x = 0; x < s.GetLargeur(); ++x) {
                const std::vector<TYPE_RECZONE_2> e = s.GetEntrees(x, y);
                for (size_t i = 0; i + 1 < e.size(); i += 2) v += double(e[i].profondeur - e[i + 1].profondeur);
            }
        return v * 0.5 * 0.25;
    }
};

} // namespace

TEST(ZBSolidBalayage, ACuttersSlotLeavesTheBlockAtItsVolumeWithTheMovesRecordOnItsFaces)
{
    zbtest::RunNoyau noyau;
    // A flat cutter of radius 5 along X, 5 mm deep from (10, 15) to (30, 15).
    zbtest::Fraise fraise(noyau.k, 5.0f, 0.0f, 30.0f, 0.01f);
    Bloc bloc;
    const double avant = bloc.Volume();
    ASSERT_NEAR(avant, 40.0 * 30.0 * 20.0, 0.01 * avant);
    const float debut[6] = {10, 15, 15, 0, 0, 1}, fin[6] = {30, 15, 15, 0, 0, 1};
    int rectangle[4] = {bloc.s.GetLargeur(), bloc.s.GetHauteur(), 0, 0};
    bloc.s.UsineOutil(fraise.outil, fin, debut, 77, 3, rectangle);
    const double attendu = (2 * 5.0 * 20.0 + M_PI * 25.0) * 5.0;
    EXPECT_NEAR(avant - bloc.Volume(), attendu, 0.03 * attendu);
    EXPECT_LE(rectangle[0], 10);
    EXPECT_GE(rectangle[2], 70);
    // The slot's floor, at the cutter's tip, is the move's face.
    const std::vector<TYPE_RECZONE_2> fond = bloc.s.GetEntrees(40, 30);
    ASSERT_EQ(fond.size(), 2u);
    EXPECT_NEAR(fond[0].profondeur, 30.0f, 0.05f);
    EXPECT_EQ(fond[0].proprietaire, 77);
    EXPECT_EQ(fond[0].marque, 3);
    EXPECT_EQ(bloc.s.GetEntrees(40, 5).front().proprietaire, 0) << "beside the slot the block's own top";

    // A move beside the block touches nothing.
    const double apres = bloc.Volume();
    const float loin0[6] = {80, 15, 15, 0, 0, 1}, loin1[6] = {90, 15, 15, 0, 0, 1};
    int autre[4] = {bloc.s.GetLargeur(), bloc.s.GetHauteur(), 0, 0};
    bloc.s.UsineOutil(fraise.outil, loin1, loin0, 78, 3, autre);
    EXPECT_DOUBLE_EQ(bloc.Volume(), apres);
    EXPECT_EQ(autre[2], 0) << "no tile changed";
}

// A plunge, a move across the axis and a ramp take from the solid what the Z-buffer kernel's
// sweep of the same move takes from its depth grid of the block.
TEST(ZBSolidBalayage, EachKindOfMoveRemovesWhatTheKernelsSweepRemoves)
{
    struct Cas {
        const char* nom;
        float debut[3], fin[3];
    } cas[] = {
        {"plunge", {20, 15, 25}, {20, 15, 12}},
        {"across the axis", {12, 10, 16}, {28, 20, 16}},
        {"ramp", {10, 15, 19}, {30, 15, 13}},
    };
    for (const Cas& c : cas) {
        zbtest::RunNoyau noyau;
        zbtest::Fraise fraise(noyau.k, 4.0f, 1.0f, 30.0f, 0.01f);
        ZBGrilleTuiles* g = zbtest::GrilleBoite(noyau.k, 0, 0, 0, 40, 30, 20, 2.0f);
        const double grilleAvant = ZBVolumeGrille(g);
        zbtest::Deplace(noyau.k, fraise, g, c.debut, c.fin);
        const double noyauEnleve = grilleAvant - ZBVolumeGrille(g);
        Bloc bloc;
        const double avant = bloc.Volume();
        const float debut[6] = {c.debut[0], c.debut[1], c.debut[2], 0, 0, 1};
        const float fin[6] = {c.fin[0], c.fin[1], c.fin[2], 0, 0, 1};
        bloc.s.UsineOutil(fraise.outil, fin, debut, 1, 0, nullptr);
        ASSERT_GT(noyauEnleve, 100.0) << c.nom;
        EXPECT_NEAR(avant - bloc.Volume(), noyauEnleve, 0.04 * noyauEnleve) << c.nom;
    }
}

TEST(ZBSolidBalayage, QueriesOfTheBlock)
{
    Bloc bloc;
    // Its top entry is nearest a ray coming down over (20, 15); a ray beside it meets none.
    int x = -1, y = -1, n = -1;
    ASSERT_TRUE(bloc.s.EntreeProcheRayon(NCVecteur3D(20, 15, 100), NCVecteur3D(0, 0, -1), x, y, n));
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(bloc.s.EntreeProcheRayon(NCVecteur3D(70, 70, 100), NCVecteur3D(0, 0, -1), x, y, n));

    // Its contents in grid units, and the pick tolerance they give.
    NCVecteur3D min, max;
    ASSERT_TRUE(bloc.s.GetBornesContenu(min, max));
    EXPECT_NEAR(min.z, 0.0f, 0.01f);
    EXPECT_NEAR(max.z, 40.0f, 0.01f);
    EXPECT_NEAR(max.x - min.x, 80.0f, 1.01f);
    EXPECT_NEAR(max.y - min.y, 60.0f, 1.01f);
    const float attendue = 1.1f * 40.0f / std::hypot(max.x - min.x, max.y - min.y);
    EXPECT_FLOAT_EQ(bloc.s.CalculeTolerancePick(), attendue);
    EXPECT_FLOAT_EQ(bloc.s.m_fTolerancePick, attendue);
    ZBSolid vide;
    vide.Dimensionne(nullptr, 0, Echelle2(), 20, 20, 0, 0);
    EXPECT_FALSE(vide.GetBornesContenu(min, max));
    EXPECT_FLOAT_EQ(vide.CalculeTolerancePick(), 0.001f);

    // The deviation buffer emptied to zero.
    bloc.s.PrepareEcarts();
    bloc.s.RazEcarts();
    ASSERT_EQ(bloc.s.GetEcarts().size(), size_t(100 * 80));
    for (float e : bloc.s.GetEcarts()) ASSERT_EQ(e, 0.0f);
}

TEST(ZBSolidBalayage, KeysAreEqualWithTheirNumbersAndFramesWithinATolerance)
{
    const ZBCleSolide a{2, 5, NCRepere3D(NCVecteur3D(1, 2, 3))};
    struct Cas {
        ZBCleSolide b;
        bool egales;
    } cas[] = {
        {{2, 5, NCRepere3D(NCVecteur3D(1, 2, 3))}, true},
        {{2, 5, NCRepere3D(NCVecteur3D(1, 2, 3.000001f))}, true},
        {{2, 5, NCRepere3D(NCVecteur3D(1, 2, 3.001f))}, false},
        {{3, 5, NCRepere3D(NCVecteur3D(1, 2, 3))}, false},
        {{2, 6, NCRepere3D(NCVecteur3D(1, 2, 3))}, false},
        {{2, 5, NCRepere3D(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 1, 0))}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EgalesCles(a, c.b), c.egales) << c.b.type << " " << c.b.index;
}
