#pragma once
// Decoding information of one channel of a running machine: block numbers met while a
// program is decoded, and the counters and markers the decoding keeps between blocks.
#include "core/containers/NCListeTabFixe.h"

class NCDecodageInfo {
public:
    NCDecodageInfo();
    NCDecodageInfo(const NCDecodageInfo&) = delete;
    NCDecodageInfo& operator=(const NCDecodageInfo&) = delete;
    ~NCDecodageInfo();

    // Counters 0, block list emptied, markers -1, values 0.
    void Reinitialise();

    int m_nCompteurs[2] = {};
    NCListeTabFixe<int> m_blocs{100};
    int m_marqueurs[9] = {};
    int m_valeurs[5] = {};
};
