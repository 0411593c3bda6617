#pragma once
// Naming and inserting the children of one item of a tree (the method tree's items).
#include "platform/ui/CTreeCtrl.h"

// True when a direct child of the parent bears exactly that text (case matters).
bool FindChildText(const CTreeCtrl& arbre, HTREEITEM parent, const CString& texte);
// "<base> <n>" with the smallest n from 1 up that no child of the parent bears.
CString UniqueChildName(const CTreeCtrl& arbre, HTREEITEM parent, const CString& base);
// The text as the parent's last child with its two images.
HTREEITEM InsertChild(CTreeCtrl& arbre, HTREEITEM parent, int image, int imageSelection, const CString& texte);
// InsertChild when no child bears the text; else no item.
HTREEITEM InsertChildIfAbsent(CTreeCtrl& arbre, HTREEITEM parent, const CString& texte, int image, int imageSelection);
