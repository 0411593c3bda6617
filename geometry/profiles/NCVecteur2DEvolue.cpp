/*
 * Computes with a profile element that is either a point (m_type 0) or an arc (m_type 1). An arc
 * is stored as centre, two ends and direction, and its radius, angles and sweep are derived again
 * at each call, the radius from the start alone. Moves, mirrors and extremes look at m_type, while
 * the purely arc methods read m_arc whatever the type. Changes that reflect an arc must also
 * adjust its direction or the order of its ends, or it would describe the rest of the circle.
 */
#include "geometry/profiles/NCVecteur2DEvolue.h"

#include "geometry/profiles/NCIterateurArc2D.h"
#include "geometry/profiles/NCSegment2D.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr float kDeuxPi = NCAngle::DeuxPi;

// Angle of p - c in [0, 2 pi]: arccosine of the first component over the length, mirrored
// when the second component is negative.
float AnglePositif(const NCVecteur2D& v)
{
    const float l = v.Norme();
    if (l == 0.0f) return 0.0f;
    float c = v.x / l;
    // Rounding can push the quotient just past 1, where the arccosine is not a number.
    c = std::clamp(c, -1.0f, 1.0f);
    float a = std::acos(c);
    if (v.y < 0.0f) a = kDeuxPi - a;
    return a;
}

// Brings an angle into [0, 2 pi). The subtraction must come second: -1e-9 plus 2 pi rounds to 2 pi
// itself in float, and the second loop then turns it into 0.
float Reduit(float a)
{
    while (a < 0.0f) a += kDeuxPi;
    while (a >= kDeuxPi) a -= kDeuxPi;
    return a;
}

} // namespace

float AngleDebutArc2D(const NCVecteur2DEvolue::Arc& arc)
{
    return std::atan2(arc.start.y - arc.center.y, arc.start.x - arc.center.x);
}

// Moves the end angle by whole turns until it is not before the reference in the arc's sense.
// Counter-clockwise from 170 to -170 degrees, the end becomes 190 and the sweep 20; an end at the
// same angle as the reference stays there, giving a sweep of 0 and not a full turn.
float AngleFinArc2D(const NCVecteur2DEvolue::Arc& arc, float reference)
{
    float a1 = std::atan2(arc.end.y - arc.center.y, arc.end.x - arc.center.x);
    // Adding turns never reaches an infinite reference, so the loops must not start with one.
    if (!std::isfinite(a1) || !std::isfinite(reference)) return a1;
    if (arc.direction == 0) {
        while (a1 < reference) a1 += kDeuxPi;
    } else {
        while (a1 > reference) a1 -= kDeuxPi;
    }
    return a1;
}

NCVecteur2DEvolue::NCVecteur2DEvolue(const NCVecteur2D& position, int flagCoupant)
    : m_point(position), m_type(0), coupant(flagCoupant)
{
}

void NCVecteur2DEvolue::InitEvolution()
{
    m_point.Set(0.0f, 0.0f);
    m_type = 0;
    coupant = 1;
}

void NCVecteur2DEvolue::SetEvolution(float x, float y, int flagCoupant)
{
    m_point.Set(x, y);
    m_type = 0;
    coupant = flagCoupant;
}

// Fills the arc part only; m_type stays as it was, so a point element remains a point until its
// type is changed.
void NCVecteur2DEvolue::SetArc(const NCVecteur2D& centre, const NCVecteur2D& debut, const NCVecteur2D& fin,
                               int direction)
{
    m_arc.center = centre;
    m_arc.start = debut;
    m_arc.end = fin;
    m_arc.direction = direction;
}

NCVecteur2D NCVecteur2DEvolue::GetPointDebut() const { return m_type == 1 ? m_arc.start : m_point; }

NCVecteur2D NCVecteur2DEvolue::GetPointFin() const { return m_type == 1 ? m_arc.end : m_point; }

float NCVecteur2DEvolue::GetRayon() const { return (m_arc.start - m_arc.center).Norme(); }

NCAngle NCVecteur2DEvolue::GetAngleDebut() const { return NCAngle(AngleDebutArc2D(m_arc)); }

NCAngle NCVecteur2DEvolue::GetAngleFin() const { return NCAngle(AngleFinArc2D(m_arc, AngleDebutArc2D(m_arc))); }

NCAngle NCVecteur2DEvolue::GetAngleFin(const NCAngle& reference) const
{
    return NCAngle(AngleFinArc2D(m_arc, reference));
}

// Signed sweep: zero or positive for direction 0, zero or negative otherwise.
NCAngle NCVecteur2DEvolue::GetBalayage() const
{
    const float a0 = AngleDebutArc2D(m_arc);
    return NCAngle(AngleFinArc2D(m_arc, a0) - a0);
}

// Checks the distance to the centre first, then whether the angle travelled from the start to p
// fits in the sweep. A nearly full turn accepts every direction and a nearly zero one none.
bool NCVecteur2DEvolue::IsSurArc(const NCVecteur2D& p) const
{
    const float d = (p - m_arc.center).Norme();
    if (std::fabs(d - GetRayon()) > 1e-4f) return false;
    const float s = GetBalayage();
    if (s >= kDeuxPi - 0.001f && s <= kDeuxPi + 0.001f) return true;
    if (s >= -0.001f && s <= 0.001f) return false;
    const float u = Reduit(AnglePositif(m_arc.start - m_arc.center));
    const float w = Reduit(AnglePositif(p - m_arc.center));
    const float ecart = std::fabs(w - u);
    // A point a hair before the start would otherwise appear almost a full turn away. The second
    // test covers a start near angle 0: with u = 0.0002 and w = 6.2831 the gap is 6.2829, which
    // still counts as close.
    const bool prochesDebut = ecart <= 0.001f || ecart >= kDeuxPi - 0.001f;
    if (m_arc.direction == 0) return Reduit(w - u) <= s + 0.001f || prochesDebut;
    if (m_arc.direction == 1) return Reduit(u - w) <= std::fabs(s) + 0.001f || prochesDebut;
    return false;
}

float NCVecteur2DEvolue::GetExtreme(Extreme quoi) const
{
    if (m_type == 0) {
        switch (quoi) {
        case Extreme::XMax:
        case Extreme::XMin: return m_point.x;
        default: return m_point.y;
        }
    }
    if (m_type != 1) return 0.0f;
    const NCVecteur2D& c = m_arc.center;
    const float r = GetRayon();
    NCVecteur2D candidat;
    switch (quoi) {
    case Extreme::XMax: candidat.Set(c.x + r, c.y); break;
    case Extreme::XMin: candidat.Set(c.x - r, c.y); break;
    case Extreme::YMax: candidat.Set(c.x, c.y + r); break;
    case Extreme::YMin: candidat.Set(c.x, c.y - r); break;
    }
    // The circle's own extreme counts only if the arc passes through it; otherwise an end is the
    // extreme. For radius 5 about the origin from 0 to 90 degrees, XMax is 5, but (0,-5) is off
    // the arc, so YMin is the lower end, 0.
    const bool surArc = IsSurArc(candidat);
    switch (quoi) {
    case Extreme::XMax: return surArc ? c.x + r : std::max(m_arc.start.x, m_arc.end.x);
    case Extreme::XMin: return surArc ? c.x - r : std::min(m_arc.start.x, m_arc.end.x);
    case Extreme::YMax: return surArc ? c.y + r : std::max(m_arc.start.y, m_arc.end.y);
    case Extreme::YMin: return surArc ? c.y - r : std::min(m_arc.start.y, m_arc.end.y);
    }
    return 0.0f;
}

float NCVecteur2DEvolue::GetXMax() const { return GetExtreme(Extreme::XMax); }
float NCVecteur2DEvolue::GetXMin() const { return GetExtreme(Extreme::XMin); }
float NCVecteur2DEvolue::GetYMax() const { return GetExtreme(Extreme::YMax); }
float NCVecteur2DEvolue::GetYMin() const { return GetExtreme(Extreme::YMin); }

// Keeps the ends, so the arc becomes the other part of its circle; Inverse also swaps them and
// thus keeps the same curve, travelled backwards.
void NCVecteur2DEvolue::InverseSens() { m_arc.direction = m_arc.direction == 0 ? 1 : 0; }

void NCVecteur2DEvolue::Inverse()
{
    Permute(m_arc.start, m_arc.end);
    InverseSens();
}

void NCVecteur2DEvolue::TranslateY(float d) { Translate(NCVecteur2D(0.0f, d)); }

void NCVecteur2DEvolue::Translate(const NCVecteur2D& v)
{
    if (m_type == 0) {
        m_point += v;
        return;
    }
    if (m_type != 1) return;
    m_arc.center += v;
    m_arc.start += v;
    m_arc.end += v;
}

namespace {

void TournePoint(NCVecteur2D& p, float c, float s)
{
    // Both results need the old coordinates, so p is written only after the two are known.
    const float x = p.x * c - p.y * s;
    const float y = p.x * s + p.y * c;
    p.Set(x, y);
}

void EchangeCoordonnees(NCVecteur2D& p) { p.Set(p.y, p.x); }

} // namespace

// Turns about the origin. A rotation keeps the sense of travel, so the direction needs no change.
void NCVecteur2DEvolue::Tourne(const NCAngle& angle)
{
    const float c = std::cos(float(angle));
    const float s = std::sin(float(angle));
    if (m_type == 0) {
        TournePoint(m_point, c, s);
        return;
    }
    if (m_type != 1) return;
    TournePoint(m_arc.center, c, s);
    TournePoint(m_arc.start, c, s);
    TournePoint(m_arc.end, c, s);
}

void NCVecteur2DEvolue::Miroir()
{
    if (m_type == 0) {
        m_point.x = -m_point.x;
        return;
    }
    if (m_type != 1) return;
    m_arc.center.x = -m_arc.center.x;
    m_arc.start.x = -m_arc.start.x;
    m_arc.end.x = -m_arc.end.x;
    // A reflection reverses the sense of turning while start and end keep their roles.
    InverseSens();
}

void NCVecteur2DEvolue::EchangeXY()
{
    if (m_type == 0) {
        EchangeCoordonnees(m_point);
        return;
    }
    if (m_type != 1) return;
    EchangeCoordonnees(m_arc.center);
    // Swapping coordinates is a reflection too, but here the ends are exchanged and the direction
    // is kept. The counter-clockwise quarter from (1,0) to (0,1) about the origin maps onto
    // itself.
    NCVecteur2D debut = m_arc.end;
    NCVecteur2D fin = m_arc.start;
    EchangeCoordonnees(debut);
    EchangeCoordonnees(fin);
    m_arc.start = debut;
    m_arc.end = fin;
}

// Leaves direction and m_type alone; the direction decides which of the two arcs between the ends
// is meant.
void NCVecteur2DEvolue::SetArcPolaire(float cx, float cy, float r, const NCAngle& b0, const NCAngle& b1)
{
    m_arc.center.Set(cx, cy);
    m_arc.start.Set(cx + r * std::cos(float(b0)), cy + r * std::sin(float(b0)));
    m_arc.end.Set(cx + r * std::cos(float(b1)), cy + r * std::sin(float(b1)));
}

namespace {

// The direction at angle d lies within the sweep from a0 in the arc's sense (whole turns ignored).
bool PasseParDirection(float a0, float s, int direction, float d)
{
    if (direction == 0) return Reduit(d - a0) <= s;
    return Reduit(a0 - d) <= -s;
}

} // namespace

// Starts from an inverted box, takes the circle's extreme on each axis direction the arc sweeps
// through, then widens the box to the two ends.
bool NCVecteur2DEvolue::GetBoiteArc(NCVecteur2D& min, NCVecteur2D& max) const
{
    min.Set(1e8f, 1e8f);
    max.Set(-1e8f, -1e8f);
    const float a0 = AngleDebutArc2D(m_arc);
    const float a1 = AngleFinArc2D(m_arc, a0);
    const float s = a1 - a0;
    const float r = GetRayon();
    const NCVecteur2D& c = m_arc.center;
    // The ends are rebuilt from angle and radius, so they lie on the same circle as the extremes
    // even if the stored end is at a slightly different distance.
    const NCVecteur2D debut(c.x + r * std::cos(a0), c.y + r * std::sin(a0));
    const NCVecteur2D fin(c.x + r * std::cos(a1), c.y + r * std::sin(a1));
    if (PasseParDirection(a0, s, m_arc.direction, kDeuxPi / 4.0f)) max.y = c.y + r;
    if (PasseParDirection(a0, s, m_arc.direction, 3.0f * kDeuxPi / 4.0f)) min.y = c.y - r;
    if (PasseParDirection(a0, s, m_arc.direction, 0.0f)) max.x = c.x + r;
    if (PasseParDirection(a0, s, m_arc.direction, kDeuxPi / 2.0f)) min.x = c.x - r;
    for (const NCVecteur2D& p : {debut, fin}) {
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
    }
    return true;
}

// Cuts the arc into chords between successive stepper points. The list is allocated here and
// ownership passes to the caller.
NCListeTabFixe<NCSegment2D>* NCVecteur2DEvolue::Segmente(float tolerance, unsigned char flag) const
{
    if (tolerance <= 0.0f) tolerance = 0.1f;
    NCListeTabFixe<NCSegment2D> travail(20);
    NCIterateurArc2D it(m_arc, tolerance);
    NCVecteur2D precedent = PointSurArc2D(it);
    while (it.Avance()) {
        const NCVecteur2D courant = PointSurArc2D(it);
        NCSegment2D seg(courant, precedent, flag);
        // The end with the smaller second coordinate goes first, as in Oriente, so a chord does
        // not show the direction of travel.
        if (courant.y > precedent.y) Permute(seg.m_p0, seg.m_p1);
        *travail.AjouteElement() = seg;
        precedent = courant;
    }
    auto* resultat = new NCListeTabFixe<NCSegment2D>(20);
    resultat->Copie(travail);
    return resultat;
}

// Rounds the corner p0 between the sides towards p1 and p2. With h half the corner angle, the
// tangent points lie r / tan h from p0 and the centre r / sin h along the bisector. For a right
// angle and r = 2 that is 2 and about 2.83. Since the arc runs counter-clockwise from the p2 side
// to the p1 side, p2 must lie to the left of p0 -> p1 to get the short arc.
bool NCVecteur2DEvolue::Conge(const NCVecteur2D& p0, const NCVecteur2D& p1, const NCVecteur2D& p2, float r)
{
    const NCVecteur2D d1 = p1 - p0;
    const NCVecteur2D d2 = p2 - p0;
    const double l1 = d1.Norme();
    const double l2 = d2.Norme();
    double c = (double(d1.x) * d2.x + double(d1.y) * d2.y) / (l1 * l2);
    // A side of zero length makes the quotient 0 / 0 and ends here.
    if (!std::isfinite(c)) return false;
    c = std::clamp(c, -1.0, 1.0);
    const double h = std::acos(c) / 2.0;
    const double th = std::tan(h);
    // Rejects corners sharper than about 1.1 degrees, whose tangent points would run far away.
    if (std::fabs(th) <= 0.01) return false;
    const NCVecteur2D t1 = p0 + d1 * float(r / (l1 * th));
    const NCVecteur2D t2 = p0 + d2 * float(r / (l2 * th));
    NCVecteur2D u1 = d1;
    NCVecteur2D u2 = d2;
    u1.Normalise();
    u2.Normalise();
    const NCVecteur2D b = u1 + u2;
    const double lb = b.Norme();
    // On a nearly straight corner the unit vectors cancel and leave no usable bisector.
    if (lb < 0.01) return false;
    const NCVecteur2D centre = p0 + b * float(r / (lb * std::sin(h)));
    SetArc(centre, t2, t1, 0);
    return true;
}

bool NCVecteur2DEvolue::SetConge(NCVecteur2DEvolue& element, const NCVecteur2D& coin, const NCVecteur2D& suivant,
                                 const NCVecteur2D& precedent, float r)
{
    NCVecteur2DEvolue arc = element;
    if (!arc.Conge(coin, suivant, precedent, r)) return false;
    element.m_arc = arc.m_arc;
    element.m_type = 1;
    // The point follows the arc's end, and the cutting flag is kept.
    element.m_point = arc.m_arc.end;
    return true;
}

// Drops the centre onto the line at h and steps k either way. For radius 5 about the origin and
// the line from (-10,3) to (10,3), h is (0,3), k is 4, and q1 = (4,3) is the one further along a
// -> b. The result is 0, 1 or 3 for a nombre of 0, 1 or 2.
int NCVecteur2DEvolue::IntersecteSegment(const NCVecteur2D& a, const NCVecteur2D& b, NCVecteur2D& q1, NCVecteur2D& q2,
                                         int& nombre) const
{
    q1.Set(0.0f, 0.0f);
    q2.Set(0.0f, 0.0f);
    nombre = 0;
    const float r = GetRayon();
    if ((b - a).Norme() < 0.001f || r < 0.001f) return 0;
    NCVecteur2D u = b - a;
    u.Normalise();
    const NCVecteur2D& c = m_arc.center;
    const float t = (c - a).ProduitScalaire(u);
    const NCVecteur2D h = a + u * t;
    const float d = (h - c).Norme();
    // Tested before d > r so that a line just outside the circle still counts as touching. Only
    // this single point is checked against the arc; a pair belongs to the whole circle and the
    // unbounded line.
    if (std::fabs(d - r) < 1e-4f) {
        if (!IsSurArc(h)) return 0;
        q1 = h;
        nombre = 1;
        return 1;
    }
    if (d > r) return 0;
    const float k = float(std::sqrt(double(r) * r - double(d) * d));
    q1 = h + u * k;
    q2 = h - u * k;
    nombre = 2;
    return 3;
}

// Puts two points in the order in which the arc meets them from its start: 0 when they coincide, 1
// when already in order, -1 when swapped.
int NCVecteur2DEvolue::OrdonnePoints(NCVecteur2D& a, NCVecteur2D& b) const
{
    if ((a - b).Norme() < 1e-4f) return 0;
    const NCVecteur2D& c = m_arc.center;
    const NCVecteur3D w(m_arc.start.x - c.x, m_arc.start.y - c.y, 0.0f);
    // The normal is flipped for a clockwise arc so that the angles are measured in its own sense
    // of travel.
    const NCVecteur3D n(0.0f, 0.0f, m_arc.direction == 0 ? 1.0f : -1.0f);
    NCAngle alphaA, alphaB;
    alphaA.AngleOriente(w, NCVecteur3D(a.x - c.x, a.y - c.y, 0.0f), n);
    alphaB.AngleOriente(w, NCVecteur3D(b.x - c.x, b.y - c.y, 0.0f), n);
    if (float(alphaA) <= float(alphaB)) return 1;
    Permute(a, b);
    return -1;
}
