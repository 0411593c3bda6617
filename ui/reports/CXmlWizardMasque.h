#pragma once
// Page 2 of the XML export wizard (dialog 648): the folder of page models, among the
// subfolders of the user's XML folder or of another folder, recognised by its control page
// and its first page; and the machine and channel whose figures the report shows.
#include "platform/mfc/CString.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "ui/controls/NCBitmapButton.h"

class CStringList;
class CXmlWizardDlg;

class CXmlWizardMasque : public CDialog {
public:
    enum {
        IDD = 648,
        IDC_LIBELLE = 2696,
        IDC_PARCOURIR = 2697,
        IDC_REPERTOIRE = 2710,
        IDC_LISTE = 2713,
        IDC_PAR_DEFAUT = 2716,
        IDC_IMPORTATION = 2717,
        IDC_LIBELLE_LISTE = 2718,
        IDC_MACHINE = 2964,
        IDC_GROUPE_CANAL = 2966,
        IDC_CANAL = 2967,
        IDC_GROUPE_MACHINE = 2968,
        IDC_LIBELLE_MACHINE = 2969,
        IDC_LIBELLE_CANAL = 2970
    };

    explicit CXmlWizardMasque(CXmlWizardDlg* wizard);
    ~CXmlWizardMasque() override;

    BOOL OnInitDialog() override;
    // Enter refreshes the page.
    void OnOK() override { RemplitListe(); }
    void OnCancel() override;

    void InitialisePage();
    void RemplitListe();
    void ChercheRepertoiresModeles();
    bool ValideSelection();
    void OnParDefaut();
    void OnImportation();
    void OnParcourir();
    void OnKillFocusRepertoire();
    void OnSelChangeListe();
    void OnSelChangeMachine();
    void OnSelChangeCanal();

    const CString& GetRepertoireBase() const { return m_sBase; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The channels of the plan's machine element of that index (0 when there is none).
    static int NombreCanaux(int machine);
    void RemplitCanaux(int canaux);

    CXmlWizardDlg* m_pWizard;
    CString m_sBase;
    CStringList* m_pSousRepertoires = nullptr;
    CStringList* m_pModeles = nullptr;
    CString m_sFichierControle = "ShoplaneVisu.htm";
    CListBox m_liste;
    NCBitmapButton m_parcourir;
    CComboBox m_machine;
    CComboBox m_canal;
};
