#pragma once
// An owner-drawn combo box whose items are bitmaps with an optional label: every item is as
// high as the highest bitmap inserted plus 6 pixels, the bitmap drawn at the left of its
// label (or centred when the label is empty). Plain strings are refused.
#include "platform/ui/CBitmap.h"
#include "platform/ui/CComboBox.h"

class CBitmapPickerCombo : public CComboBox {
    DECLARE_DYNAMIC(CBitmapPickerCombo)
public:
    CBitmapPickerCombo() = default;

    // The bitmap (not owned: it must live as long as the item) with its label, at the end.
    int AjouteImage(CBitmap* bitmap, LPCTSTR label);
    // Inserts the item at the index; the combo box's insertion result.
    int InsereImage(int index, CBitmap* bitmap, LPCTSTR label);
    // Refused: return -1.
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    // The height of every item (and of the selection field, index -1).
    int GetItemHeight(int nIndex) const;
    CSize GetTailleMax() const { return CSize(m_nLargeurMax, m_nHauteurMax); }

    // The size an item asks for: the largest bitmap and 2 pixels.
    CSize MesureItem() const { return CSize(m_nLargeurMax + 2, m_nHauteurMax + 2); }
    // Draws an item of the list (the record's hDC is a context of the layer).
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    DECLARE_MESSAGE_MAP()

private:
    void DessineContenu(CDC& dc, const DRAWITEMSTRUCT& d);
    // Gives the Qt list the owner drawing and the item height.
    void InstalleDessin();

    int m_nLargeurMax = 0;
    int m_nHauteurMax = 0;
    int m_nHauteurItem = 0;
};
