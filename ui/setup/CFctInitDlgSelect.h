#pragma once
// The selection page of the controller-initialisation sheet (2840): what channel 0's
// controller is set to at the start of a run, each behind its own box: the machine position,
// the RTCP configuration, the rapid mode, the table, the head and the tool (from the plan's
// last tool library, or the machine's tool file).
#include <memory>
#include <vector>

#include "ui/controls/NCPreTranslatePropertyPage.h"

class CFctInitDlg;
class NCMachineEnviron;
class NCOutilLib;

class CFctInitDlgSelect : public NCPreTranslatePropertyPage {
    DECLARE_DYNAMIC(CFctInitDlgSelect)
public:
    enum {
        IDD = 2840,
        IDC_POSITION = 4128,
        IDC_LISTE_POSITION = 4129,
        IDC_RTCP = 4130,
        IDC_RAPIDE = 4131,
        IDC_TETE = 4132,
        IDC_TABLE = 4133,
        IDC_OUTIL = 4134,
        IDC_LISTE_RTCP = 4135,
        IDC_LISTE_RAPIDE = 4136,
        IDC_LISTE_TABLE = 4137,
        IDC_LISTE_TETE = 4138,
        IDC_LISTE_OUTIL = 4139,
    };

    explicit CFctInitDlgSelect(CFctInitDlg* feuille);
    ~CFctInitDlgSelect() override;

    BOOL OnInitDialog() override;

    void LitEnvironnement();
    void EcritEnvironnement(NCMachineEnviron& environnement) const;
    NCOutilLib* GetOutilLib() const { return m_pOutilLib; }

protected:
    void OnCase(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void Remplit();

    CFctInitDlg* m_pFeuille;
    NCOutilLib* m_pOutilLib = nullptr;
    std::unique_ptr<NCOutilLib> m_pOutilLibPropre;
    // The entity numbers, configuration numbers and tool numbers of the entries.
    std::vector<int> m_tables, m_tetes, m_rtcp, m_outils;
};
