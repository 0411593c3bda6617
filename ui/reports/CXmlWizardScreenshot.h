#pragma once
// The screenshot dialog of the XML export wizard (dialog 667, a popup of the wizard): each
// machine, fixture, stock and part element of the chosen machine and channel shown in an
// OpenGL preview and written as a JPEG picture in the user's folders, one picture an element.
// It works on a copy of the wizard's image store, kept with Finish and dropped with Cancel.
#include <memory>

#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CStatic.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/reports/NCImagesRapport.h"

class CGLWnd;
class CXmlWizardDlg;
class NCGamme;
class NCGammeElement;

class CXmlWizardScreenshot : public CDialog {
public:
    enum {
        IDD = 667,
        IDC_ANNULER = 2699,
        IDC_INSTRUCTIONS = 2706,
        IDC_FICHIER = 2710,
        IDC_CAPTURER = 2740,
        IDC_LIBELLE = 2745,
        IDC_TERMINER = 2746,
        IDC_APERCU = 2747,
        IDC_CATEGORIES = 2751,
        IDC_ELEMENTS = 2752,
        IDC_MODE_CAPTURE = 2774,
        IDC_MODE_VISUALISATION = 2775,
        IDC_IMAGE = 2776,
        IDC_GROUPE = 2777,
        IDC_EFFACER = 2788,
        IDC_FOND_BLANC = 2794
    };
    // The kinds of pictures, by their codes.
    enum { AUCUNE = 0, MACHINE = 1, BRIDE = 2, BRUT = 3, USINAGE = 4, MODELE = 5 };

    explicit CXmlWizardScreenshot(CXmlWizardDlg* wizard);
    ~CXmlWizardScreenshot() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override { OnAnnuler(); }

    // Shown from the capture page: a fresh copy of the store, one row a kind of picture asked.
    void Ouvre();
    void MetAJour();
    void RemplitElements(int ligne);
    CString GetNomNouvelleCapture();
    CString GetFichierCapture();
    // The recorded picture of the selected element in the picture control; true when read.
    bool ChargeApercu();
    bool Capture();
    void AffecteImage(const CString& chemin);
    void AppliqueFond(bool blanc);
    void MetAJourApercu();
    void CreeFenetreApercu(int categorie);
    bool IsToutCapture();
    void RestaureAffichage();
    // The code of a category row, by its text; AUCUNE for none.
    int GetCategorie(int ligne) const;

    void OnCapturer();
    void OnInitialiseSelection();
    void OnTerminer();
    void OnAnnuler();
    void OnModeCapture();
    void OnModeVisualisation();

    const NCImagesRapport& GetCopie() const { return m_copie; }
    CGLWnd* GetApercu() const { return m_pApercu.get(); }
    CListCtrl& GetCategories() { return m_categories; }
    CListCtrl& GetElements() { return m_elements; }
    const CString& GetNomEnAttente() const { return m_sEnAttente; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnClicCategorie(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClicElement(NMHDR* pNMHDR, LRESULT* pResult);
    // The rows of the elements of that category row, without a refresh.
    void ListeElements(int ligne);
    void OnFondBlanc() { MetAJourApercu(); }
    // Capture (1) or viewing (2) mode.
    void PoseMode(int mode);
    // Icons, capture button, Finish text and file name: MetAJour without the preview.
    void MetAJourEtat();
    void MetAJourNom();
    int LigneCategorie() const;
    int LigneElement() const;
    NCGammeElement* ElementSelectionne() const;
    // The selected element's entry among the elements of its type, -1 for none.
    int IndiceSelectionne() const;
    bool IsCaptureElement(int categorie, NCGammeElement* element) const;
    void AppliqueProfil(CGLWnd& fenetre);

    CXmlWizardDlg* m_pWizard;
    NCGamme* m_pGamme = nullptr;
    NCImagesRapport m_copie;
    NCImagesRapport* m_pImages = nullptr;
    std::unique_ptr<CImageList> m_pIcones;
    CString m_sEnAttente;
    CRect m_rectApercu;
    std::unique_ptr<CGLWnd> m_pApercu;
    int m_nMode = 1;
    NCListeTabFixe<NCGammeElement*> m_allumes{100};
    CListCtrl m_categories;
    CListCtrl m_elements;
    CStatic m_image;
    NCBitmapButton m_capturer;
};
