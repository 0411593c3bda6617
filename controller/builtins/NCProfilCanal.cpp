/*
 * Keeps a 2D profile as a linked chain of lines and arcs, each starting where the one before it
 * ends, and cuts it with straight lines. Ajoute appends elements for the line and arc methods;
 * Vide frees them. Intersections tests each element and sorts the hits; PointsEbauche takes its
 * first element from it, then walks the chain level by level. Hits point at the elements, so they
 * must not outlive Vide.
 */
#include "controller/builtins/NCProfilCanal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDeuxPi = 6.283185307179586;
constexpr double kProche = 0.0001;
constexpr double kAngle = 5e-6;

double Distance(const NCPointProfil& a, const NCPointProfil& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double AngleVers(const NCPointProfil& centre, const NCPointProfil& p)
{
    return std::atan2(p.y - centre.y, p.x - centre.x);
}

// The start and end angles of an arc, the end unwound to lie on the arc's side of the start.
void CalculeAngles(NCElementProfilCanal& e)
{
    e.m_angleDebut = AngleVers(e.m_centre, e.m_debut);
    e.m_angleFin = AngleVers(e.m_centre, e.m_fin);
    if (e.m_sens == NCElementProfilCanal::TRIGO) {
        // A counter-clockwise arc from 3.0 to -3.0 crosses the atan2 jump: its end becomes 3.283,
        // a sweep of 0.283.
        if (e.m_angleFin < e.m_angleDebut) e.m_angleFin += kDeuxPi;
    } else if (e.m_angleFin > e.m_angleDebut) {
        e.m_angleFin -= kDeuxPi;
    }
}

bool SurArc(const NCElementProfilCanal& e, double phi)
{
    double bas = e.m_angleFin, haut = e.m_angleDebut;
    if (e.m_sens == NCElementProfilCanal::TRIGO) std::swap(bas, haut);
    // atan2 stays within half a turn of zero but the unwound end may not, so neighbouring turns
    // are tried: on an arc from 3.0 to 3.283, phi = -3.1 matches as 3.183.
    for (double a : {phi, phi + kDeuxPi, phi - kDeuxPi})
        if (a >= bas - kAngle && a <= haut + kAngle) return true;
    return false;
}

void IntersectionLigne(const NCElementProfilCanal& e, const NCPointProfil& p, const NCPointProfil& q, bool prolonge,
                       std::vector<NCIntersectionProfil>& points)
{
    // Tested before the parallel check, so an element starting on p or q gives a hit even when it
    // runs along the cutting line.
    if (Distance(e.m_debut, p) <= kProche) {
        points.push_back({e.m_debut, 0.0, &e});
        return;
    }
    if (Distance(e.m_debut, q) <= kProche) {
        points.push_back({e.m_debut, 1.0, &e});
        return;
    }
    const double l = Distance(p, q), longueur = Distance(e.m_debut, e.m_fin);
    if (l < 1e-12 || longueur < 1e-12) return;
    const double ux = (q.x - p.x) / l, uy = (q.y - p.y) / l;
    const double wx = (e.m_fin.x - e.m_debut.x) / longueur, wy = (e.m_fin.y - e.m_debut.y) / longueur;
    if (std::fabs(ux * wx + uy * wy) > std::cos(kAngle)) return;
    // S + b w = P + t u
    const double dx = p.x - e.m_debut.x, dy = p.y - e.m_debut.y;
    const double det = ux * wy - wx * uy;
    if (det == 0.0) return;
    const double b = (ux * dy - uy * dx) / det;
    const double t = (wx * dy - wy * dx) / det;
    // b and t are lengths, along the element and from p along the cutting line. prolonge lifts the
    // limits on t only.
    if (b < -kProche || b > longueur + kProche) return;
    if (!prolonge && (t < -kProche || t > l + kProche)) return;
    points.push_back({{e.m_debut.x + b * wx, e.m_debut.y + b * wy}, t / l, &e});
}

void IntersectionArc(const NCElementProfilCanal& e, const NCPointProfil& p, const NCPointProfil& q, bool prolonge,
                     std::vector<NCIntersectionProfil>& points)
{
    const double l = Distance(p, q);
    if (l < 1e-12) return;
    const double ux = (q.x - p.x) / l, uy = (q.y - p.y) / l;
    // t0 is the foot of the perpendicular from the centre. For centre (0, 0), radius 5 and the
    // line y = 3, d is 3 and h is 4, so the hits are at x = -4 and x = 4.
    const double t0 = (e.m_centre.x - p.x) * ux + (e.m_centre.y - p.y) * uy;
    const NCPointProfil f{p.x + t0 * ux, p.y + t0 * uy};
    const double d = Distance(e.m_centre, f);
    if (d > e.m_rayon + kProche) return;
    // d may exceed the radius by up to kProche; the clamp avoids a negative root and gives one
    // tangent hit.
    const double h = std::sqrt(std::max(0.0, e.m_rayon * e.m_rayon - d * d));
    const double candidats[2] = {t0 - h, t0 + h};
    for (int k = 0; k < (h > 0.0 ? 2 : 1); ++k) {
        const double t = candidats[k];
        if (!prolonge && !(t > -kProche && t < l + kProche)) continue;
        const NCPointProfil c{p.x + t * ux, p.y + t * uy};
        if (!SurArc(e, AngleVers(e.m_centre, c))) continue;
        points.push_back({c, t / l, &e});
    }
}

// The direction in which an element runs at one of its points.
NCPointProfil Direction(const NCElementProfilCanal& e, const NCPointProfil& point)
{
    if (e.m_type == NCElementProfilCanal::LIGNE) return {e.m_fin.x - e.m_debut.x, e.m_fin.y - e.m_debut.y};
    const double rx = point.x - e.m_centre.x, ry = point.y - e.m_centre.y;
    if (e.m_sens == NCElementProfilCanal::TRIGO) return {-ry, rx};
    return {ry, -rx};
}

} // namespace

NCProfilCanal::NCProfilCanal(double x, double y) : m_debut{x, y} {}

// Starts the element at the last end point, or at m_debut in an empty chain, which keeps the chain
// gapless. For an arc the caller must still set centre, direction and radius, then call
// CalculeAngles.
NCElementProfilCanal* NCProfilCanal::Ajoute(int type, double x, double y)
{
    NCElementProfilCanal* e = new NCElementProfilCanal;
    e->m_type = type;
    e->m_debut = m_dernier ? m_dernier->m_fin : m_debut;
    e->m_fin = {x, y};
    e->m_profil = this;
    e->m_precedent = m_dernier;
    if (m_dernier)
        m_dernier->m_suivant = e;
    else
        m_premier = e;
    m_dernier = e;
    ++m_nombre;
    return e;
}

void NCProfilCanal::AjouteLigne(double x, double y) { Ajoute(NCElementProfilCanal::LIGNE, x, y); }

void NCProfilCanal::AjouteArcCentre(double x, double y, double cx, double cy, int sens)
{
    NCElementProfilCanal* e = Ajoute(NCElementProfilCanal::ARC, x, y);
    e->m_centre = {cx, cy};
    e->m_sens = sens;
    e->m_rayon = Distance(e->m_centre, e->m_debut);
    CalculeAngles(*e);
}

bool NCProfilCanal::AjouteArcRayon(double x, double y, double rayon, int sens)
{
    const NCPointProfil debut = m_dernier ? m_dernier->m_fin : m_debut;
    const double corde = Distance(debut, {x, y});
    const double d = corde / 2.0;
    // Refusing before Ajoute leaves the profile unchanged when the chord is longer than the
    // diameter.
    if (d > rayon) return false;
    double ux = 0.0, uy = 0.0;
    if (corde > 0.0) ux = (x - debut.x) / corde, uy = (y - debut.y) / corde;
    // The centre lies e from the chord's middle, to the right for HORAIRE, so the arc spans at
    // most half a turn. From (0, 0) to (6, 0) with radius 5, d is 3, e is 4 and the centre is (3,
    // -4).
    const double e = std::sqrt(rayon * rayon - d * d);
    double nx = uy, ny = -ux;
    if (sens != NCElementProfilCanal::HORAIRE) nx = -uy, ny = ux;
    NCElementProfilCanal* arc = Ajoute(NCElementProfilCanal::ARC, x, y);
    arc->m_centre = {debut.x + d * ux + e * nx, debut.y + d * uy + e * ny};
    arc->m_sens = sens;
    arc->m_rayon = rayon;
    CalculeAngles(*arc);
    return true;
}

void NCProfilCanal::Vide()
{
    while (m_premier) {
        // Read before the delete. m_debut is kept, so later elements start from the original
        // point.
        NCElementProfilCanal* suivant = m_premier->m_suivant;
        delete m_premier;
        m_premier = suivant;
    }
    m_dernier = nullptr;
    m_nombre = 0;
}

NCBoiteProfil NCProfilCanal::BoiteEnglobante() const
{
    // An empty profile returns these inverted limits, minimum above maximum.
    NCBoiteProfil b{100000.0, 100000.0, -100000.0, -100000.0};
    for (const NCElementProfilCanal* e = m_premier; e; e = e->m_suivant) {
        for (const NCPointProfil& p : {e->m_debut, e->m_fin}) {
            b.xMin = std::min(b.xMin, p.x);
            b.yMin = std::min(b.yMin, p.y);
            b.xMax = std::max(b.xMax, p.x);
            b.yMax = std::max(b.yMax, p.y);
        }
    }
    return b;
}

void NCProfilCanal::IntersectionsElement(const NCElementProfilCanal& e, const NCPointProfil& p, const NCPointProfil& q,
                                         bool prolonge, std::vector<NCIntersectionProfil>& points)
{
    if (e.m_type == NCElementProfilCanal::LIGNE)
        IntersectionLigne(e, p, q, prolonge, points);
    else
        IntersectionArc(e, p, q, prolonge, points);
}

int NCProfilCanal::Intersections(const NCPointProfil& p, const NCPointProfil& q,
                                 std::vector<NCIntersectionProfil>& points, bool prolonge) const
{
    points.clear();
    for (const NCElementProfilCanal* e = m_premier; e; e = e->m_suivant)
        IntersectionsElement(*e, p, q, prolonge, points);
    // Equal parameters keep chain order, as when two neighbours both report their shared corner.
    std::stable_sort(points.begin(), points.end(), [](const NCIntersectionProfil& a, const NCIntersectionProfil& b) {
        return a.parametre < b.parametre;
    });
    return int(points.size());
}

int NCProfilCanal::PointsEbaucheY(const NCPointProfil& a, const NCPointProfil& b, double pas,
                                  std::vector<NCIntersectionProfil>& points) const
{
    return PointsEbauche(1, a, b, pas, points);
}

int NCProfilCanal::PointsEbaucheX(const NCPointProfil& a, const NCPointProfil& b, double pas,
                                  std::vector<NCIntersectionProfil>& points) const
{
    return PointsEbauche(0, a, b, pas, points);
}

// axe 1: the cutting line runs along X and steps in Y; axe 0 the other way round. C is the
// stepped coordinate of a point, O the other.
int NCProfilCanal::PointsEbauche(int axe, const NCPointProfil& a, const NCPointProfil& b, double pas,
                                 std::vector<NCIntersectionProfil>& points) const
{
    points.clear();
    auto C = [axe](const NCPointProfil& p) { return axe == 1 ? p.y : p.x; };
    auto O = [axe](const NCPointProfil& p) { return axe == 1 ? p.x : p.y; };
    auto Point = [axe](double o, double c) { return axe == 1 ? NCPointProfil{o, c} : NCPointProfil{c, o}; };
    const double ac = C(a), bc = C(b), ao = O(a), bo = O(b);
    const double hauteur = std::fabs(bc - ac);
    // A null step could never cover the height.
    if (std::fabs(pas) < 1e-12) return 0;
    const double increment = bc >= ac ? std::fabs(pas) : -std::fabs(pas);
    std::vector<NCIntersectionProfil> coupes;
    // Cuts one element at a given level between ao and bo; each call overwrites coupes.
    auto Coupe = [&](const NCElementProfilCanal& e, double niveau) {
        coupes.clear();
        IntersectionsElement(e, Point(ao, niveau), Point(bo, niveau), false, coupes);
        return !coupes.empty();
    };

    if (Intersections(Point(ao, ac), Point(bo, ac), coupes, false) == 0) return 0;
    const NCElementProfilCanal* e = coupes[0].element;
    const NCPointProfil direction = Direction(*e, coupes[0].point);
    // sc is positive when following the chain moves from a's level towards b's. If the element
    // runs along the cutting line, sc is near zero and progress from ao to bo decides instead.
    const double sc = (bc - ac) * C(direction), so = (bo - ao) * O(direction);
    bool avant;
    if (sc > kProche || sc < -kProche)
        avant = sc > 0.0;
    else if (so > kProche || so < -kProche)
        avant = so > 0.0;
    else
        return 0;

    double niveau = ac, couvert = 0.0;
    while (e && couvert < hauteur) {
        const NCElementProfilCanal* suivant = avant ? e->m_suivant : e->m_precedent;
        if (e->m_type == NCElementProfilCanal::ARC) {
            while (Coupe(*e, niveau)) {
                // Of two cuts the one nearer a is kept. Levels advance by increment until the arc
                // is no longer cut or the height is reached.
                const NCIntersectionProfil& p =
                    coupes.size() > 1 && coupes[0].parametre < coupes[1].parametre ? coupes[0] : coupes.back();
                points.push_back(p);
                if (std::fabs(C(p.point) - ac) >= hauteur) return int(points.size());
                niveau += increment;
            }
        } else {
            if (!Coupe(*e, niveau)) {
                e = suivant;
                continue;
            }
            // Copied, because the next Coupe refills coupes.
            const NCIntersectionProfil p = coupes[0];
            points.push_back(p);
            if (Coupe(*e, bc)) {
                points.push_back(coupes[0]);
                return int(points.size());
            }
            niveau = C(p.point);
            const double s = C(Direction(*e, p.point)) * (bc - ac);
            // Walked this way, the line moves away from b's level, so its far corner is not added.
            if (avant ? s < -kProche : s > kProche) {
                e = suivant;
                continue;
            }
        }
        // The corner passed is kept and stepping restarts from it: with a step of 3 and a corner
        // at 7, a following arc is cut at 7, 10 and so on.
        const NCPointProfil coin = avant ? e->m_fin : e->m_debut;
        points.push_back({coin, 0.0, e});
        niveau = C(coin);
        couvert = std::fabs(C(coin) - ac);
        e = suivant;
    }
    // When the chain runs out early, the path is extended straight to b's level: with axe 1, ac =
    // 0 and bc = 10, a last point (4, 7) adds (4, 10).
    if (!points.empty() && std::fabs(C(points.back().point) - ac) < hauteur)
        points.push_back({Point(O(points.back().point), bc), 0.0, points.back().element});
    return int(points.size());
}
