#pragma once
// Edit boxes: one line (QLineEdit) or several (ES_MULTILINE, whose text carries CR LF line
// breaks as on Windows). EN_CHANGE, EN_SETFOCUS and EN_KILLFOCUS go to the parent.
#include "platform/ui/CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    ~CEdit() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;
    void LimitText(int nChars = 0) { SetLimitText(UINT(nChars)); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    // Line positions of a multi-line box, counted as the box's own characters (a line break
    // is one): the first character of line n (-1 past the last line; n -1: the caret's
    // line), the line holding character n (-1: the caret), the length of that line.
    int LineIndex(int nLine = -1) const;
    int LineFromChar(int nIndex = -1) const;
    int LineLength(int nLine = -1) const;
    int GetFirstVisibleLine() const;
    void LineScroll(int nLines, int nChars = 0);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL Undo();
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    // Called by the Qt side.
    void NoteModification();
    void NoteFocus(bool entree);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AppliqueTexte(const char* texte) override;
    CString LitTexte() const override;
    void AppliqueStyle(DWORD ancien, DWORD nouveau) override;
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

    bool m_bModifie = false;
    bool m_bEcritureEnCours = false;
};
