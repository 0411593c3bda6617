#pragma once
// Singly linked list: appending is cheap; indexed access walks from the first node.
#include "core/containers/NCListeChainee.h"

template <class T>
class NCListeS : public NCListeChainee<T, NCNoeudListeS<T>> {
public:
    T* Dernier() override { return this->m_dernier ? &this->m_dernier->valeur : nullptr; }
    // Unlinks and frees node i; false (nothing removed) at or past the count.
    bool Supprime(UINT i)
    {
        if (i >= this->m_nombre) return false;
        NCNoeudListeS<T>* precedent = nullptr;
        NCNoeudListeS<T>* n = this->m_premier;
        for (UINT k = 0; k < i; ++k) {
            precedent = n;
            n = n->Suivant();
        }
        if (precedent)
            precedent->suivant = n->suivant;
        else
            this->m_premier = n->Suivant();
        if (this->m_dernier == n) this->m_dernier = precedent;
        delete n;
        --this->m_nombre;
        return true;
    }
};
