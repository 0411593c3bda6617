// The merge of a two-channel machine's timed records: one step a distinct time at which a
// channel moves, the other channel's axis interpolated at that time, the neutral and global
// motions of each step, and the other records copied with their step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "machine/exec/tests/EssaiExecution.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/execution/FusionneRecordsCanaux.h"
#include "plan/process/NCGamme.h"

namespace {

using namespace NCConsult;

// A state of the plan's store after each global motion: its time, X and U.
struct Etape {
    float t, x, u;
    int neutres; // neutral motions since the previous step
};

std::vector<Etape> Etapes(ListeRecords& plan)
{
    std::vector<Etape> etapes;
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    int neutres = 0;
    for (UINT i = 0; i < plan.GetNombre(); ++i) {
        Record* r = plan.GetRecord(i);
        for (UINT p = 0; p < r->GetNombrePas(); ++p) r->Applique(p, &etat);
        if (r->GetType() == MOUVEMENT_NEUTRE) ++neutres;
        if (r->GetType() != MOUVEMENT_GLOBAL) continue;
        NCEtatMachine* machine = etat.GetEtatMachine(0u);
        if (!machine) break;
        const NCMachinePosition& position = machine->GetPosition();
        etapes.push_back({r->GetTempsRecord(), position.Get(0), position.Get(3), neutres});
        neutres = 0;
    }
    return etapes;
}

class Fusion : public testing::Test {
protected:
    void SetUp() override
    {
        p.Demarre();
        for (int c = 0; c < 2; ++c) p.machine.GetExecTimeEntreCanaux(c)->SetSemaphores(&semaphores);
        // The plan is current, its running machine the test's.
        SetGammeCourante(&gamme);
        courante = std::make_unique<essai::GammeEssai>(std::initializer_list<NCMachineMove*>{&p.machine});
        MetAJourEtatGammeCourante(p.machine.GetEtat());
    }
    void TearDown() override
    {
        courante.reset();
        SetGammeCourante(nullptr);
    }

    essai::ProgrammeEssai p{false, true};
    ListeSemaphore semaphores;
    std::unique_ptr<essai::GammeEssai> courante;
    NCGamme gamme;
};

} // namespace

TEST_F(Fusion, TheOtherChannelsAxisIsInterpolatedAtEachStep)
{
    // Channel 0 moves X by 100 in 6 s at 1000 mm/min, channel 1 moves U by 50 in 12 s at
    // 250 mm/min; a comment of channel 1 follows its move.
    p.Bloc(0);
    p.Avance(13, 1000, 0);
    p.Mouvement(p.Vers({}, 0), p.Vers({{0, 100}}, 0), false, 0);
    p.Execute(true, 0);
    p.Bloc(1);
    p.Avance(13, 250, 1);
    p.Mouvement(p.Vers({}, 1), p.Vers({{3, 50}}, 1), false, 1);
    p.Commentaire("fin U", 1);
    p.Execute(true, 1);
    const float t0 = p.Executee(0).GetTempsFin(), t1 = p.Executee(1).GetTempsFin();
    ASSERT_GT(t0, 0.0f);
    ASSERT_GT(t1, t0);

    FusionneRecordsCanaux();
    ListeRecords* plan = gamme.GetListeRecords();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan, gamme.GetListeRecordsCourante());
    const std::vector<Etape> etapes = Etapes(*plan);
    ASSERT_GE(etapes.size(), 2u);
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.t);
        // Each step: one neutral motion a channel, then the global one.
        EXPECT_EQ(e.neutres, 2);
        if (e.t <= t0) continue;
        // Once X has arrived it stays; U is where channel 1 is at that time.
        EXPECT_FLOAT_EQ(e.x, 100.0f);
    }
    // At the end of X's move, U is as far along its one-step move as the time says.
    const Etape* fin0 = nullptr;
    for (const Etape& e : etapes)
        if (e.t == t0) fin0 = &e;
    ASSERT_NE(fin0, nullptr);
    EXPECT_FLOAT_EQ(fin0->x, 100.0f);
    EXPECT_NEAR(fin0->u, 50.0f * t0 / t1, 1e-3f);
    EXPECT_FLOAT_EQ(etapes.back().t, t1);
    EXPECT_FLOAT_EQ(etapes.back().x, 100.0f);
    EXPECT_FLOAT_EQ(etapes.back().u, 50.0f);
    // Times never go back, and the comment is copied once.
    for (size_t i = 1; i < etapes.size(); ++i) EXPECT_LE(etapes[i - 1].t, etapes[i].t);
    int commentaires = 0;
    for (UINT i = 0; i < plan->GetNombre(); ++i) commentaires += plan->GetRecord(i)->GetType() == COMMENT;
    EXPECT_EQ(commentaires, 1);
}
