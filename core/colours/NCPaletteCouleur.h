#pragma once
// The palette of 50 colours of the user preferences; a colour whose index is not 1 refers to
// an entry of the current preferences' palette. The table never grows: indexes outside 0 to
// 49 are refused (a null entry, a grey copy, no change).
#include "core/colours/NCCouleurBase.h"
#include "core/containers/NCTab.h"

class NCPaletteCouleur {
public:
    enum { NOMBRE_COULEURS = 50 };

    NCPaletteCouleur();
    NCPaletteCouleur(const NCPaletteCouleur&) = delete;
    NCPaletteCouleur& operator=(const NCPaletteCouleur&) = delete;
    ~NCPaletteCouleur();

    NCTab<NCCouleurBase>& GetTab() { return *m_pTab; }
    // A copy of entry n; the palette's grey (127, 127, 127) for an index outside the table.
    NCCouleurBase GetCouleur(int n);
    NCCouleurBase* GetCouleurPtr(int n);
    void SetCouleur(int n, NCCouleurBase couleur);
    void SetCouleurRGB(int n, unsigned int packed);

private:
    NCTab<NCCouleurBase>* m_pTab;
};
