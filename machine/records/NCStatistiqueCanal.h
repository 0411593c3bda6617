#pragma once
// Run statistics of one channel: what its controller and built-ins counted while the program
// ran, completed by the process plan from the store and written to the statistics file.
#include "core/containers/NCListeTabFixe.h"

namespace NCConsult {
class ListeRecords;
}

class NCStatistiqueCanal {
public:
    NCStatistiqueCanal() { RAZ(); }

    // Every field back to its value before a run; the tool list emptied.
    void RAZ();
    // Records of kind 9 in the store and their total number of points.
    void CompteCirculaires(NCConsult::ListeRecords& liste);
    // The statistics file, written whole or not at all; a failure is reported with the path
    // and its reason (SignaleEchecEcriture) and gives false.
    bool Ecrit(const char* nomFichier) const;

    int m_nErreurs = 0;
    int m_nErreurs2 = 0;
    NCListeTabFixe<int> m_outils{100};
    // Fourth: the number of records of the store; eighth: the sub-steps of its motions.
    int m_compteurs[8];
    int m_nTailleRecords = 0;
    int m_nAppelsMacro = -1;
    int m_nCirculaires = 0;
    int m_nPointsCirculaires = 0;
    float m_fTempsDecodage = 0.0f;
    float m_fTempsMacro = 0.0f;
    float m_fTempsExecution = 0.0f;
    float m_fTempsFiltre = 0.0f;
};
