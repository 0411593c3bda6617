#pragma once
// An element whose kind this program does not interpret yet (scene lights, cut planes): its
// chapter is kept line by line as read and written back unchanged, so a plan that holds one
// loads without complaint and is saved without losing it. Its name is the chapter's "nom".
#include "core/containers/NCListeS.h"
#include "plan/elements/NCGammeElement.h"

class NCGammeElementConserve : public NCGammeElement {
public:
    explicit NCGammeElementConserve(int type);

    // Reading keeps every key line of the current chapter; writing writes them back.
    int Echange(NCFile& fichier) override;
    // Nothing to load: the element is loaded as soon as it was read.
    bool Charge() override;
    NCGammeElement* Duplique() const override { return new NCGammeElementConserve(*this); }

    UINT GetNombreLignes() const { return m_cles.GetNombre(); }

private:
    // Keys as written (case kept) and their values, in file order.
    NCListeS<CString> m_cles;
    NCListeS<CString> m_valeurs;
};
