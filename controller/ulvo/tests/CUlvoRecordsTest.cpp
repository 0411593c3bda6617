// The channel controller as the record stores and the running machine use it: program
// positions in the records, errors reported through it, controllers owned by the machine.
#include <gtest/gtest.h>

#include "controller/ulvo/CUlvo.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/NCMachineMove.h"

namespace {

TEST(CUlvoRecords, ChannelRecordsTakeTheControllersProgramPositionAndLineMinusOne)
{
    NCMachineMove machine;
    essai::MachineFraiseuse(*machine.GetMachine());
    machine.MetAJourCanaux();
    CUlvo* ulvo = new CUlvo(&machine, 0);
    machine.SetUlvo(0, ulvo); // the running machine owns it from now on
    NCConsult::ListeRecords* decodee = machine.CreeListesRecords(0);
    NCConsult::ListeRecords* executee = machine.GetListeRecordsExecutee(0);
    // The program position: the innermost program file being run (here none, so the current
    // call and block), not the main program's line.
    ulvo->GetPile().SetPositionProgramme(4, 12);
    int programme = -1, ligne = -1;
    ulvo->PositionProgramme(programme, ligne);
    auto* c = static_cast<NCConsult::RecordCanal*>(decodee->AjouteRecord(NCConsult::COMMENT));
    EXPECT_EQ(c->GetProgramme(), programme);
    EXPECT_EQ(c->GetLigne(), ligne - 1);
    EXPECT_NE(c->GetProgramme(), 4);
    // Register records carry no program; the executed store looks up nothing.
    EXPECT_EQ(decodee->AjouteRecord(NCConsult::REGISTRE)->IsCanal(), false);
    auto* e = static_cast<NCConsult::RecordCanal*>(executee->AjouteRecord(NCConsult::COMMENT));
    EXPECT_EQ(e->GetProgramme(), 0);
    EXPECT_EQ(e->GetLigne(), 0);

    // A synchronised feed move without a programmed speed is reported by the controller.
    const int avant = ulvo->GetDrapeaux().GetNombreErreurs();
    NCEtatCanal canal;
    canal.m_nMouvement = 1;
    canal.m_broche.m_nDeuxValeurs = 1;
    canal.m_broche.m_vitesse.Libere();
    NCMachinePosition a, b;
    a.SetNbRegistres(3);
    b.SetNbRegistres(3);
    b.Set(0, 10);
    const UINT nombre = decodee->GetNombre();
    decodee->AjouteMouvement(a, b, canal);
    EXPECT_EQ(decodee->GetNombre(), nombre);
    EXPECT_EQ(ulvo->GetDrapeaux().GetNombreErreurs(), avant + 1);
}

} // namespace
