/*
 * Works on indexes alone and fetches each text through the caller's function, so no list is
 * copied.
 */
#include "platform/ui/RechercheListe.h"

int PositionTriee(int nombre, const std::function<CString(int)>& texte, const char* nouveau)
{
    int bas = 0, haut = nombre;
    while (bas < haut) {
        const int milieu = (bas + haut) / 2;
        // Equal texts send the search right, so a duplicate lands after those already there: "b"
        // into a, B, c gives 2.
        if (texte(milieu).CompareNoCase(nouveau) <= 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

int ChercheTexte(int nombre, const std::function<CString(int)>& texte, int debut, const char* cherche, bool exact)
{
    if (nombre <= 0 || !cherche) return -1;
    const CString modele(cherche);
    // With nombre 5 and debut 3 the order is 4, 0, 1, 2, 3: debut itself is tried last.
    const int depart = debut < 0 || debut >= nombre ? 0 : debut + 1;
    for (int k = 0; k < nombre; ++k) {
        const int i = (depart + k) % nombre;
        const CString t = texte(i);
        const bool trouve =
            exact ? t.CompareNoCase(modele) == 0
                  : t.GetLength() >= modele.GetLength() && t.Left(modele.GetLength()).CompareNoCase(modele) == 0;
        if (trouve) return i;
    }
    return -1;
}
