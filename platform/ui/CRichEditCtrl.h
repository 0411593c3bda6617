#pragma once
// The rich-edit control over a Qt text box: rich text (RTF) or plain text streamed in, lines
// wrapped at a fixed width given in twips, tab stops, the first visible line and line
// scrolling, and the text of a line.
#include "platform/ui/CWnd.h"

class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl();
    ~CRichEditCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The whole content replaced by the rich text, or by the plain text.
    void StreamInRtf(const CString& rtf);
    void StreamInTexte(const CString& texte);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    // Lines wrap at this width, whatever the window's width; 0 wraps at the window.
    void SetLargeurCible(int twips);
    // Tab stops every interval.
    void SetTabulation(int twips);
    int GetLineCount() const;
    CString GetLine(int nIndex) const;
    int GetFirstVisibleLine() const;
    void LineScroll(int nLines);
    // The plain text, lines ended by CR LF.
    CString GetTexte() const;
    void Copy();
    // Appends text at the end, in the given character format.
    void AjouteTexte(const CString& texte, COLORREF couleur, int points, bool gras, bool italique, bool souligne,
                     const CString& police);
    void SetPolice(const CString& police);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
};
