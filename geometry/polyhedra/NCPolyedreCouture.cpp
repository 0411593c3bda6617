/*
 * Closes open borders at a tolerance by collapsing short border edges first, then splitting or
 * welding what is left. CoutureParAretes cuts crossing border edges and hands over to
 * CoutureParSommets, which welds vertices and then cuts edges at vertices; the clean-up runs after
 * each weld or cut. A border count of zero after the collapse ends a pass early. The walks share
 * the change counter, the border list and the inactivesVues flag, which let them visit only border
 * edges while the mesh is unchanged. Collapses may move the entity tables, so what must outlive a
 * creation is held by number.
 */
#include <vector>

#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCPolyedre.h"

// The sewing passes at one tolerance, the collapse of short border edges and the
// border clean-up they share.
namespace NCPolyTool {

namespace {

// Numbers in list order. Unlike the pointers, they still identify the entities after a table has
// moved.
template <class T>
std::vector<int> Numeros(const NCListeS<T*>& liste)
{
    std::vector<int> numeros;
    for (const NCNoeudListeS<T*>* n = liste.GetPremier(); n; n = n->Suivant()) numeros.push_back(n->valeur->numero);
    return numeros;
}

} // namespace

// Returns 0 as soon as the collapse or the weld gives 0. Otherwise the result is the border count
// the vertex cuts took, before the last clean-up.
int NCPolyedre::CoutureParSommets(float t)
{
    if (ContracteAretesCourtes(t) == 0) return 0;
    int candidats = 0;
    // The vertex cuts may start from what an idle weld pass left (nothing but the clean-up,
    // which touches no mark or record, runs between them).
    projectionLaissee.gardee = true;
    const int a = SoudeSommetsLibres(t, &candidats);
    // The permission covers the weld alone; CoupeAretesParSommets reads what was left, if
    // anything, without renewing it.
    projectionLaissee.gardee = false;
    NettoieAretesLibres();
    if (a == 0) {
        // No vertex cut follows on this path, so what the weld left is dropped rather than kept
        // for a later pass.
        projectionLaissee = ProjectionLaissee();
        return 0;
    }
    const int r = CoupeAretesParSommets(t, &candidats);
    NettoieAretesLibres();
    return r;
}

// Crossings are cut before the vertex pass. That pass starts with a collapse of its own, so border
// edges the splits left shorter than t are taken there.
void NCPolyedre::CoutureParAretes(float t)
{
    if (ContracteAretesCourtes(t) == 0) return;
    int candidats = 0;
    CoupeAretesCroisees(t, &candidats);
    NettoieAretesLibres();
    CoutureParSommets(t);
}

// Returns the number of border edges left, not the number collapsed. The length test is strict: an
// edge of exactly t stays.
int NCPolyedre::ContracteAretesCourtes(float t)
{
    // Retypes edge i and collapses it when it is a short border edge.
    auto traite = [&](int i) {
        NCArete* arete = &tabAretes->GetElements()[i];
        // The type must be fresh before it is tested, and retyping can itself deactivate the edge,
        // hence the check of actif after it.
        arete->MetAJourType();
        if (!arete->actif || arete->type != 2 || !(arete->Longueur() < t)) return;
        ContracteAreteCourte(arete);
    };
    const unsigned long avant = changements;
    int debut = 0;
    if (BordsAJour() && inactivesVues) {
        // Only the border edges can collapse, and retyping the others changes nothing: the
        // walk goes over the border list until a collapse changes the mesh, then on from there.
        const std::vector<int> bords(aretesFrontiere.GetElements(),
                                     aretesFrontiere.GetElements() + aretesFrontiere.GetNombre());
        // Starting at the table's end makes the second loop empty unless a collapse brings debut
        // back. With border edges 4, 9 and 12 and a change at 9, the full walk resumes at 10 and
        // meets 12 there.
        debut = int(tabAretes->GetNombre());
        for (int i : bords) {
            traite(i);
            if (changements != avant) {
                debut = i + 1;
                break;
            }
        }
    }
    // A whole walk that changed nothing, where no inactive edge changed either, leaves every
    // inactive edge as a walk leaves it.
    bool inactivesFixes = debut == 0;
    // The bound is read again at each turn, because a collapse can add edges to the table.
    for (int i = debut; i < int(tabAretes->GetNombre()); ++i) {
        if (i + 8 < int(tabAretes->GetNombre())) tabAretes->GetElements()[i + 8].PrepareType();
        const NCArete& a = tabAretes->GetElements()[i];
        // Once one inactive edge has changed, the flag cannot become true again, so the remaining
        // edges are treated without the before and after comparison.
        if (a.actif || !inactivesFixes) {
            traite(i);
            continue;
        }
        const int type = a.type;
        const BYTE marque = a.marque;
        const NCSommet* const bouts[2] = {a.sommets[0], a.sommets[1]};
        const NCFacette* const cotes[2] = {a.facettes[0], a.facettes[1]};
        const bool annexes = a.AAnnexes(), cellules = bool(a.boites.GetPremier());
        traite(i);
        inactivesFixes = a.type == type && a.marque == marque && a.sommets[0] == bouts[0] && a.sommets[1] == bouts[1] &&
                         a.facettes[0] == cotes[0] && a.facettes[1] == cotes[1] && annexes == a.AAnnexes() &&
                         cellules == bool(a.boites.GetPremier());
    }
    // After a border-only walk inactivesFixes is false, but inactivesVues was already true for
    // that walk to be chosen.
    if (suiviChangements && inactivesFixes && changements == avant) inactivesVues = true;
    return CompteAretesFrontiere();
}

// Merges the two ends of a border edge and removes its facet c. For c with corners a, b and o, its
// three sides go, one new edge joins the kept end to o, and everything else that ended at the
// removed vertex is moved to the kept one.
void NCPolyedre::ContracteAreteCourte(NCArete* arete)
{
    NCFacette* c = arete->facettes[0] ? arete->facettes[0] : arete->facettes[1];
    // With no active facet beside it the edge has nothing to merge, so it is simply deleted.
    if (!c || !c->actif) {
        arete->Supprime();
        return;
    }
    NCSommet* a = arete->sommets[0];
    NCSommet* b = arete->sommets[1];
    NCSommet* o = nullptr;
    for (NCSommet* s : c->sommets)
        if (s != a && s != b) {
            o = s;
            break;
        }
    // Leaves the mesh untouched when c has no corner off the edge or an end is missing; this must
    // come before the first deletion.
    if (!o || !a || !b) return;
    for (NCArete* x : c->aretes)
        if (x) x->Supprime();

    NCListeS<NCArete*> aretesA, aretesB;
    NCListeS<NCFacette*> facettesA, facettesB;
    a->AretesIncidentes(aretesA);
    a->FacettesIncidentes(facettesA);
    b->AretesIncidentes(aretesB);
    b->FacettesIncidentes(facettesB);
    NCSommet* reste = b;
    NCSommet* part = a;
    // The end with fewer facets is removed, so fewer corners are rewritten. With 5 facets at a and
    // 3 at b, a stays; on a tie b stays.
    if (facettesB.GetNombre() < facettesA.GetNombre()) std::swap(reste, part);

    // The deleted edges of c leave slots, so the tables normally stay; when they do
    // move, everything held is found again by number.
    const int numeroReste = reste->numero, numeroPart = part->numero, numeroO = o->numero, numeroC = c->numero;
    const std::vector<int> nA = Numeros(aretesA), nB = Numeros(aretesB);
    const std::vector<int> fA = Numeros(facettesA), fB = Numeros(facettesB);
    bool deplace = false;
    NCArete* nouvelle = NouvelleArete(deplace);
    if (deplace) {
        auto refait = [](NCListeS<NCArete*>& l, const std::vector<int>& v, NCTableEntites<NCArete>& tab) {
            l.Vide();
            for (int k : v) *l.AjouteElement() = &tab.GetElements()[k];
        };
        auto refaitF = [](NCListeS<NCFacette*>& l, const std::vector<int>& v, NCTableEntites<NCFacette>& tab) {
            l.Vide();
            for (int k : v) *l.AjouteElement() = &tab.GetElements()[k];
        };
        refait(aretesA, nA, *tabAretes);
        refait(aretesB, nB, *tabAretes);
        refaitF(facettesA, fA, *tabFacettes);
        refaitF(facettesB, fB, *tabFacettes);
        reste = &tabSommets->GetElements()[numeroReste];
        part = &tabSommets->GetElements()[numeroPart];
        o = &tabSommets->GetElements()[numeroO];
        c = &tabFacettes->GetElements()[numeroC];
    }
    nouvelle->sommets[0] = reste;
    nouvelle->sommets[1] = o;
    grille.AjouteArete(nouvelle);

    NCListeS<NCArete*> doubles;
    for (NCListeS<NCArete*>* liste : {&aretesA, &aretesB})
        for (NCNoeudListeS<NCArete*>* n = liste->GetPremier(); n; n = n->Suivant()) {
            NCArete* x = n->valeur;
            if (!x->actif) continue;
            // The cells were chosen from the old ends, so the edge leaves them before an end
            // changes.
            x->RetireDesBoites();
            for (auto& s : x->sommets)
                if (s == part) s = reste;
            // Another edge between the same two vertices now has both ends on the kept one and is
            // deleted.
            if (x->sommets[0] == x->sommets[1]) {
                x->Supprime();
                continue;
            }
            // The duplicates are found through the boxes, so x goes back first.
            grille.AjouteArete(x);
            x->AretesSuperposees(doubles);
            for (NCNoeudListeS<NCArete*>* m = doubles.GetPremier(); m; m = m->Suivant()) m->valeur->Supprime();
            // The edge waits outside the boxes until both lists are done; the loop after the
            // deletion of part puts the survivors back.
            x->RetireDesBoites();
        }
    NCListeS<NCFacette*> facettesDoubles;
    for (NCListeS<NCFacette*>* liste : {&facettesA, &facettesB})
        for (NCNoeudListeS<NCFacette*>* n = liste->GetPremier(); n; n = n->Suivant()) {
            NCFacette* y = n->valeur;
            // c is left for its own deletion below, and a facet already deleted as a duplicate is
            // passed over.
            if (!y->actif || y == c) continue;
            y->RetireDesBoites();
            for (auto& s : y->sommets)
                if (s == part) s = reste;
            // Two equal corners mean the facet held both merged vertices and has no area left.
            if (y->sommets[0] == y->sommets[1] || y->sommets[1] == y->sommets[2] || y->sommets[0] == y->sommets[2]) {
                y->Supprime();
                continue;
            }
            grille.AjouteFacette(y);
            y->FacettesSuperposees(facettesDoubles);
            for (NCNoeudListeS<NCFacette*>* m = facettesDoubles.GetPremier(); m; m = m->Suivant())
                m->valeur->Supprime();
            y->RetireDesBoites();
        }
    part->Supprime();
    c->Supprime();

    for (NCListeS<NCArete*>* liste : {&aretesA, &aretesB})
        for (NCNoeudListeS<NCArete*>* n = liste->GetPremier(); n; n = n->Suivant())
            if (n->valeur->actif) {
                // An edge can be in both lists: taking it out first keeps it from being binned
                // twice.
                n->valeur->RetireDesBoites();
                grille.AjouteArete(n->valeur);
            }
    for (NCListeS<NCFacette*>* liste : {&facettesA, &facettesB}) {
        // Deleted facets must leave the list before neighbours are worked out from it.
        RetireSi(*liste, [](int, NCFacette* f) { return !f->actif; });
        RecalculeVoisinsLocaux(*liste);
    }
    for (NCListeS<NCFacette*>* liste : {&facettesA, &facettesB})
        for (NCNoeudListeS<NCFacette*>* n = liste->GetPremier(); n; n = n->Suivant()) {
            NCFacette* y = n->valeur;
            if (!y->actif) continue;
            // A moved corner changes the plane, so the normal is computed again before the facet
            // returns to the boxes.
            y->CalculeNormale();
            y->RetireDesBoites();
            grille.AjouteFacette(y);
        }
}

// The result counts the border edges examined, plus one for each facet removed with its edge; it
// is not a number of deletions.
int NCPolyedre::NettoieAretesLibres()
{
    const int nombre = int(tabAretes->GetNombre());
    int intervalle = 1;
    if (progression.Rapporte()) {
        progression.total = nombre;
        progression.portee = 20;
        progression.position = 0;
        // For 1000 edges the interval is 201, so reports fall at 0, 201, 402, 603 and 804 with
        // positions 20, 40, 60, 80 and 100. The added 1 keeps the modulo valid on tiny tables.
        progression.intervalle = nombre * 20 / 100 + 1;
        intervalle = progression.intervalle;
        progression.Avance();
    }
    int compte = 0;
    auto rapporte = [&](int i) {
        if (progression.Rapporte() && i % intervalle == 0) {
            progression.position = 20 + 20 * i / intervalle;
            progression.Avance();
        }
    };
    const unsigned long avant = changements;
    int debut = 0;
    // Unlike the collapse walk, this needs no inactivesVues: NettoieAreteLibre leaves an inactive
    // edge before retyping it.
    if (BordsAJour()) {
        // Nothing changed since the last border count: retyping the other edges changes
        // nothing, so the walk goes over the border list (reporting as the whole walk does)
        // until a removal changes the mesh, then on from there.
        const std::vector<int> bords(aretesFrontiere.GetElements(),
                                     aretesFrontiere.GetElements() + aretesFrontiere.GetNombre());
        debut = int(tabAretes->GetNombre());
        // Next index to report. With border edges 3 and 7, indexes 0 to 3 are reported, then 4 to
        // 7, and a full walk resumed at 8 repeats none; this relies on the list being in ascending
        // order.
        int suivant = 0;
        for (int i : bords) {
            for (; suivant <= i; ++suivant) rapporte(suivant);
            NettoieAreteLibre(&tabAretes->GetElements()[i], compte);
            if (changements != avant) {
                debut = i + 1;
                break;
            }
        }
        if (debut == int(tabAretes->GetNombre()))
            for (; suivant < debut; ++suivant) rapporte(suivant);
    }
    for (int i = debut; i < int(tabAretes->GetNombre()); ++i) {
        rapporte(i);
        if (i + 8 < int(tabAretes->GetNombre())) tabAretes->GetElements()[i + 8].PrepareType();
        NettoieAreteLibre(&tabAretes->GetElements()[i], compte);
    }
    return compte;
}

// Deletes a border edge that no facet carries, then looks whether the facet of a surviving edge is
// a surplus flap on edges shared by several others.
void NCPolyedre::NettoieAreteLibre(NCArete* arete, int& compte)
{
    if (!arete->actif) return;
    arete->MetAJourType();
    if (!arete->actif || arete->type != 2) return;
    if (!arete->facettes[0] && !arete->facettes[1]) {
        arete->Supprime();
    } else {
        // A recorded facet is not enough: some facet binned in the edge's own cells must have both
        // its ends as corners.
        bool portee = false;
        for (CelluleEntite n = arete->boites.GetPremier(); n && !portee; n = n->Suivant()) {
            NCBox* boite = n->valeur;
            for (UINT k = 0; k < boite->facettes.GetNombre() && !portee; ++k) {
                const NCFacette* f = *boite->facettes.Element(k);
                portee = f->APourSommet(arete->sommets[0]) && f->APourSommet(arete->sommets[1]);
            }
        }
        if (!portee) arete->Supprime();
    }
    ++compte;
    if (!arete->actif) return;
    NCFacette* p = arete->facettes[0] ? arete->facettes[0] : arete->facettes[1];
    int k = 0;
    while (k < 3 && p->aretes[k] != arete) ++k;
    if (k == 3) return;
    NCArete* e1 = p->aretes[(k + 1) % 3];
    NCArete* e2 = p->aretes[(k + 2) % 3];
    if (!e1 || !e2) return;
    // Looking around one end suffices, since a facet carrying the edge has both ends as corners.
    auto porteuses = [](NCArete* e) {
        // An edge that lost an end carries nothing.
        if (!e->sommets[0]) return 0;
        NCListeS<NCFacette*> autour;
        e->sommets[0]->FacettesIncidentes(autour);
        int n = 0;
        for (NCNoeudListeS<NCFacette*>* m = autour.GetPremier(); m; m = m->Suivant())
            if (m->valeur->APourArete(e)) ++n;
        return n;
    };
    // Both other sides need at least three facets. With 3 and 3, removing p leaves 2 on each; with
    // 3 and 2 it would leave one side with a single facet, a new border, so p stays.
    if (porteuses(e1) <= 2 || porteuses(e2) <= 2) return;
    // Both remaining sides end at this vertex, so the facets around it are the ones whose
    // neighbours change when p goes.
    NCSommet* v = NCArete::SommetCommun(*e1, *e2);
    arete->Supprime();
    p->Supprime();
    if (v) {
        NCListeS<NCFacette*> autour;
        v->FacettesIncidentes(autour);
        RecalculeVoisinsLocaux(autour);
    }
    ++compte;
}

} // namespace NCPolyTool
