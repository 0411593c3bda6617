#pragma once
// The variables page of the controller-initialisation sheet (126): the start variables the
// controller assigns when a run starts, one row each (name, value), edited in place; a new
// row, a deleted row. OK stores every row that has a name.
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CFctInitDlg;
class NCMachineEnviron;

class CFctInitDlgVariables : public NCPreTranslatePropertyPage {
    DECLARE_DYNAMIC(CFctInitDlgVariables)
public:
    enum { IDD = 126, IDC_NOUVELLE = 4007, IDC_SUPPRIME = 4008, IDC_LIBELLE = 4148, IDC_LISTE = 4147 };

    explicit CFctInitDlgVariables(CFctInitDlg* feuille);

    BOOL OnInitDialog() override;

    void LitEnvironnement();
    void EcritEnvironnement(NCMachineEnviron& environnement) const;
    CGridListCtrl& GetListe() { return m_liste; }

protected:
    void OnNouvelle();
    void OnSupprime();
    DECLARE_MESSAGE_MAP()

private:
    CFctInitDlg* m_pFeuille;
    CGridListCtrl m_liste;
};
