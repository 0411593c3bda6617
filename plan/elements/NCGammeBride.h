#pragma once
// A fixture of the plan: an object set read from its ".clp" file in the user's fixture
// folder, at the element's placement.
#include "plan/elements/NCGammeElementMep.h"

class NCBride;

class NCGammeBride : public NCGammeElementMep {
public:
    NCGammeBride();
    // The same keys and a fixture of its own holding a copy of the geometry.
    NCGammeBride(const NCGammeBride& autre);
    NCGammeBride& operator=(const NCGammeBride&) = delete;
    ~NCGammeBride() override;

    // The placement element's keys, then the fixture's per-view properties under
    // "affichage" (count "affichage taille", one "affichage <i>" a view).
    int Echange(NCFile& fichier) override;
    bool Charge() override;
    bool SauveFichier() override;
    NCGammeElement* Duplique() const override { return new NCGammeBride(*this); }

    NCBride* GetBride() { return m_pBride; }

private:
    NCBride* m_pBride;
};
