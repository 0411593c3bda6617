#pragma once
// Page 3 of the XML export wizard (dialog 650): the page models of the chosen folder, listed
// by their page names, moved between the models not chosen and the models chosen, in the
// order they are chosen.
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"

class CXmlWizardDlg;

// One model as the page lists it.
struct CXmlWizardDocumentArchive {
    bool choisi = false;
    CString page;
    int numero = 0; // the number in the model's file name, from 1
    CString chemin;
};

class CXmlWizardDocument : public CDialog {
public:
    enum {
        IDD = 650,
        IDC_AJOUTE = 2704,
        IDC_AJOUTE_TOUT = 2705,
        IDC_RETIRE = 2707,
        IDC_RETIRE_TOUT = 2709,
        IDC_CHOISIS = 2714,
        IDC_DISPONIBLES = 2715,
        IDC_LIBELLE_DISPONIBLES = 2720,
        IDC_LIBELLE_CHOISIS = 2721
    };

    explicit CXmlWizardDocument(CXmlWizardDlg* wizard);

    BOOL OnInitDialog() override;
    // Enter refreshes the page.
    void OnOK() override { MetAJour(); }
    void OnCancel() override;

    void MetAJour();
    bool ChargeArchives(const CString& dossier);
    void RemplitListeDisponibles();
    void RemplitListeChoisis();
    bool IsChoixObsolete();
    void TransmetChoix();
    void OnAjoute();
    void OnAjouteTout();
    void OnRetire();
    void OnRetireTout();

    NCListeTabFixe<CXmlWizardDocumentArchive>& GetArchives() { return m_archives; }
    NCListeTabFixe<CXmlWizardDocumentArchive>& GetChoisies() { return m_choisies; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The indexes of the selected entries of a list, in list order.
    static std::vector<int> Selection(CListBox& liste);

    NCListeTabFixe<CXmlWizardDocumentArchive> m_archives{100};
    NCListeTabFixe<CXmlWizardDocumentArchive> m_choisies{100};
    CXmlWizardDlg* m_pWizard;
    CListBox m_listeChoisis;
    CListBox m_listeDisponibles;
};
