// The file forms of an older profile document: point list, segment list (the ".too" point
// file of the CAD tools), and the profile of revolution and the flat outline as ASCII STL.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/win32/FichierSortie.h"
#include "tools/kinds/CNcprofilDoc.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEGRES = 57.29577951308232;

// One point of the contour walked with arcs cut into chords, and the item it ends.
struct PointContour {
    double x, y;
    // Borrowed from the document's item list, so points must not outlive it.
    const CGeoItem* item;
};

// The chord step of an arc of radius r for the tolerance (half the radius when larger).
double PasCorde(double r, double t)
{
    if (r < t) t = r / 2;
    // A chord spanning this angle stays within t of the arc. For r = 10 and t = 0.01 the step is
    // about 0.0895 radian, or 70 chords a turn. A zero radius returns pi, which avoids dividing by
    // it.
    return r > 0 ? 2 * std::acos((r - t) / r) : PI;
}

std::vector<PointContour> Points(const std::vector<CProfilItem>& contour)
{
    std::vector<PointContour> points;
    if (contour.empty()) return points;
    double cx = contour.front().m_x, cy = contour.front().m_y;
    // The first element is the start of the contour, so it gives a point and no segment.
    points.push_back({cx, cy, contour.front().m_pItem});
    for (size_t i = 1; i < contour.size(); ++i) {
        const CProfilItem& e = contour[i];
        if (e.m_nType == 0) {
            points.push_back({e.m_x, e.m_y, e.m_pItem});
        } else {
            const double r = std::hypot(cx - e.m_x, cy - e.m_y);
            const double debut = std::atan2(cy - e.m_y, cx - e.m_x);
            const double balayage = (e.m_nSens == 1 ? -e.m_dBalayage : e.m_dBalayage) / DEGRES;
            const double t = e.m_pItem ? e.m_pItem->m_dTolerance : 0.01;
            // The count is rounded down, with at least three chords however short the arc: a
            // quarter turn at r = 10 and tolerance 0.01 gives 17.56, hence 17.
            int n = int(std::fabs(balayage) / PasCorde(r, t));
            if (n < 3) n = 3;
            for (int k = 1; k <= n; ++k) {
                // Each angle is computed from the start rather than added up, so the last chord
                // ends on the arc's end without accumulated error.
                const double a = debut + balayage * k / n;
                points.push_back({e.m_x + r * std::cos(a), e.m_y + r * std::sin(a), e.m_pItem});
            }
        }
        cx = points.back().x;
        cy = points.back().y;
    }
    return points;
}

int Coupant(const CGeoItem* item) { return item ? item->m_nCoupant : 0; }

// The unit normal on the right of travel from a to b: going up from (0,0) to (0,10) it is (1,0),
// away from the axis. Two equal points give (0,0).
void Normale(const PointContour& a, const PointContour& b, double& nx, double& ny)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    // Adding zero writes no "-0.000".
    nx = (l > 0 ? dy / l : 0) + 0.0;
    ny = (l > 0 ? -dx / l : 0) + 0.0;
}

// Arguments the format does not use are ignored. The integer is passed last, so a %d must come
// after four real conversions; text past 255 characters is cut.
std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0, int e = 0)
{
    char t[256];
    std::snprintf(t, sizeof t, format, a, b, c, d, e);
    return t;
}

} // namespace

void CNcprofilDoc::SetVue(int type)
{
    // Row i is where axis i goes: in the first view (1,0,0) becomes (0,0,-1). All four are pure
    // rotations, so normals and vertices can go through the same matrix.
    static const double vues[4][3][3] = {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
                                         {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                         {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                                         {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m_vue[i][j] = type >= 2 && type <= 5 ? vues[type - 2][i][j] : double(i == j);
}

void CNcprofilDoc::Transforme(double& x, double& y, double& z) const
{
    // The inputs are copied first because the results are written back over them.
    const double p[3] = {x, y, z};
    double q[3];
    for (int j = 0; j < 3; ++j) q[j] = p[0] * m_vue[0][j] + p[1] * m_vue[1][j] + p[2] * m_vue[2][j];
    x = q[0];
    y = q[1];
    z = q[2];
}

namespace {

// The facet of the STL forms: its normal and vertices through the view, in the format given.
std::string Facette(const CNcprofilDoc& doc, const char* nombre, double n[3], std::vector<std::array<double, 3>> v)
{
    std::string s;
    const std::string f3 = std::string(" ") + nombre + " " + nombre + " " + nombre + "\n";
    // The caller's normal is turned in place, so each call needs a fresh one; the vertices are a
    // copy.
    doc.Transforme(n[0], n[1], n[2]);
    s += Format(("  facet normal" + f3).c_str(), n[0], n[1], n[2]);
    s += "    outer loop\n";
    for (auto& p : v) {
        doc.Transforme(p[0], p[1], p[2]);
        s += Format(("      vertex" + f3).c_str(), p[0], p[1], p[2]);
    }
    return s + "    endloop\n  endfacet\n";
}

// The outline triangulated by ear clipping, one facet an ear with the normal given.
std::string Oreilles(const CNcprofilDoc& doc, std::vector<PointContour> p, double nz)
{
    std::string s;
    // The corners are handled as a ring, so a last point repeating the first would add an edge of
    // no length.
    if (p.size() > 1 && std::hypot(p.front().x - p.back().x, p.front().y - p.back().y) < 0.0001) p.pop_back();
    const size_t n = p.size();
    if (n < 3) return s;
    // avant and apres link the corners still in play. Clipping one only relinks its neighbours, so
    // indices into p stay valid throughout.
    std::vector<size_t> avant(n), apres(n);
    std::vector<bool> fait(n, false);
    double sens = 0;
    for (size_t i = 0; i < n; ++i) {
        avant[i] = (i + n - 1) % n;
        apres[i] = (i + 1) % n;
        const PointContour &a = p[avant[i]], &b = p[i], &c = p[apres[i]];
        // The sum of the corners' turns; its sign tells below which way a corner must turn to be
        // clipped.
        sens += (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    }
    auto croix = [&](size_t i) {
        const PointContour &a = p[avant[i]], &b = p[i], &c = p[apres[i]];
        return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    };
    // Adds the signed angles under which q sees the triangle's three sides: about a full turn when
    // q is inside, about zero when outside. A side with an end on q has no angle and is left out.
    auto dedans = [&](const PointContour& q, size_t i) {
        const PointContour* t[3] = {&p[avant[i]], &p[i], &p[apres[i]]};
        double somme = 0;
        for (int k = 0; k < 3; ++k) {
            const double ux = t[k]->x - q.x, uy = t[k]->y - q.y, vx = t[(k + 1) % 3]->x - q.x,
                         vy = t[(k + 1) % 3]->y - q.y;
            const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
            if (lu == 0 || lv == 0) continue;
            double c = (ux * vx + uy * vy) / (lu * lv);
            c = c > 1 ? 1 : (c < -1 ? -1 : c);
            const double angle = std::acos(c);
            somme += ux * vy - uy * vx < 0 ? -angle : angle;
        }
        return std::fabs(somme) >= 0.0001;
    };
    size_t restants = n;
    bool progres = true;
    // Each ear removes one corner, so a ring of four gives two facets. A whole pass without an ear
    // ends the loop, which guarantees that it stops.
    while (restants > 2 && progres) {
        progres = false;
        for (size_t i = 0; i < n && restants > 2; ++i) {
            if (fait[i]) continue;
            const double c = croix(i);
            // Corners turning against the outline are passed over, since their triangle would lie
            // outside it.
            if (sens > 0 ? c <= 0.0001 : c > 0.0001) continue;
            bool libre = true;
            // A candidate holding another remaining corner would cut across the outline; its own
            // two neighbours are vertices of the triangle and are not tested.
            for (size_t k = 0; k < n && libre; ++k)
                if (!fait[k] && k != i && k != avant[i] && k != apres[i] && dedans(p[k], i)) libre = false;
            if (!libre) continue;
            double normale[3] = {0, 0, nz};
            s += Facette(doc, "%13.2e", normale,
                         {{p[avant[i]].x, p[avant[i]].y, 0}, {p[i].x, p[i].y, 0}, {p[apres[i]].x, p[apres[i]].y, 0}});
            fait[i] = true;
            apres[avant[i]] = apres[i];
            avant[apres[i]] = avant[i];
            --restants;
            progres = true;
        }
    }
    return s;
}

} // namespace

bool CNcprofilDoc::Exporte(const CString& chemin, int type) const
{
    // Kind 1 is refused too: it belongs to the overload that fills a tool profile.
    if (type < 2 || type > 5) return false;
    const std::vector<PointContour> points = Points(m_contour);
    std::string texte;
    if (type == 2 || type == 3) {
        // Points (height first, then radius) or segment ends with their normal and cutting
        // value, each skipped when it repeats the last one written.
        std::string lignes;
        int nombre = 0;
        double rayon = 0;
        double lx = -9999, ly = -9999, lnx = 0, lny = 0;
        auto ecrit = [&](const PointContour& q, double nx, double ny, int coupant) {
            const bool memePoint = std::hypot(q.x - lx, q.y - ly) <= 0.01;
            if (type == 2 && memePoint) return;
            // A corner shared by two segments is written twice when their normals differ, once for
            // each. Along a straight run the normals agree and the repeat is dropped.
            if (type == 3 && memePoint && std::fabs(nx - lnx) <= 0.001 && std::fabs(ny - lny) <= 0.001) return;
            if (type == 2)
                lignes += Format("%9.3f %9.3f\n", q.y, q.x);
            else
                lignes += Format("%9.3f %9.3f %9.3f %9.3f %d\n", q.x, q.y, nx, ny, coupant);
            lx = q.x;
            ly = q.y;
            lnx = nx;
            lny = ny;
            // The largest x written heads the segment list. That radius and the count come before
            // the lines, which is why the lines are gathered apart.
            if (q.x > rayon) rayon = q.x;
            ++nombre;
        };
        if (type == 2) {
            for (const PointContour& q : points) ecrit(q, 0, 0, 0);
            // The list is closed by its first point, which ecrit drops when the contour already
            // ends within 0.01 of it.
            if (!points.empty()) ecrit(points.front(), 0, 0, 0);
            texte = std::to_string(nombre) + "\n" + lignes;
        } else {
            for (size_t i = 1; i < points.size(); ++i) {
                double nx, ny;
                Normale(points[i - 1], points[i], nx, ny);
                // The segment takes the cutting value of the item its far end belongs to.
                const int coupant = Coupant(points[i].item);
                ecrit(points[i - 1], nx, ny, coupant);
                ecrit(points[i], nx, ny, coupant);
            }
            texte = Format("%.1f\n", rayon) + std::to_string(nombre) + "\n" + lignes;
        }
    } else if (type == 4) {
        double rmax = 0, t = 1.0;
        for (const PointContour& q : points) rmax = q.x > rmax ? q.x : rmax;
        // The finest tolerance among the arcs' items governs the whole revolution, and 1.0 serves
        // when no arc asks for less.
        for (const CProfilItem& e : m_contour)
            if (e.m_nType != 0 && e.m_pItem && e.m_pItem->m_dTolerance < t) t = e.m_pItem->m_dTolerance;
        if (rmax < 0.00001) {
            texte = "end solid\n";
        } else {
            // The number of sides follows from the largest radius and is the same for every band,
            // so neighbouring bands share their edges. A radius of 10 gives 70 sides at tolerance
            // 0.01 and 6 at 1.0.
            int n = int(2 * PI / PasCorde(rmax, t));
            if (n < 3) n = 3;
            const double pas = 2 * PI / n;
            texte = "solid ascii\n";
            for (size_t i = 1; i < points.size(); ++i) {
                const PointContour &a = points[i - 1], &b = points[i];
                double nx, ny;
                Normale(a, b, nx, ny);
                for (int k = 0; k < n; ++k) {
                    // The normal is taken at the middle of the side. The profile's x becomes the
                    // distance from the z axis and its y the height along z.
                    const double a0 = k * pas, a1 = (k + 1) * pas, an = a0 + pas / 2;
                    double normale[3] = {nx * std::cos(an), nx * std::sin(an), ny};
                    texte += Facette(*this, "%13.5e", normale,
                                     {{a.x * std::cos(a0), a.x * std::sin(a0), a.y},
                                      {b.x * std::cos(a0), b.x * std::sin(a0), b.y},
                                      {b.x * std::cos(a1), b.x * std::sin(a1), b.y},
                                      {a.x * std::cos(a1), a.x * std::sin(a1), a.y}});
                }
            }
            texte += "end solid\n";
        }
    } else {
        std::vector<PointContour> contour;
        // Repeats are judged against the last point kept, so a run of very short steps is thinned
        // rather than lost.
        for (const PointContour& q : points)
            if (contour.empty() || std::hypot(q.x - contour.back().x, q.y - contour.back().y) > 0.01)
                contour.push_back(q);
        // Closed: the first point again, unless the contour already ends on it.
        if (!contour.empty() &&
            std::hypot(contour.back().x - contour.front().x, contour.back().y - contour.front().y) > 0.01)
            contour.push_back(contour.front());
        texte = "solid ascii\n";
        for (size_t i = 1; i < contour.size(); ++i) {
            const PointContour &a = contour[i - 1], &b = contour[i];
            double nx, ny;
            Normale(a, b, nx, ny);
            double normale[3] = {nx, ny, 0};
            texte += Facette(*this, "%13.2e", normale, {{a.x, a.y, 0}, {b.x, b.y, 0}, {b.x, b.y, 0}, {a.x, a.y, 0}});
        }
        // The outline has no thickness: both faces lie at z = 0 and differ by their normal.
        texte += Oreilles(*this, contour, -1);
        texte += Oreilles(*this, contour, 1);
        texte += "end solid\n";
    }
    FichierSortie f;
    // The whole text is ready before the file is opened, and each step runs only if the one before
    // it succeeded.
    return f.Ouvre(chemin.c_str()) && f.Ecrit(texte.c_str()) && f.Termine();
}
