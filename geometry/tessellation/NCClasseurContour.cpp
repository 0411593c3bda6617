#include "geometry/tessellation/NCClasseurContour.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

constexpr double PI_D = 3.141592653589793;
// Beyond this, squared distances could leave the float range in the angle sum.
constexpr double COORDONNEE_MAX = 1e7;
constexpr double EPS_F = 1.0 / 16777216.0; // unit roundoff of float
// Points classified by a thread at least; smaller batches stay on the caller's thread.
constexpr size_t LOT_MIN = 256;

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

bool NCClasseurContour::Loin(double u, double v, int& w) const
{
    w = 0;
    if (!std::isfinite(u) || !std::isfinite(v) || std::fabs(u) > COORDONNEE_MAX || std::fabs(v) > COORDONNEE_MAX)
        return false;
    const double haut = m_Y0 + m_HauteurBande * double(m_Bandes.size());
    if (v < m_Y0 + m_Marge || v > haut - m_Marge) return true; // no side reaches this line
    const int b = std::clamp(int(std::floor((v - m_Y0) / m_HauteurBande)), 0, int(m_Bandes.size()) - 1);
    for (int i : m_Bandes[size_t(b)]) {
        const double ax = m_Points[size_t(i)].x, ay = m_Points[size_t(i)].y;
        const double bx = m_Points[size_t(i) + 1].x, by = m_Points[size_t(i) + 1].y;
        if (!(DistanceSegment(u, v, ax, ay, bx, by) > m_Marge)) return false;
        // Half-open in v, so a vertex on the ray is met once.
        if ((ay <= v) == (by <= v)) continue;
        const double x = ax + (v - ay) * (bx - ax) / (by - ay);
        if (x > u) w += by > ay ? 1 : -1;
    }
    return true;
}

bool NCClasseurContour::Dedans(float u, float v) const { return Dedans(u, v, m_bRapide); }

bool NCClasseurContour::Dedans(float u, float v, bool parBandes) const
{
    int w = 0;
    if (parBandes && !m_Bandes.empty() && Loin(u, v, w)) return w != 0;
    return SommeAngles(u, v);
}

void NCClasseurContour::Classe(const std::vector<NCVecteur2D>& points, std::vector<char>& dedans) const
{
    dedans.assign(points.size(), 0);
    // Past the rounding bound, a batch whose angle sums would cost too many terms takes the
    // winding number too for the points far from every side: the exact sum's answer, which
    // the float sum of so many sides may be the one to miss.
    const bool parBandes = m_bRapide || double(points.size()) * double(m_Points.size()) > TERMES_ANGLES_MAX;
    auto classe = [&](size_t debut, size_t fin) {
        for (size_t i = debut; i < fin; ++i) dedans[i] = Dedans(points[i].x, points[i].y, parBandes) ? 1 : 0;
    };
    const size_t coeurs = std::max(1u, std::thread::hardware_concurrency());
    const size_t fils = std::min(coeurs, points.size() / LOT_MIN);
    if (fils <= 1) {
        classe(0, points.size());
        return;
    }
    std::vector<std::thread> groupe;
    const size_t part = (points.size() + fils - 1) / fils;
    size_t lance = 1;
    try {
        for (; lance < fils; ++lance)
            groupe.emplace_back(classe, lance * part, std::min(points.size(), (lance + 1) * part));
    } catch (const std::system_error&) {
        // No more threads: the caller takes the rest.
    }
    classe(0, std::min(points.size(), part));
    classe(std::min(points.size(), lance * part), points.size());
    for (std::thread& t : groupe) t.join();
}
