#pragma once
// The spin of a CNumEdit: its range and step are the edit's, and a click moves the edit's
// value by one step (the spin's own integer position is not used). The parent is told of
// the change by WM_VSCROLL, as with any spin.
#include "platform/ui/CSpinButtonCtrl.h"

class CNumEdit;

class CNumSpinCtrl : public CSpinButtonCtrl {
public:
    void SetEdit(CNumEdit* edit) { m_pEdit = edit; }
    void SetRangeValeurs(float minimum, float maximum);
    void SetPasValeur(float pas);
    // Through the edit, as typed.
    void SetValeur(float valeur);
    float GetValeur() const;

protected:
    void OnDelta(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CNumEdit* m_pEdit = nullptr;
};
