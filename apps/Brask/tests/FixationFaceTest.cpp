/*
 * Checks FixFace on trimmed faces built by hand, without any transmit file. Edges go in as curves
 * in space and must come out as polylines in the parameters of their surface, three numbers to a
 * point. The fixture supplies the context FixFace works in and a trace file, because the reason of
 * a refusal is written there and the return value does not give it. Planes, cylinders and a sphere
 * are covered, with cases that must be refused.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "apps/Brask/FixationFace.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The face fixing with its trace stream in a file of its own.
class FixationFaceTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_run.trace = std::fopen(m_dossier.Hote("trace.txt").c_str(), "w+");
        ASSERT_NE(m_run.trace, nullptr);
    }
    void TearDown() override { std::fclose(m_run.trace); }
    bool Fixe(EntSurfTrimmee& face, const char* type) { return FixFace(face, type, m_contexte); }
    std::string Trace()
    {
        // The file is read by its path, apart from the stream, so messages still held in the
        // stream's buffer would be missed.
        std::fflush(m_run.trace);
        return m_dossier.Lit("trace.txt");
    }

    DossierTemporaire m_dossier;
    RunBrask m_run;
    GrilleBSurface m_grille;
    // Initialised from the two members above, so it has to be declared after them.
    ContexteFace m_contexte{m_run, m_grille};
};

// A full circle about Z at height z, starting at (r, 0, z). Reversing v changes its direction: a
// quarter turn on, the point is (0, r, z), or (0, -r, z) when inverse is set.
EntRef Cercle(double r, double z, bool inverse)
{
    auto c = std::make_unique<EntConique>();
    c->c[2] = z;
    c->u[0] = r;
    c->v[1] = inverse ? -r : r;
    c->a1 = 2 * kPi;
    return EntRef(kEntConique, std::move(c));
}

// A cylinder of radius 10 about Z as the body walk builds it, and the loops of circles given.
EntSurfTrimmee Cylindre(const std::vector<std::pair<double, bool>>& cercles)
{
    EntSurfTrimmee face;
    auto r = std::make_unique<EntSurfRevolution>();
    r->x[0] = 1;
    r->y[1] = -1; // turned so that its normal points away from the axis
    r->angle1 = 2 * kPi;
    auto g = std::make_unique<EntLigne>();
    // The generatrix starts as the short segment from (10, 0, 0) to (10, 0, 1), whatever the
    // circles are; fitting it to them is left to FixFace.
    g->a[0] = g->b[0] = 10;
    g->b[2] = 1;
    r->generatrice = EntRef(kEntLigne, std::move(g));
    face.surface = EntRef(kGenreRevolution, std::move(r));
    for (const auto& [z, inverse] : cercles) {
        AppendLoop(face);
        AppendEdge(face.boucles.back(), 3).courbe = Cercle(10, z, inverse);
    }
    return face;
}

} // namespace

TEST_F(FixationFaceTest, PlaneEdgesBecomePolylinesOfTheirParameters)
{
    EntSurfTrimmee face;
    auto p = std::make_unique<EntPlan>();
    p->o[2] = 5;
    p->u[0] = 1;
    p->v[1] = 1;
    face.surface = EntRef(kGenrePlan, std::move(p));
    AppendLoop(face);
    auto l = std::make_unique<EntLigne>();
    l->a[0] = 1;
    l->a[2] = 5;
    l->b[1] = 2;
    l->b[2] = 5;
    EntArete& ligne = AppendEdge(face.boucles[0], 3);
    ligne.courbe = EntRef(kEntLigne, std::move(l));
    AppendEdge(face.boucles[0], 3).courbe = Cercle(3, 5, false);
    ASSERT_TRUE(Fixe(face, "PLANE"));
    const EntPolyligne& droite = *face.boucles[0].aretes[0].courbe.As<EntPolyligne>();
    // The plane has its origin at (0, 0, 5), u along X and v along Y. The ends (1, 0, 5) and (0,
    // 2, 5) thus become (1, 0) and (0, 2), each followed by a zero.
    EXPECT_EQ(droite.points, (std::vector<double>{1, 0, 0, 0, 2, 0}));
    EXPECT_EQ(face.boucles[0].aretes[0].flag, 2u + 0x1000000u);
    EXPECT_GT(face.boucles[0].aretes[1].courbe.As<EntPolyligne>()->NbPoints(), 100);

    EntSurfTrimmee nurbs;
    nurbs.surface = EntRef(kGenrePlan, std::make_unique<EntPlan>());
    AppendLoop(nurbs);
    // A NURBS edge is refused on a plane, with a message in the trace.
    AppendEdge(nurbs.boucles[0], 3).courbe = EntRef(kEntNurbsCourbe, std::make_unique<EntNurbsCourbe>());
    EXPECT_FALSE(Fixe(nurbs, "PLANE"));
    EXPECT_NE(Trace().find("*** cannot fix PLAN ***\n"), std::string::npos);
    EntSurfTrimmee autre;
    EXPECT_TRUE(Fixe(autre, "OTHER")) << "other types are left as they are";
}

TEST_F(FixationFaceTest, CylinderFacesNeedTwoCyclesAndTheirGeneratrixIsCutToThem)
{
    // Two circles in opposite directions bound the band. The generatrix, first from z = 0 to z =
    // 1, must then run from -4 to 6, and the two loops must become one.
    EntSurfTrimmee bande = Cylindre({{-4, false}, {6, true}});
    ASSERT_TRUE(Fixe(bande, "CYLINDER"));
    const EntLigne& g = *bande.surface.As<EntSurfRevolution>()->generatrice.As<EntLigne>();
    EXPECT_DOUBLE_EQ(g.a[2], -4.0);
    EXPECT_DOUBLE_EQ(g.b[2], 6.0);
    ASSERT_EQ(bande.boucles.size(), 1u);
    // The first number of each point is the position along the cut generatrix: z = -4 gives 0 and
    // z = 6 gives 1. The test asks for these bounds exactly.
    double tmin = 1e9, tmax = -1e9;
    const std::vector<double>& p = bande.boucles[0].aretes[0].courbe.As<EntPolyligne>()->points;
    for (size_t i = 0; i < p.size(); i += 3) {
        tmin = std::min(tmin, p[i]);
        tmax = std::max(tmax, p[i]);
    }
    EXPECT_EQ(tmin, 0.0);
    EXPECT_EQ(tmax, 1.0);

    EntSurfTrimmee seul = Cylindre({{0, false}});
    EXPECT_FALSE(Fixe(seul, "CYLINDER"));
    EXPECT_NE(Trace().find("*** < 2 cycles dans 1 CYLINDRE ***\n"), std::string::npos);
    // A third circle is reported in the trace; the result of the call is left unchecked here.
    EntSurfTrimmee trois = Cylindre({{0, false}, {1, true}, {2, false}});
    Fixe(trois, "CYLINDER");
    EXPECT_NE(Trace().find("*** > 2 cycles dans 1 CYLINDRE ***\n"), std::string::npos);
    EntSurfTrimmee vide = Cylindre({});
    EXPECT_FALSE(Fixe(vide, "CYLINDER")) << "a face without extent along its generatrix";
}

TEST_F(FixationFaceTest, SphereLoopOverAPoleGetsThePolePointsAndClosesInParameters)
{
    // A sphere of radius 10 and a loop over the north pole from (10, 0, 0) to (-10, 0, 0),
    // back along the equator through (0, -10, 0).
    EntSurfTrimmee face;
    auto r = std::make_unique<EntSurfRevolution>();
    r->x[0] = 1;
    r->y[1] = 1;
    auto k = std::make_unique<EntConique>();
    // The generatrix is a half circle from the south pole at 0, through (10, 0, 0) at pi / 2, to
    // the north pole at pi. The first parameter expected below is this angle, the second the turn
    // about Z.
    k->u[2] = -10;
    k->v[0] = 10;
    k->a1 = kPi;
    r->generatrice = EntRef(kEntConique, std::move(k));
    face.surface = EntRef(kGenreRevolution, std::move(r));
    AppendLoop(face);
    const double c = 10 * std::sqrt(0.5);
    AppendEdge(face.boucles[0], 3).courbe = Polyligne({10, 0, 0, c, 0, c, -c, 0, c, -10, 0, 0, 0, -10, 0, 10, 0, 0});
    ASSERT_TRUE(Fixe(face, "SPHERE"));
    const std::vector<double>& p = face.boucles[0].aretes[0].courbe.As<EntPolyligne>()->points;
    // The crossing of the pole stores its two points, then the turn round the axis is undone.
    const double attendus[][2] = {{kPi / 2, 0},    {3 * kPi / 4, 0},    {kPi, 0},    {kPi, -kPi}, {3 * kPi / 4, -kPi},
                                  {kPi / 2, -kPi}, {kPi / 2, -kPi / 2}, {kPi / 2, 0}};
    // Six points go in and eight come out, the two added ones being the pole seen from each side,
    // (pi, 0) and (pi, -pi). The far side is taken at -pi and not at pi, so the way back through
    // (0, -10, 0) at -pi / 2 ends at 0, where the loop began.
    ASSERT_EQ(p.size(), 3 * std::size(attendus));
    for (size_t i = 0; i < std::size(attendus); ++i) {
        EXPECT_NEAR(p[3 * i], attendus[i][0], 1e-9) << i;
        EXPECT_NEAR(p[3 * i + 1], attendus[i][1], 1e-9) << i;
    }
}
