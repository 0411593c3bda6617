#pragma once
// The general tab of the parallel entity dialog: the entity's name, identifier, register,
// channel and mounting flag, the number of jacks and of axes per jack, the axis it hangs from,
// the axis its jacks start from and its link type.
#include <vector>

#include "apps/Travex/entities/MachineEntiteGeneralDlg.h"
#include "platform/ui/CComboBox.h"

namespace travex {

class MachineEntiteParalleleDlg;
class MachineEntiteParalleleGeneralDetailsDlg;
class MachineEntiteSerieGeneralDetailsDlg;

class MachineEntiteParalleleGeneralDlg : public MachineEntiteGeneralDlg {
public:
    enum {
        IDD = 189,
        IDC_VERINS = 1127,
        IDC_AXES = 1128,
        IDC_SPIN_VERINS = 1115,
        IDC_SPIN_AXES = 1116,
        IDC_PARENT = 1231,
        IDC_BASE = 1233,
        IDC_LIAISON = 1232,
        IDC_PILOTE = 1234,
    };

    MachineEntiteParalleleGeneralDlg(NCMachine* machine, MachineEntiteParalleleDlg* proprietaire);

    void SetEntite(NCMachineEntite* entite);
    void SetPages(MachineEntiteParalleleGeneralDetailsDlg* verins, MachineEntiteSerieGeneralDetailsDlg* details)
    {
        m_pVerins = verins;
        m_pDetails = details;
    }
    int GetNbVerins() const { return m_nVerins; }
    int GetNbAxes() const { return m_nAxes; }

    void Remplit();
    void Applique();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnMontage() override;
    void OnNom() override;
    void OnRegistre() override;
    void OnId();
    void OnVerins();
    void OnChangeParent();
    void OnChangeBase();
    void OnChangeLiaison();
    void OnChangePilote();
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    bool Libre() const { return m_pEntite && !m_bChargement; }
    // A write-back made while the tab is filled leaves the entity unmodified.
    void FinEcriture() override;

    MachineEntiteParalleleDlg* m_pProprietaire;
    MachineEntiteParalleleGeneralDetailsDlg* m_pVerins = nullptr;
    MachineEntiteSerieGeneralDetailsDlg* m_pDetails = nullptr;
    CComboBox m_parent;
    CComboBox m_base;
    CComboBox m_liaison;
    CComboBox m_pilote;
    std::vector<int> m_identifiants;
    int m_nVerins = 3;
    int m_nAxes = 3;
    int m_nTypeLiaison = 4;
    bool m_bAfficheLiaison = false;
};

} // namespace travex
