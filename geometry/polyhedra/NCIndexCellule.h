#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/polyhedra/ListeCellule.h"
#include "geometry/polyhedra/TamponsEtapes.h"

namespace NCPolyTool {

class NCArete;
class NCBox;
class NCFacette;
class NCSommet;

// The entities of one grid cell by their vertices, for a step that asks the cell over and
// over for the edges and facets of a vertex: a cell of a dense region lists thousands of
// entities, of which a vertex has a handful. For each vertex, the positions in the cell's
// lists of the entities that have it as an end or corner, in increasing order, which is the
// order of the lists themselves: entries are appended, and an entity taken out of the cell
// leaves a hole (a null entry) instead of moving the later ones down, so that positions
// hold until the grid closes the index and packs the lists again. The keys are the
// entity's vertices when it entered the cell, or those it was filed under again when they
// changed in place (RecleArete, RecleFacette).
//
// The vertices are found in open-addressing tables of their own, small entries that name the
// vertex's positions in a dense array (which holds the first few of them in place): building
// the index of a cell costs no allocation per vertex. The vertex list itself is filed only
// when a vertex enters or leaves the cell (most cells are only asked about their edges and
// facets). The tables are taken from the arena given (the heap without one).
class NCIndexCellule {
public:
    explicit NCIndexCellule(AreneTampons* arene = nullptr) : m_sommets(arene), m_aretes(arene), m_facettes(arene) {}
    NCIndexCellule(const NCIndexCellule&) = delete;
    NCIndexCellule& operator=(const NCIndexCellule&) = delete;

    // When the index was last asked, on the grid's count (NCBox3::UsageIndex).
    uint64_t usage = 0;

    // The positions filed under one vertex, increasing: the first few in the entry itself,
    // all of them in an array of the arena once they outgrow it (given back by Libere: the
    // table that holds the positions knows the arena).
    class Positions {
    public:
        Positions() = default;
        Positions(Positions&& autre) noexcept;
        Positions& operator=(Positions&&) = delete;
        Positions(const Positions&) = delete;
        Positions& operator=(const Positions&) = delete;

        const uint32_t* begin() const { return m_tas ? m_tas : m_place; }
        const uint32_t* end() const { return begin() + m_nombre; }
        uint32_t* begin() { return m_tas ? m_tas : m_place; }
        uint32_t* end() { return begin() + m_nombre; }
        size_t size() const { return m_nombre; }
        bool empty() const { return m_nombre == 0; }
        // The position among the others in order.
        void Insere(uint32_t position, AreneTampons* arene);
        // A position beyond all the others.
        void Ajoute(uint32_t position, AreneTampons* arene)
        {
            if (m_nombre == m_capacite) Agrandit(arene);
            begin()[m_nombre++] = position;
        }
        void Efface(size_t rang);
        // Gives the array back (none left).
        void Libere(AreneTampons* arene);

    private:
        void Agrandit(AreneTampons* arene);
        static constexpr uint32_t Place = 8;
        uint32_t m_nombre = 0;
        uint32_t m_capacite = Place;
        uint32_t* m_tas = nullptr;
        uint32_t m_place[Place] = {};
    };

    // From the cell's lists as they stand (holes included); false when an edge or facet is
    // listed twice in one list (a position would no longer name one entry): the cell is then
    // walked.
    bool Construit(NCBox& cellule);
    // Files the cell's vertex list, once, before a vertex is taken out; false when a vertex is
    // listed twice (as for Construit).
    bool DeposeSommets(NCBox& cellule);

    // The entity was just appended at the end of its list; false when the cell listed it
    // already.
    bool AjouteSommet(NCBox& cellule, NCSommet* s);
    bool AjouteArete(NCBox& cellule, NCArete* a);
    bool AjouteFacette(NCBox& cellule, NCFacette* f);
    // The position of the entity's entry in its list, taken out of the index; -1 when the
    // index does not hold it (a vertex: after DeposeSommets).
    int64_t RetireSommet(const NCSommet* s);
    int64_t RetireArete(const NCArete* a);
    int64_t RetireFacette(const NCFacette* f);

    // The entity's vertices changed in the cell: its position is filed under the new ones
    // instead of the former; false when the index did not hold it under those.
    bool RecleArete(const NCArete* a, NCSommet* const (&anciens)[2]);
    bool RecleFacette(const NCFacette* f, NCSommet* const (&anciens)[3]);

    // Whether a facet with one corner three times was ever filed (until the index goes): any
    // other facet whose corners all lie among three distinct vertices is filed under two of them.
    bool FacetteDUnSommet() const { return m_facetteDUnSommet; }

    // The positions of the entries whose entity has v, increasing; null when none.
    const Positions* Aretes(const NCSommet* v) const { return Cherche(m_aretes, v); }
    const Positions* Facettes(const NCSommet* v) const { return Cherche(m_facettes, v); }

    // The entry at a position of the lists (null for a hole).
    ListeCellule<NCSommet*>::Reference Sommet(uint32_t position) { return m_lienSommets.Entree(position); }
    ListeCellule<NCArete*>::Reference Arete(uint32_t position) { return m_lienAretes.Entree(position); }
    ListeCellule<NCFacette*>::Reference Facette(uint32_t position) { return m_lienFacettes.Entree(position); }

private:
    // The cell list whose entries the positions name (its array may move as it grows).
    template <class T>
    struct Lien {
        ListeCellule<T*>* liste = nullptr;
        void Suit(ListeCellule<T*>& l) { liste = &l; }
        typename ListeCellule<T*>::Reference Entree(uint32_t position) { return *liste->Element(position); }
    };
    // A value by vertex (the null vertex included), with linear probing; a vertex once filed
    // keeps its entry, as an empty value, until the index goes.
    template <class V>
    class ParSommet {
    public:
        explicit ParSommet(AreneTampons* arene) : m_cases(Allocateur<Case>(arene)), m_valeurs(Allocateur<V>(arene)) {}
        ParSommet(const ParSommet&) = delete;
        ParSommet& operator=(const ParSommet&) = delete;
        ~ParSommet();
        AreneTampons* Arene() const { return m_cases.get_allocator().arene; }
        // The vertex's value, or null when it was never filed.
        V* Trouve(const NCSommet* v);
        const V* Trouve(const NCSommet* v) const { return const_cast<ParSommet*>(this)->Trouve(v); }
        // The vertex's value, filed with a default value when it was not (here, to be inlined:
        // the index build asks it for every end and corner of a cell's entities).
        V& operator[](const NCSommet* v)
        {
            if (!v) {
                m_avecNul = true;
                return m_nul;
            }
            if (4 * (m_valeurs.size() + 1) > 3 * m_cases.size()) Agrandit(std::max<size_t>(16, 2 * m_cases.size()));
            const size_t masque = m_cases.size() - 1;
            for (size_t i = Premiere(v);; i = (i + 1) & masque) {
                Case& c = m_cases[i];
                if (c.cle == v) return m_valeurs[c.rang];
                if (c.cle) continue;
                c.cle = v;
                c.rang = uint32_t(m_valeurs.size());
                return m_valeurs.emplace_back();
            }
        }
        // Room for about n vertices before the table grows.
        void Prevoit(size_t n);

    private:
        struct Case {
            const NCSommet* cle = nullptr;
            uint32_t rang = 0;
        };
        size_t Premiere(const NCSommet* v) const
        {
            const uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(v)) * 0x9E3779B97F4A7C15ull;
            return size_t(h ^ (h >> 29)) & (m_cases.size() - 1);
        }
        void Agrandit(size_t cases);
        template <class T>
        using Allocateur = AreneTampons::Allocateur<T>;
        // The cases name the values by rank, in the order the vertices were first filed.
        std::vector<Case, Allocateur<Case>> m_cases;
        std::vector<V, Allocateur<V>> m_valeurs;
        bool m_avecNul = false;
        V m_nul{};
    };
    using Table = ParSommet<Positions>;
    static const Positions* Cherche(const Table& t, const NCSommet* v)
    {
        const Positions* p = t.Trouve(v);
        return !p || p->empty() ? nullptr : p;
    }
    // Files the vertex at a position of the vertex list; false when it is filed already.
    bool Depose(const NCSommet* s, uint32_t position);
    // Files the position under each distinct vertex of the entity; false when one of them
    // already names the entity (a second entry of it).
    template <class T, class S, std::size_t N>
    static bool Range(Table& t, Lien<T>& lien, T* e, const S (&sommets)[N], uint32_t position);
    // The same while the index is built, the position beyond all those filed: an earlier entry
    // of the entity would be filed under its first vertex, the only file searched.
    template <class T, class S, std::size_t N>
    static bool RangeEnFin(Table& t, Lien<T>& lien, const T* e, const S (&sommets)[N], uint32_t position);
    // Takes the entity's position out from under each of its vertices; -1 when absent.
    template <class T, class S, std::size_t N>
    static int64_t Enleve(Table& t, Lien<T>& lien, const T* e, const S (&sommets)[N]);

    // A vertex's position in the vertex list plus one; 0 when not filed or taken out.
    ParSommet<uint32_t> m_sommets;
    bool m_sommetsDeposes = false;
    bool m_facetteDUnSommet = false;
    void NoteCoins(const NCFacette* f);
    Table m_aretes;
    Table m_facettes;
    Lien<NCSommet> m_lienSommets;
    Lien<NCArete> m_lienAretes;
    Lien<NCFacette> m_lienFacettes;
};

} // namespace NCPolyTool
