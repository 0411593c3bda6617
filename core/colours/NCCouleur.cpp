/*
 * Resolves a stored colour either to its own value (index 1) or to the current palette's entry,
 * and exchanges it with files as one line of text. Set also copies the palette entry into
 * m_couleur, which then serves as the fallback when no palette or entry is found. The getters go
 * through EntreePalette again at each call, so they follow later palette changes.
 */
#include "core/colours/NCCouleur.h"

#include <cstdio>

#include "core/files/NombresTexte.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/containers/NCTab.h"
#include "core/files/NCFile.h"
#include "core/preferences/NCPreferenceLib.h"

namespace {

// Returns the entry itself, not a copy, and null when there are no preferences or no palette.
NCCouleurBase* EntreePalette(int index)
{
    if (!PreferencesCourantes) return nullptr;
    NCPaletteCouleur* palette = PreferencesCourantes->GetPalette();
    return palette ? palette->GetCouleurPtr(index) : nullptr;
}

} // namespace

// The index stays 0, so this grey shows only when the palette has no entry 0 to offer.
NCCouleur::NCCouleur() { m_couleur.Set(127, 127, 127, 0.7f, 0.5f, 0.3f, 50.0f); }

NCCouleur::NCCouleur(int index, unsigned int packed) { Set(index, packed, 0.7f, 0.5f, 0.3f, 50.0f); }

NCCouleur::NCCouleur(BYTE rouge, BYTE vert, BYTE bleu) : m_nIndex(1)
{
    m_couleur.Set(rouge, vert, bleu, 0.7f, 0.5f, 0.3f, 50.0f);
}

NCCouleur& NCCouleur::operator=(const NCCouleur& autre)
{
    if (&autre == this) return *this;
    m_nIndex = autre.m_nIndex;
    m_couleur = autre.m_couleur;
    return *this;
}

bool NCCouleur::operator==(const NCCouleur& autre) const
{
    if (m_nIndex != autre.m_nIndex) return false;
    // Two references to the same palette index are equal even if the copies they hold differ.
    return m_nIndex != 1 || m_couleur == autre.m_couleur;
}

void NCCouleur::Set(int index, unsigned int packed, float diffus, float speculaire, float alpha, float brillance)
{
    m_nIndex = index;
    if (index == 1) {
        m_couleur.Set(packed, diffus, speculaire, alpha, brillance);
        return;
    }
    // For a palette index the packed value and the four factors are ignored. Without an entry the
    // former own colour remains.
    if (NCCouleurBase* entree = EntreePalette(index)) m_couleur = *entree;
}

void NCCouleur::SetRGB(BYTE rouge, BYTE vert, BYTE bleu)
{
    // Red goes into the low byte: 255, 128, 0 becomes 0x0080FF.
    Set(1, unsigned(rouge) | unsigned(vert) << 8 | unsigned(bleu) << 16, 0.7f, 0.5f, 0.3f, 50.0f);
}

void NCCouleur::SetCouleurBase(NCCouleurBase couleur)
{
    m_nIndex = 1;
    m_couleur = couleur;
}

NCCouleurBase NCCouleur::GetCouleurBase() const
{
    if (m_nIndex == 1) return m_couleur;
    if (NCCouleurBase* entree = EntreePalette(m_nIndex)) return *entree;
    return m_couleur;
}

NCCouleurBase* NCCouleur::GetCouleurBasePtr()
{
    if (m_nIndex == 1) return &m_couleur;
    // Writing through this pointer changes the palette entry itself, and so every colour that
    // refers to it.
    if (NCCouleurBase* entree = EntreePalette(m_nIndex)) return entree;
    return &m_couleur;
}

NCCouleur NCCouleur::CouleurPalette(int index)
{
    NCCouleur c;
    c.Set(index, 0, 0.7f, 0.5f, 0.3f, 50.0f);
    return c;
}

CString NCCouleur::GetTexteLigne()
{
    CString texte;
    m_couleur.EcritValeur(texte);
    CString ligne;
    ligne.Format("%d %s", m_nIndex, static_cast<const char*>(texte));
    return ligne;
}

bool NCCouleur::LitTexteLigne(const CString& valeur)
{
    const int blanc = valeur.Find(' ');
    // A blank in first place is refused as well, since no index stands before it.
    if (blanc <= 0) return false;
    int index = 0;
    if (LitNombres(valeur.Left(blanc), ' ', index) != 1) index = 0;
    // For a palette index the rest of the line is not read: "3 255,0.9" takes its colour from
    // entry 3. An index that cannot be read counts as 0.
    Set(index, 0, 0.7f, 0.5f, 0.3f, 50.0f);
    if (index == 1) m_couleur.LitValeur(valeur.Mid(blanc + 1));
    return true;
}

int EchangeCouleur(NCFile& fichier, const char* cle, NCCouleur& couleur)
{
    if (fichier.IsEcriture()) {
        CString texte = couleur.GetTexteLigne();
        return fichier.EchangeChaine(cle, texte);
    }
    CString texte;
    if (fichier.EchangeChaine(cle, texte) != 4) return 0;
    // A line without its blank leaves the colour unchanged, yet the key was found and the result
    // is still 4.
    couleur.LitTexteLigne(texte);
    return 4;
}

NCCouleur GetCouleurTable(NCTab<NCCouleur>& table, int i)
{
    // Tested before the table is touched, so a refused index neither sizes it nor sets its step.
    if (i < 0 || i >= 1000000) return NCCouleur();
    if (table.GetPas() == 0) table.SetPas(1);
    if (table.GetNombre() == 0 && UINT(i) >= table.GetTaillePreset()) table.Dimensionne(UINT(i) + 1);
    NCCouleur* c = table.Element(UINT(i));
    return c ? *c : NCCouleur();
}
