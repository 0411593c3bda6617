#pragma once
// The preferences sheet of the current user: language and font (kept in the registry),
// general switches, display options, colours, default simulation settings, 2-D CAD tool
// layers, program-information fields, default tolerances and the 3-D view bindings. The
// pages edit copies; OK stores every page the user has shown into the preferences, applies
// them to the windows and writes the user's preference file; Cancel stores and writes nothing.
#include <memory>

#include "ui/controls/NCPropertySheet.h"

class CPreferencesDlgAffichage;
class CPreferencesDlgGenerales;
class NCPreferenceLibOVN;

class CPreferencesDlg : public NCPropertySheet {
public:
    enum { IDS_CAPTION = 107 };

    explicit CPreferencesDlg(NCPreferenceLibOVN* preferences, CWnd* parent = nullptr, UINT page = 0);
    ~CPreferencesDlg() override;

    BOOL OnInitDialog() override;
    // The sheet's own data, then the active page's; false at the first failure.
    virtual bool EchangeDonnees(bool sauve);

    NCPreferenceLibOVN* GetPreferences() const { return m_pPreferences; }
    CPreferencesDlgGenerales& GetPageGenerales() { return *m_pGenerales; }
    CPreferencesDlgAffichage& GetPageAffichage() { return *m_pAffichage; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The steps of OK, in order: the registry's language and font, then the preferences
    // from the pages shown, the windows brought up to date, the user's file written.
    void AppliqueLangue();
    void AppliquePolice();
    void AppliqueGenerales();
    void AppliqueAffichage();
    void Enregistre();

    NCPreferenceLibOVN* m_pPreferences;
    std::unique_ptr<CPreferencesDlgGenerales> m_pGenerales;
    std::unique_ptr<CPreferencesDlgAffichage> m_pAffichage;
    CString m_titres[8];
};

// Command 32882 of the main frame: the sheet, modal, on the current preferences.
INT_PTR OuvrePreferences();
