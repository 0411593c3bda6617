/*
 * Carries the total length through exchange, comparison and copy on top of what NCOutil handles,
 * and stores the generic triple for cutters that keep their own radius and cutting length.
 * SetLongueurTotale goes through the validated setter, while SetDimensions writes its three values
 * directly. AjouteArc and FixeAccroches work on the own profile and create it when it is missing.
 */
#include "tools/model/NCOutilFraisage.h"

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

NCOutilFraisage::NCOutilFraisage() { m_nFamille = FAMILLE_Fraisage; }

int NCOutilFraisage::Echange(NCFileListe* fichier)
{
    NCOutil::Echange(fichier);
    EchangeReelFini(*fichier, "longueur totale", m_fLongueurTotale);
    return 4;
}

bool NCOutilFraisage::IsEgal(const NCOutil* autre) const
{
    const auto* fraise = dynamic_cast<const NCOutilFraisage*>(autre);
    return fraise && NCOutil::IsEgal(autre) && m_fLongueurTotale == fraise->m_fLongueurTotale;
}

void NCOutilFraisage::Copie(const NCOutil* autre)
{
    NCOutil::Copie(autre);
    if (const auto* fraise = dynamic_cast<const NCOutilFraisage*>(autre)) m_fLongueurTotale = fraise->m_fLongueurTotale;
}

bool NCOutilFraisage::SetLongueurTotale(float longueur, bool reconstruit)
{
    if (!SetReel(m_fLongueurTotale, longueur)) return false;
    if (reconstruit) ConstruitProfil();
    return true;
}

void NCOutilFraisage::AjouteArc(const NCVecteur2D& centre, const NCVecteur2D& debut, const NCVecteur2D& fin, float sens,
                                int coupant)
{
    if (debut.x == fin.x && debut.y == fin.y) return;
    if (!m_pProfil) NouveauProfil();
    // Any non-zero sens becomes 1, so -1 and 1 ask for the same arc direction.
    m_pProfil->AjouteArc(centre, debut, fin, sens != 0.0f ? 1 : 0, coupant);
}

void NCOutilFraisage::FixeAccroches(float haut)
{
    if (!m_pProfil) NouveauProfil();
    m_pProfil->m_point_accroche0 = 0.0f;
    m_pProfil->m_point_accroche1 = haut;
}

// Neither checks the values nor rebuilds the profile; a caller that needs the outline to follow
// must call ConstruitProfil afterwards.
void NCOutilFraisageCoupe::SetDimensions(float longueurTotale, float longueurCoupe, float rayon)
{
    m_fLongueurTotale = longueurTotale;
    m_fLongueurCoupe = longueurCoupe;
    m_fRayon = rayon;
}

void NCOutilFraisageCoupe::GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const
{
    longueurTotale = m_fLongueurTotale;
    longueurCoupe = m_fLongueurCoupe;
    rayon = m_fRayon;
}
