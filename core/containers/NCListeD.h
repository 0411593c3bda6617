#pragma once
// Doubly linked list: appending and removing at the end are cheap; indexed access walks
// from the first node.
#include "core/containers/NCListeChainee.h"

template <class T>
class NCListeD : public NCListeChainee<T, NCNoeudListeD<T>> {
public:
    // New node after the last, linked both ways; returns the value's address.
    T* AjouteFin() { return &this->NouveauDernier()->valeur; }
    // Unlinks and frees the last node; returns the new count (0 on an empty list).
    UINT SupprimeFin()
    {
        NCNoeudListeD<T>* n = this->m_dernier;
        if (!n) return 0;
        this->m_dernier = n->precedent;
        if (this->m_dernier)
            this->m_dernier->suivant = nullptr;
        else
            this->m_premier = nullptr;
        delete n;
        --this->m_nombre;
        return this->m_nombre;
    }
    // Unlinks and frees node i; false (nothing removed) at or past the count.
    bool Supprime(UINT i)
    {
        if (i >= this->m_nombre) return false;
        NCNoeudListeD<T>* n = this->m_premier;
        for (UINT k = 0; k < i; ++k) n = n->Suivant();
        if (n->precedent)
            n->precedent->suivant = n->suivant;
        else
            this->m_premier = n->Suivant();
        if (n->Suivant())
            n->Suivant()->precedent = n->precedent;
        else
            this->m_dernier = n->precedent;
        delete n;
        --this->m_nombre;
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
};
