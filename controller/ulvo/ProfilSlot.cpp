/*
 * Builds a plane profile as a chain in which each element starts where the previous one ended,
 * then answers geometric questions about it. Cree must come before the Ajoute calls, which go
 * through Nouveau to append. Coupe cuts one element with a segment and appends what it finds;
 * Intersections runs it over the chain and sorts the result. Ebauche uses both: one full cut finds
 * the starting element, then it walks the chain while moving the cutting line from A's level
 * towards B's.
 */
#include "controller/ulvo/ProfilSlot.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDeuxPi = 6.283185307179586;
// A distance in profile units, also used as the slack on positions along a line or segment.
constexpr double kTolerance = 0.0001;
// In radians: the limit under which two lines count as parallel, and the slack at both ends of an
// arc.
constexpr double kAngle = 5e-6;

double Norme(double x, double y) { return std::sqrt(x * x + y * y); }
double Croix(const double a[2], const double b[2]) { return a[0] * b[1] - a[1] * b[0]; }

} // namespace

// The stock values in m_brut are left alone, so they also survive Cree, which calls this.
void ProfilSlot::Vide()
{
    m_profil = false;
    m_elements.clear();
    m_debut[0] = m_debut[1] = 0;
}

void ProfilSlot::Cree(double x, double y)
{
    Vide();
    m_profil = true;
    m_debut[0] = x;
    m_debut[1] = y;
}

// The reference returned points into m_elements and holds only until the next append. The start is
// copied into e before push_back, because push_back may move the storage that depart points to.
ProfilSlot::Element& ProfilSlot::Nouveau(int type, double x, double y)
{
    Element e;
    e.type = type;
    const double* depart = m_elements.empty() ? m_debut : m_elements.back().fin;
    e.debut[0] = depart[0];
    e.debut[1] = depart[1];
    e.fin[0] = x;
    e.fin[1] = y;
    m_elements.push_back(e);
    return m_elements.back();
}

bool ProfilSlot::AjouteLigne(double x, double y)
{
    if (!m_profil) return false;
    Nouveau(LIGNE, x, y);
    return true;
}

namespace {

// Unwraps the end angle so that it follows the start in the direction of travel: a TRIGO arc from
// 170 to -170 degrees becomes 170 to 190. Coupe relies on this order for its range test.
void AnglesArc(ProfilSlot::Element& e)
{
    auto angle = [&](const double p[2]) {
        const double dx = p[0] - e.centre[0], dy = p[1] - e.centre[1];
        const double n = Norme(dx, dy);
        return n > 0 ? std::atan2(dy / n, dx / n) : 0.0;
    };
    e.angleDebut = angle(e.debut);
    e.angleFin = angle(e.fin);
    if (e.sens == ProfilSlot::TRIGO) {
        if (e.angleFin < e.angleDebut) e.angleFin += kDeuxPi;
    } else if (e.angleFin > e.angleDebut) {
        e.angleFin -= kDeuxPi;
    }
}

} // namespace

bool ProfilSlot::AjouteArcCentre(double x, double y, double cx, double cy, int sens)
{
    if (!m_profil) return false;
    Element& e = Nouveau(ARC, x, y);
    e.centre[0] = cx;
    e.centre[1] = cy;
    e.sens = sens;
    // The radius is measured from the start point; the end point plays no part in it.
    e.rayon = Norme(e.debut[0] - cx, e.debut[1] - cy);
    AnglesArc(e);
    return true;
}

bool ProfilSlot::AjouteArcRayon(double x, double y, double rayon, int sens)
{
    if (!m_profil) return false;
    const double* s = m_elements.empty() ? m_debut : m_elements.back().fin;
    const double dx = x - s[0], dy = y - s[1];
    const double corde = Norme(dx, dy);
    const double d = corde / 2;
    // No circle of this radius passes through both points if half the chord is longer; a zero
    // chord gives no direction. Nothing has been appended yet, so a refusal leaves the profile
    // unchanged.
    if (corde <= 0 || d > rayon) return false;
    const double ux = dx / corde, uy = dy / corde;
    // The centre lies h from the chord's middle, on its right for HORAIRE and on its left for
    // TRIGO, which gives the shorter arc. From (0,0) to (6,0) with radius 5, d = 3 and h = 4: the
    // centre is (3,-4) for HORAIRE, (3,4) for TRIGO.
    const double h = std::sqrt(rayon * rayon - d * d);
    const double cx = sens == HORAIRE ? s[0] + d * ux + h * uy : s[0] + d * ux - h * uy;
    const double cy = sens == HORAIRE ? s[1] + d * uy - h * ux : s[1] + d * uy + h * ux;
    Element& e = Nouveau(ARC, x, y);
    e.centre[0] = cx;
    e.centre[1] = cy;
    e.sens = sens;
    e.rayon = rayon;
    AnglesArc(e);
    return true;
}

bool ProfilSlot::GetPoint(int k, double& x, double& y) const
{
    if (!m_profil || k < 1) return false;
    if (k == 1) {
        const double* p = m_elements.empty() ? m_debut : m_elements.front().debut;
        x = p[0];
        y = p[1];
        return true;
    }
    if (k - 2 >= int(m_elements.size())) return false;
    x = m_elements[size_t(k - 2)].fin[0];
    y = m_elements[size_t(k - 2)].fin[1];
    return true;
}

void ProfilSlot::Etendue(double etendue[4]) const
{
    // With no elements these inverted bounds come back as they are, smallest above largest.
    etendue[0] = etendue[1] = 100000;
    etendue[2] = etendue[3] = -100000;
    for (const Element& e : m_elements) {
        for (const double* p : {e.debut, e.fin}) {
            etendue[0] = std::min(etendue[0], p[0]);
            etendue[1] = std::min(etendue[1], p[1]);
            etendue[2] = std::max(etendue[2], p[0]);
            etendue[3] = std::max(etendue[3], p[1]);
        }
    }
}

// Adds at most one point for a line and two for an arc, without clearing items. etendu lifts the
// limits of the segment P-Q only, not those of the element.
void ProfilSlot::Coupe(int i, const double p[2], const double q[2], bool etendu, std::vector<Intersection>& items) const
{
    const Element& e = m_elements[size_t(i)];
    const double L = Norme(q[0] - p[0], q[1] - p[1]);
    if (e.type == LIGNE) {
        // A line that starts on P or Q is settled before the parallel test, so it still gives a
        // point when it runs along the segment.
        if (Norme(e.debut[0] - p[0], e.debut[1] - p[1]) <= kTolerance) {
            items.push_back({e.debut[0], e.debut[1], 0.0, i});
            return;
        }
        if (Norme(e.debut[0] - q[0], e.debut[1] - q[1]) <= kTolerance) {
            items.push_back({e.debut[0], e.debut[1], 1.0, i});
            return;
        }
        const double le = Norme(e.fin[0] - e.debut[0], e.fin[1] - e.debut[1]);
        if (le <= 0 || L <= 0) return;
        const double d1[2] = {(e.fin[0] - e.debut[0]) / le, (e.fin[1] - e.debut[1]) / le};
        const double d2[2] = {(q[0] - p[0]) / L, (q[1] - p[1]) / L};
        // Nearly parallel lines would make det almost zero in the divisions below.
        if (std::fabs(d1[0] * d2[0] + d1[1] * d2[1]) > std::cos(kAngle)) return;
        const double ps[2] = {p[0] - e.debut[0], p[1] - e.debut[1]};
        // b and t are distances along the element and the segment. Element (0,0)-(10,0) cut by
        // (4,-2)-(4,6): det = 1, b = 4, t = 2, so the point is (4,0) with parameter 2 / 8 = 0.25.
        const double det = Croix(d1, d2);
        const double b = Croix(ps, d2) / det;
        const double t = Croix(ps, d1) / det;
        if (b < -kTolerance || b > le + kTolerance) return;
        if (!etendu && (t < -kTolerance || t > L + kTolerance)) return;
        items.push_back({e.debut[0] + b * d1[0], e.debut[1] + b * d1[1], t / L, i});
        return;
    }
    if (L <= 0) return;
    const double u[2] = {(q[0] - p[0]) / L, (q[1] - p[1]) / L};
    // f is the foot of the perpendicular from the centre, and the crossings lie h either side of
    // it. Centre (0,0), radius 5, segment (-10,3)-(10,3): tc = 10, d = 3, h = 4, giving x = -4 and
    // 4 at parameters 0.3 and 0.7.
    const double tc = (e.centre[0] - p[0]) * u[0] + (e.centre[1] - p[1]) * u[1];
    const double f[2] = {p[0] + tc * u[0], p[1] + tc * u[1]};
    const double d = Norme(e.centre[0] - f[0], e.centre[1] - f[1]);
    if (d > e.rayon + kTolerance) return;
    // d may exceed the radius by the tolerance; the max keeps the root real, and both crossings
    // then fall on f.
    const double h = std::sqrt(std::max(0.0, e.rayon * e.rayon - d * d));
    for (double signe : {-1.0, 1.0}) {
        const double c[2] = {f[0] + signe * h * u[0], f[1] + signe * h * u[1]};
        const double t = tc + signe * h;
        if (!etendu && !(t > -kTolerance && t < L + kTolerance)) continue;
        const double phi = std::atan2(c[1] - e.centre[1], c[0] - e.centre[0]);
        const double bas = e.sens == TRIGO ? e.angleDebut - kAngle : e.angleFin - kAngle;
        const double haut = e.sens == TRIGO ? e.angleFin + kAngle : e.angleDebut + kAngle;
        bool sur = false;
        // atan2 stays within half a turn of zero but the unwrapped arc may not: on an arc from 170
        // to 190 degrees, a point at -175 matches only as 185.
        for (double a : {phi, phi + kDeuxPi, phi - kDeuxPi}) sur = sur || (a >= bas && a <= haut);
        if (sur) items.push_back({c[0], c[1], t / L, i});
    }
}

int ProfilSlot::Intersections(const double p[2], const double q[2], bool etendu, std::vector<Intersection>& items) const
{
    items.clear();
    for (int i = 0; i < int(m_elements.size()); ++i) Coupe(i, p, q, etendu, items);
    // A corner can be reported by both elements that meet there; the stable sort keeps equal
    // parameters in chain order.
    std::stable_sort(items.begin(), items.end(),
                     [](const Intersection& a, const Intersection& b) { return a.parametre < b.parametre; });
    return int(items.size());
}

int ProfilSlot::EbaucheX(const double a[2], const double b[2], double pas,
                         std::vector<std::pair<double, double>>& points) const
{
    return Ebauche(0, a, b, pas, points);
}

int ProfilSlot::EbaucheY(const double a[2], const double b[2], double pas,
                         std::vector<std::pair<double, double>>& points) const
{
    return Ebauche(1, a, b, pas, points);
}

// k is the coordinate the cutting line steps along, j the one it runs along.
int ProfilSlot::Ebauche(int k, const double a[2], const double b[2], double pas,
                        std::vector<std::pair<double, double>>& points) const
{
    points.clear();
    if (!m_profil || pas == 0) return 0;
    const int j = 1 - k;
    double p[2] = {a[0], a[1]};
    double q[2];
    // The cutting line starts at A's level on k and spans from A to B on j. Only its level changes
    // later, through place.
    q[j] = b[j];
    q[k] = a[k];
    const double dk = b[k] - a[k];
    const double dj = b[j] - a[j];
    // The sign of pas is ignored: steps go towards B.
    const double pasSigne = dk >= 0 ? std::fabs(pas) : -std::fabs(pas);
    const double hauteur = std::fabs(dk);
    auto place = [&](double v) { p[k] = q[k] = v; };
    auto ajoute = [&](double x, double y) { points.emplace_back(x, y); };
    auto coord = [&](const std::pair<double, double>& pt) { return k == 0 ? pt.first : pt.second; };

    std::vector<Intersection> items;
    if (Intersections(p, q, false, items) == 0) return 0;
    // The crossing nearest A decides where the walk starts.
    int e = items[0].element;
    double dir[2];
    const Element& premier = m_elements[size_t(e)];
    if (premier.type == LIGNE) {
        dir[0] = premier.fin[0] - premier.debut[0];
        dir[1] = premier.fin[1] - premier.debut[1];
    } else {
        // The direction of travel on an arc is the radius turned a quarter turn, to the left for
        // TRIGO.
        const double r[2] = {items[0].x - premier.centre[0], items[0].y - premier.centre[1]};
        dir[0] = premier.sens == TRIGO ? -r[1] : r[1];
        dir[1] = premier.sens == TRIGO ? r[0] : -r[0];
    }
    int marche;
    // Walk the chain in the direction that brings k closer to B; where the profile is level in k,
    // j decides instead.
    if (dk * dir[k] > kTolerance)
        marche = 1;
    else if (dk * dir[k] < -kTolerance)
        marche = -1;
    else if (dj * dir[j] > kTolerance)
        marche = 1;
    else if (dj * dir[j] < -kTolerance)
        marche = -1;
    else
        return 0;

    double couvert = 0;
    const int n = int(m_elements.size());
    while (e >= 0 && e < n && couvert < hauteur) {
        const Element& el = m_elements[size_t(e)];
        const double* coin = marche > 0 ? el.fin : el.debut;
        std::vector<Intersection> c;
        if (el.type == ARC) {
            // An arc gives one point per step, until the line misses it or reaches the full depth.
            // A miss falls through to the arc's last corner.
            for (;;) {
                c.clear();
                Coupe(e, p, q, false, c);
                if (c.empty()) break;
                std::stable_sort(c.begin(), c.end(), [](const Intersection& x, const Intersection& y) {
                    return x.parametre < y.parametre;
                });
                const Intersection& h = (c.size() >= 2 && !(c[0].parametre < c[1].parametre)) ? c[1] : c[0];
                ajoute(h.x, h.y);
                if (std::fabs((k == 0 ? h.x : h.y) - a[k]) >= hauteur) return int(points.size());
                place(p[k] + pasSigne);
            }
        } else {
            // A line needs no steps, only its entry and its exit. With k = 1, A (10,0), B (0,6)
            // and profile (2,-1), (2,4), (6,8), the points are (2,0), (2,4), (2,4), (4,6): a
            // corner appears as one element's end and again as the next one's entry.
            Coupe(e, p, q, false, c);
            if (c.empty()) {
                e += marche;
                continue;
            }
            ajoute(c[0].x, c[0].y);
            const double niveau = k == 0 ? c[0].x : c[0].y;
            place(b[k]);
            std::vector<Intersection> c2;
            Coupe(e, p, q, false, c2);
            if (!c2.empty()) {
                ajoute(c2[0].x, c2[0].y);
                return int(points.size());
            }
            // Back from the trial at B's level, so that the next element is cut where this one was
            // entered.
            place(niveau);
            // An element that retreats from B keeps the line at its entry level and adds no
            // corner. Later elements that miss this level are passed over, so a pocket is bridged.
            const double sens = (el.fin[k] - el.debut[k]) * dk;
            if ((marche > 0 && sens < -kTolerance) || (marche < 0 && sens > kTolerance)) {
                e += marche;
                continue;
            }
        }
        ajoute(coin[0], coin[1]);
        place(coin[k]);
        couvert = std::fabs(coin[k] - a[k]);
        e += marche;
    }
    // The chain ended before B's level: go straight there from the last point.
    if (!points.empty() && std::fabs(coord(points.back()) - a[k]) < hauteur) {
        std::pair<double, double> fin = points.back();
        (k == 0 ? fin.first : fin.second) = b[k];
        points.push_back(fin);
    }
    return int(points.size());
}
