#pragma once
// The OPSKIP page of the controller-initialisation sheet (512): which optional-block
// switches of channel 0's controller are on at the start of a run (one row a definition),
// and the ISO blocks stored with the environment, one a line. Switches of the environment
// beyond the controller's definitions are kept without a row.
#include <vector>

#include "platform/ui/CListCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CFctInitDlg;
class NCMachineEnviron;

class CFctInitDlgOPSKIP : public NCPreTranslatePropertyPage {
    DECLARE_DYNAMIC(CFctInitDlgOPSKIP)
public:
    enum {
        IDD = 512,
        IDC_BLOCS = 1853,
        IDC_PROGRAMME = 2461,
        IDC_APPEL = 2463,
        IDC_GROUPE_ISO = 4028,
        IDC_LISTE = 4158,
        IDC_GROUPE_OPSKIP = 4159,
        IDC_GROUPE_PROGRAMME = 4160,
        LONGUEUR_BLOC = 300,
    };

    explicit CFctInitDlgOPSKIP(CFctInitDlg* feuille);

    BOOL OnInitDialog() override;

    void LitEnvironnement();
    void EcritEnvironnement(NCMachineEnviron& environnement) const;
    // A row's box changed: its switch follows it.
    void OnCaseChangee(int ligne, int colonne);
    CListCtrl& GetListe() { return m_liste; }
    const std::vector<bool>& GetInterrupteurs() const { return m_interrupteurs; }

protected:
    void OnChangement(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CFctInitDlg* m_pFeuille;
    CListCtrl m_liste;
    std::vector<bool> m_interrupteurs;
    bool m_bRemplissage = false;
};
