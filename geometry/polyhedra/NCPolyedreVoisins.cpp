#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/ErreursReparation.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCProjectionSommet.h"

// Edges and neighbours: building the edge table, relinking after local changes and
// propagating an orientation over linked facets.
namespace NCPolyTool {

namespace {

// The loops over facets, corners and vertices go in pieces that the threads take in turn: a
// thread that loses its core holds up only the piece it has.
constexpr UINT Morceau = 16384;

// The cells of the two ends of a side, those of p then those of q not among them (at most 16).
int CellulesDesBouts(NCBox* const* dep, int np, NCBox* const* deq, int nq, NCBox* cellules[16])
{
    int n = 0;
    for (int i = 0; i < np; ++i) cellules[n++] = dep[i];
    for (int i = 0; i < nq; ++i) {
        bool deja = false;
        for (int j = 0; j < n && !deja; ++j) deja = cellules[j] == deq[i];
        if (!deja) cellules[n++] = deq[i];
    }
    return n;
}

// CellulesDuCote for the sides of a list of facets, the cells of the last few vertices kept:
// the facets of a local list come in fans, whose sides share their ends. The grid's cells
// do not change meanwhile (edges are binned, no vertex).
class CellulesRecentes {
public:
    explicit CellulesRecentes(const NCBox3& grille) : m_grille(grille) {}
    int CellulesDuCote(const NCSommet& p, const NCSommet& q, NCBox* cellules[16])
    {
        // Copied first: the look-up of q may take p's place.
        NCBox* dep[8];
        const Entree& a = Cellules(p);
        const int np = a.nombre;
        std::copy(a.cellules, a.cellules + np, dep);
        const Entree& b = Cellules(q);
        return CellulesDesBouts(dep, np, b.cellules, b.nombre, cellules);
    }

private:
    struct Entree {
        const NCSommet* sommet = nullptr;
        int nombre = 0;
        NCBox* cellules[8];
    };
    static constexpr int Gardees = 8;
    const Entree& Cellules(const NCSommet& s)
    {
        for (const Entree& e : m_entrees)
            if (e.sommet == &s) return e;
        Entree& e = m_entrees[m_prochaine];
        m_prochaine = (m_prochaine + 1) % Gardees;
        e.sommet = &s;
        e.nombre = m_grille.BoitesDuPoint(s, e.cellules);
        return e;
    }
    const NCBox3& m_grille;
    Entree m_entrees[Gardees];
    int m_prochaine = 0;
};

// The edge joining p and q in the first of the cells that lists it; its cell in cellule.
NCArete* TrouveDansCellules(NCBox* cellules[16], int n, const NCSommet* p, const NCSommet* q, NCBox** cellule)
{
    for (int i = 0; i < n; ++i) {
        if (NCArete* a = cellules[i]->TrouveArete(p, q)) {
            if (cellule) *cellule = cellules[i];
            return a;
        }
    }
    return nullptr;
}

bool JointSommets(const NCArete& a, const NCSommet* p, const NCSommet* q)
{
    return (a.sommets[0] == p && a.sommets[1] == q) || (a.sommets[0] == q && a.sommets[1] == p);
}

// The edges of a list that join two given vertices, in list order: the list's ends are compared
// by their links' codes while the sides asked about are few, a table of the edges sorted by
// their ends (and place) is searched once they are many (the facets around a vertex of high
// valence).
class AretesParBouts {
public:
    AretesParBouts(const std::vector<NCArete*>& aretes, size_t demandes) : m_aretes(aretes)
    {
        if (aretes.size() * demandes < 256) {
            m_codes.reserve(aretes.size());
            for (const NCArete* a : aretes) m_codes.push_back({a->sommets[0].Code(), a->sommets[1].Code()});
            return;
        }
        m_triees.reserve(aretes.size());
        for (size_t i = 0; i < aretes.size(); ++i) {
            const auto [bas, haut] = Bouts(aretes[i]->sommets[0], aretes[i]->sommets[1]);
            m_triees.push_back({bas, haut, i});
        }
        std::sort(m_triees.begin(), m_triees.end());
    }
    template <class F>
    void PourChacune(const NCSommet* p, const NCSommet* q, F f) const
    {
        if (m_triees.empty()) {
            const uint64_t cp = Lien<NCSommet>::CodeDe(p), cq = Lien<NCSommet>::CodeDe(q);
            for (size_t i = 0; i < m_codes.size(); ++i) {
                const auto [a, b] = m_codes[i];
                if ((a == cp && b == cq) || (a == cq && b == cp)) f(m_aretes[i]);
            }
            return;
        }
        const auto [bas, haut] = Bouts(p, q);
        for (auto i = std::lower_bound(m_triees.begin(), m_triees.end(), Cle{bas, haut, 0});
             i != m_triees.end() && i->bas == bas && i->haut == haut; ++i)
            f(m_aretes[i->rang]);
    }

private:
    struct Cle {
        uintptr_t bas, haut;
        size_t rang;
        bool operator<(const Cle& c) const { return std::tie(bas, haut, rang) < std::tie(c.bas, c.haut, c.rang); }
    };
    static std::pair<uintptr_t, uintptr_t> Bouts(const NCSommet* p, const NCSommet* q)
    {
        const uintptr_t a = reinterpret_cast<uintptr_t>(p), b = reinterpret_cast<uintptr_t>(q);
        return {std::min(a, b), std::max(a, b)};
    }
    const std::vector<NCArete*>& m_aretes;
    // The ends' codes of the edges in list order, for the linear search.
    std::vector<std::pair<uint32_t, uint32_t>> m_codes;
    std::vector<Cle> m_triees;
};

// Sets the neighbour slot of the edge in f (the first slot holding it).
void SetVoisineDeArete(NCFacette* f, const NCArete* a, NCFacette* voisine)
{
    if (!f) return;
    for (int j = 0; j < 3; ++j)
        if (f->aretes[j] == a) {
            f->voisines[j] = voisine;
            return;
        }
}

void VideLiens(NCFacette* f)
{
    for (int k = 0; k < 3; ++k) {
        // The edge may now lose this facet: a border count that follows the edges must see it.
        if (f->aretes[k]) NoteEntiteModifiee(f->aretes[k]);
        f->aretes[k] = nullptr;
        f->voisines[k] = nullptr;
    }
}

// Every facet forgets its cells and, active, its links: on several threads, but in table order
// while a border journal lists the edges that lose a facet.
void OublieFacettes(NCTableEntites<NCFacette>& table, bool enOrdre)
{
    NCFacette* facettes = table.GetElements();
    auto oublie = [facettes](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            facettes[i].OublieBoites();
            if (facettes[i].actif) VideLiens(&facettes[i]);
        }
    };
    if (enOrdre)
        oublie(0, table.GetNombre());
    else
        PourMorceaux(table.GetNombre(), 65536, oublie);
}

// Every cell's edge and facet lists emptied (its vertices stay).
void VideCellules(NCBox3& grille)
{
    PourCellules(grille, [](NCBox* c) {
        c->aretes.Vide();
        c->facettes.Vide();
    });
}

void Ensemble(const NCListeS<NCFacette*>& liste, EnsemblePointeurs& e)
{
    e.Vide(liste.GetNombre());
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) e.Insere(n->valeur);
}

// The edges made by LieFacettes, found by their two ends: an open-addressing table of edge
// numbers (the ends are read from the edges themselves), without a node per edge.
class AretesParCote {
public:
    AretesParCote(const NCArete* aretes, size_t nombre) : m_aretes(aretes)
    {
        size_t n = 16;
        while (n < 2 * nombre) n *= 2;
        m_cases.assign(n, -1);
        m_masque = n - 1;
    }
    NCArete* Trouve(const NCSommet* p, const NCSommet* q) const
    {
        for (size_t i = Case(p, q);; i = (i + 1) & m_masque) {
            const int k = m_cases[i];
            if (k < 0) return nullptr;
            const NCArete& a = m_aretes[k];
            if ((a.sommets[0] == p && a.sommets[1] == q) || (a.sommets[0] == q && a.sommets[1] == p))
                return const_cast<NCArete*>(&a);
        }
    }
    // The first slot of the side p q, to fetch it ahead of its Trouve call (the caller fetches,
    // as a call that only fetches may be dropped), and the edge it names for now, if any.
    const int* Premiere(const NCSommet* p, const NCSommet* q) const { return &m_cases[Case(p, q)]; }
    const NCArete* Occupant(const int* slot) const { return *slot < 0 ? nullptr : &m_aretes[*slot]; }
    // The edge's ends are set and no edge of the same ends is in the table.
    void Ajoute(const NCArete& a, int numero)
    {
        size_t i = Case(a.sommets[0], a.sommets[1]);
        while (m_cases[i] >= 0) i = (i + 1) & m_masque;
        m_cases[i] = numero;
    }

private:
    size_t Case(const NCSommet* p, const NCSommet* q) const
    {
        uint64_t a = uint64_t(reinterpret_cast<uintptr_t>(p)), b = uint64_t(reinterpret_cast<uintptr_t>(q));
        if (a > b) std::swap(a, b);
        uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b * 0xC2B2AE3D27D4EB4Full);
        return size_t(h ^ (h >> 31)) & m_masque;
    }
    const NCArete* m_aretes;
    std::vector<int> m_cases;
    size_t m_masque = 0;
};

// The cells of each active vertex, as BoitesDuPoint gives them, worked out once on several
// threads for a call that bins many sides (the grid and the positions do not change
// meanwhile); by vertex number. Each vertex keeps its block of cells (BlocDuPoint) in 8 bytes,
// its cells' pointers made from it when asked.
class CellulesDesSommets {
public:
    CellulesDesSommets(const NCBox3& grille, const NCTableEntites<NCSommet>& sommets, TamponsEtapes& tampons)
        : m_grille(grille), m_debut(sommets.GetElements()), m_nombre(sommets.GetNombre()),
          m_blocs(tampons.Prend<Bloc>(m_nombre))
    {
        // The cells of an inactive vertex are never read.
        PourMorceaux(UINT(m_nombre), Morceau, [&](UINT a, UINT b) {
            for (UINT k = a; k < b; ++k) m_blocs[k] = m_debut[k].actif ? Calcule(m_debut[k]) : Bloc{};
        });
    }
    // Read only once made (the vertices not worked out, inactive, outside the table or of a
    // block the 8 bytes cannot hold, are looked up each time), so that several threads may ask.
    int Cellules(const NCSommet& s, NCBox* boites[8]) const
    {
        const Bloc* b = Trouve(s);
        if (!b) return m_grille.BoitesDuPoint(s, boites);
        if (b->compte == 0) {
            for (int i = 0; i < 8; ++i) boites[i] = nullptr;
            return 0;
        }
        const int premiers[3] = {b->premiers[0], b->premiers[1], b->premiers[2]};
        const int derniers[3] = {premiers[0] + (b->etendues & 3), premiers[1] + ((b->etendues >> 2) & 3),
                                 premiers[2] + ((b->etendues >> 4) & 3)};
        return m_grille.BoitesDuBloc(premiers, derniers, boites);
    }
    // The vertex lies in a cell (its count alone is read).
    bool DansLaGrille(const NCSommet& s) const
    {
        const Bloc* b = Trouve(s);
        if (!b) {
            NCBox* boites[8];
            return m_grille.BoitesDuPoint(s, boites) > 0;
        }
        return b->compte > 0;
    }
    // The cells of the two ends of a side, each once (at most 16).
    int CellulesDuCote(const NCSommet& p, const NCSommet& q, NCBox* cellules[16]) const
    {
        NCBox* dep[8];
        NCBox* deq[8];
        const int np = Cellules(p, dep);
        const int nq = Cellules(q, deq);
        return CellulesDesBouts(dep, np, deq, nq, cellules);
    }

private:
    // The block's first cell, its extent past it along each axis (two bits each) and its count
    // of cells; a count of -1 where the block was not kept.
    struct Bloc {
        uint16_t premiers[3] = {0, 0, 0};
        uint8_t etendues = 0;
        int8_t compte = -1;
    };
    static_assert(sizeof(Bloc) == 8);
    Bloc Calcule(const NCSommet& s) const
    {
        Bloc b;
        int premiers[3], derniers[3];
        if (!m_grille.BlocDuPoint(s, premiers, derniers)) {
            b.compte = 0;
            return b;
        }
        int etendues = 0;
        for (int a = 0; a < 3; ++a) {
            const int e = derniers[a] - premiers[a];
            if (premiers[a] > 0xFFFF || e > 3) return b;
            b.premiers[a] = uint16_t(premiers[a]);
            etendues |= e << (2 * a);
        }
        b.etendues = uint8_t(etendues);
        NCBox* boites[8];
        b.compte = int8_t(m_grille.BoitesDuBloc(premiers, derniers, boites));
        return b;
    }
    const Bloc* Trouve(const NCSommet& s) const
    {
        const size_t k = size_t(&s - m_debut);
        if (&s < m_debut || k >= m_nombre || m_blocs[k].compte < 0) return nullptr;
        return &m_blocs[k];
    }
    const NCBox3& m_grille;
    const NCSommet* m_debut;
    size_t m_nombre;
    TamponsEtapes::Tampon<Bloc> m_blocs;
};

// The cells hold only the edges made here, one a pair of ends, each binned in the
// cells of its two ends: the edge of a side found in those cells is the one this call
// made for the same pair, so it is looked up by its ends instead of by a walk of the
// cells' lists. A side whose ends lie in no cell finds no edge, as in the cells.
void LieEnSerie(NCFacette* facettes, UINT nf, NCProgress& progression, NCTableEntites<NCArete>& tabAretes,
                const CellulesDesSommets& cellulesSommets)
{
    AretesParCote parCote(tabAretes.GetElements(), size_t(nf) * 3 / 2 + 1);
    constexpr UINT Avance = 16;
    for (UINT i = 0; i < nf; ++i) {
        progression.Element(int(i));
        // The slots and the edges are read at random: those of the sides of facets further
        // on are fetched meanwhile, the slots first, then the edges they name by then.
        if (i + 2 * Avance < nf && facettes[i + 2 * Avance].actif) {
            const NCFacette& g = facettes[i + 2 * Avance];
            for (int k = 0; k < 3; ++k) __builtin_prefetch(parCote.Premiere(g.sommets[k], g.sommets[(k + 1) % 3]));
        }
        if (i + Avance < nf && facettes[i + Avance].actif) {
            const NCFacette& g = facettes[i + Avance];
            for (int k = 0; k < 3; ++k)
                if (const NCArete* a = parCote.Occupant(parCote.Premiere(g.sommets[k], g.sommets[(k + 1) % 3])))
                    __builtin_prefetch(a->sommets);
        }
        NCFacette* f = &facettes[i];
        if (!f->actif) continue;
        for (int k = 0; k < 3; ++k) {
            NCSommet* p = f->sommets[k];
            NCSommet* q = f->sommets[(k + 1) % 3];
            const int e = (k + 2) % 3;
            if (!p || !q) continue;
            // The side's cells are read only for a new edge: one found needs only to know
            // that they are not none.
            const bool dansLaGrille = cellulesSommets.DansLaGrille(*p) || cellulesSommets.DansLaGrille(*q);
            if (dansLaGrille) {
                if (NCArete* a = parCote.Trouve(p, q)) {
                    a->facettes[1] = f;
                    f->aretes[e] = a;
                    f->voisines[e] = a->facettes[0];
                    SetVoisineDeArete(a->facettes[0], a, f);
                    continue;
                }
            }
            NCBox* cellules[16];
            const int n = dansLaGrille ? cellulesSommets.CellulesDuCote(*p, *q, cellules) : 0;
            // The table holds three edges a facet: it never moves here.
            NCArete* a = tabAretes.AjouteElement();
            a->Reinitialise();
            a->numero = int(tabAretes.GetNombre()) - 1;
            a->actif = 1;
            for (int c = 0; c < n; ++c) cellules[c]->AjouteArete(a);
            a->sommets[0] = p;
            a->sommets[1] = q;
            a->facettes[0] = f;
            f->aretes[e] = a;
            if (n > 0) parCote.Ajoute(*a, a->numero);
        }
    }
}

// The same edges and links as LieEnSerie, worked out on several threads (the edges are not
// binned in the cells of their ends, which LieEnSerie does as it goes): side
// s = 3 i + k of facet i (corners k and k + 1, edge slot (k + 2) % 3) is grouped with the
// sides of the same two ends by its lower numbered end, and the first side of a group in
// facet order makes the edge that the later ones find. The edges are numbered in the order
// their sides come, and the last side of a group is the one the edge and its first facet keep
// as they would after the walk. False, with nothing changed, when a corner lies outside the
// vertex table or an active facet has a corner twice (where a facet's two sides could share
// an edge, the walk's order of links decides).
bool LieEnParallele(NCFacette* facettes, UINT nf, NCTableEntites<NCSommet>& tabSommets,
                    NCTableEntites<NCArete>& tabAretes, const CellulesDesSommets& cellulesSommets,
                    TamponsEtapes& tampons)
{
    const NCSommet* base = tabSommets.GetElements();
    const UINT nv = tabSommets.GetNombre();
    const size_t ns = 3 * size_t(nf);
    if (ns >= size_t(1) << 31) return false;
    // Per side: SansArete (no edge), HorsGrille (ends in no cell: an edge of its own), the
    // side itself (first of its group, alone), an earlier side (the group's first) or a later
    // one (the group's last, on its first side).
    constexpr int SansArete = -2, HorsGrille = -1;
    const TamponsEtapes::Tampon<int> autre = tampons.Prend<int>(ns);
    const TamponsEtapes::Tampon<uint32_t> comptes = tampons.Prend<uint32_t>(size_t(nv) + 1);
    std::fill(comptes.begin(), comptes.end(), 0u);
    auto compte = [&](size_t v) { return std::atomic_ref<uint32_t>(comptes[v]); };
    std::atomic<bool> invalide{false};
    auto bout = [&](const NCSommet* s) { return uint32_t(s - base); };
    PourMorceaux(nf, Morceau, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            const NCFacette& f = facettes[i];
            for (int k = 0; k < 3; ++k) autre[3 * size_t(i) + size_t(k)] = SansArete;
            if (!f.actif) continue;
            for (int k = 0; k < 3; ++k) {
                const NCSommet* s = f.sommets[k];
                if (s && (s < base || s >= base + nv || s == f.sommets[(k + 1) % 3])) {
                    invalide.store(true, std::memory_order_relaxed);
                    return;
                }
            }
            for (int k = 0; k < 3; ++k) {
                const NCSommet* p = f.sommets[k];
                const NCSommet* q = f.sommets[(k + 1) % 3];
                if (!p || !q) continue;
                const size_t s = 3 * size_t(i) + size_t(k);
                if (!cellulesSommets.DansLaGrille(*p) && !cellulesSommets.DansLaGrille(*q)) {
                    autre[s] = HorsGrille;
                    continue;
                }
                autre[s] = int(s);
                compte(std::min(bout(p), bout(q))).fetch_add(1, std::memory_order_relaxed);
            }
        }
    });
    if (invalide.load()) return false;

    // The sides by lower end: each end's run of (other end, side), sorted, so that a group is
    // a run of one other end in side order.
    const TamponsEtapes::Tampon<uint32_t> debuts = tampons.Prend<uint32_t>(size_t(nv) + 1);
    uint32_t total = 0;
    for (UINT v = 0; v < nv; ++v) {
        debuts[v] = total;
        total += comptes[v];
        comptes[v] = debuts[v];
    }
    debuts[nv] = total;
    struct Cote {
        uint32_t autreBout;
        uint32_t cote;
    };
    TamponsEtapes::Tampon<Cote> cotes = tampons.Prend<Cote>(total);
    PourMorceaux(nf, Morceau, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i)
            for (int k = 0; k < 3; ++k) {
                const size_t s = 3 * size_t(i) + size_t(k);
                if (autre[s] < 0) continue;
                const uint32_t p = bout(facettes[i].sommets[k]), q = bout(facettes[i].sommets[(k + 1) % 3]);
                const uint32_t place = compte(std::min(p, q)).fetch_add(1, std::memory_order_relaxed);
                cotes[place] = {std::max(p, q), uint32_t(s)};
            }
    });
    PourMorceaux(nv, Morceau, [&](UINT debut, UINT fin) {
        for (UINT v = debut; v < fin; ++v) {
            Cote* d = cotes.get() + debuts[v];
            Cote* f = cotes.get() + debuts[v + 1];
            std::sort(d, f, [](const Cote& x, const Cote& y) {
                return x.autreBout != y.autreBout ? x.autreBout < y.autreBout : x.cote < y.cote;
            });
            for (Cote* premier = d; premier < f;) {
                Cote* c = premier + 1;
                for (; c < f && c->autreBout == premier->autreBout; ++c) autre[c->cote] = int(premier->cote);
                autre[premier->cote] = int(c[-1].cote);
                premier = c;
            }
        }
    });
    cotes.Rend();

    // The edges numbered in side order.
    auto cree = [&](size_t s) { return autre[s] == HorsGrille || autre[s] >= int(s); };
    const TamponsEtapes::Tampon<int> numeros = tampons.Prend<int>(ns);
    std::fill(numeros.begin(), numeros.end(), -1);
    const UINT nombre = NumeroteSi(ns, cree, numeros.get());

    // The edges and links, each side writing its own facet slot and a first side its edge.
    if (nombre > 0) tabAretes.Acces(nombre - 1);
    NCArete* aretes = tabAretes.GetElements();
    PourMorceaux(nf, Morceau, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            NCFacette* f = &facettes[i];
            for (int k = 0; k < 3; ++k) {
                const size_t s = 3 * size_t(i) + size_t(k);
                const int o = autre[s];
                const int e = (k + 2) % 3;
                if (o == SansArete) continue;
                if (o >= 0 && o < int(s)) {
                    f->aretes[e] = &aretes[numeros[size_t(o)]];
                    f->voisines[e] = &facettes[size_t(o) / 3];
                    continue;
                }
                NCArete* a = &aretes[numeros[s]];
                a->Reinitialise();
                a->numero = numeros[s];
                a->actif = 1;
                a->sommets[0] = f->sommets[k];
                a->sommets[1] = f->sommets[(k + 1) % 3];
                a->facettes[0] = f;
                f->aretes[e] = a;
                if (o > int(s)) {
                    a->facettes[1] = &facettes[size_t(o) / 3];
                    f->voisines[e] = a->facettes[1];
                }
            }
        }
    });
    return true;
}

} // namespace

void NCPolyedre::PrepareTableAretes()
{
    const UINT besoin = 3 * tabFacettes->GetNombre();
    NCArete* a = tabAretes->GetElements();
    // Each edge is reset on its own, but the sewing records go back to their side store in
    // table order: the edges without records go on several threads, then those with records,
    // in order.
    const UINT construits = a ? tabAretes->Construits() : 0;
    std::vector<std::vector<UINT>> avecRecords(size_t(construits / Morceau + 1));
    PourMorceaux(construits, Morceau, [&](UINT debut, UINT fin) {
        std::vector<UINT>& records = avecRecords[debut / Morceau];
        for (UINT i = debut; i < fin; ++i) {
            if (a[i].AAnnexes())
                records.push_back(i);
            else
                a[i].Reinitialise();
        }
    });
    for (const std::vector<UINT>& records : avecRecords)
        for (UINT i : records) a[i].Reinitialise();
    tabAretes->RAZ();
    if (tabAretes->Capacite() < besoin) {
        if (void* reserve = reserveAretes) {
            reserveAretes = nullptr;
            tabAretes->Dimensionne(besoin, reserve);
        } else {
            tabAretes->Dimensionne(besoin);
        }
    }
    LibereReserveAretes();
    if (journalBords) AttacheEntites();
}

// The sides are linked on several threads where the grid keeps no index and no window
// follows the progress (a stop request then leaves the links the walk made so far).
void NCPolyedre::LieFacettes()
{
    NoteChangement();
    NCFacette* facettes = tabFacettes->GetElements();
    const UINT nf = tabFacettes->GetNombre();
    progression.DebutEtape(int(nf), 5);
    // A closed mesh has three edges for two facets.
    tabAretes->ConstruitAvance(AretesAvance(nf));
    CellulesDesSommets cellulesSommets(grille, *tabSommets, tamponsEtapes);
    const bool parallele = grille.grille && !grille.indexOuvert && !progression.Rapporte() &&
                           LieEnParallele(facettes, nf, *tabSommets, *tabAretes, cellulesSommets, tamponsEtapes);
    if (!parallele) LieEnSerie(facettes, nf, progression, *tabAretes, cellulesSommets);
    // The linking's arrays (some 40 bytes a facet) go back to the heap before the binning takes
    // its own, which then reuses their pages; the ends' cells stay (their array is taken).
    tamponsEtapes.Vide();
    NCArete* aretes = tabAretes->GetElements();
    // The ends' cells are those worked out above: the grid did not change meanwhile. A
    // facet's cells start from its edges' lists, so the edges are binned first: in the cells of
    // their ends (where LieEnSerie did not), then in the others they cross.
    auto cellulesArete = [&](UINT i, int phase, std::vector<NCBox*>& c) {
        const NCArete& a = aretes[i];
        if (!a.actif) return;
        NCBox* bouts[16];
        int n = 0;
        if (phase == 1 && parallele) {
            // The first phase put the ends' cells in the edge's list.
            for (CelluleEntite b = a.boites.GetPremier(); b && n < 16; b = b->Suivant()) bouts[n++] = b->valeur;
        } else {
            n = cellulesSommets.CellulesDuCote(*a.sommets[0], *a.sommets[1], bouts);
        }
        if (phase == 0 && parallele)
            c.insert(c.end(), bouts, bouts + n);
        else
            grille.CellulesArete(a, bouts, n, c);
    };
    auto cellulesFacette = [&](UINT i, int, std::vector<NCBox*>& c) {
        facettes[i].numero = int(i);
        if (facettes[i].actif) grille.CellulesFacette(facettes[i], c);
    };
    if (grille.grille && !grille.indexOuvert) {
        BineEnParallele(grille, aretes, tabAretes->GetNombre(), &NCBox::aretes, parallele ? 2 : 1, cellulesArete);
        BineEnParallele(grille, facettes, nf, &NCBox::facettes, 1, cellulesFacette);
        return;
    }
    std::vector<NCBox*> c;
    for (UINT i = 0; i < tabAretes->GetNombre(); ++i) {
        c.clear();
        cellulesArete(i, 1, c);
        for (NCBox* b : c) b->AjouteArete(&aretes[i]);
    }
    for (UINT i = 0; i < nf; ++i) {
        c.clear();
        cellulesFacette(i, 0, c);
        for (NCBox* b : c) b->AjouteFacette(&facettes[i]);
    }
}

// Any former edges and facet binning are dropped first, so that a second call never
// leaves cells pointing at reused edge slots.
void NCPolyedre::CalculeVoisins(float)
{
    NoteChangement();
    // The cells' edge and facet lists are emptied whole below: the entities forget their
    // cells instead of being taken out one by one (which costs a cell walk each).
    OublieFacettes(*tabFacettes, journalBords != nullptr);
    VideCellules(grille);
    PrepareTableAretes();
    LieFacettes();
}

// The vertex proximity records name edges that this rebuild replaces: they are
// dropped with the edges.
void NCPolyedre::RecalculeVoisins()
{
    NoteChangement();
    // Outside the pipeline's first steps no arrays are kept past the rebuild.
    TamponsEtapes::PorteeVide vide(tamponsEtapes);
    // As in CalculeVoisins, the cells' edge and facet lists are emptied whole. A vertex's record
    // reaches into the edges that name it: the records go in table order.
    OublieFacettes(*tabFacettes, journalBords != nullptr);
    // The vertices that hold a record are found on several threads, then dropped in order.
    NCSommet* sommets = tabSommets->GetElements();
    for (UINT i :
         IndicesRetenus(tabSommets->GetNombre(), [sommets](UINT k) { return sommets[k].Projection() != nullptr; }))
        sommets[i].SupprimeProjection();
    NCArete* aretes = tabAretes->GetElements();
    PourMorceaux(tabAretes->GetNombre(), 65536, [aretes](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            aretes[i].OublieBoites();
            if (aretes[i].actif) aretes[i].facettes[0] = aretes[i].facettes[1] = nullptr;
        }
    });
    VideCellules(grille);
    PrepareTableAretes();
    LieFacettes();
}

void NCPolyedre::RecalculeVoisinsLocaux(NCListeS<NCFacette*>& liste)
{
    NoteChangement();
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur) VideLiens(n->valeur);
    EnsemblePointeurs dansListe;
    Ensemble(liste, dansListe);

    std::vector<NCArete*> liees; // A: the edges linked by this call
    EnsemblePointeurs estLiee;
    std::vector<NCFacette*> exterieures; // N: outside facets sharing an edge
    EnsemblePointeurs estExterieure;
    std::vector<NCFacette*> voisinesCellule;
    CellulesRecentes recentes(grille);

    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) {
        NCFacette* f = n->valeur;
        if (!f || !f->actif) continue;
        for (int k = 0; k < 3; ++k) {
            NCSommet* p = f->sommets[k];
            NCSommet* q = f->sommets[(k + 1) % 3];
            const int e = (k + 2) % 3;
            if (!p || !q) continue;
            NCBox* cellules[16];
            const int nc = recentes.CellulesDuCote(*p, *q, cellules);
            NCBox* cellule = nullptr;
            NCArete* a = TrouveDansCellules(cellules, nc, p, q, &cellule);
            if (!a) {
                NCArete* tab = tabAretes->GetElements();
                for (UINT i = 0; i < tabAretes->GetNombre() && !a; ++i)
                    if (JointSommets(tab[i], p, q)) a = &tab[i];
                if (a) {
                    a->actif = 1;
                    a->RetireDesBoites();
                } else {
                    bool deplace = false;
                    a = NouvelleArete(deplace);
                    if (deplace) throw ETAPE_IMPOSSIBLE;
                    a->sommets[0] = p;
                    a->sommets[1] = q;
                }
                grille.AjouteArete(a);
                // Found again through its cells; a vertex outside every cell keeps the
                // edge without a cell to scan.
                NCArete* b = TrouveDansCellules(cellules, nc, p, q, &cellule);
                if (b) a = b;
            }
            a->actif = 1;
            if (estLiee.Insere(a)) {
                liees.push_back(a);
                a->facettes[0] = f;
                a->facettes[1] = nullptr;
                f->aretes[e] = a;
                if (!cellule) continue;
                // A facet with a side joining both ends of the edge has both.
                cellule->FacettesDuCote(a->sommets[0], a->sommets[1], voisinesCellule);
                for (NCFacette* g : voisinesCellule) {
                    if (!g->actif || dansListe.Contient(g)) continue;
                    for (int j = 0; j < 3; ++j) {
                        if (!a->APourSommet(g->sommets[j]) || !a->APourSommet(g->sommets[(j + 1) % 3])) continue;
                        if (g->sommets[j] == g->sommets[(j + 1) % 3]) continue;
                        if (g->aretes[(j + 2) % 3]) NoteEntiteModifiee(g->aretes[(j + 2) % 3]);
                        g->aretes[(j + 2) % 3] = a;
                        if (estExterieure.Insere(g)) exterieures.push_back(g);
                    }
                }
            } else {
                a->facettes[1] = f;
                f->aretes[e] = a;
                f->voisines[e] = a->facettes[0];
                SetVoisineDeArete(a->facettes[0], a, f);
            }
        }
    }

    NCFacette* graine = nullptr;
    const AretesParBouts parBouts(liees, exterieures.size());
    for (NCFacette* g : exterieures) {
        for (int j = 0; j < 3; ++j) {
            const NCSommet* p = g->sommets[j];
            const NCSommet* q = g->sommets[(j + 1) % 3];
            const int e = (j + 2) % 3;
            parBouts.PourChacune(p, q, [&](NCArete* a) {
                NCFacette* r = a->facettes[0];
                if (g->aretes[e]) NoteEntiteModifiee(g->aretes[e]);
                g->aretes[e] = a;
                g->voisines[e] = r;
                a->facettes[1] = g;
                SetVoisineDeArete(r, a, g);
                if (!r) return;
                if (!graine) graine = r;
                NCFacette::OrienteVoisine(*g, *a, e, *r);
            });
        }
    }

    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur)
            for (NCArete* a : n->valeur->aretes)
                if (a) a->MetAJourType();
    for (NCFacette* g : exterieures)
        for (NCArete* a : g->aretes)
            if (a) a->MetAJourType();

    if (!graine) return;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur) n->valeur->marque = 0;
    PropageOrientation(graine, liste);
}

void NCPolyedre::RecalculeVoisinsAutour(NCListeS<NCFacette*>& liste)
{
    NoteChangement();
    constexpr BYTE Visite = 4;
    NCListeS<NCFacette*> autour;
    std::vector<NCSommet*> visites;
    NCListeS<NCFacette*> incidentes;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) {
        NCFacette* f = n->valeur;
        if (!f || !f->actif) continue;
        for (NCSommet* s : f->sommets) {
            if (!s || (s->marque & Visite)) continue;
            s->marque |= Visite;
            visites.push_back(s);
            s->FacettesIncidentes(incidentes);
            for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
                if (m->valeur->actif) AjouteUnique(autour, m->valeur);
        }
    }
    for (NCSommet* s : visites) s->marque &= BYTE(~Visite);
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur) AjouteUnique(autour, n->valeur);
    RecalculeVoisinsLocaux(autour);
}

void NCPolyedre::RecalculeVoisinsParBoites(NCListeS<NCFacette*>& liste)
{
    NoteChangement();
    constexpr BYTE Visite = 0x40;
    std::vector<NCBox*> cellules;
    for (NCNoeudListeS<NCFacette*>* n = liste.GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur) continue;
        for (CelluleEntite b = n->valeur->boites.GetPremier(); b; b = b->Suivant()) {
            bool deja = false;
            for (NCBox* c : cellules) deja = deja || c == b->valeur;
            if (!deja) cellules.push_back(b->valeur);
        }
    }
    NCListeS<NCFacette*> facettes;
    for (NCBox* c : cellules) {
        const UINT nbf = c->facettes.GetNombre();
        for (UINT i = 0; i < nbf; ++i) {
            NCFacette* f = *c->facettes.Element(i);
            if (!f || (f->marque & Visite)) continue;
            f->marque |= Visite;
            *facettes.AjouteElement() = f;
        }
    }
    for (NCNoeudListeS<NCFacette*>* n = facettes.GetPremier(); n; n = n->Suivant()) n->valeur->marque &= BYTE(~Visite);
    RecalculeVoisinsLocaux(facettes);
}

// Depth first over the neighbours, with an explicit stack so that a long chain of
// facets cannot exhaust the call stack; the visiting order is that of the recursion.
int NCPolyedre::PropageOrientation(NCFacette* depart, NCListeS<NCFacette*>& liste, int* inversions)
{
    if (!depart) return 0;
    EnsemblePointeurs dansListe;
    Ensemble(liste, dansListe);
    auto candidate = [&](const NCFacette* g) { return g && g->actif && g->marque != 1 && dansListe.Contient(g); };

    struct Cadre {
        NCFacette* f;
        int i;
    };
    std::vector<Cadre> pile{{depart, 0}};
    int atteintes = 0;
    while (!pile.empty()) {
        Cadre& cadre = pile.back();
        if (cadre.i > 2) {
            pile.pop_back();
            continue;
        }
        NCFacette* f = cadre.f;
        const int i = cadre.i++;
        NCFacette* g = f->voisines[i];
        if (!candidate(g)) continue;
        NCArete* a = f->aretes[i];
        if (!a || !a->actif) continue;
        if (NCFacette::OrienteVoisine(*f, *a, i, *g) && inversions) ++*inversions;
        g->marque = 1;
        ++atteintes;
        bool suite = false;
        for (NCFacette* h : g->voisines) suite = suite || candidate(h);
        if (suite) pile.push_back({g, 0});
    }
    return atteintes;
}

} // namespace NCPolyTool
