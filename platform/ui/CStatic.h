#pragma once
// Static controls: a text (mnemonics shown without their '&'), a bitmap (SS_BITMAP), a
// rectangle; with SS_NOTIFY a click sends STN_CLICKED to the parent.
#include "platform/ui/CWnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();
    ~CStatic() override;

    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const { return m_hBitmap; }
    // The bitmap resource of that id of the program's resources.
    BOOL SetBitmapRessource(UINT nID);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AppliqueTexte(const char* texte) override;
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hBitmap = nullptr;
};
