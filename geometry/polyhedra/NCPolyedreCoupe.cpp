#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/FileProximite.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCProjectionArete.h"
#include "geometry/polyhedra/NCProjectionSommet.h"

// Splitting of border edges: at T-junctions a border vertex near the middle of another
// border edge is moved onto it and the edge split there; two border edges passing near
// each other are both split at a new vertex at their contact point.
namespace NCPolyTool {

namespace {

constexpr BYTE BitRecord = 1;

// The distance to the nearest near border edge, or false when the vertex lists none.
bool PremiereDistanceArete(const NCSommet& s, float& d)
{
    if (!s.Projection() || s.Projection()->aretesVoisines.GetNombre() == 0) return false;
    d = s.Projection()->distancesAretes.GetPremier()->valeur;
    return true;
}

bool PremiereDistanceVoisine(const NCArete& a, float& d)
{
    if (!a.Projection() || a.Projection()->aretesVoisines.GetNombre() == 0) return false;
    d = a.Projection()->distances.GetPremier()->valeur;
    return true;
}

void RetirePremiereArete(NCProjectionSommet& p)
{
    RetirePosition(p.aretesVoisines, 0);
    RetirePosition(p.distancesAretes, 0);
    if (p.piedsAretes.GetNombre() > 0) RetirePosition(p.piedsAretes, 0);
}

int Position(const NCFacette& f, const NCSommet* s)
{
    for (int k = 0; k < 3; ++k)
        if (f.sommets[k] == s) return k;
    return -1;
}

} // namespace

int CompareSommetsAretes(const NCPolyedre& poly, int a, int b)
{
    float da = 0.0f, db = 0.0f;
    const bool ra = PremiereDistanceArete(poly.tabSommets->GetElements()[a], da);
    const bool rb = PremiereDistanceArete(poly.tabSommets->GetElements()[b], db);
    if (!ra || !rb) return ra == rb ? 0 : (ra ? -1 : 1);
    return da < db ? -1 : 1;
}

int CompareAretesVoisines(const NCPolyedre& poly, int a, int b)
{
    float da = 0.0f, db = 0.0f;
    const bool ra = PremiereDistanceVoisine(poly.tabAretes->GetElements()[a], da);
    const bool rb = PremiereDistanceVoisine(poly.tabAretes->GetElements()[b], db);
    if (!ra || !rb) return ra == rb ? 0 : (ra ? -1 : 1);
    return da < db ? -1 : 1;
}

void NCPolyedre::CoupeAretesAuPoint(int numeroE, int numeroA, const NCVecteur3D& p, float t, std::vector<int>& proches)
{
    NoteChangement();
    // Every new entity first, held by number: their creation can move the tables.
    bool deplace = false;
    const int numeroJ = NouveauSommet(deplace)->numero;
    int numerosAretes[6], numerosFacettes[4];
    for (int& k : numerosAretes) k = NouvelleArete(deplace)->numero;
    for (int& k : numerosFacettes) k = NouvelleFacette(deplace)->numero;
    NCArete* e = &tabAretes->GetElements()[numeroE];
    NCArete* a = &tabAretes->GetElements()[numeroA];

    proches.clear();
    for (NCArete* x : {e, a})
        if (x->Projection())
            for (NCNoeudListeS<NCArete*>* n = x->Projection()->aretesVoisines.GetPremier(); n; n = n->Suivant()) {
                const int k = n->valeur->numero;
                if (k != numeroE && k != numeroA && std::find(proches.begin(), proches.end(), k) == proches.end())
                    proches.push_back(k);
            }

    NCSommet* j = &tabSommets->GetElements()[numeroJ];
    j->Reinitialise();
    j->numero = numeroJ;
    j->SetPosition(p);

    NCArete* aretes[6];
    NCFacette* facettes[4];
    for (int k = 0; k < 6; ++k) aretes[k] = &tabAretes->GetElements()[numerosAretes[k]];
    for (int k = 0; k < 4; ++k) facettes[k] = &tabFacettes->GetElements()[numerosFacettes[k]];
    NCFacette* f[2] = {e->facettes[0] ? e->facettes[0] : e->facettes[1],
                       a->facettes[0] ? a->facettes[0] : a->facettes[1]};
    NCArete* coupees[2] = {e, a};
    for (int cote = 0; cote < 2; ++cote) {
        NCSommet* c[3] = {f[cote]->sommets[0], f[cote]->sommets[1], f[cote]->sommets[2]};
        for (int k = 0; k < 3; ++k) {
            aretes[3 * cote + k]->sommets[0] = j;
            aretes[3 * cote + k]->sommets[1] = c[k];
        }
        int m = 0;
        while (m < 2 && !(coupees[cote]->APourSommet(c[m]) && coupees[cote]->APourSommet(c[(m + 1) % 3]))) ++m;
        // The two halves keep the corner order of the facet they replace.
        NCFacette* g = facettes[2 * cote];
        NCFacette* h = facettes[2 * cote + 1];
        g->sommets[0] = c[m];
        g->sommets[1] = j;
        g->sommets[2] = c[(m + 2) % 3];
        h->sommets[0] = j;
        h->sommets[1] = c[(m + 1) % 3];
        h->sommets[2] = c[(m + 2) % 3];
        g->CalculeNormale();
        h->CalculeNormale();
    }
    e->Supprime();
    f[0]->Supprime();
    a->Supprime();
    f[1]->Supprime();

    j->actif = 1;
    grille.AjouteSommet(j);
    for (NCArete* x : aretes) {
        x->actif = 1;
        grille.AjouteArete(x);
    }
    NCListeS<NCFacette*> nouvelles;
    for (NCFacette* g : facettes) *nouvelles.AjouteElement() = g;
    RecalculeVoisinsLocaux(nouvelles);
    for (NCFacette* g : facettes) {
        g->actif = 1;
        grille.AjouteFacette(g);
    }
    for (int k : numerosAretes) tabAretes->GetElements()[k].ProjetteSurAretes(t);
    NCListeS<NCFacette*> autour;
    tabSommets->GetElements()[numeroJ].FacettesIncidentes(autour);
    RecalculeVoisinsAutour(autour);
    for (int k : proches) tabAretes->GetElements()[k].ProjetteSurAretes(t);
}

int NCPolyedre::CoupeAretesCroisees(float t, int* candidats)
{
    auto prepare = [&](UINT i) {
        NCArete& a = tabAretes->GetElements()[i];
        a.marque = 0;
        a.SupprimeProjection();
        a.MetAJourType();
        if (!a.actif || a.type != 2) return;
        a.marque |= BitRecord;
        a.ProjetteSurAretes(t);
    };
    // The edges given a record, in table order (preparing an edge changes no other edge's mark).
    std::vector<UINT> avecRecord;
    auto prepareEtNote = [&](UINT i) {
        prepare(i);
        if (tabAretes->GetElements()[i].marque & BitRecord) avecRecord.push_back(i);
    };
    if (BordsAJour() && inactivesVues) {
        // Nothing changed since the last border count: retyping changes no edge, so only the
        // border edges and those holding records need more than their mark cleared, which is
        // done on several threads (an edge's records name border edges only).
        NCArete* aretes = tabAretes->GetElements();
        const std::vector<UINT> aVoir = IndicesRetenus(tabAretes->GetNombre(), [aretes](UINT i) {
            NCArete& a = aretes[i];
            a.marque = 0;
            return a.AAnnexes() || (a.actif && a.type == 2);
        });
        for (UINT i : aVoir) prepareEtNote(i);
    } else {
        for (UINT i = 0; i < tabAretes->GetNombre(); ++i) {
            if (i + 8 < tabAretes->GetNombre()) tabAretes->GetElements()[i + 8].PrepareType();
            prepareEtNote(i);
        }
    }

    // Nearest first; the edges whose records a split rebuilt are queued again.
    auto distance = [&](int k, float& d) { return PremiereDistanceVoisine(tabAretes->GetElements()[k], d); };
    FileProximite<decltype(distance)> file(tabAretes->GetNombre(), distance);
    int n = 0;
    for (UINT i : avecRecord)
        if (file.Ajoute(int(i))) ++n;

    std::vector<int> proches;
    long tours = 16L * long(n) + 1000L;
    int numero = 0;
    auto ecarte = [&](int k) {
        const NCArete& a = tabAretes->GetElements()[k];
        return (a.marque & 2) || !a.actif;
    };
    while (file.Suivant(numero, tours, ecarte)) {
        NCArete* e = &tabAretes->GetElements()[numero];
        e->marque |= 2;
        NCArete* a = nullptr;
        NCVecteur3D p;
        NCNoeudListeS<NCVecteur3D>* point = e->Projection()->points.GetPremier();
        for (NCNoeudListeS<NCArete*>* m = e->Projection()->aretesVoisines.GetPremier(); m && point;
             m = m->Suivant(), point = point->Suivant())
            if (m->valeur->actif && !(m->valeur->marque & 2)) {
                a = m->valeur;
                p = point->valeur;
                break;
            }
        if (!a) continue;
        if (DistancePointArete(p, *e) > t || DistancePointArete(p, *a) > t) {
            // The geometry moved since the records were built: look again.
            e->ProjetteSurAretes(t);
            a->ProjetteSurAretes(t);
            e->marque &= BYTE(~2);
            file.Empile(numero);
            file.Empile(a->numero);
            continue;
        }
        const bool f1 = e->facettes[0] || e->facettes[1];
        const bool f2 = a->facettes[0] || a->facettes[1];
        if (!f1 || !f2) continue;
        CoupeAretesAuPoint(numero, a->numero, p, t, proches);
        for (int k : proches) file.Empile(k);
    }
    if (candidats) *candidats = n;
    return CompteAretesFrontiere();
}

bool NCPolyedre::CoupeAreteAuSommet(int numeroO, int numeroV, const NCVecteur3D& p, float t, std::vector<int>& proches)
{
    NoteChangement();
    proches.clear();
    // The facet along the edge needs a corner off the edge to be cut in two: one whose
    // corners are all the edge's ends (a facet folded onto the edge) is left alone.
    {
        const NCArete& arete = tabAretes->GetElements()[numeroV];
        const NCFacette* f = arete.facettes[0] ? arete.facettes[0] : arete.facettes[1];
        if (!f) return false;
        bool horsArete = false;
        for (NCSommet* c : f->sommets) horsArete = horsArete || (c != arete.sommets[0] && c != arete.sommets[1]);
        if (!horsArete) return false;
    }
    // The new entities first, held by number: their creation can move the tables.
    bool deplace = false;
    const int numeroR = NouvelleArete(deplace)->numero;
    const int numeroS = NouvelleArete(deplace)->numero;
    const int numeroU = NouvelleFacette(deplace)->numero;
    NCSommet* o = &tabSommets->GetElements()[numeroO];
    NCArete* v = &tabAretes->GetElements()[numeroV];
    NCArete* r = &tabAretes->GetElements()[numeroR];
    NCArete* s = &tabAretes->GetElements()[numeroS];
    NCFacette* u = &tabFacettes->GetElements()[numeroU];
    NCFacette* w = v->facettes[0] ? v->facettes[0] : v->facettes[1];
    NCSommet* a = v->sommets[0];
    NCSommet* b = v->sommets[1];

    NCListeS<NCArete*> eo, bo;
    NCListeS<NCFacette*> fo;
    o->AretesIncidentes(eo);
    o->AretesFrontiereIncidentes(bo);
    AjouteUnique(bo, v);
    o->FacettesIncidentes(fo);

    proches.clear();
    for (NCNoeudListeS<NCArete*>* n = bo.GetPremier(); n; n = n->Suivant()) {
        NCListeS<NCSommet*>* liste = n->valeur->SommetsProches();
        if (!liste) continue;
        for (NCNoeudListeS<NCSommet*>* m = liste->GetPremier(); m; m = m->Suivant())
            if (std::find(proches.begin(), proches.end(), m->valeur->numero) == proches.end())
                proches.push_back(m->valeur->numero);
        liste->Vide();
    }

    for (NCNoeudListeS<NCArete*>* n = eo.GetPremier(); n; n = n->Suivant()) n->valeur->RetireDesBoites();
    for (NCNoeudListeS<NCFacette*>* n = fo.GetPremier(); n; n = n->Suivant()) n->valeur->RetireDesBoites();
    o->RetireDesBoites();
    o->SetPosition(p);
    grille.AjouteSommet(o);

    NCSommet* c[3] = {w->sommets[0], w->sommets[1], w->sommets[2]};
    const int i = Position(*w, a);
    r->sommets[0] = c[(i + 1) % 3];
    r->sommets[1] = o;
    s->sommets[0] = c[(i + 2) % 3];
    s->sommets[1] = o;
    r->actif = 1;
    s->actif = 1;
    r->MetAJourType();
    s->MetAJourType();

    int j = 0;
    while (j < 3 && (c[j] == a || c[j] == b)) ++j;
    v->RetireDesBoites();
    w->RetireDesBoites();
    v->sommets[1] = o;
    w->sommets[0] = c[j];
    w->sommets[1] = c[(j + 1) % 3];
    w->sommets[2] = o;
    u->sommets[0] = c[j];
    u->sommets[1] = o;
    u->sommets[2] = c[(j + 2) % 3];
    u->actif = 1;
    w->CalculeNormale();
    u->CalculeNormale();

    grille.AjouteArete(v);
    grille.AjouteArete(r);
    grille.AjouteArete(s);
    for (NCNoeudListeS<NCArete*>* n = eo.GetPremier(); n; n = n->Suivant())
        if (n->valeur != v) grille.AjouteArete(n->valeur);
    AjouteUnique(fo, u);
    RecalculeVoisinsLocaux(fo);
    for (NCNoeudListeS<NCFacette*>* n = fo.GetPremier(); n; n = n->Suivant())
        if (n->valeur->actif) grille.AjouteFacette(n->valeur);
    // U is among them already; binning it twice would list it twice in its cells.
    grille.AjouteFacette(w);

    NCListeS<NCArete*> doubles;
    for (NCArete* x : {v, r, s}) {
        if (!x->actif) continue;
        x->AretesSuperposees(doubles);
        for (NCNoeudListeS<NCArete*>* n = doubles.GetPremier(); n; n = n->Suivant()) n->valeur->Supprime();
    }
    NCListeS<NCFacette*> facettesDoubles;
    for (NCFacette* f : {w, u}) {
        if (!f->actif) continue;
        f->FacettesSuperposees(facettesDoubles);
        for (NCNoeudListeS<NCFacette*>* n = facettesDoubles.GetPremier(); n; n = n->Suivant()) n->valeur->Supprime();
    }

    NCListeS<NCFacette*> autour;
    o->FacettesIncidentes(autour);
    if (u->actif) AjouteUnique(autour, u);
    RecalculeVoisinsAutour(autour);

    NCListeS<NCArete*> aretesO;
    o->AretesIncidentes(aretesO);
    std::vector<int> numeros;
    for (NCNoeudListeS<NCArete*>* n = aretesO.GetPremier(); n; n = n->Suivant()) {
        for (NCSommet* e : n->valeur->sommets)
            if (e) {
                e->marque = 0;
                e->SupprimeProjection();
            }
        n->valeur->MetAJourType();
        numeros.push_back(n->valeur->numero);
    }
    // Closing a hole can make the tables move: the edges are held by number.
    for (int k : numeros) {
        NCArete* x = &tabAretes->GetElements()[k];
        if (x->actif && x->type == 2) BoucheTrouTriangleArete(x, tolerance, true);
    }
    for (int k : proches) tabSommets->GetElements()[k].ProjetteSurAretes(t, tolerance);
    return true;
}

int NCPolyedre::CoupeAretesParSommets(float t, int* candidats)
{
    // The candidates are the vertices given a record (their marks hold no other bit), queued
    // in order.
    const std::vector<UINT> projetes = ProjetteSommetsFrontiere(t, true);

    // Nearest first. A split queues again the vertices whose records it rebuilt, and the
    // vertices passed over since the last split (their first edge dropped) come back, as a
    // re-sorted walk from the start would bring them.
    auto distance = [&](int k, float& d) { return PremiereDistanceArete(tabSommets->GetElements()[k], d); };
    FileProximite<decltype(distance)> file(tabSommets->GetNombre(), distance);
    int n = 0;
    for (UINT i : projetes)
        if (file.Ajoute(int(i))) ++n;

    std::vector<int> differes, proches;
    long tours = 16L * long(n) + 1000L;
    int numero = 0;
    auto ecarte = [&](int k) { return !tabSommets->GetElements()[k].actif; };
    while (file.Suivant(numero, tours, ecarte)) {
        NCSommet* o = &tabSommets->GetElements()[numero];
        NCListeS<NCArete*> bord;
        if (o->AretesFrontiereIncidentes(bord) == 0) continue;
        NCArete* v = o->Projection()->aretesVoisines.GetPremier()->valeur;
        v->MetAJourType();
        if (!v->actif || v->type != 2) continue;
        const NCVecteur3D p = o->Projection()->piedsAretes.GetNombre() > 0
                                  ? o->Projection()->piedsAretes.GetPremier()->valeur
                                  : NCVecteur3D(*o);
        NCFacette* w = v->facettes[0] ? v->facettes[0] : v->facettes[1];
        if (w && w->APourArete(v) && !w->APourSommet(o) && o->Distance(*v->sommets[0]) >= t &&
            o->Distance(*v->sommets[1]) >= t) {
            if (o->DistanceArete(*v) > t) {
                // The geometry moved since the record was built: look again.
                o->ProjetteSurAretes(t, tolerance);
                file.Empile(numero);
                continue;
            }
            if (CoupeAreteAuSommet(numero, v->numero, p, t, proches)) {
                for (int k : proches) file.Empile(k);
                for (int k : differes) file.Empile(k);
                differes.clear();
                continue;
            }
        }
        RetirePremiereArete(*o->Projection());
        differes.push_back(numero);
    }
    if (candidats) *candidats = n;
    return CompteAretesFrontiere();
}

} // namespace NCPolyTool
