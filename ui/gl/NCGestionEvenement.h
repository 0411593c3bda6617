#pragma once
// The binding list of one OpenGL window: a copy of the user's master list, taken when the
// window is built and again when the preferences are applied, so that each window follows
// the gestures it was given.
#include "core/preferences/NCEvenement.h"

class NCGestionEvenement {
public:
    // A copy of the current preferences' bindings (the default profile without preferences).
    NCGestionEvenement();

    // Copies the master list of the user preferences again.
    void RechargeEvenements();
    NCListeTabFixe<NCEvenement>& GetEvenements() { return m_evenements; }

protected:
    NCListeTabFixe<NCEvenement> m_evenements;
};
