#pragma once
// Mounts the element it refers to on a table of its machine.
#include "plan/elements/NCGammeReference.h"

class NCGammeMontage : public NCGammeReference {
public:
    NCGammeMontage() : NCGammeReference(TYPE_MONTAGE) {}

    // The reference keys, then "Numero de Table".
    int Echange(NCFile& fichier) override;
    NCGammeElement* Duplique() const override { return new NCGammeMontage(*this); }

    int GetNumeroTable() const { return m_nTable; }
    void SetNumeroTable(int table) { m_nTable = table; }

private:
    int m_nTable = 1;
};
