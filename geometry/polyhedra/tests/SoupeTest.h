#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"

namespace NCPolyTool::Essai {

// A facet soup as the STL reader leaves it: every facet has three vertices of its own.
inline void RemplitSoupe(NCPolyedre& poly, const std::vector<std::array<NCVecteur3D, 3>>& triangles)
{
    poly.Vide();
    poly.tabSommets->Dimensionne(UINT(3 * triangles.size()));
    poly.tabFacettes->Dimensionne(UINT(triangles.size()));
    NCSommet* sommets = poly.tabSommets->GetElements();
    for (size_t i = 0; i < triangles.size(); ++i) {
        NCFacette* f = poly.tabFacettes->AjouteElement();
        f->Reinitialise();
        for (int k = 0; k < 3; ++k) {
            NCSommet* s = poly.tabSommets->AjouteElement();
            s->Reinitialise();
            s->SetPosition(triangles[i][size_t(k)]);
            f->sommets[k] = &sommets[3 * i + size_t(k)];
        }
    }
    poly.CalculeBoite();
}

// Triangles of an indexed mesh as a soup.
inline std::vector<std::array<NCVecteur3D, 3>> Soupe(const std::vector<NCVecteur3D>& p,
                                                     const std::vector<std::array<int, 3>>& t)
{
    std::vector<std::array<NCVecteur3D, 3>> s;
    for (const auto& tri : t) s.push_back({p[size_t(tri[0])], p[size_t(tri[1])], p[size_t(tri[2])]});
    return s;
}

// A closed cube of the given side from the origin, facets oriented outward.
inline std::vector<NCVecteur3D> PointsCube(float cote = 2.0f)
{
    std::vector<NCVecteur3D> p;
    for (int i = 0; i < 8; ++i)
        p.push_back(NCVecteur3D(float(i & 1) * cote, float((i >> 1) & 1) * cote, float((i >> 2) & 1) * cote));
    return p;
}
inline std::vector<std::array<int, 3>> TrianglesCube()
{
    return {{{0, 2, 3}}, {{0, 3, 1}}, {{4, 5, 7}}, {{4, 7, 6}}, {{0, 1, 5}}, {{0, 5, 4}},
            {{2, 6, 7}}, {{2, 7, 3}}, {{0, 4, 6}}, {{0, 6, 2}}, {{1, 3, 7}}, {{1, 7, 5}}};
}

// The cleaning steps before the edges exist, then the edges: weld, drop null facets,
// normals, neighbours.
inline void NettoieEtRelie(NCPolyedre& poly, float tol = 0.02f)
{
    poly.FactoriseSommets(tol);
    poly.SupprimeFacettesNulles(tol);
    poly.CalculeNormales();
    poly.CalculeVoisins(tol);
    poly.CompteAretesFrontiere();
}

// True when every interior edge is run in opposite directions by its two facets and
// each facet is its neighbour's neighbour across their edge.
inline bool LiensCoherents(NCPolyedre& poly)
{
    NCFacette* f = poly.tabFacettes->GetElements();
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        if (!f[i].actif) continue;
        for (int e = 0; e < 3; ++e) {
            NCArete* a = f[i].aretes[e];
            NCFacette* g = f[i].voisines[e];
            if (!a) return false;
            if (!a->APourSommet(f[i].sommets[(e + 1) % 3]) || !a->APourSommet(f[i].sommets[(e + 2) % 3])) return false;
            if (!g) continue;
            bool reciproque = false;
            for (int k = 0; k < 3; ++k) reciproque = reciproque || (g->voisines[k] == &f[i] && g->aretes[k] == a);
            if (!reciproque) return false;
            const NCSommet* p = f[i].sommets[(e + 1) % 3];
            const NCSommet* q = f[i].sommets[(e + 2) % 3];
            for (int k = 0; k < 3; ++k)
                if (g->sommets[k] == p && g->sommets[(k + 1) % 3] == q) return false;
        }
    }
    return true;
}

// True when no two vertices are the ends of a side of more than two active facets.
inline bool AuPlusDeuxFacettesParCote(const NCPolyedre& poly)
{
    std::map<std::pair<const NCSommet*, const NCSommet*>, int> cotes;
    const NCFacette* f = poly.tabFacettes->GetElements();
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        if (!f[i].actif) continue;
        for (int k = 0; k < 3; ++k) {
            const NCSommet* a = f[i].sommets[k];
            const NCSommet* b = f[i].sommets[(k + 1) % 3];
            if (++cotes[{std::min(a, b), std::max(a, b)}] > 2) return false;
        }
    }
    return true;
}

} // namespace NCPolyTool::Essai
