#pragma once
// The preferences sheet of the current user: language and font (kept in the registry),
// general switches, display options, colours, default simulation settings, 2-D CAD tool
// layers, program-information fields, default tolerances and the 3-D view bindings. The
// pages edit copies; OK stores every page the user has shown into the preferences, applies
// them to the windows and writes the user's preference file; Cancel stores and writes nothing.
#include <memory>

#include "ui/controls/NCPropertySheet.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CPreferencesDlgAffichage;
class CPreferencesDlgConfigCtrl;
class CPreferencesDlgCouleurs;
class CPreferencesDlgGenerales;
class CPreferencesDlgOutils;
class CPreferencesDlgSimulations;
class CPreferencesDlgStatus;
class CPreferencesDlgTol;
class NCGamme;
class NCPreferenceLibOVN;

class CPreferencesDlg : public NCPropertySheet {
public:
    enum { IDS_CAPTION = 107 };

    // The simulations page is shown only with a plan.
    CPreferencesDlg(NCPreferenceLibOVN* preferences, NCGamme* gamme, CWnd* parent = nullptr, UINT page = 0);
    ~CPreferencesDlg() override;

    BOOL OnInitDialog() override;
    // The sheet's own data, then the colour page's and its active page's, then the active
    // page's; false at the first failure.
    virtual bool EchangeDonnees(bool sauve);

    NCPreferenceLibOVN* GetPreferences() const { return m_pPreferences; }
    CPreferencesDlgGenerales& GetPageGenerales() { return *m_pGenerales; }
    CPreferencesDlgAffichage& GetPageAffichage() { return *m_pAffichage; }
    CPreferencesDlgCouleurs& GetPageCouleurs() { return *m_pCouleurs; }
    CPreferencesDlgSimulations& GetPageSimulations() { return *m_pSimulations; }
    CPreferencesDlgOutils& GetPageOutils() { return *m_pOutils; }
    CPreferencesDlgStatus& GetPageStatus() { return *m_pStatus; }
    CPreferencesDlgTol& GetPageTol() { return *m_pTol; }
    CPreferencesDlgConfigCtrl& GetPageConfigCtrl() { return *m_pConfigCtrl; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // A page's values that cannot be stored: the page is shown with the message; false.
    bool Valide();
    // The steps of OK, in order: the registry's language and font, then the preferences
    // from the pages shown, the windows brought up to date, the user's file written.
    void AppliqueLangue();
    void AppliquePolice();
    void AppliqueGenerales();
    void AppliqueCouleurs();
    void AppliqueAffichage();
    void AppliqueTolerances();
    // The first scene of the open plan drawn once in display mode 23, which draws its objects
    // alone, so that it takes the textures again; its own mode back after.
    void RedessineTextures();
    void Enregistre();

    NCPreferenceLibOVN* m_pPreferences;
    NCGamme* m_pGamme;
    std::unique_ptr<CPreferencesDlgGenerales> m_pGenerales;
    std::unique_ptr<CPreferencesDlgAffichage> m_pAffichage;
    std::unique_ptr<CPreferencesDlgCouleurs> m_pCouleurs;
    std::unique_ptr<CPreferencesDlgSimulations> m_pSimulations;
    std::unique_ptr<CPreferencesDlgOutils> m_pOutils;
    std::unique_ptr<CPreferencesDlgStatus> m_pStatus;
    std::unique_ptr<CPreferencesDlgTol> m_pTol;
    std::unique_ptr<CPreferencesDlgConfigCtrl> m_pConfigCtrl;
    CString m_titres[8];
};

// Command ID_PREFERENCES of the main frame: the sheet, modal, on the current preferences and plan.
INT_PTR OuvrePreferences();
