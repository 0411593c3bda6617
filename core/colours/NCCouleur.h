#pragma once
// The colour most objects store: a palette index and a colour of its own. Index 1 means the
// own colour is used; any other index names an entry of the current preferences' palette,
// looked up at each use so that palette changes recolour every object referring to it.
#include "core/colours/NCCouleurBase.h"

class NCFile;
template <class T>
class NCTab;

class NCCouleur {
public:
    NCCouleur();
    NCCouleur(int index, unsigned int packed);
    NCCouleur(BYTE rouge, BYTE vert, BYTE bleu);
    NCCouleur(const NCCouleur& autre) = default;

    NCCouleur& operator=(const NCCouleur& autre);
    bool operator==(const NCCouleur& autre) const;
    bool operator!=(const NCCouleur& autre) const { return !(*this == autre); }

    void Set(int index, unsigned int packed, float diffus, float speculaire, float alpha, float brillance);
    void SetRGB(BYTE rouge, BYTE vert, BYTE bleu);
    void SetCouleurBase(NCCouleurBase couleur);
    // The own colour for index 1, else a copy of the palette entry (the own colour when the
    // index is outside the palette).
    NCCouleurBase GetCouleurBase() const;
    NCCouleurBase* GetCouleurBasePtr();
    int GetIndex() const { return m_nIndex; }
    static NCCouleur CouleurPalette(int index);

    // The line form in a chapter file: "%d %s", the index and the own colour's value text.
    CString GetTexteLigne();
    // Reads the line form; false (nothing changed) without a blank after the index.
    bool LitTexteLigne(const CString& valeur);

private:
    int m_nIndex = 0;
    NCCouleurBase m_couleur;
};

// The keyed exchange of a palette colour as "cle = <line form>"; 4 handled, 0 otherwise.
int EchangeCouleur(NCFile& fichier, const char* cle, NCCouleur& couleur);

// Colour i of a table: the default colour for an index outside 0 to 999999 (a colour
// number read from outside never grows the table without bound); an empty table grows to
// hold index i.
NCCouleur GetCouleurTable(NCTab<NCCouleur>& table, int i);
