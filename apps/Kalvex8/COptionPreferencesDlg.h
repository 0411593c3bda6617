#pragma once
// The preferences sheet of the profile editor: the frame and grid page, the document page and
// the tolerance page. OK writes the pages that were shown into the preferences, saves the
// preference file and makes the current document take the new values.
#include "apps/Kalvex8/COptionPreferencesDlgRepere.h"
#include "apps/Kalvex8/NCPBitmapButton.h"
#include "platform/ui/CPropertyPage.h"
#include "ui/controls/NCColorButton.h"

namespace kalvex {

class COptionPreferencesDlgDocument : public CPropertyPage {
public:
    enum {
        IDD = 135,
        IDC_LARGEUR = 1029,
        IDC_HAUTEUR = 1030,
        IDC_TRAIT = 1034,
        IDC_PROFONDEUR = 1036,
        IDC_DECIMALES = 1038,
        IDC_COULEUR_COUPANT = 1104,
        IDC_COULEUR_NON_COUPANT = 1105
    };
    COptionPreferencesDlgDocument();
    BOOL OnInitDialog() override;
    void AfficheValeurs();
    // False when the extrusion depth typed is none the editor takes: the sheet then stays
    // open on this page, its depth selected, and nothing is read.
    bool ProfondeurAcceptee();
    void LitValeurs();

private:
    CString m_titre;
    NCColorButton m_coupant;
    NCColorButton m_nonCoupant;
};

class COptionPreferencesDlgTolerances : public CPropertyPage {
public:
    enum { IDD = 196, IDC_DISCRETISATION = 1121, IDC_ANGLE = 1124 };
    COptionPreferencesDlgTolerances();
    BOOL OnInitDialog() override;
    void AfficheValeurs();
    void LitValeurs();

private:
    CString m_titre;
};

class COptionPreferencesDlg : public NCPPropertySheet {
public:
    COptionPreferencesDlg();
    ~COptionPreferencesDlg() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    COptionPreferencesDlgRepere& GetPageRepere() { return *m_pRepere; }
    COptionPreferencesDlgDocument& GetPageDocument() { return *m_pDocument; }
    COptionPreferencesDlgTolerances& GetPageTolerances() { return *m_pTolerances; }

private:
    COptionPreferencesDlgRepere* m_pRepere;
    COptionPreferencesDlgDocument* m_pDocument;
    COptionPreferencesDlgTolerances* m_pTolerances;
};

} // namespace kalvex
