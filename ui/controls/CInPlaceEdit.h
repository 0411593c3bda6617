#pragma once
// The free-text editor laid over one cell of a report list while the cell is edited. It
// takes the focus and the list's font, grows with its text, and ends when it loses the focus
// (Enter hands the focus back to the list, Escape cancels first): it then reports the edit
// to the list's parent as LVN_ENDLABELEDIT, with its text or, when cancelled, a null text.
#include "platform/ui/CEdit.h"

class CInPlaceEdit : public CEdit {
    DECLARE_DYNAMIC(CInPlaceEdit)
public:
    CInPlaceEdit(int ligne, int colonne, const CString& texte);

    int GetLigne() const { return m_nLigne; }
    int GetColonne() const { return m_nColonne; }
    bool IsAnnule() const { return m_bAnnule != 0; }
    bool IsTermine() const { return m_bTermine; }
    // Widens the editor to its text, never past the list's client area.
    void AjusteTaille();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    // The end of the edit, reported once.
    void Termine();

    int m_nLigne;
    int m_nColonne;
    CString m_texteInitial;
    int m_bAnnule = 0;
    bool m_bTermine = false;
};
