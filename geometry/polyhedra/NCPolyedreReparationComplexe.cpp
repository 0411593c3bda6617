#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/ErreursReparation.h"
#include "geometry/polyhedra/FormeFacette.h"
#include "geometry/polyhedra/FormesFenetre.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCListeInterFacette.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/SpheresCellules.h"

// Complex repair: facets that cut through or fold onto others are cut out at a chosen
// vertex and the star refilled around the foreign facets.
namespace NCPolyTool {

namespace {

// Records that g meets r at x (a vertex or an edge, by its kind code k2).
void Note(NCListeInterFacette& inter, NCFacette* r, NCFacette* g, NCEntiteTopologique* x, int k2)
{
    inter.facette = r;
    if (NCSommet* s = SommetRencontre(x, k2))
        inter.sommetConnu = s;
    else if (NCArete* a = AreteRencontree(x, k2))
        inter.areteConnue = a;
    AjouteUnique(inter.facettes, g);
}

// The facets of r's cells that meet r wrongly, in the record.
void Rassemble(NCFacette* r, NCListeInterFacette& inter, float t, Double::FormesRecentes* formes)
{
    inter.Vide();
    int k1 = 0, k2 = 0;
    r->ParcourtIntersections(
        t, k1, k2,
        [&](NCFacette* g, NCEntiteTopologique* x, int, int k2x) {
            Note(inter, r, g, x, k2x);
            return false;
        },
        formes);
}

// A vertex ending exactly two active edges, both on the border, and corner of one facet:
// that facet, else null.
NCFacette* FacettePointe(NCSommet* s)
{
    NCListeS<NCArete*> aretes;
    s->AretesIncidentes(aretes);
    int actives = 0;
    for (NCNoeudListeS<NCArete*>* n = aretes.GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur->actif) continue;
        ++actives;
        if (n->valeur->type != 2) return nullptr;
    }
    if (actives != 2) return nullptr;
    NCListeS<NCFacette*> facettes;
    s->FacettesIncidentes(facettes);
    if (facettes.GetNombre() != 1) return nullptr;
    return facettes.GetPremier()->valeur;
}

// The numbers of the active facets of the list.
std::vector<int> NumerosActifs(const NCListeS<NCFacette*>& liste)
{
    std::vector<int> numeros;
    for (const NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur && n->valeur->actif) numeros.push_back(n->valeur->numero);
    return numeros;
}

// The star of s refilled without it (normal from its loop); true when done.
bool SupprimeEtoile(NCPolyedre& poly, NCContour& contour, NCSommet* s, float t)
{
    if (!s || !contour.ConstruitEtoile(s)) return false;
    contour.NormaleDuContour();
    return contour.SupprimeCentre(poly, t, false, true);
}

// The cut vertex of a meeting along an edge: for a meeting edge, the corner of r that
// is a corner of g and an end of that edge; for a meeting vertex, that vertex.
NCSommet* SommetDeRencontre(const NCFacette& r, const NCFacette& g, NCEntiteTopologique* x, int k2)
{
    if (k2 == 1) return SommetRencontre(x, k2);
    const NCArete* a = AreteRencontree(x, k2);
    if (!a) return nullptr;
    for (NCSommet* s : r.sommets)
        if (s && g.APourSommet(s) && a->APourSommet(s)) return s;
    return nullptr;
}

// The window pass's pieces: a facet tests a dozen neighbours, hundreds where a mesh packs
// slivers about a point (the poles of a sphere meshed with a constant count per parallel), so
// the window is cut into many pieces taken in turn, from 16 facets (a thousand-facet window
// still goes to every thread) to 512 (a cache of recent forms serves a piece's run).
UINT TailleMorceaux(UINT n) { return std::clamp(n / UINT(16 * NombreFilsCalculLarge()), UINT(16), UINT(512)); }

} // namespace

int NCPolyedre::ResoutIntersectionsSommets(float t)
{
    NCListeInterFacette inter;
    NCContour contour;
    int compte = 0;
    // A repair moves the scan back; the cap bounds repairs that keep undoing each other.
    long tours = 4L * long(tabFacettes->GetNombre()) + 1000L;
    // Flat facets go without flips; the scan resumes before the lowest facet touched.
    auto apres = [&](int& i) {
        NCListeS<NCFacette*> nouvelles;
        for (int k : NumerosActifs(contour.facettes)) *nouvelles.AjouteElement() = &tabFacettes->GetElements()[k];
        int minimum = 0;
        compte += 1 + SupprimeFacettesPlates(nouvelles, minimum, false, t);
        i = std::min({i, contour.NumeroMinFacettes() - 1, minimum});
        if (i < -1) i = -1;
    };
    for (int i = 0; i < int(tabFacettes->GetNombre()) && tours > 0; ++i, --tours) {
        NCFacette* r = &tabFacettes->GetElements()[i];
        if (!r->actif) continue;
        inter.Vide();
        // Any removal attempt may change the cells and r itself: r's cells are copied
        // first and the first fold ends the walk of r, done or not.
        std::vector<NCBox*> cellules;
        for (CelluleEntite n = r->boites.GetPremier(); n; n = n->Suivant()) cellules.push_back(n->valeur);
        bool repli = false;
        for (NCBox* boite : cellules) {
            for (UINT j = 0; j < boite->facettes.GetNombre() && !repli; ++j) {
                NCFacette* g = *boite->facettes.Element(j);
                if (g == r || !g->actif) continue;
                int k1 = 0, k2 = 0;
                NCEntiteTopologique* x = NCFacette::Intersection(*r, *g, t, k1, k2);
                if (!x) continue;
                if (k1 == 4) {
                    repli = true;
                    if (SupprimeEtoile(*this, contour, SommetRencontre(x, k2), t)) apres(i);
                    continue;
                }
                if (k1 != 1) continue;
                Note(inter, r, g, x, k2);
            }
            if (repli) break;
        }
        if (repli || inter.facettes.GetNombre() == 0) continue;
        if (SupprimeEtoile(*this, contour, inter.SommetDeCoupe(t), t)) apres(i);
    }
    return compte;
}

int NCPolyedre::ResoutIntersectionsAretes(float t)
{
    NCContour contour;
    int compte = 0;
    long tours = 4L * long(tabFacettes->GetNombre()) + 1000L;
    for (int i = 0; i < int(tabFacettes->GetNombre()) && tours > 0; ++i, --tours) {
        NCFacette* r = &tabFacettes->GetElements()[i];
        if (!r->actif) continue;
        NCFacette* g = nullptr;
        NCSommet* coupe = nullptr;
        for (CelluleEntite n = r->boites.GetPremier(); n && !g; n = n->Suivant()) {
            NCBox* boite = n->valeur;
            for (UINT j = 0; j < boite->facettes.GetNombre() && !g; ++j) {
                NCFacette* h = *boite->facettes.Element(j);
                if (h == r || !h->actif) continue;
                int k1 = 0, k2 = 0;
                NCEntiteTopologique* x = NCFacette::Intersection(*r, *h, t, k1, k2);
                if (!x || (k1 != 2 && k1 != 3)) continue;
                g = h;
                coupe = SommetDeRencontre(*r, *h, x, k2);
            }
        }
        if (!g || !coupe) continue;
        contour.ConstruitBord(r, g, coupe, t);
        if (!contour.Remplit(*this, t)) continue;
        NCListeS<NCFacette*> nouvelles;
        for (int k : NumerosActifs(contour.facettes)) *nouvelles.AjouteElement() = &tabFacettes->GetElements()[k];
        int minimum = 0;
        compte += 1 + SupprimeFacettesPlates(nouvelles, minimum, false, t);
        i = std::min({i, contour.NumeroMinFacettes() - 1, minimum});
        if (i < -1) i = -1;
    }
    return compte;
}

int NCPolyedre::ReparationComplexe(float t)
{
    NCListeInterFacette inter;
    NCContour contour;
    int compte = 0;
    progression.DebutEtape(int(tabFacettes->GetNombre()), 1);
    // Refills reuse deleted slots, so the table grows little; the cap only guards
    // against a mesh whose repairs keep appending facets.
    long tours = 4L * long(tabFacettes->GetNombre()) + 1000L;
    // The facets of a window of the table that meet no other are found ahead on several
    // threads (the tests change nothing), and passed as their own test would pass them
    // while the mesh stays as it was. Any facet that meets another ends the window; the
    // next one starts small and doubles while nothing changes. The window's cells are sorted
    // first, so that each facet tests only the facets its sphere reaches.
    // The first window is larger: small windows about a pole of a sphere leave most of their
    // facets' hundreds of neighbours outside, without forms, each tested in full. A window's
    // forms take 208 bytes a facet, 27 MiB at most, held beside the tables at this step's peak
    // (windows of half that made the step a tenth slower on the spheres).
    constexpr int FenetreMin = 1024, FenetreDebut = 1 << 14, FenetreMax = 1 << 17;
    std::vector<char> seules;
    SpheresCellules spheres(grille);
    FormesFenetre formes;
    formes.Reserve(std::min<size_t>(FenetreMax, tabFacettes->GetNombre()));
    // The double-precision forms of the neighbours: a cache for the walks of this thread, and
    // one for each thread of the window pass.
    Double::FormesRecentes formesReparation;
    Double::ReserveFormes formesFenetre;
    int debut = 0, fin = 0, fenetre = FenetreDebut;
    for (int i = 0; i < int(tabFacettes->GetNombre()) && tours > 0; ++i, --tours) {
        progression.Element(i);
        NCFacette* r = &tabFacettes->GetElements()[i];
        if (!r->actif) continue;
        if (i >= fin) {
            debut = i;
            fin = std::min(int(tabFacettes->GetNombre()), i + fenetre);
            fenetre = std::min(2 * fenetre, FenetreMax);
            seules.assign(size_t(fin - debut), 1);
            NCFacette* const facettes = tabFacettes->GetElements();
            spheres.Prepare(facettes, UINT(debut), UINT(fin));
            formes.Prepare(facettes, UINT(debut), UINT(fin), t);
            // A facet found to meet another is marked by whichever thread finds it.
            auto rencontree = [&](size_t k) { std::atomic_ref<char>(seules[k]).store(0, std::memory_order_relaxed); };
            // Each pair of the window's facets whose sphere scans succeed is taken once, at its
            // earlier facet (the later one's scan leaves it out): that facet tests the pair for
            // itself and, if it meets nothing, for the later one as the later one's own pass
            // would, where the answer is not known to be the same (a pair met at one corner only,
            // or with no common corner and found apart, which the forms tell alike both ways).
            // A facet that meets one ends the window there, so the later ones it would have
            // answered for are never read.
            PourMorceaux(UINT(fin - debut), TailleMorceaux(UINT(fin - debut)), [&](UINT a, UINT b) {
                std::vector<NCFacette*> proches, pourSuivantes;
                EnsemblePointeurs vus;
                std::unique_ptr<Double::FormesRecentes> cache = formesFenetre.Prend();
                for (UINT k = a; k < b; ++k) {
                    NCFacette& f = facettes[size_t(debut) + k];
                    if (!f.actif) continue;
                    int k1 = 0, k2 = 0;
                    const bool trouvees = spheres.Proches(f, t, proches, true);
                    if (!trouvees) {
                        if (f.ParcourtIntersections(
                                t, k1, k2, [](NCFacette*, NCEntiteTopologique*, int, int) { return true; },
                                cache.get()))
                            rencontree(k);
                        continue;
                    }
                    // A pair met at one corner only is tested once, by the earlier facet: if
                    // they meet, that facet is not passed, the window ends there, and the
                    // later one's answer is never read. A pair the float forms find apart
                    // would give no entity.
                    const FormesFenetre::Forme* forme = formes.De(f);
                    // A neighbour in two of f's cells comes twice: one test answers for both,
                    // and the answer (does f meet any?) does not depend on their order. Those
                    // kept mark a bit of a mask by their address, so that a neighbour whose
                    // bit is clear is new without a search; past a hundred neighbours (a
                    // facet about a pole) the mask is full, and a set of those kept serves.
                    if (f.boites.GetNombre() > 1 && proches.size() > 96) {
                        vus.Vide(proches.size());
                        std::erase_if(proches, [&](const NCFacette* g) { return !vus.Insere(g); });
                    } else if (f.boites.GetNombre() > 1) {
                        uint64_t vus = 0;
                        size_t m = 0;
                        for (NCFacette* g : proches) {
                            const uint64_t bit =
                                uint64_t(1)
                                << ((uint64_t(reinterpret_cast<uintptr_t>(g)) * 0x9E3779B97F4A7C15ull) >> 58);
                            if ((vus & bit) && std::find(proches.data(), proches.data() + m, g) != proches.data() + m)
                                continue;
                            vus |= bit;
                            proches[m++] = g;
                        }
                        proches.resize(m);
                    }
                    // A neighbour of the window is measured on its form alone (an active facet's,
                    // with its corners and edges), without reading the facet itself.
                    pourSuivantes.clear();
                    std::erase_if(proches, [&](NCFacette* g) {
                        const bool avant = g >= facettes + debut && g < &f;
                        const bool apres = g > &f && g < facettes + fin;
                        if (const FormesFenetre::Forme* fg = forme ? formes.De(*g) : nullptr) {
                            // Most neighbours share no corner with f.
                            if (FormesFenetre::SansCoinCommun(*forme, *fg)) {
                                const bool separees = formes.SepareesSansCoin(*forme, *fg);
                                if (apres && !separees) pourSuivantes.push_back(g);
                                return separees;
                            }
                            const bool coin = FormesFenetre::CoinSeulCommun(*forme, *fg);
                            if (avant && coin) return true;
                            if (apres && !coin) pourSuivantes.push_back(g);
                            return formes.Separees(*forme, *fg);
                        }
                        if (apres) pourSuivantes.push_back(g);
                        return (avant && g->actif && NCFacette::CoinSeulCommun(f, *g)) ||
                               (forme && formes.Separees(f, *forme, *g));
                    });
                    if (f.RencontreUne(proches.data(), proches.size(), t, cache.get())) {
                        rencontree(k);
                        continue;
                    }
                    // The later facets' own tests of the pair: their filter with f before them,
                    // then the meeting test.
                    NCFacette* const moi = &f;
                    for (NCFacette* g : pourSuivantes) {
                        const size_t kg = size_t(g - (facettes + debut));
                        if (!std::atomic_ref<char>(seules[kg]).load(std::memory_order_relaxed)) continue;
                        const FormesFenetre::Forme* fg = formes.De(*g);
                        const bool ecartee =
                            fg && forme ? FormesFenetre::CoinSeulCommun(*fg, *forme) || formes.Separees(*fg, *forme)
                                        : NCFacette::CoinSeulCommun(*g, f) || (fg && formes.Separees(*g, *fg, f));
                        if (!ecartee && g->RencontreUne(&moi, 1, t, cache.get())) rencontree(kg);
                    }
                }
                formesFenetre.Rend(std::move(cache));
            });
        }
        if (seules[size_t(i - debut)]) continue;
        Rassemble(r, inter, t, &formesReparation);
        fin = 0;
        fenetre = FenetreMin;
        if (inter.facettes.GetNombre() == 0) continue;
        NCSommet* s = inter.SommetDeCoupe(t);
        if (!s) {
            if (inter.facettes.GetNombre() > 1) throw ETAPE_IMPOSSIBLE;
            continue;
        }
        if (!contour.ConstruitEtoile(s)) continue;
        contour.NormaleDuContour();
        if (!contour.SupprimeCentre(*this, t, false, true)) {
            NCFacette* pointe = FacettePointe(s);
            if (!pointe) throw ETAPE_IMPOSSIBLE;
            pointe->Supprime();
        }
        ++compte;
        // The contour's facets are held by number: the refill may have moved the tables.
        const std::vector<int> numeros = NumerosActifs(contour.facettes);
        NCListeS<NCFacette*> nouvelles;
        for (int k : numeros) *nouvelles.AjouteElement() = &tabFacettes->GetElements()[k];
        int minimum = 0;
        SupprimeFacettesPlates(nouvelles, minimum, true, t);
        NCListeS<NCFacette*> restantes;
        for (int k : numeros)
            if (k < int(tabFacettes->GetNombre()) && tabFacettes->GetElements()[k].actif)
                *restantes.AjouteElement() = &tabFacettes->GetElements()[k];
        compte += ResoutIntersections(restantes, t);
    }
    return compte;
}

int NCPolyedre::ResoutIntersections(NCListeS<NCFacette*>& liste, float t)
{
    // Facets are held by number: a refill can move the tables under the list.
    std::vector<int> numeros;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur) numeros.push_back(n->valeur->numero);
    NCListeInterFacette inter;
    NCContour contour;
    int compte = 0;
    for (int k : numeros) {
        if (k < 0 || k >= int(tabFacettes->GetNombre())) continue;
        NCFacette* r = &tabFacettes->GetElements()[k];
        if (!r->actif) continue;
        Rassemble(r, inter, t, nullptr);
        if (inter.facettes.GetNombre() == 0) continue;
        NCSommet* s = inter.SommetDeCoupe(t);
        if (!s || !contour.ConstruitEtoile(s)) continue;
        contour.NormaleDuContour();
        if (!contour.SupprimeCentre(*this, t, false, true)) {
            NCFacette* pointe = FacettePointe(s);
            if (!pointe) continue;
            pointe->Supprime();
        }
        ++compte;
        NCListeS<NCFacette*> nouvelles;
        for (int j : NumerosActifs(contour.facettes)) *nouvelles.AjouteElement() = &tabFacettes->GetElements()[j];
        int minimum = 0;
        SupprimeFacettesPlates(nouvelles, minimum, true, t);
    }
    return compte;
}

} // namespace NCPolyTool
