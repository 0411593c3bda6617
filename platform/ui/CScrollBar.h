#pragma once
// A scroll bar control: a position in a range, moved by the mouse; every move sends
// WM_VSCROLL (WM_HSCROLL without SBS_VERT) to the parent with the scroll code, the thumb's
// position and the bar's handle, as Windows does. The bar shows the position its owner set.
#include "platform/ui/CWnd.h"

#ifndef SBS_HORZ
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#endif

// The SB_ code of a Qt slider action (SB_ENDSCROLL for one without a code).
UINT CodeDefilement(int action);

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos() const;
    // Called by the Qt side.
    void NoteDeplacement(UINT code);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    DECLARE_MESSAGE_MAP()

private:
    int m_nPosition = 0;
};
