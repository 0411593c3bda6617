#pragma once
// The general page of the machine dialog: the rapid-move mode of channel 0 of the
// installation and, read only, the comment lines of its controller definition. The unit
// radios are shown disabled and never set.
#include "platform/ui/CDialog.h"

class CMachineDlg;

class CMachineDlgGeneral : public CDialog {
public:
    enum {
        IDD = 288,
        IDC_UNITE = 1859,
        IDC_MILLIMETRE = 1860,
        IDC_POUCE = 1861,
        IDC_RAPIDE = 1398,
        IDC_DIRECT = 1399,
        IDC_DECOMPOSE = 1400,
        IDC_PLONGEE = 1887,
        IDC_COMMENTAIRE_GROUPE = 4097,
        IDC_COMMENTAIRE = 4122
    };

    explicit CMachineDlgGeneral(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;
    void AfficheMachine();

protected:
    void OnDirect() { ChoisitMode(0); }
    void OnDecompose() { ChoisitMode(1); }
    void OnPlongee() { ChoisitMode(2); }
    void OnUnite() {}
    DECLARE_MESSAGE_MAP()

private:
    void ChoisitMode(int mode);
};
