#pragma once
// Chunked list: a chain of fixed-size chunks. Reading an index past the end grows the list,
// and elements never move, so their addresses stay valid until the list is emptied.
// Even reading changes the chunk cache (and may change the count): not for sharing
// between threads without the owner's lock.
#include "core/containers/NCListeBlocs.h"
#include "core/containers/NCListeTab.h"

template <class T>
class NCListeTabFixe : public NCListeTab<T> {
public:
    // A chunk size of 0 is taken as 1.
    explicit NCListeTabFixe(UINT tailleBloc = 100) : m_tailleBloc(tailleBloc ? tailleBloc : 1) {}
    NCListeTabFixe(const NCListeTabFixe& autre) : NCListeTab<T>(), m_tailleBloc(autre.m_tailleBloc)
    {
        this->Copie(autre);
    }
    // Copies the elements; the chunk size stays this list's own.
    NCListeTabFixe& operator=(const NCListeTabFixe& autre)
    {
        this->Copie(autre);
        return *this;
    }
    ~NCListeTabFixe() override { m_blocs.Vide(); }

    void Vide() override
    {
        m_blocs.Vide();
        m_nombre = 0;
        m_numeroBlocCache = -1;
        m_debutCache = 0;
        m_blocCache = nullptr;
    }
    T* AjouteElement() override
    {
        // The usual case, inline: the next element of the cached chunk (a list filled in order).
        const UINT o = m_nombre - m_debutCache;
        if (m_blocCache && o < m_tailleBloc && o == m_blocCache->utilises) [[likely]] {
            ++m_nombre;
            m_blocCache->utilises = o + 1;
            return &m_blocCache->elements[o];
        }
        return Element(m_nombre);
    }
    // Grows the list to hold i; raises the count to i + 1.
    T* Element(UINT i) override
    {
        const UINT o = LocaliseIndex(i);
        return &m_blocCache->elements[o];
    }
    UINT Capacite() const override { return m_blocs.nombre * m_tailleBloc; }
    UINT GetNombre() const override { return m_nombre; }

    // Grows the chain to hold i, caches its chunk, raises the count and the chunk's used
    // count; returns i modulo the chunk size.
    UINT LocaliseIndex(UINT i)
    {
        // The usual case, inline: an element already in use in the cached chunk (tables read
        // in order), found from the chunk's first index without a division.
        const UINT o = i - m_debutCache;
        if (m_blocCache && o < m_blocCache->utilises && o < m_tailleBloc && i < m_nombre) [[likely]]
            return o;
        return LocaliseIndexLent(i);
    }
    // Drops the last element: it is reset to a default one (its storage stays in its chunk)
    // and the count goes down by one.
    void SupprimeDernier()
    {
        if (m_nombre == 0) return;
        const UINT o = LocaliseIndex(m_nombre - 1);
        m_blocCache->elements[o] = T();
        if (m_blocCache->utilises == o + 1) m_blocCache->utilises = o;
        --m_nombre;
    }
    void SetElement(UINT i, const T& valeur)
    {
        const T copie(valeur);
        const UINT o = LocaliseIndex(i);
        m_blocCache->elements[o] = copie;
    }

    // Appends an empty chunk descriptor; the caller sets its array, used count and capacity.
    NCBlocListe<T>* AjouteBloc() { return m_blocs.Ajoute(); }
    // Appends a chunk of n default-constructed elements, used count 0.
    NCBlocListe<T>* NouveauBloc(UINT n)
    {
        NCBlocListe<T>* b = AjouteBloc();
        b->elements = new T[n]();
        b->utilises = 0;
        b->capacite = n;
        return b;
    }

    UINT GetTailleBloc() const { return m_tailleBloc; }
    const NCListeBlocs<T>& GetBlocs() const { return m_blocs; }

private:
    [[gnu::noinline]] UINT LocaliseIndexLent(UINT i)
    {
        UINT o = i - m_debutCache;
        if (!m_blocCache || o >= m_tailleBloc) {
            LocaliseBloc(i / m_tailleBloc);
            o = i - m_debutCache;
        }
        if (i >= m_nombre) m_nombre = i + 1;
        if (o >= m_blocCache->utilises) m_blocCache->utilises = o + 1;
        return o;
    }
    // Grows the chain to hold chunk k and caches that chunk.
    void LocaliseBloc(UINT k)
    {
        while (k >= m_blocs.nombre) NouveauBloc(m_tailleBloc);
        // The chunk is reached from the nearest known one (first, last or cached), so
        // walking a list chunk after chunk costs one link a chunk.
        NCBlocListe<T>* b = m_blocs.premier;
        UINT n = 0;
        const UINT dernier = m_blocs.nombre - 1;
        if (m_blocCache && m_numeroBlocCache >= 0) {
            b = m_blocCache;
            n = UINT(m_numeroBlocCache);
        }
        if (dernier - k < (k > n ? k - n : n - k) && dernier - k < k) {
            b = m_blocs.dernier;
            n = dernier;
        } else if (k < (k > n ? k - n : n - k)) {
            b = m_blocs.premier;
            n = 0;
        }
        for (; n < k; ++n) b = b->suivant;
        for (; n > k; --n) b = b->precedent;
        m_blocCache = b;
        m_numeroBlocCache = int(k);
        m_debutCache = k * m_tailleBloc;
    }

    NCListeBlocs<T> m_blocs;
    UINT m_tailleBloc;
    UINT m_nombre = 0;
    mutable int m_numeroBlocCache = 0; // the cache moves when a const list is read (Copie)
    mutable NCBlocListe<T>* m_blocCache = nullptr;
    mutable UINT m_debutCache = 0; // index of the cached chunk's first element
};
