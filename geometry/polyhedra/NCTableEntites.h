#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "geometry/polyhedra/AreneEntites.h"
#include "geometry/polyhedra/CalculParallele.h"
#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

// A table of mesh entities: the table of the core (NCTab) in every way a caller can see,
// one array in the entities' storage (AreneEntites) that grows by a fixed step, whose slots keep their values when the count drops,
// except that a slot is constructed only when the count first reaches it. The repair reserves
// far more room than it fills (three edges a facet, a vertex a corner while welding), and the
// slots it never reaches then cost no memory. Slots up to Construits() are entities; those
// beyond are storage, and become new entities (carrying the slot number given to the table,
// as NCPolyedre::AttacheEntites stamps every slot) when the count reaches them.
template <class T>
class NCTableEntites {
public:
    explicit NCTableEntites(UINT taillePreset = 0, UINT pas = 0) : m_pas(pas), m_taillePreset(taillePreset) {}
    NCTableEntites(const NCTableEntites&) = delete;
    NCTableEntites& operator=(const NCTableEntites&) = delete;
    ~NCTableEntites() { Libere(); }

    void Vide()
    {
        Libere();
        m_nombre = 0;
        m_capacite = 0;
    }
    // Slot at the count, after growing a full table; null on a full table of step 0.
    T* AjouteElement()
    {
        if (!Agrandit(m_nombre)) return nullptr;
        Construit(m_nombre + 1);
        return &m_elements[m_nombre++];
    }
    T* Element(UINT i) { return Acces(i); }
    // Count 0; the array, its capacity and its element values stay.
    void RAZ() { m_nombre = 0; }
    UINT Capacite() const { return m_capacite; }
    UINT GetNombre() const { return m_nombre; }
    UINT Construits() const { return m_construits; }

    // Count 0; room for n new slots (1 when n is 0) when there is no array or its capacity is
    // below n, else the storage and its values stay.
    void Dimensionne(UINT n)
    {
        m_nombre = 0;
        if (m_elements && m_capacite >= n) return;
        if (m_elements) Vide();
        m_capacite = n ? n : 1;
        m_taillePreset = n;
        Alloue();
    }
    // Grows the storage to hold slot i when the step allows; false when slot i is out of
    // reach (step 0 and i at or past the capacity).
    bool Agrandit(UINT i)
    {
        if (m_elements && i < m_capacite) return true;
        if (m_pas == 0) return false;
        if (!m_elements) {
            if (i >= m_taillePreset) return false;
            Dimensionne(m_taillePreset);
            return true;
        }
        UINT capacite = m_capacite;
        while (capacite <= i) capacite += m_pas;
        Redimensionne(capacite);
        return true;
    }
    // Slot i after growing when the step allows, else null; raises the count to i + 1.
    T* Acces(UINT i)
    {
        if (!Agrandit(i)) return nullptr;
        Construit(i + 1);
        if (i >= m_nombre) m_nombre = i + 1;
        return &m_elements[i];
    }
    const T* Acces(UINT i) const { return i < m_nombre ? &m_elements[i] : nullptr; }

    UINT GetPas() const { return m_pas; }
    void SetPas(UINT pas) { m_pas = pas; }
    UINT GetTaillePreset() const { return m_taillePreset; }
    T* GetElements() { return m_elements; }
    const T* GetElements() const { return m_elements; }

    // Constructs the slots below n (the capacity at most) ahead of their use, a large run on
    // several threads: AjouteElement then finds them made, their pages touched. The count stays.
    void ConstruitAvance(UINT n) { Construit(std::min(n, m_capacite)); }

    // Grows the storage to n slots where it lies, the entities moved as they are (the pages of a
    // large block are remapped, not copied), so that no second copy of the table is held
    // meanwhile; the slots constructed past the count are destroyed first, as a copy into a new
    // table leaves them unconstructed. Links into the table must then move by the distance the
    // storage moved: the old address is returned, to be compared with, never read.
    std::uintptr_t Etend(UINT n)
    {
        const std::uintptr_t ancien = reinterpret_cast<std::uintptr_t>(m_elements);
        for (UINT i = m_nombre; i < m_construits; ++i) m_elements[i].~T();
        if (m_construits > m_nombre) m_construits = m_nombre;
        if (n < m_capacite) n = m_capacite;
        m_elements = static_cast<T*>(AreneEntites::Realloue(m_elements, sizeof(T) * size_t(n ? n : 1)));
        m_capacite = n ? n : 1;
        m_taillePreset = m_capacite;
        return ancien;
    }

    // The number the slots not yet constructed will carry (NCEntiteTopologique::numeroPolyedre).
    void SetNumeroNeufs(unsigned short numero) { m_numeroNeufs = numero; }

    // Empties the table as Vide does but hands its storage over instead of freeing it (null
    // when there is none), its size in octets: the pages its entities touched can then serve
    // another table without being taken from the system again.
    void* CedeStockage(size_t& octets)
    {
        void* stockage = m_elements;
        octets = sizeof(T) * size_t(m_capacite);
        Detruit();
        m_elements = nullptr;
        m_nombre = 0;
        m_capacite = 0;
        return stockage;
    }
    // Dimensionne(n) on storage handed over by CedeStockage, which this table then owns: it is
    // resized in place where the allocator can, so that the pages it holds stay.
    void Dimensionne(UINT n, void* stockage)
    {
        if (m_elements) Vide();
        m_nombre = 0;
        m_capacite = n ? n : 1;
        m_taillePreset = n;
        try {
            m_elements = static_cast<T*>(AreneEntites::Realloue(stockage, sizeof(T) * size_t(m_capacite)));
        } catch (const std::bad_alloc&) {
            AreneEntites::Libere(stockage);
            m_capacite = 0;
            throw;
        }
        m_construits = 0;
        m_numeroNeufs = 0;
    }

private:
    void Alloue()
    {
        m_elements = static_cast<T*>(AreneEntites::Alloue(sizeof(T) * size_t(m_capacite)));
        m_construits = 0;
        m_numeroNeufs = 0;
    }
    // A large table's entities are destroyed on several threads (most of the time goes in
    // reading them and freeing what they hold, scattered over memory).
    void Libere()
    {
        Detruit();
        AreneEntites::Libere(m_elements);
        m_elements = nullptr;
    }
    void Detruit()
    {
        T* e = m_elements;
        auto detruit = [e](UINT debut, UINT fin) {
            for (UINT i = debut; i < fin; ++i) e[i].~T();
        };
        if (size_t(m_construits) * sizeof(T) < (size_t(16) << 20))
            detruit(0, m_construits);
        else
            PourTranches(m_construits, detruit);
        m_construits = 0;
        m_numeroNeufs = 0;
    }
    // Constructs the slots below n; a large run on several threads, each touching its own
    // pages first.
    void Construit(UINT n)
    {
        if (n <= m_construits) return;
        T* e = m_elements;
        const unsigned short numero = m_numeroNeufs;
        auto construit = [e, numero](UINT debut, UINT fin) {
            for (UINT i = debut; i < fin; ++i) {
                T* x = new (&e[i]) T();
                x->numeroPolyedre = numero;
            }
        };
        const UINT debut = m_construits;
        if (size_t(n - debut) * sizeof(T) < (size_t(16) << 20))
            construit(debut, n);
        else
            PourTranches(n - debut, [&](UINT a, UINT b) { construit(debut + a, debut + b); });
        m_construits = n;
    }
    // Room for n slots, the constructed ones copied (a slot keeps its own number).
    void Redimensionne(UINT n)
    {
        T* anciens = m_elements;
        const UINT construits = m_construits;
        m_capacite = n;
        m_taillePreset = n;
        Alloue();
        Construit(construits);
        for (UINT k = 0; k < construits; ++k) m_elements[k] = anciens[k];
        for (UINT k = 0; k < construits; ++k) anciens[k].~T();
        AreneEntites::Libere(anciens);
    }

    T* m_elements = nullptr;
    UINT m_nombre = 0;
    UINT m_capacite = 0;
    UINT m_construits = 0;
    UINT m_pas = 0;
    UINT m_taillePreset = 0;
    unsigned short m_numeroNeufs = 0;
};

} // namespace NCPolyTool
