#pragma once
// Tab controls: labelled tabs with images of an image list; a click of the user asks the
// parent first (TCN_SELCHANGING, a non-zero answer keeps the current tab), then tells it
// (TCN_SELCHANGE). The pages are the program's own windows.
#include "platform/ui/CWnd.h"
#include "platform/ui/WinControles.h"

class CImageList;

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage = -1);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int nItem);
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImages; }
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    // The area the pages take below the tabs (bLarger: the reverse).
    void AdjustRect(BOOL bLarger, LPRECT lpRect) const;
    // Called by the Qt side: the user chose a tab; false when the parent refused it.
    bool NoteChoix(int nItem);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    DECLARE_MESSAGE_MAP()

    CImageList* m_pImages = nullptr;
    std::vector<LPARAM> m_donnees;
    std::vector<int> m_imagesOnglets;
};
