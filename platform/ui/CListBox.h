#pragma once
// List boxes: texts with data, sorted with LBS_SORT, one or several selected
// (LBS_MULTIPLESEL, LBS_EXTENDEDSEL). With LBS_NOTIFY a choice of the user sends
// LBN_SELCHANGE and a double click LBN_DBLCLK.
#include <functional>

#include "platform/ui/CWnd.h"

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();
    ~CListBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // The width in pixels the box scrolls over horizontally.
    void SetHorizontalExtent(int cxExtent);
    int GetHorizontalExtent() const { return m_nEtendue; }
    // Called by the Qt side.
    void Notifie(UINT code);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    // The item texts by index, for the searches.
    std::function<CString(int)> Textes() const
    {
        return [this](int i) {
            CString t;
            GetText(i, t);
            return t;
        };
    }
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    int m_nEtendue = 0;
    bool m_bChangementProgramme = false;
};
