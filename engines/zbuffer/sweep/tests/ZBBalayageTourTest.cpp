// The turning cut: the section of a turning tool in the stock's half-plane, the region it
// sweeps along a move, its part on each side of the axis, and that region revolved out of a
// depth grid, checked against the volumes of the solids of revolution.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engines/zbuffer/sweep/SectionOutilTour.h"
#include "engines/zbuffer/sweep/ZBBalayageTour.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "geometry/profiles/Contours2D.h"
#include "geometry/profiles/NCProfil2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/kinds/NCOutilTourParall.h"

using namespace zbtest;

namespace {

constexpr double PI = 3.14159265358979323846;

// Twice the signed area of a list of x, r pairs.
double Aire(const std::vector<float>& p)
{
    double s = 0.0;
    const size_t n = p.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        s += double(p[2 * i]) * p[2 * j + 1] - double(p[2 * j]) * p[2 * i + 1];
    }
    return s;
}

double AireSection(const NCProfil2D& s)
{
    std::vector<float> p;
    for (UINT i = 0; i + 1 < s.GetNombre(); ++i) {
        p.push_back(s.At(i).x);
        p.push_back(s.At(i).y);
    }
    return std::fabs(Aire(p)) / 2.0;
}

// A clockwise square insert outline of side 4 with its nose corner at the origin, in the
// profile's (x, y): the tool frame's X and Z.
NCProfilEvolue Carre()
{
    NCProfilEvolue p;
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {0.0f, 4.0f}, {4.0f, 4.0f}, {4.0f, 0.0f}, {0.0f, 0.0f}})
        p.AjoutePoint(x, y, 1);
    return p;
}

TEST(SectionOutilTour, TheSectionIsTheProfileSeenInTheStocksHalfPlaneCounterClockwise)
{
    NCOutilTourParall outil;
    const NCProfilEvolue profil = Carre();
    // The tool at the axis, off it along X, and beyond the axis: every time the section holds
    // the profile's points as (axial, radial) offsets from the tool's origin.
    for (const NCVecteur3D& origine : {NCVecteur3D(0, 0, 0), NCVecteur3D(30, 0, 5), NCVecteur3D(2, 0, -7)}) {
        NCProfilEvolue section;
        std::unique_ptr<NCProfil<NCVecteur2D>> ligne;
        CalculeSectionOutil(profil, NCRepere3D(origine), 0.01f, section, outil, &ligne, nullptr);
        ASSERT_TRUE(ligne) << origine.x;
        ASSERT_GE(ligne->GetNombre(), 4u) << origine.x;
        EXPECT_TRUE(EstSensTrigo2D(*ligne)) << origine.x;
        float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
        for (UINT i = 0; i < ligne->GetNombre(); ++i) {
            const NCVecteur2D& p = *ligne->Element(i);
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
        EXPECT_NEAR(xmin, 0.0f, 1e-4f) << origine.x;
        EXPECT_NEAR(xmax, 4.0f, 1e-4f) << origine.x;
        // Beyond the axis (2 - 4 < 0) the far points keep their side: a negative radius.
        EXPECT_NEAR(ymin, 0.0f, 1e-4f) << origine.x;
        EXPECT_NEAR(ymax, 4.0f, 1e-4f) << origine.x;
        EXPECT_TRUE(section.IsSensTrigo(0.01f)) << origine.x;
    }
}

TEST(SectionOutilTour, AToolWhoseYAxisLiesAlongTheStockAxisHasNoSection)
{
    NCOutilTourParall outil;
    NCRepere3D repere(NCVecteur3D(20, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(0, -1, 0));
    NCProfilEvolue section;
    std::unique_ptr<NCProfil<NCVecteur2D>> ligne;
    NCProfil2D fermee;
    CalculeSectionOutil(Carre(), repere, 0.01f, section, outil, &ligne, nullptr);
    EXPECT_EQ(section.GetNombre(), 0u);
    EXPECT_FALSE(SectionOutilFermee(Carre(), outil, repere, fermee));
}

TEST(SectionOutilTour, AnInsertWithClearanceGetsItsOutlineShrunkTowardsItsCentre)
{
    NCOutilTourParall outil;
    outil.SetDepouille(0.1f);
    NCProfilEvolue section;
    std::unique_ptr<NCProfil<NCVecteur2D>> ligne;
    NCListeTabFixe<NCVecteur3D> contour(50);
    CalculeSectionOutil(Carre(), NCRepere3D(NCVecteur3D(30, 0, 5)), 0.01f, section, outil, &ligne, &contour);
    ASSERT_GE(contour.GetNombre(), 4u);
    // The outline lies at the insert's thickness across the profile's plane, inside the
    // profile's square.
    for (UINT i = 0; i < contour.GetNombre(); ++i) {
        const NCVecteur3D& p = *contour.Element(i);
        EXPECT_NEAR(p.y, outil.GetEpaisseur(), 1e-4f);
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 4.0f + 1e-4f);
    }
    // Without clearance or holder angles there is no outline.
    outil.SetDepouille(0.0f);
    CalculeSectionOutil(Carre(), NCRepere3D(NCVecteur3D(30, 0, 5)), 0.01f, section, outil, &ligne, &contour);
    EXPECT_EQ(contour.GetNombre(), 0u);
}

TEST(BalayageTour, TheSweptRegionIsTheSectionDrawnAlongTheMove)
{
    NCProfil2D carre;
    for (const auto& [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}})
        *carre.AjouteElement() = NCProfil2DElement(x, y);
    struct Cas {
        NCVecteur2D a, b;
        bool rapide;
        double aire;
    };
    const Cas cas[] = {
        {{0, 10}, {-20, 10}, false, 4.0 + 40.0}, // along the axis
        {{0, 10}, {-20, 10}, true, 4.0 + 39.8},  // a rapid starts 0.1 further
        {{0, 10}, {0, 4}, false, 4.0 + 12.0},    // across it
        {{5, 10}, {5, 10}, false, 4.0},          // at rest: the section where it ends
    };
    for (const Cas& c : cas) {
        NCProfil2D region;
        ASSERT_TRUE(BalaieSectionTour(carre, c.a, c.b, c.rapide, 0.001f, region));
        if (region.At(0).x != region.At(region.GetNombre() - 1).x ||
            region.At(0).y != region.At(region.GetNombre() - 1).y)
            *region.AjouteElement() = region.At(0);
        EXPECT_NEAR(AireSection(region), c.aire, 1e-3) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    }
}

TEST(BalayageTour, ASectionAcrossTheAxisIsCutIntoItsPartOnEachSide)
{
    // x from 0 to 2, r from -1 to 3.
    const std::vector<float> rectangle = {0, -1, 2, -1, 2, 3, 0, 3};
    EXPECT_NEAR(std::fabs(Aire(ZBCoupeSection(rectangle, 1))) / 2.0, 6.0, 1e-5);
    const std::vector<float> dessous = ZBCoupeSection(rectangle, -1);
    EXPECT_NEAR(std::fabs(Aire(dessous)) / 2.0, 2.0, 1e-5);
    for (size_t i = 1; i < dessous.size(); i += 2) EXPECT_GE(dessous[i], 0.0f); // folded
    EXPECT_TRUE(ZBCoupeSection({0, 1, 2, 1, 2, 3, 0, 3}, -1).empty());
}

TEST(BalayageTour, ARevolvedSectionRemovesItsSolidOfRevolution)
{
    // A ring of radii 5 and 15 and length 20, and a disc touching the axis, revolved about an
    // axis across the view and along it.
    struct Cas {
        std::vector<float> section;
        double volume;
    };
    const Cas sections[] = {{{-10, 5, 10, 5, 10, 15, -10, 15}, PI * (15.0 * 15.0 - 5.0 * 5.0) * 20.0},
                            {{-4, 0, 4, 0, 4, 12, -4, 12}, PI * 12.0 * 12.0 * 8.0}};
    const NCRepere3D axes[] = {NCRepere3D(NCVecteur3D(0, 0, -30), NCVecteur3D(0, 1, 0)),
                               NCRepere3D(NCVecteur3D(0, 0, -30), NCVecteur3D(0, 0, 1))};
    for (const NCRepere3D& axe : axes)
        for (const Cas& c : sections) {
            RunNoyau n;
            ZBGrilleTuiles* g = GrilleBoite(n.k, -30, -30, -60, 30, 30, 0, 4.0f);
            ZBGrilleTuiles outil{};
            const double avant = ZBVolumeGrille(g);
            ZBPlageModifiee plage;
            ZBPlageVide(g, &plage);
            n.k.ZBAlerteGrille = 2; // an alert code: the faces carry the marks
            ZBCoupeTour(n.k, g, &outil, 77, c.section, ZBRepereTourBrut(axe), 0.01f, &plage);
            EXPECT_NEAR(avant - ZBVolumeGrille(g), c.volume, 0.005 * c.volume) << axe.GetAxeZ().z;
            EXPECT_LT(plage.x0, plage.x1);
            EXPECT_EQ(n.k.ZBDerniereAlerte, 2);
            // The tool grid is left empty for the next cut.
            for (int t = 0; t < outil.tuilesX * outil.tuilesY; ++t) EXPECT_EQ(outil.tuiles[t].nombre, 0);
            bool marque = false;
            for (int t = 0; t < g->tuilesX * g->tuilesY && !marque; ++t)
                for (int e = 0; e < g->tuiles[t].nombre && !marque; ++e)
                    marque = g->tuiles[t].entrees[e].identifiant == (77u | ZB_MARQUES_ALERTE);
            EXPECT_TRUE(marque);
            ZBLibereGrille(&outil);
        }
}

TEST(BalayageTour, APartThatDoesNotTurnLosesThePrismOfTheRegion)
{
    // An L-shaped region (area 5 x 4 - 3 x 3 = 11) in a tilted plane, 3 mm deep across it.
    RunNoyau n;
    ZBGrilleTuiles* g = GrilleBoite(n.k, -30, -30, -60, 30, 30, 0, 4.0f);
    ZBGrilleTuiles outil{};
    const double avant = ZBVolumeGrille(g);
    ZBPlanPrisme plan;
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    const float origine[3] = {-2, 1, -20}, ex[3] = {c, 0, s}, er[3] = {0, 1, 0}, profondeur[3] = {-3 * s, 0, 3 * c};
    std::copy(origine, origine + 3, plan.origine);
    std::copy(ex, ex + 3, plan.ex);
    std::copy(er, er + 3, plan.er);
    std::copy(profondeur, profondeur + 3, plan.profondeur);
    ZBPlageModifiee plage;
    ZBPlageVide(g, &plage);
    ZBCoupePrisme(n.k, g, &outil, 5, {0, 0, 5, 0, 5, 1, 2, 1, 2, 4, 0, 4}, plan, &plage);
    EXPECT_NEAR(avant - ZBVolumeGrille(g), 11.0 * 3.0, 0.01 * 33.0);
    EXPECT_LT(plage.x0, plage.x1);
    ZBLibereGrille(&outil);
}

} // namespace
