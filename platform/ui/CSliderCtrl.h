#pragma once
// Track bars: a position in a range, moved by the mouse or the keyboard; every move sends
// WM_HSCROLL (WM_VSCROLL with TBS_VERT) to the parent with the track-bar code and position,
// as Windows does.
#include "platform/ui/CWnd.h"

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int nPos);
    int GetPos() const;
    void SetTicFreq(int nFreq);
    int SetPageSize(int nSize);
    int SetLineSize(int nSize);
    // Called by the Qt side.
    void NoteDeplacement(UINT code);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()
};
