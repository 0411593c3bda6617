#pragma once
// The entities binned in one grid cell: one array, read and walked in place, that grows by
// doubling as entities come in, or is sized ahead when the binning knows its count. While the
// grid keeps an index, an entity taken out leaves a hole (a null entry) instead of moving the
// later ones down, so that the positions the index files stay valid.
#include <cstdlib>
#include <new>
#include <type_traits>

#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

// T is the entry type (a pointer to the entity).
template <class T>
class ListeCellule {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ListeCellule() = default;
    ListeCellule(const ListeCellule&) = delete;
    ListeCellule& operator=(const ListeCellule&) = delete;
    ~ListeCellule() { std::free(m_elements); }

    UINT GetNombre() const { return m_nombre; }
    // The entry at a position below the count.
    T* Element(UINT i) { return m_elements + i; }
    const T* Element(UINT i) const { return m_elements + i; }
    T* begin() { return m_elements; }
    T* end() { return m_elements + m_nombre; }
    const T* begin() const { return m_elements; }
    const T* end() const { return m_elements + m_nombre; }

    void Ajoute(const T& e)
    {
        if (m_nombre == m_capacite) Prevoit(m_capacite ? 2 * m_capacite : Initiale);
        m_elements[m_nombre++] = e;
    }
    // Room for n entries in all before the array grows again.
    void Prevoit(UINT n)
    {
        if (n <= m_capacite) return;
        T* elements = static_cast<T*>(std::realloc(m_elements, size_t(n) * sizeof(T)));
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
    }

private:
    static constexpr UINT Initiale = 8;
    T* m_elements = nullptr;
    UINT m_nombre = 0;
    UINT m_capacite = 0;
};

} // namespace NCPolyTool
