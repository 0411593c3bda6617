/*
 * Models a disc cutter whose outline is computed from radius, width, two corner radii and a signed
 * taper angle. The inherited total length serves as the width, and also as the cutting length. The
 * contour runs from the axis on the lower face, round the lower corner, up the flank, round the
 * upper corner and back to the axis. SetParametres stores the values and rebuilds the outline,
 * whereas SetDimensions and Copie leave the derived class's rebuild to the caller.
 */
#include "tools/kinds/NCOutil3T.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
constexpr float PI = NCAngle::Pi;
}

NCOutil3T::NCOutil3T() { m_nType = 8; }

int NCOutil3T::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeReelFini(*fichier, "rayon inf", m_fRayonInf);
    EchangeReelFini(*fichier, "rayon sup", m_fRayonSup);
    EchangeAngleFini(*fichier, "angle depouille", m_fAngleDepouille);
    return 4;
}

bool NCOutil3T::IsValide() const
{
    const float R = m_fRayon, ri = m_fRayonInf, rs = m_fRayonSup, L = m_fLongueurTotale, a = m_fAngleDepouille;
    // Written as a negated conjunction so that a NaN is refused too. The two corner radii together
    // must fit in the width.
    if (!(R > 0.0f && ri >= 0.0f && rs >= 0.0f && L > 0.0f && ri <= R && ri + rs <= L)) return false;
    if (!(a > -PI / 2.0f && a < PI / 2.0f)) return false;
    const float t = std::tan(PI / 4.0f - a / 2.0f);
    // Keeps the divisions by t and by the cosine bounded: the first test stops the taper below
    // about 78.6 degrees, the second above about -84.3.
    if (!(std::fabs(t) > 0.1f && std::fabs(std::cos(a)) > 0.1f)) return false;
    // Limits the upper radius by what the taper leaves of the upper face. With no taper t is 1 and
    // the test becomes rs <= R.
    return rs <= R + ri * (1.0f / t - 1.0f) - L * std::tan(a);
}

bool NCOutil3T::ConstruitProfil()
{
    const float R = m_fRayon, ri = m_fRayonInf, rs = m_fRayonSup, L = m_fLongueurTotale, a = m_fAngleDepouille;
    NCVecteur2D C1, Q0, P1, P2, C2, Q3;
    // R is the largest radius of the outline, so construction starts from the corner that reaches
    // it: the lower one for a taper of zero or more, the upper one for a negative taper.
    if (a >= 0.0f) {
        const float c = std::cos(a), s = std::sin(a);
        C1 = NCVecteur2D(R - ri, ri);
        Q0 = NCVecteur2D(R - ri, 0.0f);
        P1 = C1 + NCVecteur2D(c, s) * ri;
        // Flank length between the tangent points, chosen so that the upper corner ends exactly at
        // height L. With R 20, L 20, both corner radii 2 and no taper, B is 16: P1 is (20, 2), P2
        // (20, 18) and Q3 (18, 20).
        const float B = (L - ri * (1.0f + s) - rs * (1.0f - s)) / c;
        P2 = P1 + NCVecteur2D(-s, c) * B;
        C2 = P2 - NCVecteur2D(c, s) * rs;
        Q3 = NCVecteur2D(C2.x, L);
    } else {
        const float t = -a;
        const float c = std::cos(t), s = std::sin(t);
        C2 = NCVecteur2D(R - rs, L - rs);
        Q3 = NCVecteur2D(R - rs, L);
        P2 = C2 + NCVecteur2D(c, -s) * rs;
        // The same height balance with the corners' roles exchanged, since t is the taper without
        // its sign.
        const float B = (L - ri * (1.0f - s) - rs * (1.0f + s)) / c;
        P1 = P2 - NCVecteur2D(s, c) * B;
        C1 = P1 - NCVecteur2D(c, -s) * ri;
        Q0 = NCVecteur2D(C1.x, 0.0f);
    }
    NouveauProfil();
    AjoutePoint(0.0f, 0.0f, 0);
    AjoutePoint(Q0.x, Q0.y, 0);
    AjouteArc(C1, Q0, P1, 0.0f, 0);
    AjoutePoint(P2.x, P2.y, 0);
    AjouteArc(C2, P2, Q3, 0.0f, 0);
    AjoutePoint(0.0f, L, 0);
    FixeAccroches(L);
    return true;
}

void NCOutil3T::InitDefaut()
{
    NCOutilFraisage::InitDefaut();
    m_fRayon = 20.0f;
    m_fRayonInf = 2.0f;
    m_fRayonSup = 2.0f;
    m_fAngleDepouille = 0.0f;
}

bool NCOutil3T::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutil3T*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayon == o->m_fRayon && m_fRayonInf == o->m_fRayonInf &&
           m_fRayonSup == o->m_fRayonSup && m_fAngleDepouille == o->m_fAngleDepouille;
}

void NCOutil3T::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutil3T*>(autre);
    if (!o) return;
    m_fRayon = o->m_fRayon;
    m_fRayonInf = o->m_fRayonInf;
    m_fRayonSup = o->m_fRayonSup;
    m_fAngleDepouille = o->m_fAngleDepouille;
}

// The cutting length argument is ignored because the whole width cuts; GetDimensions returns the
// width for both lengths.
void NCOutil3T::SetDimensions(float longueurTotale, float, float rayon)
{
    m_fLongueurTotale = longueurTotale;
    m_fRayon = rayon;
}

void NCOutil3T::GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const
{
    longueurTotale = m_fLongueurTotale;
    longueurCoupe = m_fLongueurTotale;
    rayon = m_fRayon;
}

void NCOutil3T::SetParametres(float diametre, float largeur, float rayonInf, float rayonSup, float angleDepouille)
{
    m_fRayon = diametre / 2.0f;
    m_fLongueurTotale = largeur;
    m_fRayonInf = rayonInf;
    m_fRayonSup = rayonSup;
    m_fAngleDepouille = angleDepouille;
    // Rebuilds once, after all five values are stored, so no outline is computed from a mix of old
    // and new ones.
    ConstruitProfil();
}

void NCOutil3T::GetParametres(float& diametre, float& largeur, float& rayonInf, float& rayonSup,
                              float& angleDepouille) const
{
    diametre = 2.0f * m_fRayon;
    largeur = m_fLongueurTotale;
    rayonInf = m_fRayonInf;
    rayonSup = m_fRayonSup;
    angleDepouille = m_fAngleDepouille;
}
