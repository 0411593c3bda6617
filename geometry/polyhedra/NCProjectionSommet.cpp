/*
 * Records what lies near one border vertex: other border vertices, or border edges with the foot
 * of the vertex on each. Each search walks the grid cells of the vertex, filters the candidates,
 * appends to parallel lists and ends by sorting them by distance. The edge search also writes to
 * the edges it keeps, which then list this vertex as near. Entries that share a position describe
 * one neighbour, so sorting, moving to new tables and removal act on the lists of a group
 * together.
 */
#include "geometry/polyhedra/NCProjectionSommet.h"

#include <algorithm>
#include <vector>

#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

namespace {

template <class T>
void CopieListe(NCListeS<T>& cible, const NCListeS<T>& source)
{
    if (&cible == &source) return;
    cible.Vide();
    for (NCNoeudListeS<T>* n = source.GetPremier(); n; n = n->Suivant()) *cible.AjouteElement() = n->valeur;
}

// Gives the list's values by position, so that parallel lists can be read with one index.
template <class T>
std::vector<T> VersTableau(const NCListeS<T>& liste)
{
    std::vector<T> t;
    t.reserve(liste.GetNombre());
    for (NCNoeudListeS<T>* n = liste.GetPremier(); n; n = n->Suivant()) t.push_back(n->valeur);
    return t;
}

template <class T>
void DepuisTableau(NCListeS<T>& liste, const std::vector<T>& t)
{
    liste.Vide();
    for (const T& v : t) *liste.AjouteElement() = v;
}

} // namespace

// The vertex is set here because Copie leaves it alone; NCSommet relies on that to copy another
// vertex's lists into its own record.
NCProjectionSommet::NCProjectionSommet(const NCProjectionSommet& autre) : sommet(autre.sommet) { Copie(autre); }

void NCProjectionSommet::Copie(const NCProjectionSommet& source)
{
    if (&source == this) return;
    CopieListe(sommetsVoisins, source.sommetsVoisins);
    CopieListe(distancesSommets, source.distancesSommets);
    CopieListe(aretesVoisines, source.aretesVoisines);
    CopieListe(distancesAretes, source.distancesAretes);
    CopieListe(piedsAretes, source.piedsAretes);
}

void NCProjectionSommet::Vide()
{
    sommetsVoisins.Vide();
    distancesSommets.Vide();
    aretesVoisines.Vide();
    distancesAretes.Vide();
    piedsAretes.Vide();
}

void NCProjectionSommet::CalculeSommetsVoisins(float tolerance)
{
    // Only the vertex lists are cleared; the edge lists belong to the other search and keep their
    // content.
    sommetsVoisins.Vide();
    distancesSommets.Vide();
    if (!sommet || !sommet->actif) return;
    // Scratch list: only the count of border edges matters below.
    NCListeS<NCArete*> frontiere;
    for (CelluleEntite n = sommet->boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->sommets.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            NCSommet* w = *boite->sommets.Element(i);
            if (w == sommet) continue;
            const float d = Distance(*sommet, *w);
            // Written as a negated comparison so that a distance that is not a number is refused
            // too. A vertex binned in several of the cells is kept once.
            if (!(d < tolerance) || ContientElement(sommetsVoisins, w)) continue;
            // A vertex is on the border when at least one active border edge ends at it. This test
            // walks the cells of w, so it comes after the cheaper ones.
            if (w->AretesFrontiereIncidentes(frontiere) == 0) continue;
            *sommetsVoisins.AjouteElement() = w;
            *distancesSommets.AjouteElement() = d;
        }
    }
    TrieSommets();
}

void NCProjectionSommet::CalculeAretesVoisines(float tolerance, float tolRepar)
{
    aretesVoisines.Vide();
    distancesAretes.Vide();
    piedsAretes.Vide();
    if (!sommet || !sommet->actif) return;
    for (CelluleEntite n = sommet->boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->aretes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            NCArete* a = *boite->aretes.Element(i);
            // An edge that ends at the vertex would be at distance 0 and is not a neighbour to sew
            // to.
            if (!a->actif || a->type != 2 || a->APourSommet(sommet)) continue;
            // An edge with a missing end gets 1e8 here, so any smaller tolerance drops it before
            // its ends are read below.
            const float f = DistancePointArete(*sommet, *a);
            if (!(f < tolerance) || ContientElement(aretesVoisines, a)) continue;
            NCVecteur3D pied;
            if (!a->ProjettePoint(*sommet, pied, tolerance)) continue;
            // The foot must lie strictly inside the edge, farther than tolRepar from both ends:
            // with 0.01, a foot 0.004 from one end is refused, and one 0.02 or more from both is
            // kept.
            if (!(Distance(pied, *a->sommets[0]) > tolRepar && Distance(pied, *a->sommets[1]) > tolRepar)) continue;
            *aretesVoisines.AjouteElement() = a;
            *distancesAretes.AjouteElement() = f;
            *piedsAretes.AjouteElement() = pied;
            // The link goes both ways: NCSommet::SupprimeProjection later uses aretesVoisines to
            // take the vertex back out of these edges.
            a->AjouteSommetProche(sommet);
        }
    }
    TrieAretes();
}

void NCProjectionSommet::TrieSommets()
{
    const UINT n = sommetsVoisins.GetNombre();
    if (n < 2) return;
    struct Entree {
        NCSommet* s;
        float d;
    };
    std::vector<NCSommet*> s = VersTableau(sommetsVoisins);
    std::vector<float> d = VersTableau(distancesSommets);
    std::vector<Entree> e;
    e.reserve(n);
    for (UINT i = 0; i < n; ++i) e.push_back({s[i], d[i]});
    // Distances 0.3, 0.1, 0.2 become 0.1, 0.2, 0.3, and each vertex moves with its distance.
    std::sort(e.begin(), e.end(), [](const Entree& a, const Entree& b) { return a.d < b.d; });
    for (UINT i = 0; i < n; ++i) {
        s[i] = e[i].s;
        d[i] = e[i].d;
    }
    DepuisTableau(sommetsVoisins, s);
    DepuisTableau(distancesSommets, d);
}

void NCProjectionSommet::TrieAretes()
{
    const UINT n = aretesVoisines.GetNombre();
    if (n < 2) return;
    // The foot travels with its edge and distance; sorting the three lists apart would mix up
    // neighbours.
    struct Entree {
        NCArete* a;
        float d;
        NCVecteur3D p;
    };
    std::vector<NCArete*> a = VersTableau(aretesVoisines);
    std::vector<float> d = VersTableau(distancesAretes);
    std::vector<NCVecteur3D> p = VersTableau(piedsAretes);
    std::vector<Entree> e;
    e.reserve(n);
    for (UINT i = 0; i < n; ++i) e.push_back({a[i], d[i], p[i]});
    std::sort(e.begin(), e.end(), [](const Entree& x, const Entree& y) { return x.d < y.d; });
    for (UINT i = 0; i < n; ++i) {
        a[i] = e[i].a;
        d[i] = e[i].d;
        p[i] = e[i].p;
    }
    DepuisTableau(aretesVoisines, a);
    DepuisTableau(distancesAretes, d);
    DepuisTableau(piedsAretes, p);
}

void NCProjectionSommet::RecaleSurTables(NCTableEntites<NCSommet>& sommets, NCTableEntites<NCArete>& aretes,
                                         NCTableEntites<NCFacette>&)
{
    // When the vertex has no counterpart in the new table, the old pointer is kept; for
    // neighbours, null marks an entry to drop.
    if (NCSommet* s = RecaleEntite(sommet, sommets)) sommet = s;
    for (NCNoeudListeS<NCSommet*>* n = sommetsVoisins.GetPremier(); n; n = n->Suivant())
        n->valeur = RecaleEntite(n->valeur, sommets);
    for (NCNoeudListeS<NCArete*>* n = aretesVoisines.GetPremier(); n; n = n->Suivant())
        n->valeur = RecaleEntite(n->valeur, aretes);

    // A copy of the pointers, nulls included, tells which distances to drop. Neighbours A, null, B
    // with distances 0.1, 0.2, 0.3 leave 0.1, 0.3 and then A, B. Removing the nulls first would
    // lose the positions.
    const std::vector<NCSommet*> voisins = VersTableau(sommetsVoisins);
    RetireSi(distancesSommets, [&](int i, const float&) { return voisins[size_t(i)] == nullptr; });
    RetireOccurrences(sommetsVoisins, static_cast<NCSommet*>(nullptr));
    const std::vector<NCArete*> proches = VersTableau(aretesVoisines);
    RetireSi(distancesAretes, [&](int i, const float&) { return proches[size_t(i)] == nullptr; });
    RetireSi(piedsAretes, [&](int i, const NCVecteur3D&) { return proches[size_t(i)] == nullptr; });
    RetireOccurrences(aretesVoisines, static_cast<NCArete*>(nullptr));
}

// Position i must be the same neighbour in the three lists. The edge's own list of near vertices
// is not changed here.
void NCProjectionSommet::RetireArete(int i)
{
    RetirePosition(aretesVoisines, i);
    RetirePosition(distancesAretes, i);
    RetirePosition(piedsAretes, i);
}

} // namespace NCPolyTool
