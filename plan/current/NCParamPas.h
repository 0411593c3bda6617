#pragma once
// The step-by-step settings of the current plan: by line or by motion, how many of each per
// step, and whether steps run the dynamic engine. Saved in the chapter "gamme selection".
#include "machine/records/Indice.h"

class NCFile;

class NCParamPas {
public:
    enum { PAS_LIGNE = 0, PAS_MOUVEMENT = 1, PAS_AUCUN = 2 };

    // The settings' keys; a key missing when reading leaves its field. 0.
    int Echange(NCFile& fichier);

    unsigned int m_nType = PAS_LIGNE;
    bool m_bOuvreProgramme = true;
    int m_nPasLigne = 1;
    int m_nPasMouvement = 1;
    bool m_bDynamique = false;
    // The program views' radius-compensation debug mode: a step or a click ahead replays the
    // records from the saved position (m_debut) to the target (m_fin). Not saved.
    bool m_bDebugCorrection = false;
    // The range of a dynamic step run; not saved.
    NCConsult::Indice m_debut;
    NCConsult::Indice m_fin;
};
