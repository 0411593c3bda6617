#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/FileProximite.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCProjectionSommet.h"

// Welding of border vertices: each border vertex is welded into its nearest border
// neighbour within the tolerance, nearest pairs first.
namespace NCPolyTool {

namespace {

constexpr BYTE BitRecord = 1;

constexpr BYTE BitTraite = 2;

// The distance to the nearest near vertex, or false when the vertex lists none.
bool PremiereDistance(const NCSommet& s, float& d)
{
    if (!s.Projection() || s.Projection()->distancesSommets.GetNombre() == 0) return false;
    d = s.Projection()->distancesSommets.GetPremier()->valeur;
    return true;
}

NCSommet* PremierVoisinActif(const NCSommet& s)
{
    for (NCNoeudListeS<NCSommet*>* n = s.Projection()->sommetsVoisins.GetPremier(); n; n = n->Suivant())
        if (n->valeur && n->valeur->actif) return n->valeur;
    return nullptr;
}

// Deletes the first of every pair of active edges of the list with the same two ends
// and relinks the facets of both.
void FusionneAretesDoubles(NCPolyedre& poly, NCListeS<NCArete*>& aretes, bool facettesActivesSeules)
{
    for (NCNoeudListeS<NCArete*>* n = aretes.GetPremier(); n; n = n->Suivant())
        for (NCNoeudListeS<NCArete*>* m = n->Suivant(); m; m = m->Suivant()) {
            NCArete* x = n->valeur;
            NCArete* z = m->valeur;
            if (!x->actif || !z->actif) continue;
            if (!z->APourSommet(x->sommets[0]) || !z->APourSommet(x->sommets[1])) continue;
            NCListeS<NCFacette*> facettes;
            for (NCArete* a : {x, z})
                for (NCFacette* f : a->facettes)
                    if (f && (f->actif || !facettesActivesSeules)) AjouteUnique(facettes, f);
            x->Supprime();
            RetireSi(facettes, [](int, NCFacette* f) { return !f->actif; });
            poly.RecalculeVoisinsLocaux(facettes);
        }
}

} // namespace

int CompareSommetsVoisins(const NCPolyedre& poly, int a, int b)
{
    float da = 0.0f, db = 0.0f;
    const bool ra = PremiereDistance(poly.tabSommets->GetElements()[a], da);
    const bool rb = PremiereDistance(poly.tabSommets->GetElements()[b], db);
    if (!ra || !rb) return ra == rb ? 0 : (ra ? -1 : 1);
    return da < db ? -1 : 1;
}

void NCPolyedre::SoudeSommet(int numeroV, int numeroW, float t, std::vector<int>& proches)
{
    NoteChangement();
    NCSommet* v = &tabSommets->GetElements()[numeroV];
    NCSommet* w = &tabSommets->GetElements()[numeroW];
    w->marque |= BitTraite;

    proches.clear();
    for (NCSommet* s : {v, w})
        if (s->Projection())
            for (NCNoeudListeS<NCSommet*>* n = s->Projection()->sommetsVoisins.GetPremier(); n; n = n->Suivant())
                if (std::find(proches.begin(), proches.end(), n->valeur->numero) == proches.end())
                    proches.push_back(n->valeur->numero);

    NCListeS<NCArete*> aretes, aretesW;
    NCListeS<NCFacette*> facettes, facettesW;
    v->AretesIncidentes(aretes);
    w->AretesIncidentes(aretesW);
    v->FacettesIncidentes(facettes);
    w->FacettesIncidentes(facettesW);
    for (NCNoeudListeS<NCArete*>* n = aretesW.GetPremier(); n; n = n->Suivant()) AjouteUnique(aretes, n->valeur);
    for (NCNoeudListeS<NCFacette*>* n = facettesW.GetPremier(); n; n = n->Suivant()) AjouteUnique(facettes, n->valeur);

    for (NCNoeudListeS<NCArete*>* n = aretes.GetPremier(); n; n = n->Suivant()) {
        NCArete* x = n->valeur;
        x->RetireDesBoites();
        if (x->sommets[0] == v)
            x->sommets[0] = w;
        else if (x->sommets[1] == v)
            x->sommets[1] = w;
        if (x->sommets[0] == x->sommets[1]) {
            for (NCFacette* f : x->facettes)
                if (f && f->actif) f->Supprime();
            x->Supprime();
        } else {
            grille.AjouteArete(x);
        }
    }
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant()) {
        NCFacette* y = n->valeur;
        if (!y->actif) continue;
        y->RetireDesBoites();
        for (auto& s : y->sommets)
            if (s == v) s = w;
        if (y->sommets[0] == y->sommets[1] || y->sommets[1] == y->sommets[2] || y->sommets[0] == y->sommets[2] ||
            !y->CalculeNormale())
            y->Supprime();
    }
    RetireSi(facettes, [](int, NCFacette* f) { return !f->actif; });
    RecalculeVoisinsLocaux(facettes);
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant())
        if (n->valeur->actif) grille.AjouteFacette(n->valeur);

    NCListeS<NCArete*> autourW;
    w->AretesIncidentes(autourW);
    for (NCNoeudListeS<NCArete*>* n = autourW.GetPremier(); n; n = n->Suivant())
        for (NCSommet* s : n->valeur->sommets)
            if (s) s->SupprimeProjection();

    NCListeS<NCArete*> bord;
    w->AretesFrontiereIncidentes(bord);
    FusionneAretesDoubles(*this, bord, true);
    w->AretesFrontiereIncidentes(bord);
    if (bord.GetNombre() > 0) {
        NCListeS<NCFacette*> aRelier;
        for (NCNoeudListeS<NCArete*>* n = bord.GetPremier(); n; n = n->Suivant())
            if (n->valeur->actif)
                for (NCFacette* f : n->valeur->facettes)
                    if (f && f->actif) AjouteUnique(aRelier, f);
        RecalculeVoisinsLocaux(aRelier);
    }

    v->Supprime();
    FusionneAretesDoubles(*this, aretes, false);

    NCListeS<NCFacette*> autour;
    w->FacettesIncidentes(autour);
    RecalculeVoisinsAutour(autour);

    // Closing a hole can make the tables move: the edges are held by number.
    std::vector<int> numerosAretes;
    for (NCNoeudListeS<NCArete*>* n = aretes.GetPremier(); n; n = n->Suivant())
        numerosAretes.push_back(n->valeur->numero);
    for (int k : numerosAretes) {
        NCArete* a = &tabAretes->GetElements()[k];
        if (a->actif && a->type == 2) BoucheTrouTriangleArete(a, tolerance, true);
    }
    for (int k : proches) tabSommets->GetElements()[k].ProjetteSurSommets(t);
}

std::vector<UINT> NCPolyedre::ProjetteSommetsFrontiere(float t, bool surAretes)
{
    ProjectionLaissee laissee = std::move(projectionLaissee);
    projectionLaissee = ProjectionLaissee();
    projectionLaissee.gardee = laissee.gardee;
    // Deletions are counted only while the changes are followed.
    const bool suite =
        laissee.valide && surAretes && suiviChangements && m_nNumero && laissee.changements == changements;
    if (suite && controleProjection) {
        ++controlesProjection;
        const NCSommet* s = tabSommets->GetElements();
        const NCArete* a = tabAretes->GetElements();
        const std::vector<UINT> marques = IndicesRetenus(
            tabSommets->GetNombre(), [s](UINT i) { return s[i].marque != 0 || s[i].Projection() != nullptr; });
        const std::vector<UINT> aretesVues = IndicesRetenus(tabAretes->GetNombre(), [a](UINT i) {
            return a[i].marque != 0 || a[i].AAnnexes() || (a[i].actif && a[i].type == 2);
        });
        if (!std::includes(laissee.sommets.begin(), laissee.sommets.end(), marques.begin(), marques.end()) ||
            !std::includes(laissee.aretes.begin(), laissee.aretes.end(), aretesVues.begin(), aretesVues.end()))
            ++ecartsProjection;
    }
    // The marks are cleared on several threads, which list the entities that hold records or
    // are border edges; only those are then taken in table order, as the whole walk takes them:
    // the records made meanwhile name border edges only, which the list holds.
    NCSommet* sommets = tabSommets->GetElements();
    // A mark is written only where it is set: a walk that writes every entity writes the whole
    // table back to memory.
    auto videSommet = [sommets](UINT i) {
        if (sommets[i].marque) sommets[i].marque = 0;
        return sommets[i].Projection() != nullptr;
    };
    // The entities the garde keeps: among those listed when the state left is taken up, else
    // over the whole table.
    auto retenus = [suite](const std::vector<UINT>& liste, UINT n, auto garde) {
        if (!suite) return IndicesRetenus(n, garde);
        std::vector<UINT> r;
        for (UINT i : liste)
            if (garde(i)) r.push_back(i);
        return r;
    };
    for (UINT i : retenus(laissee.sommets, tabSommets->GetNombre(), videSommet)) sommets[i].SupprimeProjection();
    NCArete* aretes = tabAretes->GetElements();
    auto videArete = [aretes](UINT i) {
        NCArete& a = aretes[i];
        if (a.marque) a.marque = 0;
        return a.AAnnexes() || (a.actif && a.type == 2);
    };
    std::vector<UINT> aVoir = retenus(laissee.aretes, tabAretes->GetNombre(), videArete);
    std::vector<UINT> projetes;
    for (UINT i : aVoir) {
        NCArete& a = tabAretes->GetElements()[i];
        a.SupprimeProjection();
        if (!a.actif || a.type != 2) continue;
        for (NCSommet* s : a.sommets) {
            if (!s || (s->marque & BitRecord)) continue;
            if (surAretes)
                s->ProjetteSurAretes(t, tolerance);
            else
                s->ProjetteSurSommets(t);
            s->marque |= BitRecord;
            projetes.push_back(UINT(s - sommets));
        }
        a.marque = 1;
    }
    std::sort(projetes.begin(), projetes.end());
    // A projection onto vertices makes no edge record: the edges with one are among those seen.
    if (!surAretes) {
        projectionLaissee.sommets = projetes;
        projectionLaissee.aretes = std::move(aVoir);
    }
    return projetes;
}

int NCPolyedre::SoudeSommetsLibres(float t, int* candidats)
{
    // The candidates are the vertices given a record, queued in order.
    const std::vector<UINT> projetes = ProjetteSommetsFrontiere(t, false);

    // Nearest pairs first; the vertices whose records a weld rebuilt are queued again.
    auto distance = [&](int k, float& d) { return PremiereDistance(tabSommets->GetElements()[k], d); };
    FileProximite<decltype(distance)> file(tabSommets->GetNombre(), distance);
    int n = 0;
    for (UINT i : projetes)
        if (file.Ajoute(int(i))) ++n;
    // Without a candidate the walk below does nothing: the projection's state stays as it left it.
    projectionLaissee.valide = projectionLaissee.gardee && n == 0;
    projectionLaissee.changements = changements;

    // Each weld deletes a vertex and each re-examination follows a rebuilt record.
    long tours = 8L * long(n) + 1000L;
    std::vector<int> proches;
    int numero = 0;
    auto ecarte = [&](int k) {
        const NCSommet& s = tabSommets->GetElements()[k];
        return (s.marque & BitTraite) || !s.actif;
    };
    while (file.Suivant(numero, tours, ecarte)) {
        NCSommet* v = &tabSommets->GetElements()[numero];
        v->marque |= BitTraite;
        NCSommet* w = PremierVoisinActif(*v);
        if (!w || !w->Projection()) continue;
        if (v->Distance(*w) <= t) {
            const int numeroW = w->numero;
            SoudeSommet(numero, numeroW, t, proches);
            // Only the records the weld rebuilt changed.
            for (int k : proches) file.Empile(k);
            continue;
        }
        v->ProjetteSurSommets(t);
        w->ProjetteSurSommets(t);
        v->marque &= BYTE(~BitTraite);
        file.Empile(numero);
        file.Empile(w->numero);
    }
    if (candidats) *candidats = n;
    return CompteAretesFrontiere();
}

} // namespace NCPolyTool
