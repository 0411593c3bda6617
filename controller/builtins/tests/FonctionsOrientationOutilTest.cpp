// Tool directions and rotary angles on the five-axis test machine: B turns the head about Y,
// C the table about Z; the channel's rotary axes are B (register 3) and C (register 4).
#include "controller/builtins/FonctionsOrientationOutil.h"

#include <gtest/gtest.h>
#include <cmath>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"

namespace {

class OrientationOutil : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::CinqAxesTeteTable(*m_machine.GetMachine());
        m_machine.MetAJourCanaux();
        m_machine.GetCanal(0)->GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2);
        InitialiseEtatMachine(&m_etatMachine, &m_etat, &m_machine);
        m_canal = m_etatMachine.GetEtatCanal(0);
        m_position = essai::Position(*m_machine.GetMachine(), {0, 0, 0, 0, 0});
        m_orientation = {&m_machine, &m_etatMachine, m_canal, &m_position, 3, 4};
    }

    NCVecteur3D Direction(float b, float c)
    {
        NCMachinePosition travail;
        return CalculeDirectionOutil(m_orientation, b, c, false, travail);
    }
    void AttendDirection(const float angles[2], const NCVecteur3D& v)
    {
        const NCVecteur3D d = Direction(angles[0], angles[1]);
        EXPECT_NEAR(d.x, v.x, 1e-4) << angles[0] << " " << angles[1];
        EXPECT_NEAR(d.y, v.y, 1e-4);
        EXPECT_NEAR(d.z, v.z, 1e-4);
    }
    int Angles(const NCVecteur3D& v, bool sansLimites = false)
    {
        NCMachinePosition travail;
        return CalculeAnglesOutil(m_orientation, v, sansLimites, false, travail, m_solutions);
    }

    NCMachineMove m_machine;
    NCEtat m_etat;
    NCEtatMachine m_etatMachine{&m_machine};
    NCEtatCanal* m_canal = nullptr;
    NCMachinePosition m_position;
    NCOrientationCanal m_orientation;
    float m_solutions[2][2] = {{-1, -1}, {-1, -1}};
};

TEST_F(OrientationOutil, DirectionOfTheAnglesAtRestIsTheSpindleAxis)
{
    const NCVecteur3D z = Direction(0, 0);
    EXPECT_NEAR(z.z, 1, 1e-6);
    // B tilts the tool in the XZ plane; C turns the table, so the direction seen from the
    // part turns the other way about Z.
    const NCVecteur3D b = Direction(30, 0);
    EXPECT_NEAR(std::fabs(b.x), 0.5, 1e-5);
    EXPECT_NEAR(b.y, 0, 1e-5);
    const NCVecteur3D bc = Direction(30, 90);
    EXPECT_NEAR(std::fabs(bc.y), 0.5, 1e-5);
    EXPECT_NEAR(bc.x, 0, 1e-5);
}

TEST_F(OrientationOutil, TwoSolutionsTheNearerFirst)
{
    const NCVecteur3D v(0.5f, 0, std::sqrt(0.75f));
    ASSERT_EQ(Angles(v), 2);
    AttendDirection(m_solutions[0], v);
    AttendDirection(m_solutions[1], v);
    EXPECT_NEAR(std::fabs(m_solutions[0][0]), 30, 1e-3);
    EXPECT_NEAR(m_solutions[0][1], 0, 1e-3);
    EXPECT_NEAR(m_solutions[1][0], -m_solutions[0][0], 1e-3);
    EXPECT_NEAR(std::fabs(m_solutions[1][1]), 180, 1e-3);

    // Standing at the second solution makes it the nearer one.
    const float b = m_solutions[1][0], c = m_solutions[1][1];
    m_position.Set(3, b);
    m_position.Set(4, c);
    ASSERT_EQ(Angles(v), 2);
    EXPECT_NEAR(m_solutions[0][0], b, 1e-3);
    EXPECT_NEAR(m_solutions[0][1], c, 1e-3);
}

TEST_F(OrientationOutil, AnglesComeNextToTheCurrentValue)
{
    const NCVecteur3D v(0.5f, 0, std::sqrt(0.75f));
    ASSERT_EQ(Angles(v), 2);
    const float b = m_solutions[0][0];
    // C stands at 350: the solution at C = 0 is written as 360.
    m_position.Set(4, 350);
    ASSERT_EQ(Angles(v), 2);
    EXPECT_NEAR(m_solutions[0][0], b, 1e-3);
    EXPECT_NEAR(m_solutions[0][1], 360, 1e-3);
}

TEST_F(OrientationOutil, TravelLimitsRejectASolutionUnlessTurnedOff)
{
    const NCVecteur3D v(0.5f, 0, std::sqrt(0.75f));
    ASSERT_EQ(Angles(v), 2);
    const float nearer = m_solutions[0][0];
    // B may only go to the side of the farther solution: that one is the only answer.
    NCLiaison& b = m_machine.GetMachine()->GetEntiteRegistre(3)->GetLiaison();
    if (nearer > 0)
        b.SetCourses(0, -90, 0);
    else
        b.SetCourses(0, 0, 90);
    ASSERT_EQ(Angles(v), 1);
    AttendDirection(m_solutions[0], v);
    EXPECT_NEAR(m_solutions[0][0], -nearer, 1e-3);
    EXPECT_EQ(Angles(v, true), 2);
    // Both out of reach.
    b.SetCourses(0, 60, 90);
    EXPECT_EQ(Angles(v), 0);
}

} // namespace
