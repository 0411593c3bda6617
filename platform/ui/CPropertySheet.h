#pragma once
// A dialog of tabbed pages (CPropertyPage) with OK, Cancel, Apply and Help under them. Pages
// are made when first shown; OK and Apply ask the active page to validate, then every page
// made so far to apply; Cancel asks the active page, then resets the pages made. A sheet
// created as a child (inside a page) has only its tabs and pages. The sheet is a dialog of
// the layer, so a derived sheet overrides OnInitDialog (calling this one first) and OnCommand.
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/WinControles.h"

class CPropertyPage;
class CTabCtrl;

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    // The page shown (before creation: the page that will be shown first).
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // FALSE when the page does not exist or the pages refused the change.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    // nStyle PSH_PROPTITLE makes the caption "Properties for <text>".
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;
    // PSBTN_OK, PSBTN_CANCEL, PSBTN_APPLYNOW, PSBTN_HELP: as if the user pressed it (posted).
    BOOL PressButton(int nButton);

    // IDOK or IDCANCEL; -1 when the sheet has no page or a page's template is missing.
    INT_PTR DoModal() override;
    // Modeless; dwStyle -1 is a popup with a caption.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = DWORD(-1), DWORD dwExStyle = 0);
    BOOL OnInitDialog() override;
    // OK: applies and closes; Cancel: asks, resets and closes.
    void OnOK() override;
    void OnCancel() override;
    // The active page validates (OnKillActive), then every page made applies; false when one
    // refused (it is then the active page).
    bool Applique();
    // Called by a page whose modified state changed: Apply is enabled while one is modified.
    void NoteModification();

    PROPSHEETHEADER m_psh{};

protected:
    // The base overload stays within reach of the classes built on this one.
    using CDialog::Create;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDestroy() override;
    // The template of the sheet's window: tabs and buttons, sized later on the pages.
    bool Modele(DWORD style, NCModeleDialogue& modele) const;
    // Shows a page, making it first; false when it could not be made or refused to show.
    bool Montre(int nPage);
    void Dispose();
    // The area of the pages inside the tab control, in the sheet's client coordinates.
    RECT ZonePages() const;

    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    CString m_strCaption;
    // The caption's string, read when the sheet is made unless a caption was given.
    UINT m_nIDCaption = 0;
};
