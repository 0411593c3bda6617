#pragma once
// The axis correspondence page of the machine dialog: which controller register drives each
// axis register of the machine definition, and which machine registers are the channel's
// principal axes 1 to 3. Both are filled automatically on first display (controller registers
// named like the entities; principal axes from controller registers 1 to 3); a click on a
// cell of the second column offers its choices.
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CUlvo;
class NCMachineCanal;
class NCMachineMove;

class CMachineDlgMULVO : public CDialog {
public:
    enum {
        IDD = 686,
        IDC_GROUPE_CORRESPONDANCE = 4009,
        IDC_CORRESPONDANCE = 2825,
        IDC_GROUPE_TRIEDRE = 4010,
        IDC_TRIEDRE = 2826,
        IDC_LIBELLE_CANAL = 4118,
        IDC_CANAL = 4015,
        IDC_SPIN_CANAL = 4013,
        // What a cell's drop-down sends: the chosen index, the list's id and row.
        WM_CHOIX_CELLULE = 1071
    };

    explicit CMachineDlgMULVO(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;
    void AfficheMachine();
    // A choice in a cell of the second column: index in the column's choice list.
    void ChoisitCorrespondance(int ligne, int choix);
    void ChoisitTriedre(int ligne, int choix);

    int GetCanal() const { return m_nCanal; }
    void SetCanal(int canal);
    CListCtrl& GetCorrespondance() { return m_correspondance; }
    CListCtrl& GetTriedre() { return m_triedre; }
    const std::vector<CString>& GetChoixControleur() const { return m_choixControleur; }
    const std::vector<CString>& GetChoixMachine() const { return m_choixMachine; }

protected:
    LRESULT OnChoixCellule(WPARAM wParam, LPARAM lParam);
    void OnClicCorrespondance(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClicTriedre(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeltaCanal(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCanal();
    DECLARE_MESSAGE_MAP()

private:
    NCMachineCanal* Canal(NCMachineMove*& machine) const;
    // Machine registers driven by an entity, in order; those below the controller's axis count.
    std::vector<int> RegistresMachine(NCMachineMove& machine) const;
    std::vector<int> RegistresTriedre(NCMachineMove& machine) const;
    CString TexteRegistre(NCMachineMove& machine, int r) const;
    void OffreChoix(CListCtrl& liste, int id, const std::vector<CString>& choix);

    int m_nCanal = 0;
    CUlvo* m_pUlvo = nullptr;
    CListCtrl m_correspondance, m_triedre;
    CSpinButtonCtrl m_spin;
    CImageList m_images;
    std::vector<CString> m_choixControleur, m_choixMachine;
};
