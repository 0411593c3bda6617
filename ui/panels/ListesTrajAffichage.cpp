/*
 * Copies plan flags to list box selections and back, matching row and flag by index.
 */
#include "ui/panels/ListesTrajAffichage.h"

#include <algorithm>

#include "platform/ui/CListBox.h"

void RemplitListeDrapeaux(CListBox& liste, const std::vector<CString>& textes, NCListeTabFixe<bool>& drapeaux)
{
    liste.ResetContent();
    for (const CString& texte : textes) liste.AddString(texte);
    for (UINT i = 0; i < textes.size(); ++i) liste.SetSel(int(i), *drapeaux.Element(i));
}

void AppliqueListeDrapeaux(CListBox& liste, NCListeTabFixe<bool>& drapeaux, std::vector<int>& selection)
{
    const int n = liste.GetSelCount();
    // GetSelCount gives -1 on a single-selection list; the clamp turns that into an empty
    // selection, which clears every flag. Rows 0 and 2 selected set flags 0 and 2.
    selection.resize(size_t(std::max(n, 0)));
    if (n > 0) liste.GetSelItems(n, selection.data());
    for (UINT i = 0; i < drapeaux.GetNombre(); ++i)
        *drapeaux.Element(i) = std::find(selection.begin(), selection.end(), int(i)) != selection.end();
}
