/*
 * Checks the inverse-kinematics solvers against the machine's own frames. The usual path is to
 * draw a random pose, derive a target from it, let the solver compute registers, then feed those
 * registers back through GetRepereEntite and compare points and axes. A solver needs a machine and
 * a successful Init, which ties it to given registers, before Resout gives anything but 0. Angles
 * in positions are degrees. The generators have fixed seeds, so an iteration number in a failure
 * message points to the same draw on the next run with the same library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <random>

#include "core/geometry/NCAngle.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCPPPRR.h"
#include "machine/kinematics/NCRRP.h"
#include "machine/kinematics/NCRRPS.h"
#include "machine/kinematics/NCTricept5.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/ReperesMachine.h"
#include "machine/model/tests/MachinesDefinition.h"

namespace {

using essai::Entite;

bool Proche(const NCVecteur3D& a, const NCVecteur3D& b, float tol) { return a.EgalAvecTolerance(b, tol); }

// The tests count on the registers reading 0 after sizing, and set only those that define the
// pose.
NCMachinePosition Zero(NCMachine& m)
{
    NCMachinePosition p;
    p.SetNbRegistres(UINT(m.GetNbRegistres()));
    return p;
}

bool Finie(NCMachinePosition& p)
{
    for (UINT i = 0; i < p.GetNombre(); ++i)
        if (!std::isfinite(p.Get(i))) return false;
    return true;
}

// Where the end of jack k of the Tricept is, carried by the arm and carried by the platform.
void BoutsVerin(NCMachine& m, NCMachinePosition& p, int k, NCVecteur3D& parBras, NCVecteur3D& parPlateforme)
{
    // Jack k holds entities 4 + 4k to 7 + 4k, so its end is entity 7, 11 or 15. The same point c
    // goes through the frame of the arm and that of the platform; the two results coincide only
    // when the jack's registers close the loop.
    NCMachineEntite* bout = m.GetEntite(7 + 4 * k);
    const NCVecteur3D c = bout->GetLiaison().GetCentre();
    parBras = m.GetRepereEntite(bout, p).TransformePoint(c);
    parPlateforme = m.GetRepereEntite(m.GetEntite(3), p).TransformePoint(c);
}

TEST(NCRRP, EveryJackReachesThePlatformItCarries)
{
    NCMachine m;
    essai::Tricept(m);
    NCRRP solveurs[3];
    for (int k = 0; k < 3; ++k) {
        solveurs[k].SetMachine(&m);
        // Each jack takes six registers: two rotations, one translation and three for the end
        // joint. Jack 1 therefore starts at 9, its linear axis is 11 and its end joint starts at
        // 12.
        ASSERT_TRUE(solveurs[k].Init(3 + 6 * k, 4 + 6 * k, 5 + 6 * k, 6 + 6 * k)) << k;
        // At rest the arm spans 150 sideways and 800 in depth, about 813.94 in length. Extensions
        // are counted from this length, not from zero.
        EXPECT_NEAR(solveurs[k].GetLongueurReference(), std::sqrt(150.0f * 150.0f + 800.0f * 800.0f), 1e-2f);
        EXPECT_EQ(solveurs[k].GetSens(), 1);
    }
    std::mt19937 alea(7);
    std::uniform_real_distribution<float> angle(-20, 20), course(-150, 150);
    for (int essai = 0; essai < 100; ++essai) {
        NCMachinePosition p = Zero(m);
        p.Set(0, angle(alea));
        p.Set(1, angle(alea));
        p.Set(2, course(alea));
        for (int k = 0; k < 3; ++k) {
            // The platform registers 0 to 2 must be set before this call: the solver reads the
            // pose from p and writes the jack's own registers into the same position.
            ASSERT_EQ(solveurs[k].Resout(p), 1) << essai;
            NCVecteur3D parBras, parPlateforme;
            BoutsVerin(m, p, k, parBras, parPlateforme);
            EXPECT_TRUE(Proche(parBras, parPlateforme, 0.05f)) << essai << " jack " << k;
            // The current length is the one the linear register gives.
            EXPECT_NEAR(solveurs[k].GetLongueur(), solveurs[k].GetLongueurReference() + p.Get(UINT(5 + 6 * k)), 1e-3f);
        }
    }
}

TEST(NCRRP, InitChecksTheAxesAndHappensOnce)
{
    NCMachine m;
    essai::Tricept(m);
    NCRRP sansMachine;
    EXPECT_FALSE(sansMachine.Init(3, 4, 5, 6));
    NCMachinePosition p = Zero(m);
    // Without a successful Init the solver reports no solution.
    EXPECT_EQ(sansMachine.Resout(p), 0);
    const struct {
        const char* nom;
        int r[4];
    } refus[] = {
        {"a linear first axis", {5, 4, 5, 6}},
        {"a rotary third axis", {3, 4, 4, 6}},
        {"a register nothing drives", {3, 4, 5, 99}},
    };
    for (const auto& c : refus) {
        NCRRP s(&m);
        EXPECT_FALSE(s.Init(c.r, 4)) << c.nom;
        EXPECT_FALSE(s.IsInitialise()) << c.nom;
    }
    NCRRP s(&m);
    ASSERT_TRUE(s.Init(3, 4, 5, 6));
    // These registers would be refused by a first Init. Once initialised, the solver answers true
    // without looking at them, and entity 0 below is still the one on register 3.
    EXPECT_TRUE(s.Init(5, 5, 5, 5));
    EXPECT_EQ(s.GetEntite(0), m.GetEntite(4));
    EXPECT_EQ(s.GetSolveurRRP(nullptr), &s);
    EXPECT_EQ(s.GetSolveurRRPS(nullptr), nullptr);
}

TEST(NCRRP, UnsolvableRotationsStillWriteTheExtension)
{
    // Both foot rotations about Z cannot tilt the arm: no rotation, but the extension is set.
    NCMachine m;
    Entite(m, "base", 0, -1, -1)->GetLiaison().SetFixe(NCRepere3D::Identite);
    NCMachineEntite* plateforme = Entite(m, "plateau", 1, 0, 0);
    plateforme->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1000, 1000);
    Entite(m, "r1", 2, 0, 1)->GetLiaison().SetRotation(NCVecteur3D(100, 0, 0), NCVecteur3D(0, 0, 1), -360, 360);
    Entite(m, "r2", 3, 2, 2)->GetLiaison().SetRotation(NCVecteur3D(100, 0, 0), NCVecteur3D(0, 0, 1), -360, 360);
    Entite(m, "p", 4, 3, 3)->GetLiaison().SetTranslation(NCVecteur3D(-1, 0, 0), -1000, 1000);
    NCMachineEntite* bout = Entite(m, "bout", 5, 4, 4);
    bout->GetLiaison().SetRotule(NCVecteur3D(0, 0, 0), -1, 1, -1, 1, -1, 1);
    bout->SetAncrageId(1);
    m.MiseAJour();
    NCRRP s(&m);
    ASSERT_TRUE(s.Init(1, 2, 3, 4));
    NCMachinePosition p = Zero(m);
    // The end point moves to (0, 0, 100) while the foot stays at (100, 0, 0). Turning about Z
    // keeps the arm at height 0, so no pair of angles can aim it there.
    p.Set(0, 100); // the end point rises 100 above the foot plane
    p.Set(1, 33);
    EXPECT_EQ(s.Resout(p), 0);
    // The arm was 100 long and must now be 141.42, so the extension is 41.42. It depends on the
    // distance alone, which is why it can be written when the angles cannot.
    EXPECT_NEAR(p.Get(3), std::sqrt(2.0f) * 100 - 100, 1e-2f);
    // The rotation registers keep their previous values on failure; 33 was set to detect an
    // overwrite.
    EXPECT_EQ(p.Get(1), 33.0f);
    EXPECT_TRUE(Finie(p));
}

TEST(NCRRPS, TheWristFollowsThePlatform)
{
    // A platform on a free joint, reached by an arm whose wrist keeps the third wrist axis
    // along the platform's Z axis.
    NCMachine m;
    Entite(m, "base", 0, -1, -1)->GetLiaison().SetFixe(NCRepere3D::Identite);
    NCMachineEntite* plateforme = Entite(m, "plateau", 1, 0, 0);
    // The free joint takes registers 0 to 5, three translations then three rotations, so the arm's
    // registers start at 6.
    plateforme->GetLiaison().SetType(NCLiaison::LIBRE);
    const NCVecteur3D pied(300, 0, 0), bout(100, 0, -600);
    // From foot to end the arm is (-200, 0, -600), about 632.46 long; the linear axis slides along
    // that direction.
    NCVecteur3D bras = bout - pied;
    bras.Normalise();
    Entite(m, "r1", 2, 0, 6)->GetLiaison().SetRotation(pied, NCVecteur3D(0, 0, 1), -360, 360);
    Entite(m, "r2", 3, 2, 7)->GetLiaison().SetRotation(pied, NCVecteur3D(0, 1, 0), -360, 360);
    Entite(m, "p", 4, 3, 8)->GetLiaison().SetTranslation(bras, -1000, 1000);
    Entite(m, "w1", 5, 4, 9)->GetLiaison().SetRotation(bout, NCVecteur3D(1, 0, 0), -360, 360);
    Entite(m, "w2", 6, 5, 10)->GetLiaison().SetRotation(bout, NCVecteur3D(0, 1, 0), -360, 360);
    NCMachineEntite* w3 = Entite(m, "w3", 7, 6, 11);
    w3->GetLiaison().SetRotation(bout, NCVecteur3D(0, 0, 1), -360, 360);
    // Anchoring the last wrist entity to the platform closes the loop.
    w3->SetAncrageId(1);
    m.MiseAJour();
    NCRRPS s(&m);
    ASSERT_TRUE(s.Init(6, 7, 8, 9, 10, 11));
    EXPECT_EQ(s.GetSolveurRRPS(nullptr), &s);
    std::mt19937 alea(11);
    std::uniform_real_distribution<float> petit(-15, 15), translation(-60, 60);
    for (int essai = 0; essai < 100; ++essai) {
        NCMachinePosition p = Zero(m);
        for (UINT r = 0; r < 3; ++r) p.Set(r, translation(alea));
        for (UINT r = 3; r < 6; ++r) p.Set(r, petit(alea));
        ASSERT_EQ(s.Resout(p), 1) << essai;
        const NCRepere3D porte = m.GetRepereEntite(w3, p);
        const NCRepere3D plateau = m.GetRepereEntite(plateforme, p);
        // Both checks are blind to the last wrist angle: bout lies on the axis of w3 and a turn
        // about Z leaves Z unchanged. They verify position and axis direction only.
        EXPECT_TRUE(Proche(porte.TransformePoint(bout), plateau.TransformePoint(bout), 0.05f)) << essai;
        EXPECT_TRUE(
            Proche(porte.TourneVecteur(NCVecteur3D(0, 0, 1)), plateau.TourneVecteur(NCVecteur3D(0, 0, 1)), 1e-3f))
            << essai;
    }
}

// Three linear axes X, Y, Z, then C about Z and A about X through (0, 0, -100), and the head
// 250 below the origin of Z.
void MachineCinqAxesTete(NCMachine& m, NCVecteur3D directionY = NCVecteur3D(0, 1, 0))
{
    // Each entity hangs on the previous one, and an axis with identifier n drives register n - 1.
    // The head has identifier 6 and no register. The direction of Y is a parameter so that a test
    // can make the linear axes dependent.
    Entite(m, "base", 0, -1, -1)->GetLiaison().SetFixe(NCRepere3D::Identite);
    Entite(m, "X", 1, 0, 0)->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1000, 1000);
    Entite(m, "Y", 2, 1, 1)->GetLiaison().SetTranslation(directionY, -1000, 1000);
    Entite(m, "Z", 3, 2, 2)->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1000, 1000);
    Entite(m, "C", 4, 3, 3)->GetLiaison().SetRotation(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), -1e6f, 1e6f);
    Entite(m, "A", 5, 4, 4)->GetLiaison().SetRotation(NCVecteur3D(0, 0, -100), NCVecteur3D(1, 0, 0), -1e6f, 1e6f);
    Entite(m, "tete", 6, 5, -1, NCMachineEntite::ELEMENT_Tete)->GetLiaison().SetFixe(essai::Translation(0, 0, -250));
    m.MiseAJour();
}

TEST(NCPPPRR, BothSolutionsReachTheTargetFrame)
{
    NCMachine m;
    MachineCinqAxesTete(m);
    NCPPPRR s(&m);
    ASSERT_TRUE(s.Init(0, 1, 2, 3, 4, 6));
    NCMachinePosition neutre = Zero(m);
    // Called without a target frame, this solver gives no solution.
    EXPECT_EQ(s.Resout(neutre), 0);
    std::mt19937 alea(5);
    // A stays between 5 and 80 to avoid 0, where the tool axis lies along the axis of C and any C
    // would do. Elsewhere two pairs give the same axis, (C, A) and (C + 180, -A): 30 and 40 match
    // 210 and -40.
    std::uniform_real_distribution<float> course(-300, 300), c(-170, 170), a(5, 80);
    for (int essai = 0; essai < 100; ++essai) {
        NCMachinePosition p = Zero(m);
        for (UINT r = 0; r < 3; ++r) p.Set(r, course(alea));
        p.Set(3, c(alea));
        p.Set(4, a(alea));
        const NCRepere3D cible = m.GetRepereEntite(m.GetEntite(6), p);
        NCMachinePosition q = Zero(m);
        float s1[5], s2[5];
        ASSERT_EQ(s.Resout(q, cible, s1, s2), 2) << essai;
        for (const float* sol : {s1, s2}) {
            // A solution lists X, Y, Z, C and A in the order of registers 0 to 4, so it can be
            // copied straight into a position and replayed.
            NCMachinePosition r = Zero(m);
            for (UINT i = 0; i < 5; ++i) r.Set(i, sol[i]);
            const NCRepere3D atteint = m.GetRepereEntite(m.GetEntite(6), r);
            EXPECT_TRUE(Proche(atteint.GetOrigine(), cible.GetOrigine(), 0.05f)) << essai;
            EXPECT_TRUE(Proche(atteint.GetAxeZ(), cible.GetAxeZ(), 1e-3f)) << essai;
        }
        // One of the two is the pose the target came from.
        const float ecart = std::min(std::fabs(s1[4] - p.Get(4)), std::fabs(s2[4] - p.Get(4)));
        EXPECT_LT(ecart, 0.05f) << essai;
    }
}

TEST(NCPPPRR, RefusesWhatItCannotSolve)
{
    NCMachine m;
    MachineCinqAxesTete(m);
    NCPPPRR s(&m);
    EXPECT_FALSE(s.Init(0, 1, 2, 3, 4, 5)); // not a head
    EXPECT_FALSE(s.Init(0, 1, 3, 3, 4, 6)); // a rotary third axis
    ASSERT_TRUE(s.Init(0, 1, 2, 3, 4, 6));
    NCMachinePosition q = Zero(m);
    float s1[5], s2[5];
    // A tool axis the head cannot take: about X then Z the axis cannot point below a cone? It can
    // reach every direction but one; a target of the same axis needs no rotation at all.
    NCRepere3D cible = essai::Translation(10, 20, 30);
    ASSERT_GE(s.Resout(q, cible, s1, s2), 1);
    EXPECT_NEAR(s1[0], 10, 1e-3f);
    // The head sits 250 below Z, so Z must rise to 280 to bring it to 30.
    EXPECT_NEAR(s1[2], 30 + 250, 1e-3f);

    // Coplanar linear axes: the translation cannot be solved.
    NCMachine plane;
    MachineCinqAxesTete(plane, NCVecteur3D(1, 1, 0));
    // The directions are now (1, 0, 0), (1, 1, 0) and (0, 1, 0), all in the XY plane, so no travel
    // can change the height. Init still accepts the axes; the failure only shows in Resout.
    plane.GetEntite(3)->GetLiaison().SetDirection(NCVecteur3D(0, 1, 0));
    NCPPPRR p(&plane);
    ASSERT_TRUE(p.Init(0, 1, 2, 3, 4, 6));
    NCMachinePosition r = Zero(plane);
    EXPECT_EQ(p.Resout(r, cible, s1, s2), 0);
}

// Tricept tool frames: the head frame of a pose, in Tricept coordinates.
NCRepere3D CibleTricept(NCMachine& m, NCTricept5& t, NCMachinePosition& p)
{
    // The head frame comes out in machine coordinates and is brought into those in which
    // NCTricept5 takes its targets. The callers initialise t first.
    return t.GetRepereTricept() * m.GetRepereEntite(m.GetEntite(18), p);
}

TEST(NCTricept5, InitReadsTheHeadGeometry)
{
    NCMachine m;
    essai::Tricept(m);
    NCTricept5 t(&m);
    EXPECT_FALSE(t.Init(1, 0, 2, 21, 22, 18)); // the two central rotations swapped
    EXPECT_FALSE(t.Init(0, 1, 2, 21, 22, 17)); // not the head
    ASSERT_TRUE(t.Init(0, 1, 2, 21, 22, 18));
    EXPECT_TRUE(t.IsModeRRP());
    EXPECT_NEAR(t.GetLongueurReference(), 800, 1e-3f);
    EXPECT_NEAR(t.GetParametre(0), 200, 1e-3f);
    EXPECT_NEAR(t.GetParametre(1), 0, 1e-3f);
    EXPECT_NEAR(t.GetParametre(2), 0, 1e-3f);
    EXPECT_NEAR(t.GetParametre(3), 150, 1e-3f);
    EXPECT_TRUE(Proche(t.GetPointPlanBouts(), NCVecteur3D(0, 0, -800), 1e-3f));
    const int jack1[4] = {9, 10, 11, 12};
    // The solver handed out is the one t holds for the jack on exactly these registers, here
    // starting at entity 8. The test does not delete it.
    NCRRP* lent = t.GetSolveurRRP(jack1);
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(lent->GetEntite(0), m.GetEntite(8));
    // One differing register is enough for the lookup to fail.
    const int faux[4] = {9, 10, 11, 15};
    EXPECT_EQ(t.GetSolveurRRP(faux), nullptr);
    // The head was recognised with jacks of the RRP kind, so even the six registers of jack 0 give
    // no RRPS solver.
    const int six[6] = {3, 4, 5, 6, 7, 8};
    EXPECT_EQ(t.GetSolveurRRPS(six), nullptr);
}

TEST(NCTricept5, InverseModelReachesTheToolFrame)
{
    // Wrist centres beside the central axis, spindle noses beside and along the tool axis.
    const struct {
        float poignet, cote, axial;
    } tetes[] = {{0, 150, 0}, {0, 0, 0}, {40, -150, 0}, {-40, 0, -80}, {40, 150, -80}};
    for (const auto& g : tetes) {
        NCMachine m;
        essai::Tricept(m);
        // poignet shifts the wrist centre along Y, cote places the nose beside it and axial moves
        // the nose along Z. The last row puts the wrist at y = 40 and the nose at (0, 190, -1080).
        // The geometry must be final before Init reads it.
        m.GetEntite(17)->GetLiaison().SetRotation(NCVecteur3D(0, g.poignet, -1000), NCVecteur3D(1, 0, 0), -120, 120);
        m.GetEntite(18)->GetLiaison().SetFixe(essai::Translation(0, g.poignet + g.cote, -1000 + g.axial));
        m.MiseAJour();
        NCTricept5 t(&m);
        ASSERT_TRUE(t.Init(0, 1, 2, 21, 22, 18));
        std::mt19937 alea(3);
        std::uniform_real_distribution<float> central(-25, 25), course(-150, 150), poignet(-170, 170), b(10, 60);
        int trouves = 0;
        for (int essai = 0; essai < 50; ++essai) {
            NCMachinePosition p = Zero(m);
            p.Set(0, central(alea));
            p.Set(1, central(alea));
            p.Set(2, course(alea));
            p.Set(21, poignet(alea));
            // The second wrist angle alternates in sign and stays at least 10 degrees from zero,
            // so the poses cover both sides of the wrist.
            p.Set(22, essai % 2 ? b(alea) : -b(alea));
            const NCRepere3D cible = CibleTricept(m, t, p);
            float s1[5] = {0, 0, 0, 0, 0}, s2[5] = {0, 0, 0, 0, 0};
            NCVecteur3D n1, n2;
            const int n = t.Resout(cible, s1, s2, 0, n1, n2);
            ASSERT_GE(n, 1) << essai;
            // Only one of the solutions has to reproduce the target, but both must be finite.
            bool atteint = false;
            for (int k = 0; k < n; ++k) {
                const float* sol = k ? s2 : s1;
                NCMachinePosition q = Zero(m);
                // Solutions come in the order of the Init registers, not as consecutive ones. The
                // jack registers stay at zero because the head is carried by the central chain.
                const UINT registres[5] = {0, 1, 2, 21, 22};
                for (int i = 0; i < 5; ++i) {
                    ASSERT_TRUE(std::isfinite(sol[i]));
                    q.Set(registres[i], sol[i]);
                }
                const NCRepere3D obtenu = CibleTricept(m, t, q);
                // The turn about the tool axis is not compared: five axes can set a position and
                // an axis direction, not a full frame.
                atteint = atteint || (Proche(obtenu.GetOrigine(), cible.GetOrigine(), 0.1f) &&
                                      Proche(obtenu.GetAxeZ(), cible.GetAxeZ(), 1e-3f));
            }
            trouves += atteint;
        }
        EXPECT_EQ(trouves, 50) << g.poignet << " " << g.cote << " " << g.axial;
    }
}

TEST(NCTricept5, SingularTargetsAndTheDirectModel)
{
    NCMachine m;
    essai::Tricept(m);
    NCTricept5 t(&m);
    ASSERT_TRUE(t.Init(0, 1, 2, 21, 22, 18));
    // The tool axis pointing straight at the origin: no solution without given normals.
    NCRepere3D vise;
    // From (0, 0, 1000) the axis (0, 0, -1) passes through the origin, so position and tool axis
    // are parallel and define no plane.
    vise.SetAxeZ(NCVecteur3D(0, 0, -1));
    vise.SetOrigine(NCVecteur3D(0, 0, 1000));
    float s1[5], s2[5];
    NCVecteur3D n1, n2;
    EXPECT_EQ(t.Resout(vise, s1, s2, 0, n1, n2), 0);

    // The jack extensions of a pose give the pose back.
    NCMachinePosition pose = Zero(m);
    pose.Set(0, 12);
    pose.Set(1, -7);
    pose.Set(2, 60);
    // Each jack solver fills its own registers in pose from the central values 12, -7 and 60. The
    // temporary array lives until the end of the full expression, so the pointer is valid during
    // the lookup.
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(t.GetSolveurRRP(std::array<int, 4>{3 + 6 * k, 4 + 6 * k, 5 + 6 * k, 6 + 6 * k}.data())->Resout(pose),
                  1);
    NCMachinePosition precedente = Zero(m);
    NCMachinePosition cible = pose;
    // The central registers are wiped so that the direct model has to recover them from the jack
    // extensions, starting from the zero position.
    cible.Set(0, 0);
    cible.Set(1, 0);
    cible.Set(2, 0);
    ASSERT_EQ(t.ModeleDirect(precedente, cible), 1);
    EXPECT_NEAR(cible.Get(0), 12, 0.01f);
    EXPECT_NEAR(cible.Get(1), -7, 0.01f);
    EXPECT_NEAR(cible.Get(2), 60, 0.01f);
    // Equal positions still make one step, and end where they started.
    NCMachinePosition meme = Zero(m);
    NCMachinePosition zero = Zero(m);
    EXPECT_EQ(t.ModeleDirect(zero, meme), 1);
    EXPECT_NEAR(meme.Get(2), 0, 1e-3f);

    // A move whose two ends point their tool axes at the origin is singular at both ends.
    NCRepere3D a, b;
    a.SetAxeZ(NCVecteur3D(0, 0, -1));
    a.SetOrigine(NCVecteur3D(0, 0, 900));
    b.SetAxeZ(NCVecteur3D(0, 0, -1));
    b.SetOrigine(NCVecteur3D(0, 0, 1100));
    float x = -1;
    EXPECT_EQ(t.VerifieSingularites(a, b, a, x, 0.5f), 2);
    // A move that stays away from the origin's direction is not.
    a.SetAxeZ(NCVecteur3D(0, 0, 1));
    // The angle between position and tool axis is about 18.4 degrees at the start and 19.4 at the
    // end, well away from parallel.
    a.SetOrigine(NCVecteur3D(300, 0, 900));
    b.SetAxeZ(NCVecteur3D(0, 0, 1));
    b.SetOrigine(NCVecteur3D(300, 100, 900));
    EXPECT_EQ(t.VerifieSingularites(a, b, a, x, 0.5f), 0);
    // Crossing the origin's direction halfway while the tool axis turns a little.
    a.SetAxeZ(NCVecteur3D(0, 0.01f, -1));
    // Halfway the origin is (0, 0, 1000) and the axis (0, 0, -1), exactly in line, hence x = 0.5
    // as a fraction of the move.
    a.SetOrigine(NCVecteur3D(-300, 0, 1000));
    b.SetAxeZ(NCVecteur3D(0, -0.01f, -1));
    b.SetOrigine(NCVecteur3D(300, 0, 1000));
    ASSERT_EQ(t.VerifieSingularites(a, b, a, x, 1.0f), 1);
    EXPECT_NEAR(x, 0.5f, 0.02f);
}

TEST(CreeCinematiqueComplexe, OneSolverATypeCode)
{
    NCMachine m;
    for (int type : {1, 3, 4, 5}) {
        NCCinematiqueComplexe* s = CreeCinematiqueComplexe(&m, type);
        ASSERT_NE(s, nullptr) << type;
        EXPECT_EQ(s->GetType(), type);
        EXPECT_EQ(s->GetMachine(), &m);
        EXPECT_FALSE(s->IsInitialise());
        // The factory hands ownership to its caller, so the solver is deleted here.
        delete s;
    }
    EXPECT_EQ(CreeCinematiqueComplexe(&m, 2), nullptr);
    EXPECT_EQ(CreeCinematiqueComplexe(&m, 0), nullptr);
    // The machine forgets the solver's initialisation when its entities change.
    m.SetCinematiqueComplexe(CreeCinematiqueComplexe(&m, 5));
    // The flag is raised by hand, without a real Init, because only its reset by MiseAJour is
    // under test.
    m.GetCinematiqueComplexe()->SetInitialise(true);
    m.MiseAJour();
    EXPECT_FALSE(m.GetCinematiqueComplexe()->IsInitialise());
    NCMachine copie;
    // Copying the machine must give the copy a solver of the same type.
    copie = m;
    ASSERT_NE(copie.GetCinematiqueComplexe(), nullptr);
    EXPECT_EQ(copie.GetCinematiqueComplexe()->GetType(), 5);
}

} // namespace
