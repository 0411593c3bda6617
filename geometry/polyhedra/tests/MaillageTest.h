/*
 * Builds small linked meshes for tests from a list of points and corner indices, and supplies a
 * square and a tetrahedron to feed it. Construit fills the vertex and facet tables, lays the grid,
 * then has Relie create or share the edges facet by facet.
 */
#pragma once

#include <array>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"

namespace NCPolyTool::Essai {

// A small mesh built straight into a polyhedron: vertices and facets numbered by
// their place, a grid over them, edges linked through the grid and every entity binned.
struct Maillage {
    NCPolyedre poly;

    void Construit(const std::vector<NCVecteur3D>& points, const std::vector<std::array<int, 3>>& triangles,
                   float tol = 0.02f, int cellules = 2)
    {
        poly.Vide();
        // Facets and edges hold plain pointers into these tables, so each gets its full room
        // before its first element is added.
        poly.tabSommets->Dimensionne(UINT(points.size()));
        for (size_t i = 0; i < points.size(); ++i) {
            NCSommet* s = poly.tabSommets->AjouteElement();
            s->Reinitialise();
            s->SetPosition(points[i]);
            s->numero = int(i);
        }
        poly.tabFacettes->Dimensionne(UINT(triangles.size()));
        for (size_t i = 0; i < triangles.size(); ++i) {
            NCFacette* f = poly.tabFacettes->AjouteElement();
            f->Reinitialise();
            f->numero = int(i);
            for (int k = 0; k < 3; ++k) f->sommets[k] = Sommet(triangles[i][size_t(k)]);
            f->CalculeNormale();
        }
        // Three edges per facet is the most Relie can create, when no side is shared.
        poly.tabAretes->Dimensionne(UINT(3 * triangles.size()));
        poly.CalculeBoite();
        poly.grille.Construit(cellules, cellules, cellules, poly.boite, tol);
        for (UINT i = 0; i < poly.tabSommets->GetNombre(); ++i) poly.grille.AjouteSommet(Sommet(int(i)));
        for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) Relie(Facette(int(i)));
        // A later facet may still complete an edge, so border edges are counted only after every
        // facet is linked.
        poly.CompteAretesFrontiere();
        for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) poly.grille.AjouteFacette(Facette(int(i)));
    }

    NCSommet* Sommet(int i) const { return &poly.tabSommets->GetElements()[i]; }
    NCArete* Arete(int i) const { return &poly.tabAretes->GetElements()[i]; }
    NCFacette* Facette(int i) const { return &poly.tabFacettes->GetElements()[i]; }

private:
    void Relie(NCFacette* f)
    {
        for (int k = 0; k < 3; ++k) {
            NCSommet* p = f->sommets[k];
            NCSommet* q = f->sommets[(k + 1) % 3];
            // An edge takes the slot of the corner opposite it: side 0-1 goes to slot 2.
            const int e = (k + 2) % 3;
            if (NCArete* a = NCArete::Trouve(p, q, poly.grille)) {
                // At most two facets may share an edge; a third would overwrite this link. In the
                // square, facet 0 creates the diagonal as 2-0 in its slot 1, and facet 1 finds it
                // as 0-2 for its slot 2.
                a->facettes[1] = f;
                f->aretes[e] = a;
                NCFacette* premiere = a->facettes[0];
                f->voisines[e] = premiere;
                for (int j = 0; j < 3; ++j)
                    if (premiere->aretes[j] == a) {
                        premiere->voisines[j] = f;
                        break;
                    }
                continue;
            }
            bool deplace = false;
            NCArete* a = poly.NouvelleArete(deplace);
            a->sommets[0] = p;
            a->sommets[1] = q;
            a->facettes[0] = f;
            f->aretes[e] = a;
            poly.grille.AjouteArete(a);
        }
    }
};

// A square of two facets in the plane z = 0, split along its diagonal 0-2.
inline std::vector<NCVecteur3D> PointsCarre()
{
    return {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0)};
}
inline std::vector<std::array<int, 3>> TrianglesCarre() { return {{{0, 1, 2}}, {{0, 2, 3}}}; }

// A closed tetrahedron with outward corners order.
inline std::vector<NCVecteur3D> PointsTetraedre()
{
    return {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)};
}
inline std::vector<std::array<int, 3>> TrianglesTetraedre()
{
    // Neighbours run their shared edge in opposite directions: facet 0 goes 1 to 0, facet 1 goes 0
    // to 1.
    return {{{0, 2, 1}}, {{0, 1, 3}}, {{1, 2, 3}}, {{0, 3, 2}}};
}

} // namespace NCPolyTool::Essai
