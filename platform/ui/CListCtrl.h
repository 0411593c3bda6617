#pragma once
// List views in report form (columns with headings) or as a plain list: rows with sub-item
// texts, a datum, states (selected, focused), check boxes with LVS_EX_CHECKBOXES, images of
// an image list. Changes reach the parent as LVN_ITEMCHANGED, LVN_INSERTITEM, LVN_DELETEITEM,
// LVN_COLUMNCLICK, label editing, NM_CLICK, NM_DBLCLK, NM_RCLICK and LVN_KEYDOWN.
#include <vector>

#include "platform/ui/CWnd.h"
#include "platform/ui/WinControles.h"

class CImageList;
class CEdit;

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl();
    ~CListCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnCount() const;
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnWidth(int nCol) const;
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    int InsertItem(const LVITEM* pItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL GetItem(LVITEM* pItem) const;
    // The next item after nItem (from the first when -1) with the states asked; -1 for none.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const { return m_dwStyleEtendu; }
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE);
    BOOL GetCheck(int nItem) const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo) const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    CEdit* EditLabel(int nItem);
    CEdit* GetEditControl() const;

    // Called by the Qt side.
    void NoteChangementEtat(int nItem, UINT ancien, UINT nouveau);
    void NoteColonne(int nCol);
    void NoteFinEdition(int nItem, const CString& texte);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void Active(UINT code, CPoint point);
    DECLARE_MESSAGE_MAP()

    DWORD m_dwStyleEtendu = 0;
    CImageList* m_pImages = nullptr;
    CEdit* m_pEdition = nullptr;
    std::vector<UINT> m_etats;
    bool m_bChangementProgramme = false;
};
