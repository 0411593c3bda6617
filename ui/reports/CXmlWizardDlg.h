#pragma once
// The XML export wizard (dialog 649): the report of the current plan made of the page models
// of a folder, led through five pages shown one at a time over the frame's page area: an
// introduction, the folder of page models with the machine and channel, the models chosen,
// the pictures (shown only when the chosen models ask for pictures), and the destination with the summary and the export itself.
#include <array>
#include <memory>

#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/reports/ApercuImage.h"

class CXmlWizardCapture;
class CXmlWizardDocument;
class CXmlWizardExport;
class CXmlWizardImport;
class CXmlWizardMasque;
class CXmlWizardScreenshot;
class CXmlWizardTool;
class NCFileXsl;
class NCImagesRapport;

// The introduction page (dialog 656): a picture.
class CXmlWizardIntro : public CDialog {
public:
    enum { IDD = 656, IDC_IMAGE = 2702 };
    CXmlWizardIntro() = default;
    BOOL OnInitDialog() override;
    // The Enter key does not close the wizard.
    void OnOK() override {}
    void OnCancel() override;

private:
    CStatic m_image;
};

class CXmlWizardDlg : public CDialog {
public:
    enum {
        IDD = 649,
        IDC_INSTRUCTIONS = 2695,
        IDC_PRECEDENT = 2698,
        IDC_ANNULER = 2699,
        IDC_SUIVANT = 2700,
        IDC_CADRE = 2701
    };

    explicit CXmlWizardDlg(CWnd* parent = nullptr);
    ~CXmlWizardDlg() override;

    BOOL OnInitDialog() override;
    // Enter never closes the wizard; Escape and the close box end in Ferme.
    void OnOK() override {}
    void OnCancel() override { Ferme(); }

    void Initialise();
    void AffichePage(int page);
    void OnSuivant();
    void OnPrecedent();
    void OnAnnuler() { Ferme(); }
    // Empties the choice, puts the background back and closes as cancelled.
    void Ferme();
    void SetBoutonTerminer(bool terminer);
    void SetInstructions(const CString& texte);
    // The wizard disabled while one of its popups is in use; the popup, a child window of the
    // wizard here, stays usable as an owned window does.
    void DesactivePourPopup(CWnd& popup);
    void SauveFond();
    void RestaureFond();
    // The models Mod1.xsl, Mod2.xsl ... of the folder up to the first missing one, loaded with
    // their page names; how many.
    int ChargeModeles(const CString& dossier);
    // Sizes the image store for the chosen models' picture variables; true when they ask for
    // pictures to capture.
    bool RechercheImages();

    const CString& GetRepertoireModeles() const { return m_sModeles; }
    void SetRepertoireModeles(const CString& dossier) { m_sModeles = dossier; }
    bool IsRepertoireModifie() const { return m_bModeleModifie; }
    void SetRepertoireModifie(bool modifie) { m_bModeleModifie = modifie; }
    void VideModelesChoisis() { m_choisis.Vide(); }
    void AjouteModeleChoisi(const CString& page) { *m_choisis.AjouteElement() = page; }
    const NCListeTabFixe<CString>& GetModelesChoisis() const { return m_choisis; }
    const CString& GetRepertoireDestination() const { return m_sDestination; }
    void SetRepertoireDestination(const CString& dossier) { m_sDestination = dossier; }
    NCImagesRapport& GetImages() { return *m_pImages; }
    NCListeTabFixe<NCFileXsl*>& GetModeles() { return m_modeles; }
    int GetMachine() const { return m_nMachine; }
    int GetCanal() const { return m_nCanal; }
    void SetMachine(int machine) { m_nMachine = machine; }
    void SetCanal(int canal) { m_nCanal = canal; }
    int GetPage() const { return m_nPage; }
    bool IsImagesVoulues() const { return m_bImages; }

    CXmlWizardMasque* GetPageMasque() const { return m_pMasque; }
    CXmlWizardDocument* GetPageDocument() const { return m_pDocument; }
    CXmlWizardExport* GetPageExport() const { return m_pExport; }
    CXmlWizardCapture* GetPageCapture() const { return m_pCapture; }
    CXmlWizardScreenshot* GetScreenshot() const { return m_pScreenshot; }
    CXmlWizardImport* GetImport() const { return m_pImport; }
    CXmlWizardTool* GetTool() const { return m_pTool; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void VideModeles();
    // The five pages, in their order.
    std::array<CDialog*, 5> Pages() const;

    CXmlWizardIntro* m_pIntro = nullptr;
    CXmlWizardDocument* m_pDocument = nullptr;
    CXmlWizardExport* m_pExport = nullptr;
    CXmlWizardCapture* m_pCapture = nullptr;
    CXmlWizardScreenshot* m_pScreenshot = nullptr;
    CXmlWizardImport* m_pImport = nullptr;
    CXmlWizardTool* m_pTool = nullptr;
    int m_nPage = 1;
    int m_nPrecedente = 0;
    bool m_bModeleModifie = false;
    bool m_bImages = false;
    CString m_sModeles;
    NCListeTabFixe<CString> m_choisis{100};
    CString m_sDestination;
    std::unique_ptr<NCImagesRapport> m_pImages;
    NCFondApercu m_fond;
    int m_nMachine = 0;
    int m_nCanal = 0;
    CXmlWizardMasque* m_pMasque = nullptr;
    NCListeTabFixe<NCFileXsl*> m_modeles{100};
    NCBitmapButton m_suivant;
    NCBitmapButton m_precedent;
    NCBitmapButton m_annuler;
};
