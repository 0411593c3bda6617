#pragma once
// The attributes of one kind of placed object of a state (stocks, fixtures, parts), each one
// held at its own address for as long as the table keeps it: growing the table adds slots
// and never moves the attributes already there, so the state's flat table, the carriers and
// measures that point at them, and the display objects that follow their properties stay
// right. The interface is the contiguous table's (counts, capacity, sizing, slot access).
#include <memory>
#include <vector>

#include "platform/win32/WinTypes.h"

template <class T>
class NCTabAttributs {
public:
    NCTabAttributs() = default;
    NCTabAttributs(const NCTabAttributs& autre) { *this = autre; }
    virtual ~NCTabAttributs() = default;

    // Count and elements, assigned slot by slot; a table with fewer slots than the other is
    // made again with the other's capacity.
    NCTabAttributs& operator=(const NCTabAttributs& autre)
    {
        if (&autre == this) return *this;
        if (Capacite() < autre.Capacite()) {
            Vide();
            Ajoute(autre.Capacite());
        }
        m_nombre = autre.m_nombre;
        for (UINT k = 0; k < m_nombre; ++k) *m_elements[k] = *autre.m_elements[k];
        return *this;
    }

    UINT GetNombre() const { return m_nombre; }
    UINT Capacite() const { return UINT(m_elements.size()); }
    // Count 0, no slot.
    void Vide()
    {
        m_elements.clear();
        m_nombre = 0;
    }
    // Count 0; the slots and their values stay.
    void RAZ() { m_nombre = 0; }
    // Count 0; n new slots (1 when n is 0) unless the table already has that many.
    void Dimensionne(UINT n)
    {
        m_nombre = 0;
        if (!m_elements.empty() && Capacite() >= n) return;
        Vide();
        Ajoute(n ? n : 1);
    }
    // Grows to n slots, keeping the count and every attribute where it is.
    void Redimensionne(UINT n)
    {
        if (n > Capacite()) Ajoute(n - Capacite());
    }
    // The slot at the count, or null on a full table (it grows only by Redimensionne).
    T* AjouteElement() { return m_nombre < Capacite() ? m_elements[m_nombre++].get() : nullptr; }
    // Slot i, raising the count to i + 1; null past the capacity.
    T* Acces(UINT i)
    {
        if (i >= Capacite()) return nullptr;
        if (i >= m_nombre) m_nombre = i + 1;
        return m_elements[i].get();
    }
    // Element i of a table that is only read: null at or past the count.
    const T* Acces(UINT i) const { return i < m_nombre ? m_elements[i].get() : nullptr; }
    // Element i, to change the attribute but not the table: null at or past the count, which
    // stays (a slot past it holds no attribute of the state).
    T* ElementPresent(UINT i) { return i < m_nombre ? m_elements[i].get() : nullptr; }
    T* Element(UINT i) { return Acces(i); }
    // Slot i, unchecked (i below the capacity).
    T& operator[](UINT i) { return *m_elements[i]; }
    const T& operator[](UINT i) const { return *m_elements[i]; }

private:
    void Ajoute(UINT n)
    {
        m_elements.reserve(m_elements.size() + n);
        for (UINT k = 0; k < n; ++k) m_elements.push_back(std::make_unique<T>());
    }

    std::vector<std::unique_ptr<T>> m_elements;
    UINT m_nombre = 0;
};

// Copies the storage shape of a table: when this one has fewer slots it is made again with
// the other's capacity; then the count is the other's. The elements are not assigned.
template <class T>
void PrepareStockage(NCTabAttributs<T>& cible, const NCTabAttributs<T>& source)
{
    if (!cible.Capacite() || cible.Capacite() < source.Capacite()) {
        cible.Vide();
        if (source.Capacite()) cible.Dimensionne(source.Capacite());
    }
    cible.RAZ();
    if (source.GetNombre()) cible.Acces(source.GetNombre() - 1);
}
