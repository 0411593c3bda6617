#include "tools/kinds/NCOutilTourAttachementPrismatique.h"

#include "core/files/NCFileListe.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilTourAttachementPrismatique::NCOutilTourAttachementPrismatique(bool sens)
    : m_bSens(sens)
{
    m_nType = sens ? 34 : 33;
}

int NCOutilTourAttachementPrismatique::Echange(NCFileListe* fichier)
{
    NCOutilStatic::Echange(fichier);
    fichier->EchangeReel("longueur", m_fLongueur);
    fichier->EchangeReel("dist_vide", m_fDistVide);
    fichier->EchangeReel("dist_plein", m_fDistPlein);
    fichier->EchangeReel("epaisseur", m_fEpaisseur);
    fichier->EchangeReel("epaisseur_vide", m_fEpaisseurVide);
    fichier->EchangeBooleen("sens", m_bSens);
    if (fichier->IsLecture()) m_nType = m_bSens ? 34 : 33;
    return 4;
}

void NCOutilTourAttachementPrismatique::InitDefaut()
{
    m_fLongueur = 80.0f;
    m_fDistVide = 30.0f;
    m_fDistPlein = 40.0f;
    m_fEpaisseurVide = 30.0f;
    m_fEpaisseur = 80.0f;
}

bool NCOutilTourAttachementPrismatique::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourAttachementPrismatique*>(autre);
    return o && NCOutilStatic::IsEgal(autre) && m_fLongueur == o->m_fLongueur && m_fDistVide == o->m_fDistVide
        && m_fDistPlein == o->m_fDistPlein && m_fEpaisseurVide == o->m_fEpaisseurVide
        && m_fEpaisseur == o->m_fEpaisseur && m_bSens == o->m_bSens;
}

void NCOutilTourAttachementPrismatique::Copie(const NCOutil* autre)
{
    NCOutilStatic::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourAttachementPrismatique*>(autre);
    if (!o) return;
    m_fLongueur = o->m_fLongueur;
    m_fDistVide = o->m_fDistVide;
    m_fDistPlein = o->m_fDistPlein;
    m_fEpaisseurVide = o->m_fEpaisseurVide;
    m_fEpaisseur = o->m_fEpaisseur;
    m_bSens = o->m_bSens;
}

NCVecteur3D NCOutilTourAttachementPrismatique::GetDecalage() const
{
    return NCVecteur3D(m_bSens ? m_fDistPlein / 2.0f : -m_fDistPlein / 2.0f, 0.0f, 0.0f);
}

NCVecteur3D NCOutilTourAttachementPrismatique::GetPointFixation() const
{
    return NCVecteur3D(m_bSens ? m_fDistPlein / 2.0f : -m_fDistPlein / 2.0f, m_fLongueur, 0.0f);
}

bool NCOutilTourAttachementPrismatique::SetLongueur(float longueur)
{
    if (!SetReel(m_fLongueur, longueur)) return false;
    if (m_pElement) m_pElement->MiseAJourOutil();
    return true;
}
