#include "machine/state/NCAttribut.h"

#include "machine/state/NCEtat.h"

NCAttribut::NCAttribut(int type) : m_nType(type) {}

NCAttribut::NCAttribut(const NCAttribut& autre) : NCObjetGraphique(), NCObjetFile(), m_nType(autre.m_nType)
{
    *this = autre;
}

NCAttribut::~NCAttribut() = default;

NCAttribut& NCAttribut::operator=(const NCAttribut& autre)
{
    if (&autre == this) return *this;
    m_nType = autre.m_nType;
    m_bActif = autre.m_bActif;
    m_repere = autre.m_repere;
    m_repereGlobal = autre.m_repereGlobal;
    m_nNumero = autre.m_nNumero;
    m_pCollision = autre.m_pCollision;
    m_pDonnee = autre.m_pDonnee;
    m_pSupport = nullptr;
    m_pEtat = nullptr;
    m_pEtatMachine = nullptr;
    return *this;
}

void NCAttribut::CopieEtat(const NCAttribut& autre)
{
    if (&autre == this) return;
    m_nType = autre.m_nType;
    m_bActif = autre.m_bActif;
    m_repere = autre.m_repere;
    m_repereGlobal = autre.m_repereGlobal;
    m_nMachine = autre.m_nMachine;
    m_nTable = autre.m_nTable;
    m_nTete = autre.m_nTete;
    m_nBrut = autre.m_nBrut;
    m_pSupport = nullptr;
    m_pEtatMachine = nullptr;
    if (m_pEtat) {
        NCEtatMachine* m = GetEtatMachine();
        const int i = autre.GetIndiceSupport();
        if (m && i >= 0 && UINT(i) < m->GetEntites().GetNombre()) m_pSupport = m->GetEntites().Element(UINT(i));
    }
    m_pCollision = autre.m_pCollision;
}

void NCAttribut::AttribueNumero(int& compteur) { m_nNumero = compteur++; }

void NCAttribut::Initialise(NCAttribut* support, void*, void* donnee, bool actif)
{
    m_pSupport = support;
    m_pDonnee = donnee;
    m_bActif = actif;
}

void NCAttribut::Place(NCAttribut* support, void*, const NCRepere3D& repere, const NCRepere3D& global, void* donnee,
                       bool actif)
{
    m_pSupport = support;
    m_repere = repere;
    m_repereGlobal = global;
    m_pDonnee = donnee;
    m_bActif = actif;
}

NCMachineEntite* NCAttribut::GetEntiteSupport() const
{
    if (!m_pSupport || m_pSupport->GetType() != ENTITE) return nullptr;
    return static_cast<const NCAttributEntite*>(m_pSupport)->GetEntite();
}

NCEtatMachine* NCAttribut::GetEtatMachine() const
{
    if (!m_pEtatMachine && m_pEtat) m_pEtatMachine = m_pEtat->GetEtatMachine(UINT(m_nMachine));
    return m_pEtatMachine;
}

int NCAttribut::GetIndiceSupport() const
{
    if (!m_pSupport || m_pSupport->GetType() != ENTITE) return -1;
    NCEtatMachine* m = GetEtatMachine();
    return m ? m->GetEntites().Indice(m_pSupport) : -1;
}

void NCAttribut::AttacheProprietes(NCVueProprieteObjet* objet) { PartageProprietes(objet); }

void NCAttribut::DetacheProprietes() { LibereProprietes(); }
