#pragma once
// Semaphores that synchronise the channels of a run: a semaphore is found by its exact name
// and made on first use, unset.
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

namespace NCConsult {

class ListeSemaphore;

class Semaphore {
public:
    CString m_nom;
    int m_nEtat = 0;    // 1 once set
    int m_nValeur1 = 0; // the machine that set it
    int m_nValeur2 = 0; // the channel that set it
    int m_nInutilise = 0;
    float m_fTemps = 0.0f; // the time at which it was set, on the plan's common time line
    ListeSemaphore* m_pListe = nullptr;
    int m_nIndice = 0;
};

class ListeSemaphore : public NCListeTabFixe<Semaphore> {
public:
    explicit ListeSemaphore(UINT tailleBloc = 100) : NCListeTabFixe<Semaphore>(tailleBloc) {}
    ListeSemaphore(const ListeSemaphore& autre) : NCListeTabFixe<Semaphore>(autre.GetTailleBloc()) { Copie(autre); }
    ListeSemaphore& operator=(const ListeSemaphore& autre) = default;

    // The first semaphore of that exact name (byte comparison); a new unset one appended
    // with this list as owner and its position as index when there is none.
    Semaphore* Cherche(const char* nom);
    // Cherche, then set with the two values.
    Semaphore* Pose(const char* nom, int valeur1, int valeur2);
    // Cherche (asking makes the semaphore), then whether it is set.
    bool IsPose(const char* nom);
    // Every semaphore of autre in order (name, position, state and values), owned here: also
    // when copied through the list interface or assigned.
    void Copie(const NCListe<Semaphore>& autre) override;

protected:
    // Every semaphore up to the capacity takes the value's fields.
    void RemplitEmplacements(const Semaphore& valeur) override;
};

} // namespace NCConsult
