#pragma once
// A function element that acts on another element of the same plan, named by its position
// in the main list. The plan tells every element of each insertion and removal before its
// lists change, so the position follows its element; the reference is dropped when that
// element leaves the plan or moves.
#include "plan/elements/NCGammeElement.h"

class NCGammeReference : public NCGammeElement {
public:
    // The base keys, then "num ref".
    int Echange(NCFile& fichier) override;
    bool ElementRetire(int position) override;
    void ElementInsere(int position) override;
    NCGammeElement* Duplique() const override { return new NCGammeReference(*this); }

    void SetReference(int position);
    int GetPosition() const { return m_nReference; }
    bool IsReferenceValide() const { return m_bReferenceValide; }
    // The main-list element at the referenced position; none when the reference broke or
    // the position is past the list.
    NCGammeElement* GetElementReference() const;

protected:
    explicit NCGammeReference(int type);

private:
    int m_nReference = 0;
    bool m_bReferenceValide = true;
};
