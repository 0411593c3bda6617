#pragma once
// The general tab of the parallel entity dialog: the entity's name, identifier, register,
// channel and mounting flag, the number of jacks and of axes per jack, the axis it hangs from,
// the axis its jacks start from and its link type.
#include <vector>

#include "platform/ui/CComboBox.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteParalleleDlg;
class MachineEntiteParalleleGeneralDetailsDlg;
class MachineEntiteSerieGeneralDetailsDlg;

class MachineEntiteParalleleGeneralDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 189,
        IDC_NOM = 1125,
        IDC_ID = 1121,
        IDC_REGISTRE = 1228,
        IDC_CANAL = 1229,
        IDC_MONTAGE = 1263,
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

    void SetMachine(NCMachine* machine) { m_pMachine = machine; }
    void SetEntite(NCMachineEntite* entite);
    void SetPages(MachineEntiteParalleleGeneralDetailsDlg* verins, MachineEntiteSerieGeneralDetailsDlg* details)
    {
        m_pVerins = verins;
        m_pDetails = details;
    }
    void SetChargement(bool chargement) { m_bChargement = chargement; }
    NCMachineEntite* GetEntite() const { return m_pEntite; }
    int GetNbVerins() const { return m_nVerins; }
    int GetNbAxes() const { return m_nAxes; }

    void Remplit();
    void Applique();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnMontage();
    void OnNom();
    void OnRegistre();
    void OnId();
    void OnCanal();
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
    void Fin();

    NCMachine* m_pMachine;
    NCMachineEntite* m_pEntite = nullptr;
    MachineEntiteParalleleDlg* m_pProprietaire;
    MachineEntiteParalleleGeneralDetailsDlg* m_pVerins = nullptr;
    MachineEntiteSerieGeneralDetailsDlg* m_pDetails = nullptr;
    CComboBox m_parent;
    CComboBox m_base;
    CComboBox m_liaison;
    CComboBox m_pilote;
    std::vector<int> m_identifiants;
    CString m_nom;
    int m_nId = -1;
    int m_nRegistre = -1;
    int m_nCanal = 0;
    int m_nVerins = 3;
    int m_nAxes = 3;
    int m_bMontage = 0;
    int m_nTypeLiaison = 4;
    bool m_bAfficheLiaison = false;
    bool m_bChargement = false;
    NCBitmapButton m_numId;
    NCBitmapButton m_numRegistre;
};

} // namespace travex
