#pragma once
// The general tab of the serial entity dialog: the entity's name, identifier (read only),
// register, channel, kind (axis, table, head or the machine frame), mounting flag, link type
// and parent. Every change is written into the entity at once and the entity marked modified.
#include <vector>

#include "apps/Travex/entities/MachineEntiteGeneralDlg.h"
#include "platform/ui/CComboBox.h"

namespace travex {

class MachineEntiteSerieDlg;
class MachineEntiteSerieGeneralDetailsDlg;

class MachineEntiteSerieGeneralDlg : public MachineEntiteGeneralDlg {
public:
    enum {
        IDD = 175,
        IDC_AXE = 1094,
        IDC_TABLE = 1104,
        IDC_TETE = 1105,
        IDC_BATI = 1106,
        IDC_LIAISON = 1232,
        IDC_PARENT = 1231,
        IDC_PILOTE = 1262,
    };

    MachineEntiteSerieGeneralDlg(NCMachine* machine, MachineEntiteSerieDlg* proprietaire);

    void SetEntite(NCMachineEntite* entite);
    void SetDetails(MachineEntiteSerieGeneralDetailsDlg* details) { m_pDetails = details; }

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
    void OnNom() override;
    void OnRegistre() override;
    void OnMontage() override;
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    // Every write-back marks the entity modified, even one made while the tab is filled.
    void FinEcriture() override;
    void ChoisitBouton(int id);

    MachineEntiteSerieDlg* m_pProprietaire;
    MachineEntiteSerieGeneralDetailsDlg* m_pDetails = nullptr;
    CComboBox m_parent;
    CComboBox m_liaison;
    std::vector<int> m_parents;
    int m_bPilote = 0;
    int m_nTypeLiaison = 6;
};

} // namespace travex
