/*
 * Cleans, measures and converts closed outlines in which the last vertex repeats the first. The
 * clean-up and the tests read the vertices into a vector through Lit, and where both point lists
 * and sections are served they share one template, with PointDe giving the 2D point of either
 * element type. Only the clean-up writes back, through Ecrit. The conversions to and from profiles
 * of revolution work on the lists directly and empty their destination first.
 */
#include "geometry/profiles/Contours2D.h"

#include "core/geometry/NCLin.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/Vecteurs2D.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

NCVecteur2D PointDe(const NCVecteur2D& p) { return p; }
NCVecteur2D PointDe(const NCProfil2DElement& e) { return e.GetPoint(); }

template <class T>
bool Proches(const T& a, const T& b, float t)
{
    return PointDe(a).IsEgal(PointDe(b), t);
}

template <class L>
std::vector<typename std::remove_reference_t<decltype(*std::declval<L&>().Element(0))>> Lit(const L& liste)
{
    using T = std::remove_reference_t<decltype(*std::declval<L&>().Element(0))>;
    std::vector<T> v;
    const UINT n = liste.GetNombre();
    v.reserve(n);
    for (UINT i = 0; i < n; ++i) v.push_back(*const_cast<L&>(liste).Element(i));
    return v;
}

template <class L, class T>
void Ecrit(L& liste, const std::vector<T>& v)
{
    liste.RAZ();
    for (const T& e : v) *liste.AjouteElement() = e;
}

// Clean-up on a working copy: removals move the following points down one place.
template <class T>
void Simplifie(std::vector<T>& p, float t)
{
    if (p.size() < 3) return;
    // Closing the contour first lets the steps below treat the seam like any other corner.
    if (!Proches(p.front(), p.back(), t)) p.push_back(p.front());
    for (size_t j = 0; j < p.size(); ++j) {
        // Of two neighbours within the tolerance the earlier goes. That can be the first point, so
        // closure is checked again at the end.
        if (j + 1 < p.size() && Proches(p[j], p[j + 1], t)) p.erase(p.begin() + std::ptrdiff_t(j));
    }
    if (p.size() > 3) {
        size_t j = 0;
        // Each pass removes a point or moves on, so the walk ends; it stops before the
        // contour becomes too short to have neighbours.
        while (j < p.size() && p.size() >= 3) {
            const size_t n = p.size();
            // At both copies of the seam vertex the neighbours are p[n - 2] and p[1], since p[n -
            // 1] and p[0] are the same point.
            const NCVecteur2D prev = PointDe(j == 0 ? p[n - 2] : p[j - 1]);
            const NCVecteur2D next = PointDe(j < n - 1 ? p[j + 1] : p[1]);
            const NCVecteur2D cur = PointDe(p[j]);
            const NCVecteur2D u = Unitaire2D(cur - prev);
            const NCVecteur2D v = Unitaire2D(next - cur);
            // u and v are unit vectors, so the product is the sine of the turn: below the
            // tolerance the corner is straight or folds back, and its point goes.
            if (!(std::fabs(Vectoriel2D(u, v)) < t)) {
                ++j;
                continue;
            }
            if (j > 0 && j < n - 1) {
                p.erase(p.begin() + std::ptrdiff_t(j));
                continue;
            }
            // The seam vertex is stored twice, so both copies go and the new first point closes
            // the contour. From (1,0) (2,0) (2,2) (0,2) (0,0) (1,0) the point (1,0) goes, and
            // (2,0) begins and ends the list.
            p.erase(p.begin());
            p.pop_back();
            if (p.empty()) break;
            p.push_back(p.front());
            ++j;
        }
    }
    if (!p.empty() && !Proches(p.front(), p.back(), t)) p.push_back(p.front());
}

// Reads the orientation at a vertex on the lowest line, where an outline turns the way it runs.
// For the closed square (0,0) (2,0) (2,2) (0,2), c is 0, u is (0,-1), v is (1,0) and the product
// is 1, hence true. With marquesSeules set, vertices that carry a mark are passed over. Two points
// or fewer give true.
template <class T>
bool SensTrigo(const std::vector<T>& p, float xmin, float xmax, float ymin, bool marquesSeules)
{
    const size_t n = p.size();
    if (n <= 2) return true;
    const NCLin bas(NCVecteur3D(xmin, ymin, 0.0f), NCVecteur3D(xmax - xmin, 0.0f, 0.0f));
    size_t c = 0;
    for (size_t i = 0; i < n; ++i) {
        if constexpr (std::is_same_v<T, NCProfil2DElement>) {
            if (marquesSeules && p[i].m_marque != 0) continue;
        }
        const NCVecteur2D q = PointDe(p[i]);
        if (bas.Distance(NCVecteur3D(q.x, q.y, 0.0f)) < 1e-4f) {
            c = i;
            break;
        }
    }
    const size_t prev = c == 0 ? n - 2 : c - 1;
    const size_t next = c == n - 1 ? 1 : c + 1;
    const NCVecteur2D u = Unitaire2D(PointDe(p[c]) - PointDe(p[prev]));
    const NCVecteur2D v = Unitaire2D(PointDe(p[next]) - PointDe(p[c]));
    return Vectoriel2D(u, v) > 0.0;
}

// Mean of the vertices, not the centroid of the area; the closing vertex is left out so that the
// first does not count twice. Fewer than two points give the origin.
template <class T>
NCVecteur2D Barycentre(const std::vector<T>& p)
{
    if (p.size() < 2) return NCVecteur2D(0.0f, 0.0f);
    float sx = 0.0f, sy = 0.0f;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        sx += PointDe(p[i]).x;
        sy += PointDe(p[i]).y;
    }
    const float k = 1.0f / float(p.size() - 1);
    return NCVecteur2D(sx * k, sy * k);
}

} // namespace

void SimplifieContour2D(NCProfil<NCVecteur2D>& contour, float tolerance)
{
    std::vector<NCVecteur2D> p = Lit(contour);
    if (p.size() < 3) return;
    Simplifie(p, tolerance);
    Ecrit(contour, p);
}

void SimplifieContour2D(NCProfil2D& section, float tolerance)
{
    std::vector<NCProfil2DElement> p = Lit(section);
    if (p.size() < 3) return;
    Simplifie(p, tolerance);
    Ecrit(section, p);
}

bool EstSensTrigo2D(const NCProfil<NCVecteur2D>& contour)
{
    const std::vector<NCVecteur2D> p = Lit(contour);
    float xmin = 1e8f, xmax = -1e8f, ymin = 1e8f;
    for (const NCVecteur2D& q : p) {
        if (q.x < xmin) xmin = q.x;
        if (q.x > xmax) xmax = q.x;
        if (q.y < ymin) ymin = q.y;
    }
    return SensTrigo(p, xmin, xmax, ymin, false);
}

bool EstSensTrigo2D(const NCProfil2D& section)
{
    const std::vector<NCProfil2DElement> p = Lit(section);
    return SensTrigo(p, section.GetXMin(), section.GetXMax(), section.GetYMin(), true);
}

bool EstContourConcave(const NCProfil<NCVecteur2D>& contour)
{
    const std::vector<NCVecteur2D> p = Lit(contour);
    const size_t n = p.size();
    if (n < 3) return false;
    std::vector<NCVecteur2D> aretes;
    for (size_t k = 0; k + 1 < n; ++k) aretes.push_back(Unitaire2D(p[k + 1] - p[k]));
    // The first edge is repeated at the end so that the corner at the closing vertex is compared
    // too.
    aretes.push_back(Unitaire2D(p[1] - p[0]));
    int premier = 0;
    for (size_t i = 1; i < aretes.size(); ++i) {
        const int tour = Vectoriel2D(aretes[i - 1], aretes[i]) > 0.0 ? 1 : -1;
        if (i == 1)
            premier = tour;
        else if (tour != premier)
            return true;
    }
    return false;
}

NCVecteur2D BarycentreContour2D(const NCProfil<NCVecteur2D>& contour) { return Barycentre(Lit(contour)); }

NCVecteur2D BarycentreContour2D(const NCProfil2D& section) { return Barycentre(Lit(section)); }

void ContourDepuisProfil(const NCProfilEvolue& profil, NCProfil2D& section)
{
    section.RAZ();
    NCListeTabFixe<NCSegment2D> segments(100);
    profil.Segmente(segments);
    // Joined segments share an end, so a point exactly equal to the last vertex is dropped:
    // (0,0)-(2,0) then (2,0)-(2,5) gives three vertices, and the closing step adds (0,0) again.
    auto offre = [&](const NCVecteur2D& p) {
        const UINT n = section.GetNombre();
        if (n > 0) {
            const NCProfil2DElement& d = section.At(n - 1);
            if (d.x == p.x && d.y == p.y) return;
        }
        *section.AjouteElement() = NCProfil2DElement(p.x, p.y);
    };
    for (UINT i = 0; i < segments.GetNombre(); ++i) {
        const NCSegment2D& s = *segments.Element(i);
        offre(s.m_p0);
        offre(s.m_p1);
    }
    const UINT n = section.GetNombre();
    if (n == 0) return;
    const NCProfil2DElement premier = section.At(0);
    const NCProfil2DElement& dernier = section.At(n - 1);
    if (dernier.x != premier.x || dernier.y != premier.y) *section.AjouteElement() = premier;
}

// Starts at the lowest vertex lying exactly on the axis x = 0. With none there, it starts at the
// lowest vertex and joins the profile to the axis at both ends: (1,0) (3,0) (3,2) (1,2) (1,0)
// gives (0,0) (1,0) (3,0) (3,2) (1,2) (0,2).
void ProfilDepuisContour(const NCProfil2D& section, NCProfilEvolue& profil, int flag)
{
    profil.RAZ();
    const UINT n = section.GetNombre();
    // An empty section gives an empty profile.
    if (n == 0) return;
    if (n == 1) {
        profil.AjoutePoint(0.0f, section.At(0).y, flag);
        return;
    }
    const UINT m = n - 1; // the closing vertex is never read
    UINT k = 0;
    bool surAxe = false;
    float ymin = 1e8f;
    for (UINT i = 0; i < m; ++i) {
        const NCProfil2DElement& e = section.At(i);
        if (e.x == 0.0f && e.y < ymin) {
            ymin = e.y;
            k = i;
            surAxe = true;
        }
    }
    if (!surAxe) {
        ymin = 1e8f;
        for (UINT i = 0; i < m; ++i) {
            if (section.At(i).y < ymin) {
                ymin = section.At(i).y;
                k = i;
            }
        }
        profil.AjoutePoint(0.0f, section.At(k).y, flag);
    }
    float dernierY = 0.0f;
    for (UINT j = 0; j < m; ++j) {
        const NCProfil2DElement& e = section.At((k + j) % m);
        profil.AjoutePoint(e.x, e.y, flag);
        dernierY = e.y;
    }
    if (!surAxe) profil.AjoutePoint(0.0f, dernierY, flag);
}

void DiscretiseProfil(const NCProfilEvolue& profil, NCProfil<NCVecteur2D>& contour, float tolerance)
{
    contour.RAZ();
    std::unique_ptr<NCProfil<NCVecteur2D>> poly(profil.Discretise(tolerance));
    for (UINT i = 0; i < poly->GetNombre(); ++i) *contour.AjouteElement() = *poly->Element(i);
}

// Points go over in their stored order, closing vertex included, without the restart and axis
// points of ProfilDepuisContour.
void PointsVersProfil(const NCProfil2D& section, NCProfilEvolue& profil, int flag)
{
    profil.RAZ();
    for (UINT i = 0; i < section.GetNombre(); ++i) profil.AjoutePoint(section.At(i).x, section.At(i).y, flag);
}
