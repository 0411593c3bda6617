/*
 * Describes a drill by radius, half point angle, cutting length and total length, and draws half
 * of its section from the tip upwards. Callers exchange diameter and full point angle through
 * SetParametres and GetParametres, which halve and double them. Both setters rebuild the outline
 * at once, whereas Echange, InitDefaut and Copie have no rebuild of their own. ConstruitProfil
 * does not call IsValide and copes with awkward angles itself.
 */
#include "tools/kinds/NCOutilTourForet.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
constexpr float PI = NCAngle::Pi;
}

NCOutilTourForet::NCOutilTourForet() { m_nType = 0; }

int NCOutilTourForet::Echange(NCFileListe* fichier)
{
    NCOutilTournage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeAngleFini(*fichier, "angle", m_fAngle);
    EchangeReelFini(*fichier, "long coupe", m_fLongueurCoupe);
    EchangeReelFini(*fichier, "long totale", m_fLongueurTotale);
    return 4;
}

bool NCOutilTourForet::IsValide() const
{
    // Written as negated ranges so that a NaN, which fails each comparison, is rejected too.
    if (!(m_fRayon > 0.0f && m_fAngle >= 0.0f && m_fAngle <= PI / 2.0f)) return false;
    if (!(m_fLongueurCoupe >= 0.0f && m_fLongueurCoupe <= m_fLongueurTotale)) return false;
    const float t = std::tan(m_fAngle);
    // The cone, r / t high, must fit in the cutting length: radius 20 at 60 degrees needs about
    // 11.5. Half angles under about 5.7 degrees fail the 0.1 limit. In float, PI / 2 rounds
    // slightly high and its tangent is hugely negative, so fabs is what lets a flat point pass.
    return std::fabs(t) > 0.1f && m_fLongueurCoupe >= m_fRayon / t;
}

bool NCOutilTourForet::ConstruitProfil()
{
    const float r = m_fRayon;
    const float t = std::tan(m_fAngle);
    float b = m_fLongueurCoupe;
    // A negative height, as at a half angle of PI / 2, becomes 0 and draws a flat tip. A zero
    // tangent would divide by zero, so b then stays at the cutting length.
    if (m_fAngle >= 0.0f && m_fAngle <= PI && t != 0.0f) b = r / t < 0.0f ? 0.0f : r / t;
    NouveauProfil();
    AjoutePoint(0.0f, 0.0f, 0);
    AjoutePoint(r, b, 0);
    AjoutePoint(r, m_fLongueurCoupe, 0);
    AjoutePoint(r, m_fLongueurTotale, 1);
    AjoutePoint(0.0f, m_fLongueurTotale, 1);
    return true;
}

void NCOutilTourForet::InitDefaut()
{
    NCOutilTournage::InitDefaut();
    m_fRayon = 20.0f;
    // This is the half angle, so the default point is 120 degrees.
    m_fAngle = PI / 3.0f;
    m_fLongueurCoupe = 80.0f;
    m_fLongueurTotale = 100.0f;
}

bool NCOutilTourForet::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourForet*>(autre);
    return o && NCOutilTournage::IsEgal(autre) && m_fRayon == o->m_fRayon && m_fAngle == o->m_fAngle &&
           m_fLongueurCoupe == o->m_fLongueurCoupe && m_fLongueurTotale == o->m_fLongueurTotale;
}

void NCOutilTourForet::Copie(const NCOutil* autre)
{
    NCOutilTournage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourForet*>(autre);
    if (!o) return;
    m_fRayon = o->m_fRayon;
    m_fAngle = o->m_fAngle;
    m_fLongueurCoupe = o->m_fLongueurCoupe;
    m_fLongueurTotale = o->m_fLongueurTotale;
}

void NCOutilTourForet::SetPlaquette(float longueurTotale, float longueurCoupe, float rayon)
{
    // The angle is not a parameter here: the point keeps it, and its height is recomputed from the
    // new radius.
    m_fLongueurTotale = longueurTotale;
    m_fLongueurCoupe = longueurCoupe;
    m_fRayon = rayon;
    m_bModifie = true;
    ConstruitProfil();
}

void NCOutilTourForet::GetPlaquette(float& longueurTotale, float& longueurCoupe, float& rayon) const
{
    longueurTotale = m_fLongueurTotale;
    longueurCoupe = m_fLongueurCoupe;
    rayon = m_fRayon;
}

void NCOutilTourForet::SetParametres(float diametre, float anglePointe, float longueurCoupe, float longueurTotale)
{
    m_fRayon = diametre / 2.0f;
    // Angles are in radians: a full point angle of 2.0 is stored as 1.0.
    m_fAngle = anglePointe / 2.0f;
    m_fLongueurCoupe = longueurCoupe;
    m_fLongueurTotale = longueurTotale;
    ConstruitProfil();
}

void NCOutilTourForet::GetParametres(float& diametre, float& anglePointe, float& longueurCoupe,
                                     float& longueurTotale) const
{
    diametre = GetDiametre();
    anglePointe = GetAnglePointe();
    longueurCoupe = m_fLongueurCoupe;
    longueurTotale = m_fLongueurTotale;
}
