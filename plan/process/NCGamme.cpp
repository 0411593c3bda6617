#include "plan/process/NCGamme.h"

#include "core/preferences/NCTolDefautLib.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"

namespace {

NCGamme* s_pGammeCourante = nullptr;

} // namespace

NCGamme::NCGamme() = default;

NCGamme::~NCGamme()
{
    if (s_pGammeCourante == this) SetGammeCourante(nullptr);
    delete m_pListeRecords;
}

NCConsult::ListeRecords* NCGamme::CreeListeRecords()
{
    delete m_pListeRecords;
    m_pListeRecords = new NCConsult::ListeRecords();
    m_pListeRecords->SetNumeroMachine(0);
    m_pListeRecords->SetNumeroCanal(0);
    m_pListeRecords->SetEnregistrementDirect(true);
    return m_pListeRecords;
}

void NCGamme::CalculeStatistiques(NCConsult::ListeRecords& liste, NCStatistiqueCanal& statistique)
{
    statistique.m_compteurs[3] = int(liste.GetNombre());
    long long taille = 0;
    for (UINT i = 0; i < liste.GetNombre(); ++i) taille += liste.GetTailleRecord(liste.GetRecord(i));
    statistique.m_nTailleRecords = taille > 0x7fffffff ? 0x7fffffff : int(taille);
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

void NCGamme::MetAJourEtat(NCEtat& etat) { MetAJourEtatMachines(etat); }

NCGamme* GetGammeCourante() { return s_pGammeCourante; }

namespace {

void MetAJourEtatCourant(NCEtat& etat)
{
    if (NCGamme* g = GetGammeCourante()) g->MetAJourEtat(etat);
}

} // namespace

void SetGammeCourante(NCGamme* gamme)
{
    s_pGammeCourante = gamme;
    SetFonctionsGammeCourante(GetListeMachineMove, MetAJourEtatCourant);
}

void GetListeMachineMove(NCTab<NCMachineMove*>& machines)
{
    machines.Vide();
    NCGamme* g = GetGammeCourante();
    if (!g) return;
    machines.Dimensionne(g->GetNombreMachines());
    for (UINT i = 0; i < g->GetNombreMachines(); ++i) *machines.AjouteElement() = g->GetMachineMove(i);
}
