#include "plan/process/NCGamme.h"

#include "core/preferences/NCTolDefautLib.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"

namespace {

NCGamme* s_pGammeCourante = nullptr;

} // namespace

NCGamme::NCGamme() = default;

NCGamme::~NCGamme()
{
    if (s_pGammeCourante == this) s_pGammeCourante = nullptr;
}

float NCGamme::GetToleranceOutil(const NCOutilLib*, bool, int typeTolerance)
{
    return GetToleranceDefaut(typeTolerance);
}

void NCGamme::AjouteMachineMove(NCMachineMove* machine)
{
    if (machine) *m_machines.AjouteElement() = machine;
}

void NCGamme::NumeroteMachines()
{
    for (UINT i = 0; i < m_machines.GetNombre(); ++i) m_machines.GetElements()[i]->SetNumeroMachine(int(i));
}

void NCGamme::MetAJourEtat(NCEtat& etat)
{
    etat.Vide();
    if (m_machines.GetNombre()) InitialiseEtatMachines(&etat);
    etat.MiseAJourListes();
}

NCGamme* GetGammeCourante() { return s_pGammeCourante; }

void SetGammeCourante(NCGamme* gamme) { s_pGammeCourante = gamme; }

void GetListeMachineMove(NCTab<NCMachineMove*>& machines)
{
    machines.Vide();
    NCGamme* g = GetGammeCourante();
    if (!g) return;
    machines.Dimensionne(g->GetNombreMachines());
    for (UINT i = 0; i < g->GetNombreMachines(); ++i) *machines.AjouteElement() = g->GetMachineMove(i);
}

void MetAJourEtatGammeCourante(NCEtat& etat)
{
    if (NCGamme* g = GetGammeCourante()) g->MetAJourEtat(etat);
}
