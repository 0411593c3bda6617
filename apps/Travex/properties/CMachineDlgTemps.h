#pragma once
// The page of the machine sheet that gives the machine its time data: the maximum speed,
// acceleration and deceleration of every axis, and the block read, tool change, pallet change
// and clamping times. Values change at once; Cancel puts back the copy taken at the start.
#include "core/containers/NCListeS.h"
#include "core/containers/NCTab.h"
#include "machine/model/NCMachineEntite.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/CNumEdit.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CPropertySheet;
class NCMachine;

namespace travex {

class CMachineDlgTemps : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 2003, IDC_GRILLE = 1382, IDC_BLOC = 1248, IDC_SERRAGE = 1251, IDC_ACCELERATION = 6121 };

    CMachineDlgTemps(NCMachine* machine, CWnd* feuille);

    // The machine and the copy of its values for Cancel.
    void SetMachine(NCMachine* machine);
    void Remplit();
    void Rafraichit() { Remplit(); }
    void Restaure();
    void SignaleModification();
    void Valide() { SignaleModification(); }
    void Annule() { Restaure(); }
    // The unit after a cell's value: by the row's axis kind, empty in column 0.
    CString GetUnite(int ligne, int colonne) const;
    bool IsInitialise() const { return m_bInitialise; }
    CGridListCtrl& GetGrille() { return m_grille; }

    BOOL OnInitDialog() override;

protected:
    LRESULT OnDebutEdition(WPARAM, LPARAM lParam) { return lParam == 0 ? 1 : 0; }
    LRESULT OnCelluleEditee(WPARAM wParam, LPARAM lParam);
    void OnChangeTemps(UINT id);
    // A time field left holding no finite figure shows the machine's time again.
    void OnQuitteTemps(UINT id);
    void OnAcceleration();
    DECLARE_MESSAGE_MAP()

private:
    NCMachine* m_pMachine = nullptr;
    CGridListCtrl m_grille;
    CNumEdit m_temps[4];
    float m_fBloc = 0, m_fChgTool = 0, m_fChgPalette = 0, m_fSerrage = 0;
    NCTab<NCMachineEntiteTime*> m_tempsAxes{0, 0};
    bool m_bAcceleration = false;
    NCListeS<NCMachineEntiteTime> m_axes;
    bool m_bInitialise = false;
    bool m_bEcriture = false;
};

} // namespace travex
