/*
 * Describes a conical cutter with a rounded tip and draws its outline: tip arc, cone, cylinder at
 * full radius, then the closing top. PointsCone gives the two joints of the cone, and
 * ConstruitProfil adapts them when the cone is too long or the cutting length stops early. The
 * stored angle is the half angle, while SetParametres and GetParametres deal in the full one.
 */
#include "tools/kinds/NCOutilConique.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
constexpr float PI = NCAngle::Pi;

// End of the tip arc (A) and the point where the cone reaches the radius (B). A cone
// parallel to the axis never reaches it: B is then taken at the height `hauteurMax`.
void PointsCone(float R, float rb, float a, float hauteurMax, NCVecteur2D& A, NCVecteur2D& B)
{
    // The arc turns until it is tangent to the cone. With rb 2, a half angle of 30 degrees and R
    // 20, theta is 60 degrees, A is (1.73, 1) and B is (20, 32.64).
    const float theta = PI / 2.0f - a;
    A = NCVecteur2D(rb * std::sin(theta), rb * (1.0f - std::cos(theta)));
    const float t = std::tan(a);
    B = NCVecteur2D(R, t != 0.0f ? (R - A.x) / t + A.y : hauteurMax);
}

} // namespace

NCOutilConique::NCOutilConique() : NCOutilFraisageCoupe(20.0f, 30.0f) { m_nType = 9; }

int NCOutilConique::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeReelFini(*fichier, "rb", m_fRayonBout);
    EchangeAngleFini(*fichier, "angle", m_fAngle);
    EchangeReelFini(*fichier, "long coupe", m_fLongueurCoupe);
    return 4;
}

bool NCOutilConique::IsValide() const
{
    const float R = m_fRayon, rb = m_fRayonBout, a = m_fAngle, lc = m_fLongueurCoupe, L = m_fLongueurTotale;
    if (!(R > 0.0f && rb >= 0.0f && rb <= R && lc >= 0.0f && lc < L)) return false;
    if (!(a >= 0.0f && a <= PI / 2.0f)) return false;
    const float s = std::sin(a), t = std::tan(a);
    // Keeps the divisions below away from zero; the smallest angle accepted is about 0.57 degrees.
    if (!(std::fabs(s) > 0.01f && std::fabs(t) > 0.01f)) return false;
    // The right side is the height of B from PointsCone in closed form. With rb 2, 30 degrees and
    // R 20 it gives -2 + 34.64 = 32.64, so the tool must be at least that long.
    return L >= (1.0f - 1.0f / s) * rb + R / t;
}

bool NCOutilConique::ConstruitProfil()
{
    const float R = m_fRayon, rb = m_fRayonBout, lc = m_fLongueurCoupe, L = m_fLongueurTotale;
    NCVecteur2D A, B;
    PointsCone(R, rb, m_fAngle, L, A, B);
    // A cone that would pass the top is opened to reach the radius near the cutting length. With
    // rb 0, R 20, L 30, lc 20 and 30 degrees, B would be at 34.64; the angle becomes 45 degrees
    // and B is (20, 20). The stored angle is untouched.
    if (B.y > L) {
        const float a = lc != A.y ? std::atan((R - A.x) / (lc - A.y)) : 0.0f;
        PointsCone(R, rb, a, L, A, B);
    }
    NCVecteur2D D(R, lc);
    int marqueD = 0;
    // The cutting length ends before the cone does. D takes the top of the cone, unmarked as
    // cutting, before B is moved down.
    if (lc < B.y) {
        D = B;
        marqueD = 1;
        // B slides along the cone to height lc: with rb 0, R 20, 30 degrees and lc 10 it becomes
        // (5.77, 10). If lc falls within the tip arc, the whole arc stays cutting and B joins A.
        if (lc >= A.y)
            B = A + (B - A) * ((lc - A.y) / (B.y - A.y));
        else
            B = A;
    }
    NouveauProfil();
    // With a zero tip radius A is the origin and the arc has no length, so a plain point starts
    // the outline.
    if (A.x != 0.0f || A.y != 0.0f)
        AjouteArc(NCVecteur2D(0.0f, rb), NCVecteur2D(0.0f, 0.0f), A, 0.0f, 0);
    else
        AjoutePoint(0.0f, 0.0f, 0);
    AjoutePoint(B.x, B.y, 0);
    AjoutePoint(D.x, D.y, marqueD);
    AjoutePoint(R, L, 1);
    AjoutePoint(0.0f, L, 1);
    FixeAccroches(L);
    return true;
}

void NCOutilConique::InitDefaut()
{
    NCOutilFraisage::InitDefaut();
    m_fRayon = 20.0f;
    m_fRayonBout = 0.0f;
    // Half angle, so 60 degrees for the full cone.
    m_fAngle = PI / 6.0f;
    m_fLongueurCoupe = 30.0f;
}

bool NCOutilConique::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilConique*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayon == o->m_fRayon && m_fRayonBout == o->m_fRayonBout &&
           m_fAngle == o->m_fAngle && m_fLongueurCoupe == o->m_fLongueurCoupe;
}

void NCOutilConique::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilConique*>(autre);
    if (!o) return;
    m_fRayon = o->m_fRayon;
    m_fRayonBout = o->m_fRayonBout;
    m_fAngle = o->m_fAngle;
    m_fLongueurCoupe = o->m_fLongueurCoupe;
}

void NCOutilConique::SetParametres(float diametre, float rayonBout, float angleCone, float longueurCoupe,
                                   float longueurTotale)
{
    m_fRayon = diametre / 2.0f;
    m_fRayonBout = rayonBout;
    // The catalogue gives the full cone angle; PointsCone needs the half angle.
    m_fAngle = angleCone / 2.0f;
    m_fLongueurCoupe = longueurCoupe;
    m_fLongueurTotale = longueurTotale;
    ConstruitProfil();
}

void NCOutilConique::GetParametres(float& diametre, float& rayonBout, float& angleCone, float& longueurCoupe,
                                   float& longueurTotale) const
{
    diametre = 2.0f * m_fRayon;
    rayonBout = m_fRayonBout;
    angleCone = 2.0f * m_fAngle;
    longueurCoupe = m_fLongueurCoupe;
    longueurTotale = m_fLongueurTotale;
}
