// Travel limits of a channel, the time line shared by the channels at semaphores, and the
// executor tables of the running machine.
#include <gtest/gtest.h>

#include <cstdio>

#include "machine/exec/tests/EssaiExecution.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

using namespace NCConsult;

TEST(Courses, OnlyTheLargestExcessOfACallIsReported)
{
    struct Cas {
        float x, y;
        int rapports;
    };
    const Cas cas[] = {
        {-1000, 1000, 0}, // on the limits: inside
        {-1000.5f, 0, 1}, // just past X's
        {-1200, 1300, 1}, // both axes out: one report, the larger
        {500, 0, 0},
    };
    for (const Cas& k : cas) {
        essai::ProgrammeEssai p;
        p.Demarre();
        p.Bloc();
        p.Droite(k.x, k.y, 0, true);
        p.Droite(0, 0, 0, true);
        p.Execute();
        EXPECT_EQ(p.Erreurs(), k.rapports) << k.x << " " << k.y;
    }
}

TEST(Courses, LimitsAreReadFromTheAxisLinks)
{
    essai::ProgrammeEssai p;
    p.Demarre();
    // The executor refers to the link's limits: a narrower travel counts from then on.
    p.machine.GetMachine()->GetEntiteRegistre(0)->GetLiaison().SetCourses(0, -10, 10);
    p.Bloc();
    p.Droite(50, 0, 0, true);
    p.Execute();
    EXPECT_EQ(p.Erreurs(), 1);
    // The base, the table and the head drive no register and give no limit.
    p.Bloc();
    p.Droite(0, 0, 0, true);
    p.Execute();
    EXPECT_EQ(p.Erreurs(), 1);
}

// Every point of an arc is checked, and the excess is reported at the arc's line.
TEST(Courses, ArcsAreCheckedAtEveryPoint)
{
    struct Cas {
        float xMax;
        int rapports;
    };
    const Cas cas[] = {
        {9.5f, 1},  // the half circle reaches X 10 at its middle only
        {10.5f, 0}, // the whole circle inside
    };
    for (const Cas& k : cas) {
        essai::ProgrammeEssai p;
        p.Demarre();
        p.machine.GetMachine()->GetEntiteRegistre(0)->GetLiaison().SetCourses(0, -k.xMax, k.xMax);
        p.Passe([&] { p.Droite(0, -10, 0, true); });
        p.Passe([&] { p.Avance(13, 1000); });
        p.Passe([&] { p.Arc(0, 0, 0, 10, true, 3.1415927f); });
        const int ligneArc = p.Ligne();
        p.Passe([&] { p.Droite(0, 0, 0); });
        p.Execute(true);
        EXPECT_EQ(p.Erreurs(), k.rapports) << k.xMax;
        for (UINT n = 0; n < p.Executee().GetNombre(); ++n)
            if (const Record* r = p.Executee().GetRecord(n); r->GetType() == TAG_ERREUR) {
                EXPECT_EQ(static_cast<const RecordCanal*>(r)->GetLigne(), ligneArc) << k.xMax;
            }
    }
}

// The report of an arc names the register with the worst excess over all its points, with
// the value at the point where it is worst, whichever register and point that is.
TEST(Courses, TheArcReportNamesTheWorstRegisterAtItsWorstPoint)
{
    struct Cas {
        float xMax, yMax;
        char axe;     // the register reported
        float valeur; // its value there
    };
    const Cas cas[] = {
        {9, 4.8f, 'X', 10}, // X at the last point, Y less in the middle
        {9.8f, 4, 'Y', -5}, // Y in the middle, X less at the end
    };
    for (const Cas& k : cas) {
        DossierTemporaire dossier;
        ReglageEnvironnement tmp("TMPDIR", dossier.Racine().c_str()); // the logs' folder without a user
        essai::ProgrammeEssai p;
        p.Demarre();
        NCMachine& m = *p.machine.GetMachine();
        m.GetEntiteRegistre(0)->GetLiaison().SetCourses(0, -k.xMax, k.xMax);
        m.GetEntiteRegistre(1)->GetLiaison().SetCourses(0, -k.yMax, k.yMax);
        p.machine.OuvreFichierErreurs(0);
        p.Passe([&] { p.Droite(0, 0, 0, true); });
        p.Passe([&] { p.Avance(13, 1000); });
        // Half a circle about (5, 0): down to Y -5 halfway, ending at X 10.
        p.Passe([&] { p.Arc(5, 0, 10, 0, true, 3.1415927f); });
        p.Execute(true);
        p.machine.FermeFichiersErreurs();
        ASSERT_EQ(p.Erreurs(), 1) << k.axe;
        const std::vector<CString>& lignes = p.machine.GetLignesJournal(0);
        ASSERT_EQ(lignes.size(), 1u) << k.axe;
        char axe = 0;
        float valeur = 0;
        ASSERT_EQ(std::sscanf(lignes[0].c_str(), "Travel limit exceeded on %c: %f", &axe, &valeur), 2)
            << lignes[0].c_str();
        EXPECT_EQ(axe, k.axe);
        EXPECT_NEAR(valeur, k.valeur, 0.01f) << lignes[0].c_str();
    }
}

class Canaux : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.Demarre();
        for (int c = 0; c < 2; ++c) p.machine.GetExecTimeEntreCanaux(c)->SetSemaphores(&semaphores);
    }
    float Temps(int c, UINT n) { return p.Executee(c).GetRecord(n)->GetTempsRecord(); }
    NCExecTimeEntreCanaux& Entre(int c) { return *p.machine.GetExecTimeEntreCanaux(c); }

    essai::ProgrammeEssai p{false, true};
    ListeSemaphore semaphores;
};

TEST_F(Canaux, AWaitingChannelResumesWhenTheSemaphoreIsSet)
{
    // Channel 1 waits at 5 s for a semaphore channel 0 sets at 12 s.
    p.Bloc(1);
    p.Tempo(5, 1);
    p.Semaphore("outil", false, 1);
    p.Tempo(1, 1);
    p.Execute(false, 1);
    EXPECT_TRUE(Entre(1).IsEnAttente());
    EXPECT_EQ(semaphores.GetNombre(), 1u); // the name is known, unset
    EXPECT_EQ(semaphores.Element(0)->m_nEtat, 0);
    p.Execute(false, 1);
    EXPECT_TRUE(Entre(1).IsEnAttente());

    p.Bloc(0);
    p.Tempo(12, 0);
    p.Semaphore("outil", true, 0);
    p.Execute(false, 0);
    EXPECT_FALSE(Entre(0).IsEnAttente());
    EXPECT_NEAR(semaphores.Element(0)->m_fTemps, 12, 1e-5);

    p.Execute(false, 1);
    EXPECT_FALSE(Entre(1).IsEnAttente());
    EXPECT_NEAR(Temps(1, 0), 5, 1e-5);
    EXPECT_NEAR(Temps(1, 1), 12, 1e-5); // the wait ends when the semaphore is set
    EXPECT_NEAR(Temps(1, 2), 13, 1e-5); // every later record 7 s later
    EXPECT_NEAR(Entre(1).GetDecalage(), 7, 1e-5);
}

TEST_F(Canaux, TheShiftNeverDecreases)
{
    // Set at 3 s and at 20 s by channel 0; channel 1 waits at 5 s (no shift), then at 10 s
    // (shift 10), then again at 11 s for the first one (the shift stays 10).
    p.Bloc(0);
    p.Tempo(3, 0);
    p.Semaphore("a", true, 0);
    p.Tempo(17, 0);
    p.Semaphore("b", true, 0);
    p.Execute(false, 0);
    p.Bloc(1);
    p.Tempo(5, 1);
    p.Semaphore("a", false, 1);
    p.Tempo(5, 1);
    p.Semaphore("b", false, 1);
    p.Tempo(1, 1);
    p.Semaphore("a", false, 1);
    p.Tempo(1, 1);
    for (int k = 0; k < 4; ++k) p.Execute(false, 1);
    EXPECT_FALSE(Entre(1).IsEnAttente());
    EXPECT_NEAR(Temps(1, 1), 5, 1e-5);
    EXPECT_NEAR(Temps(1, 3), 20, 1e-5);
    EXPECT_NEAR(Temps(1, 5), 21, 1e-5);
    EXPECT_NEAR(Temps(1, 6), 22, 1e-5);
    EXPECT_NEAR(Entre(1).GetDecalage(), 10, 1e-5);
}

TEST_F(Canaux, RecordsNotTimedYetAreNotShifted)
{
    p.Bloc(0);
    p.Tempo(12, 0);
    p.Semaphore("s", true, 0);
    p.Execute(false, 0);
    p.Bloc(1);
    p.Tempo(5, 1);
    p.Semaphore("s", false, 1);
    p.Tempo(1, 1);
    // Copied but not timed: nothing to shift.
    p.machine.GetExecCorrection(1)->Execute(false);
    Entre(1).Execute();
    EXPECT_EQ(Entre(1).GetCurseur().GetNumero(), 0u);
    EXPECT_FALSE(Entre(1).IsEnAttente());
    p.machine.GetExecTime(1)->Execute();
    Entre(1).Execute();
    Entre(1).Execute();
    EXPECT_NEAR(Temps(1, 2), 13, 1e-5);
}

TEST(TablesExecution, ExecutorsLiveBetweenCreationAndRelease)
{
    essai::ProgrammeEssai p(false, true);
    NCMachineMove& m = p.machine;
    EXPECT_EQ(m.GetExecCorrection(0), nullptr);
    m.CreeExecutions();
    for (int c = 0; c < 2; ++c) {
        EXPECT_NE(m.GetExecCorrection(c), nullptr);
        EXPECT_NE(m.GetExecTime(c), nullptr);
        EXPECT_NE(m.GetExecCourse(c), nullptr);
        EXPECT_NE(m.GetExecTimeEntreCanaux(c), nullptr);
    }
    // Every accessor tests its index.
    for (int c : {-1, 2, 1000}) {
        EXPECT_EQ(m.GetExecCorrection(c), nullptr);
        EXPECT_EQ(m.GetExecTime(c), nullptr);
        EXPECT_EQ(m.GetExecCourse(c), nullptr);
        EXPECT_EQ(m.GetExecTimeEntreCanaux(c), nullptr);
        EXPECT_EQ(m.GetCanal(c), nullptr);
        EXPECT_EQ(m.GetListeRecordsDecodee(c), nullptr);
        EXPECT_EQ(m.GetListeRecordsExecutee(c), nullptr);
        EXPECT_EQ(m.GetUlvo(c), nullptr);
        EXPECT_EQ(m.GetStatistique(c), nullptr);
    }
    m.LibereExecutions();
    EXPECT_EQ(m.GetExecTime(0), nullptr);
    m.CreeExecutions();
    EXPECT_NE(m.GetExecTime(1), nullptr);
    // Left behind by a run, they go with the machine.
}

TEST(TablesExecution, CopiedPointTableKeepsItsLinksIntoTheSource)
{
    NCTabExecPoint source;
    for (UINT i = 0; i < 150; ++i) source.Element(i)->point = NCVecteur3D(float(i), 0, 0);
    for (UINT i = 0; i + 1 < 150; ++i) source.Element(i)->segmentEnd = source.Element(i + 1);
    NCTabExecPoint copie;
    copie.Copie(source);
    ASSERT_EQ(copie.GetNombre(), 150u);
    EXPECT_EQ(copie.Capacite(), 200u);
    EXPECT_EQ(copie.Element(120)->point.x, 120.0f);
    EXPECT_EQ(copie.Element(120)->segmentEnd, source.Element(121));
    source.Vide();
    EXPECT_EQ(source.GetNombre(), 0u);
    EXPECT_EQ(source.Capacite(), 0u);
}

} // namespace
