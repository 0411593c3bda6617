/*
 * Filters keystrokes in a numeric box: OnChar reads the text and selection, AccepteCaractere
 * decides, and a refused character is dropped.
 */
#include "apps/Kalvex8/NCPNumEdit.h"

#include <cstdlib>

namespace kalvex {

BEGIN_MESSAGE_MAP(NCPNumEdit, CNumEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

bool NCPNumEdit::AccepteCaractere(const CString& texte, int debut, int fin, unsigned int c, float maximum)
{
    const std::string t = texte.str();
    // What remains once the selection is typed over; needs 0 <= debut <= fin <= text length.
    const std::string reste = t.substr(0, size_t(debut)) + t.substr(size_t(fin));
    // The caret may not stand before a minus sign.
    const size_t moins = reste.find('-');
    const bool placeValide = moins == std::string::npos || size_t(debut) > moins;
    if (c >= '0' && c <= '9') {
        if (!placeValide) return false;
        std::string resultat = reste;
        resultat.insert(size_t(debut), 1, char(c));
        // Only the upper bound is tested: 5 typed after "12" gives 125, refused for a maximum of
        // 100.
        return std::atof(resultat.c_str()) <= maximum;
    }
    switch (c) {
    case '+': return std::atof(t.c_str()) <= 0.0;
    case '-':
    case '\b': return true;
    case '.': return reste.find('.') == std::string::npos && placeValide;
    default:
        // Control keys (copy, paste, select all) keep their use.
        return c < 32;
    }
}

void NCPNumEdit::OnChar(UINT nChar, UINT, UINT)
{
    CString texte;
    GetWindowText(texte);
    int debut = 0, fin = 0;
    GetSel(debut, fin);
    // The filter cuts the text at debut and then at fin, so the two must be in order.
    if (debut > fin) std::swap(debut, fin);
    if (AccepteCaractere(texte, debut, fin, nChar, GetMax())) Default();
}

} // namespace kalvex
