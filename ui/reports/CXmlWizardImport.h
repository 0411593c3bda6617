#pragma once
// The image import dialog of the XML export wizard (dialog 678, a popup of the wizard): a
// JPEG file of the user's own for each import slot the chosen page models use
// (NCImportImage01 to NCImportImage10). It works on a copy of the wizard's image store, kept
// with Finish and dropped with Cancel.
#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CStatic.h"
#include "ui/reports/NCImagesRapport.h"

class CXmlWizardDlg;

class CXmlWizardImport : public CDialog {
public:
    enum {
        IDD = 678,
        IDC_LIBELLE = 2696,
        IDC_PARCOURIR = 2697,
        IDC_ANNULER = 2699,
        IDC_INSTRUCTIONS = 2706,
        IDC_FICHIER = 2710,
        IDC_TERMINER = 2746,
        IDC_IMAGE = 2776,
        IDC_LISTE = 2782,
        IDC_AFFECTER = 2784,
        IDC_EFFACER = 2788
    };

    explicit CXmlWizardImport(CXmlWizardDlg* wizard);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { OnAnnuler(); }

    // Shown from the pictures page: a fresh copy of the store, one row a slot in use.
    void Ouvre();
    void RemplitListe();
    void MetAJourIcones();
    void MetAJourBoutonTerminer();
    // The picture of that file in the picture control, or the no-picture bitmap; true when
    // the file was read.
    bool AfficheImage(const CString& chemin);
    // Row r stands for the r-th slot in use.
    int SlotDeLaLigne(int ligne) const;
    int LigneDuSlot(int slot) const;

    void OnAffecter();
    void OnParcourir();
    void OnInitialiseSelection();
    void OnTerminer();
    void OnAnnuler();

    const NCImagesRapport& GetCopie() const { return m_copie; }
    CListCtrl& GetListe() { return m_liste; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnClicListe(NMHDR* pNMHDR, LRESULT* pResult);
    void OnKillFocusFichier();
    int LigneSelectionnee() const { return m_liste.GetNextItem(-1, LVNI_SELECTED); }

    CXmlWizardDlg* m_pWizard;
    std::unique_ptr<CImageList> m_pIcones;
    NCImagesRapport m_copie;
    NCImagesRapport* m_pImages = nullptr;
    CListCtrl m_liste;
    CStatic m_image;
};
