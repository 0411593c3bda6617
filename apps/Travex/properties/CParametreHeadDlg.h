#pragma once
// The page of the machine sheet that gives every head its pocket number and its simulation
// mode. Values change at once; Cancel gives back what the page found.
#include "core/containers/NCListeS.h"
#include "ui/controls/NCListCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CPropertySheet;
class NCMachine;
class NCMachineEntite;

namespace travex {

struct _PARAMETRE_HEAD {
    NCMachineEntite* entite = nullptr;
    int simulation = 0;
    int pot = 0;
};

class CParametreHeadDlg : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 2006, IDC_GRILLE = 6083 };

    CParametreHeadDlg(NCMachine* machine, CPropertySheet* feuille);

    void Remplit();
    void Valide();
    void Annule();
    bool IsInitialise() const { return m_bInitialise; }
    NCListCtrl& GetGrille() { return m_grille; }
    // The texts of modes 0, 1 and 2; another value shows mode 0's text.
    static CString TexteMode(unsigned mode);
    static int ModeDeTexte(const CString& texte);

    BOOL OnInitDialog() override;

protected:
    LRESULT OnFinEdition(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    NCMachine* m_pMachine;
    NCListeS<_PARAMETRE_HEAD> m_tetes;
    NCListCtrl m_grille;
    bool m_bInitialise = false;
};

} // namespace travex
