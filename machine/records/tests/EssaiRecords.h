#pragma once
// Test fixtures of the records: a running machine (three or five axes, one channel) that
// stands for the current plan, a store of its channel and states set up from it.
#include <gtest/gtest.h>

#include <string>

#include "machine/model/NCMachine.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/EtatGammeCourante.h"

namespace essai {

class MachineRecords {
public:
    explicit MachineRecords(bool cinqAxes = false)
    {
        MachineFraiseuse(*machine.GetMachine(), cinqAxes);
        machine.MetAJourCanaux();
        machine.GetCanal(0)->GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2);
        liste = machine.CreeListesRecords(0);
    }

    // A state at the plan's initial situation, with a filter of every kind.
    void Prepare(NCEtat& etat)
    {
        MetAJourEtatGammeCourante(etat);
        etat.CreeFiltreRecords();
    }
    NCMachinePosition Position(std::initializer_list<float> valeurs)
    {
        NCMachinePosition p;
        p.SetNbRegistres(UINT(machine.GetNbRegistres()));
        UINT i = 0;
        for (float v : valeurs) p.Set(i++, v);
        return p;
    }

    NCMachineMove machine;
    GammeEssai gamme{&machine};
    NCConsult::ListeRecords* liste = nullptr;
};

template <class T>
T* Ajoute(NCConsult::ListeRecords& liste, int type)
{
    return static_cast<T*>(liste.AjouteRecord(type));
}

inline std::string Texte(NCConsult::Record* r)
{
    CString texte;
    r->Ecrit(texte);
    return texte.c_str();
}

} // namespace essai
