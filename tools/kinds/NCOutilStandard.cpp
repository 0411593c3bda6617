/*
 * Draws a cylindrical cutter as a half outline beside its axis, from a flat or rounded tip up
 * through the cutting length to the shank. Points up to the cutting length carry flag 0 and the
 * shank carries 1, the flag that GetQueueNonCoupante also uses when it gives the shank alone.
 */
#include "tools/kinds/NCOutilStandard.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

NCOutilStandard::NCOutilStandard() : NCOutilFraisageCoupe(20.0f, 80.0f) { m_nType = 1; }

int NCOutilStandard::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeReelFini(*fichier, "rb", m_fRayonBout);
    EchangeReelFini(*fichier, "long coupe", m_fLongueurCoupe);
    return 4;
}

bool NCOutilStandard::IsValide() const
{
    // The corner radius may exceed neither the radius, or the flat of the tip would have negative
    // width, nor the cutting length, or the arc would end above it.
    return m_fRayon > 0.0f && m_fRayonBout >= 0.0f && m_fLongueurCoupe > 0.0f &&
           m_fLongueurCoupe <= m_fLongueurTotale && m_fRayonBout <= m_fRayon && m_fRayonBout <= m_fLongueurCoupe;
}

bool NCOutilStandard::ConstruitProfil()
{
    const float r = m_fRayon;
    const float rb = m_fRayonBout;
    const float lt = m_fLongueurTotale;
    NouveauProfil();
    AjoutePoint(0.0f, 0.0f, 0);
    AjoutePoint(r - rb, 0.0f, 0);
    // The quarter arc joins the flat tip to the side: r = 20 and rb = 5 give centre (15, 5), from
    // (15, 0) to (20, 5). With rb = 0 it shrinks to the corner, and with rb = r the flat vanishes.
    AjouteArc(NCVecteur2D(r - rb, rb), NCVecteur2D(r - rb, 0.0f), NCVecteur2D(r, rb), 0.0f, 0);
    AjoutePoint(r, m_fLongueurCoupe, 0);
    AjoutePoint(r, lt, 1);
    AjoutePoint(0.0f, lt, 1);
    FixeAccroches(lt);
    return true;
}

void NCOutilStandard::InitDefaut()
{
    NCOutilFraisage::InitDefaut();
    m_fRayon = 20.0f;
    m_fRayonBout = 0.0f;
    m_fLongueurCoupe = 80.0f;
}

bool NCOutilStandard::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilStandard*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayon == o->m_fRayon && m_fRayonBout == o->m_fRayonBout &&
           m_fLongueurCoupe == o->m_fLongueurCoupe;
}

void NCOutilStandard::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilStandard*>(autre);
    if (!o) return;
    m_fRayon = o->m_fRayon;
    m_fRayonBout = o->m_fRayonBout;
    m_fLongueurCoupe = o->m_fLongueurCoupe;
}

void NCOutilStandard::GetParametres(float& diametre, float& rayonBout, float& longueurCoupe,
                                    float& longueurTotale) const
{
    diametre = GetDiametre();
    rayonBout = m_fRayonBout;
    longueurCoupe = m_fLongueurCoupe;
    longueurTotale = m_fLongueurTotale;
}

void NCOutilStandard::SetParametres(float diametre, float rayonBout, float longueurCoupe, float longueurTotale)
{
    m_fRayon = diametre / 2.0f;
    m_fRayonBout = rayonBout;
    m_fLongueurCoupe = longueurCoupe;
    m_fLongueurTotale = longueurTotale;
    ConstruitProfil();
}

bool NCOutilStandard::GetQueueNonCoupante(float distance, NCProfilEvolue& cible)
{
    const float r = m_fRayon, lc = m_fLongueurCoupe, lt = m_fLongueurTotale;
    // No shank is left to add, yet the result is still true and cible is unchanged.
    if (lt <= lc) return true;
    float e = distance;
    // The sign is kept because it tells narrowing from widening: with r = 20, a distance of 25
    // becomes 2 and puts the side at 18, while -25 puts it at 22.
    if (std::fabs(e) > r) e = std::copysign(0.1f * r, e);
    cible.AjoutePoint(0.0f, lc, 1);
    cible.AjoutePoint(r - e, lc, 1);
    cible.AjoutePoint(r - e, lt, 1);
    return true;
}
