/*
 * Converts between numbers and the text of the editor's controls through the C library; the
 * readers that return a bool check the value first and write their output only when it passes.
 */
#include "apps/Kalvex8/ValeursKalvex8.h"

#include <cmath>
#include <cstdlib>

#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/files/TexteValeurs.h"

namespace kalvex {

CString TexteReel(float valeur, int decimales)
{
    CString texte;
    // Any negative count, not just -1, takes the preferences' decimals.
    FormateReelArrondi(texte, valeur, decimales < 0 ? GetPreferencesProfil().m_decimales : decimales);
    return texte;
}

void EcritReel(CWnd& fenetre, int id, float valeur, int decimales)
{
    fenetre.SetDlgItemText(id, TexteReel(valeur, decimales));
}

float LitReel(const CWnd& fenetre, int id)
{
    CString texte;
    fenetre.GetDlgItemText(id, texte);
    return float(std::atof(texte));
}

int LitEntier(const CWnd& fenetre, int id)
{
    CString texte;
    fenetre.GetDlgItemText(id, texte);
    return std::atoi(texte);
}

bool LitReelFini(const CWnd& fenetre, int id, float& valeur)
{
    const float v = LitReel(fenetre, id);
    if (!std::isfinite(v)) return false;
    valeur = v;
    return true;
}

bool LitProfondeurExtrusion(const CString& texte, float& profondeur)
{
    const float valeur = float(std::atof(texte));
    // "1e40" overflows to infinity in the cast and is refused; "abc" reads as 0 and is refused
    // too.
    if (!std::isfinite(valeur) || valeur == 0.0f) return false;
    profondeur = valeur;
    return true;
}

} // namespace kalvex
