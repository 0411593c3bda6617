#pragma once
// The drop-down of choices laid over one cell of a report list while the cell is edited. It
// takes the focus and the list's font; closing its list part or Enter reports the choice to
// the list's parent (WM_INPLACE_CHOIX); the edit ends when it loses the focus (Escape cancels
// first) and is reported to the list's parent as LVN_ENDLABELEDIT with the selection's text,
// or a null text when cancelled.
#include <vector>

#include "platform/ui/CComboBox.h"
#include "platform/ui/WinControles.h"

class CInPlaceList : public CComboBox {
    DECLARE_DYNAMIC(CInPlaceList)
public:
    enum { WM_INPLACE_CHOIX = 1071, ID_EDITEUR = 141 };

    CInPlaceList(int ligne, int colonne, const std::vector<CString>& choix, int selection);

    int GetLigne() const { return m_nLigne; }
    int GetColonne() const { return m_nColonne; }
    bool IsAnnule() const { return m_bAnnule != 0; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The choice reported, then the focus back to the list.
    void FermeListe();
    // Escape (cancels) or Enter: the focus back to the list and the edit ended.
    void Termine(bool annule);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnFermeture();
    DECLARE_MESSAGE_MAP()

private:
    // WM_INPLACE_CHOIX with the selection and its record.
    void NotifieChoix(const CString& texte);
    // The selected choice's text; empty without a selection.
    CString TexteChoisi() const;
    void Fin();

    int m_nLigne;
    int m_nColonne;
    std::vector<CString> m_choix;
    int m_nSelection;
    int m_bAnnule = 0;
    bool m_bTermine = false;
};
