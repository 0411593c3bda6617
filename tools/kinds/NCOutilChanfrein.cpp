/*
 * Describes a chamfer cutter by radius, tip radius, angle from the axis, cutting length and total
 * length, and draws its outline from them. SetParametres stores the values as given and rebuilds
 * the outline at once; it does not call IsValide, which a caller must ask separately. Echange,
 * InitDefaut and Copie fill the fields without rebuilding the outline themselves.
 */
#include "tools/kinds/NCOutilChanfrein.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
constexpr float PI = NCAngle::Pi;
}

// The angle stays 0 after construction, which IsValide refuses; InitDefaut gives a usable one.
NCOutilChanfrein::NCOutilChanfrein() : NCOutilFraisageCoupe(6.0f, 20.0f) { m_nType = 6; }

int NCOutilChanfrein::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeReelFini(*fichier, "rmin", m_fRayonMin);
    EchangeAngleFini(*fichier, "angle", m_fAngle);
    EchangeReelFini(*fichier, "long coupe", m_fLongueurCoupe);
    return 4;
}

bool NCOutilChanfrein::IsValide() const
{
    // Written as negated conditions so that a NaN, which fails every comparison, is refused too.
    if (!(m_fRayon > 0.0f && m_fRayonMin >= 0.0f && m_fRayonMin < m_fRayon)) return false;
    if (!(m_fLongueurCoupe >= 0.0f && m_fLongueurCoupe <= m_fLongueurTotale)) return false;
    if (!(m_fAngle >= 0.0f && m_fAngle <= PI / 2.0f)) return false;
    const float t = std::tan(m_fAngle);
    // The cone must fit within the cutting length: radii 6 and 4 at 75 degrees need 2 / 3.732,
    // about 0.54. Angles under about 5.7 degrees are refused. The absolute value matters near a
    // right angle, where the rounded angle can have a huge negative tangent.
    return std::fabs(t) > 0.1f && m_fLongueurCoupe >= (m_fRayon - m_fRayonMin) / t;
}

bool NCOutilChanfrein::ConstruitProfil()
{
    const float r = m_fRayon;
    const float lt = m_fLongueurTotale;
    float d = 0.0f;
    // Height of the cone. At a right angle it is a flat face of height 0; at angle 0 the division
    // is avoided and the cone ends at the cutting length.
    if (std::fabs(m_fAngle - PI / 2.0f) < 0.001f)
        d = 0.0f;
    else if (std::fabs(m_fAngle) < 0.001f)
        d = m_fLongueurCoupe;
    else
        d = (r - m_fRayonMin) / std::tan(m_fAngle);
    NouveauProfil();
    // Points run from the tip on the axis outwards, up the side and back to the axis. The mark is
    // 0 up to the cutting length and 1 above it.
    AjoutePoint(0.0f, 0.0f, 0);
    AjoutePoint(m_fRayonMin, 0.0f, 0);
    AjoutePoint(r, d, 0);
    AjoutePoint(r, m_fLongueurCoupe, 0);
    AjoutePoint(r, lt, 1);
    AjoutePoint(0.0f, lt, 1);
    FixeAccroches(lt);
    return true;
}

void NCOutilChanfrein::InitDefaut()
{
    NCOutilFraisage::InitDefaut();
    m_fRayon = 6.0f;
    m_fRayonMin = 4.0f;
    m_fAngle = 75.0f * PI / 180.0f;
    m_fLongueurCoupe = 20.0f;
    m_fLongueurTotale = 75.0f;
}

bool NCOutilChanfrein::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilChanfrein*>(autre);
    // Values are compared exactly, without tolerance.
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayon == o->m_fRayon && m_fRayonMin == o->m_fRayonMin &&
           m_fAngle == o->m_fAngle && m_fLongueurCoupe == o->m_fLongueurCoupe;
}

void NCOutilChanfrein::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilChanfrein*>(autre);
    if (!o) return;
    m_fRayon = o->m_fRayon;
    m_fRayonMin = o->m_fRayonMin;
    m_fAngle = o->m_fAngle;
    m_fLongueurCoupe = o->m_fLongueurCoupe;
}

void NCOutilChanfrein::SetParametres(float diametre, float diametreBout, float angle, float longueurCoupe,
                                     float longueurTotale)
{
    // Diameters are halved for storage and doubled again by GetParametres, while the angle passes
    // through unchanged.
    m_fRayon = diametre / 2.0f;
    m_fRayonMin = diametreBout / 2.0f;
    m_fAngle = angle;
    m_fLongueurCoupe = longueurCoupe;
    m_fLongueurTotale = longueurTotale;
    ConstruitProfil();
}

void NCOutilChanfrein::GetParametres(float& diametre, float& diametreBout, float& angle, float& longueurCoupe,
                                     float& longueurTotale) const
{
    diametre = 2.0f * m_fRayon;
    diametreBout = 2.0f * m_fRayonMin;
    angle = m_fAngle;
    longueurCoupe = m_fLongueurCoupe;
    longueurTotale = m_fLongueurTotale;
}
