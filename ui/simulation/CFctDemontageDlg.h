#pragma once
// The unmount element's dialog (452): the part, fixture or stock it takes off its machine.
#include "ui/simulation/CFctReferenceDlg.h"

class CFctDemontageDlg : public CFctReferenceDlg {
    DECLARE_DYNAMIC(CFctDemontageDlg)
public:
    enum { IDD = 452, IDC_GROUPE = 1735, IDC_LISTE = 1736 };

    CFctDemontageDlg(NCGamme* gamme, int position, CWnd* pParent = nullptr);

protected:
    void EcritTextesDialogue() override;
};
