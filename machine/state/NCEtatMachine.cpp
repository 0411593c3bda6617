#include "machine/state/NCEtatMachine.h"

#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"

void NCEtatEntite::CopieEtat(const NCEtatEntite& autre)
{
    if (&autre == this) return;
    const UINT n = autre.GetNombre() < GetNombre() ? autre.GetNombre() : GetNombre();
    for (UINT i = 0; i < n; ++i) GetElements()[i].CopieEtat(autre.GetElements()[i]);
}

NCAttributEntite* NCEtatEntite::ChercheAttribut(const NCMachineEntite* entite)
{
    if (!entite) return nullptr;
    for (UINT i = 0; i < GetNombre(); ++i)
        if (GetElements()[i].GetEntite() == entite) return &GetElements()[i];
    return nullptr;
}

NCAttributEntite* NCEtatEntite::ChercheAttributId(int id)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = GetElements()[i].GetEntite();
        if (e && e->GetId() == id) return &GetElements()[i];
    }
    return nullptr;
}

int NCEtatEntite::Indice(const NCAttribut* attribut) const
{
    const NCAttributEntite* debut = GetElements();
    for (UINT i = 0; i < GetNombre(); ++i)
        if (static_cast<const NCAttribut*>(debut + i) == attribut) return int(i);
    return -1;
}

void NCEtatHead::CopieEtat(const NCEtatHead& autre)
{
    if (&autre == this) return;
    const UINT n = autre.GetNombre() < GetNombre() ? autre.GetNombre() : GetNombre();
    for (UINT i = 0; i < n; ++i) GetElements()[i].CopieEtat(autre.GetElements()[i]);
}

void NCEtatHead::SetTeteCourante(int i, int machine, int canal)
{
    for (UINT k = 0; k < GetNombre(); ++k) {
        NCAttributHead& h = GetElements()[k];
        if (h.GetNumeroMachine() == machine && h.GetCanal() == canal) h.SetTeteCourante(int(k) == i);
    }
}

NCEtatMachine::NCEtatMachine(NCMachineMove* machine)
    : m_pEntites(new NCEtatEntite), m_pTetes(new NCEtatHead), m_canaux(0, 0), m_pMachine(machine)
{
}

NCEtatMachine::NCEtatMachine(const NCEtatMachine& autre) : NCEtatMachine(autre.m_pMachine) { *this = autre; }

NCEtatMachine::~NCEtatMachine()
{
    delete m_pEntites;
    delete m_pTetes;
}

NCEtatMachine& NCEtatMachine::operator=(const NCEtatMachine& autre)
{
    if (&autre == this) return *this;
    m_pMachine = autre.m_pMachine;
    m_pElementGamme = autre.m_pElementGamme;
    m_positionProgrammee = autre.m_positionProgrammee;
    m_position = autre.m_position;
    m_positionProgrammeeAttente = autre.m_positionProgrammeeAttente;
    m_positionAttente = autre.m_positionAttente;
    m_fTemps = autre.m_fTemps;
    m_flag = autre.m_flag;
    m_nArrosage = autre.m_nArrosage;
    *m_pTetes = *autre.m_pTetes;
    m_canaux = autre.m_canaux;
    return *this;
}

void NCEtatMachine::CopieEtat(const NCEtatMachine& autre)
{
    if (&autre == this) return;
    m_pMachine = autre.m_pMachine;
    m_pElementGamme = autre.m_pElementGamme;
    m_positionProgrammee = autre.m_positionProgrammee;
    m_position = autre.m_position;
    m_positionProgrammeeAttente = autre.m_positionProgrammeeAttente;
    m_positionAttente = autre.m_positionAttente;
    m_fTemps = autre.m_fTemps;
    m_nArrosage = autre.m_nArrosage;
    m_pEntites->CopieEtat(*autre.m_pEntites);
    m_pTetes->CopieEtat(*autre.m_pTetes);
    PrepareStockage(m_canaux, autre.m_canaux, true);
    for (UINT i = 0; i < m_canaux.GetNombre(); ++i) {
        NCEtatCanal& c = m_canaux.GetElements()[i];
        const NCEtatCanal& source = autre.m_canaux.GetElements()[i];
        c.CopieEtat(source);
        c.m_pEtatMachine = this;
        if (m_pEtat) c.m_pFiltre = m_pEtat->GetFiltreRecords();
        // A waited semaphore belongs to a state's list: take the one at the same position
        // in this state's list.
        c.m_pSemaphoreAttendu = nullptr;
        if (source.m_pSemaphoreAttendu && m_pEtat)
            c.m_pSemaphoreAttendu = m_pEtat->GetSemaphores().Element(UINT(source.m_pSemaphoreAttendu->m_nIndice));
    }
    // Replaying from a copy must give what replaying from the start gives: the coupled
    // registers loaded by the axis-copy records are part of the changing state.
    m_copieAxes = autre.m_copieAxes;
}

void NCEtatMachine::DimensionnePositions(UINT n)
{
    if (n == 0) n = 1;
    m_positionProgrammee.SetNbRegistres(n);
    m_position.SetNbRegistres(n);
    m_positionProgrammeeAttente.SetNbRegistres(n);
    m_positionAttente.SetNbRegistres(n);
}

void NCEtatMachine::DimensionneEntites(UINT n) { m_pEntites->Dimensionne(n); }

namespace {

NCAttributEntite* NiemeDeType(NCEtatEntite& entites, int n, int type)
{
    int k = 0;
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCAttributEntite& a = entites.GetElements()[i];
        if (!a.GetEntite() || a.GetEntite()->GetType() != unsigned(type)) continue;
        if (k++ == n) return &a;
    }
    return nullptr;
}

} // namespace

NCAttributEntite* NCEtatMachine::GetTable(int n) { return NiemeDeType(*m_pEntites, n, 1); }

NCAttributEntite* NCEtatMachine::GetTete(int n) { return NiemeDeType(*m_pEntites, n, 2); }

int NCEtatMachine::GetNumeroMachine() const { return m_pMachine ? m_pMachine->GetNumeroMachine() : 0; }

void NCEtatMachine::ValidePositions()
{
    m_positionProgrammee = m_positionProgrammeeAttente;
    m_position = m_positionAttente;
    if (m_copieAxes.m_bActif && m_position.GetNombre()) AppliqueCopieAxes(true);
}

void NCEtatMachine::AppliqueCopieAxes(bool programmee)
{
    const UINT n = m_position.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        if (!m_copieAxes.IsCopie(i)) continue;
        const int source = m_copieAxes.GetSource(i);
        if (source < 0) continue;
        const float f = m_copieAxes.GetFacteur(i);
        const float d = m_copieAxes.GetDecalage(i);
        const float c = *m_position.Element(UINT(source)) * f + d;
        *m_position.Element(i) = c;
        *m_positionAttente.Element(i) = c;
        if (!programmee) continue;
        const float p = *m_positionProgrammee.Element(UINT(source)) * f + d;
        *m_positionProgrammee.Element(i) = p;
        *m_positionProgrammeeAttente.Element(i) = p;
    }
}
