#pragma once
// The key-capture editor laid over one cell of a report list while the cell is edited: the
// first key released (with the modifier held: Shift, Control, left or right Alt) is captured
// and sent to the list (WM_INPLACE_TOUCHE, the record in wParam), Escape sends no key (0, 0).
// The focus then goes back to the list, and the edit is reported to the list's parent as
// LVN_ENDLABELEDIT with the editor's text.
#include <memory>

#include "platform/ui/CEdit.h"

class CInPlaceKeyCapt : public CEdit {
    DECLARE_DYNAMIC(CInPlaceKeyCapt)
public:
    enum { WM_INPLACE_TOUCHE = 1094, ID_EDITEUR = 103 };
    struct Touche {
        int ligne, colonne;
        UINT touche, modificateur;
    };

    CInPlaceKeyCapt(int ligne, int colonne, const CString& invite);

    int GetLigne() const { return m_nLigne; }
    int GetColonne() const { return m_nColonne; }
    UINT GetTouche() const { return m_nTouche; }
    UINT GetModificateur() const { return m_nModificateur; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The key captured: the record sent to the list, the focus back to the list.
    void EnvoieTouche(UINT touche, UINT modificateur);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    void Termine();

    UINT m_nTouche = 0;
    UINT m_nModificateur = 0;
    int m_nLigne;
    int m_nColonne;
    CString m_sInvite;
    std::unique_ptr<Touche> m_pTouche;
    bool m_bTermine = false;
};
