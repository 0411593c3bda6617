#pragma once
// Combo boxes: a list with an edit field (CBS_DROPDOWN, CBS_SIMPLE) or without
// (CBS_DROPDOWNLIST), items with data, sorted with CBS_SORT. A choice of the user sends
// CBN_SELCHANGE; the edit, the drop-down and the focus send their notifications too.
#include <functional>

#include "platform/ui/CWnd.h"

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    ~CComboBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    BOOL GetDroppedState() const;
    void ShowDropDown(BOOL bShowIt = TRUE);
    int GetDroppedWidth() const;
    int SetDroppedWidth(UINT nWidth);
    BOOL LimitText(int nMaxChars);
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
            GetLBText(i, t);
            return t;
        };
    }
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AppliqueTexte(const char* texte) override;
    CString LitTexte() const override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    DECLARE_MESSAGE_MAP()

    int m_nLargeurListe = 0;
};
