#pragma once
// Inline table of N elements held inside the object, with a used count.
#include "core/containers/NCListe.h"

template <class T, UINT N>
class NCTabFixe : public NCListe<T> {
public:
    NCTabFixe() = default;
    ~NCTabFixe() override {}

    void Vide() override { m_nombre = 0; }
    // Slot count - 1 after adding 1 to the count; null when the table is full.
    T* AjouteElement() override
    {
        if (m_nombre >= N) return nullptr;
        return &m_elements[m_nombre++];
    }
    // Slot i without changing the count; null at or past N.
    T* Element(UINT i) override { return i < N ? &m_elements[i] : nullptr; }
    void RAZ() override { m_nombre = 0; }
    UINT Capacite() const override { return m_capacite; }
    UINT GetNombre() const override { return m_nombre; }

    // Slot i, raising the count to i + 1; null at or past N (or for a negative index).
    // Not virtual: it hides the untyped index operation of the interface.
    T* operator[](int i)
    {
        if (i < 0 || UINT(i) >= N) return nullptr;
        if (UINT(i) >= m_nombre) m_nombre = UINT(i) + 1;
        return &m_elements[i];
    }
    // Slot i of a table that is only read: null at or past the count.
    const T* operator[](int i) const { return i < 0 || UINT(i) >= m_nombre ? nullptr : &m_elements[i]; }

    // Sets the count (at most N) without touching the slots.
    void SetNombre(UINT n) { m_nombre = n < N ? n : N; }
    T* GetElements() { return m_elements; }
    const T* GetElements() const { return m_elements; }

protected:
    // Assigns all N slots; the count does not change.
    void RemplitEmplacements(const T& valeur) override
    {
        const T copie(valeur);
        for (UINT i = 0; i < N; ++i) m_elements[i] = copie;
    }

private:
    T m_elements[N]{};
    UINT m_nombre = 0;
    UINT m_capacite = N;
};
