#pragma once
// The tool screenshot dialog of the XML export wizard (dialog 683, a popup of the wizard):
// every tool of the plan's tool libraries drawn in turn in a tool preview and written as a
// JPEG picture in the user's tool library folder, then each tool marked as used or not by the
// run of the chosen machine and channel.
#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"
#include "ui/reports/ApercuImage.h"
#include "ui/reports/NCImagesRapport.h"

class CXmlWizardDlg;
class NCGamme;
class NCOutilLib;
class NCOutlibGLWnd;

class CXmlWizardTool : public CDialog {
public:
    enum { IDD = 683, IDC_PROGRESSION = 2810, IDC_ARRET = 2811, IDC_APERCU = 2814 };

    explicit CXmlWizardTool(CXmlWizardDlg* wizard);
    ~CXmlWizardTool() override;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    // Stop closes the dialog; a run in progress does not read the user's input.
    void OnCancel() override { ShowWindow(SW_HIDE); }

    // The whole run, from the wizard's Next on the pictures page.
    void Lance();
    // The tools of the plan's tool library elements.
    static int CompteOutils(NCGamme* gamme);
    int CompteOutils() const { return CompteOutils(m_pGamme); }
    void CaptureOutils();
    // The preview shows the library's assembly of that index.
    void AfficheOutil(NCOutilLib* lib, int indice);
    static CString GetNomImageOutil(const NCOutilLib& lib, int indice);
    bool SauveCapture(const CString& chemin);
    void MarqueOutilsUtilises();
    void AppliqueFond(bool blanc);

    const NCImagesRapport& GetCopie() const { return m_copie; }
    CProgressCtrl& GetProgression() { return m_progression; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    CXmlWizardDlg* m_pWizard;
    NCImagesRapport m_copie;
    NCImagesRapport* m_pImages = nullptr;
    NCGamme* m_pGamme = nullptr;
    std::unique_ptr<NCOutlibGLWnd> m_pApercu;
    NCFondApercu m_fond;
    CProgressCtrl m_progression;
};
