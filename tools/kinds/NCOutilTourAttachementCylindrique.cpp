#include "tools/kinds/NCOutilTourAttachementCylindrique.h"

#include "core/files/NCFileListe.h"

NCOutilTourAttachementCylindrique::NCOutilTourAttachementCylindrique() { m_nType = 35; }

int NCOutilTourAttachementCylindrique::Echange(NCFileListe* fichier)
{
    NCOutilStatic::Echange(fichier);
    fichier->EchangeReel("longueur", m_fLongueur);
    fichier->EchangeReel("diam_vide", m_fDiamVide);
    fichier->EchangeReel("diam_plein", m_fDiamPlein);
    return 4;
}

void NCOutilTourAttachementCylindrique::InitDefaut()
{
    m_fLongueur = 80.0f;
    m_fDiamVide = 30.0f;
    m_fDiamPlein = 40.0f;
}

bool NCOutilTourAttachementCylindrique::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourAttachementCylindrique*>(autre);
    return o && NCOutilStatic::IsEgal(autre) && m_fLongueur == o->m_fLongueur && m_fDiamVide == o->m_fDiamVide
        && m_fDiamPlein == o->m_fDiamPlein;
}

void NCOutilTourAttachementCylindrique::Copie(const NCOutil* autre)
{
    NCOutilStatic::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourAttachementCylindrique*>(autre);
    if (!o) return;
    m_fLongueur = o->m_fLongueur;
    m_fDiamVide = o->m_fDiamVide;
    m_fDiamPlein = o->m_fDiamPlein;
}
