#pragma once
// Tree views: items with a text, images of an image list, a 32-bit datum and states, under the
// root or under each other. The user's changes reach the parent as the Windows notifications
// (TVN_SELCHANGING and TVN_SELCHANGED, TVN_ITEMEXPANDING and TVN_ITEMEXPANDED, label editing,
// NM_CLICK, NM_DBLCLK, NM_RCLICK, TVN_KEYDOWN, TVN_BEGINDRAG); mouse messages come to the
// control as to any window, so a derived class can drag and drop.
#include <unordered_set>

#include "platform/ui/CWnd.h"
#include "platform/ui/WinControles.h"

class CImageList;
class CEdit;
class QImage;

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl();
    ~CTreeCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(const TVINSERTSTRUCT* lpInsertStruct);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetDropHilightItem() const { return m_hSurligne; }
    BOOL SelectItem(HTREEITEM hItem);
    BOOL SelectDropTarget(HTREEITEM hItem);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL GetItem(TVITEM* pItem) const;
    BOOL SetItem(TVITEM* pItem);
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL EnsureVisible(HTREEITEM hItem);
    BOOL SortChildren(HTREEITEM hItem);
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    // The item's row, or with bTextOnly its label's box (the whole text in the item's font
    // with the margins, past the right edge where the row clips it), in the rows' coordinates;
    // FALSE for an item not shown (under a collapsed parent).
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    // The step each level of the tree is indented by, in pixels.
    UINT GetIndent() const;
    // A rectangle of the rows grown by the tree's frame and margins into the control's
    // rectangle; with adjustOutside also by the scroll bars shown.
    enum AdjustType { adjustBorder = 0, adjustOutside = 1 };
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) const;
    UINT GetVisibleCount() const;
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    // Starts editing a label in place (TVN_BEGINLABELEDIT may refuse it); the edit box.
    CEdit* EditLabel(HTREEITEM hItem);
    CEdit* GetEditControl() const;
    BOOL IsValide(HTREEITEM hItem) const;
    // The item's picture made again from its image (after what PrepareImage does changed).
    void RafraichitImage(HTREEITEM hItem);

    // Called by the Qt side.
    void NoteSelection(HTREEITEM ancien, HTREEITEM nouveau);
    // The user moves to another item: false when the parent refuses it.
    bool NoteAvantSelection(HTREEITEM ancien, HTREEITEM nouveau);
    // The user expanded or collapsed an item (Qt made the change).
    void NoteDeploiementUtilisateur(HTREEITEM h, bool deploie);
    void NoteFinEdition(HTREEITEM h, const CString& texte, bool annule);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    void AppliqueImages(HTREEITEM h);
    // The picture of an item (a copy of its image of the list) before it is shown: a derived
    // tree may mark it.
    virtual void PrepareImage(HTREEITEM, QImage&) {}
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CImageList* m_pImages = nullptr;
    CImageList* m_pImagesEtat = nullptr;
    HTREEITEM m_hSurligne = nullptr;
    CEdit* m_pEdition = nullptr;
    bool m_bChangementProgramme = false;
    LRESULT NotifieSelection(HTREEITEM ancien, HTREEITEM nouveau, UINT code);
    LRESULT NotifieDeploiement(HTREEITEM h, bool deploie, UINT code, UINT etat);
    // The items alive: a handle is valid exactly while it names one of them.
    std::unordered_set<HTREEITEM> m_vivants;
    HTREEITEM m_hAppui = nullptr;
    CPoint m_pointAppui;
    bool m_bGlisse = false;
};
