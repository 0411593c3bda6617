#pragma once
// The floor under the machines, owned by the element; the plan sizes and places it.
#include "plan/elements/NCGammeElement.h"

class NCSol;

class NCGammeSol : public NCGammeElement {
public:
    NCGammeSol();
    // The same keys and a floor of its own of the same size, colours and view properties.
    NCGammeSol(const NCGammeSol& autre);
    NCGammeSol& operator=(const NCGammeSol&) = delete;
    ~NCGammeSol() override;

    CString GetLibelle() const override { return CString(); }
    // The base keys, then the floor's per-view properties under "affichage" and its two
    // colours "couleur 0" and "couleur 1".
    int Echange(NCFile& fichier) override;
    NCGammeElement* Duplique() const override { return new NCGammeSol(*this); }

    NCSol* GetSol() { return m_pSol; }

private:
    NCSol* m_pSol;
};
