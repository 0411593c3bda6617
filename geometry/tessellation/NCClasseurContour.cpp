#include "geometry/tessellation/NCClasseurContour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

constexpr double PI_D = 3.141592653589793;
// Beyond this, squared distances could leave the float range in the angle sum.
constexpr double COORDONNEE_MAX = 1e7;
constexpr double EPS_F = 1.0 / 16777216.0; // unit roundoff of float
// Angle-sum terms (a point by a side) of a piece of work handed to a thread; less work than
// two pieces stays on the caller's thread.
constexpr double TERMES_PAR_FIL = 65536.0;

// An unsigned key in the order of the floats (not a NaN); -0 and 0 differ.
uint32_t CleOrdonnee(float f)
{
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return (b & 0x80000000u) ? ~b : (b | 0x80000000u);
}

double DistanceSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

} // namespace

// The margin and the rounding bound. For a point at distance >= m from every side, the
// side's true angle stays 2 atan(2m / L) away from pi (L its length), which m = 1e-4 Lmax
// keeps far above the float error of the cross product, so every sign is right and the
// exact sum is 2 pi times the winding number. Each term's cosine is then off by at most
// ~6.5 ulps (dot product, two squared norms, product, root, quotient), taken as 16; acos
// turns an error d on the cosine into at most acos(1 - d) ~ sqrt(2d) on the angle, worst
// near 0 and pi, plus the rounding of the differences and of acos itself. The running sum
// adds one rounding per side on partial sums bounded by the sum of |angles|, each at most
// min(pi, L / m). When the whole bound stays below 0.9 pi, the float sum cannot cross the
// threshold pi that separates winding 0 from any other, and the count decides alike.
NCClasseurContour::NCClasseurContour(NCListeTabFixe<NCFacetSommetBord>& boucle)
{
    const UINT n = boucle.GetNombre();
    m_Points.reserve(n);
    for (UINT i = 0; i < n; ++i) m_Points.push_back(boucle.Element(i)->m_UV);
    if (n < 4) return;
    const NCVecteur2D& premier = m_Points.front();
    const NCVecteur2D& dernier = m_Points.back();
    if (premier.x != dernier.x || premier.y != dernier.y) return;
    double ymin = 0.0, ymax = 0.0, echelle = 0.0, lmax = 0.0;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const double x = m_Points[i].x, y = m_Points[i].y;
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > COORDONNEE_MAX || std::fabs(y) > COORDONNEE_MAX)
            return;
        echelle = std::max({echelle, std::fabs(x), std::fabs(y)});
        ymin = i == 0 ? y : std::min(ymin, y);
        ymax = i == 0 ? y : std::max(ymax, y);
        if (i > 0) lmax = std::max(lmax, std::hypot(x - double(m_Points[i - 1].x), y - double(m_Points[i - 1].y)));
    }
    const size_t cotes = m_Points.size() - 1;
    m_Marge = std::max(1e-4 * lmax, 1e-6 * (1.0 + echelle));
    double angles = 0.0;
    for (size_t i = 0; i < cotes; ++i) {
        const double l =
            std::hypot(double(m_Points[i + 1].x) - m_Points[i].x, double(m_Points[i + 1].y) - m_Points[i].y);
        angles += std::min(PI_D, l / m_Marge);
    }
    const double d = 16.0 * EPS_F;
    const double parTerme = std::sqrt(2.0 * d) * 1.01 + d + 1e-6;
    const double nc = double(cotes);
    const double borne = nc * parTerme + nc * EPS_F * (angles + nc * parTerme) * 1.01;
    m_bRapide = borne < 0.9 * PI_D;

    // Bands along v, each listing the sides within twice the margin of it.
    const int bandes = int(std::clamp<size_t>(cotes / 2, 1, 8192));
    m_Y0 = ymin - 2.0 * m_Marge;
    m_HauteurBande = (ymax + 2.0 * m_Marge - m_Y0) / bandes;
    m_Bandes.assign(size_t(bandes), {});
    auto bande = [&](double y) { return std::clamp(int(std::floor((y - m_Y0) / m_HauteurBande)), 0, bandes - 1); };
    for (size_t i = 0; i < cotes; ++i) {
        const double ya = m_Points[i].y, yb = m_Points[i + 1].y;
        const int b0 = bande(std::min(ya, yb) - 2.0 * m_Marge);
        const int b1 = bande(std::max(ya, yb) + 2.0 * m_Marge);
        for (int b = b0; b <= b1; ++b) m_Bandes[size_t(b)].push_back(int(i));
    }
}

bool NCClasseurContour::SommeAngles(float u, float v) const
{
    m_nSommesAngles.fetch_add(1, std::memory_order_relaxed);
    return PointDansPoints(u, v, m_Points.data(), m_Points.size());
}

int NCClasseurContour::Bande(double v) const
{
    return std::clamp(int(std::floor((v - m_Y0) / m_HauteurBande)), 0, int(m_Bandes.size()) - 1);
}

bool NCClasseurContour::Loin(double u, double v, int& w) const
{
    w = 0;
    if (!std::isfinite(u) || !std::isfinite(v) || std::fabs(u) > COORDONNEE_MAX || std::fabs(v) > COORDONNEE_MAX)
        return false;
    const double haut = m_Y0 + m_HauteurBande * double(m_Bandes.size());
    if (v < m_Y0 + m_Marge || v > haut - m_Marge) return true; // no side reaches this line
    size_t mesurees = 0; // counted once per call: the counter is shared by the threads
    bool loin = true;
    for (int i : m_Bandes[size_t(Bande(v))]) {
        const double ax = m_Points[size_t(i)].x, ay = m_Points[size_t(i)].y;
        const double bx = m_Points[size_t(i) + 1].x, by = m_Points[size_t(i) + 1].y;
        ++mesurees;
        if (!(DistanceSegment(u, v, ax, ay, bx, by) > m_Marge)) {
            loin = false;
            break;
        }
        // Half-open in v, so a vertex on the ray is met once.
        if ((ay <= v) == (by <= v)) continue;
        const double x = ax + (v - ay) * (bx - ax) / (by - ay);
        if (x > u) w += by > ay ? 1 : -1;
    }
    m_nDistances.fetch_add(mesurees, std::memory_order_relaxed);
    return loin;
}

bool NCClasseurContour::Dedans(float u, float v) const { return Dedans(u, v, m_bRapide); }

bool NCClasseurContour::Dedans(float u, float v, bool parBandes) const
{
    int w = 0;
    if (parBandes && !m_Bandes.empty() && Loin(u, v, w)) return w != 0;
    return SommeAngles(u, v);
}

// The answers of Loin for a whole row. The crossings of the row by the band's sides, sorted,
// give each point the signed count of those to its right; a side can only come within the
// margin of the points whose u lies in its span: the part of it within SPAN of the row,
// widened by SPAN, a margin and a half, so that roundings cannot leave a near side out. A
// sweep along u keeps the spans a point lies in, and only those sides are measured.
void NCClasseurContour::ClasseLigne(const std::vector<NCVecteur2D>& points, const size_t* ligne, size_t n,
                                    std::vector<char>& dedans, std::vector<size_t>& sommes) const
{
    struct Croisement {
        double x;
        int signe;
    };
    struct Portee {
        double debut, fin;
        int cote;
    };
    const double v = points[ligne[0]].y;
    const double marge = 1.5 * m_Marge;
    std::vector<Croisement> croisements;
    std::vector<Portee> portees;
    for (int i : m_Bandes[size_t(Bande(v))]) {
        const double ax = m_Points[size_t(i)].x, ay = m_Points[size_t(i)].y;
        const double bx = m_Points[size_t(i) + 1].x, by = m_Points[size_t(i) + 1].y;
        if ((ay <= v) != (by <= v)) croisements.push_back({ax + (v - ay) * (bx - ax) / (by - ay), by > ay ? 1 : -1});
        if (std::min(ay, by) > v + marge || std::max(ay, by) < v - marge) continue;
        double x0 = ax, x1 = bx;
        if (ay != by) {
            x0 = ax + std::clamp((v - marge - ay) / (by - ay), 0.0, 1.0) * (bx - ax);
            x1 = ax + std::clamp((v + marge - ay) / (by - ay), 0.0, 1.0) * (bx - ax);
        }
        portees.push_back({std::min(x0, x1) - marge, std::max(x0, x1) + marge, i});
    }
    std::sort(croisements.begin(), croisements.end(),
              [](const Croisement& a, const Croisement& b) { return a.x < b.x; });
    std::sort(portees.begin(), portees.end(), [](const Portee& a, const Portee& b) { return a.debut < b.debut; });
    int droite = 0; // signed crossings right of the current point
    for (const Croisement& c : croisements) droite += c.signe;

    size_t croise = 0, suivante = 0, distances = 0;
    std::vector<size_t> actives;
    for (size_t k = 0; k < n; ++k) {
        const size_t p = ligne[k];
        const double u = points[p].x;
        for (; croise < croisements.size() && !(croisements[croise].x > u); ++croise)
            droite -= croisements[croise].signe;
        for (; suivante < portees.size() && portees[suivante].debut <= u; ++suivante) actives.push_back(suivante);
        bool pres = false;
        for (size_t a = 0; a < actives.size() && !pres;) {
            const Portee& po = portees[actives[a]];
            if (po.fin < u) {
                actives[a] = actives.back();
                actives.pop_back();
                continue;
            }
            const size_t i = size_t(po.cote);
            ++distances;
            pres =
                !(DistanceSegment(u, v, m_Points[i].x, m_Points[i].y, m_Points[i + 1].x, m_Points[i + 1].y) > m_Marge);
            ++a;
        }
        if (pres)
            sommes.push_back(p);
        else
            dedans[p] = droite != 0 ? 1 : 0;
    }
    m_nDistances.fetch_add(distances, std::memory_order_relaxed);
}

void NCClasseurContour::Classe(const std::vector<NCVecteur2D>& points, std::vector<char>& dedans) const
{
    dedans.assign(points.size(), 0);
    // Past the rounding bound, a batch whose angle sums would cost too many terms takes the
    // winding number too for the points far from every side: the exact sum's answer, which
    // the float sum of so many sides may be the one to miss.
    const bool parBandes =
        !m_Bandes.empty() && (m_bRapide || double(points.size()) * double(m_Points.size()) > TERMES_ANGLES_MAX);
    std::vector<size_t> sommes; // the points left to the angle sum
    if (parBandes) {
        const double haut = m_Y0 + m_HauteurBande * double(m_Bandes.size());
        // By rows of equal v (a stable sort by v, a byte of its key at a time), each by
        // increasing u.
        std::vector<std::pair<uint32_t, size_t>> lignes, tampon;
        for (size_t i = 0; i < points.size(); ++i) {
            const double u = points[i].x, v = points[i].y;
            if (!std::isfinite(u) || !std::isfinite(v) || std::fabs(u) > COORDONNEE_MAX ||
                std::fabs(v) > COORDONNEE_MAX)
                sommes.push_back(i);
            else if (v >= m_Y0 + m_Marge && v <= haut - m_Marge)
                lignes.emplace_back(CleOrdonnee(points[i].y), i); // the others lie on lines no side reaches: outside
        }
        tampon.resize(lignes.size());
        for (int decalage = 0; decalage < 32; decalage += 8) {
            size_t places[257] = {};
            for (const auto& l : lignes) ++places[((l.first >> decalage) & 0xFFu) + 1];
            if (places[((lignes.empty() ? 0 : lignes[0].first >> decalage) & 0xFFu) + 1] == lignes.size()) continue;
            for (int b = 0; b < 256; ++b) places[b + 1] += places[b];
            for (const auto& l : lignes) tampon[places[(l.first >> decalage) & 0xFFu]++] = l;
            lignes.swap(tampon);
        }
        std::vector<size_t> ligne;
        const auto parU = [&](size_t a, size_t b) { return points[a].x < points[b].x; };
        for (size_t debut = 0; debut < lignes.size();) {
            ligne.clear();
            size_t fin = debut;
            for (; fin < lignes.size() && lignes[fin].first == lignes[debut].first; ++fin)
                ligne.push_back(lignes[fin].second);
            if (!std::is_sorted(ligne.begin(), ligne.end(), parU)) std::sort(ligne.begin(), ligne.end(), parU);
            ClasseLigne(points, ligne.data(), ligne.size(), dedans, sommes);
            debut = fin;
        }
    } else {
        sommes.resize(points.size());
        for (size_t i = 0; i < points.size(); ++i) sommes[i] = i;
    }

    // The angle sums by pieces, over as many threads as ORVANIX_THREADS or the machine gives.
    const size_t morceau = size_t(std::ceil(TERMES_PAR_FIL / double(std::max<size_t>(m_Points.size(), 1))));
    NCPolyTool::PourMorceaux(UINT(sommes.size()), UINT(std::min<size_t>(morceau, sommes.size() + 1)),
                             [&](UINT debut, UINT fin) {
                                 for (UINT k = debut; k < fin; ++k)
                                     dedans[sommes[k]] = SommeAngles(points[sommes[k]].x, points[sommes[k]].y);
                             });
}
