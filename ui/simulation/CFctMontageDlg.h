#pragma once
// The mount element's dialog (682): the part, fixture or stock it mounts and the table of
// the plan's first machine it starts on.
#include "ui/simulation/CFctReferenceDlg.h"

class CFctMontageDlg : public CFctReferenceDlg {
    DECLARE_DYNAMIC(CFctMontageDlg)
public:
    enum { IDD = 682, IDC_GROUPE = 1733, IDC_LISTE = 1734, IDC_LIBELLE_TABLE = 2786, IDC_TABLE = 2787 };

    CFctMontageDlg(NCGamme* gamme, int position, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void EcritTextesDialogue() override;
    void ApresReference() override;
};
