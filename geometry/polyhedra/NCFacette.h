#pragma once

#include <cmath>
#include <functional>

#include "core/containers/NCListeS.h"
#include "core/geometry/NCVecteur3D.h"
#include "core/geometry/NCVecteurPlat.h"
#include "geometry/polyhedra/AreneEntites.h"
#include "geometry/polyhedra/NCEntiteTopologique.h"

namespace NCPolyTool {

class NCArete;
class NCPolyedre;
class NCSommet;
namespace Double {
class FormesRecentes;
}

// A triangular facet. Edge i is opposite corner i and joins corners (i+1) mod 3 and
// (i+2) mod 3; neighbour i is the facet across it. The corner order is the
// orientation; the normal follows the right-hand rule.
class NCFacette : public NCEntiteTopologique {
public:
    Lien<NCSommet> sommets[3];
    Lien<NCArete> aretes[3];
    Lien<NCFacette> voisines[3];
    int indicesNormales[3] = {-1, -1, -1};
    // Plain floats (12 bytes where the core's vector takes 24): a facet is the largest entity of
    // the repair's tables, and these are values only, read as vectors by conversion.
    NCVecteurPlat normale;
    NCVecteurPlat centre;
    float rayon = 1e8f;

    NCFacette() = default;
    NCFacette(const NCFacette& autre) = default;
    NCFacette& operator=(const NCFacette& autre);
    ~NCFacette() = default;

    // Marks the entity deleted and takes it out of its cells.
    void Supprime();
    // Takes the entity out of every cell of its list and empties the list.
    void RetireDesBoites();

    // Normal, centre and radius; false (normal (0, 0, 1), radius kept) for a null normal.
    bool CalculeNormale();
    float Aire() const;
    NCVecteur3D Barycentre() const;
    bool IsDegeneree() const;
    bool APourSommet(const NCSommet* s) const { return sommets[0] == s || sommets[1] == s || sommets[2] == s; }
    bool APourArete(const NCArete* a) const { return aretes[0] == a || aretes[1] == a || aretes[2] == a; }
    void Inverse();

    static NCArete* AreteCommune(const NCFacette& a, const NCFacette& b);
    static NCSommet* SommetOppose(const NCFacette& f, const NCArete* arete);
    // Inverts g when it runs the edge e (edge i of f) in the same direction as f.
    static bool OrienteVoisine(const NCFacette& f, const NCArete& e, int i, NCFacette& g);
    static float AngleDiedre(float& angle, const NCFacette& a, const NCFacette& b);
    static float AngleNormales(const NCFacette& a, const NCFacette& b);
    // The sine of the angle between the normals when AngleNormales is its arc sine (they
    // point the same way and it is at most 0.99); false when that angle is Pi.
    static bool SinusNormales(const NCFacette& a, const NCFacette& b, float& sinus);

    // Intersection tests, all within the tolerance of the calling step.
    static bool SpheresProches(const NCFacette& a, const NCFacette& b, float tol);
    // The same for spheres given by their centres and radii: the distance of the centres,
    // rounded to a float, at most the sum. The square root is correctly rounded and the sum a
    // float, so a squared distance at most the squared sum (exact in double) passes, and one
    // beyond it by more than the root's rounding (half a unit of the sum's last place) fails:
    // only those in between need the root.
    static bool SpheresProches(float ax, float ay, float az, float ra, float bx, float by, float bz, float rb,
                               float tol)
    {
        const float dx = ax - bx, dy = ay - by, dz = az - bz;
        const float carre = dx * dx + dy * dy + dz * dz;
        const float somme = ra + rb + tol;
        if (somme >= 0.0f) {
            const double s2 = double(somme) * double(somme);
            if (double(carre) <= s2) return true;
            if (double(carre) > s2 * (1.0 + 0x1p-20)) return false;
        }
        return std::sqrt(carre) <= somme;
    }

    bool ContientPoint(const NCVecteur3D& p, float tol) const;
    bool IntersecteArete(const NCArete& arete, float tol, NCVecteur3D* point = nullptr) const;
    // How two facets meet: codes k1 (0 none, 1 edge, 2 vertex, 4 fold) and k2 (1 the
    // entity is a vertex, 2 an edge), and the vertex or edge where they meet.
    static NCEntiteTopologique* Intersection(const NCFacette& a, const NCFacette& b, float tol, int& k1, int& k2);
    // True when a and b share exactly one corner and no edge: Intersection then runs the same
    // two tests in either order (the far edge of each against the other), so whether they meet
    // does not depend on which is first.
    static bool CoinSeulCommun(const NCFacette& a, const NCFacette& b);
    // The first conflict with a facet of the same cells; its entity's number in numero.
    bool TrouveIntersection(int& k1, int& k2, int& numero, float tol) const;
    // Intersection with every other active facet of the facet's cells, in the order of the
    // cells and their lists (a facet in two cells is met twice); each meeting goes to the
    // callback, which stops the walk by returning true. k1 and k2 hold the codes of the
    // last test. True when stopped. A caller that walks many facets may lend a cache of the
    // neighbours' forms, which changes no answer.
    using Rencontre = std::function<bool(NCFacette* autre, NCEntiteTopologique* entite, int k1, int k2)>;
    bool ParcourtIntersections(float tol, int& k1, int& k2, const Rencontre& rencontre,
                               Double::FormesRecentes* formes = nullptr) const;
    // Whether one of the facets given meets this one (Intersection gives an entity), each of
    // them past the sphere test: that walk's answer, stopped at the first meeting, for a
    // caller that found the facets of the cells whose spheres meet this one's another way.
    bool RencontreUne(NCFacette* const* autres, size_t nombre, float tol,
                      Double::FormesRecentes* formes = nullptr) const;

    // Facets of the facet's cells that repeat its three corners.
    bool ExisteDoublon() const;
    int FacettesSuperposees(NCListeS<NCFacette*>& liste) const;
    // Deletes the active facets of the same cells with the same corners and relinks
    // around each; reprise is the table index the caller's scan resumes after.
    int SupprimeDoublons(NCPolyedre& polyedre, int& reprise);
    // Deletes the facet when it hangs by at most one edge, with its unused edges and
    // corners, and relinks around it.
    bool SupprimeSiPendante(NCPolyedre& polyedre, int& reprise);

    // Back to the constructed state without touching any other object.
    void Reinitialise();
};

} // namespace NCPolyTool
