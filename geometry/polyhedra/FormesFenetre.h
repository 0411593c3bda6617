#pragma once

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

class NCArete;
class NCFacette;
class NCSommet;

// Single-precision forms of a run of the facet table, for the intersection step's window pass:
// with them a pair of facets of the run is found apart in a few float operations, where
// NCFacette::Intersection would look up both facets' double-precision forms and measure in
// double. The answer "apart" is given only where every test Intersection runs on the pair would
// end at its double-precision early answer (the far vertex or edge beyond a side or the plane,
// or the triangle test's first plane rejection), whatever the float rounding: the margins are
// the double tests' own, grown by bounds on the float errors. Anything else is "not sure", for
// the caller to test the pair in full. The forms are read by several threads at once, the mesh
// staying as it is.
class FormesFenetre {
public:
    struct Forme {
        float origine[3] = {};
        // The unit normal, then the unit outward normals of sides 0 to 2 in the plane (side s from
        // corner s to corner s + 1).
        float axes[4][3] = {};
        // The corners less the origin along each axis, rounded outward.
        float bas[4] = {}, haut[4] = {};
        float etendue = 0.0f;  // largest coordinate of a corner less the origin, rounded up
        float cote = 0.0f;     // 2e-4 times the longest side (the double margin's size term)
        float grandeur = 0.0f; // largest coordinate of a corner
        float plan = 0.0f;     // distance from the plane past which the triangle test's zero band ends
        float pente = 0.0f;    // bound on the angle between that test's normal and this one
        // The facet's corners, their positions and its edges (edge k opposite corner k, its ends
        // the two other corners), as the facet held them: the pair tests read them here, where
        // the entities lie scattered over memory.
        const NCSommet* sommets[3] = {};
        float coins[3][3] = {};
        const NCArete* aretes[3] = {};
        bool valide = false;
    };

    // Room for the forms of n facets, taken once for the windows to come: windows that grow one
    // after another would each leave the smaller room before them freed in the heap (still
    // resident beside the largest, about as much again), where one room of the largest size has
    // its pages touched only as far as the windows fill it.
    void Reserve(size_t n);
    // The forms of facets [debut, fin) of the table as they stand now, for the tolerance tol.
    void Prepare(const NCFacette* facettes, UINT debut, UINT fin, float tol);
    // f's form, or null when f is outside the run or has none (inactive, corners that span no
    // plane, a normal that is not theirs, edges that are not its sides).
    const Forme* De(const NCFacette& f) const;
    // True only when NCFacette::Intersection(a, b, tol) gives no entity; fa is a's form.
    bool Separees(const NCFacette& a, const Forme& fa, const NCFacette& b) const;
    // The same for two facets of the run, by their forms.
    bool Separees(const Forme& fa, const Forme& fb) const;
    // NCFacette::CoinSeulCommun of the two facets the forms were made from.
    static bool CoinSeulCommun(const Forme& a, const Forme& b);
    // Whether the two facets have no corner in common; Separees then gives the same answer for
    // the pair in either order.
    static bool SansCoinCommun(const Forme& a, const Forme& b);
    // Separees for two facets with no corner in common.
    bool SepareesSansCoin(const Forme& fa, const Forme& fb) const;

private:
    const NCFacette* m_facettes = nullptr;
    UINT m_debut = 0;
    UINT m_fin = 0;
    float m_margeSegment = 0.0f; // the constant terms of the double margins, rounded up
    float m_margeAretes = 0.0f;
    // The forms of the run, made on several threads: raw room that each thread fills with its
    // own forms (a vector would set every form on this thread first).
    struct Libere {
        void operator()(Forme* f) const { std::free(f); }
    };
    std::unique_ptr<Forme[], Libere> m_formes;
    size_t m_place = 0;
};

} // namespace NCPolyTool
