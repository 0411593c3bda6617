#pragma once
// The page of the machine sheet that says which rotary axes, heads and tables are motorised,
// and the machine's revolution tolerance of motorised axes. Every change goes into the
// machine at once; Cancel gives back what the page found.
#include "core/containers/NCListeS.h"
#include "platform/ui/CListCtrl.h"
#include "ui/controls/CNumEdit.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCMachine;
class CPropertySheet;

namespace travex {

class CNumerotationLvoDlg;

class CMoteurDlg : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 225, IDC_GRILLE = 6069, IDC_TOLERANCE = 3090, IDC_SPIN = 3091 };

    CMoteurDlg(NCMachine* machine, CPropertySheet* feuille, CNumerotationLvoDlg* numerotation);

    void Remplit();
    // The sheet's OK: the tolerance into the machine.
    void Valide();
    // The sheet's Cancel: the tolerance and the motor flags found.
    void Annule();
    bool IsInitialise() const { return m_bInitialise; }
    CListCtrl& GetGrille() { return m_grille; }
    CNumEdit& GetTolerance() { return m_tolerance; }
    // The row's entity changes its motor flag (the check box follows).
    void InverseMoteur(int ligne);

    BOOL OnInitDialog() override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnQuitteTolerance();
    DECLARE_MESSAGE_MAP()

private:
    NCMachine* m_pMachine;
    CNumerotationLvoDlg* m_pNumerotation;
    CListCtrl m_grille;
    CNumEdit m_tolerance;
    NCListeS<bool> m_moteurs;
    float m_fTolerance = 0;
    bool m_bInitialise = false;
    bool m_bRemplissage = false;
};

} // namespace travex
