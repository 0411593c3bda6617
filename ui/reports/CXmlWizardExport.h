#pragma once
// Page 5 of the XML export wizard (dialog 651): the folder under which the report folder is
// made, a summary of the choice, and the export itself; the launch page can then be opened
// in the user's browser.
#include <functional>

#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class CXmlWizardDlg;

class CXmlWizardExport : public CDialog {
public:
    enum {
        IDD = 651,
        IDC_LIBELLE = 2696,
        IDC_PARCOURIR = 2697,
        IDC_REPERTOIRE = 2710,
        IDC_GROUPE = 2722,
        IDC_RESUME = 2723,
        IDC_OUVRIR = 2726
    };

    explicit CXmlWizardExport(CXmlWizardDlg* wizard);

    BOOL OnInitDialog() override;
    // Enter refreshes the page.
    void OnOK() override { MetAJour(); }
    void OnCancel() override;

    void InitialisePage();
    void MetAJour();
    bool IsValide();
    void AfficheResume();
    int CompteImagesAttendues();
    void CompteImagesOutils(int& inclus, int& total);
    void Exporte();
    // Opens the page with the desktop's handler of its kind (the shell's "open").
    void LancePage(const CString& chemin);
    void OnKillFocusRepertoire();
    // The typed folder taken as the destination: a missing one is made when the user says
    // so (else the field goes back to the last destination); whether the page can export.
    bool ValideRepertoire();
    void OnParcourir();

    // Where LancePage hands the page; by default the desktop's opener. Tests take it.
    static std::function<void(const CString&)> OuvrePage;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CXmlWizardDlg* m_pWizard;
    NCBitmapButton m_parcourir;
};
