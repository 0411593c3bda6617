/*
 * Draws a drill as a half outline beside its axis, from the tip at height 0 up the cone, then
 * along the cutting length and the shank. The half point angle is what is stored and checked,
 * while SetParametres and GetParametres work with the diameter and the full angle.
 * GetHauteurPointe gives the outline its cone height, and IsValide tests the same ratio against
 * the cutting length.
 */
#include "tools/kinds/NCOutilForet.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
constexpr float PI = NCAngle::Pi;
}

NCOutilForet::NCOutilForet() : NCOutilFraisageCoupe(20.0f, 80.0f) { m_nType = 2; }

int NCOutilForet::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeAngleFini(*fichier, "angle", m_fAngle);
    EchangeReelFini(*fichier, "long coupe", m_fLongueurCoupe);
    return 4;
}

bool NCOutilForet::IsValide() const
{
    // Written as a negated conjunction so that a NaN dimension is refused too.
    if (!(m_fRayon > 0.0f && m_fAngle >= 0.0f && m_fAngle <= PI / 2.0f)) return false;
    if (!(m_fLongueurCoupe >= 0.0f && m_fLongueurCoupe <= m_fLongueurTotale)) return false;
    const float t = std::tan(m_fAngle);
    // The cone must fit in the cutting length: radius 20 at PI / 3 needs 20 / 1.732, about 11.55.
    // The floor on the tangent refuses half angles under about 5.7 degrees.
    return std::fabs(t) > 0.1f && m_fLongueurCoupe >= m_fRayon / t;
}

float NCOutilForet::GetHauteurPointe() const
{
    const float t = std::tan(m_fAngle);
    // A zero tangent would divide by zero, so the cone then takes the whole cutting length.
    if (m_fAngle < 0.0f || m_fAngle > PI || t == 0.0f) return m_fLongueurCoupe;
    const float b = m_fRayon / t;
    // Past PI / 2 the tangent is negative; the clamp gives a flat end at height 0.
    return b < 0.0f ? 0.0f : b;
}

bool NCOutilForet::ConstruitProfil()
{
    const float r = m_fRayon;
    const float lt = m_fLongueurTotale;
    NouveauProfil();
    AjoutePoint(0.0f, 0.0f, 0);
    AjoutePoint(r, GetHauteurPointe(), 0);
    AjoutePoint(r, m_fLongueurCoupe, 0);
    AjoutePoint(r, lt, 1);
    AjoutePoint(0.0f, lt, 1);
    FixeAccroches(lt);
    return true;
}

void NCOutilForet::InitDefaut()
{
    NCOutilFraisage::InitDefaut();
    m_fRayon = 20.0f;
    m_fAngle = PI / 3.0f;
    m_fLongueurCoupe = 80.0f;
}

bool NCOutilForet::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilForet*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayon == o->m_fRayon && m_fAngle == o->m_fAngle &&
           m_fLongueurCoupe == o->m_fLongueurCoupe;
}

void NCOutilForet::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilForet*>(autre);
    if (!o) return;
    m_fRayon = o->m_fRayon;
    m_fAngle = o->m_fAngle;
    m_fLongueurCoupe = o->m_fLongueurCoupe;
}

void NCOutilForet::SetParametres(float diametre, float anglePointe, float longueurCoupe, float longueurTotale)
{
    m_fRayon = diametre / 2.0f;
    m_fAngle = anglePointe / 2.0f;
    m_fLongueurCoupe = longueurCoupe;
    m_fLongueurTotale = longueurTotale;
    ConstruitProfil();
}

void NCOutilForet::GetParametres(float& diametre, float& anglePointe, float& longueurCoupe, float& longueurTotale) const
{
    diametre = GetDiametre();
    anglePointe = GetAnglePointe();
    longueurCoupe = m_fLongueurCoupe;
    longueurTotale = m_fLongueurTotale;
}
