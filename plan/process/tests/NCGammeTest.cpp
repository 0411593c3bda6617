#include "plan/process/NCGamme.h"

#include <gtest/gtest.h>

#include "machine/model/tests/MachineEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"

namespace {

TEST(NCGamme, TheCurrentPlanSetsUpStatesFromItsMachines)
{
    NCMachineMove premiere, seconde;
    essai::MachineFraiseuse(*premiere.GetMachine());
    essai::MachineFraiseuse(*seconde.GetMachine(), true);
    {
        NCGamme gamme;
        gamme.AjouteMachineMove(&premiere);
        gamme.AjouteMachineMove(&seconde);
        gamme.NumeroteMachines();
        EXPECT_EQ(seconde.GetNumeroMachine(), 1);
        NCEtat etat;
        MetAJourEtatGammeCourante(etat); // no current plan yet
        EXPECT_EQ(etat.GetNombreMachines(), 0u);
        SetGammeCourante(&gamme);
        MetAJourEtatGammeCourante(etat);
        ASSERT_EQ(etat.GetNombreMachines(), 2u);
        EXPECT_EQ(etat.GetEtatMachine(1u)->GetPosition().GetNombre(), 5u);
        EXPECT_TRUE(etat.IsValide());
    }
    EXPECT_EQ(GetGammeCourante(), nullptr); // a destroyed plan is no longer current
    NCTab<NCMachineMove*> machines(0, 0);
    ListeMachinesEnCours(machines);
    EXPECT_EQ(machines.GetNombre(), 0u);
}

TEST(NCGamme, PlanStoreRecordsDirectlyAndItsStatistics)
{
    NCGamme gamme;
    NCConsult::ListeRecords* liste = gamme.CreeListeRecords();
    EXPECT_TRUE(liste->IsEnregistrementDirect());
    EXPECT_EQ(liste->GetMachine(), nullptr);
    NCMachinePosition a, b;
    a.SetNbRegistres(3);
    b.SetNbRegistres(3);
    b.Set(1, 4);
    NCEtatCanal canal;
    liste->AjouteMouvement(a, b, canal);
    ASSERT_EQ(liste->GetNombre(), 1u);
    EXPECT_EQ(liste->GetRecord(0)->GetType(), NCConsult::REGISTRE);
    NCStatistiqueCanal statistique;
    NCGamme::CalculeStatistiques(*liste, statistique);
    EXPECT_EQ(statistique.m_compteurs[3], 1);
    EXPECT_EQ(statistique.m_nTailleRecords, int(sizeof(NCConsult::RecordRegistre)));
}

} // namespace
