/*
 * Closes triangular gaps in the mesh by finding three border edges that form a cycle and adding a
 * facet on their corners. BoucheTrousTriangles hands border edges one by one to
 * BoucheTrouTriangle, which looks for the other two in the grid cells listed by the first, so an
 * edge with no cell closes nothing. Creating a facet may move the tables, so corners are held by
 * number across that step.
 */
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCPolyedre.h"

// Holes of three border edges, closed by one facet.
namespace NCPolyTool {

int NCPolyedre::BoucheTrousTriangles(float t, bool affine)
{
    int faites = 0;
    // Until a fill changes the mesh the walk stops at the border edges found at its start, which
    // are listed on several threads; from the first change on it goes edge by edge as before.
    const NCArete* aretes = tabAretes->GetElements();
    const std::vector<UINT> bords =
        IndicesRetenus(tabAretes->GetNombre(), [aretes](UINT i) { return aretes[i].actif && aretes[i].type == 2; });
    const unsigned long avant = changements;
    const UINT nombre = tabAretes->GetNombre();
    UINT reprise = nombre;
    for (UINT i : bords) {
        NCArete* a = &tabAretes->GetElements()[i];
        if (a->actif && a->type == 2) faites += BoucheTrouTriangle(a, t, affine);
        // A fill relinks facets and so notes a change: the list may then name edges that are no
        // longer border edges and lack new ones. With 4, 9 and 20 listed and 9 filled, the second
        // loop resumes at 10 and runs to the table's current end.
        if (changements != avant || tabAretes->GetNombre() != nombre || tabAretes->GetElements() != aretes) {
            reprise = i + 1;
            break;
        }
    }
    for (UINT i = reprise; i < tabAretes->GetNombre(); ++i) {
        NCArete* a = &tabAretes->GetElements()[i];
        if (a->actif && a->type == 2) faites += BoucheTrouTriangle(a, t, affine);
    }
    return faites;
}

// Returns 0 with the mesh untouched, or 1 once a facet was created, even if the refinement then
// removes it. The three edge numbers are written only in the second case.
int NCPolyedre::BoucheTrouTriangle(NCArete* a, float t, bool affine, int* areteA, int* areteB, int* areteC)
{
    if (!a || !a->actif || a->type != 2 || !a->sommets[0] || !a->sommets[1]) return 0;
    NCArete* b = nullptr;
    NCArete* c = nullptr;
    NCSommet* r = nullptr;
    NCSommet* s = nullptr;
    std::vector<NCArete*> candidates;
    for (CelluleEntite n = a->boites.GetPremier(); n && !b; n = n->Suivant()) {
        n->valeur->AretesDesBouts(*a, candidates);
        for (size_t i = 0; i < candidates.size() && !b; ++i) {
            NCArete* e = candidates[i];
            if (!e->actif || e == a || e->type != 2) continue;
            if (NCSommet* commun = NCArete::SommetCommun(*a, *e)) {
                b = e;
                r = commun;
            }
        }
    }
    if (!b) return 0;
    // For a = (1, 2) and b = (2, 3), r is 2 and autre is 1; c = (3, 1) then gives s = 1 and q = 3.
    NCSommet* autre = a->sommets[0] == r ? a->sommets[1] : a->sommets[0];
    for (CelluleEntite n = a->boites.GetPremier(); n && !c; n = n->Suivant()) {
        n->valeur->AretesDe(autre, candidates);
        for (size_t i = 0; i < candidates.size() && !c; ++i) {
            NCArete* e = candidates[i];
            if (!e->actif || e == a || e == b || e->type != 2) continue;
            c = e;
            s = autre;
        }
    }
    if (!c) return 0;
    NCSommet* q = NCArete::SommetCommun(*b, *c);
    // An edge c with the same ends as a meets b at r, so q == r rejects it.
    if (!q || !s || q == r || q == s || r == s) return 0;
    // Three border edges of one lone facet are no hole: closing them would only put
    // the facet's reverse on it.
    for (const NCArete* e : {a, b, c})
        for (const NCFacette* g : e->facettes)
            if (g && g->actif && g->APourSommet(r) && g->APourSommet(s) && g->APourSommet(q)) return 0;

    const int nr = r->numero, ns = s->numero, nq = q->numero;
    if (areteA) *areteA = a->numero;
    if (areteB) *areteB = b->numero;
    if (areteC) *areteC = c->numero;
    bool deplace = false;
    NCFacette* f = NouvelleFacette(deplace);
    if (deplace) {
        NCSommet* v = tabSommets->GetElements();
        r = &v[nr];
        s = &v[ns];
        q = &v[nq];
    }
    // The facet by its place: the tables may be reallocated while it is refined below.
    const size_t place = size_t(f - tabFacettes->GetElements());
    f->sommets[0] = r;
    f->sommets[1] = q;
    f->sommets[2] = s;
    f->CalculeNormale();
    NCListeS<NCFacette*> seule;
    *seule.AjouteElement() = f;
    // Linking comes before the binning, the order SoudeSommet also keeps.
    RecalculeVoisinsLocaux(seule);
    for (NCArete* e : f->aretes)
        if (e) e->MetAJourType();
    grille.AjouteFacette(f);

    if (affine) {
        int minimum = 0;
        SupprimeFacettesPlates(seule, minimum, true, t);
        f = &tabFacettes->GetElements()[place];
    }
    int k1 = 0, k2 = 0, numero = 0;
    // Only the yes or no answer counts here; the facet may have been deactivated just above.
    if (f->actif && f->TrouveIntersection(k1, k2, numero, t)) {
        for (int i = 0; i < 3; ++i) {
            // Slot i holds the edge opposite corner i, so each corner is projected onto the side
            // it does not touch.
            NCArete* e = f->aretes[i];
            NCSommet* v = f->sommets[i];
            if (!e || !v || !e->sommets[0] || !e->sommets[1]) continue;
            NCVecteur3D p;
            if (!e->ProjettePoint(*v, p, toleranceMax)) continue;
            // A foot this close to an end would split off a nearly empty facet.
            if ((p - *e->sommets[0]).NormeInfinie() < 1e-5f || (p - *e->sommets[1]).NormeInfinie() < 1e-5f) continue;
            int minimum = 0;
            BasculeArete(f, e, v, p, minimum, false, tolerance);
            // One flip at most: f and its edges are not read again after it.
            break;
        }
    }
    return 1;
}

} // namespace NCPolyTool
