#pragma once
// Chooses the machine a machine-activation element activates (902): its index among the
// plan's machine elements, shown from 1 with the machine's name. The arrows run from the
// first machine to one past the last, which designates none.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsImages.h"

class NCGamme;

class CActiveMachineDlg : public CDialog {
    DECLARE_DYNAMIC(CActiveMachineDlg)
public:
    enum {
        IDD = 902,
        IDC_NUMERO = 2665,
        IDC_LIBELLE = 2829,
        IDC_FLECHES = 2831,
        IDC_DESIGNATION = 2983,
        IDC_GROUPE = 2985
    };

    CActiveMachineDlg(NCGamme* gamme, CWnd* pParent = nullptr, int indice = 0);

    BOOL OnInitDialog() override;
    int GetIndiceMachine() const { return m_nIndice; }

protected:
    void OnDeltaFleches(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void AfficheIndice();

    NCGamme* m_pGamme;
    int m_nIndice;
    int m_nMachines = 0;
    NCBoutonsImages m_images;
};
