// Material removal by the swept volumes of flat, ball and torus cutters, general profiles and
// tilting axes, checked against exact volumes and depths; the choice of the sweep, the early
// rejections, the changed range and the marks of surfaces cut under alert.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/sweep/ZBBalayageExact.h"
#include "engines/zbuffer/sweep/ZBCoupeLot.h"
#include "engines/zbuffer/tests/NoyauZB.h"

using namespace zbtest;

namespace {

// Every cut of these tests checks the ceilings of each tile it trusts.
[[maybe_unused]] const bool controle = (ZBControlePlafonds = true);

constexpr double PI = 3.14159265358979323846;

using Chemin = std::vector<std::vector<float>>;

void Usine(ZBEtatNoyau& k, Fraise& f, ZBGrilleTuiles* g, const Chemin& c)
{
    for (size_t i = 0; i + 1 < c.size(); ++i) Deplace(k, f, g, c[i].data(), c[i + 1].data(), uint32_t(i + 1));
}

// Compares every ray of the grid with the exact depth the path reaches: the removed volume
// within 0.5 %, the depth of each ray within 0.03 mm except on the outline of the swept
// footprint, where a ray may fall on either side of the inscribed polygons.
void CompareExact(ZBGrilleTuiles* g, const Fraise& f, const Chemin& c, const std::vector<float>& avant,
                  const std::string& nom)
{
    double retire = 0.0, exact = 0.0;
    int ecarts = 0, rayons = 0;
    for (int j = 0; j < g->ny; ++j)
        for (int i = 0; i < g->nx; ++i) {
            const float a = avant[size_t(j * g->nx + i)];
            if (a <= 0.0f) continue;
            float x, y;
            Rayon(g, i, j, x, y);
            const float bas = PlusBas(f, c, x, y);
            const float attendu = std::min(a, std::max(0.0f, bas)); // material left below the cutter
            const float lu = Epaisseur(g, i, j);
            retire += a - lu;
            exact += a - attendu;
            ++rayons;
            if (std::fabs(lu - attendu) > 0.03f) {
                // On the outline: within a cell of the footprint's edge.
                const float pas = 1.0f / g->vue.echelle;
                const float dedans = PlusBas(f, c, x, y) < 1e6f ? 1.0f : 0.0f;
                bool bord = false;
                for (float dx : {-pas, pas})
                    for (float dy : {-pas, pas})
                        if ((PlusBas(f, c, x + dx, y + dy) < 1e6f ? 1.0f : 0.0f) != dedans ||
                            std::fabs(PlusBas(f, c, x + dx, y + dy) - bas) > 0.5f)
                            bord = true;
                if (!bord) ++ecarts;
            }
        }
    EXPECT_GT(exact, 1.0) << nom;
    EXPECT_NEAR(retire, exact, exact * 0.005) << nom;
    EXPECT_LE(ecarts, rayons / 2000) << nom;
}

std::vector<float> Epaisseurs(ZBGrilleTuiles* g)
{
    std::vector<float> e(size_t(g->nx * g->ny));
    for (int j = 0; j < g->ny; ++j)
        for (int i = 0; i < g->nx; ++i) e[size_t(j * g->nx + i)] = Epaisseur(g, i, j);
    return e;
}

// Calls visite(i, j, x, y) for every ray (i, j) of the grid, at its model position (x, y).
template <typename Visite>
void ChaqueRayon(ZBGrilleTuiles* g, Visite visite)
{
    for (int j = 0; j < g->ny; ++j)
        for (int i = 0; i < g->nx; ++i) {
            float x, y;
            Rayon(g, i, j, x, y);
            visite(i, j, x, y);
        }
}

struct Outil {
    const char* nom;
    float R, rho;
    bool general;    // swept by the general kernels
    bool primitives; // the standard kernels' primitives instead of the closed-form cut
};
const Outil OUTILS[] = {
    {"flat", 3.0f, 0.0f, false, false},
    {"ball", 3.0f, 3.0f, false, false},
    {"torus", 3.0f, 1.0f, false, false},
    {"flat, primitives", 3.0f, 0.0f, false, true},
    {"ball, primitives", 3.0f, 3.0f, false, true},
    {"torus, primitives", 3.0f, 1.0f, false, true},
    {"flat, general", 3.0f, 0.0f, true, true},
    {"ball, general", 3.0f, 3.0f, true, true},
    {"torus, general", 3.0f, 1.0f, true, true},
};

TEST(Balayage, PlungeSlotAndRampsMatchTheExactDepthsForEveryCutter)
{
    for (const Outil& o : OUTILS) {
        RunNoyau noyau;
        ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
        const std::vector<float> avant = Epaisseurs(g);
        Fraise f(noyau.k, o.R, o.rho, 15.0f, 0.01f);
        if (o.general) f.outil.genre = 0;
        f.outil.exact = o.primitives ? 0 : 1;
        // A plunge, a slot, a ramp down, a slot across and a ramp up out of the stock.
        // Off the lattice of rays, so that no ray lies exactly on the footprint's outline.
        const Chemin c = {{4.31f, 5.23f, 14},    {4.31f, 5.23f, 8},      {10.17f, 5.23f, 8},
                          {14.71f, 9.43f, 6.5f}, {14.71f, 15.12f, 6.5f}, {9.37f, 15.12f, 11}};
        Usine(noyau.k, f, g, c);
        CompareExact(g, f, c, avant, o.nom);
    }
}

TEST(Balayage, PlungeAndSlotRemoveTheirAnalyticVolumes)
{
    struct Cas {
        const char* nom;
        float rho;
        double plongee, fente; // removed after the plunge, and by the slot of length 5
    };
    const double calotte = PI * 4.0 * (9.0 - 2.0) / 3.0; // h = 2 of a sphere of radius 3
    const double segment = 9.0 * std::acos(1.0 / 3.0) - std::sqrt(8.0);
    const Cas cas[] = {
        {"flat", 0.0f, PI * 9.0 * 2.0, 6.0 * 2.0 * 5.0},
        {"ball", 3.0f, calotte, segment * 5.0},
    };
    for (const Cas& c : cas)
        for (int exact = 0; exact < 2; ++exact) {
            RunNoyau noyau;
            ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
            const double v0 = ZBVolumeGrille(g);
            EXPECT_NEAR(v0, 4000.0, 4000.0 * 0.002) << c.nom;
            Fraise f(noyau.k, 3.0f, c.rho, 15.0f, 0.01f);
            f.outil.exact = exact;
            // The rays sample the areas: at 0.1 mm cells a disc of radius 3 is met within 1 %.
            const float haut[3] = {8.03f, 10.07f, 20}, bas[3] = {8.03f, 10.07f, 8}, fin[3] = {13.03f, 10.07f, 8};
            Deplace(noyau.k, f, g, haut, bas);
            const double v1 = ZBVolumeGrille(g);
            EXPECT_NEAR(v0 - v1, c.plongee, c.plongee * 0.01) << c.nom;
            Deplace(noyau.k, f, g, bas, fin);
            EXPECT_NEAR(v1 - ZBVolumeGrille(g), c.fente, c.fente * 0.01) << c.nom;
            // Going back along the slot removes nothing more.
            const double v2 = ZBVolumeGrille(g);
            Deplace(noyau.k, f, g, fin, bas);
            EXPECT_NEAR(ZBVolumeGrille(g), v2, 0.01) << c.nom;
        }
}

// A profile with a neck: radius 3 up to 2, radius 1.5 up to 6, radius 3 above. Its concave
// corners cut it into convex parts, and the material under the wide bottom stays.
TEST(Balayage, AProfileWithANeckLeavesTheUndercutMaterial)
{
    RunNoyau noyau;
    ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
    ZBOutilBalaye o;
    ZBInitOutilBalaye(&o);
    const ZBPointProfil p[] = {{0, 0, 0, -1, 1},    {3, 0, 0, -1, 1},   {3, 0, 1, 0, 1},    {3, 2, 1, 0, 1},
                               {3, 2, 0, 1, 1},     {1.5f, 2, 0, 1, 1}, {1.5f, 2, 1, 0, 1}, {1.5f, 6, 1, 0, 1},
                               {1.5f, 6, 0, -1, 1}, {3, 6, 0, -1, 1},   {3, 6, 1, 0, 1},    {3, 20, 1, 0, 0}};
    ASSERT_TRUE(ZBFixeProfil(&o, p, 12));
    ZBDefinitFraise(noyau.k, 0, 20, 3, 0);
    ASSERT_EQ(ZBPrepareOutilBalaye(noyau.k, 0, 0.01f, &o, 1), 1);
    ASSERT_EQ(o.nbParties, 3); // the wide bottom, the neck, the shank
    // Each part keeps its points, a part's ends off the axis closed to it through their
    // corner again: 7 + 2, 2 + 3 + 2 and 2 + 4 + 2 points.
    const int points[3] = {9, 7, 8};
    for (int i = 0; i < o.nbParties; ++i) {
        EXPECT_EQ(o.parties[i].genre, 0);
        EXPECT_EQ(o.parties[i].nbPoints, points[i]) << i;
    }
    const double v0 = ZBVolumeGrille(g);
    auto deplace = [&](const float* a, const float* b) {
        const float debut[6] = {a[0], a[1], a[2], 0, 0, 1}, fin[6] = {b[0], b[1], b[2], 0, 0, 1};
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        for (int i = 0; i < o.nbParties; ++i)
            if (ZBBalaieOutil(&o.parties[i], g, fin, debut)) ZBCoupeGrille(noyau.k, g, 1, &o.parties[i], &plage);
    };
    const float haut[3] = {8.03f, 10.07f, 20}, bas[3] = {8.03f, 10.07f, 5}, fin[3] = {13.03f, 10.07f, 5};
    deplace(haut, bas);
    const double v1 = ZBVolumeGrille(g);
    // The plunge from above takes the whole cylinder of radius 3 down to the tip.
    EXPECT_NEAR(v0 - v1, PI * 9.0 * 5.0, PI * 9.0 * 5.0 * 0.01);
    deplace(bas, fin);
    // The slot: the bottom disc (height 2) swept, and the neck (height 3 up to the top) swept
    // beyond the hole of the plunge, which had already taken the neck's start.
    const double dansTrou = 2.0 * (0.75 * std::sqrt(9.0 - 2.25) + 4.5 * std::asin(0.5));
    const double fente = 6.0 * 2.0 * 5.0 + 3.0 * (3.0 * 5.0 + PI * 2.25 / 2.0 - dansTrou);
    EXPECT_NEAR(v1 - ZBVolumeGrille(g), fente, fente * 0.01);
    // Beside the neck, half way along the slot, material is left between heights 7 and 10.
    const float q[3] = {10.53f, 12.27f, 0};
    float c[3];
    ZBVersGrille(&g->vue, q, c);
    EXPECT_NEAR(Epaisseur(g, int(c[0] + 0.5f), int(c[1] + 0.5f)), 5.0f + 3.0f, 0.05f);
    ZBLibereOutilBalaye(&o);
}

// A sphere turned about its own centre sweeps nothing but the sphere; moved while it turns by
// small steps, it sweeps the capsule of its centre's path.
TEST(Balayage, ATiltingSphereSweepsTheVolumeOfItsCentresPath)
{
    RunNoyau noyau;
    ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
    ZBOutilBalaye o;
    ZBInitOutilBalaye(&o);
    std::vector<ZBPointProfil> p;
    const int n = 40;
    for (int k = 0; k <= n; ++k) {
        const double t = -PI / 2 + PI * k / n;
        p.push_back(
            {float(3.0 * std::cos(t)), float(3.0 + 3.0 * std::sin(t)), float(std::cos(t)), float(std::sin(t)), 1});
    }
    p.front().r = p.back().r = 0.0f;
    ASSERT_TRUE(ZBFixeProfil(&o, p.data(), int(p.size())));
    o.genre = 0;
    ZBDefinitFraise(noyau.k, 0, 6, 3, 3);
    ASSERT_EQ(ZBPrepareOutilBalaye(noyau.k, 0, 0.01f, &o, 1), 1);
    ASSERT_EQ(o.nbParties, 0);
    // The sphere's centre at (8, 10, 11): a cap of height 2 lies in the stock.
    auto position = [](float cx, float cy, float cz, float angle, float* out) {
        const float ax = std::sin(angle), az = std::cos(angle);
        const float v[6] = {cx - 3 * ax, cy, cz - 3 * az, ax, 0, az};
        for (int i = 0; i < 6; ++i) out[i] = v[i];
    };
    float a[6], b[6];
    position(8, 10, 11, 0.0f, a);
    position(8, 10, 11, 0.0f, b);
    b[2] += 5.0f; // a plunge from above into the first position
    ZBPlageModifiee plage;
    ZBPlageVide(g, &plage);
    const double v0 = ZBVolumeGrille(g);
    ASSERT_EQ(ZBBalaieOutil(&o, g, a, b), 1);
    ZBCoupeGrille(noyau.k, g, 1, &o, &plage);
    const double calotte = PI * 4.0 * (9.0 - 2.0) / 3.0;
    const double v1 = ZBVolumeGrille(g);
    EXPECT_NEAR(v0 - v1, calotte, calotte * 0.01);
    position(8, 10, 11, 0.5f, b);
    ASSERT_EQ(ZBBalaieOutil(&o, g, b, a), 1);
    EXPECT_EQ(o.nbEnveloppe, 16); // the sweep of a tilting axis
    ZBCoupeGrille(noyau.k, g, 2, &o, &plage);
    EXPECT_NEAR(ZBVolumeGrille(g), v1, calotte * 0.01);
    for (int pas = 1; pas <= 10; ++pas) {
        position(8.0f + 0.5f * float(pas), 10, 11, 0.5f - 0.03f * float(pas), a);
        ASSERT_EQ(ZBBalaieOutil(&o, g, a, b), 1);
        ZBCoupeGrille(noyau.k, g, uint32_t(2 + pas), &o, &plage);
        std::copy(a, a + 6, b);
    }
    const double segment = 9.0 * std::acos(1.0 / 3.0) - std::sqrt(8.0);
    EXPECT_NEAR(v1 - ZBVolumeGrille(g), 5.0 * segment, 5.0 * segment * 0.01);
    ZBLibereOutilBalaye(&o);
}

TEST(Balayage, EachKindOfMotionTakesItsOwnSweep)
{
    RunNoyau noyau;
    ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
    Fraise f(noyau.k, 3.0f, 3.0f, 15.0f, 0.1f);
    f.outil.exact = 0;
    const int N = f.outil.N;
    struct Cas {
        const char* nom;
        float debut[6], fin[6];
        int balaie, enveloppe, premier; // result, hull points, vertices of the first primitive
    } cas[] = {
        {"plunge", {8, 10, 12, 0, 0, 1}, {8, 10, 8, 0, 0, 1}, 1, 8, 2 * N},
        {"planar", {8, 10, 8, 0, 0, 1}, {12, 10, 8, 0, 0, 1}, 1, 8, N + 1},
        {"oblique", {8, 10, 8, 0, 0, 1}, {12, 10, 7, 0, 0, 1}, 1, 12, N + 1},
        {"tilting", {8, 10, 8, 0, 0, 1}, {8, 10, 8, 0.6f, 0, 0.8f}, 1, 16, 2 * N},
        {"too short", {8, 10, 8, 0, 0, 1}, {8.0005f, 10, 8, 0, 0, 1}, 0, -1, -1},
        {"outside the stock's box", {40, 10, 8, 0, 0, 1}, {45, 10, 8, 0, 0, 1}, 0, -1, -1},
        {"above the stock by more than the radius", {8, 10, 13.5f, 0, 0, 1}, {12, 10, 13.5f, 0, 0, 1}, 0, -1, -1},
    };
    for (const Cas& c : cas) {
        f.outil.nbEnveloppe = -1;
        f.outil.nbPrimitives = 0;
        EXPECT_EQ(ZBBalaieOutil(&f.outil, g, c.fin, c.debut), c.balaie) << c.nom;
        EXPECT_EQ(f.outil.nbEnveloppe, c.enveloppe) << c.nom;
        if (c.premier > 0) {
            EXPECT_EQ(f.outil.primitives[0].n, c.premier) << c.nom;
        }
    }
}

TEST(Balayage, StraightMovesOfStandardCuttersAlongTheViewAreCutInClosedForm)
{
    RunNoyau noyau;
    ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
    struct Cas {
        const char* nom;
        float rho;
        float debut[6], fin[6];
        int genre, exact; // kind given to the record (-1 keeps the cutter's), closed form expected
    } cas[] = {
        {"ball plunge", 3, {8, 10, 12, 0, 0, 1}, {8, 10, 8, 0, 0, 1}, -1, 1},
        {"ball, level", 3, {8, 10, 8, 0, 0, 1}, {12, 11, 8, 0, 0, 1}, -1, 1},
        {"ball ramp", 3, {8, 10, 8, 0, 0, 1}, {12, 10, 7, 0, 0, 1}, -1, 1},
        {"flat ramp", 0, {8, 10, 7, 0, 0, 1}, {12, 13, 8, 0, 0, 1}, -1, 1},
        {"torus, level", 1, {8, 10, 8, 0, 0, 1}, {12, 13, 8, 0, 0, 1}, -1, 1},
        {"torus plunge", 1, {8, 10, 12, 0, 0, 1}, {8, 10, 8, 0, 0, 1}, -1, 1},
        {"torus ramp keeps its primitives", 1, {8, 10, 8, 0, 0, 1}, {12, 10, 7, 0, 0, 1}, -1, 0},
        {"tilting axis", 3, {8, 10, 8, 0, 0, 1}, {8, 10, 8, 0.6f, 0, 0.8f}, -1, 0},
        {"axis across the view", 3, {8, 10, 8, 0.6f, 0, 0.8f}, {12, 10, 8, 0.6f, 0, 0.8f}, -1, 0},
        {"general profile", 3, {8, 10, 8, 0, 0, 1}, {12, 10, 8, 0, 0, 1}, 0, 0},
        {"very steep ramp", 3, {8, 10, 8, 0, 0, 1}, {8.01f, 10, 12, 0, 0, 1}, -1, 0},
    };
    for (const Cas& c : cas) {
        Fraise f(noyau.k, 3.0f, c.rho, 15.0f, 0.1f);
        if (c.genre >= 0) f.outil.genre = c.genre;
        ASSERT_EQ(ZBBalaieOutil(&f.outil, g, c.fin, c.debut), 1) << c.nom;
        EXPECT_EQ(f.outil.mouvement.actif, c.exact) << c.nom;
        EXPECT_EQ(f.outil.nbPrimitives > 0, c.exact == 0) << c.nom;
    }
    // Switched off, the standard kernels build the move.
    Fraise f(noyau.k, 3.0f, 3.0f, 15.0f, 0.1f);
    f.outil.exact = 0;
    const float a[6] = {8, 10, 8, 0, 0, 1}, b[6] = {12, 10, 8, 0, 0, 1};
    ASSERT_EQ(ZBBalaieOutil(&f.outil, g, b, a), 1);
    EXPECT_EQ(f.outil.mouvement.actif, 0);
    EXPECT_GT(f.outil.nbPrimitives, 0);
}

// The lowest height over (x, y) of a cutter with a vertical axis moving straight from a to b,
// by a search over the move (the height along it is convex); +infinity off the footprint.
float PlusBasMouvement(const Fraise& f, const float* a, const float* b, float x, float y)
{
    auto hauteur = [&](double t) {
        const double cx = a[0] + t * (b[0] - a[0]), cy = a[1] + t * (b[1] - a[1]), cz = a[2] + t * (b[2] - a[2]);
        const double d = std::hypot(x - cx, y - cy);
        return d <= f.R ? cz + f.Hauteur(float(d)) : 1e9;
    };
    // The part of the move whose footprint holds the ray, then a ternary search within it.
    const int n = 200;
    int premier = -1, dernier = -1;
    for (int i = 0; i <= n; ++i)
        if (hauteur(double(i) / n) < 1e8) {
            if (premier < 0) premier = i;
            dernier = i;
        }
    if (premier < 0) return INFINITY;
    double lo = std::max(0, premier - 1) / double(n), hi = std::min(n, dernier + 1) / double(n);
    for (int k = 0; k < 60; ++k) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (hauteur(m1) < hauteur(m2))
            hi = m2;
        else
            lo = m1;
    }
    double bas = hauteur(0.5 * (lo + hi));
    for (int i = premier; i <= dernier; ++i) bas = std::min(bas, hauteur(double(i) / n));
    return float(bas);
}

// Every ray the cutter passes well inside its footprint reaches the swept depth within the
// float rounding of the grid, and takes the shade of the swept surface's own normal there.
TEST(Balayage, TheClosedFormCutReachesTheSweptDepthsAndShades)
{
    struct Cas {
        const char* nom;
        float rho;
        float a[3], b[3];
    } cas[] = {
        {"ball ramp", 3, {4.31f, 5.23f, 6}, {14.71f, 9.43f, 8.5f}},
        {"ball plunge", 3, {9.13f, 9.71f, 14}, {9.13f, 9.71f, 7.2f}},
        {"flat ramp", 0, {15.12f, 4.37f, 6.1f}, {5.71f, 14.57f, 8.9f}},
        {"torus, level", 1, {4.31f, 15.23f, 7.3f}, {15.71f, 6.43f, 7.3f}},
    };
    for (const Cas& c : cas) {
        RunNoyau noyau;
        noyau.k.ZBDirectionLumiere[0] = 0.48f; // a light off the axis, so that shades tell normals apart
        noyau.k.ZBDirectionLumiere[1] = -0.36f;
        noyau.k.ZBDirectionLumiere[2] = 0.8f;
        ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
        Fraise f(noyau.k, 3.0f, c.rho, 15.0f, 0.01f);
        Deplace(noyau.k, f, g, c.a, c.b);
        ASSERT_EQ(f.outil.mouvement.actif, 1) << c.nom;
        int rayons = 0, ombres = 0;
        ChaqueRayon(g, [&](int i, int j, float x, float y) {
            const float ux = c.b[0] - c.a[0], uy = c.b[1] - c.a[1], l2 = ux * ux + uy * uy;
            const float t = l2 > 0 ? std::clamp(((x - c.a[0]) * ux + (y - c.a[1]) * uy) / l2, 0.0f, 1.0f) : 0.0f;
            if (std::hypot(x - c.a[0] - t * ux, y - c.a[1] - t * uy) > f.R - 0.02f) return;
            const float bas = PlusBasMouvement(f, c.a, c.b, x, y);
            const float attendu = std::clamp(bas, 0.0f, 10.0f);
            EXPECT_NEAR(Epaisseur(g, i, j), attendu, 0.002f) << c.nom << " " << x << " " << y;
            if (attendu >= 10.0f || attendu <= 0.0f) return;
            // The surface's normal from its slopes, brought into the grid, and its shade.
            const float d = 0.002f;
            const float n[3] = {
                (PlusBasMouvement(f, c.a, c.b, x + d, y) - PlusBasMouvement(f, c.a, c.b, x - d, y)) / (2 * d),
                (PlusBasMouvement(f, c.a, c.b, x, y + d) - PlusBasMouvement(f, c.a, c.b, x, y - d)) / (2 * d), -1.0f};
            float ng[3];
            ZBDirectionVersGrille(&g->vue, n, ng);
            const float l = std::sqrt(ng[0] * ng[0] + ng[1] * ng[1] + ng[2] * ng[2]);
            for (float& v : ng) v /= l;
            const ZBTuile* tg = ZBTuileCellule(g, i, j);
            const int e = tg->tetes[(j - tg->y0) * tg->w + (i - tg->x0)];
            ++rayons;
            // Off the creases, where the slopes change side by side.
            if (std::abs(int(tg->entrees[e].ombre) - int(ZBOmbre(noyau.k, ng))) > 3) ++ombres;
        });
        EXPECT_GT(rayons, 1000) << c.nom;
        EXPECT_LE(ombres, rayons / 50) << c.nom;
    }
}

// A shallow pass cuts only a band about its path, so that most tiles of its footprint lie where
// the cutter passes above the material and are passed over whole: every ray the cutter dips
// into is cut, however far from the path its tile lies, and no other ray is touched.
TEST(Balayage, AShallowPassCutsEveryRayItDipsIntoAndNoOther)
{
    struct Cas {
        const char* nom;
        float rho, profondeur;
        float a[3], b[2]; // the first end's height above the second's
    } cas[] = {
        {"ball along X, 0.05 mm", 3, 0.05f, {2.3f, 10.17f, 0}, {17.9f, 10.17f}},
        {"ball askew, 0.4 mm", 3, 0.4f, {3.1f, 4.2f, 0}, {16.4f, 14.9f}},
        {"ball plunge, 1.5 mm", 3, 1.5f, {9.13f, 9.71f, 4}, {9.13f, 9.71f}},
        {"ball ramp down to 0.2 mm", 3, 0.2f, {3.6f, 15.8f, 0.4f}, {16.2f, 5.1f}},
        {"torus askew, 0.3 mm", 1, 0.3f, {15.2f, 3.3f, 0}, {4.9f, 16.1f}},
        {"torus along Y, 1.2 mm", 1, 1.2f, {8.77f, 2.5f, 0}, {8.77f, 17.6f}},
    };
    for (const Cas& c : cas) {
        RunNoyau noyau;
        ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
        Fraise f(noyau.k, 3.0f, c.rho, 15.0f, 0.01f);
        const float a[3] = {c.a[0], c.a[1], 10.0f - c.profondeur + c.a[2]},
                    b[3] = {c.b[0], c.b[1], 10.0f - c.profondeur};
        const std::vector<float> avant = Epaisseurs(g);
        Deplace(noyau.k, f, g, a, b);
        ASSERT_EQ(f.outil.mouvement.actif, 1) << c.nom;
        int coupes = 0, ecarts = 0;
        ChaqueRayon(g, [&](int i, int j, float x, float y) {
            if (avant[size_t(j * g->nx + i)] <= 0.0f) return; // off the stock
            const float attendu = std::clamp(PlusBasMouvement(f, a, b, x, y), 0.0f, 10.0f);
            if (std::fabs(attendu - 10.0f) < 0.005f) return; // within the tolerance of the top
            if (attendu < 10.0f) ++coupes;
            if (std::fabs(Epaisseur(g, i, j) - attendu) > 0.002f) ++ecarts;
        });
        EXPECT_GT(coupes, 200) << c.nom;
        EXPECT_EQ(ecarts, 0) << c.nom;
    }
}

// The closed-form cut passes most rays on their cells' ceilings: material put back on a cut
// surface, whichever way, is cut again by the same move.
TEST(Balayage, MaterialPutBackAfterACutIsCutAgain)
{
    struct Cas {
        const char* nom;
        void (*insere)(ZBGrilleTuiles*, int, int, const ZBEntree&, ZBCompteRendu&);
    } cas[] = {{"sorted insertion", ZBInsereEntree}, {"unique insertion", ZBInsereEntreeUnique}};
    const float a[3] = {4.31f, 10.23f, 7.3f}, b[3] = {15.71f, 9.43f, 7.3f};
    for (const Cas& c : cas) {
        RunNoyau noyau;
        ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
        Fraise f(noyau.k, 3.0f, 3.0f, 15.0f, 0.01f);
        const std::vector<float> avant = Epaisseurs(g);
        Deplace(noyau.k, f, g, a, b);
        ASSERT_EQ(f.outil.mouvement.actif, 1) << c.nom;
        const std::vector<float> apres = Epaisseurs(g);
        // A slab 1 to 2 mm above the stock on every cut ray, under the cutter's top.
        const float dessus[3] = {0, 0, 11.0f};
        float q[3];
        ZBVersGrille(&g->vue, dessus, q);
        ZBCompteRendu cr;
        int remis = 0;
        for (int j = 0; j < g->ny; ++j)
            for (int i = 0; i < g->nx; ++i)
                if (apres[size_t(j * g->nx + i)] < avant[size_t(j * g->nx + i)] - 1e-4f) {
                    for (float z : {q[2] + 1.0f, q[2]}) {
                        ZBEntree e{};
                        e.profondeur = z;
                        c.insere(g, i, j, e, cr);
                    }
                    ++remis;
                }
        ZBResumeGrille(g);
        ASSERT_GT(remis, 1000) << c.nom;
        for (int t = 0; t < g->tuilesX * g->tuilesY; ++t) EXPECT_TRUE(ZBPlafondsCoherents(&g->tuiles[t])) << c.nom;
        Deplace(noyau.k, f, g, a, b);
        const std::vector<float> encore = Epaisseurs(g);
        int ecarts = 0;
        for (size_t r = 0; r < apres.size(); ++r)
            if (std::fabs(encore[r] - apres[r]) > 1e-4f) ++ecarts;
        EXPECT_EQ(ecarts, 0) << c.nom;
    }
}

// The hull's depth range over a tile: what the cutter compares with the tile's own range
// before it rasterises anything there.
TEST(Balayage, TheHullBoundsTheSweptDepthsOverEachTile)
{
    RunNoyau noyau;
    ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
    Fraise f(noyau.k, 3.0f, 0.0f, 15.0f, 0.1f);
    f.outil.exact = 0;
    const float debut[6] = {4, 10, 7, 0, 0, 1}, fin[6] = {16, 10, 7, 0, 0, 1};
    ASSERT_EQ(ZBBalaieOutil(&f.outil, g, fin, debut), 1);
    ASSERT_EQ(f.outil.nbEnveloppe, 8);
    int plage[4];
    ZBPlageTuiles(noyau.k, g, &f.outil, plage);
    EXPECT_EQ(f.outil.nbFaces, 6);
    auto bornes = [&](float x, float y, float& min, float& max) {
        const float p[3] = {x, y, 0};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        ZBTuile* t = ZBTuileCellule(g, int(q[0]), int(q[1]));
        min = ZB_VIDE_MIN;
        max = ZB_VIDE_MAX;
        ZBBornesEnveloppe(t, &f.outil, &min, &max);
    };
    float min, max;
    bornes(10, 10, min, max); // under the middle of the motion: the box from the tip up
    EXPECT_NEAR(min, 70.0f, 1e-3f);
    EXPECT_NEAR(max, 220.0f, 1e-3f);
    bornes(10, 1, min, max); // beside it: nothing
    EXPECT_EQ(min, ZB_VIDE_MIN);
    EXPECT_EQ(max, ZB_VIDE_MAX);
    EXPECT_EQ(plage[0], 0);
    EXPECT_LE(plage[2], 11);
}

TEST(Balayage, ARejectedMotionLeavesTheGridAndItsChangedRangeAlone)
{
    RunNoyau noyau;
    ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
    Fraise f(noyau.k, 3.0f, 0.0f, 15.0f, 0.1f);
    const double v0 = ZBVolumeGrille(g);
    ZBPlageModifiee plage;
    ZBPlageVide(g, &plage);
    const float a[3] = {30, 10, 8}, b[3] = {35, 10, 8};
    Deplace(noyau.k, f, g, a, b, 1, &plage);
    EXPECT_EQ(ZBVolumeGrille(g), v0);
    EXPECT_EQ(plage.x0, g->tuilesX);
    EXPECT_EQ(plage.x1, 0);
    // A cut widens the range to the tiles the motion's hull covers.
    const float c[3] = {2, 2, 9}, d[3] = {6, 2, 9};
    Deplace(noyau.k, f, g, c, d, 1, &plage);
    EXPECT_LT(ZBVolumeGrille(g), v0);
    EXPECT_EQ(plage.x0, 0);
    EXPECT_EQ(plage.y1 * 18 > g->ny - 55, true); // rows of y = 2 mm lie at the bottom of the grid
    EXPECT_GE(plage.x1, 5);
    EXPECT_LE(plage.x1, 7);
}

// The identifiers of the faces a motion cuts: plain, marked as alert, or marked as the holder's.
TEST(Balayage, SurfacesCutUnderAlertCarryTheirMark)
{
    struct Cas {
        const char* nom;
        int alerte, code;
        float coupe; // cutting flag of the whole profile
        uint32_t marque;
        int derniere;
    } cas[] = {
        {"normal cut", 0, 0, 1.0f, 0, 0},
        {"alert on every surface", 1, 1, 1.0f, ZB_MARQUE_ALERTE, 1},
        {"code 3, cutting surfaces stay plain", 3, 3, 1.0f, 0, 0},
        {"code 3, non-cutting surfaces are marked", 3, 3, 0.0f, ZB_MARQUE_ALERTE, 3},
        {"the holder's pass", 5, 5, 0.0f, ZB_MARQUE_PORTE_OUTIL, 5},
    };
    for (const Cas& c : cas)
        for (int exact = 0; exact < 2; ++exact) {
            RunNoyau noyau;
            ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
            Fraise f(noyau.k, 3.0f, 0.0f, 15.0f, 0.1f);
            f.outil.exact = exact;
            for (int i = 0; i < f.outil.nbPoints; ++i) f.outil.points[i].coupe = c.coupe;
            noyau.k.ZBAlerteMouvement = c.alerte;
            noyau.k.ZBAlerteGrille = c.code;
            noyau.k.ZBDerniereAlerte = 0;
            const float a[3] = {10, 10, 12}, b[3] = {10, 10, 7};
            Deplace(noyau.k, f, g, a, b, 0x01000007u); // the identifier keeps its low 24 bits
            const float centre[3] = {10, 10, 0};
            float q[3];
            ZBVersGrille(&g->vue, centre, q);
            ZBTuile* t = ZBTuileCellule(g, int(q[0]), int(q[1]));
            ASSERT_TRUE(t && t->tetes) << c.nom;
            const int e = t->tetes[(int(q[1]) - t->y0) * t->w + (int(q[0]) - t->x0)];
            ASSERT_GE(e, 0) << c.nom;
            EXPECT_NEAR(t->entrees[e].profondeur, 70.0f, 0.01f) << c.nom; // the new floor at 7 mm
            // The surface carries the motion's low 24 bits and the mark of the cut.
            const uint32_t id = t->entrees[e].identifiant;
            EXPECT_EQ(id & 0x00FFFFFFu, 0x7u) << c.nom;
            EXPECT_EQ(id & ZB_MARQUES_ALERTE, c.marque) << c.nom;
            if (!c.marque) {
                EXPECT_EQ(id, 0x7u) << c.nom;
            }
            EXPECT_EQ(t->entrees[e].couleur, 0) << c.nom; // row 0's colour
            EXPECT_EQ(noyau.k.ZBDerniereAlerte, c.derniere) << c.nom;
        }
}

TEST(Balayage, StandardProfilesHaveTheLayoutTheirSweepsRead)
{
    struct Cas {
        float rho;
        int genre;
    } cas[] = {{0.0f, 1}, {3.0f, 2}, {1.0f, 3}};
    for (const Cas& c : cas) {
        ZBPointProfil p[64];
        int genre = 0;
        const int n = ZBProfilFraiseStandard(3.0f, c.rho, 15.0f, 0.05f, p, 64, &genre);
        EXPECT_EQ(genre, c.genre);
        ASSERT_GE(n, 4);
        EXPECT_FLOAT_EQ(p[0].r, 0.0f);
        EXPECT_FLOAT_EQ(p[1].r, 3.0f - c.rho);
        EXPECT_FLOAT_EQ(p[1].z, 0.0f);
        EXPECT_FLOAT_EQ(p[n - 3].r, 3.0f); // the end of the corner arc
        EXPECT_FLOAT_EQ(p[n - 3].z, c.rho);
        EXPECT_FLOAT_EQ(p[n - 2].nr, 1.0f); // repeated with the side's normal
        EXPECT_FLOAT_EQ(p[n - 1].z, 15.0f);
    }
    ZBPointProfil p[4];
    EXPECT_EQ(ZBProfilFraiseStandard(0.0f, 0.0f, 10.0f, 0.1f, p, 4, nullptr), 0);
}

TEST(Balayage, AToolsOwnProfileTakesTheStandardLayoutOnlyWhenItIsAStandardCutter)
{
    // Own profiles, arcs cut at 0.01: tip, bottom, corner, side, shank, top back to the axis;
    // the flag of each point is that of the segment it starts.
    auto balle = [](float R, float haut, float coupe) {
        std::vector<ZBPointProfil> p{{0.0f, 0.0f, 0, -1, 1.0f}};
        const int m = 40;
        for (int k = 1; k <= m; ++k) {
            const double t = (M_PI / 2.0) * k / m;
            p.push_back({float(R * std::sin(t)), float(R - R * std::cos(t)), 0, 0, 1.0f});
        }
        p.push_back({R, coupe, 1, 0, 0.0f});
        p.push_back({R, haut, 0, 1, 0.0f});
        p.push_back({0.0f, haut, 0, 1, 0.0f});
        return p;
    };
    const std::vector<ZBPointProfil> plate{
        {0, 0, 0, -1, 1}, {5, 0, 1, 0, 1}, {5, 25, 1, 0, 0}, {5, 60, 0, 1, 0}, {0, 60, 0, 1, 0}};
    const std::vector<ZBPointProfil> cone{
        {0, 0, 1, -1, 1}, {5, 5, 1, 0, 1}, {5, 25, 1, 0, 0}, {5, 60, 0, 1, 0}, {0, 60, 0, 1, 0}};
    std::vector<ZBPointProfil> tipNonCoupant = plate;
    tipNonCoupant[0].coupe = 0.0f;
    std::vector<ZBPointProfil> colRetreci = plate;
    colRetreci[2].r = 4.0f; // the shank narrower than the cutter
    const struct Cas {
        const char* nom;
        std::vector<ZBPointProfil> profil;
        int genre;
        float coupe; // the height up to which the standard layout's side cuts
    } cas[] = {
        {"flat", plate, 1, 25.0f},     {"ball", balle(3.0f, 50.0f, 15.0f), 2, 15.0f},
        {"cone", cone, 0, 0.0f},       {"non-cutting tip", tipNonCoupant, 0, 0.0f},
        {"neck", colRetreci, 0, 0.0f},
    };
    for (const Cas& c : cas) {
        ZBPointProfil p[256];
        int genre = -1;
        const int n = ZBProfilBalayage(c.profil.data(), int(c.profil.size()), 0.01f, 0.1f, p, 256, &genre);
        EXPECT_EQ(genre, c.genre) << c.nom;
        if (genre == 0) {
            ASSERT_EQ(n, int(c.profil.size())) << c.nom << ": kept as it is";
            continue;
        }
        ASSERT_GE(n, 5) << c.nom;
        const float hauteur = c.profil.back().z;
        EXPECT_FLOAT_EQ(p[n - 1].z, hauteur) << c.nom << ": the full height";
        EXPECT_FLOAT_EQ(p[n - 2].z, c.coupe) << c.nom;
        EXPECT_EQ(p[n - 3].coupe, 1.0f) << c.nom << ": the side cuts up to its cutting length";
        EXPECT_EQ(p[n - 2].coupe, 0.0f) << c.nom << ": and not above";
    }
}

TEST(Balayage, PreparationClosesTheProfileAndSizesTheSweep)
{
    RunNoyau noyau;
    Fraise f(noyau.k, 5.0f, 5.0f, 30.0f, 0.1f, 3);
    const ZBOutilBalaye& o = f.outil;
    EXPECT_EQ(o.N, 17);
    EXPECT_EQ(o.couleur, 3);
    EXPECT_FLOAT_EQ(o.rmax, 5.0f);
    EXPECT_FLOAT_EQ(o.zmax, 30.0f);
    EXPECT_FLOAT_EQ(o.points[o.nbPoints - 1].r, 0.0f); // closed over the top
    EXPECT_FLOAT_EQ(o.points[o.nbPoints - 2].coupe, 0.0f);
    EXPECT_FLOAT_EQ(o.valeurLimite, 1000000.0f);
    EXPECT_GE(o.capacitePrimitives, (o.nbPoints + 2) * o.N * 8);
    Fraise fine(noyau.k, 5.0f, 5.0f, 30.0f, 0.001f);
    EXPECT_EQ(fine.outil.N, 49); // never more than 49 sectors a half turn
    ZBOutilBalaye vide;
    ZBInitOutilBalaye(&vide);
    EXPECT_EQ(ZBPrepareOutilBalaye(noyau.k, 0, 0.1f, &vide, 1), 0);
    ZBGrilleTuiles* g = GrilleBoite(noyau.k, 0, 0, 0, 20, 20, 10, 10.0f);
    const float a[6] = {1, 1, 12, 0, 0, 1}, b[6] = {1, 1, 5, 0, 0, 1};
    EXPECT_EQ(ZBBalaieOutil(&vide, g, b, a), 0); // a record without a row builds nothing
}

// What one simulation's kernel ends with after a zig-zag job over a box: the grid's fingerprint,
// its volume and the last alert. Closed form or primitives, light and alert codes are the
// kernel's own, so that two kernels that shared anything would disagree.
struct ResultatJob {
    uint64_t empreinte = 0;
    double volume = 0.0;
    int alerte = 0;
    bool operator==(const ResultatJob&) const = default;
};

ResultatJob Job(int exact, float lumiereX, int alerte, float rho)
{
    RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
    k.ZBDirectionLumiere[0] = lumiereX;
    k.ZBDirectionLumiere[1] = -0.36f;
    k.ZBDirectionLumiere[2] = 0.8f;
    k.ZBAlerteMouvement = alerte;
    k.ZBAlerteGrille = alerte;
    ZBGrilleTuiles* g = GrilleBoite(k, 0, 0, 0, 20, 20, 10, 10.0f);
    Fraise f(k, 3.0f, rho, 15.0f, 0.05f);
    f.outil.exact = exact;
    Chemin c;
    for (int passe = 0; passe < 8; ++passe) {
        const float y = 1.3f + 2.3f * float(passe);
        for (int i = 0; i <= 12; ++i) {
            const float x = passe % 2 ? 19.0f - 1.5f * float(i) : 1.0f + 1.5f * float(i);
            c.push_back({x, y, 7.0f + std::sin(x * 0.4f) + 0.1f * float(passe)});
        }
    }
    Usine(k, f, g, c);
    return ResultatJob{Empreinte(g), ZBVolumeGrille(g), k.ZBDerniereAlerte};
}

TEST(Balayage, TwoKernelsOnTwoThreadsCutAsEachDoesAlone)
{
    auto a = [] { return Job(1, 0.48f, 0, 3.0f); };
    auto b = [] { return Job(0, -0.2f, 1, 1.0f); };
    const ResultatJob seulA = a(), seulB = b();
    EXPECT_NE(seulA.empreinte, seulB.empreinte);
    EXPECT_EQ(seulB.alerte, 1);
    for (int tour = 0; tour < 3; ++tour) {
        ResultatJob ra, rb;
        std::thread ta([&] { ra = a(); });
        std::thread tb([&] { rb = b(); });
        ta.join();
        tb.join();
        EXPECT_EQ(ra, seulA) << tour;
        EXPECT_EQ(rb, seulB) << tour;
    }
}

// A job of every kind of move under alert codes that change from move to move, for a torus
// cutter of radius 0.6: zig-zag passes (level moves cut in closed form, rising ones through
// primitives), a pocket cut through the stock that empties whole tiles, a move inside it
// whose box meets no material any more, a tilting move and descending moves all over.
std::vector<ZBMouvementLot> JobMixte()
{
    std::vector<ZBMouvementLot> job;
    float precedent[3] = {-2, 1, 8};
    auto va = [&](float x, float y, float z, float ax = 0.0f) {
        ZBMouvementLot m;
        const float debut[6] = {precedent[0], precedent[1], precedent[2], 0, 0, 1};
        const float fin[6] = {x, y, z, ax, 0, std::sqrt(1.0f - ax * ax)};
        std::copy(debut, debut + 6, m.debut);
        std::copy(fin, fin + 6, m.fin);
        m.identifiant = uint32_t(job.size() + 1);
        m.alerteMouvement = m.alerteGrille = int(job.size() / 37) % 4; // 0 to 3
        job.push_back(m);
        precedent[0] = x;
        precedent[1] = y;
        precedent[2] = z;
    };
    for (int passe = 0; passe < 14; ++passe) {
        const float y = 1.0f + 1.3f * float(passe);
        for (int i = 0; i <= 16; ++i) {
            const float x = passe % 2 ? 21.0f - 1.4f * float(i) : -1.0f + 1.4f * float(i);
            va(x, y, 7.5f + (i % 5 == 0 ? 0.4f : 0.0f) + std::sin(x * 0.5f) * 0.8f);
        }
    }
    va(5.5f, 5.5f, 12.0f);
    va(5.5f, 5.5f, -1.0f);
    for (int passe = 0; passe <= 18; ++passe) {
        const float y = 5.5f + 0.4f * float(passe);
        va(passe % 2 ? 5.5f : 12.7f, y, -1.0f);
        va(passe % 2 ? 12.7f : 5.5f, y, -1.0f);
    }
    va(9.0f, 9.0f, 2.0f);
    va(9.3f, 9.1f, 2.0f);
    va(9.3f, 9.1f, 12.0f);
    va(15.0f, 15.0f, 12.0f);
    va(15.0f, 15.0f, 5.0f);
    va(16.0f, 16.0f, 5.5f, 0.3f);
    for (int i = 0; i < 60; ++i) va(float((i * 37) % 19) + 0.5f, float((i * 53) % 17) + 1.5f, 6.0f - 0.05f * float(i));
    return job;
}

// A long job for the same cutter: layers of level zig-zag passes over the block, each layer
// lower, in runs of 4,000 moves under one alert code, with a tilting move (cut through primitives)
// every 7,000 moves; about 35,000 moves in all.
std::vector<ZBMouvementLot> JobLong()
{
    std::vector<ZBMouvementLot> job;
    float precedent[6] = {-1, 0.3f, 9.6f, 0, 0, 1};
    for (int couche = 0; couche < 9; ++couche)
        for (int passe = 0; passe < 44; ++passe)
            for (int i = 0; i < 88; ++i) {
                const float x = passe % 2 ? 21.0f - 0.25f * float(i + 1) : -1.0f + 0.25f * float(i + 1);
                const float ax = job.size() % 7000 == 6999 ? 0.3f : 0.0f;
                const float fin[6] = {x, 0.3f + 0.45f * float(passe), 9.6f - 0.25f * float(couche), ax,
                                      0, std::sqrt(1.0f - ax * ax)};
                ZBMouvementLot m;
                std::copy(precedent, precedent + 6, m.debut);
                std::copy(fin, fin + 6, m.fin);
                m.identifiant = uint32_t(job.size() + 1);
                m.alerteMouvement = m.alerteGrille = int(job.size() / 4000) % 4;
                job.push_back(m);
                std::copy(fin, fin + 6, precedent);
            }
    return job;
}

// The tiles' summaries, which the cut keeps beside the lists: depth ranges, row summaries and
// depth arrays, bit for bit.
uint64_t EmpreinteResumes(const ZBGrilleTuiles* g)
{
    uint64_t h = 1469598103934665603ull;
    auto mele = [&](const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            h ^= static_cast<const unsigned char*>(p)[i];
            h *= 1099511628211ull;
        }
    };
    for (int t = 0; t < g->tuilesX * g->tuilesY; ++t) {
        const ZBTuile& u = g->tuiles[t];
        mele(&t, sizeof t);
        if (!u.tetes) continue;
        mele(&u.profondeurMin, sizeof u.profondeurMin);
        mele(&u.profondeurMax, sizeof u.profondeurMax);
        for (int j = 0; j < u.h; ++j) {
            mele(&u.lignes[j].drapeau, 1);
            mele(&u.lignes[j].min, sizeof(float));
            mele(&u.lignes[j].max, sizeof(float));
        }
        if (u.plafonds) mele(u.plafonds, sizeof(float) * size_t(u.w * u.h));
        if (u.suivantes) mele(u.suivantes, sizeof(float) * size_t(u.w * u.h));
    }
    return h;
}

struct ResultatLot {
    uint64_t empreinte = 0, resumes = 0;
    int touches = 0, derniereAlerte = 0;
    std::vector<int> alertes;
    int plage[4] = {};
    bool operator==(const ResultatLot& autre) const
    {
        return empreinte == autre.empreinte && resumes == autre.resumes && touches == autre.touches &&
               derniereAlerte == autre.derniereAlerte && alertes == autre.alertes &&
               std::equal(plage, plage + 4, autre.plage);
    }
};

// The job cut move after move (fils 0) or as one batch on fils threads, by default with the
// torus cutter.
ResultatLot CoupeJob(const std::vector<ZBMouvementLot>& job, int fils, float rayon = 0.6f, float coin = 0.2f)
{
    RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
    ZBGrilleTuiles* g = GrilleBoite(k, 0, 0, 0, 20, 20, 10, 10.0f);
    Fraise f(k, rayon, coin, 15.0f, 0.05f);
    ZBPlageModifiee plage;
    ZBPlageVide(g, &plage);
    ResultatLot r;
    r.alertes.assign(job.size(), 0);
    if (fils == 0) {
        for (size_t i = 0; i < job.size(); ++i) {
            k.ZBAlerteMouvement = job[i].alerteMouvement;
            k.ZBAlerteGrille = job[i].alerteGrille;
            const int avant = k.ZBDerniereAlerte;
            k.ZBDerniereAlerte = 0;
            if (ZBBalaieOutil(&f.outil, g, job[i].fin, job[i].debut)) {
                ++r.touches;
                ZBCoupeGrille(k, g, job[i].identifiant, &f.outil, &plage);
            }
            r.alertes[i] = k.ZBDerniereAlerte;
            if (!k.ZBDerniereAlerte) k.ZBDerniereAlerte = avant;
        }
    } else {
        r.touches = ZBCoupeLot(k, g, &f.outil, job.data(), int(job.size()), fils, &plage, r.alertes.data());
    }
    r.empreinte = Empreinte(g);
    r.resumes = EmpreinteResumes(g);
    r.derniereAlerte = k.ZBDerniereAlerte;
    r.plage[0] = plage.x0;
    r.plage[1] = plage.y0;
    r.plage[2] = plage.x1;
    r.plage[3] = plage.y1;
    return r;
}

TEST(Balayage, ABatchOnSeveralThreadsCutsAsOneThreadMoveAfterMove)
{
    const std::vector<ZBMouvementLot> job = JobMixte();
    const ResultatLot seul = CoupeJob(job, 0);
    // The job exercises what has to stay in order: alerts raised, moves whose box meets no
    // material any more (inside the pocket), moves through primitives between the others.
    EXPECT_GT(std::count_if(seul.alertes.begin(), seul.alertes.end(), [](int a) { return a != 0; }), 10);
    EXPECT_LT(seul.touches, int(job.size()) - 15);
    for (int fils : {1, 2, 5}) EXPECT_EQ(CoupeJob(job, fils), seul) << fils << " threads";
}

// A long batch is set up window after window while the threads cut the windows before, under
// alert codes that change from run to run and with moves through primitives between: none of
// it shows in the grid, the alerts or the changed range.
TEST(Balayage, ALongBatchOnSeveralThreadsCutsAsOneThreadMoveAfterMove)
{
    const std::vector<ZBMouvementLot> job = JobLong();
    const ResultatLot seul = CoupeJob(job, 0);
    EXPECT_GT(std::count_if(seul.alertes.begin(), seul.alertes.end(), [](int a) { return a != 0; }), 1000);
    EXPECT_EQ(CoupeJob(job, 4), seul);
}

// The closed-form cut's SSE2 loops, which processors without AVX2 run, cut as its AVX2 ones:
// the mixed job with a torus, a ball and a flat cutter, bit for bit, grid and summaries. The
// cutters of 6 mm cover whole tiles (18 cells a side), whose rays the AVX2 cut chooses and, on
// fresh material, lowers a tile at a time.
TEST(Balayage, TheSse2AndAvx2LoopsOfTheClosedFormCutCutTheSame)
{
    if (!ZBCoupeAvx2) GTEST_SKIP() << "no AVX2 loops on this processor or build";
    const std::vector<ZBMouvementLot> job = JobMixte();
    const struct {
        float rayon, coin;
    } fraises[] = {{0.6f, 0.2f}, {0.6f, 0.6f}, {0.6f, 0.0f}, {3.0f, 0.0f}, {3.0f, 3.0f}, {3.0f, 1.0f}};
    for (const auto& fraise : fraises) {
        const ResultatLot avx2 = CoupeJob(job, 0, fraise.rayon, fraise.coin);
        ZBCoupeAvx2 = false;
        const ResultatLot sse2 = CoupeJob(job, 0, fraise.rayon, fraise.coin);
        ZBCoupeAvx2 = true;
        EXPECT_EQ(sse2, avx2) << "radius " << fraise.rayon << ", corner radius " << fraise.coin;
    }
}

} // namespace
