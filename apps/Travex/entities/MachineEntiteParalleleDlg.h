#pragma once
// The window in which the user creates or edits a parallel entity: an element moved by jacks.
// The upper tab window holds its general page and its two element lists; below, when
// expanded, the link details and the jack list, or the element definition and placement. It
// edits the live entity and keeps a copy of the entity and of its jacks for Cancel.
#include <memory>

#include "apps/Travex/entities/ProprietaireElements.h"
#include "platform/mfc/CString.h"
#include "platform/ui/SECTabWnd.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/controls/NCBitmapButton.h"

class NCCinematiqueParallele;
class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteParalleleGeneralDlg;
class MachineEntiteParalleleGeneralDetailsDlg;
class MachineEntiteSerieGeneralDetailsDlg;
class MachineEntiteGraphicDlg;
class MachineEntiteGraphicDefinitionDlg;
class MachineEntiteGraphicPositionDlg;

class MachineEntiteParalleleDlg : public CExpandingDialog, public ProprietaireElements {
public:
    enum { IDD = 174, IDC_DETAILS = 1216, IDC_CADRE_REDUIT = 1214, IDC_CADRE_HAUT = 1251, IDC_CADRE_BAS = 1215 };

    explicit MachineEntiteParalleleDlg(NCMachine* machine);
    ~MachineEntiteParalleleDlg() override;

    void SetMachine(NCMachine* machine);
    // Edits the entity under the parent, or a new parallel entity with 3 jacks of 3 axes.
    void SetEntite(NCMachineEntite* parent, NCMachineEntite* entite);
    void Prepare();
    void ActiveOnglets();
    void ActiveBoutonDetails() override;
    void MontrePage(int onglet);
    void OngletSelectionne(int onglet);

    int GetOngletHaut() const override;
    bool IsDeploye() const override { return GetEtat() == ETAT_DEPLOYE; }
    void RetablitOnglet() override { MontrePage(GetOngletHaut()); }
    void CommandeDetails() override;

    NCMachineEntite* GetEntite() const { return m_pEntite; }
    NCMachineEntite* GetEntiteCreee() const { return m_pCree; }
    MachineEntiteParalleleGeneralDlg& GetPageGenerale() { return *m_pGeneral; }
    MachineEntiteParalleleGeneralDetailsDlg& GetPageVerins() { return *m_pVerins; }
    MachineEntiteSerieGeneralDetailsDlg& GetPageDetails() { return *m_pDetails; }
    MachineEntiteGraphicDlg& GetPageElements() { return *m_pElements; }
    SECTabWnd& GetOngletsHaut() { return m_ongletsHaut; }
    SECTabWnd& GetOngletsDetails() { return m_ongletsDetails; }
    SECTabWnd& GetOngletsElements() { return m_ongletsElements; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange*) override {}
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDetails();
    void OnClose() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    void ChargementPages(bool chargement);
    int OngletActif(const SECTabWnd& onglets) const;

    NCMachine* m_pMachine;
    CString m_nomMGI;
    NCMachineEntite* m_pEntite = nullptr;
    std::unique_ptr<NCMachineEntite> m_pSauvegarde;
    NCCinematiqueParallele* m_pSauvegardeCinematique = nullptr;
    NCMachineEntite* m_pCree = nullptr;
    std::unique_ptr<MachineEntiteParalleleGeneralDlg> m_pGeneral;
    std::unique_ptr<MachineEntiteParalleleGeneralDetailsDlg> m_pVerins;
    std::unique_ptr<MachineEntiteSerieGeneralDetailsDlg> m_pDetails;
    std::unique_ptr<MachineEntiteGraphicDlg> m_pElements;
    std::unique_ptr<MachineEntiteGraphicDefinitionDlg> m_pDefinition;
    std::unique_ptr<MachineEntiteGraphicPositionDlg> m_pPosition;
    SECTabWnd m_ongletsHaut;
    SECTabWnd m_ongletsDetails;
    SECTabWnd m_ongletsElements;
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
    NCBitmapButton m_details;
    bool m_bReduction = false;
    int m_nLigneVerin = -1;
    int m_nColonneVerin = -1;
};

} // namespace travex
