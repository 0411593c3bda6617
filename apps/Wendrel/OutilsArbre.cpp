/*
 * Searches, names and inserts the direct children of one tree item. Naming and guarded insertion
 * rest on the same exact text comparison, so a deeper descendant bearing the text does not count.
 */
#include "apps/Wendrel/OutilsArbre.h"

bool FindChildText(const CTreeCtrl& arbre, HTREEITEM parent, const CString& texte)
{
    for (HTREEITEM h = arbre.GetChildItem(parent); h; h = arbre.GetNextSiblingItem(h))
        if (arbre.GetItemText(h) == texte) return true;
    return false;
}

CString UniqueChildName(const CTreeCtrl& arbre, HTREEITEM parent, const CString& base)
{
    CString nom;
    // With children "X 1" and "X 3" and base "X", the loop stops at n = 2.
    for (int n = 1;; ++n) {
        nom.Format("%s %i", base.c_str(), n);
        if (!FindChildText(arbre, parent, nom)) return nom;
    }
}

HTREEITEM InsertChild(CTreeCtrl& arbre, HTREEITEM parent, int image, int imageSelection, const CString& texte)
{
    return arbre.InsertItem(texte, image, imageSelection, parent, TVI_LAST);
}

HTREEITEM InsertChildIfAbsent(CTreeCtrl& arbre, HTREEITEM parent, const CString& texte, int image, int imageSelection)
{
    return FindChildText(arbre, parent, texte) ? nullptr : InsertChild(arbre, parent, image, imageSelection, texte);
}
