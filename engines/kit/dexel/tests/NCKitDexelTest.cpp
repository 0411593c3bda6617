#include "engines/kit/dexel/NCKitDexel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engines/kit/dexel/NCMaillageDexel.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

constexpr double PI = 3.14159265358979323846;

std::vector<int> Diagnostics;
int NoteDiagnostic(uint32_t, int numero, int, const char*, const void*)
{
    Diagnostics.push_back(numero);
    return 0;
}

// A box stock in a Visicut session of the kit, at the given cell.
struct Atelier {
    NCKitDexel kit;
    LtPrimitive brut = nullptr;
    LtSession session = nullptr;

    Atelier(float x0, float y0, float z0, float x1, float y1, float z1, double cellule)
    {
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(cellule));
        kit.LiCallBackSet(LI_CALL_DIAGNOSTIC, reinterpret_cast<LtRappel>(&NoteDiagnostic));
        LtBornes b;
        const float v[6] = {x0, x1, y0, y1, z0, z1};
        std::copy(v, v + 6, b.v);
        brut = kit.LiPrimitiveCreateBoxSolid(b, LI_SOLIDE_BRUT);
        session = kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(brut), 1);
        Diagnostics.clear();
    }
    // A tool that cuts the stock, at a position.
    LtPrimitive Outil(LtPrimitive outil, LtPoint position, int interaction = LI_INTERACTION_COUPE)
    {
        kit.LiViToolSelect(outil, 1);
        kit.LiViSolidPairSetInteractType(outil, brut, interaction);
        kit.LiViToolSetPosition(outil, position);
        return outil;
    }
    double Enleve()
    {
        double v = 0;
        kit.LiViSolidGetRemovedVolume(brut, v);
        return v;
    }
    NCPrimitiveDexel* Brut() { return kit.Primitive(brut); }
};

double DistanceSegment(double x, double y, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// Every edge of the welded mesh is met as often one way as the other.
bool Ferme(const NCMaillageBloc& m)
{
    std::map<std::pair<int, int>, int> aretes;
    for (size_t t = 0; t < m.NombreTriangles(); ++t)
        for (int e = 0; e < 3; ++e) {
            const int a = m.triangles[3 * t + size_t(e)], b = m.triangles[3 * t + size_t((e + 1) % 3)];
            aretes[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
        }
    for (const auto& [a, n] : aretes)
        if (n != 0) return false;
    return !aretes.empty();
}

// A slot of a flat end mill: the plunge then the move take the stadium's volume; the mesh of
// the machined block is closed and lies within a cell of the exact surface.
TEST(NCKitDexel, AFlatEndSlotRemovesItsExactVolumeAndMeshesClosedWithinACell)
{
    Atelier a(0, 0, 0, 60, 40, 20, 0.1);
    double avant = 0;
    a.kit.LiViSolidGetVolume(a.brut, avant);
    EXPECT_NEAR(avant, 60.0 * 40.0 * 20.0, 1e-6 * avant);
    LtPrimitive f = a.Outil(a.kit.LiPrimitiveCreateFlatEndTool(30, 5), LtPoint{10, 20, 25});
    a.kit.LiViToolDoLinearCut(f, LtPoint{10, 20, 15});
    a.kit.LiViToolDoLinearCut(f, LtPoint{50, 20, 15});
    const double exact = (40.0 * 10.0 + PI * 25.0) * 5.0;
    EXPECT_NEAR(a.Enleve(), exact, exact * 0.01);

    NCMaillageBloc m;
    a.Brut()->Maillage(m);
    EXPECT_TRUE(Ferme(m));
    double pire = 0;
    for (size_t v = 0; v < m.sommets.size() / 3; ++v) {
        const double x = m.sommets[3 * v], y = m.sommets[3 * v + 1], z = m.sommets[3 * v + 2];
        const double boite = std::max({-x, x - 60, -y, y - 40, -z, z - 20});
        const double fente = std::max(DistanceSegment(x, y, 10, 20, 50, 20) - 5.0, 15.0 - z);
        pire = std::max(pire, std::fabs(std::max(boite, -fente)));
    }
    EXPECT_LT(pire, 0.1);
}

TEST(NCKitDexel, AStockBeyondTheMemoryBudgetGetsCoarserCellsSaidAndTheKitRefusesToGrowBeyondIt)
{
    // A 200 mm cube at 0.1 mm would take about 5 GB with its display; the budget is 16 MB.
    NCKitDexel kit;
    kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.1));
    kit.LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(16));
    kit.LiCallBackSet(LI_CALL_DIAGNOSTIC, reinterpret_cast<LtRappel>(&NoteDiagnostic));
    Diagnostics.clear();
    LtPrimitive brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 200, 0, 200, 0, 200}}, LI_SOLIDE_BRUT);
    kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(brut), 1);
    ASSERT_EQ(kit.LiViUpdatePolygons(brut, 0), LI_OK);
    NCPrimitiveDexel* p = kit.Primitive(brut);
    ASSERT_TRUE(p->dexel);
    EXPECT_GT(p->dexel->Reseau().cellule, 1.0);
    EXPECT_EQ(std::count(Diagnostics.begin(), Diagnostics.end(), LI_DIAG_CELLULE_BUDGET), 1);
    EXPECT_EQ(std::count(Diagnostics.begin(), Diagnostics.end(), LI_DIAG_MEMOIRE), 0);
    EXPECT_LE(double(kit.Occupation() + p->CoutMaillages(NCKitDexel::OCTETS_TRIANGLE_LISTE)), kit.Budget());
    double volume = 0;
    kit.LiViSolidGetVolume(brut, volume);
    EXPECT_NEAR(volume, 8e6, 0.01 * 8e6);

    // With the budget cut below what the grids hold, the display is refused, and so is a copy.
    kit.LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(0.5));
    p->dexel->NoteToutModifie();
    EXPECT_EQ(kit.LiViUpdatePolygons(brut, 1), LI_STATUS_MEMOIRE);
    EXPECT_EQ(kit.LiPrimitiveSolidExtract(brut), nullptr);
    EXPECT_EQ(std::count(Diagnostics.begin(), Diagnostics.end(), LI_DIAG_MEMOIRE), 2);
}

// The solid's memory, counted again only for the tiles a change marked, is what its tiles hold
// after cuts that grow and free tiles, after the marks are cleared with or without a count
// between, and after a boolean.
TEST(NCKitDexel, TheSolidsMemoryIsWhatItsTilesHoldThroughCutsMeshingsAndBooleans)
{
    Atelier a(0, 0, 0, 60, 40, 20, 0.25);
    NCSolideDexel& s = *a.Brut()->dexel;
    auto tuiles = [&] {
        size_t octets = 0;
        for (int axe = 0; axe < 3; ++axe) {
            const ZBGrilleTuiles& g = *s.Grille(axe);
            octets += size_t(g.tuilesX) * size_t(g.tuilesY) * sizeof(ZBTuile);
            for (int i = 0; i < g.tuilesX * g.tuilesY; ++i) {
                const ZBTuile& t = g.tuiles[i];
                if (t.tetes)
                    octets += size_t(t.capacite) * sizeof(ZBEntree) + size_t(t.w) * size_t(t.h) * 7 +
                              size_t(t.h) * sizeof(ZBLigneTuile) + size_t(t.capaciteLibre) * sizeof(int16_t);
            }
        }
        return octets;
    };
    ASSERT_EQ(a.kit.LiViUpdatePolygons(a.brut, 0), LI_OK);
    const size_t debut = s.Memoire();
    EXPECT_EQ(debut, tuiles());
    LtPrimitive f = a.Outil(a.kit.LiPrimitiveCreateFlatEndTool(40, 4), LtPoint{10, 20, 25});
    a.kit.LiViToolDoLinearCut(f, LtPoint{10, 20, 12});
    a.kit.LiViToolDoLinearCut(f, LtPoint{50, 20, 12});
    EXPECT_GT(s.Memoire(), debut) << "the walls' rays take entries";
    EXPECT_EQ(s.Memoire(), tuiles()) << "a slot";
    // The marks cleared with no count since the cut.
    a.kit.LiViToolDoLinearCut(f, LtPoint{50, 8, 12});
    s.MaillagesAJour();
    EXPECT_EQ(s.Memoire(), tuiles()) << "a second slot";
    // Through the stock: the tiles under the hole lose their arrays.
    a.kit.LiViToolSetPosition(f, LtPoint{30, 30, 25});
    a.kit.LiViToolDoLinearCut(f, LtPoint{30, 30, -5});
    a.kit.LiViToolDoLinearCut(f, LtPoint{30, 10, -5});
    EXPECT_EQ(a.kit.LiViUpdatePolygons(a.brut, 1), LI_OK);
    EXPECT_EQ(s.Memoire(), tuiles()) << "a hole";
    const std::unique_ptr<NCSolideDexel> copie = s.Copie();
    s.Intersection(*copie);
    EXPECT_EQ(s.Memoire(), tuiles()) << "an intersection";
}

TEST(NCKitDexel, ABallEndGrooveRemovesItsExactVolume)
{
    Atelier a(0, 0, 0, 60, 40, 20, 0.1);
    LtPrimitive b = a.Outil(a.kit.LiPrimitiveCreateBallEndTool(30, 4), LtPoint{10, 20, 16});
    a.kit.LiViToolDoLinearCut(b, LtPoint{50, 20, 16});
    // Half a cylinder and the lower half of the ball.
    const double exact = PI * 16.0 * 40.0 / 2.0 + 2.0 / 3.0 * PI * 64.0;
    EXPECT_NEAR(a.Enleve(), exact, exact * 0.01);
    // The first surface comes from the stock, the groove from the cut number set.
}

// Faces keep the number of the cut that made them; a ray at the groove's floor hits one.
TEST(NCKitDexel, APickedFaceGivesBackItsCutNumber)
{
    Atelier a(0, 0, 0, 60, 40, 20, 0.2);
    LtPrimitive b = a.Outil(a.kit.LiPrimitiveCreateBallEndTool(30, 4), LtPoint{10, 20, 30});
    a.kit.LiCutNumberSet(7);
    a.kit.LiViToolDoLinearCut(b, LtPoint{10, 20, 16});
    a.kit.LiCutNumberSet(8);
    a.kit.LiViToolDoLinearCut(b, LtPoint{50, 20, 16});
    int touche = 0;
    a.kit.LiRayQuery(1, LtPoint{30, 20, 40}, LtPoint{0, 0, -1}, touche);
    ASSERT_EQ(touche, 1);
    double d[2] = {0, 0};
    a.kit.LiRayHitData(1, 1, d, 2);
    EXPECT_NEAR(d[1], 40.0 - 16.0, 0.2);
    a.kit.LiRayHitData(1, 2, d, 1);
    EXPECT_EQ(d[0], 8.0);
    a.kit.LiRayQuery(1, LtPoint{5, 5, 40}, LtPoint{0, 0, -1}, touche);
    ASSERT_EQ(touche, 1);
    a.kit.LiRayHitData(1, 2, d, 1);
    EXPECT_EQ(d[0], 0.0);
}

// Two slots through the stock leave three pieces; destroying the two end pieces of a split
// and joining again keeps the middle one.
TEST(NCKitDexel, TwoOffcutsAreCountedAndRemoved)
{
    Atelier a(0, 0, 0, 60, 20, 10, 0.2);
    EXPECT_EQ(a.kit.LiViSolidGetNumParts(a.brut), 1);
    LtPrimitive f = a.Outil(a.kit.LiPrimitiveCreateFlatEndTool(30, 2), LtPoint{20, -5, -1});
    a.kit.LiViToolDoLinearCut(f, LtPoint{20, 25, -1});
    a.kit.LiViToolSetPosition(f, LtPoint{40, -5, -1});
    a.kit.LiViToolDoLinearCut(f, LtPoint{40, 25, -1});
    EXPECT_EQ(a.kit.LiViSolidGetNumParts(a.brut), 3);
    std::vector<LtPrimitive> pieces;
    ASSERT_EQ(a.kit.LiViSolidSplit(a.brut, pieces), LI_OK);
    ASSERT_EQ(pieces.size(), 3u);
    std::vector<double> volumes;
    for (LtPrimitive p : pieces) {
        double v = 0;
        a.kit.LiViSolidGetVolume(p, v);
        volumes.push_back(v);
    }
    // Pieces come in the order of their first ray: x from 0 up.
    EXPECT_NEAR(volumes[0], 18.0 * 20 * 10, 18.0 * 20 * 10 * 0.01);
    EXPECT_NEAR(volumes[1], 16.0 * 20 * 10, 16.0 * 20 * 10 * 0.01);
    a.kit.LiPrimitiveDestroy(pieces[0]);
    a.kit.LiPrimitiveDestroy(pieces[2]);
    ASSERT_EQ(a.kit.LiViSolidUnsplit(a.brut), LI_OK);
    EXPECT_EQ(a.kit.LiViSolidGetNumParts(a.brut), 1);
    double v = 0;
    a.kit.LiViSolidGetVolume(a.brut, v);
    EXPECT_NEAR(v, volumes[1], 1e-6 * v);
}

// A pocket around a rectangle, cut at mid-depth: the outer outline and the pocket's rounded
// rectangle, each within a cell of its exact length.
TEST(NCKitDexel, ASectionOfAPocketGivesItsContourLength)
{
    Atelier a(0, 0, 0, 60, 40, 20, 0.1);
    LtPrimitive f = a.Outil(a.kit.LiPrimitiveCreateFlatEndTool(30, 5), LtPoint{15, 15, 25});
    for (const LtPoint& p :
         {LtPoint{15, 15, 10}, LtPoint{45, 15, 10}, LtPoint{45, 25, 10}, LtPoint{15, 25, 10}, LtPoint{15, 15, 10}})
        a.kit.LiViToolDoLinearCut(f, p);
    LtPrimitive tranche = a.kit.LiViSolidCreateSlice(a.brut, LtPoint{0, 0, 15}, LtPoint{0, 0, 1});
    ASSERT_NE(tranche, nullptr);
    const auto& contours = a.kit.Primitive(tranche)->contours;
    ASSERT_EQ(contours.size(), 2u);
    std::vector<double> l = {NCSectionDexel::Longueur(contours[0]), NCSectionDexel::Longueur(contours[1])};
    std::sort(l.begin(), l.end());
    EXPECT_NEAR(l[0], 2.0 * (30 + 10) + 2 * PI * 5, 0.1);
    // The outline's four sharp corners are each rounded within a cell.
    EXPECT_NEAR(l[1], 2.0 * (60 + 40), 0.2);
    // A plane above the stock misses it.
    EXPECT_EQ(a.kit.LiViSolidCreateSlice(a.brut, LtPoint{0, 0, 25}, LtPoint{0, 0, 1}), nullptr);
}

// A turning insert on a lathe about Z turns the block down to a diameter.
TEST(NCKitDexel, ATurningCutLeavesItsDiameter)
{
    Atelier a(-20, -20, 0, 20, 20, 50, 0.1);
    LtProfile p = a.kit.LiProfileCreate(0, 0);
    a.kit.LiProfileAddLine(p, 20, 0);
    a.kit.LiProfileAddLine(p, 20, 2);
    a.kit.LiProfileAddLine(p, 0, 2);
    LtPrimitive outil = a.kit.LiPrimitiveCreateTurningTool(p, 0, 0.0, 1.0);
    ASSERT_NE(outil, nullptr);
    LtLathe tour = a.kit.LiViLatheCreate(a.kit.LiPrimitiveReferenceCreate(a.brut));
    a.kit.LiViLatheSetAxes(tour, LtPoint{0, 0, 0}, LtPoint{0, 0, 1}, LtPoint{1, 0, 0});
    a.kit.LiViTurningToolSelect(outil, a.brut, nullptr, 1);
    a.kit.LiViSolidPairSetInteractType(outil, a.brut, LI_INTERACTION_COUPE);
    a.kit.LiViTurningToolSetPosition(outil, LtPoint{15, 0, 55});
    a.kit.LiViLatheStart(tour);
    a.kit.LiViTurningToolDoSmoothLinearCut(outil, LtPoint{15, 0, 30});
    a.kit.LiViLatheStop(tour);
    // The insert reaches from z 30 to 32 at its end: the turned length is 20.
    const double exact = (1600.0 - PI * 225.0) * 20.0;
    EXPECT_NEAR(a.Enleve(), exact, exact * 0.01);
    LtPrimitive tranche = a.kit.LiViSolidCreateSlice(a.brut, LtPoint{0, 0, 40}, LtPoint{0, 0, 1});
    ASSERT_NE(tranche, nullptr);
    ASSERT_EQ(a.kit.Primitive(tranche)->contours.size(), 1u);
    EXPECT_NEAR(NCSectionDexel::Longueur(a.kit.Primitive(tranche)->contours[0]), 2 * PI * 15, 0.1);
}

// Bodies that only look report their contacts: a tool and a holder, each as its diagnostic.
TEST(NCKitDexel, ContactsComeBackAsDiagnostics)
{
    Atelier a(0, 0, 0, 60, 40, 20, 0.2);
    LtPrimitive copie = a.Outil(a.kit.LiPrimitiveCreateFlatEndTool(30, 5), LtPoint{10, 20, 25}, LI_INTERACTION_CONTACT);
    a.kit.LiViToolDoLinearCut(copie, LtPoint{50, 20, 25});
    EXPECT_TRUE(Diagnostics.empty());
    a.kit.LiViToolDoLinearCut(copie, LtPoint{50, 20, 18});
    EXPECT_EQ(Diagnostics, std::vector<int>{LI_DIAG_CONTACT});
    EXPECT_NEAR(a.Enleve(), 0.0, 1e-9);

    Diagnostics.clear();
    LtPrimitive outil = a.Outil(a.kit.LiPrimitiveCreateFlatEndTool(10, 2), LtPoint{30, 20, 30});
    LtProfile p = a.kit.LiProfileCreate(0, 10);
    a.kit.LiProfileAddLine(p, 8, 10);
    a.kit.LiProfileAddLine(p, 8, 40);
    LtPrimitive porte = a.kit.LiPrimitiveCreateToolHolder(p);
    a.kit.LiViToolAttachHolder(outil, porte, 1);
    a.kit.LiViSolidPairSetInteractType(porte, a.brut, LI_INTERACTION_CONTACT);
    a.kit.LiViToolDoLinearCut(outil, LtPoint{30, 20, 12}); // the holder's bottom reaches z 22
    EXPECT_TRUE(Diagnostics.empty());
    a.kit.LiViToolDoLinearCut(outil, LtPoint{30, 20, 8}); // now z 18
    EXPECT_EQ(Diagnostics, std::vector<int>{LI_DIAG_CONTACT_PORTE_OUTIL});
    EXPECT_NEAR(a.Enleve(), PI * 4.0 * 12.0, PI * 4.0 * 12.0 * 0.02);
}

// A solid saved in the kit's stream reads back the same; a damaged stream gives nothing.
// The faces handed to the polygon-list callbacks: their centres, normals and materials.
struct FaceVue {
    double centre[3];
    double normale[3];
    LtMaterial materiau;
};
std::vector<FaceVue> Faces;
void* CreeListe(LtPrimitive) { return &Faces; }
int MetListe(void*, const LtMaillage* m)
{
    int debut = 0;
    for (int f = 0; f < m->nbFaces; ++f) {
        FaceVue v{{0, 0, 0}, {m->plans[4 * f], m->plans[4 * f + 1], m->plans[4 * f + 2]}, m->materiaux[f]};
        for (int k = 0; k < m->nbSommetsFace[f]; ++k)
            for (int c = 0; c < 3; ++c) v.centre[c] += m->sommets[3 * m->indices[debut + k] + c] / m->nbSommetsFace[f];
        debut += m->nbSommetsFace[f];
        Faces.push_back(v);
    }
    return 0;
}

// The stock's whole surface sent to Faces.
void EnvoieTout(Atelier& a)
{
    a.kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_CREATE, reinterpret_cast<LtRappel>(&CreeListe));
    a.kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_UPDATE, reinterpret_cast<LtRappel>(&MetListe));
    Faces.clear();
    ASSERT_EQ(a.kit.LiViUpdatePolygons(a.brut, 0), LI_OK);
    ASSERT_FALSE(Faces.empty());
}

// The faces sent of each region (named by region, null for a face in none) all in the
// material expected there.
void VerifieRegions(const std::function<const char*(const FaceVue&)>& region,
                    std::initializer_list<std::pair<const char*, LtMaterial>> attendu)
{
    std::map<std::string, std::map<LtMaterial, int>> vus;
    for (const FaceVue& v : Faces)
        if (const char* r = region(v)) ++vus[r][v.materiau];
    for (const auto& [r, materiau] : attendu) {
        ASSERT_FALSE(vus[r].empty()) << r;
        EXPECT_EQ(vus[r].size(), 1u) << r << " faces in more than one material";
        EXPECT_EQ(vus[r].begin()->first, materiau) << r;
    }
}

// A stock 2 mm over its part on top, level with it on the sides, and a slot cut 1 mm into
// the part: the comparison bands colour the top as excess, the sides as on the part and the
// slot's floor as an overcut.
TEST(NCKitDexel, ComparisonBandsColourAKnownOvercut)
{
    Atelier a(0, 0, 0, 30, 20, 10, 0.2);
    LtPrimitive f = a.Outil(a.kit.LiPrimitiveCreateFlatEndTool(30, 3), LtPoint{8, 10, 7});
    a.kit.LiViToolDoLinearCut(f, LtPoint{22, 10, 7});
    LtPrimitive piece = a.kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 30, 0, 20, 0, 8}}, LI_SOLIDE_COMPARAISON);
    const double seuils[3] = {-0.5, 0.5, 1.5};
    LtMaterial bandes[4];
    for (LtMaterial& m : bandes) m = a.kit.LiMaterialCreate();
    ASSERT_EQ(a.kit.LiViDefineComparison(a.brut, piece, 3, seuils, bandes, 0), LI_OK);
    EnvoieTout(a);
    // Faces well inside each region, by where they lie and which way they face.
    VerifieRegions(
        [](const FaceVue& v) -> const char* {
            const double x = v.centre[0], y = v.centre[1], z = v.centre[2];
            const double dans = std::hypot(std::max(0.0, std::max(8.0 - x, x - 22.0)), y - 10.0);
            if (v.normale[2] > 0.99 && z > 9.9 && dans > 4.0) return "top";
            if (v.normale[2] > 0.99 && std::fabs(z - 7) < 0.1 && dans < 2.0) return "slot floor";
            if (v.normale[0] < -0.99 && x < 0.1 && z < 7.5) return "side";
            return nullptr;
        },
        {{"top", bandes[3]}, {"slot floor", bandes[0]}, {"side", bandes[1]}});
}

// Two tools with cut materials of their own each cut a slot: the faces each cut are sent in
// its material, the stock's untouched top and sides in the stock's.
TEST(NCKitDexel, FacesAreSentInTheMaterialOfWhatMadeThem)
{
    Atelier a(0, 0, 0, 30, 20, 10, 0.2);
    const LtMaterial brut = a.kit.LiMaterialCreate(), coupes[2] = {a.kit.LiMaterialCreate(), a.kit.LiMaterialCreate()};
    a.kit.LiPrimitiveSetMaterial(a.brut, brut);
    for (int k = 0; k < 2; ++k) {
        const double y = k == 0 ? 5.0 : 15.0;
        LtPrimitive f = a.kit.LiPrimitiveCreateFlatEndTool(30, 2);
        a.kit.LiPrimitiveSetCutMaterial(f, coupes[k]);
        a.Outil(f, LtPoint{6, y, 7});
        a.kit.LiViToolDoLinearCut(f, LtPoint{24, y, 7});
    }
    EnvoieTout(a);
    // Faces well inside each region, by where they lie.
    VerifieRegions(
        [](const FaceVue& v) -> const char* {
            const double x = v.centre[0], y = v.centre[1], z = v.centre[2];
            if (std::fabs(z - 7) < 0.1 && x > 8 && x < 22 && std::fabs(y - 5) < 1) return "first slot";
            if (std::fabs(z - 7) < 0.1 && x > 8 && x < 22 && std::fabs(y - 15) < 1) return "second slot";
            if (z > 9.9 && (y < 2 || std::fabs(y - 10) < 2 || y > 18)) return "top";
            if (x < 0.1 && z < 9) return "side";
            return nullptr;
        },
        {{"first slot", coupes[0]}, {"second slot", coupes[1]}, {"top", brut}, {"side", brut}});
}

// Faces that a non-cutting part of a tool cut (marked in the grids) are sent in the clash
// material of the cut material they were cut in; the unmarked faces of the same cut keep the
// cut material, the stock's top its own.
TEST(NCKitDexel, MarkedFacesAreSentInTheClashMaterialOfTheirCut)
{
    Atelier a(0, 0, 0, 30, 20, 10, 0.2);
    const LtMaterial coupe = a.kit.LiMaterialCreate(), choc = a.kit.LiMaterialCreate();
    LtPrimitive f = a.kit.LiPrimitiveCreateFlatEndTool(30, 3);
    a.kit.LiPrimitiveSetCutMaterial(f, coupe);
    a.kit.LiPrimitiveSetClashMaterial(f, choc);
    a.Outil(f, LtPoint{6, 10, 7});
    a.kit.LiViToolDoLinearCut(f, LtPoint{24, 10, 7});
    // What the cut made where x < 15 marked, as a non-cutting part's cut marks it.
    NCSolideDexel& d = *a.Brut()->dexel;
    const NCReseauDexel& R = d.Reseau();
    std::vector<NCSolideDexel::Entree> rayon;
    for (int iv = 0; iv < R.n[AxeV(2)]; ++iv)
        for (int iu = 0; iu < R.n[AxeU(2)] && R.Coordonnee(AxeU(2), iu) < 15; ++iu) {
            d.LitRayon(2, iu, iv, rayon);
            for (NCSolideDexel::Entree& e : rayon)
                if (e.materiau != 0) e.marque = 1;
            d.EcritRayon(2, iu, iv, rayon);
        }
    d.Resume();
    d.NoteToutModifie();
    EnvoieTout(a);
    VerifieRegions(
        [](const FaceVue& v) -> const char* {
            const double x = v.centre[0], y = v.centre[1], z = v.centre[2];
            const bool fond = v.normale[2] > 0.99 && std::fabs(z - 7) < 0.1 && std::fabs(y - 10) < 2;
            if (fond && x > 8 && x < 14) return "marked floor";
            if (fond && x > 16 && x < 22) return "floor";
            if (z > 9.9 && (y < 5 || y > 15)) return "top";
            return nullptr;
        },
        {{"marked floor", choc}, {"floor", coupe}, {"top", nullptr}});
}

// A plane painted on the stock's top: the faces that lie in it and face along it, beside a
// slot and on both sides of it, take its material; the slot's floor below it, the slot's
// walls and the sides up to the top edge keep the stock's.
// The planes of faces between two points of a mesh, in either lane width, are those of the
// plain product in double of the edges' differences in single precision, to the bit, normals
// included; degenerate faces (a corner twice, three corners on a line, a speck) keep their
// product undivided with 1 in z; the faces outside the range are left as they were. So too for
// the faces a list names, in any order.
TEST(NCKitDexel, FacePlanesAreThoseOfTheScalarProductToTheBitInEitherLaneWidth)
{
    std::mt19937 alea(7);
    std::uniform_real_distribution<float> coord(-50.0f, 50.0f);
    std::vector<float> sommets;
    for (int i = 0; i < 60; ++i) sommets.push_back(coord(alea));
    // A speck: three corners within 1e-7 mm.
    for (float d : {0.0f, 1e-7f, 2e-7f}) sommets.insert(sommets.end(), {3.0f + d, 4.0f, 5.0f - d});
    const int V = int(sommets.size() / 3);
    std::uniform_int_distribution<int> sommet(0, V - 4);
    std::vector<int> triangles;
    for (int f = 0; f < 41; ++f) triangles.insert(triangles.end(), {sommet(alea), sommet(alea), sommet(alea)});
    // Degenerate faces, at places the lanes split differently.
    triangles[3 * 5 + 1] = triangles[3 * 5];
    triangles[3 * 22] = triangles[3 * 22 + 2];
    std::copy_n(std::array<int, 3>{V - 3, V - 2, V - 1}.data(), 3, &triangles[3 * 13]);
    sommets.insert(sommets.end(), {1, 1, 1, 2, 2, 2, 4, 4, 4});
    std::copy_n(std::array<int, 3>{V, V + 1, V + 2}.data(), 3, &triangles[3 * 30]);
    const size_t n = triangles.size() / 3;

    std::vector<float> attendus(4 * n);
    std::vector<double> normales(3 * n);
    for (size_t f = 0; f < n; ++f) {
        const float* a = &sommets[3 * size_t(triangles[3 * f])];
        const float* b = &sommets[3 * size_t(triangles[3 * f + 1])];
        const float* c = &sommets[3 * size_t(triangles[3 * f + 2])];
        double u[3], v[3];
        for (int i = 0; i < 3; ++i) {
            u[i] = double(b[i] - a[i]);
            v[i] = double(c[i] - a[i]);
        }
        double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double norme = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
        if (norme < 1e-12) {
            w[2] = 1.0;
        } else {
            for (double& x : w) x /= norme;
        }
        const double d = -(w[0] * a[0] + w[1] * a[1] + w[2] * a[2]);
        std::copy_n(w, 3, &normales[3 * f]);
        const float plan[4] = {float(w[0]), float(w[1]), float(w[2]), float(d)};
        std::copy_n(plan, 4, &attendus[4 * f]);
    }
    // The values of the faces computed to the bit, the others untouched.
    auto verifie = [&](const auto& obtenus, const auto& attendus, size_t largeur, auto&& calculee) {
        for (size_t k = 0; k < largeur * n; ++k) {
            const size_t f = k / largeur;
            if (calculee(f))
                EXPECT_EQ(std::memcmp(&obtenus[k], &attendus[k], sizeof obtenus[k]), 0) << "face " << f;
            else
                EXPECT_TRUE(std::isnan(obtenus[k])) << "face " << f;
        }
    };
    for (bool avx : {false, true}) {
        if (avx && !ProcesseurAvx()) continue;
        for (auto [debut, fin] : {std::pair<size_t, size_t>{0, n}, {3, n - 2}, {6, 9}, {2, 3}, {7, 7}}) {
            SCOPED_TRACE(::testing::Message() << (avx ? "avx " : "sse2 ") << debut << "-" << fin);
            std::vector<float> plans(4 * n, std::nanf(""));
            std::vector<double> unitaires(3 * n, std::nan(""));
            PlansFacesDexel(sommets.data(), triangles.data(), debut, fin, plans.data(), unitaires.data(), avx);
            const auto dedans = [&](size_t f) { return f >= debut && f < fin; };
            verifie(plans, attendus, 4, dedans);
            verifie(unitaires, normales, 3, dedans);
        }
        // Faces a list names, in runs, alone and out of order, with tails of each length.
        const std::vector<std::vector<int>> listes = {
            {}, {13}, {4, 5, 30}, {0, 1, 2, 3}, {40, 0, 22, 13, 5}, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25}};
        for (const std::vector<int>& liste : listes) {
            SCOPED_TRACE(::testing::Message() << (avx ? "avx " : "sse2 ") << liste.size() << " listed");
            std::vector<float> plans(4 * n, std::nanf(""));
            std::vector<double> unitaires(3 * n, std::nan(""));
            PlansFacesListeDexel(sommets.data(), triangles.data(), liste.data(), liste.size(), plans.data(),
                                 unitaires.data(), avx);
            const auto nommee = [&](size_t f) { return std::find(liste.begin(), liste.end(), int(f)) != liste.end(); };
            verifie(plans, attendus, 4, nommee);
            verifie(unitaires, normales, 3, nommee);
        }
    }
}

TEST(NCKitDexel, APaintedPlaneColoursTheFacesInItOnly)
{
    Atelier a(0, 0, 0, 30, 20, 10, 0.2);
    LtPrimitive f = a.Outil(a.kit.LiPrimitiveCreateFlatEndTool(30, 3), LtPoint{8, 10, 7});
    a.kit.LiViToolDoLinearCut(f, LtPoint{22, 10, 7});
    const LtMaterial peint = a.kit.LiMaterialCreate();
    ASSERT_EQ(a.kit.LiViSolidSetPlaneAttributes(a.brut, LtPoint{0, 0, 10}, LtPoint{0, 0, 2}, 1, nullptr, &peint),
              LI_OK);
    EnvoieTout(a);
    int dessus = 0, autres = 0, fausses = 0;
    for (const FaceVue& v : Faces) {
        const bool dansLePlan = v.normale[2] > 0.99 && v.centre[2] > 9.9;
        if ((v.materiau == peint) != dansLePlan && fausses++ == 0)
            ADD_FAILURE() << "first face wrong: " << v.centre[0] << " " << v.centre[1] << " " << v.centre[2]
                          << ", normal z " << v.normale[2];
        ++(dansLePlan ? dessus : autres);
    }
    EXPECT_EQ(fausses, 0);
    EXPECT_GT(dessus, 0);
    EXPECT_GT(autres, 0);
}

TEST(NCKitDexel, SolidsGoThroughBodyFilesAndSTL)
{
    Atelier a(0, 0, 0, 30, 20, 10, 0.2);
    LtPrimitive f = a.Outil(a.kit.LiPrimitiveCreateBallEndTool(30, 3), LtPoint{5, 10, 8});
    a.kit.LiViToolDoLinearCut(f, LtPoint{25, 10, 8});
    // A folder of its own: suites running at once share the temporary folder.
    const DossierTemporaire dossier;
    const std::string corps = dossier.Hote("corps.bin"), stl = dossier.Hote("corps.stl");
    LtFichier fichier = a.kit.LiFileOpen(corps.c_str(), 2);
    ASSERT_NE(fichier, nullptr);
    ASSERT_EQ(a.kit.LiMWUViSolidSaveToFile(fichier, 1, 1, a.brut), LI_OK);
    a.kit.LiFileClose(fichier);
    fichier = a.kit.LiFileOpen(corps.c_str(), 1);
    LtPrimitive lu = a.kit.LiMWUViSolidLoadFromFile(fichier);
    a.kit.LiFileClose(fichier);
    ASSERT_NE(lu, nullptr);
    double v0 = 0, v1 = 0;
    a.kit.LiViSolidGetVolume(a.brut, v0);
    a.kit.LiViSolidGetVolume(lu, v1);
    EXPECT_EQ(v0, v1);
    EXPECT_EQ(a.kit.LiPrimitiveGetSolidType(lu), LI_SOLIDE_BRUT);

    // A stream cut short is refused.
    std::filesystem::resize_file(corps, std::filesystem::file_size(corps) - 7);
    fichier = a.kit.LiFileOpen(corps.c_str(), 1);
    EXPECT_EQ(a.kit.LiMWUViSolidLoadFromFile(fichier), nullptr);
    a.kit.LiFileClose(fichier);

    fichier = a.kit.LiFileOpen(stl.c_str(), 2);
    ASSERT_EQ(a.kit.LiMWUSolidSaveToSTLFile(fichier, 1, a.brut, "corps"), LI_OK);
    a.kit.LiFileClose(fichier);
    NCMaillageBloc m;
    a.Brut()->Maillage(m);
    EXPECT_EQ(std::filesystem::file_size(stl), 84 + 50 * m.NombreTriangles());
}

} // namespace

TEST(NCKitDexel, TriangleSurfacesCloseAcrossEdgesThatFourFacesShare)
{
    // Two unit cubes that touch along one edge: that edge carries four faces, two running it
    // each way. The repair of the orientation must not turn faces over across it; with the
    // second cube given inside out the surface still closes.
    auto cube = [](std::vector<std::array<double, 9>>& t, double o, bool inverse) {
        auto P = [o](int i) { return std::array<double, 3>{o + (i & 1), o + ((i >> 1) & 1), o + ((i >> 2) & 1)}; };
        static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& f : faces)
            for (const auto& tri : {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
                std::array<double, 9> v;
                for (int k = 0; k < 3; ++k) {
                    const auto p = P(tri[size_t(inverse ? 2 - k : k)]);
                    std::copy(p.begin(), p.end(), v.begin() + 3 * k);
                }
                t.push_back(v);
            }
    };
    for (bool inverse : {false, true}) {
        NCKitDexel kit;
        std::vector<std::array<double, 9>> t;
        cube(t, 0.0, false);
        cube(t, 1.0, inverse);
        // The second cube shares the edge x = y = 1 only when placed diagonally in x and y.
        for (size_t i = 12; i < t.size(); ++i)
            for (int k = 0; k < 3; ++k) t[i][size_t(3 * k + 2)] -= 1.0;
        LtPrimitive p = kit.LiPrimitiveCreateTriangleSolid(1);
        for (const auto& v : t) kit.LiTriangleSolidAddFace(p, v.data());
        EXPECT_EQ(kit.LiTriangleSolidEnd(p, 1), LI_OK) << inverse;
        EXPECT_EQ(kit.LiPrimitiveGetSolidClosure(p), 1) << inverse;
    }
}

namespace {

// A welded mesh as sorted triangles of lattice cubes with their cut and material, and each
// cube's vertex: the same surface whatever the order the blocks were meshed in.
struct SurfaceCanonique {
    std::vector<std::array<int64_t, 5>> triangles;
    std::map<int64_t, std::array<float, 3>> sommets;
    bool operator==(const SurfaceCanonique&) const = default;
};

SurfaceCanonique Canonique(const NCMaillageBloc& m)
{
    SurfaceCanonique s;
    for (size_t t = 0; t < m.NombreTriangles(); ++t) {
        std::array<int64_t, 3> c;
        for (int e = 0; e < 3; ++e) c[size_t(e)] = m.cles[size_t(m.triangles[3 * t + size_t(e)])];
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        s.triangles.push_back({c[0], c[1], c[2], int64_t(m.coupes[t]), int64_t(m.materiaux[t]) * 2 + m.marques[t]});
    }
    std::sort(s.triangles.begin(), s.triangles.end());
    for (size_t v = 0; v < m.cles.size(); ++v)
        if (m.cles[v] >= 0) s.sommets[m.cles[v]] = {m.sommets[3 * v], m.sommets[3 * v + 1], m.sommets[3 * v + 2]};
    return s;
}

// The first block whose kept mesh is not the block meshed anew (-1 when none): the same
// triangles of the same cubes with the same cuts, materials, marks and vertices, whatever
// their order and numbers; every vertex used, or free with the position of one in use, and
// no more than an eighth of them free.
int BlocDifferent(const NCPrimitiveDexel& p)
{
    const NCSolideDexel& s = *p.dexel;
    NCMaillageBloc m;
    for (int k = 0; k < s.NombreBlocs(2); ++k)
        for (int j = 0; j < s.NombreBlocs(1); ++j)
            for (int i = 0; i < s.NombreBlocs(0); ++i) {
                const int b = s.IndexBloc(i, j, k);
                const bool plein = NCMaillageDexel::MailleBloc(s, i, j, k, m);
                const auto garde = p.maillages.find(b);
                if (plein != (garde != p.maillages.end())) return b;
                if (!plein) continue;
                const NCMaillageBloc& g = garde->second;
                if (!(Canonique(g) == Canonique(m)) || 2 * g.aretes.size() != g.NombreTriangles()) return b;
                std::vector<bool> utilise(g.cles.size(), false);
                std::set<std::array<float, 3>> positions;
                for (const int v : g.triangles) {
                    if (g.cles[size_t(v)] < 0) return b;
                    utilise[size_t(v)] = true;
                    positions.insert(
                        {g.sommets[3 * size_t(v)], g.sommets[3 * size_t(v) + 1], g.sommets[3 * size_t(v) + 2]});
                }
                // No more than an eighth of the numbers stay free.
                if (8 * std::count(g.cles.begin(), g.cles.end(), int64_t(-1)) > int64_t(g.cles.size())) return b;
                for (size_t v = 0; v < g.cles.size(); ++v)
                    if (!utilise[v] && (g.cles[v] >= 0 || !positions.count({g.sommets[3 * v], g.sommets[3 * v + 1],
                                                                            g.sommets[3 * v + 2]})))
                        return b;
            }
    return -1;
}

// The triangles of the blocks updated since the meshes avant that their marks say are as they
// were (corners' numbers, keys and positions, cut, material, mark, at the same number): -1
// when one of them is not, or a vertex not marked moved; blocks whose whole mesh changed are
// passed over.
int64_t TrianglesGardes(const std::map<int, NCMaillageBloc>& avant, const std::map<int, NCMaillageBloc>& apres)
{
    int64_t gardes = 0;
    for (const auto& [b, m] : apres) {
        const auto a = avant.find(b);
        if (a == avant.end() || m.toutChange) continue;
        const NCMaillageBloc& ancien = a->second;
        if (m.trianglesChanges.size() != m.NombreTriangles() || m.sommetsChanges.size() != m.cles.size()) return -1;
        for (size_t v = 0; v < m.cles.size(); ++v) {
            if (m.sommetsChanges[v]) continue;
            if (v >= ancien.cles.size() || (m.cles[v] != ancien.cles[v] && m.cles[v] >= 0) ||
                !std::equal(&m.sommets[3 * v], &m.sommets[3 * v] + 3, &ancien.sommets[3 * v]))
                return -1;
        }
        for (size_t t = 0; t < m.NombreTriangles(); ++t) {
            if (m.trianglesChanges[t]) continue;
            if (t >= ancien.NombreTriangles() ||
                !std::equal(&m.triangles[3 * t], &m.triangles[3 * t] + 3, &ancien.triangles[3 * t]) ||
                m.coupes[t] != ancien.coupes[t] || m.materiaux[t] != ancien.materiaux[t] ||
                m.marques[t] != ancien.marques[t])
                return -1;
            ++gardes;
        }
    }
    return gardes;
}

std::string Apres(const LtPoint& p)
{
    return "after the move to " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
}

// The stock's mesh brought up to date (into suivi) from meshes just sent is the whole mesh
// made anew, array for array, and every kept block's mesh is its block meshed anew; the
// triangles their marks say were kept (-1 on a wrong mark).
int64_t SuiviExact(Atelier& a, NCMaillageBloc& suivi, const std::string& ou)
{
    NCMaillageBloc entier;
    for (auto& [b, m] : a.Brut()->maillages) m.Envoye();
    const std::map<int, NCMaillageBloc> avant = a.Brut()->maillages;
    a.Brut()->Maillage(suivi);
    NCMaillageDexel::Maille(*a.Brut()->dexel, entier);
    EXPECT_TRUE(suivi.Egal(entier)) << ou;
    EXPECT_EQ(BlocDifferent(*a.Brut()), -1) << ou;
    const int64_t gardes = TrianglesGardes(avant, a.Brut()->maillages);
    EXPECT_GE(gardes, 0) << ou;
    return gardes;
}

} // namespace

// The stock's mesh kept up to date after each move, block by block where the moves reached,
// is the mesh of the whole solid made anew: moves in the air, short steps, a plunge. Before
// every other move a collision test cuts elsewhere and is undone: the blocks it reached are
// meshed again with those the move changes.
TEST(NCKitDexel, TheMeshKeptUpToDateAfterEachMoveIsTheWholeMeshMadeAnew)
{
    Atelier a(0, 0, 0, 40, 30, 20, 0.2);
    LtPrimitive b = a.Outil(a.kit.LiPrimitiveCreateBallEndTool(30, 3), LtPoint{5, 5, 25});
    const LtPoint passage[] = {{5, 5, 17},   {12, 5, 17},  {12.4, 5.3, 17}, {12.4, 9, 17}, {5, 9, 17},  {5, 9, 25},
                               {30, 22, 25}, {30, 22, 12}, {30.5, 22, 12},  {20, 15, 14},  {20, 15, 30}};
    NCMaillageBloc suivi;
    a.Brut()->Maillage(suivi);
    int64_t repris = 0;
    LtPoint depart{5, 5, 25};
    for (size_t etape = 0; etape < std::size(passage); ++etape) {
        const LtPoint& p = passage[etape];
        if (etape % 2 == 1) {
            a.kit.LiControlSet(LI_CONTROL_ESSAI_CHOC, LtDonnee::Reel(1.0));
            a.kit.LiViToolDoLinearCut(b, LtPoint{p.x + 2.5, p.y + 1.5, p.z - 1.0});
            a.kit.LiControlSet(LI_CONTROL_ESSAI_CHOC, LtDonnee::Reel(0.0));
            a.kit.LiViToolSetPosition(b, depart);
        }
        a.kit.LiViToolDoLinearCut(b, p);
        depart = p;
        const int64_t n = SuiviExact(a, suivi, Apres(p));
        if (HasFailure()) return;
        repris += n;
    }
    EXPECT_TRUE(Ferme(suivi));
    // The updates kept most of the blocks they touched.
    EXPECT_GT(repris, 1000);
    EXPECT_GT(a.Enleve(), 100.0);
}

// A short step of a ball in a crater of the stock's top: the refresh makes anew only the faces
// of the cubes around the surface the step moved, all within a few cells of the box the ball
// sweeps, and leaves the rest of the blocks it touched as they were; the mesh is the whole
// one made anew.
TEST(NCKitDexel, ARefreshAfterAShortStepRemakesOnlyTheFacesAroundIt)
{
    Atelier a(0, 0, 0, 40, 30, 20, 0.2);
    LtPrimitive b = a.Outil(a.kit.LiPrimitiveCreateBallEndTool(30, 1), LtPoint{20, 15, 25});
    a.kit.LiViToolDoLinearCut(b, LtPoint{20, 15, 19.5});
    NCMaillageBloc suivi;
    SuiviExact(a, suivi, "after the plunge");
    const std::map<int, NCMaillageBloc> avant = a.Brut()->maillages;
    a.kit.LiViToolDoLinearCut(b, LtPoint{20.3, 15, 19.5});
    const int64_t repris = SuiviExact(a, suivi, "after the step");
    if (HasFailure()) return;
    // The faces marked changed in the blocks that changed: their corners lie within three
    // cells of the box the ball sweeps (radius 1 about 20 .. 20.3, 15, tip at 19.5).
    const double marge = 3 * 0.2;
    int64_t refaits = 0;
    for (const auto& [bloc, m] : a.Brut()->maillages) {
        const auto ancien = avant.find(bloc);
        if (ancien != avant.end() && ancien->second.Egal(m)) continue;
        ASSERT_FALSE(m.toutChange);
        for (size_t t = 0; t < m.NombreTriangles(); ++t) {
            if (!m.trianglesChanges[t]) continue;
            ++refaits;
            for (size_t c = 0; c < 3; ++c) {
                const float* p = &m.sommets[3 * size_t(m.triangles[3 * t + c])];
                EXPECT_TRUE(p[0] >= 19 - marge && p[0] <= 21.3 + marge && p[1] >= 14 - marge && p[1] <= 16 + marge &&
                            p[2] >= 19.5 - marge)
                    << p[0] << " " << p[1] << " " << p[2];
            }
            if (HasFailure()) return;
        }
    }
    // Some faces moved, and the blocks kept most of theirs.
    EXPECT_GT(refaits, 0);
    EXPECT_GT(repris, 2 * refaits);
}

// The same after random moves of three cutters, each a horizontal step, a plunge or a ramp
// (cut in closed form on every grid, on the grid along Z alone, or through primitives), their
// tips and ends within a cell or two of the edges of the mesh blocks (32 cells of 0.2 mm from
// the lattice's origin at -0.5 mm), where a block missed by the cut's marks would show. The
// blocks of each refresh are meshed by the calling thread alone, then with the other threads.
TEST(NCKitDexel, TheMeshKeptUpToDateAfterRandomMovesIsTheWholeMeshMadeAnew)
{
    struct Cas {
        const char* nom;
        double rayon, coin; // coin < 0: a ball
    };
    const Cas cas[] = {{"ball", 2.5, -1.0}, {"flat", 2.0, 0.0}, {"bull nose", 3.0, 1.0}};
    for (const int equipe : {1, 2}) {
        SCOPED_TRACE(equipe == 1 ? "alone" : "with the other threads");
        std::mt19937 aleas(81);
        auto tire = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(aleas); };
        // A coordinate near a block edge: -0.5 + 6.4 k, give or take 0.4 mm.
        auto bord = [&](int k0, int k1) {
            return -0.5 + 6.4 * std::uniform_int_distribution<int>(k0, k1)(aleas) + tire(-0.4, 0.4);
        };
        for (const Cas& c : cas) {
            Atelier a(0, 0, 0, 30, 24, 16, 0.2);
            LtPrimitive outil = c.coin < 0    ? a.kit.LiPrimitiveCreateBallEndTool(30, c.rayon)
                                : c.coin == 0 ? a.kit.LiPrimitiveCreateFlatEndTool(30, c.rayon)
                                              : a.kit.LiPrimitiveCreateBullNodeTool(30, c.rayon, c.coin);
            LtPoint p{bord(1, 4), bord(1, 3), 20};
            a.Outil(outil, p);
            a.Brut()->choixEquipe.equipeForcee = equipe;
            NCMaillageBloc suivi;
            a.Brut()->Maillage(suivi);
            for (int m = 0; m < 12; ++m) {
                LtPoint q = p;
                if (m % 3 == 0) {
                    // A step from above at a fresh depth, its end beside a block edge.
                    q.x = bord(1, 4) + (tire(0, 1) < 0.5 ? -c.rayon : c.rayon);
                    q.y = bord(1, 3);
                    q.z = bord(1, 2);
                    a.kit.LiViToolSetPosition(outil, LtPoint{p.x, p.y, q.z});
                } else if (m % 3 == 1) {
                    q.z = bord(1, 2) - 0.6;
                } else {
                    q.x = bord(1, 4);
                    q.z = bord(2, 2);
                }
                a.kit.LiViToolDoLinearCut(outil, q);
                p = q;
                SuiviExact(a, suivi, std::string(c.nom) + ", move " + std::to_string(m));
                if (HasFailure()) return;
            }
            EXPECT_TRUE(Ferme(suivi)) << c.nom;
            EXPECT_GT(a.Enleve(), 50.0) << c.nom;
        }
    }
}

// The same under a slab that overhangs the stock, so that the rays along Z there have two
// stretches of material: a short cutter passes below it, then its shank reaches the slab's
// underside, then it plunges through the slab (the faces that move lie below each ray's
// first); last it moves with its top below the stock's, where the cut lowers the first face.
TEST(NCKitDexel, TheMeshKeptUpToDateUnderAnOverhangAndBelowTheTopIsTheWholeMeshMadeAnew)
{
    Atelier a(0, 0, 0, 30, 24, 10, 0.2);
    LtBornes dalle;
    const float v[6] = {0, 30, 8, 16, 16, 20};
    std::copy(v, v + 6, dalle.v);
    ASSERT_EQ(a.kit.LiPrimitiveSolidUnion(a.brut, a.kit.LiPrimitiveCreateBoxSolid(dalle, LI_SOLIDE_COMPARAISON)),
              LI_OK);
    LtPrimitive b = a.Outil(a.kit.LiPrimitiveCreateBallEndTool(6, 2.5), LtPoint{4, 3, 12});
    const LtPoint passage[] = {{4, 3, 7},      {4, 21, 7},   {13, 21, 7.5}, {13, 3, 7.5}, {22, 5, 11.5},
                               {22, 19, 11.5}, {22, 19, 24}, {8, 12, 24},   {8, 12, 6},   {17, 13, 6},
                               {17, 13, 24},   {27, 4, 24},  {27, 4, 2},    {20, 4, 2}};
    NCMaillageBloc suivi;
    a.Brut()->Maillage(suivi);
    for (const LtPoint& p : passage) {
        a.kit.LiViToolDoLinearCut(b, p);
        SuiviExact(a, suivi, Apres(p));
        if (HasFailure()) return;
    }
    EXPECT_TRUE(Ferme(suivi));
    EXPECT_GT(a.Enleve(), 100.0);
}

// A union of three boxes whose last reaches beyond the first two, and an intersection of two
// overlapping boxes: the grids hold the whole result, and so does the surface that the
// comparison and the polygon tool take from the solid.
TEST(NCKitDexel, BooleansGiveTheirWholeResultToTheGridsAndTheSurface)
{
    struct Cas {
        const char* nom;
        bool union_;
        std::vector<LtBornes> boites;
        double volume;
        double min[3], max[3];
    };
    const Cas cas[] = {
        {"union",
         true,
         {LtBornes{{0, 4, 0, 8, 0, 6}}, LtBornes{{4, 8, 0, 8, 0, 3}}, LtBornes{{8, 12, 0, 8, 0, 4.5f}}},
         4 * 8 * (6 + 3 + 4.5),
         {0, 0, 0},
         {12, 8, 6}},
        {"intersection",
         false,
         {LtBornes{{0, 10, 0, 10, 0, 10}}, LtBornes{{5, 15, -5, 5, 0, 20}}},
         5 * 5 * 10,
         {5, 0, 0},
         {10, 5, 10}},
    };
    const double cellule = 0.25;
    for (const Cas& c : cas) {
        NCKitDexel kit;
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(cellule));
        LtPrimitive s = kit.LiPrimitiveCreateBoxSolid(c.boites[0], LI_SOLIDE_COMPARAISON);
        for (size_t i = 1; i < c.boites.size(); ++i) {
            LtPrimitive b = kit.LiPrimitiveCreateBoxSolid(c.boites[i], LI_SOLIDE_COMPARAISON);
            ASSERT_EQ(c.union_ ? kit.LiPrimitiveSolidUnion(s, b) : kit.LiPrimitiveSolidIntersect(s, b), LI_OK) << c.nom;
        }
        double volume = 0;
        kit.LiViSolidGetVolume(s, volume);
        EXPECT_NEAR(volume, c.volume, 0.01 * c.volume) << c.nom << ": the grids";

        const std::vector<float> t = kit.Primitive(s)->Triangles();
        ASSERT_FALSE(t.empty()) << c.nom;
        double v = 0, min[3] = {1e300, 1e300, 1e300}, max[3] = {-1e300, -1e300, -1e300};
        for (size_t i = 0; i + 8 < t.size(); i += 9) {
            v += (double(t[i]) * (double(t[i + 4]) * t[i + 8] - double(t[i + 5]) * t[i + 7]) -
                  double(t[i + 1]) * (double(t[i + 3]) * t[i + 8] - double(t[i + 5]) * t[i + 6]) +
                  double(t[i + 2]) * (double(t[i + 3]) * t[i + 7] - double(t[i + 4]) * t[i + 6])) /
                 6.0;
            for (int k = 0; k < 9; ++k) {
                min[k % 3] = std::min(min[k % 3], double(t[i + size_t(k)]));
                max[k % 3] = std::max(max[k % 3], double(t[i + size_t(k)]));
            }
        }
        EXPECT_NEAR(v, c.volume, 0.01 * c.volume) << c.nom << ": the surface";
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(min[a], c.min[a], cellule) << c.nom << ": the surface's box, axis " << a;
            EXPECT_NEAR(max[a], c.max[a], cellule) << c.nom << ": the surface's box, axis " << a;
        }
    }
}
