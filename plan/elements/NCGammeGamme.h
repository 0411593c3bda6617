#pragma once
// Another plan file run as part of this one; its name is the path of that file. What the
// application does with it (editing its simulation settings, batch runs) lies above.
#include "plan/elements/NCGammeElement.h"

class NCGammeGamme : public NCGammeElement {
public:
    NCGammeGamme() : NCGammeElement(TYPE_GAMME, CATEGORIE_OBJET, true) {}

    NCGammeElement* Duplique() const override { return new NCGammeGamme(*this); }

    bool GetStatut() const { return m_bStatut; }
    void SetStatut(bool statut) { m_bStatut = statut; }

private:
    bool m_bStatut = false;
};
