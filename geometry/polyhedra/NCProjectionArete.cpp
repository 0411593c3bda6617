/*
 * Finds the border edges that pass close to one border edge away from the ends of both, and keeps
 * them sorted by distance. CalculeAretesVoisines gathers candidates from the grid cells the edge
 * is binned in, then calls Trie. One neighbour is spread over three lists at the same position, so
 * code that adds, reorders or drops entries must treat the three alike. The records of the two end
 * vertices are borrowed pointers, read again when the edge is copied, recomputed or moved to a new
 * table.
 */
#include "geometry/polyhedra/NCProjectionArete.h"

#include <algorithm>
#include <vector>

#include "core/geometry/TestsGeometriques.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

namespace {

template <class T>
void CopieListe(NCListeS<T>& cible, const NCListeS<T>& source)
{
    // A list copied onto itself would otherwise be emptied before it was read.
    if (&cible == &source) return;
    cible.Vide();
    for (NCNoeudListeS<T>* n = source.GetPremier(); n; n = n->Suivant()) *cible.AjouteElement() = n->valeur;
}

} // namespace

NCProjectionArete::NCProjectionArete(NCArete* a) : arete(a) { LitExtremites(); }

NCProjectionArete::NCProjectionArete(const NCProjectionArete& autre) { Copie(autre); }

void NCProjectionArete::LitExtremites()
{
    // A missing edge or end gives a null record. The pointers are a snapshot: they go stale if a
    // vertex later replaces its record.
    for (int i = 0; i < 2; ++i)
        projectionsExtremites[i] = (arete && arete->sommets[i]) ? arete->sommets[i]->Projection() : nullptr;
}

void NCProjectionArete::Copie(const NCProjectionArete& source)
{
    arete = source.arete;
    // The ends' records come from the vertices as they stand now, not from the source, even on a
    // self-copy.
    LitExtremites();
    if (&source == this) return;
    CopieListe(aretesVoisines, source.aretesVoisines);
    CopieListe(distances, source.distances);
    CopieListe(points, source.points);
}

void NCProjectionArete::Vide()
{
    aretesVoisines.Vide();
    distances.Vide();
    points.Vide();
}

void NCProjectionArete::CalculeAretesVoisines(float tolerance)
{
    Vide();
    if (!arete || !arete->actif || arete->type != 2) return;
    LitExtremites();
    if (!arete->sommets[0] || !arete->sommets[1]) return;
    for (CelluleEntite n = arete->boites.GetPremier(); n; n = n->Suivant()) {
        NCBox* boite = n->valeur;
        const UINT nombre = boite->aretes.GetNombre();
        for (UINT i = 0; i < nombre; ++i) {
            NCArete* a = *boite->aretes.Element(i);
            // Type 2 is a border edge. Edges that share an end are left out, since they meet there
            // anyway.
            if (a == arete || !a->actif || a->type != 2 || NCArete::SommetCommun(*arete, *a)) continue;
            if (ContientElement(aretesVoisines, a) || !a->sommets[0] || !a->sommets[1]) continue;
            NCVecteur3D p;
            NCVecteur3D q;
            const int r = arete->Intersection(*a, p, q, tolerance);
            if (r == 0) continue;
            // A contact closer than the tolerance to an end of either edge rejects the pair: with
            // 0.01, a contact 0.004 from an end is refused and one at 0.02 passes. The second
            // point q counts only when r is 2.
            const NCVecteur3D* bouts[4] = {arete->sommets[0], arete->sommets[1], a->sommets[0], a->sommets[1]};
            bool accepte = true;
            for (const NCVecteur3D* b : bouts) {
                if (Distance(p, *b) < tolerance) accepte = false;
                if (r == 2 && Distance(q, *b) < tolerance) accepte = false;
            }
            if (!accepte) continue;
            *aretesVoisines.AjouteElement() = a;
            *distances.AjouteElement() = DistancePointArete(p, *arete);
            *points.AjouteElement() = p;
        }
    }
    Trie();
}

void NCProjectionArete::Trie()
{
    const UINT n = aretesVoisines.GetNombre();
    if (n < 2) return;
    struct Entree {
        NCArete* a;
        float d;
        NCVecteur3D p;
    };
    // Edge, distance and point are sorted as one entry, so they stay matched; equal distances may
    // come out in either order.
    std::vector<Entree> e;
    e.reserve(n);
    NCNoeudListeS<NCArete*>* na = aretesVoisines.GetPremier();
    NCNoeudListeS<float>* nd = distances.GetPremier();
    NCNoeudListeS<NCVecteur3D>* np = points.GetPremier();
    for (; na && nd && np; na = na->Suivant(), nd = nd->Suivant(), np = np->Suivant())
        e.push_back({na->valeur, nd->valeur, np->valeur});
    std::sort(e.begin(), e.end(), [](const Entree& x, const Entree& y) { return x.d < y.d; });
    Vide();
    for (const Entree& x : e) {
        *aretesVoisines.AjouteElement() = x.a;
        *distances.AjouteElement() = x.d;
        *points.AjouteElement() = x.p;
    }
}

void NCProjectionArete::RecaleSurTables(NCTableEntites<NCSommet>&, NCTableEntites<NCArete>& aretes,
                                        NCTableEntites<NCFacette>&)
{
    if (NCArete* a = RecaleEntite(arete, aretes)) arete = a;
    LitExtremites();
    for (NCNoeudListeS<NCArete*>* n = aretesVoisines.GetPremier(); n; n = n->Suivant())
        n->valeur = RecaleEntite(n->valeur, aretes);
    // The lost positions are noted before any list shrinks. The distances and points are filtered
    // by them, and the null edges go last.
    std::vector<bool> perdus;
    for (NCNoeudListeS<NCArete*>* n = aretesVoisines.GetPremier(); n; n = n->Suivant())
        perdus.push_back(n->valeur == nullptr);
    RetireSi(distances, [&](int i, const float&) { return perdus[size_t(i)]; });
    RetireSi(points, [&](int i, const NCVecteur3D&) { return perdus[size_t(i)]; });
    RetireOccurrences(aretesVoisines, static_cast<NCArete*>(nullptr));
}

} // namespace NCPolyTool
