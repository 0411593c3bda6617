// NURBS_Reset, NURBS_AddPoint and NURBS_Interp: the point table, the sample count split over
// the program lines, the feed along the curve and the polynomial limit.
#include "controller/ulvo/NCTableNurbs.h"

#include <cmath>

#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"

namespace {

using namespace NCConsult;

class Nurbs : public EnvironnementBuiltins {
protected:
    std::string LignesDefinition() const override { return "DECLARE REAL NP[12]\n"; }
    void SetUp() override
    {
        EnvironnementBuiltins::SetUp();
        NCToleranceMachine* t = m_machine.GetCanal(0)->GetTolerances();
        t->m_fDecoupageNurbs = 1e-6f;
        t->m_nNombrePointsMax = 30;
        m_ulvo->ResynchronisePositions();
    }
    // A point of order 4 with its knot, line and feed; the second curve at (x2, 0, z2).
    void Point(double x, double y, double noeud, int ligne, double avance, double x2 = 0, double z2 = 0)
    {
        for (const std::string& s :
             std::vector<std::string>{"NP[1]=4", "NP[2]=" + std::to_string(x), "NP[3]=" + std::to_string(y), "NP[4]=0",
                                      "NP[5]=" + std::to_string(x2), "NP[6]=0", "NP[7]=" + std::to_string(z2),
                                      "NP[9]=1", "NP[8]=" + std::to_string(noeud), "NP[10]=" + std::to_string(ligne),
                                      "NP[11]=" + std::to_string(avance), "NURBS_AddPoint(NP)"})
            ASSERT_EQ(Execute(s), 0) << s;
    }
    // Six points of lines 10 to 13 zigzagging along X; the knots clamp the cubic to its end
    // poles once scaled to end at 1.
    void Zigzag(double avanceVariable = 100)
    {
        const int lignes[6] = {10, 11, 12, 13, 13, 13};
        const double noeuds[6] = {0, 0, 0, 1, 2, 2};
        for (int i = 0; i < 6; ++i)
            Point(10.0 * i, (i % 2) * 10.0, noeuds[i], lignes[i], i == 2 ? avanceVariable : 100);
    }
};

TEST_F(Nurbs, PointsAccumulateWithTheDegreeOfTheFirst)
{
    Point(0, 0, 0, 1, 100);
    ASSERT_EQ(Execute("NP[1]=7"), 0);
    ASSERT_EQ(Execute("NURBS_AddPoint(NP)"), 0);
    NCTableNurbs& table = m_ulvo->GetTableNurbs();
    EXPECT_EQ(table.GetNombre(), 2);
    EXPECT_EQ(table.GetDegre(), 3);
    EXPECT_EQ(Execute("NURBS_AddPoint(A)"), 3); // not an array of 12
    ASSERT_EQ(Execute("NURBS_Reset()"), 0);
    EXPECT_EQ(table.GetNombre(), 0);
}

TEST_F(Nurbs, TheSamplesAreSharedOverTheLinesOfTheCurve)
{
    Zigzag();
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("NURBS_Interp(1)"), 0);
    // N = 30 over lines 10 to 13: D = 3, 11 positions for each of the four lines.
    std::vector<int> lignes;
    for (UINT i = avant; i < m_records->GetNombre(); ++i) {
        auto* r = m_records->GetRecord(i);
        if (r->GetType() != GROUPE) continue;
        auto* g = static_cast<RecordMouvementGroupe*>(r);
        EXPECT_EQ(g->GetNombrePas(), 11u);
        lignes.push_back(g->GetLigne());
    }
    EXPECT_EQ(lignes, (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(Nombre(FEEDRAT, avant), 0);
    // The channel ends on the curve's last pole (the third point: poles 1 to P - 2 are the
    // first points) and the table is empty.
    EXPECT_NEAR(m_ulvo->GetPosition(0).Get(0), 20.0f, 1e-3f);
    EXPECT_NEAR(m_ulvo->GetPosition(0).Get(1), 0.0f, 1e-3f);
    EXPECT_DOUBLE_EQ(Reel("CURPOS[1]"), 20.0);
    EXPECT_EQ(m_ulvo->GetTableNurbs().GetNombre(), 0);
}

TEST_F(Nurbs, AStraightCurveTakesTheStartCountOfItsDegreeSharedOverItsLines)
{
    // Collinear points of a cubic need no more than the start count, degree + 5 = 8 samples:
    // over lines 10 to 13 (D = 3) each line's record holds 8 / 3 + 1 = 3 positions, over
    // lines 10 to 11 (D = 1) 8 / 1 + 1 = 9; the channel ends on the last pole either way.
    const struct {
        int lignes[6];
        UINT positions;
        int groupes;
    } cas[] = {{{10, 11, 12, 13, 13, 13}, 3u, 4}, {{10, 10, 11, 11, 11, 11}, 9u, 2}};
    const double noeuds[6] = {0, 0, 0, 1, 1, 1};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.positions);
        for (int i = 0; i < 6; ++i) Point(10.0 * i, 0, noeuds[i], c.lignes[i], 100);
        const UINT avant = m_records->GetNombre();
        ASSERT_EQ(Execute("NURBS_Interp(1)"), 0);
        int groupes = 0;
        for (UINT i = avant; i < m_records->GetNombre(); ++i) {
            auto* r = m_records->GetRecord(i);
            if (r->GetType() != GROUPE) continue;
            ++groupes;
            EXPECT_EQ(static_cast<RecordMouvementGroupe*>(r)->GetNombrePas(), c.positions);
        }
        EXPECT_EQ(groupes, c.groupes);
        EXPECT_NEAR(m_ulvo->GetPosition(0).Get(0), 20.0f, 1e-3f) << "the third point";
    }
}

TEST_F(Nurbs, AChangingFeedRecordsItsAverageThenTheLastFeed)
{
    Zigzag(50);
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("NURBS_Interp(1)"), 0);
    EXPECT_EQ(Nombre(FEEDRAT, avant), 2);
    EXPECT_FLOAT_EQ(m_canal->m_avance.m_fAvanceMm, 100.0f);
}

TEST_F(Nurbs, EarlyEndsKeepThePoints)
{
    Point(0, 0, 0, 1, 100);
    ASSERT_EQ(Execute("NURBS_Interp(1)"), 0); // one point is too few
    EXPECT_EQ(m_ulvo->GetTableNurbs().GetNombre(), 1);
    for (int i = 1; i < 5; ++i) Point(i, 0, 1, 1, 100);
    ASSERT_EQ(Execute("NURBS_Interp(4)"), 0); // five polynomial coefficients
    EXPECT_TRUE(Message("moins de 4 elements"));
    EXPECT_EQ(m_ulvo->GetTableNurbs().GetNombre(), 5);
    EXPECT_EQ(Execute("NURBS_Interp(1,2,3,4)"), 3);
    EXPECT_EQ(Execute("NURBS_Interp(2)"), 3); // two rotary axes needed
}

TEST_F(Nurbs, ACurveOnOneLineIsNoMotion)
{
    const double noeuds[6] = {0, 0, 0, 1, 2, 2};
    for (int i = 0; i < 6; ++i) Point(10.0 * i, 0, noeuds[i], 7, 100);
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("NURBS_Interp(1)"), 0);
    EXPECT_EQ(Nombre(GROUPE, avant), 0);
    EXPECT_FLOAT_EQ(m_ulvo->GetPosition(0).Get(0), 0.0f);
}

TEST_F(Nurbs, APolynomialIsSampledFromItsSecondPoint)
{
    // x = 10 t, y = t^2 over t in [0, 4].
    Point(0, 0, 4, 1, 100);
    Point(10, 0, 0, 1, 100);
    Point(0, 1, 0, 1, 100);
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("NURBS_Interp(4)"), 0);
    auto* g = Dernier<RecordMouvementGroupe>(GROUPE);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Nombre(GROUPE, avant), 1);
    EXPECT_EQ(g->GetNombrePas(), 29u);
    EXPECT_NEAR(m_ulvo->GetPosition(0).Get(0), 40.0f, 1e-3f);
    EXPECT_NEAR(m_ulvo->GetPosition(0).Get(1), 16.0f, 1e-3f);
}

TEST_F(Nurbs, TheSecondPolynomialTiltsTheToolAndItsPointStaysOnTheCurve)
{
    // Main x = 10 t; second (50 + 10 t, 0, 86.6): the tool 30 degrees off Z in XZ.
    Point(0, 0, 2, 1, 100, 50, 86.60254);
    Point(10, 0, 0, 1, 100, 10, 0);
    ASSERT_EQ(Execute("NURBS_Interp(5,4,5)"), 0) << (m_lignes.empty() ? "" : m_lignes.back());
    NCMachinePosition& fin = m_ulvo->GetPosition(0);
    EXPECT_NEAR(std::fabs(fin.Get(3)), 30.0f, 1e-2f);
    // The tool point is where the curve ends, as it was with the head upright.
    NCMachine& m = *m_machine.GetMachine();
    NCMachinePosition droit(fin);
    droit.Set(0, 20);
    droit.Set(1, 0);
    droit.Set(2, 0);
    droit.Set(3, 0);
    droit.Set(4, 0);
    const NCVecteur3D attendu = m.GetPointOutil(droit, NCVecteur3D(0, 0, 0), m_canal->m_nTete, m_canal->m_nTable);
    const NCVecteur3D obtenu = m.GetPointOutil(fin, NCVecteur3D(0, 0, 0), m_canal->m_nTete, m_canal->m_nTable);
    EXPECT_NEAR(obtenu.x, attendu.x, 1e-2f);
    EXPECT_NEAR(obtenu.y, attendu.y, 1e-2f);
    EXPECT_NEAR(obtenu.z, attendu.z, 1e-2f);
    EXPECT_GT(std::fabs(fin.Get(0) - 20.0f), 1.0f); // X made up for the tilt
}

} // namespace
