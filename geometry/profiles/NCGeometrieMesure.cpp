/*
 * Describes an arc in space and does its angle work in a local frame, where the problem becomes a
 * plane one about the origin. The frame is derived from the centre and axis, so Set and Transforme
 * rebuild it after changing them, while assignment copies it. The angle getters feed both the
 * on-arc test, which the line intersection relies on, and the stepper. Three points can also be
 * turned into an arc, solved in the plane and mapped back.
 */
#include "geometry/profiles/NCGeometrieMesure.h"

#include "geometry/profiles/NCSegment2D.h"

#include <cmath>
#include <initializer_list>

namespace {
constexpr float kPi = NCAngle::Pi;
constexpr float kDeuxPi = NCAngle::DeuxPi;
const NCVecteur3D kX(1.0f, 0.0f, 0.0f);
} // namespace

NCGeometrieMesure::NCGeometrieMesure(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin,
                                     const NCVecteur3D& axe, int sens)
{
    Set(centre, debut, fin, axe, sens);
}

NCGeometrieMesure& NCGeometrieMesure::operator=(const NCGeometrieMesure& autre)
{
    if (this == &autre) return *this;
    m_centre = autre.m_centre;
    m_debut = autre.m_debut;
    m_fin = autre.m_fin;
    m_axe = autre.m_axe;
    m_sens = autre.m_sens;
    m_repereLocal = autre.m_repereLocal;
    return *this;
}

void NCGeometrieMesure::CalculeRepere() { m_repereLocal = NCRepere3D(m_centre, m_axe).Inverse(); }

void NCGeometrieMesure::Set(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin,
                            const NCVecteur3D& axe, int sens)
{
    m_centre = centre;
    m_debut = debut;
    m_fin = fin;
    m_axe = axe;
    m_sens = sens;
    CalculeRepere();
}

// Keeps both ends, so the arc becomes the other part of the same circle; Inverse also swaps the
// ends and therefore keeps the points and reverses the travel.
void NCGeometrieMesure::InverseSens() { m_sens = m_sens == 0 ? 1 : 0; }

void NCGeometrieMesure::Inverse()
{
    Permute(m_debut, m_fin);
    InverseSens();
}

// The axis is a direction, so it is turned without the translation that the three points receive.
void NCGeometrieMesure::Transforme(const NCRepere3D& f)
{
    m_centre = f.TransformePoint(m_centre);
    m_debut = f.TransformePoint(m_debut);
    m_fin = f.TransformePoint(m_fin);
    m_axe = f.TourneVecteur(m_axe);
    CalculeRepere();
}

float NCGeometrieMesure::GetRayon() const { return (m_debut - m_centre).Norme(); }

NCAngle NCGeometrieMesure::GetAngle() const
{
    const NCVecteur3D c = Local(m_centre);
    NCAngle a;
    a.AngleOriente(Local(m_debut) - c, Local(m_fin) - c, AxeLocal());
    return a;
}

// Brings the angle into ]-pi, pi], so a start opposite local X reads pi rather than -pi.
NCAngle NCGeometrieMesure::GetAngleDebut() const
{
    const NCVecteur3D c = Local(m_centre);
    NCAngle a;
    a.AngleOriente(kX, Local(m_debut) - c, AxeLocal());
    float v = a;
    while (v <= -kPi) v += kDeuxPi;
    while (v > kPi) v -= kDeuxPi;
    return NCAngle(v);
}

// The sense decides whether the end angle is adjusted with the start as minimum or as maximum. The
// stepper subtracts the two angles, so its sweep depends on this choice.
NCAngle NCGeometrieMesure::GetAngleFin() const
{
    const NCVecteur3D c = Local(m_centre);
    NCAngle a;
    a.AngleOriente(kX, Local(m_fin) - c, AxeLocal());
    const float a0 = GetAngleDebut();
    if (m_sens == 0)
        a.AjusteMin(a0);
    else
        a.AjusteMax(a0);
    return a;
}

bool NCGeometrieMesure::IsSurArc(const NCVecteur3D& p) const
{
    if (std::fabs(Distance(p, m_centre) - GetRayon()) > 1e-4f) return false;
    const NCAngle g = GetAngle();
    // A full turn and coinciding ends both count as the whole circle, where no angle bounds apply.
    if (g.IsProche(kDeuxPi, 0.001f) || g.IsProche(0.0f, 0.001f)) return true;
    const NCAngle a0 = GetAngleDebut();
    const NCAngle a1 = GetAngleFin();
    NCAngle lo = m_sens == 0 ? a0 : a1;
    const float hi = m_sens == 0 ? a1 : a0;
    if (lo.IsProche(kPi, 0.001f)) lo = NCAngle(-kPi);
    NCAngle a;
    a.AngleOriente(kX, Local(p) - Local(m_centre), AxeLocal());
    a.RamenerPi();
    return float(lo) <= float(a) && float(a) <= hi;
}

// Returns 0 for no accepted point, 1 for a tangent and 3 for a secant. A secant with a single
// accepted point still returns 3, so nombre is what tells how many of q1 and q2 are filled.
int NCGeometrieMesure::IntersecteDroite(const NCVecteur3D& a, const NCVecteur3D& b, unsigned char nonBornee,
                                        NCVecteur3D& q1, NCVecteur3D& q2, int& nombre) const
{
    q1.Set(0.0f, 0.0f, 0.0f);
    q2.Set(0.0f, 0.0f, 0.0f);
    nombre = 0;
    const float r = GetRayon();
    if ((b - a).Norme() < 0.001f || r < 0.001f) return 0;
    NCVecteur3D u = b - a;
    u.Normalise();
    const float t = (m_centre - a).ProduitScalaire(u);
    const NCVecteur3D h = a + u * t;
    const float d = (h - m_centre).Norme();
    // The vectors from p to a and to b oppose each other between the ends; the product is 0 on an
    // end, which is accepted.
    auto dansSegment = [&](const NCVecteur3D& p) { return nonBornee != 0 || (p - a).ProduitScalaire(p - b) <= 0.0f; };
    if (std::fabs(d - r) < 1e-4f) {
        if (!IsSurArc(h) || !dansSegment(h)) return 0;
        q1 = h;
        q2 = h;
        nombre = 1;
        return 1;
    }
    if (d > r) return 0;
    // Half the chord cut by the line: radius 5 at distance 3 gives 4, so the candidates lie 4 on
    // either side of the foot h.
    const float k = float(std::sqrt(double(r) * r - double(d) * d));
    int code = 0;
    const NCVecteur3D c1 = h + u * k;
    if (IsSurArc(c1) && dansSegment(c1)) {
        q1 = c1;
        nombre = 1;
        code = 3;
    }
    const NCVecteur3D c2 = h - u * k;
    if (!IsSurArc(c2) || !dansSegment(c2)) return code;
    // If the first candidate was refused, this one goes into q1, so a single result is found
    // there.
    if (nombre == 1) {
        q2 = c2;
        nombre = 2;
    } else {
        q1 = c2;
        nombre = 1;
    }
    return 3;
}

namespace {

// Signed angle between two unit vectors of the local plane, its sign that of (p x q).z.
double AngleSigne(const NCVecteur3D& p, const NCVecteur3D& q)
{
    // For opposite vectors the cross product is zero and s is -1, which gives -pi. For equal
    // vectors the result is -0.0, which still passes a >= 0 test.
    const NCVecteur3D c = p.ProduitVectoriel(q);
    const double s = c.z > 0.0f ? 1.0 : -1.0;
    return std::atan2(s * c.Norme(), double(p.ProduitScalaire(q)));
}

} // namespace

// The three points may come in any order: the ends are chosen by angle, so out need not start at
// p1. On false, out is untouched, but n may already be normalised.
bool ArcParTroisPoints(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3, const NCVecteur3D& o,
                       NCVecteur3D& n, NCGeometrieMesure& out)
{
    if (n.Norme() < 0.001f) return false;
    n.Normalise();
    for (const NCVecteur3D* p : {&p1, &p2, &p3}) {
        if ((*p - o).ProduitScalaire(n) > 1e-4f) return false;
    }
    const NCRepere3D g(o, n);
    const NCRepere3D l = g.Inverse();
    const NCVecteur3D h = l.TransformePoint(p1);
    const NCVecteur3D m2 = l.TransformePoint(p2);
    const NCVecteur3D m3 = l.TransformePoint(p3);
    const NCVecteur2D m12((h.x + m2.x) / 2, (h.y + m2.y) / 2);
    const NCVecteur2D m23((m2.x + m3.x) / 2, (m2.y + m3.y) / 2);
    // Each chord turned by a quarter turn gives the direction of its perpendicular bisector; the
    // two bisectors meet at the centre.
    const NCVecteur2D d1(-(m2.y - h.y), m2.x - h.x);
    const NCVecteur2D d2(-(m3.y - m2.y), m3.x - m2.x);
    if (d1.Norme() < 1e-4f || d2.Norme() < 1e-4f) return false;
    NCVecteur2D c2;
    if (!NCSegment2D(m12, m12 + d1).IntersectionDroites(NCSegment2D(m23, m23 + d2), c2)) return false;
    const NCVecteur3D c(c2.x, c2.y, 0.0f);
    const NCVecteur3D locaux[3] = {h, m2, m3};
    NCVecteur3D u[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = NCVecteur3D(locaux[i].x - c.x, locaux[i].y - c.y, 0.0f);
        u[i].Normalise();
    }
    const double a12 = std::fabs(AngleSigne(u[0], u[1]));
    const double a13 = std::fabs(AngleSigne(u[0], u[2]));
    const double a23 = std::fabs(AngleSigne(u[1], u[2]));
    // The pair with the widest angle becomes the ends. Directions at 0, 170 and 90 degrees give
    // 170, 90 and 80 for the pairs, so the first two are the ends and the third is the middle.
    int debut = 0, fin = 2, milieu = 1;
    if (a23 > a13 && a23 > a12) {
        debut = 1, fin = 2, milieu = 0;
    } else if (a23 > a13 || a13 <= a12) {
        debut = 0, fin = 1, milieu = 2;
    }
    // With ends at 0 and 170 degrees and the middle at 260, the signed angles are 170 and -100.
    // The opposite signs flip the sense to 1, and the arc runs clockwise from 0 through 260 to
    // 170.
    const double gAngle = AngleSigne(u[debut], u[fin]);
    const double mAngle = AngleSigne(u[debut], u[milieu]);
    int sens = gAngle >= 0.0 ? 0 : 1;
    if (gAngle * mAngle < 0.0) {
        // The middle point lies on the longer arc: run that way, through it.
        sens = sens == 0 ? 1 : 0;
    }
    out.Set(g.TransformePoint(c), g.TransformePoint(locaux[debut]), g.TransformePoint(locaux[fin]), n, sens);
    return true;
}

void NCIterateurArc3D::Init(const NCGeometrieMesure& arc, float tolerance)
{
    Demarre(arc, tolerance, arc.GetAngleDebut(), arc.GetAngleFin(), arc.GetRayon());
}

NCVecteur3D PointSurArc3D(const NCIterateurArc3D& it)
{
    const NCVecteur2D p = it.GetAngle().GetPoint(it.GetRayon());
    return it.GetArc().GetRepereLocal().Inverse().TransformePoint(NCVecteur3D(p.x, p.y, 0.0f));
}
