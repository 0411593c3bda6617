#pragma once
// A page of a property sheet, made from a dialog template as a child of its sheet the first
// time it is shown. The sheet asks it before leaving it (OnKillActive validates the data
// exchange), when it comes back (OnSetActive reloads the controls), on OK or Apply (OnApply,
// pages shown at least once only) and on Cancel (OnQueryCancel, then OnReset).
#include "platform/ui/CDialog.h"
#include "platform/ui/WinControles.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    // nIDCaption: string resource of the tab's label; 0 takes the template's caption.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // OK or Apply: calls OnOK; FALSE keeps the sheet open on this page.
    virtual BOOL OnApply();
    // Cancel: calls OnCancel.
    virtual void OnReset();
    // FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel();
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Marks the page changed (the sheet's Apply button comes alive) or unchanged.
    void SetModified(BOOL bChanged = TRUE);
    bool IsModifiee() const { return m_bModifiee; }
    // Its sheet, or null before it is added to one.
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The tab's label: the title when PSP_USETITLE is set, else the caption string, else the
    // template's caption.
    CString GetTitreOnglet() const;
    // Called by the sheet.
    void SetSheet(CPropertySheet* sheet) { m_pSheet = sheet; }
    void NoteCreation() { m_bPremiereActivation = true; }

    PROPSHEETPAGE m_psp{};

protected:
    UINT m_nIDCaption = 0;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bPremiereActivation = true;
    bool m_bModifiee = false;
};
