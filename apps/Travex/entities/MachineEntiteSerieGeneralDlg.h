#pragma once
// The general tab of the serial entity dialog: the entity's name, identifier (read only),
// register, channel, kind (axis, table, head or the machine frame), mounting flag, link type
// and parent. Every change is written into the entity at once and the entity marked modified.
#include <vector>

#include "platform/ui/CComboBox.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteSerieDlg;
class MachineEntiteSerieGeneralDetailsDlg;

class MachineEntiteSerieGeneralDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 175,
        IDC_NOM = 1125,
        IDC_ID = 1121,
        IDC_REGISTRE = 1228,
        IDC_CANAL = 1229,
        IDC_AXE = 1094,
        IDC_TABLE = 1104,
        IDC_TETE = 1105,
        IDC_BATI = 1106,
        IDC_MONTAGE = 1263,
        IDC_LIAISON = 1232,
        IDC_PARENT = 1231,
        IDC_PILOTE = 1262,
        IDC_NUM_ID = 1126,
        IDC_NUM_REGISTRE = 1230,
    };

    MachineEntiteSerieGeneralDlg(NCMachine* machine, MachineEntiteSerieDlg* proprietaire);

    void SetMachine(NCMachine* machine) { m_pMachine = machine; }
    void SetEntite(NCMachineEntite* entite);
    void SetDetails(MachineEntiteSerieGeneralDetailsDlg* details) { m_pDetails = details; }
    NCMachineEntite* GetEntite() const { return m_pEntite; }
    void SetChargement(bool chargement) { m_bChargement = chargement; }
    bool IsChargement() const { return m_bChargement; }

    void AfficheEntite();
    void RemplitTypesLiaison();
    void AppliqueType();
    void AppliqueLiaison();
    void OnPilote();
    void NumeroteRegistre();
    void ActiveRegistre(bool actif);
    // The link type of a row (6 when none matches), the row of a link type (-1).
    int TypeLiaisonDeLigne(int ligne);
    int LigneDeTypeLiaison(int type);
    // The identifiers of the parent list's rows.
    const std::vector<int>& GetIdentifiantsParents() const { return m_parents; }
    int GetTypeLiaison() const { return m_nTypeLiaison; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBati();
    void OnAxe();
    void OnTable();
    void OnTete();
    // A table or a head: a fixed link under a parent, no register.
    void ChoisitTypeFixe(unsigned type, int bouton);
    void OnChangeParent();
    void OnChangeLiaison() { AppliqueLiaison(); }
    void OnNom();
    void OnRegistre();
    void OnCanal();
    void OnMontage();
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    // The end of every write-back: the entity marked modified and shown in the pane.
    void FinEcriture();
    void ChoisitBouton(int id);

    NCMachine* m_pMachine;
    NCMachineEntite* m_pEntite = nullptr;
    MachineEntiteSerieDlg* m_pProprietaire;
    MachineEntiteSerieGeneralDetailsDlg* m_pDetails = nullptr;
    CComboBox m_parent;
    CComboBox m_liaison;
    std::vector<int> m_parents;
    int m_nRegistre = -1;
    int m_nId = -1;
    int m_nCanal = 0;
    CString m_nom;
    int m_bPilote = 0;
    int m_bMontage = 0;
    int m_nTypeLiaison = 6;
    bool m_bChargement = false;
    NCBitmapButton m_numId;
    NCBitmapButton m_numRegistre;
};

} // namespace travex
