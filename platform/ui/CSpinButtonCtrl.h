#pragma once
// Up-down arrows: a position in a range (wrapping with UDS_WRAP), a buddy window that shows
// it (UDS_SETBUDDYINT; UDS_AUTOBUDDY takes the previous control). A click asks the parent
// with UDN_DELTAPOS (a non-zero answer refuses the step), then moves and sends WM_VSCROLL
// (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION.
#include "platform/ui/CWnd.h"

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& lower, int& upper) const;
    DWORD GetRange() const;
    int SetPos(int nPos);
    int GetPos() const;
    int SetPos32(int nPos) { return SetPos(nPos); }
    int GetPos32() const { return GetPos(); }
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    // One step up (+1) or down (-1), as a click of an arrow.
    void Pas(int sens);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    DECLARE_MESSAGE_MAP()

    int m_nMin = 100;
    int m_nMax = 0;
    int m_nPos = 0;
    HWND m_hCompagnon = nullptr;
};
