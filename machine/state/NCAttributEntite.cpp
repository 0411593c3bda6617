/*
 * Ties a state attribute to one machine element: the attribute takes its display properties from
 * the element, gives it to the base class as the object to draw, and carries two motor integers.
 * Initialise sets the element before it places the attribute. Assignment changes which element is
 * referred to, while CopieEtat leaves that choice alone and brings over the state values.
 */
#include "machine/state/NCAttributEntite.h"

#include "machine/model/NCMachineEntite.h"

NCAttributEntite::NCAttributEntite() : NCAttribut(ENTITE) {}

NCAttributEntite::NCAttributEntite(const NCAttributEntite& autre) : NCAttributEntite() { *this = autre; }

NCAttributEntite::~NCAttributEntite()
{
    if (!m_bEntiteNonPossedee) delete m_pEntite;
}

NCAttributEntite& NCAttributEntite::operator=(const NCAttributEntite& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    // The old element is deleted only when owned and different from the incoming one; otherwise
    // m_pEntite would point at a deleted object.
    if (!m_bEntiteNonPossedee && m_pEntite != autre.m_pEntite) delete m_pEntite;
    m_pEntite = autre.m_pEntite;
    m_bEntiteNonPossedee = true;
    if (m_pEntite) AttacheProprietes(m_pEntite);
    m_nEtatMoteur = autre.m_nEtatMoteur;
    m_nValeurMoteur = autre.m_nValeurMoteur;
    return *this;
}

void NCAttributEntite::CopieEtat(const NCAttribut& autre)
{
    NCAttribut::CopieEtat(autre);
    if (autre.GetType() != ENTITE) return;
    const NCAttributEntite& e = static_cast<const NCAttributEntite&>(autre);
    m_nEtatMoteur = e.m_nEtatMoteur;
    m_nValeurMoteur = e.m_nValeurMoteur;
}

void NCAttributEntite::MetAJourProprietes()
{
    if (m_pEntite) AttacheProprietes(m_pEntite);
}

void NCAttributEntite::SetEntite(NCMachineEntite* entite)
{
    m_pEntite = entite;
    if (m_pEntite) AttacheProprietes(m_pEntite);
}

void NCAttributEntite::Initialise(NCAttribut* support, NCMachineEntite* entite, const NCRepere3D& repere,
                                  const NCRepere3D& global, void* donnee, bool actif)
{
    SetEntite(entite);
    Place(support, nullptr, repere, global, donnee, actif);
}

NCObjetGraphique* NCAttributEntite::GetObjetDessin() { return m_pEntite; }
