#pragma once
// The page of the machine sheet that says how the controller emulation drives the machine:
// the controller definition of the machine, the CALL_MU number and the master head of every
// entity, and a check that loads the controller on the document's running machine and runs
// CALL_MU with every number in use. A native driver library is refused: only controller
// definitions are read.
#include "core/containers/NCListeS.h"
#include "platform/mfc/CString.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CPropertySheet;
class NCMachine;

namespace travex {

class CPilotageLvoDlg : public NCPreTranslatePropertyPage {
public:
    // IDD_JOURNAL_ERREURS: the builder's template of the error-log dialog its errors button opens.
    enum {
        IDD = 230,
        IDC_FICHIER = 1027,
        IDC_PARCOURIR = 1099,
        IDC_ERREURS = 6105,
        IDC_GRILLE = 6086,
        IDD_JOURNAL_ERREURS = 269
    };

    CPilotageLvoDlg(NCMachine* machine, CPropertySheet* feuille);

    void Remplit();
    // The name of the edit into the machine, the controller loaded and CALL_MU run with
    // every number in use on every channel; false when that fails (the error button shows).
    bool Verifie();
    // The chosen file taken as the controller (browsing ends here); false when refused.
    bool ChoisitFichier(const CString& chemin);
    void Valide();
    void Annule();
    bool IsInitialise() const { return m_bInitialise; }
    CGridListCtrl& GetGrille() { return m_grille; }
    const CString& GetFichier() const { return m_fichier; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnDebutEdition(WPARAM, LPARAM lParam) { return lParam == 1 || lParam == 2 ? 0 : 1; }
    LRESULT OnCelluleEditee(WPARAM wParam, LPARAM lParam);
    void OnParcourir();
    void OnQuitteFichier() { Verifie(); }
    void OnErreurs();
    DECLARE_MESSAGE_MAP()

private:
    NCMachine* m_pMachine;
    CString m_fichier;
    CString m_memoireFichier;
    NCListeS<unsigned> m_callMu;
    NCListeS<int> m_maitres;
    CGridListCtrl m_grille;
    NCBitmapButton m_parcourir;
    bool m_bInitialise = false;
};

} // namespace travex
