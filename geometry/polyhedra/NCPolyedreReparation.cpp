#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"

// Simple repair: removal of flat facets by edge flips (with undo) or vertex removal.
namespace NCPolyTool {

namespace {

constexpr float DegresParRadian = 57.295776f;

// Whether v lies surely t or more from the line of s0 s1 as the float test below measures it
// (the foot on the line, then the distance to it): the exact distance, worked out in double
// from the same coordinates, beats t by a margin over that test's rounding, whose foot and
// distance lie within about 2e-6 (M + |v - s0|) of the exact ones (M the largest coordinate
// magnitude). False where it cannot tell: a corner near the line, or an edge short enough for
// the float direction to fall back to the X axis.
bool LoinDeLaDroite(const NCVecteur3D& v, const NCVecteur3D& s0, const NCVecteur3D& s1, float t)
{
    const double d[3] = {double(s1.x) - s0.x, double(s1.y) - s0.y, double(s1.z) - s0.z};
    const double w[3] = {double(v.x) - s0.x, double(v.y) - s0.y, double(v.z) - s0.z};
    const double d2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double w2 = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
    // A coordinate that is not a number makes d2 or w2 one, and the test false.
    float m = 0.0f;
    for (const float x : {v.x, v.y, v.z, s0.x, s0.y, s0.z, s1.x, s1.y, s1.z}) m = std::max(m, std::fabs(x));
    if (!(m < 1e18f) || !(d2 >= 4e-6) || !(w2 < 1e36)) return false;
    const double c[3] = {w[1] * d[2] - w[2] * d[1], w[2] * d[0] - w[0] * d[2], w[0] * d[1] - w[1] * d[0]};
    const double seuil = double(t) + 1e-5 * (m + std::sqrt(w2));
    return c[0] * c[0] + c[1] * c[1] + c[2] * c[2] >= seuil * seuil * d2;
}

// The first corner of c lying on its opposite edge within t: its index, -1 when none. A corner
// surely far from the edge's line needs no float test, which gives it no flat corner either.
int CoinPlat(const NCFacette& c, float t, NCVecteur3D& p)
{
    for (int k = 0; k < 3; ++k) {
        const NCArete* a = c.aretes[k];
        const NCSommet* v = c.sommets[k];
        if (!a || !v || !a->sommets[0] || !a->sommets[1]) continue;
        if (LoinDeLaDroite(*v, *a->sommets[0], *a->sommets[1], t)) continue;
        if (a->ProjettePoint(*v, p, t) && v->Distance(p) < t) return k;
    }
    return -1;
}

// The cells of an entity whose ends or corners were just changed in place, told so.
template <class T, size_t N>
void Recle(const T& e, NCSommet* const (&anciens)[N])
{
    for (CelluleEntite n = e.boites.GetPremier(); n; n = n->Suivant()) {
        if constexpr (N == 2)
            n->valeur->RecleArete(&e, anciens);
        else
            n->valeur->RecleFacette(&e, anciens);
    }
}

bool PliVif(NCSommet* v, float angleVif)
{
    float angle = 0.0f;
    v->AngleMaxNormales(angle);
    return angle * DegresParRadian > 2.0f * angleVif;
}

// The facet state a flip changes and its undo restores.
struct EtatFacette {
    NCSommet* sommets[3];
    NCArete* aretes[3];
    NCFacette* voisines[3];
    int indicesNormales[3];
    NCVecteur3D normale, centre;
    float rayon;

    explicit EtatFacette(const NCFacette& f) : normale(f.normale), centre(f.centre), rayon(f.rayon)
    {
        for (int k = 0; k < 3; ++k) {
            sommets[k] = f.sommets[k];
            aretes[k] = f.aretes[k];
            voisines[k] = f.voisines[k];
            indicesNormales[k] = f.indicesNormales[k];
        }
    }
    void Restaure(NCFacette& f) const
    {
        for (int k = 0; k < 3; ++k) {
            f.sommets[k] = sommets[k];
            f.aretes[k] = aretes[k];
            f.voisines[k] = voisines[k];
            f.indicesNormales[k] = indicesNormales[k];
        }
        f.normale = normale;
        f.centre = centre;
        f.rayon = rayon;
    }
};

} // namespace

bool NCPolyedre::BasculeArete(NCFacette* c, NCArete* a, NCSommet* v, const NCVecteur3D& p, int& minimum, bool refuse,
                              float t)
{
    NoteChangement();
    if (!c || !a || !v || a->APourSommet(v)) return false;
    NCFacette* g = a->facettes[0] != c ? a->facettes[0] : a->facettes[1];
    if (g == c) g = nullptr;
    const NCVecteur3D positionV = *v;
    NCSommet* bouts[2] = {a->sommets[0], a->sommets[1]};
    NCFacette* facettesA[2] = {a->facettes[0], a->facettes[1]};
    const EtatFacette etatC(*c);
    const EtatFacette etatG = g ? EtatFacette(*g) : EtatFacette(*c);

    v->SetPosition(p);
    NCListeS<NCFacette*> autour;
    v->FacettesIncidentes(autour);
    if (!g) {
        a->Supprime();
        c->Supprime();
        RetireOccurrences(autour, c);
        RecalculeVoisinsLocaux(autour);
        AjouteUnique(autour, c);
        NoteModifiees(autour);
        minimum = c->numero;
        return true;
    }
    NCSommet* w = NCFacette::SommetOppose(*g, a);
    if (!w) {
        v->SetPosition(positionV);
        return false;
    }
    for (NCFacette* h : g->voisines)
        if (h && h->actif && h != c) AjouteUnique(autour, h);
    AjouteUnique(autour, g);
    NCSommet* x = a->sommets[0];
    NCSommet* y = a->sommets[1];
    NCSommet* anciensC[3] = {c->sommets[0], c->sommets[1], c->sommets[2]};
    NCSommet* anciensG[3] = {g->sommets[0], g->sommets[1], g->sommets[2]};
    NCSommet* anciensA[2] = {x, y};
    c->sommets[0] = w;
    c->sommets[1] = v;
    c->sommets[2] = y;
    g->sommets[0] = v;
    g->sommets[1] = w;
    g->sommets[2] = x;
    a->sommets[0] = v;
    a->sommets[1] = w;
    // The three stay in their cells until binned again below: an index of the cells files
    // them under their new vertices meanwhile.
    Recle(*c, anciensC);
    Recle(*g, anciensG);
    Recle(*a, anciensA);
    c->CalculeNormale();
    g->CalculeNormale();

    auto rebine = [&]() {
        v->RetireDesBoites();
        grille.AjouteSommet(v);
        a->RetireDesBoites();
        grille.AjouteArete(a);
        NCListeS<NCArete*> aretes;
        v->AretesIncidentes(aretes);
        for (NCNoeudListeS<NCArete*>* n = aretes.GetPremier(); n; n = n->Suivant()) {
            n->valeur->RetireDesBoites();
            grille.AjouteArete(n->valeur);
        }
        RecalculeVoisinsLocaux(autour);
        c->RetireDesBoites();
        grille.AjouteFacette(c);
        for (NCNoeudListeS<NCFacette*>* n = autour.GetPremier(); n; n = n->Suivant()) {
            n->valeur->RetireDesBoites();
            grille.AjouteFacette(n->valeur);
        }
    };
    rebine();

    if (refuse) {
        bool rencontre = false;
        for (NCNoeudListeS<NCFacette*>* n = autour.GetPremier(); n && !rencontre; n = n->Suivant())
            for (NCNoeudListeS<NCFacette*>* m = n->Suivant(); m && !rencontre; m = m->Suivant()) {
                int k1 = 0, k2 = 0;
                NCFacette::Intersection(*n->valeur, *m->valeur, t, k1, k2);
                rencontre = k1 != 0;
            }
        if (rencontre) {
            v->SetPosition(positionV);
            NCSommet* retournesC[3] = {c->sommets[0], c->sommets[1], c->sommets[2]};
            NCSommet* retournesG[3] = {g->sommets[0], g->sommets[1], g->sommets[2]};
            NCSommet* retournesA[2] = {a->sommets[0], a->sommets[1]};
            a->sommets[0] = bouts[0];
            a->sommets[1] = bouts[1];
            a->facettes[0] = facettesA[0];
            a->facettes[1] = facettesA[1];
            etatC.Restaure(*c);
            etatG.Restaure(*g);
            Recle(*c, retournesC);
            Recle(*g, retournesG);
            Recle(*a, retournesA);
            rebine();
            // The relinking may have turned facets of F about.
            NoteModifiees(autour);
            return false;
        }
    }
    NoteModifiees(autour);
    minimum = int(tabFacettes->GetNombre()) + 1;
    for (NCNoeudListeS<NCFacette*>* n = autour.GetPremier(); n; n = n->Suivant())
        minimum = std::min(minimum, n->valeur->numero);
    return true;
}

int NCPolyedre::SupprimeFacettesPlates(NCListeS<NCFacette*>& liste, int& minimum, bool bascule, float t)
{
    minimum = 100000000;
    int compte = 0;
    NCContour contour;
    // The facets are held by their place in the table: a removal that makes entities may grow
    // the tables, which moves every facet by the same number of slots.
    std::vector<ptrdiff_t> places;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant())
        places.push_back(n->valeur ? n->valeur - tabFacettes->GetElements() : -1);
    // A flip starts the walk again; the restarts are bounded so that flips that undo
    // each other cannot loop.
    int reprises = 3 * int(places.size()) + 3;
    for (size_t i = 0; i < places.size(); ++i) {
        NCFacette* c = places[i] < 0 ? nullptr : tabFacettes->GetElements() + places[i];
        if (!c || !c->actif) continue;
        NCVecteur3D p;
        const int k = CoinPlat(*c, t, p);
        if (k < 0) continue;
        NCSommet* v = c->sommets[k];
        int m = 0;
        if (bascule && reprises > 0 && PliVif(v, angleVif) && BasculeArete(c, c->aretes[k], v, p, m, true, t)) {
            --reprises;
            i = size_t(-1);
            continue;
        }
        if (!contour.ConstruitEtoile(v)) continue;
        contour.NormaleDesFacettes();
        if (!contour.SupprimeCentre(*this, t, true, false)) continue;
        ++compte;
        NoteModifiees(contour.facettes);
        minimum = std::min(minimum, contour.NumeroMinFacettes() - 1);
        NCListeS<NCFacette*> nouvelles = contour.facettes;
        int mr = 0;
        compte += SupprimeFacettesPlates(nouvelles, mr, bascule, t);
        minimum = std::min(minimum, mr);
    }
    return compte;
}

void NCPolyedre::NoteModifiees(const NCListeS<NCFacette*>& facettes)
{
    if (!journal) return;
    for (const NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant()) {
        const NCFacette* f = n->valeur;
        if (!f) continue;
        journal->facettes.push_back(f->numero);
        for (const NCSommet* s : f->sommets)
            if (s) journal->sommets.push_back(s->numero);
    }
}

// The scan by index steps back after each flip to the lowest facet around it, and
// goes on upward from there. Below the farthest facet reached, a facet can give another
// outcome than at its last visit only when a flip or removal changed it or a facet at
// one of its corners since, or when its flat corner could not be handled then (the
// outcome depends on its surroundings). Those facets are kept in order and the others
// are passed over: the facets handled, and their order, are those of the full rescan,
// without its cost where the facets around a flip lie far apart in the table.
int NCPolyedre::ReparationSimple(float t)
{
    // Every flip and removal asks the cells around it for the edges and facets of vertices.
    NCBox3::PorteeIndex index(grille);
    NCContour contour;
    progression.DebutEtape(int(tabFacettes->GetNombre()), 5);
    int compte = 0;
    // Every step back follows a flip, and flips are bounded.
    int bascules = 3 * int(tabFacettes->GetNombre()) + 3;
    std::set<int> aRevoir;
    std::vector<NCFacette*> autour;
    JournalModifications modifiees;
    // The journal is kept for this step only, also when a stop request ends it.
    struct Garde {
        JournalModifications*& champ;
        ~Garde() { champ = nullptr; }
    } garde{journal};
    journal = &modifiees;
    // The flat corner test reads only the facet's own corners and edges: it is worked out for
    // the whole table on several threads first. A facet keeps that outcome until a flip or
    // removal changes it or a facet at one of its corners (the rule the step-back below relies
    // on), so on its first visit a facet untouched since is passed over when it had no flat
    // corner; the others, and the facets added since, are tested as they come.
    const UINT avantScan = tabFacettes->GetNombre();
    std::vector<char> plates(avantScan, 0), touchees(avantScan, 0);
    {
        const NCFacette* facettes = tabFacettes->GetElements();
        PourMorceaux(avantScan, 4096, [&](UINT debut, UINT fin) {
            for (UINT i = debut; i < fin; ++i) {
                NCVecteur3D p;
                plates[i] = facettes[i].actif && CoinPlat(facettes[i], t, p) >= 0;
            }
        });
    }
    // donne(f) for every facet the cells list at the active vertex numbered s.
    auto facettesDuSommet = [&](int s, auto&& donne) {
        if (s < 0 || UINT(s) >= tabSommets->GetNombre()) return;
        const NCSommet* v = &tabSommets->GetElements()[s];
        if (!v->actif) return;
        for (CelluleEntite b = v->boites.GetPremier(); b; b = b->Suivant()) {
            b->valeur->FacettesDe(v, autour);
            for (const NCFacette* f : autour) donne(f);
        }
    };
    // The journal's entries not yet marked in touchees: the facets noted and every facet at a
    // vertex noted.
    size_t faitesFacettes = 0, faitsSommets = 0;
    auto marque = [&]() {
        for (; faitesFacettes < modifiees.facettes.size(); ++faitesFacettes) {
            const int f = modifiees.facettes[faitesFacettes];
            if (f >= 0 && UINT(f) < avantScan) touchees[size_t(f)] = 1;
        }
        for (; faitsSommets < modifiees.sommets.size(); ++faitsSommets)
            facettesDuSommet(modifiees.sommets[faitsSommets], [&](const NCFacette* f) {
                if (f->numero >= 0 && UINT(f->numero) < avantScan) touchees[size_t(f->numero)] = 1;
            });
    };
    // The changed facets and every active facet at a corner of one of them; gathered
    // only when the scan is below the farthest facet reached, the only place it reads
    // them. A facet changed again later is noted again, and one that kept its corners
    // since is still found at them.
    auto integre = [&]() {
        marque();
        for (int f : modifiees.facettes) aRevoir.insert(f);
        std::sort(modifiees.sommets.begin(), modifiees.sommets.end());
        modifiees.sommets.erase(std::unique(modifiees.sommets.begin(), modifiees.sommets.end()),
                                modifiees.sommets.end());
        for (int s : modifiees.sommets)
            facettesDuSommet(s, [&](const NCFacette* f) {
                if (f->actif) aRevoir.insert(f->numero);
            });
        modifiees.facettes.clear();
        modifiees.sommets.clear();
        faitesFacettes = faitsSommets = 0;
    };
    int atteint = 0; // every facet below has been visited
    constexpr UINT Avance = 16;
    for (int i = 0; i < int(tabFacettes->GetNombre());) {
        if (i < atteint) {
            integre();
            const auto suivante = aRevoir.lower_bound(i);
            if (suivante == aRevoir.end() || *suivante >= atteint) {
                i = atteint;
                continue;
            }
            i = *suivante;
        }
        aRevoir.erase(i);
        bool passe = false;
        if (i + 1 > atteint) {
            atteint = i + 1;
            if (UINT(i) < avantScan && !plates[size_t(i)]) {
                marque();
                passe = !touchees[size_t(i)];
            }
            // The flat corner test reads the facet's edges and corners, scattered over memory:
            // those of a facet further on that is tested are asked for meanwhile, as the scan
            // goes forward (a hint: nothing changes).
            const UINT j = UINT(i) + Avance;
            if (j < tabFacettes->GetNombre() && (j >= avantScan || plates[j] || touchees[j])) {
                const NCFacette& plusLoin = tabFacettes->GetElements()[j];
                for (int k = 0; k < 3; ++k) {
                    if (plusLoin.aretes[k]) __builtin_prefetch(plusLoin.aretes[k]);
                    if (plusLoin.sommets[k]) __builtin_prefetch(plusLoin.sommets[k]);
                }
            }
        }
        progression.Element(i);
        if (passe) {
            ++i;
            continue;
        }
        NCFacette* c = &tabFacettes->GetElements()[i];
        NCVecteur3D p;
        const int k = c->actif ? CoinPlat(*c, t, p) : -1;
        if (k < 0) {
            ++i;
            continue;
        }
        NCSommet* v = c->sommets[k];
        int minimum = 0;
        if (bascules > 0 && PliVif(v, angleVif) && BasculeArete(c, c->aretes[k], v, p, minimum, true, t)) {
            --bascules;
            i = std::min(i, minimum) + 1;
            continue;
        }
        bool supprime = contour.ConstruitEtoile(v);
        if (supprime) {
            contour.NormaleDesFacettes();
            supprime = contour.SupprimeCentre(*this, t, true, false);
        }
        if (!supprime) {
            aRevoir.insert(i);
            ++i;
            continue;
        }
        NoteModifiees(contour.facettes);
        NCListeS<NCFacette*> nouvelles = contour.facettes;
        int m = 0;
        compte += 1 + SupprimeFacettesPlates(nouvelles, m, true, t);
        ++i;
    }
    return compte;
}

} // namespace NCPolyTool
