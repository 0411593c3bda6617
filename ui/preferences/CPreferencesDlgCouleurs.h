#pragma once
// The colours page of the preferences: no controls of its own, it shows the four colour
// pages (general, machine, tool, machining) in a sheet inside itself.
#include "platform/ui/CPropertySheet.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"
#include "ui/preferences/CCouleursDlgGenerales.h"
#include "ui/preferences/CCouleursDlgMachine.h"
#include "ui/preferences/CCouleursDlgOutil.h"
#include "ui/preferences/CCouleursDlgUsinage.h"

class CPreferencesDlgCouleurs : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 454 };

    explicit CPreferencesDlgCouleurs(NCPreferenceLib* preferences);
    ~CPreferencesDlgCouleurs() override;

    BOOL OnInitDialog() override;
    // The page's data, then the inner sheet's active page's; false at the first failure.
    virtual bool EchangeDonnees(bool sauve);
    virtual void AjoutePage(CPropertyPage* page);

    CPropertySheet& GetFeuille() { return m_feuille; }
    CCouleursDlgGenerales& GetPageGenerales() { return m_generales; }
    CCouleursDlgMachine& GetPageMachine() { return m_machine; }
    CCouleursDlgOutil& GetPageOutil() { return m_outil; }
    CCouleursDlgUsinage& GetPageUsinage() { return m_usinage; }

private:
    CPropertySheet m_feuille;
    CCouleursDlgGenerales m_generales;
    CCouleursDlgMachine m_machine;
    CCouleursDlgOutil m_outil;
    CCouleursDlgUsinage m_usinage;
    CString m_titres[4];
};
