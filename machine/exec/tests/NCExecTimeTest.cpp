#include "machine/exec/NCExecTime.h"

#include <gtest/gtest.h>

#include "machine/exec/tests/EssaiExecution.h"

namespace {

using namespace NCConsult;

class Temps : public ::testing::Test {
protected:
    void SetUp() override { p.Demarre(); }
    // Axis dynamics of a register: speed per minute, acceleration and deceleration as read.
    void Axe(int r, float parMinute, float acceleration = 0, float deceleration = 0)
    {
        NCMachineEntiteTime* t = p.machine.GetMachine()->GetTempsAxe(r);
        t->m_fVitesseMax = parMinute;
        t->m_fAcceleration = acceleration;
        t->m_fDeceleration = deceleration;
        t->Calcule(false);
    }
    // The block's records through the executors.
    template <class F>
    void Bloc(F&& f)
    {
        p.Bloc();
        f();
        p.Execute();
    }
    // The time the block adds to the channel.
    template <class F>
    float Duree(F&& f)
    {
        const float avant = p.machine.GetExecTime(0)->GetTotal();
        Bloc(f);
        return p.machine.GetExecTime(0)->GetTotal() - avant;
    }

    essai::ProgrammeEssai p;
};

TEST_F(Temps, RapidMovesWithAndWithoutAcceleration)
{
    struct Cas {
        float distance, acceleration, deceleration;
        bool acceleree;
        float duree;
    };
    const Cas cas[] = {
        {200, 0, 0, false, 2},             // d / V
        {200, 0.1f, 0.05f, true, 3},       // d / V + V / A, whatever the deceleration
        {50, 0.1f, 0.1f, true, 1.41421f},  // never at full speed: accelerate, then stop
        {50, 0.1f, 0.05f, true, 1.32137f}, // the same with a slower deceleration
        {0.005f, 0.1f, 0.1f, true, 0},     // below 0.01: no time
    };
    float x = 0;
    for (const Cas& k : cas) {
        Axe(0, 6000, k.acceleration, k.deceleration); // 100 a second
        p.machine.GetMachine()->GetTemps().m_bUseAcceleration = k.acceleree;
        x += k.distance;
        EXPECT_NEAR(Duree([&] { p.Droite(x, 0, 0, true); }), k.duree, 1e-4) << k.distance;
    }
    // Several axes: the slowest decides.
    p.machine.GetMachine()->GetTemps().m_bUseAcceleration = false;
    Axe(1, 600); // 10 a second
    EXPECT_NEAR(Duree([&] { p.Droite(x + 100, 50, 0, true); }), 5, 1e-4);
    EXPECT_EQ(p.Erreurs(), 0);
}

TEST_F(Temps, FeedMovesByUnit)
{
    Bloc([&] { p.Droite(0, 0, 0, true); });
    Bloc([&] { p.Avance(13, 600); });
    EXPECT_NEAR(Duree([&] { p.Droite(60, 80); }), 10, 1e-4); // 100 at 600 a minute
    Bloc([&] { p.Avance(19, 10); });                         // inches a minute: 254 mm
    EXPECT_NEAR(Duree([&] { p.Droite(60, 80 + 254); }), 60, 1e-3);
    // Per revolution at a programmed speed: the tool point's travel.
    Bloc([&] {
        p.Broche(1000);
        p.Avance(15, 0.1f);
    });
    EXPECT_NEAR(Duree([&] { p.Droite(160, 334); }), 60, 1e-3); // 100 / 0.1 / 1000 min
    // Per revolution with the spindle followed as an axis: its computed speed.
    Bloc([&] { p.Broche(1000, 1, 0, 2000); });
    EXPECT_NEAR(Duree([&] { p.Droite(260, 334); }), 30, 1e-3);
    EXPECT_EQ(p.Erreurs(), 0);
}

TEST_F(Temps, InverseTimeMoveGetsAFeedRecordWithItsEquivalentFeed)
{
    Bloc([&] { p.Avance(14, 2); }); // two moves a minute
    EXPECT_NEAR(Duree([&] { p.Droite(60, 80); }), 30, 1e-4);
    ListeRecords& e = p.Executee();
    Record* avance = e.Dernier();
    ASSERT_EQ(avance->GetType(), FEEDRAT);
    EXPECT_NEAR(static_cast<RecordFeedrat*>(avance)->m_avance.m_fAvanceMm, 200, 1e-3);
    EXPECT_NEAR(avance->GetTempsRecord(), 30, 1e-4);
    EXPECT_EQ(e.GetRecord(e.GetNombre() - 2)->GetType(), GROUPE);
    // No time, no feed: a zero inverse time inserts nothing and is reported once.
    Bloc([&] { p.Avance(14, 0); });
    const UINT avant = e.GetNombre();
    EXPECT_EQ(Duree([&] { p.Droite(100, 80); }), 0.0f);
    EXPECT_EQ(e.GetNombre(), avant + 1);
    EXPECT_EQ(e.Dernier()->GetType(), GROUPE);
    EXPECT_EQ(p.Erreurs(), 1);
}

TEST_F(Temps, MissingOrWrongFeedsAreReportedOncePerBlock)
{
    struct Cas {
        const char* nom;
        int unite;
        float avance, broche;
        int mode, registre;
        float duree; // of each of the block's two moves
    };
    const Cas cas[] = {
        {"no feed", 13, 0, 0, 0, -1, 0.1f},
        {"feed per revolution, no feed", 15, 0, 1000, 0, -1, 0},
        {"feed per revolution, no speed", 15, 0.1f, 0, 0, -1, 0},
        {"followed spindle, no feed", 15, 0, 1000, 1, 0, 0},
        {"followed spindle, no speed", 15, 0.1f, 0, 1, 0, 0},
        {"spindle mode not handled", 15, 0.1f, 1000, 2, 0, 0},
        {"unit not handled", 7, 100, 1000, 0, -1, 0},
    };
    for (const Cas& k : cas) {
        essai::ProgrammeEssai q;
        q.Demarre();
        q.Bloc();
        q.Broche(k.broche, k.mode, k.registre, k.broche);
        q.Avance(k.unite, k.avance);
        q.Execute();
        q.Bloc();
        q.Droite(100, 0);
        q.Droite(200, 0);
        q.Execute();
        EXPECT_NEAR(q.machine.GetExecTime(0)->GetTotal(), 2 * k.duree, 1e-5) << k.nom;
        EXPECT_EQ(q.Erreurs(), 1) << k.nom;
        q.Bloc();
        q.Droite(300, 0);
        q.Execute();
        EXPECT_EQ(q.Erreurs(), 2) << k.nom << ": a new block reports again";
    }
}

TEST_F(Temps, FollowedSpindleWithoutRegisterLeavesTheMoveUntimed)
{
    Bloc([&] { p.Tempo(4); });
    Bloc([&] {
        p.Broche(1000, 1, -1, 1000);
        p.Avance(15, 0.1f);
    });
    Bloc([&] { p.Droite(100, 0); });
    EXPECT_EQ(p.Erreurs(), 1);
    EXPECT_NEAR(p.machine.GetExecTime(0)->GetTotal(), 4, 1e-5);
    EXPECT_EQ(p.Executee().Dernier()->GetTempsRecord(), 0.0f); // keeps the time it had
}

TEST_F(Temps, RegisterRecordsCountInTheNextMotionAndEndWithIt)
{
    Bloc([&] { p.Avance(13, 600); });
    Bloc([&] {
        auto* r = p.Ajoute<RecordRegistre>(REGISTRE);
        r->m_nRegistre = 0;
        r->m_valeurs[0] = 60;
        r->m_valeurs[1] = 80;
        p.Decode(r);
        p.Decode(p.Ajoute<RecordMouvement>(MOUVEMENT));
    });
    ListeRecords& e = p.Executee();
    const UINT n = e.GetNombre();
    EXPECT_NEAR(e.GetRecord(n - 1)->GetTempsRecord(), 10, 1e-4);
    EXPECT_NEAR(e.GetRecord(n - 2)->GetTempsRecord(), 10, 1e-4);
}

TEST_F(Temps, ToolChangeDwellAndAxisSpeedLimit)
{
    p.machine.GetMachine()->GetTemps().m_fChgTool = 7;
    EXPECT_NEAR(Duree([&] { p.ChangeOutil(); }), 7, 1e-5);
    EXPECT_NEAR(Duree([&] { p.Tempo(2.5f); }), 2.5f, 1e-5);
    Bloc([&] { p.Avance(13, 12000); }); // twice what the X axis can do
    EXPECT_NEAR(Duree([&] { p.Droite(200, 0); }), 1, 1e-5);
    EXPECT_EQ(p.Erreurs(), 1);
}

TEST_F(Temps, EveryPointOfAnArcGetsTheTimeOfItsChord)
{
    // A half circle of radius 100, cut into enough points that its times leave their
    // compact form; X may do 6000 a minute, so the feed of 9000 is too fast on the way.
    Axe(0, 6000);
    Bloc([&] { p.Droite(100, 0, 0, true); });
    Bloc([&] { p.Avance(13, 9000); });
    const float debut = p.machine.GetExecTime(0)->GetTotal();
    RecordMouvementGroupe* arc = nullptr;
    Bloc([&] { arc = p.Arc(0, 0, -100, 0, true, 3.1415927f); });
    ASSERT_TRUE(arc && arc->HasTempsPoints());
    const UINT n = arc->GetNombrePas();
    ASSERT_GT(n, 40u);
    float x0 = 100, y0 = 0, avant = debut;
    for (UINT k = 0; k < n; ++k) {
        const float x = arc->LitValeur(k, 0), y = arc->LitValeur(k, 1);
        const float corde = std::sqrt((x - x0) * (x - x0) + (y - y0) * (y - y0));
        EXPECT_NEAR(arc->GetTempsPoint(k) - avant, corde * 60 / 9000, 1e-4) << "point " << k;
        avant = arc->GetTempsPoint(k);
        x0 = x;
        y0 = y;
    }
    EXPECT_EQ(arc->Record::GetTemps(0), arc->GetTempsPoint(n - 1)); // the record's own time
    EXPECT_EQ(p.machine.GetExecTime(0)->GetTotal(), arc->GetTempsPoint(n - 1));
    EXPECT_NEAR(avant - debut, 100 * 3.1415927f * 60 / 9000, 1e-2);
    EXPECT_EQ(p.Erreurs(), 1); // the axis too fast, once for the block
}

TEST_F(Temps, GroupWithoutPointTimesIsReported)
{
    Bloc([&] { p.Avance(13, 600); });
    Bloc([&] {
        auto* g = p.Ajoute<RecordMouvementGroupe>(GROUPE);
        g->Alloue(0, 0);
    });
    EXPECT_EQ(p.Erreurs(), 1);
}

TEST(TempsExclusion, ExcludedRegistersDoNotCountInTheFeedDistance)
{
    struct Cas {
        bool exclusion;
        float x, duree;
    };
    // A table rotation of 80 degrees at 600 a minute; excluded, it runs at its maximum speed.
    // With it X moves 100: excluded, only the programmed X travel counts.
    const Cas cas[] = {{false, 0, 8}, {true, 0, 0.8f}, {false, 100, 12.80625f}, {true, 100, 10}};
    for (const Cas& k : cas) {
        essai::ProgrammeEssai q(true);
        q.Demarre();
        NCMachineFlag exclus;
        exclus.Set(4, true);
        q.machine.GetExecTime(0)->SetExclusion(k.exclusion, exclus);
        q.Bloc();
        q.Avance(13, 600);
        q.Mouvement(q.Decodage().GetPosition(), q.Vers({{0, k.x}, {4, 80}}));
        q.Execute();
        EXPECT_NEAR(q.machine.GetExecTime(0)->GetTotal(), k.duree, 1e-4) << k.exclusion << " " << k.x;
    }
}

} // namespace

namespace {

// The later points of a group applied after the one before leave the state as a full replay
// of each point does, with and without the channel's position recalculated.
TEST(PointsGroupe, PointAfterPointLeavesTheStateOfAFullReplay)
{
    for (const bool recalcul : {false, true}) {
        essai::ProgrammeEssai p;
        p.Demarre();
        p.Passe([&] { p.Droite(0, -10, 0, true); });
        p.Passe([&] { p.Avance(13, 1000); });
        p.Passe([&] { p.Arc(0, 0, 0, 10, true, 3.1415927f); });
        p.Execute(true);
        ListeRecords& l = p.Executee();
        NCEtat complet, suivant;
        PrepareEtatExecution(complet, &p.machine, recalcul);
        PrepareEtatExecution(suivant, &p.machine, recalcul);
        for (UINT n = 0; n < l.GetNombre(); ++n) {
            Record* r = l.GetRecord(n);
            const bool groupe = r->GetType() == CIRCULAIRE;
            for (UINT pas = 0; pas < r->GetNombrePas(); ++pas) {
                r->Applique(pas, &complet);
                if (groupe && pas > 0)
                    static_cast<RecordMouvementGroupe*>(r)->AppliquePointSuivant(pas, &suivant);
                else
                    r->Applique(pas, &suivant);
                const NCEtatMachine* a = complet.GetEtatMachine(UINT(0));
                const NCEtatMachine* b = suivant.GetEtatMachine(UINT(0));
                ASSERT_TRUE(a && b);
                for (UINT k = 0; k < 3; ++k) {
                    EXPECT_EQ(a->GetPosition().Get(k), b->GetPosition().Get(k)) << n << " " << pas;
                    EXPECT_EQ(a->GetPositionProgrammee().Get(k), b->GetPositionProgrammee().Get(k)) << n << " " << pas;
                    EXPECT_EQ(complet.GetEtatCanal(0, 0)->m_position.Get(k),
                              suivant.GetEtatCanal(0, 0)->m_position.Get(k))
                        << n << " " << pas << " " << recalcul;
                }
                EXPECT_EQ(a->m_fTemps, b->m_fTemps) << n << " " << pas;
                EXPECT_EQ(complet.GetTemps(), suivant.GetTemps()) << n << " " << pas;
                EXPECT_EQ(complet.GetEtatCanal(0, 0)->m_nLigne, suivant.GetEtatCanal(0, 0)->m_nLigne);
            }
        }
    }
}

} // namespace
