#pragma once
// The page of the machine sheet that gives every table, head and motorised axis the number
// the controller emulation knows it by. Numbers change at once; Cancel gives back the first
// number found for every entity the page ever listed.
#include "core/containers/NCListeS.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CPropertySheet;
class NCMachine;
class NCMachineEntite;

namespace travex {

struct _NUM_LVO {
    NCMachineEntite* entite = nullptr;
    int numero = 0;
};

class CNumerotationLvoDlg : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 2005, IDC_GRILLE = 6109 };

    CNumerotationLvoDlg(NCMachine* machine, CPropertySheet* feuille);

    // The lists again from the machine: new entities last, rows of entities no longer
    // numbered dropped, the first number seen kept for Cancel.
    void Reconstruit();
    void Remplit();
    void Valide();
    void Annule();
    bool IsInitialise() const { return m_bInitialise; }
    CGridListCtrl& GetGrille() { return m_grille; }
    NCListeS<_NUM_LVO>& GetLignes() { return m_lignes; }

    BOOL OnInitDialog() override;

protected:
    LRESULT OnDebutEdition(WPARAM, LPARAM lParam) { return lParam == 1 ? 0 : 1; }
    LRESULT OnCelluleEditee(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    NCMachine* m_pMachine;
    NCListeS<_NUM_LVO> m_memoire;
    NCListeS<_NUM_LVO> m_lignes;
    CGridListCtrl m_grille;
    bool m_bInitialise = false;
};

} // namespace travex
