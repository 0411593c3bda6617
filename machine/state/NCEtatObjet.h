#pragma once
// The placed objects of a simulation state: the toolpath display, machine zeros and frames,
// cut planes, lights, measures, collision markers, floors. Each is an object attribute that
// refers to its display object and may be carried by a machine element, so that it follows
// the machine when the state is placed again. Elements never move while the table grows.
#include "core/containers/NCListeTabFixe.h"
#include "machine/state/NCAttributObjet.h"

class NCEtat;
class NCMachine;
class NCMiseEnPosition;

class NCEtatObjet : public NCListeTabFixe<NCAttributObjet> {
public:
    // Without an owner nothing can be added.
    explicit NCEtatObjet(NCEtat* etat) : NCListeTabFixe<NCAttributObjet>(100), m_pEtat(etat) {}

    // A placed object of the kind showing the object (which it does not own), carried by
    // element `entite` of the machine's element list when there is one (never for kinds 8
    // and 9), at the placement followed by the carrier's frame; null when nothing was added
    // (no object for a kind other than 11, or no owner).
    NCAttributObjet* AjouteObjet(int type, NCObjetGraphique* objet, void* donnee, const NCMiseEnPosition* placement,
                                 int entite, NCMachine* machine);
    // The first object whose display object is the given one.
    NCAttributObjet* ChercheObjetGraphique(const void* objet);
    // Removes the n-th (from 0) object of the kind, the later ones moving down; false when
    // there is none.
    bool RetireObjet(int type, int n);
    NCEtat* GetEtat() const { return m_pEtat; }

private:
    NCEtat* m_pEtat;
};

// The n-th (from 0) object of the kind, active or not; null when none (or no table).
NCAttributObjet* ChercheObjetType(NCEtatObjet* table, int n, int type);
