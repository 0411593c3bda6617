#pragma once
// What the toolpath display of the current plan shows: which tools, tags, phases and
// programs, the corrected or programmed path, arrows, rapid moves, and an optional start and
// end position. Saved with the current plan as keys of its chapter "gamme selection".
#include "core/containers/NCListeTabFixe.h"
#include "machine/records/Indice.h"
#include "scene/objects/NCVueProprieteObjet.h"

class NCFile;

class NCParamTrajectoire : public NCVueProprieteObjet {
public:
    // The program flags start with 50 shown entries.
    NCParamTrajectoire();

    // The settings' keys; a key missing when reading leaves its field. 0.
    int Echange(NCFile& fichier);

    NCConsult::Indice GetDebut() const { return m_debut; }
    NCConsult::Indice GetFin() const { return m_fin; }
    NCConsult::Indice& Debut() { return m_debut; }
    NCConsult::Indice& Fin() { return m_fin; }

    // Tool flag i, the list grown to hold it.
    void SetVisible(UINT i, bool visible) { *m_outils.Element(i) = visible; }
    // Every flag up to the list's capacity (whole chunks) takes the value.
    void RemplitVisibles(bool visible);
    void VideVisibles() { m_outils.Vide(); }

    NCListeTabFixe<bool>& GetOutils() { return m_outils; }
    NCListeTabFixe<bool>& GetBalises() { return m_balises; }
    NCListeTabFixe<bool>& GetPhases() { return m_phases; }
    NCListeTabFixe<bool>& GetProgrammes() { return m_programmes; }

    unsigned int m_nAffichage = 2;
    bool m_bCorrige = true;
    bool m_bFleches = false;
    float m_fDistanceFleches = 100.0f;
    bool m_bOutilCourant = false;
    bool m_bPositionCourante = false;
    bool m_bSansOutil = true;
    bool m_bEntreG0 = false;
    bool m_bAfficheG0 = true;
    bool m_bDebutActif = false;
    bool m_bFinActif = false;

private:
    NCListeTabFixe<bool> m_outils{50};
    NCListeTabFixe<bool> m_balises{100};
    NCListeTabFixe<bool> m_phases{100};
    NCListeTabFixe<bool> m_programmes{50};
    NCConsult::Indice m_debut;
    NCConsult::Indice m_fin;
};
