#pragma once
// Closed polygon in the plane of a profile: the half-section of a body of revolution as a list
// of vertices whose last vertex repeats the first.
#include "core/containers/NCListeD.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur2D.h"

#include <algorithm>
#include <cstdint>
#include <vector>

struct NCProfil2DInter;

// A vertex. The mark word refers to the vertex's crossing record after IntersecteSections, or
// holds a plain mark (1) during SupprimeAutoIntersections; 0 on an ordinary vertex.
struct NCProfil2DElement {
    float x = 0.0f;
    float y = 0.0f;
    int m_attribut = 0;
    std::uintptr_t m_marque = 0;

    NCProfil2DElement() = default;
    NCProfil2DElement(float vx, float vy) : x(vx), y(vy) {}

    NCVecteur2D GetPoint() const { return NCVecteur2D(x, y); }
    bool IsProche(const NCProfil2DElement& v, float tol) const
    {
        return (x - v.x < tol && v.x - x < tol) && (y - v.y < tol && v.y - y < tol);
    }
    NCProfil2DInter* GetInter() const { return reinterpret_cast<NCProfil2DInter*>(m_marque); }
};

// An edge met at a vertex: its two vertices and their indexes.
struct NCProfil2DArete {
    NCProfil2DElement* debut = nullptr;
    NCProfil2DElement* fin = nullptr;
    UINT indexDebut = 0;
    UINT indexFin = 0;
};

class NCProfil2D : public NCListeTabFixe<NCProfil2DElement> {
public:
    NCProfil2D() : NCListeTabFixe<NCProfil2DElement>(100) {}
    NCProfil2D(const NCProfil2D& autre);
    NCProfil2D& operator=(const NCProfil2D& autre);
    ~NCProfil2D() override;

    float CalculeAire();
    float GetAire() const { return m_aire; }
    float GetXMin() const;
    float GetXMax() const;
    float GetYMin() const;
    float GetYMax() const;
    bool EstDirect() const;
    // True when two edges that do not follow each other meet (within the tolerance); the
    // polyline is closed (its last vertex repeats the first). A polyline of 3 vertices or
    // fewer cannot bound anything and counts as crossing itself.
    bool SeCoupe(float tolerance) const;
    void Inverse();
    void Simplifie(float tolerance);
    int Contient(const NCVecteur2D& p, float tolerance) const;
    bool EstContenuDans(const NCProfil2D& autre, float tolerance) const;
    bool InsereSommet(UINT& index, const NCProfil2DElement& v, float tolerance);
    void AjouteSommet(const NCProfil2DElement& v, float tolerance);
    int AretesEn(UINT a, NCListeD<NCProfil2DArete>& aretes, float tolerance);
    bool Ecrit(const char* chemin) const;

    // Removes vertex i (the following vertices move down one place).
    void SupprimeSommet(UINT i);
    // Vertex i of a section read through a const reference.
    const NCProfil2DElement& At(UINT i) const;
    NCProfil2DElement& At(UINT i) { return *Element(i); }

private:
    float m_aire = 0.0f;
};

float DistancePointSegment2D(const NCVecteur2D& a, const NCVecteur2D& b, const NCVecteur2D& p);

// The vertices of a section in order.
std::vector<NCVecteur2D> SommetsProfil2D(const NCProfil2D& section);

// Edge tests of Contient, one edge ab at a time.
// True when p is within the tolerance of the edge (its box widened by the tolerance holds p first).
inline bool ProcheArete2D(const NCVecteur2D& a, const NCVecteur2D& b, const NCVecteur2D& p, float tolerance)
{
    const bool proche = p.x >= std::min(a.x, b.x) - tolerance && p.x <= std::max(a.x, b.x) + tolerance &&
                        p.y >= std::min(a.y, b.y) - tolerance && p.y <= std::max(a.y, b.y) + tolerance;
    return proche &&
           (a.Distance(p) < tolerance || b.Distance(p) < tolerance || DistancePointSegment2D(a, b, p) < tolerance);
}
// The edge's share of the winding number about p: +1 crossing p's height upwards with p on its
// left, -1 crossing downwards with p on its right, else 0.
inline int EnroulementArete2D(const NCVecteur2D& a, const NCVecteur2D& b, const NCVecteur2D& p)
{
    const double gauche = (double(b.x) - a.x) * (double(p.y) - a.y) - (double(p.x) - a.x) * (double(b.y) - a.y);
    if (a.y <= p.y) return b.y > p.y && gauche > 0.0 ? 1 : 0;
    return b.y <= p.y && gauche < 0.0 ? -1 : 0;
}
