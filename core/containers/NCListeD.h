#pragma once
// Doubly linked list: appending and removing at the end are cheap; indexed access walks
// from the first node.
#include "core/containers/NCListe.h"
#include "core/containers/NCNoeudListe.h"

template <class T>
class NCListeD : public NCListe<T> {
public:
    NCListeD() = default;
    NCListeD(const NCListeD& autre) : NCListe<T>() { CopieNoeuds(autre); }
    NCListeD& operator=(const NCListeD& autre)
    {
        if (&autre != this) {
            Libere();
            CopieNoeuds(autre);
        }
        return *this;
    }
    ~NCListeD() override { Libere(); }

    void Vide() override { Libere(); }
    void Remplit(const T& valeur) override
    {
        const T copie(valeur);
        for (NCNoeudListeD<T>* n = m_premier; n; n = n->Suivant()) n->valeur = copie;
    }
    T* AjouteElement() override { return AjouteFin(); }
    // Walks from the first node; null at or past the count.
    T* Element(UINT i) override
    {
        if (i >= m_nombre) return nullptr;
        NCNoeudListeD<T>* n = m_premier;
        for (UINT k = 0; k < i && n; ++k) n = n->Suivant();
        return n ? &n->valeur : nullptr;
    }
    UINT Capacite() const override { return m_nombre; }
    UINT GetNombre() const override { return m_nombre; }

    // New node after the last, linked both ways; returns the value's address.
    T* AjouteFin()
    {
        NCNoeudListeD<T>* n = new NCNoeudListeD<T>;
        n->precedent = m_dernier;
        if (m_dernier)
            m_dernier->suivant = n;
        else
            m_premier = n;
        m_dernier = n;
        ++m_nombre;
        return &n->valeur;
    }
    // Unlinks and frees the last node; returns the new count (0 on an empty list).
    UINT SupprimeFin()
    {
        NCNoeudListeD<T>* n = m_dernier;
        if (!n) return 0;
        m_dernier = n->precedent;
        if (m_dernier)
            m_dernier->suivant = nullptr;
        else
            m_premier = nullptr;
        delete n;
        --m_nombre;
        return m_nombre;
    }
    // Unlinks and frees node i; false (nothing removed) at or past the count.
    bool Supprime(UINT i)
    {
        if (i >= m_nombre) return false;
        NCNoeudListeD<T>* n = m_premier;
        for (UINT k = 0; k < i; ++k) n = n->Suivant();
        if (n->precedent)
            n->precedent->suivant = n->suivant;
        else
            m_premier = n->Suivant();
        if (n->Suivant())
            n->Suivant()->precedent = n->precedent;
        else
            m_dernier = n->precedent;
        delete n;
        --m_nombre;
        return true;
    }
    // Appends a node holding a copy of valeur (a text for a list of strings).
    T* Ajoute(const T& valeur)
    {
        const T copie(valeur);
        T* e = AjouteFin();
        *e = copie;
        return e;
    }

    NCNoeudListeD<T>* GetPremier() const { return m_premier; }
    NCNoeudListeD<T>* GetDernierNoeud() const { return m_dernier; }

private:
    void Libere()
    {
        NCNoeudListeD<T>* n = m_premier;
        while (n) {
            NCNoeudListeD<T>* suivant = n->Suivant();
            delete n;
            n = suivant;
        }
        m_premier = nullptr;
        m_dernier = nullptr;
        m_nombre = 0;
    }
    void CopieNoeuds(const NCListeD& autre)
    {
        for (NCNoeudListeD<T>* n = autre.m_premier; n; n = n->Suivant()) *AjouteFin() = n->valeur;
    }

    NCNoeudListeD<T>* m_premier = nullptr;
    NCNoeudListeD<T>* m_dernier = nullptr;
    UINT m_nombre = 0;
};
