#pragma once
// Forward cursor over a chunked list, walking chunk by chunk without indexed lookups.
// It gives write access to the elements of the list it walks.
#include "core/containers/NCListeTabFixe.h"

template <class T>
class NCIterateurListe {
public:
    NCIterateurListe() = default;
    explicit NCIterateurListe(const NCListeTabFixe<T>& liste) { Init(liste); }

    // Binds the cursor to liste, takes its chunk size and goes to the start.
    void Init(const NCListeTabFixe<T>& liste)
    {
        m_liste = &liste;
        m_tailleBloc = liste.GetTailleBloc();
        Debut();
    }
    void Debut()
    {
        m_bloc = m_liste ? m_liste->GetBlocs().premier : nullptr;
        m_numeroBloc = 0;
        m_offset = 0;
        m_index = 0;
        m_nombre = m_liste ? m_liste->GetNombre() : 0;
    }
    // Address of the current element; null when there is no current chunk.
    T* GetElement() const { return m_bloc ? &m_bloc->elements[m_offset] : nullptr; }
    // Moves on by one element; false when the current chunk was left and no chunk follows.
    bool Suivant()
    {
        if (!m_bloc) return false;
        ++m_offset;
        ++m_index;
        if (m_offset < m_bloc->capacite) return true;
        m_offset = 0;
        m_bloc = m_bloc->suivant;
        ++m_numeroBloc;
        return m_bloc != nullptr;
    }
    // True without a current chunk or when the offset has reached the chunk's used count.
    bool EstFin() const { return !m_bloc || m_offset >= m_bloc->utilises; }

    UINT GetIndex() const { return m_index; }
    UINT GetNombre() const { return m_nombre; }

private:
    const NCListeTabFixe<T>* m_liste = nullptr;
    NCBlocListe<T>* m_bloc = nullptr;
    UINT m_numeroBloc = 0;
    UINT m_offset = 0;
    UINT m_tailleBloc = 0;
    UINT m_index = 0;
    UINT m_nombre = 0;
};
