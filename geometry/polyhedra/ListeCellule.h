#pragma once
// The entities binned in one grid cell: one array, read and walked in place, that grows by
// doubling as entities come in, or is sized ahead when the binning knows its count. While the
// grid keeps an index, an entity taken out leaves a hole (a null entry) instead of moving the
// later ones down, so that the positions the index files stay valid.
//
// An entry is 4 bytes where a pointer takes 8: the entity's distance from the list's base in
// steps of the entity's alignment. A list's entities lie in one table (or near one another),
// well within the 16 GiB either side of the base that an entry reaches; a list given an entity
// beyond takes a new base halfway across its entities, and one whose entities would be spread
// wider than 32 GiB refuses it (std::length_error), unchanged. The entries are read and set as
// pointers (Lit, Pose, the walk's values, Element's reference).
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

// T is the entry type (a pointer to the entity).
template <class T>
class ListeCellule {
    static_assert(std::is_pointer_v<T>);
    using Entite = std::remove_pointer_t<T>;
    static constexpr std::intptr_t Pas = std::intptr_t(alignof(Entite));
    static constexpr int32_t Nul = INT32_MIN;

public:
    // An entry read as its pointer and set from one.
    class Reference {
    public:
        Reference(ListeCellule& liste, UINT i) : m_liste(&liste), m_i(i) {}
        operator T() const { return m_liste->Lit(m_i); }
        Reference& operator=(T e)
        {
            m_liste->Pose(m_i, e);
            return *this;
        }
        Reference& operator=(const Reference& autre) { return *this = T(autre); }
        T operator->() const { return m_liste->Lit(m_i); }

    private:
        ListeCellule* m_liste;
        UINT m_i;
    };
    // The place of an entry, read and set through *.
    class Place {
    public:
        Place(ListeCellule& liste, UINT i) : m_liste(&liste), m_i(i) {}
        Reference operator*() const { return Reference(*m_liste, m_i); }

    private:
        ListeCellule* m_liste;
        UINT m_i;
    };
    class PlaceLue {
    public:
        PlaceLue(const ListeCellule& liste, UINT i) : m_liste(&liste), m_i(i) {}
        T operator*() const { return m_liste->Lit(m_i); }

    private:
        const ListeCellule* m_liste;
        UINT m_i;
    };
    // The walk of the entries in order, each given as its pointer (null for a hole).
    class Iterateur {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;
        Iterateur() = default;
        Iterateur(const ListeCellule* liste, const int32_t* ici) : m_liste(liste), m_ici(ici) {}
        T operator*() const { return m_liste->Decode(*m_ici); }
        Iterateur& operator++()
        {
            ++m_ici;
            return *this;
        }
        Iterateur operator++(int)
        {
            Iterateur avant = *this;
            ++m_ici;
            return avant;
        }
        bool operator==(const Iterateur& autre) const { return m_ici == autre.m_ici; }
        bool operator!=(const Iterateur& autre) const { return m_ici != autre.m_ici; }

    private:
        const ListeCellule* m_liste = nullptr;
        const int32_t* m_ici = nullptr;
    };

    ListeCellule() = default;
    ListeCellule(const ListeCellule&) = delete;
    ListeCellule& operator=(const ListeCellule&) = delete;
    ~ListeCellule() { std::free(m_elements); }

    UINT GetNombre() const { return m_nombre; }
    // The entry at a position below the count.
    T Lit(UINT i) const { return Decode(m_elements[i]); }
    void Pose(UINT i, T e) { m_elements[i] = Code(e); }
    Place Element(UINT i) { return Place(*this, i); }
    PlaceLue Element(UINT i) const { return PlaceLue(*this, i); }
    Iterateur begin() const { return Iterateur(this, m_elements); }
    Iterateur end() const { return Iterateur(this, m_elements + m_nombre); }

    void Ajoute(T e)
    {
        const int32_t code = Code(e);
        if (m_nombre == m_capacite) Prevoit(m_capacite ? 2 * m_capacite : Initiale);
        m_elements[m_nombre++] = code;
    }
    // Room for n entries in all before the array grows again.
    void Prevoit(UINT n)
    {
        if (n <= m_capacite) return;
        int32_t* elements = static_cast<int32_t*>(std::realloc(m_elements, size_t(n) * sizeof(int32_t)));
        if (!elements) throw std::bad_alloc();
        m_elements = elements;
        m_capacite = n;
    }
    // Keeps the first n entries.
    void Tronque(UINT n)
    {
        if (n < m_nombre) m_nombre = n;
    }
    // Empties the list and gives its array back.
    void Vide()
    {
        std::free(m_elements);
        m_elements = nullptr;
        m_nombre = 0;
        m_capacite = 0;
        m_base = 0;
    }
    // The position of the first entry naming e (never null), -1 when none does.
    int64_t Position(const T e) const
    {
        int32_t code;
        if (!e || !Codable(e, code)) return -1;
        for (UINT i = 0; i < m_nombre; ++i)
            if (m_elements[i] == code) return int64_t(i);
        return -1;
    }
    // Takes the entry at a position out, the later ones moving down one place in order.
    void RetirePosition(UINT i)
    {
        for (UINT k = i + 1; k < m_nombre; ++k) m_elements[k - 1] = m_elements[k];
        --m_nombre;
    }
    // Drops the null entries, the others keeping their order.
    void Tasse()
    {
        UINT m = 0;
        for (UINT i = 0; i < m_nombre; ++i)
            if (m_elements[i] != Nul) m_elements[m++] = m_elements[i];
        m_nombre = m;
    }
    // Each entry e becomes change(e) (a pointer anywhere: the list takes a new base).
    template <class Change>
    void Transforme(Change change)
    {
        RecodeValeurs(m_nombre, [&](T* valeurs) {
            for (UINT i = 0; i < m_nombre; ++i) valeurs[i] = change(Decode(m_elements[i]));
        });
    }

private:
    static constexpr UINT Initiale = 8;

    T Decode(int32_t code) const
    {
        return code == Nul ? nullptr : reinterpret_cast<T>(m_base + std::intptr_t(code) * Pas);
    }
    // The entry that names e from the current base; false where none does.
    bool Codable(const T e, int32_t& code) const
    {
        const std::intptr_t d = std::intptr_t(reinterpret_cast<std::uintptr_t>(e) - m_base);
        if (d % Pas) return false;
        const std::intptr_t q = d / Pas;
        if (q <= std::intptr_t(INT32_MIN) || q > std::intptr_t(INT32_MAX)) return false;
        code = int32_t(q);
        return true;
    }
    int32_t Code(T e)
    {
        if (!e) return Nul;
        if (!m_base) m_base = reinterpret_cast<std::uintptr_t>(e);
        int32_t code;
        if (Codable(e, code)) return code;
        // Beyond the base's reach: the entries are coded again from a base where all fit.
        RecodeValeurs(m_nombre + 1, [&](T* valeurs) {
            for (UINT i = 0; i < m_nombre; ++i) valeurs[i] = Decode(m_elements[i]);
            valeurs[m_nombre] = e;
        });
        code = m_elements[m_nombre];
        return code;
    }
    // Codes the values into the entries (the last one past the count when there is one more
    // than the count: room is made for it), from a base halfway between the lowest and the
    // highest of them; the list stays as it was when they do not all fit.
    void Recode(const T* valeurs, UINT n)
    {
        std::uintptr_t bas = 0, haut = 0;
        for (const T v : std::span(valeurs, n)) {
            const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(v);
            if (!v) continue;
            if (!bas || a < bas) bas = a;
            if (a > haut) haut = a;
        }
        const std::uintptr_t ancienne = m_base;
        m_base = bas + (haut - bas) / 2 / std::uintptr_t(Pas) * std::uintptr_t(Pas);
        int32_t code;
        for (const T v : std::span(valeurs, n))
            if (v && !Codable(v, code)) {
                m_base = ancienne;
                throw std::length_error("cell list: entities too far apart for its entries");
            }
        if (n > m_capacite) Prevoit(n);
        for (UINT i = 0; i < n; ++i) {
            code = Nul;
            if (valeurs[i]) Codable(valeurs[i], code);
            m_elements[i] = code;
        }
    }
    // The list's n values, written by remplit into room on the stack for a short list (on the
    // heap past it), then coded again.
    template <class Remplit>
    void RecodeValeurs(UINT n, Remplit remplit)
    {
        constexpr UINT Court = 64;
        T pile[Court];
        std::vector<T> tas;
        T* valeurs = pile;
        if (n > Court) {
            tas.resize(n);
            valeurs = tas.data();
        }
        remplit(valeurs);
        Recode(valeurs, n);
    }

    std::uintptr_t m_base = 0;
    int32_t* m_elements = nullptr;
    UINT m_nombre = 0;
    UINT m_capacite = 0;
};

} // namespace NCPolyTool
