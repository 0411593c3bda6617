/*
 * Builds the outline of a general milling cutter from a point angle, a side taper, a corner radius
 * and a shank radius. The sign and size of the corner radius choose between three lower shapes,
 * all ending at the cutting length, where a common shank is added. Angles are kept in radians, and
 * the point angle is stored as half of the full angle that SetParametres and GetParametres
 * exchange. SetParametres rebuilds the outline itself; SetDimensions only stores values.
 */
#include "tools/kinds/NCOutilApt5.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
constexpr float PI = NCAngle::Pi;
constexpr float TOL = 0.001f;

bool IsProche(float a, float b) { return std::fabs(a - b) < TOL; }

// Foot of the perpendicular from p on the line through a and b.
NCVecteur2D Pied(const NCVecteur2D& p, const NCVecteur2D& a, const NCVecteur2D& b)
{
    const NCVecteur2D d = b - a;
    const float n2 = d.ProduitScalaire(d);
    // When a and b coincide there is no direction to project on, and the division would be by
    // zero. Otherwise, p (1, 1) on the line from (0, 0) to (4, 0) gives 4 / 16 of d, which is (1,
    // 0).
    if (n2 == 0.0f) return a;
    return a + d * ((p - a).ProduitScalaire(d) / n2);
}

} // namespace

NCOutilApt5::NCOutilApt5() : NCOutilFraisageCoupe(20.0f, 20.0f) { m_nType = 7; }

int NCOutilApt5::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeReelFini(*fichier, "rb", m_fRayonBout);
    EchangeReelFini(*fichier, "rayon queue", m_fRayonQueue);
    EchangeAngleFini(*fichier, "angle pointe", m_fAnglePointe);
    EchangeAngleFini(*fichier, "angle depouille", m_fAngleDepouille);
    EchangeReelFini(*fichier, "long coupe", m_fLongueurCoupe);
    return 4;
}

bool NCOutilApt5::IsValide() const
{
    // The corner radius is left out because a negative value is meaningful: it selects the notch
    // or the spherical tip.
    return m_fRayon > 0.0f && m_fLongueurCoupe >= 0.0f && m_fLongueurCoupe <= m_fLongueurTotale &&
           m_fRayonQueue >= 0.0f && m_fAnglePointe >= 0.0f && m_fAnglePointe <= PI / 2.0f &&
           m_fAngleDepouille >= -PI / 2.0f && m_fAngleDepouille <= PI / 2.0f;
}

// Corner radius not negative: tip line, rounded corner, tapered side.
void NCOutilApt5::ConstruitCoin()
{
    const float R = m_fRayon, rb = m_fRayonBout, ap = m_fAnglePointe, ad = m_fAngleDepouille;
    const float lc = m_fLongueurCoupe;
    const float t = std::tan(ap);
    float h = 0.0f;
    // Height of the sharp corner above the tip, the point angle being measured from the axis. At
    // 90 degrees the tip is flat and h stays 0, which also avoids the huge tangent. R 20 and 70
    // degrees give h of about 7.28.
    if (!IsProche(ap, PI / 2.0f) && !IsProche(ap, -PI / 2.0f) && t != 0.0f) h = R / t;
    const NCVecteur2D Pc(R, h);
    const NCVecteur2D Ps(R + (lc - h) * std::tan(ad), lc);
    // A point angle near 0 puts the tip line along the axis; the corner is then built as if
    // the tip were flat so that its centre stays inside the radius.
    const bool degenere = std::fabs(ap) < TOL;
    // Angle by which the outline turns from the tip line to the side; it fixes where the corner's
    // centre lies.
    const float d = ap - ad;
    NCVecteur2D T1, Cc;
    // Tip line and side are perpendicular, so the centre is the square root of 2 times rb from the
    // corner. For a flat tip with R 20, rb 5 and no taper, Pc is (20, 0), T1 (15, 0), the centre
    // (15, 5) and T2 (20, 5).
    if (IsProche(d, PI / 2.0f) || IsProche(d, -PI / 2.0f)) {
        NCVecteur2D u = Pc;
        u.Normalise();
        T1 = Pc - u * rb;
        const float phi = degenere ? PI / 4.0f : 5.0f * PI / 4.0f - ap;
        Cc = Pc + NCVecteur2D(std::cos(phi), std::sin(phi)) * (std::sqrt(2.0f) * rb);
    } else {
        // Direction of the bisector between tip line and side. With a 70 degree point angle and a
        // -5 degree taper, d is 75 and beta 147.5 degrees; for rb 5 the centre is then 5 /
        // cos(37.5), about 6.30, from Pc.
        const float beta = degenere ? d / 2.0f : PI - ap + d / 2.0f;
        Cc = Pc + NCVecteur2D(std::cos(beta), std::sin(beta)) * (rb / std::cos(d / 2.0f));
        T1 = Pied(Cc, NCVecteur2D(0.0f, 0.0f), Pc);
    }
    // A tangent point is the foot of the perpendicular from the centre, which keeps the arc smooth
    // where it meets the side. A zero radius brings centre and tangent points together on Pc.
    const NCVecteur2D T2 = Pied(Cc, Pc, Ps);
    AjoutePoint(0.0f, 0.0f, 0);
    AjoutePoint(T1.x, T1.y, 0);
    AjouteArc(Cc, T1, T2, 0.0f, 0);
    AjoutePoint(Ps.x, Ps.y, 0);
}

bool NCOutilApt5::ConstruitProfil()
{
    const float R = m_fRayon, rb = m_fRayonBout, lc = m_fLongueurCoupe, L = m_fLongueurTotale;
    const float rq = m_fRayonQueue;
    NouveauProfil();
    if (rb >= 0.0f) {
        ConstruitCoin();
    } else if (-rb < R) {
        const float e = -rb;
        AjoutePoint(0.0f, 0.0f, 0);
        AjoutePoint(R - e, 0.0f, 0);
        AjouteArc(NCVecteur2D(R, 0.0f), NCVecteur2D(R - e, 0.0f), NCVecteur2D(R, e), 1.0f, 0);
        AjoutePoint(R, lc, 0);
    } else {
        const float e = -rb;
        AjoutePoint(0.0f, 0.0f, 0);
        AjouteArc(NCVecteur2D(0.0f, e), NCVecteur2D(0.0f, 0.0f), NCVecteur2D(R, e - std::sqrt(rb * rb - R * R)), 0.0f,
                  0);
        AjoutePoint(R, lc, 0);
    }
    // The three shapes above all stop at height lc, so this point makes the horizontal step to the
    // shank radius.
    AjoutePoint(rq, lc, 0);
    AjoutePoint(rq, L, 1);
    AjoutePoint(0.0f, L, 1);
    FixeAccroches(L);
    return true;
}

void NCOutilApt5::InitDefaut()
{
    NCOutilFraisage::InitDefaut();
    m_fRayon = 20.0f;
    m_fRayonBout = 5.0f;
    m_fRayonQueue = 15.0f;
    // Half angle: the full point angle is 140 degrees. The constructor alone leaves both angles at
    // zero.
    m_fAnglePointe = 70.0f * PI / 180.0f;
    m_fAngleDepouille = -5.0f * PI / 180.0f;
    m_fLongueurCoupe = 20.0f;
    m_fLongueurTotale = 30.0f;
}

bool NCOutilApt5::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilApt5*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayon == o->m_fRayon && m_fRayonBout == o->m_fRayonBout &&
           m_fRayonQueue == o->m_fRayonQueue && m_fAnglePointe == o->m_fAnglePointe &&
           m_fAngleDepouille == o->m_fAngleDepouille && m_fLongueurCoupe == o->m_fLongueurCoupe;
}

void NCOutilApt5::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilApt5*>(autre);
    if (!o) return;
    m_fRayon = o->m_fRayon;
    m_fRayonBout = o->m_fRayonBout;
    m_fRayonQueue = o->m_fRayonQueue;
    m_fAnglePointe = o->m_fAnglePointe;
    m_fAngleDepouille = o->m_fAngleDepouille;
    m_fLongueurCoupe = o->m_fLongueurCoupe;
}

void NCOutilApt5::SetDimensions(float longueurTotale, float longueurCoupe, float rayon)
{
    m_fLongueurTotale = longueurTotale;
    m_fLongueurCoupe = longueurCoupe;
    m_fRayon = rayon;
    // Reduces the cutter to a plain cylinder: shank as wide as the cutter, flat tip, straight side
    // and sharp corner. Whatever point, taper or corner was set before is lost.
    m_fRayonQueue = rayon;
    m_fAnglePointe = PI / 2.0f;
    m_fAngleDepouille = 0.0f;
    m_fRayonBout = 0.0f;
}

void NCOutilApt5::SetParametres(float diametre, float rayonBout, float rayonQueue, float anglePointe,
                                float angleDepouille, float longueurCoupe, float longueurTotale)
{
    m_fRayon = diametre / 2.0f;
    m_fRayonBout = rayonBout;
    m_fRayonQueue = rayonQueue;
    // A full angle of 140 degrees is stored as 70; GetParametres doubles it again.
    m_fAnglePointe = anglePointe / 2.0f;
    m_fAngleDepouille = angleDepouille;
    m_fLongueurCoupe = longueurCoupe;
    m_fLongueurTotale = longueurTotale;
    ConstruitProfil();
}

void NCOutilApt5::GetParametres(float& diametre, float& rayonBout, float& rayonQueue, float& anglePointe,
                                float& angleDepouille, float& longueurCoupe, float& longueurTotale) const
{
    diametre = 2.0f * m_fRayon;
    rayonBout = m_fRayonBout;
    rayonQueue = m_fRayonQueue;
    anglePointe = 2.0f * m_fAnglePointe;
    angleDepouille = m_fAngleDepouille;
    longueurCoupe = m_fLongueurCoupe;
    longueurTotale = m_fLongueurTotale;
}
