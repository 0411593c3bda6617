#pragma once
// The panel in which the user moves the machine being built by hand: the values of its first
// twenty registers, typed or stepped, and the registers solved from a wanted tool point or
// tool direction of a head relative to a table. Every change moves the machine in the view at
// once; the panel only changes the document's machine state, never the machine file.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class NCMachine;
class NCMachineMove;

namespace travex {

class CPositionsAxes : public CDialog {
public:
    enum {
        IDD = 134,
        NB_REGISTRES = 20,
        IDC_RAPPORT = 1041,
        IDC_XYZ = 1063,
        IDC_IJK = 1066,
        IDC_RAZ = 1267,
        IDC_TETE0 = 1067,
        IDC_TABLE0 = 1071,
        IDC_X = 1057,
        IDC_I = 1060,
    };
    // The "---" button, the edit, the "+" button and the check box of register row i.
    static int IdMoins(int i);
    static int IdEdit(int i) { return IdMoins(i) + 1; }
    static int IdPlus(int i) { return IdMoins(i) + 2; }
    static int IdCoche(int i);

    CPositionsAxes(NCMachineMove* machine, CWnd* parent);

    void AfficheRegistres();
    void DiminueRegistre(int i) { PasRegistre(i, -20.0f); }
    void AugmenteRegistre(int i) { PasRegistre(i, 20.0f); }
    void ModifieRegistre(int i);
    void OnSetMachineXYZ();
    void OnSetMachineIJK();
    void OnRazRegistres();
    NCMachine* GetMachine() const { return m_pMachine; }

    BOOL OnInitDialog() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose();
    void OnCancel() override { OnClose(); }
    void OnOK() override {}
    DECLARE_MESSAGE_MAP()

private:
    // The last register shown: min(highest register, 19); -1 without a machine.
    int DernierRegistre() const;
    void PasRegistre(int i, float pas);
    // The ticked register rows among the first n, in row order; the highest ticked head and
    // table (-1 when none).
    void Choix(int n, std::vector<int>& registres, int& tete, int& table) const;
    void Rafraichit();

    NCMachine* m_pMachine;
    NCBitmapButton m_raz;
    bool m_bEcriture = false;
};

} // namespace travex
