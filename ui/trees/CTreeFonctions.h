#pragma once
// The palette of plan functions in the workspace pane: one root a kind of plan element that
// is not a file (position change, mounting, saving, simulation, floor, synchronisations...),
// dragged onto the plan tree, which inserts an element of that kind. Never edited itself.
#include "ui/controls/NCTreeCtrl.h"

class CTreeFonctions : public NCTreeCtrl {
    DECLARE_DYNCREATE(CTreeFonctions)
public:
    CTreeFonctions();
    ~CTreeFonctions() override;

    void CreeImages() override;
    void Remplit() override;
    bool PeutDeposer(HTREEITEM source, HTREEITEM cible) override;
    void AfficheMenu(UINT, int, int) override {}
    void FinGlisser(UINT nFlags, int x, int y) override;
    // The end of a drag over a tree of the family at a target.
    void DeposeSur(NCTreeCtrl* arbre, HTREEITEM cible);

    // The plan tree's drop kind of an item: the image index of its element type; -1 for a
    // text that names none of the palette's types.
    int GetKindItem(HTREEITEM item) const;
    // The element types of the palette, in order.
    static constexpr int kTypes[10] = {13, 14, 15, 16, 30, 12, 10, 34, 36, 43};

protected:
    bool IsSuppressionParTouche() const override { return false; }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CImageList m_imagesFonctions;
    CImageList m_etatsFonctions;
};
