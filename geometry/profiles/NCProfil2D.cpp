/*
 * Works on a closed contour held as a vertex list in which the last vertex repeats the first, so n
 * vertices bound n - 1 edges. It measures the contour, tests points and other contours against it,
 * edits its vertices and looks for crossings between its edges. The area is a stored result:
 * CalculeAire sets it, assignment copies it, and vertex edits leave it as it was until the next
 * call. Most edge walks rely on the repeated last vertex and add no closing edge of their own.
 */
#include "geometry/profiles/NCProfil2D.h"

#include "core/geometry/NCAngle.h"
#include "geometry/profiles/Contours2D.h"
#include "geometry/profiles/IntersectionsSections.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
constexpr double kDeuxPi = float(NCAngle::DeuxPi);
}

NCProfil2D::NCProfil2D(const NCProfil2D& autre) : NCListeTabFixe<NCProfil2DElement>(autre.GetTailleBloc())
{
    *this = autre;
}

NCProfil2D& NCProfil2D::operator=(const NCProfil2D& autre)
{
    // Without this test, RAZ would empty the source before it is read.
    if (&autre == this) return *this;
    // The chunk size is fixed at construction; the copy keeps its own.
    RAZ();
    const UINT n = autre.GetNombre();
    for (UINT i = 0; i < n; ++i) *AjouteElement() = autre.At(i);
    m_aire = autre.m_aire;
    return *this;
}

NCProfil2D::~NCProfil2D() {}

const NCProfil2DElement& NCProfil2D::At(UINT i) const { return *const_cast<NCProfil2D*>(this)->Element(i); }

// Shoelace sum of x(i) * (y(i+1) - y(i-1)), halved. The repeated closing vertex only adds an edge
// of zero length. For (0,0) (2,0) (2,2) (0,2) (0,0) the terms are 0, 4, 4, 0, 0, which gives an
// area of 4. An empty section gives 0.
float NCProfil2D::CalculeAire()
{
    const UINT n = GetNombre();
    double somme = 0.0;
    for (UINT i = 0; i < n; ++i) {
        const UINT prec = i == 0 ? n - 1 : i - 1;
        const UINT suiv = i == n - 1 ? 0 : i + 1;
        somme += double(At(i).x) * (double(At(suiv).y) - At(prec).y);
    }
    // The absolute value drops the sense of travel; EstDirect is the call that tells it.
    m_aire = float(std::fabs(somme) / 2.0);
    return m_aire;
}

// An empty section returns the starting bound, 1e8 here and -1e8 for the maxima, so its minimum
// exceeds its maximum.
float NCProfil2D::GetXMin() const
{
    float v = 1e8f;
    for (UINT i = 0; i < GetNombre(); ++i)
        if (At(i).x < v) v = At(i).x;
    return v;
}

float NCProfil2D::GetXMax() const
{
    float v = -1e8f;
    for (UINT i = 0; i < GetNombre(); ++i)
        if (At(i).x > v) v = At(i).x;
    return v;
}

float NCProfil2D::GetYMin() const
{
    float v = 1e8f;
    for (UINT i = 0; i < GetNombre(); ++i)
        if (At(i).y < v) v = At(i).y;
    return v;
}

float NCProfil2D::GetYMax() const
{
    float v = -1e8f;
    for (UINT i = 0; i < GetNombre(); ++i)
        if (At(i).y > v) v = At(i).y;
    return v;
}

bool NCProfil2D::EstDirect() const { return EstSensTrigo2D(*this); }

// Swaps whole elements, so attributes and marks travel with their vertices. The contour stays
// closed because its two equal ends change places. A pointer kept to an element sees another
// vertex afterwards.
void NCProfil2D::Inverse()
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n / 2; ++i) {
        const NCProfil2DElement t = At(i);
        At(i) = At(n - 1 - i);
        At(n - 1 - i) = t;
    }
}

void NCProfil2D::Simplifie(float tolerance) { SimplifieContour2D(*this, tolerance); }

float DistancePointSegment2D(const NCVecteur2D& a, const NCVecteur2D& b, const NCVecteur2D& p)
{
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double l = std::sqrt(dx * dx + dy * dy);
    // A segment too short to give a direction is not divided by its length; the nearer end
    // decides.
    if (l > 1e-5) {
        dx /= l;
        dy /= l;
        const double pa = (double(a.x) - p.x) * dx + (double(a.y) - p.y) * dy;
        const double pb = (double(b.x) - p.x) * dx + (double(b.y) - p.y) * dy;
        // Projections of opposite sign mean that the foot of the perpendicular lies between the
        // ends. With a = (0,0) and b = (10,0), p = (4,3) gives -4 and 6, hence distance 3; p =
        // (13,4) gives -13 and -3, so the distance to b is used, 5.
        if ((pa > 0.0) != (pb > 0.0)) return float(std::fabs((double(a.x) - p.x) * dy - (double(a.y) - p.y) * dx));
    }
    const float da = a.Distance(p);
    const float db = b.Distance(p);
    return da < db ? da : db;
}

// Returns 2 when p is on the border within the tolerance, 1 inside and 0 outside. Callers that
// accept the border must test for non-zero, not for 1.
int NCProfil2D::Contient(const NCVecteur2D& p, float tolerance) const
{
    const UINT n = GetNombre();
    if (n <= 1) return 0;
    // The sum of the signed angles under which P sees the edges is 2 pi times the winding
    // number once P is farther than the tolerance from every edge: the winding number is
    // counted by crossings, and the distance test is made only on edges whose box, widened by
    // the tolerance, holds P.
    int enroulement = 0;
    NCVecteur2D a = At(0).GetPoint();
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCVecteur2D b = At(i + 1).GetPoint();
        if (ProcheArete2D(a, b, p, tolerance)) return 2;
        enroulement += EnroulementArete2D(a, b, p);
        a = b;
    }
    // The sign is dropped so that both senses of travel give the same answer. Where loops of
    // opposite sense cancel around p, the sum is 0 and p counts as outside.
    const double somme = 2.0 * M_PI * std::abs(enroulement);
    return somme >= kDeuxPi - tolerance ? 1 : 0;
}

std::vector<NCVecteur2D> SommetsProfil2D(const NCProfil2D& section)
{
    std::vector<NCVecteur2D> v;
    v.reserve(section.GetNombre());
    for (UINT i = 0; i < section.GetNombre(); ++i) v.push_back(section.At(i).GetPoint());
    return v;
}

// Tests vertices only, not the edges between them. A vertex on the border of the other section is
// accepted, and an empty section counts as contained.
bool NCProfil2D::EstContenuDans(const NCProfil2D& autre, float tolerance) const
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        if (autre.Contient(At(i).GetPoint(), tolerance) == 0) return false;
    }
    return true;
}

// Places v just before vertex index. Returns true only when the list has grown: if v is close to
// that vertex or to the one before, it overwrites it instead, and index then names the vertex that
// now holds v.
bool NCProfil2D::InsereSommet(UINT& index, const NCProfil2DElement& v, float tolerance)
{
    const UINT b = index;
    const UINT n = GetNombre();
    if (b >= n) return false;
    // The last vertex repeats vertex 0, so the one before vertex 0 is n - 2: with 5 vertices, that
    // is 3.
    const UINT r = b == 0 ? (n >= 2 ? n - 2 : 0) : b - 1;
    NCProfil2DElement& s = At(b);
    if (v.IsProche(s, tolerance)) {
        s = v;
        return false;
    }
    NCProfil2DElement& avant = At(r);
    if (v.IsProche(avant, tolerance)) {
        avant = v;
        index = r;
        return false;
    }
    AjouteElement();
    // Shifts from the end so that no element is overwritten before it is copied. With n = 4 and b
    // = 2, slot 4 takes 3, slot 3 takes 2, then v goes into 2.
    for (UINT i = n; i > b; --i) At(i) = At(i - 1);
    At(b) = v;
    LocaliseIndex(0);
    return true;
}

// Appends v unless it repeats the last vertex, and lets it replace the last vertex when that one
// lies in line between its neighbours or v doubles back. The mark is cleared on each path that
// stores v, so a mark belonging to another section is not carried over.
void NCProfil2D::AjouteSommet(const NCProfil2DElement& v, float tolerance)
{
    const UINT n = GetNombre();
    if (n == 0) {
        NCProfil2DElement& e = *AjouteElement();
        e = v;
        e.m_marque = 0;
        return;
    }
    NCProfil2DElement& l = At(n - 1);
    const double dx = double(v.x) - l.x;
    const double dy = double(v.y) - l.y;
    if (std::fabs(dx) < tolerance && std::fabs(dy) < tolerance) return;
    if (n >= 2) {
        const NCProfil2DElement& p = At(n - 2);
        // This cross product is twice the area of the triangle p, l, v, so the tolerance is
        // compared with an area and not a distance. After (0,0) (5,0), v = (10,0) gives 0 and
        // replaces (5,0), while v = (5,5) gives 25 and is appended.
        if (std::fabs((double(v.y) - p.y) * dx - (double(v.x) - p.x) * dy) < tolerance) {
            NCProfil2DElement& dernier = At(n - 1);
            dernier = v;
            dernier.m_marque = 0;
            return;
        }
    }
    NCProfil2DElement& e = *AjouteElement();
    e = v;
    e.m_marque = 0;
}

// Collects the incoming and outgoing edge of vertex a and of each vertex that coincides with it.
// The shared end always points to element a, whereas its index is that of the coinciding vertex.
// On a closed square of 5 vertices, a = 0 matches vertices 0 and 4 and returns 4 edges.
int NCProfil2D::AretesEn(UINT a, NCListeD<NCProfil2DArete>& aretes, float tolerance)
{
    aretes.Vide();
    const UINT n = GetNombre();
    if (a >= n || n < 2) return 0;
    NCProfil2DElement* q = &At(a);
    const NCProfil2DElement refQ = *q;
    int nombre = 0;
    for (UINT i = 0; i < n; ++i) {
        NCProfil2DElement* v = &At(i);
        if (i != a && !v->IsProche(refQ, tolerance)) continue;
        NCProfil2DArete entrante;
        // Index n - 1 is the same place as 0, so the walk steps over it to n - 2; the outgoing
        // edge of the last vertex goes on to 1 likewise.
        entrante.indexDebut = i == 0 ? n - 2 : i - 1;
        entrante.debut = &At(entrante.indexDebut);
        entrante.indexFin = i;
        entrante.fin = q;
        *aretes.AjouteElement() = entrante;
        NCProfil2DArete sortante;
        sortante.indexDebut = i;
        sortante.debut = q;
        sortante.indexFin = i + 1 == n ? 1 : i + 1;
        sortante.fin = &At(sortante.indexFin);
        *aretes.AjouteElement() = sortante;
        nombre += 2;
    }
    return nombre;
}

bool NCProfil2D::Ecrit(const char* chemin) const
{
    if (!chemin || !*chemin) return false;
    FichierSortie sortie;
    if (!sortie.OuvreCible(chemin)) return false;
    FILE* f = sortie.GetFlux();
    std::fprintf(f, "%d\n", int(GetNombre()));
    for (UINT i = 0; i < GetNombre(); ++i) std::fprintf(f, "%f %f\n", double(At(i).x), double(At(i).y));
    return sortie.Termine();
}

// Rebuilds the list from a copy, so pointers and edges taken from it earlier must not be used
// afterwards.
void NCProfil2D::SupprimeSommet(UINT i)
{
    const UINT n = GetNombre();
    if (i >= n) return;
    std::vector<NCProfil2DElement> reste;
    reste.reserve(n - 1);
    for (UINT k = 0; k < n; ++k)
        if (k != i) reste.push_back(At(k));
    RAZ();
    for (const NCProfil2DElement& e : reste) *AjouteElement() = e;
}

bool NCProfil2D::SeCoupe(float tolerance) const
{
    const std::vector<NCVecteur2D> p = SommetsProfil2D(*this);
    const size_t n = p.size();
    if (n <= 3) return true;
    const size_t aretes = n - 1;
    for (size_t i = 0; i < aretes; ++i)
        for (size_t j = i + 2; j < aretes; ++j) {
            if (i == 0 && j == aretes - 1) continue; // the closing edge follows the first
            NCVecteur2D q1, q2;
            if (IntersecteSegmentsTolerance(p[i], p[i + 1], p[j], p[j + 1], q1, q2, tolerance) > 0) return true;
        }
    return false;
}
