/*
 * Widens the drop-down list when an inserted text is wider than it, and leaves the width alone for
 * shorter ones.
 */
#include "ui/controls/NCComboBox.h"

#include <algorithm>

#include "platform/ui/CDC.h"

IMPLEMENT_DYNAMIC(NCComboBox, CComboBox)

int NCComboBox::InsereChaine(int index, const char* texte)
{
    const int resultat = InsertString(index, texte);
    CClientDC dc(this);
    const int largeur = int(dc.GetTextExtent(texte).cx);
    SetDroppedWidth(UINT(std::max(GetDroppedWidth(), largeur)));
    return resultat;
}
