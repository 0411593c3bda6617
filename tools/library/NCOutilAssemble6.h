#pragma once
// The merge record of one tool that a tool-line file lists on several lines: the assembly
// that keeps the merged outline (the head) and the other assemblies of the tool with their
// offsets along the axis.
#include "core/containers/NCListeTabFixe.h"

class NCOutilAssemble6 {
public:
    NCOutilAssemble6() = default;

    int m_nTete = 0;
    NCListeTabFixe<unsigned int> m_membres{2};
    NCListeTabFixe<float> m_decalages{2};
};

// The first record whose head is the number; null when none.
NCOutilAssemble6* TrouveAssemblage(NCListeTabFixe<NCOutilAssemble6*>& liste, int tete);
// The number of member assemblies of all the records.
int CompteMembres(NCListeTabFixe<NCOutilAssemble6*>& liste);
