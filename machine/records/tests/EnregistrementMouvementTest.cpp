/*
 * Checks how moves between two positions become records: rapid moves cut by axis travel time, feed
 * moves divided by a tolerance, a spindle record inserted where the speed limit is reached, and
 * register triples in a plan store. The fixture prepares a machine state and keeps the current
 * channel state, which a test adjusts before it hands the list a start and a target. The records
 * are then read back from the list by index. Two tests without the fixture cover the statistics
 * file and the trajectory's register functions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "machine/model/NCMachineEntite.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/tests/EssaiRecords.h"
#include "machine/trajectory/NCTrajectoireMachine.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

using namespace NCConsult;

class Enregistrement : public ::testing::Test {
protected:
    explicit Enregistrement(bool cinqAxes = false) : m(cinqAxes) {}
    void SetUp() override
    {
        // The state is prepared before the channel state is taken from the machine. A fatal
        // failure in SetUp keeps the test body from running, so the tests use canal without
        // checking it.
        m.Prepare(*m.machine.GetEtatCanal(0));
        canal = m.machine.GetEtatCanalCourant(0);
        ASSERT_NE(canal, nullptr);
    }
    void Vitesse(int registre, float parMinute)
    {
        NCMachineEntiteTime* t = m.machine.GetMachine()->GetTempsAxe(registre);
        t->m_fVitesseMax = parMinute;
        // Calcule comes after the new maximum is written, so that it works from this speed.
        t->Calcule(false);
    }
    RecordMouvementGroupe* Groupe(UINT n) { return static_cast<RecordMouvementGroupe*>(m.liste->GetRecord(n)); }
    // Value of a register at a point of a group record; NaN when the record does not move it.
    static float Valeur(RecordMouvementGroupe* g, UINT point, int registre)
    {
        // A group has columns for its own registers only, so a register number is not a column
        // number: with registers 3 and 4, register 4 is column 1.
        for (UINT k = 0; k < g->GetNombreRegistres(); ++k)
            if (g->GetRegistres()[k] == registre) return g->Valeur(point, k);
        // NaN compares equal to nothing, so a value check on an absent register fails where a
        // default of 0 could pass.
        return NAN;
    }

    essai::MachineRecords m;
    NCEtatCanal* canal = nullptr;
};

TEST_F(Enregistrement, AxisByAxisRapidMakesOneSegmentPerTravelTime)
{
    m.machine.GetCanal(0)->SetModeAvanceRapide(1);
    Vitesse(0, 600); // 10 a second
    Vitesse(1, 600);
    // 20 a second, so Z covers its 100 in the time Y needs for 50 at 10 a second. The two equal
    // times must give one cut, not two.
    Vitesse(2, 1200);
    canal->m_nMouvement = 0;
    NCMachinePosition a = m.Position({0, 0, 0}), b = m.Position({100, 50, 100});
    m.liste->AjouteMouvement(a, b, *canal);
    // X 10 s, Y 5 s, Z 5 s: Y and Z arrive together, X is then half way.
    ASSERT_EQ(m.liste->GetNombre(), 2u);
    RecordMouvementGroupe* premier = Groupe(0);
    EXPECT_EQ(premier->m_nG, 0);
    EXPECT_FLOAT_EQ(Valeur(premier, 0, 0), 50);
    EXPECT_FLOAT_EQ(Valeur(premier, 0, 1), 50);
    EXPECT_FLOAT_EQ(Valeur(premier, 0, 2), 100);
    EXPECT_FLOAT_EQ(Valeur(Groupe(1), 0, 0), 100);
    EXPECT_TRUE(std::isnan(Valeur(Groupe(1), 0, 1))); // Y no longer moves
}

TEST_F(Enregistrement, RapidModesReportWhatTheyCannotDo)
{
    DossierTemporaire dossier;
    ReglageEnvironnement tmp("TMPDIR", dossier.Racine().c_str()); // the logs' folder without a user
    canal->m_nMouvement = 0;
    m.machine.OuvreFichierErreurs(0);
    NCMachinePosition a = m.Position({0, 0, 0}), b = m.Position({10, 0, 0});
    // Neither mode is carried out as such: each move still gives one interpolated record, and one
    // line in the log.
    for (int mode : {2, 7}) {
        m.machine.GetCanal(0)->SetModeAvanceRapide(mode);
        m.liste->AjouteMouvement(a, b, *canal);
    }
    // A register without an axis speed moves interpolated too.
    m.machine.GetCanal(0)->SetModeAvanceRapide(1);
    // Register 1 is Y, and the move below changes Y, so the speed it lacks matters.
    m.machine.GetMachine()->GetTemps().m_tempsAxes.GetElements()[1] = nullptr;
    NCMachinePosition c = m.Position({0, 0, 0}), d = m.Position({10, 5, 0});
    m.liste->AjouteMouvement(c, d, *canal);
    // The log is closed before it is read, so that its lines have reached the file.
    m.machine.FermeFichiersErreurs();
    ASSERT_EQ(m.liste->GetNombre(), 3u);
    for (UINT i = 0; i < 3; ++i) EXPECT_EQ(Groupe(i)->GetNombrePas(), 1u);
    EXPECT_FLOAT_EQ(Valeur(Groupe(2), 0, 1), 5);
    std::ifstream log(dossier.Hote("nctape_errors_0_0.log"));
    std::vector<std::string> lignes;
    for (std::string l; std::getline(log, l);) lignes.push_back(l);
    ASSERT_EQ(lignes.size(), 3u);
    // One line per move, in order: the second move was made in mode 7.
    EXPECT_NE(lignes[1].find("7"), std::string::npos);
    EXPECT_NE(lignes[2].find("1"), std::string::npos);
}

TEST_F(Enregistrement, TinyMovesMoveNoRegister)
{
    canal->m_nMouvement = 1;
    // A move of 0.0005 is too small to count, yet a record is made: one point, no register, and
    // the motion number kept.
    NCMachinePosition a = m.Position({0, 0, 0}), b = m.Position({0.0005f, 0, 0});
    RecordMouvementGroupe* g = m.liste->EnregistreMouvement(a, b, false);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetNombrePas(), 1u);
    EXPECT_EQ(g->GetNombreRegistres(), 0u);
    EXPECT_EQ(g->m_nG, 1);
}

TEST_F(Enregistrement, PlanStoreWritesRegisterTriples)
{
    ListeRecords plan;
    plan.SetEnregistrementDirect(true);
    NCMachinePosition a, b;
    a.SetNbRegistres(6);
    b.SetNbRegistres(6);
    b.Set(4, 7);
    plan.AjouteMouvement(a, b, *canal);
    ASSERT_EQ(plan.GetNombre(), 1u);
    auto* r = static_cast<RecordRegistre*>(plan.GetRecord(0));
    // Registers are written in threes. Register 4 is in the triple 3, 4, 5, so the record starts
    // at 3 and the value is at index 4 - 3 = 1.
    EXPECT_EQ(r->m_nRegistre, 3u);
    EXPECT_EQ(r->m_valeurs[1], 7.0f);
    // Register 4 goes back to its value in a, so the second move differs in the first triple
    // alone; its two changes share one record.
    b.Set(4, 0);
    b.Set(0, 1);
    b.Set(1, 2);
    plan.AjouteMouvement(a, b, *canal);
    ASSERT_EQ(plan.GetNombre(), 2u);
    EXPECT_EQ(static_cast<RecordRegistre*>(plan.GetRecord(1))->m_nRegistre, 0u);
}

TEST_F(Enregistrement, LinearDivisionOfAParallelHead)
{
    m.machine.GetCanal(0)->SetTeteParallele(true); // steps of 4
    canal->m_nMouvement = 1;
    NCMachinePosition a = m.Position({0, 0, 0}), b = m.Position({10, 0, 0});
    RecordMouvementGroupe* g = m.liste->EnregistreMouvement(a, b, false);
    ASSERT_EQ(g->GetNombrePas(), 3u); // A, then one step, then B
    // The two intervals are equal, 5 long each, and the start is itself a point of the record,
    // unlike in the rotary division further down.
    EXPECT_FLOAT_EQ(Valeur(g, 0, 0), 0);
    EXPECT_FLOAT_EQ(Valeur(g, 1, 0), 5);
    EXPECT_FLOAT_EQ(Valeur(g, 2, 0), 10);
    // With an active radius compensation the move is not divided.
    canal->m_compRayon.m_nType = 10;
    canal->m_compRayon.m_fValeur = 2;
    EXPECT_EQ(m.liste->EnregistreMouvement(a, b, false)->GetNombrePas(), 1u);
}

TEST_F(Enregistrement, SynchronisedSpindleCutsTheMoveAtItsEventValue)
{
    // Constant cutting speed 100 m/min up to 2000 rpm: the event radius is about 7.96.
    canal->m_nMouvement = 1;
    CValeur vitesse, decalage, maximum;
    // 100 m a minute over 2000 turns is 50 mm a turn, and 50 / (2 * pi) is the 7.96 above.
    vitesse.SetValeur(100.0);
    maximum.SetValeur(2000.0);
    // The copy c is the state the block asks for; canal stays the state before it.
    NCEtatCanal c(*canal);
    c.m_broche.SetValeurs(vitesse, decalage);
    c.m_broche.m_nRegistre = 0;
    c.m_broche.m_valeur3.SetValeur(maximum);
    // Both states get the same spindle, so that their positions alone differ. Register 0 goes from
    // 20 to 0 and passes the event radius.
    canal->m_broche = c.m_broche;
    canal->m_position.Set(0, 20);
    c.m_position.Set(0, 0);
    NCMachinePosition a = m.Position({20, 0, 0}), b = m.Position({0, 0, 0});
    m.liste->AjouteMouvement(a, b, c);
    const float evenement = c.GetRayonVitesseMax();
    ASSERT_EQ(m.liste->GetNombre(), 3u); // first part, spindle, rest
    EXPECT_NEAR(Valeur(Groupe(0), 0, 0), evenement, 1e-4);
    EXPECT_EQ(m.liste->GetRecord(1)->GetType(), SPINDL);
    EXPECT_FLOAT_EQ(Valeur(Groupe(2), 0, 0), 0);
    EXPECT_EQ(c.m_position.Get(0), 0.0f); // the register went back to its value

    // Not between the two values: no cut, and no spindle record when nothing changed.
    m.liste->Vide();
    canal->m_broche = c.m_broche;
    // From 5 to 0 the register stays below 7.96, so the event value is never crossed.
    canal->m_position.Set(0, 5);
    c.m_position.Set(0, 0);
    NCMachinePosition d = m.Position({5, 0, 0});
    m.liste->AjouteMouvement(d, b, c);
    EXPECT_EQ(m.liste->GetNombre(), 1u);

    // Without a programmed speed the move is reported and not recorded.
    m.liste->Vide();
    c.m_broche.m_vitesse.Libere();
    m.liste->AjouteMouvement(a, b, c);
    EXPECT_EQ(m.liste->GetNombre(), 0u);
    // A count of 1 also shows that the two earlier moves reported no error.
    EXPECT_EQ(m.machine.GetStatistique(0)->m_nErreurs, 1);
}

// In the tests on this machine register 3 is the turning head and register 4 the rotary table.
class EnregistrementCinqAxes : public Enregistrement {
protected:
    EnregistrementCinqAxes() : Enregistrement(true) {}
};

TEST_F(EnregistrementCinqAxes, RotaryTableIsDividedByTheAngularTolerance)
{
    canal->m_nMouvement = 1;
    NCMachinePosition a = m.Position({0, 0, 0, 0, 0}), b = m.Position({10, 0, 0, 0, 10});
    RecordMouvementGroupe* g = m.liste->EnregistreMouvement(a, b, false);
    // 10 degrees in steps of 0.5: 20 points, evenly spread, the last one the target.
    ASSERT_EQ(g->GetNombrePas(), 20u);
    EXPECT_FLOAT_EQ(Valeur(g, 0, 4), 0.5f);
    // Point p lies at (p + 1) / 20 of the move: point 9 is half way, so X is at 5 of its 10.
    EXPECT_FLOAT_EQ(Valeur(g, 9, 0), 5.0f);
    EXPECT_FLOAT_EQ(Valeur(g, 19, 4), 10.0f);
    // Rapid moves use the coarser rapid tolerance (5 degrees).
    NCMachinePosition c = m.Position({0, 0, 0, 0, 12});
    // 12 / 5 is 2.4 and gives 2 points 6 degrees apart: the number of steps is not rounded up.
    EXPECT_EQ(m.liste->EnregistreMouvement(a, c, true)->GetNombrePas(), 2u);
}

TEST_F(EnregistrementCinqAxes, TurningHeadKeepsTheToolTipOnAStraightLine)
{
    canal->m_nMouvement = 1;
    // The channel's tool length and the vector v used to find the tip must be the same, or the tip
    // compared would not be the one kept on the line.
    canal->m_pCorrLongueur->m_th = NCVecteur3D(0, 0, 50);
    NCMachinePosition a = m.Position({0, 0, 0, 0, 0}), b = m.Position({0, 0, 0, 30, 0});
    NCMachine& machine = *m.machine.GetMachine();
    const NCVecteur3D v(0, 0, 50);
    const NCVecteur3D pa = machine.GetPointOutil(a, v, 0, 0);
    const NCVecteur3D pb = machine.GetPointOutil(b, v, 0, 0);
    RecordMouvementGroupe* g = m.liste->EnregistreMouvement(a, b, false);
    // 30 degrees in steps of 0.5.
    ASSERT_EQ(g->GetNombrePas(), 60u);
    ASSERT_FALSE(std::isnan(Valeur(g, 0, 0))); // X, Y and Z move with the head
    // The first point, the one half way (30 / 60) and the last but one.
    for (UINT p : {0u, 29u, 58u}) {
        // The point is copied over the start position, so registers outside the record keep their
        // starting values.
        NCMachinePosition q = a;
        g->CopiePoint(q, p, false);
        const float f = float(p + 1) / 60.0f;
        const NCVecteur3D attendu = pa + (pb - pa) * f;
        const NCVecteur3D pointe = machine.GetPointOutil(q, v, 0, 0);
        EXPECT_NEAR(pointe.x, attendu.x, 1e-2) << p;
        EXPECT_NEAR(pointe.z, attendu.z, 1e-2) << p;
        EXPECT_NEAR(q.Get(3), 30 * f, 1e-3) << p;
    }
}

TEST(NCStatistiqueCanal, StatisticsFileAndCircularCounts)
{
    DossierTemporaire dossier;
    NCStatistiqueCanal s;
    EXPECT_EQ(s.m_compteurs[3], -1);
    ListeRecords l;
    // Two arcs of 3 and 5 points make the 8 expected below; the plain group added after them must
    // not be counted.
    for (UINT n : {3u, 5u}) static_cast<RecordMouvementGroupe*>(l.AjouteRecord(CIRCULAIRE))->Alloue(1, n);
    l.AjouteRecord(GROUPE);
    s.CompteCirculaires(l);
    EXPECT_EQ(s.m_nCirculaires, 2);
    EXPECT_EQ(s.m_nPointsCirculaires, 8);
    s.m_compteurs[3] = 1200;
    s.m_nTailleRecords = 4800;
    const CString nom = dossier.Chemin("stat_iso.txt");
    s.Ecrit(nom);
    std::ifstream f(nom.c_str());
    std::vector<std::string> lignes;
    for (std::string ligne; std::getline(f, ligne);) lignes.push_back(ligne);
    ASSERT_EQ(lignes.size(), 7u);
    EXPECT_EQ(lignes[1], "Statistique records");
    EXPECT_EQ(lignes[5], "nombre records : 1200");
    EXPECT_EQ(lignes[6], "taille records : 4800");
    s.RAZ();
    EXPECT_EQ(s.m_compteurs[3], -1);
    s.Ecrit(dossier.Chemin("absent/stat_iso.txt")); // cannot be opened: nothing written
}

TEST(NCTrajectoireMachine, RegisterRecordsAndUnwinding)
{
    essai::MachineRecords m(true);
    NCTrajectoireMachine& t = *m.liste->GetTrajectoire();
    NCMachinePosition reference = m.Position({0, 0, 0, 359, 0});
    NCMachinePosition p = m.Position({0, 0, 0, 1, 0});
    // From 359, the angle 1 is reached by going on 2 degrees to 361 rather than back 358.
    t.DerouleRotatifs(reference, p);
    EXPECT_FLOAT_EQ(p.Get(3), 361);
    // Registers 3 and 4 alone differ, so the reset record has two columns.
    NCMachinePosition de = m.Position({1, 1, 1, 1, 1}), a = m.Position({1, 1, 1, 5, 6});
    RecordMouvementGroupe* reset = t.EmetResetPosition(de, a);
    EXPECT_EQ(reset->GetType(), RESET_POSITION);
    EXPECT_EQ(reset->GetNombreRegistres(), 2u);
    EXPECT_EQ(reset->GetRegistres()[0], 3);

    ListeRecords plan;
    NCMachinePosition six, autre;
    six.SetNbRegistres(6);
    autre.SetNbRegistres(6);
    // Registers 3, 4 and 5 make up one triple, so three changes give a single record.
    for (UINT r : {4u, 5u}) autre.Set(r, 1);
    autre.Set(3, 1);
    EmetRegistres(&plan, six, autre, 0);
    ASSERT_EQ(plan.GetNombre(), 1u);
    EXPECT_EQ(static_cast<RecordRegistre*>(plan.GetRecord(0))->m_nRegistre, 3u);
}

} // namespace
