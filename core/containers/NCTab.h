#pragma once
// Contiguous table: one array that grows by a fixed step (linearly, never by doubling), or
// not at all when the step is 0. The preset size is allocated when storage is first needed.
#include <memory>
#include <new>
#include <type_traits>

#include "core/containers/NCListe.h"

template <class T>
class NCTab : public NCListe<T> {
public:
    explicit NCTab(UINT taillePreset = 0, UINT pas = 0) : m_pas(pas), m_taillePreset(taillePreset) {}
    // A copy made by operator= (so the copy of a table of step 0 gets step 100).
    NCTab(const NCTab& autre) : NCListe<T>() { *this = autre; }
    ~NCTab() override { Libere(); }

    void Vide() override
    {
        Libere();
        m_elements = nullptr;
        m_nombre = 0;
        m_capacite = 0;
    }
    // Slot at the count, after growing a full table; null on a full table of step 0.
    T* AjouteElement() override
    {
        if (!Agrandit(m_nombre)) return nullptr;
        return &m_elements[m_nombre++];
    }
    T* Element(UINT i) override { return Acces(i); }
    // Count 0; the array, its capacity and its element values stay.
    void RAZ() override { m_nombre = 0; }
    UINT Capacite() const override { return m_capacite; }
    UINT GetNombre() const override { return m_nombre; }

    // Removes slot i by shifting the later slots down; the former last slot keeps its value.
    // An index at or past the count removes nothing. Returns the count.
    virtual UINT Supprime(UINT i)
    {
        if (i >= m_nombre) return m_nombre;
        --m_nombre;
        for (UINT k = i; k < m_nombre; ++k) m_elements[k] = m_elements[k + 1];
        return m_nombre;
    }

    // Count 0; allocates n default-constructed elements (1 when n is 0) when there is no
    // array or its capacity is below n, else keeps the storage and its values.
    void Dimensionne(UINT n)
    {
        m_nombre = 0;
        if (m_elements && m_capacite >= n) return;
        if (m_elements) Vide();
        m_capacite = n ? n : 1;
        m_taillePreset = n;
        m_elements = Alloue(m_capacite);
    }
    // Dimensionne(n) whose new array is built by partage(c, construit), which calls
    // construit(debut, fin) once for each of consecutive ranges covering [0, c), on whichever
    // threads it likes: the first writes to a large array, and its page faults, are then
    // shared out instead of falling on the calling thread. For element types whose
    // construction cannot throw.
    template <class Partage>
    void DimensionnePartage(UINT n, Partage&& partage)
    {
        static_assert(std::is_nothrow_default_constructible_v<T>);
        m_nombre = 0;
        if (m_elements && m_capacite >= n) return;
        if (m_elements) Vide();
        const UINT capacite = n ? n : 1;
        T* elements = Brut(capacite);
        partage(capacite, [elements](UINT debut, UINT fin) {
            std::uninitialized_value_construct(elements + debut, elements + fin);
        });
        m_elements = elements;
        m_capacite = capacite;
        m_taillePreset = n;
    }
    // Enlarges the storage to n slots keeping the old values and the count. Without storage:
    // count 0 and, when n is not 0, a new array of n slots. A size below the capacity of
    // existing storage changes nothing.
    void Redimensionne(UINT n)
    {
        if (!m_elements) {
            m_nombre = 0;
            if (n == 0) return;
            m_capacite = n;
            m_taillePreset = n;
            m_elements = Alloue(n);
            return;
        }
        if (n < m_capacite) return;
        T* nouveaux = Alloue(n);
        for (UINT k = 0; k < m_capacite; ++k) nouveaux[k] = m_elements[k];
        Libere();
        m_elements = nouveaux;
        m_capacite = n;
        m_taillePreset = n;
    }
    // Grows the storage to hold slot i when the step allows; false when slot i is out of
    // reach (step 0 and i at or past the capacity).
    bool Agrandit(UINT i)
    {
        if (m_elements && i < m_capacite) return true;
        if (m_pas == 0) return false;
        if (!m_elements) {
            // Without storage only the preset allocation is made; an index it cannot hold
            // (a preset of 0 included) is refused rather than guessed.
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
        if (i >= m_nombre) m_nombre = i + 1;
        return &m_elements[i];
    }
    // Element i of a table that is only read: null at or past the count.
    const T* Acces(UINT i) const { return i < m_nombre ? &m_elements[i] : nullptr; }

    // Copies count and elements (nested tables level by level). Storage is reallocated
    // only when this table has none or less capacity than autre; it then takes autre's
    // step (100 for a step of 0) and preset size.
    NCTab& operator=(const NCTab& autre)
    {
        if (&autre == this) return *this;
        if (!m_elements || m_capacite < autre.m_capacite) {
            if (m_capacite != 0) Vide();
            m_pas = autre.m_pas ? autre.m_pas : 100;
            m_taillePreset = autre.m_taillePreset;
            if (m_taillePreset != 0) Dimensionne(m_taillePreset);
        }
        // A preset size below autre's count (a table sized to 0) still gets room for it.
        if (autre.m_nombre > 0 && (!m_elements || m_capacite < autre.m_nombre)) {
            if (m_elements) Vide();
            const UINT preset = m_taillePreset;
            Dimensionne(autre.m_nombre);
            m_taillePreset = preset;
        }
        m_nombre = autre.m_nombre;
        for (UINT k = 0; k < m_nombre; ++k) m_elements[k] = autre.m_elements[k];
        return *this;
    }

    // Count n, unchecked: the storage must already hold n values (for copies that have
    // just checked the capacity).
    void ImposeNombre(UINT n) { m_nombre = n; }

    UINT GetPas() const { return m_pas; }
    void SetPas(UINT pas) { m_pas = pas; }
    UINT GetTaillePreset() const { return m_taillePreset; }
    T* GetElements() { return m_elements; }
    const T* GetElements() const { return m_elements; }

protected:
    // Assigns every slot of the capacity; the count does not change.
    void RemplitEmplacements(const T& valeur) override
    {
        const T copie(valeur);
        for (UINT i = 0; i < m_capacite; ++i) m_elements[i] = copie;
    }

private:
    // The array is raw storage holding m_capacite constructed elements, so that
    // DimensionnePartage can have them constructed elsewhere than on the calling thread.
    static T* Brut(UINT n)
    {
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            return static_cast<T*>(::operator new[](sizeof(T) * size_t(n), std::align_val_t(alignof(T))));
        else
            return static_cast<T*>(::operator new[](sizeof(T) * size_t(n)));
    }
    static void RendBrut(T* elements)
    {
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            ::operator delete[](elements, std::align_val_t(alignof(T)));
        else
            ::operator delete[](elements);
    }
    // n value-initialised elements, as new T[n]() makes them.
    static T* Alloue(UINT n)
    {
        T* elements = Brut(n);
        try {
            std::uninitialized_value_construct_n(elements, n);
        } catch (...) {
            RendBrut(elements);
            throw;
        }
        return elements;
    }
    void Libere()
    {
        if (!m_elements) return;
        std::destroy_n(m_elements, m_capacite);
        RendBrut(m_elements);
    }

    T* m_elements = nullptr;
    UINT m_nombre = 0;
    UINT m_capacite = 0;
    UINT m_pas = 0;
    UINT m_taillePreset = 0;
};
