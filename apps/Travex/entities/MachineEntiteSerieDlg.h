#pragma once
// The window in which the user defines one serial entity of the machine (an axis, a table, a
// head or the machine frame): the general tab, and the element list twice (graphic and
// collision elements) above; below, when expanded, the details of the link or the definition
// and placement of the chosen element. Every page writes into the entity at once; OK keeps
// the live state, Cancel puts back the copy taken when the dialog opened (or removes the
// entity the dialog created).
#include <memory>

#include "apps/Travex/entities/ProprietaireElements.h"
#include "platform/ui/SECTabWnd.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/controls/NCBitmapButton.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteSerieGeneralDlg;
class MachineEntiteSerieGeneralDetailsDlg;
class MachineEntiteGraphicDlg;
class MachineEntiteGraphicDefinitionDlg;
class MachineEntiteGraphicPositionDlg;

class MachineEntiteSerieDlg : public CExpandingDialog, public ProprietaireElements {
public:
    enum {
        IDD = 174,
        IDC_DETAILS = 1216,
        IDC_CADRE_REDUIT = 1214,
        IDC_CADRE_HAUT = 1251,
        IDC_CADRE_BAS = 1215,
        ID_ONGLETS = 0xE900,
    };

    explicit MachineEntiteSerieDlg(NCMachine* machine);
    ~MachineEntiteSerieDlg() override;

    void SetMachine(NCMachine* machine);
    // Edits the entity (its copy kept for Cancel), or a new entity of the machine.
    void SetEntite(NCMachineEntite* entite);
    // The kind of a new entity; a moving axis without register takes the next one.
    void SetTypeEntite(int type, int typeLiaison);
    void SetEntiteParent(NCMachineEntite* parent);
    void Prepare();
    // The general and details pages reload the entity.
    void RafraichitPages();

    void ActiveOnglets();
    void ActiveBoutonDetails() override;
    void ChangeOnglet(int onglet);
    void DisposeBoutons(bool deploye);
    void MontreDetails(int onglet);
    void MetAJourRepereElement();
    // The tab chosen in the upper tab window (by a click on an enabled tab).
    void OngletSelectionne(int onglet);

    NCMachine* GetMachine() const { return m_pMachine; }
    NCMachineEntite* GetEntite() const { return m_pEntite; }
    NCMachineEntite* GetEntiteCreee() const { return m_pCree; }
    MachineEntiteSerieGeneralDlg& GetPageGenerale() { return *m_pGeneral; }
    MachineEntiteSerieGeneralDetailsDlg& GetPageDetails() { return *m_pDetails; }
    MachineEntiteGraphicDlg& GetPageElements() { return *m_pElements; }
    MachineEntiteGraphicDefinitionDlg& GetPageDefinition() { return *m_pDefinition; }
    MachineEntiteGraphicPositionDlg& GetPagePosition() { return *m_pPosition; }
    SECTabWnd& GetOngletsHaut() { return m_ongletsHaut; }
    SECTabWnd& GetOngletsBas() { return m_ongletsBas; }
    int GetOngletHaut() const override;
    int GetOngletBas() const;
    bool IsDeploye() const override { return GetEtat() == ETAT_DEPLOYE; }
    void RetablitOnglet() override { ChangeOnglet(GetOngletHaut()); }
    void CommandeDetails() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange*) override {}
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDetails();
    void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    void ChargementPages(bool chargement);

    NCMachine* m_pMachine;
    NCMachineEntite* m_pEntite = nullptr;
    std::unique_ptr<NCMachineEntite> m_pSauvegarde;
    NCMachineEntite* m_pCree = nullptr;
    SECTabWnd m_ongletsHaut;
    SECTabWnd m_ongletsBas;
    std::unique_ptr<MachineEntiteSerieGeneralDlg> m_pGeneral;
    std::unique_ptr<MachineEntiteSerieGeneralDetailsDlg> m_pDetails;
    std::unique_ptr<MachineEntiteGraphicDlg> m_pElements;
    std::unique_ptr<MachineEntiteGraphicDefinitionDlg> m_pDefinition;
    std::unique_ptr<MachineEntiteGraphicPositionDlg> m_pPosition;
    bool m_bReduction = false;
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
    NCBitmapButton m_details;
};

} // namespace travex
