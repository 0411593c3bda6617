#include "machine/state/NCAttributMep.h"

#include "scene/objects/NCObjet.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"

NCAttributMep::NCAttributMep(int type) : NCAttribut(type) {}

NCAttributMep::NCAttributMep(const NCAttributMep& autre) : NCAttributMep(OBJET) { NCAttribut::operator=(autre); }

NCAttributMep& NCAttributMep::operator=(const NCAttributMep& autre)
{
    NCAttribut::operator=(autre);
    return *this;
}

void NCAttributMep::CopieEtat(const NCAttribut& autre)
{
    NCAttribut::CopieEtat(autre);
    MetAJourRepereGlobal();
}

bool NCAttributMep::MetAJourRepereGlobal()
{
    if (m_pSupport) m_repereGlobal = m_pSupport->GetRepereGlobal() * m_repere;
    return true;
}

void NCAttributMep::SetRepereRelatif(const NCRepere3D& repere)
{
    m_repere = repere;
    m_repereGlobal = m_pSupport ? m_pSupport->GetRepereGlobal() * m_repere : m_repere;
}

NCAttributBrut::NCAttributBrut() : NCAttributMep(BRUT) {}

NCAttributBrut::NCAttributBrut(const NCAttributBrut& autre) : NCAttributBrut() { *this = autre; }

NCAttributBrut::~NCAttributBrut() { delete m_pObjetCol; }

NCAttributBrut& NCAttributBrut::operator=(const NCAttributBrut& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->LibereProprietes();
    m_pObjet = autre.m_pObjet;
    if (m_pObjet) AttacheProprietes(m_pObjet);
    m_pAffichage = autre.m_pAffichage ? autre.m_pAffichage : m_pObjet;
    if (m_pAffichage && m_pAffichage != m_pObjet) m_pAffichage->PartageProprietes(this);
    return *this;
}

void NCAttributBrut::SetObjet(NCObjet* objet)
{
    m_pObjet = objet;
    m_pAffichage = objet;
    if (objet) AttacheProprietes(objet);
}

NCAttributBride::NCAttributBride() : NCAttributMep(BRIDE) {}

NCAttributBride::NCAttributBride(const NCAttributBride& autre) : NCAttributBride() { *this = autre; }

NCAttributBride& NCAttributBride::operator=(const NCAttributBride& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    SetObjet(autre.m_pObjet);
    return *this;
}

void NCAttributBride::SetObjet(NCObjet* objet)
{
    m_pObjet = objet;
    if (objet) AttacheProprietes(objet);
}

NCAttributPiece::NCAttributPiece() : NCAttributMep(PIECE) {}

NCAttributPiece::NCAttributPiece(const NCAttributPiece& autre) : NCAttributPiece() { *this = autre; }

NCAttributPiece& NCAttributPiece::operator=(const NCAttributPiece& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    m_pObjet = autre.m_pObjet;
    return *this;
}

namespace {

// A new list of the one object, or null without it.
NCListeD<NCVueProprieteObjet*>* ListeDe(NCVueProprieteObjet* objet)
{
    if (!objet) return nullptr;
    auto* liste = new NCListeD<NCVueProprieteObjet*>;
    *liste->AjouteElement() = objet;
    return liste;
}

} // namespace

NCListeD<NCVueProprieteObjet*>* NCAttributBrut::GetSousObjets() { return ListeDe(m_pAffichage); }

NCListeD<NCVueProprieteObjet*>* NCAttributBride::GetSousObjets() { return ListeDe(m_pObjet); }

NCListeD<NCVueProprieteObjet*>* NCAttributPiece::GetSousObjets()
{
    return ListeDe(m_pObjet ? m_pObjet->GetObjetCol() : nullptr);
}
