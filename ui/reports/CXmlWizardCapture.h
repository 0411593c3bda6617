#pragma once
// Page 4 of the XML export wizard (dialog 666): the kinds of pictures to capture, whether the
// captured files go once copied into the report, the screenshot dialog, the import of the
// user's own pictures, and whether the tool pictures are made.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class CXmlWizardDlg;

class CXmlWizardCapture : public CDialog {
public:
    enum {
        IDD = 666,
        IDC_MACHINE = 2729,
        IDC_MODELE = 2730,
        IDC_BRUT = 2731,
        IDC_BRIDE = 2732,
        IDC_GROUPE = 2733,
        IDC_USINAGE = 2734,
        IDC_EFFACER = 2735,
        IDC_CAPTURE = 2738,
        IDC_IMPORT = 2780,
        IDC_GROUPE_IMPORT = 2793,
        IDC_LIBELLE_EFFACER = 2800,
        IDC_OUTILS = 2813
    };

    explicit CXmlWizardCapture(CXmlWizardDlg* wizard);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;

    // The boxes set from the wizard's image store, each time the page shows.
    void InitialiseChoix();
    void MetAJourBoutonCapture();
    void OnEffacer();
    void OnLanceCapture();
    void OnImporteImages();

    bool IsMachine() const { return Coche(IDC_MACHINE); }
    bool IsBride() const { return Coche(IDC_BRIDE); }
    bool IsBrut() const { return Coche(IDC_BRUT); }
    bool IsUsinage() const { return Coche(IDC_USINAGE); }
    bool IsModele() const { return Coche(IDC_MODELE); }
    bool IsOutils() const { return Coche(IDC_OUTILS); }

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool Coche(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    void Pose(int id, bool oui);

    CXmlWizardDlg* m_pWizard;
    NCBitmapButton m_capture;
    NCBitmapButton m_import;
};
