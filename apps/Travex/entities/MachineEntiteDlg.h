#pragma once
// What the serial and the parallel entity dialogs share (template 174): the upper tab window
// with the general page and the element list twice (graphic and collision elements); the
// link details, and the element definition and placement pages below, shown when the dialog
// is expanded; the OK, Cancel and Details buttons; the entity edited live, with the copy
// taken when the dialog opened (or the entity it created) for Cancel. Each dialog keeps its
// general page, its lower tab windows and what its kind of entity adds.
#include <memory>

#include "apps/Travex/entities/ProprietaireElements.h"
#include "platform/ui/SECTabWnd.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/controls/NCBitmapButton.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteSerieGeneralDetailsDlg;
class MachineEntiteGraphicDlg;
class MachineEntiteGraphicDefinitionDlg;
class MachineEntiteGraphicPositionDlg;

class MachineEntiteDlg : public CExpandingDialog, public ProprietaireElements {
public:
    enum {
        IDD = 174,
        IDC_DETAILS = 1216,
        IDC_CADRE_REDUIT = 1214,
        IDC_CADRE_HAUT = 1251,
        IDC_CADRE_BAS = 1215,
        ID_ONGLETS = 0xE900,
    };

    ~MachineEntiteDlg() override;

    // The graphic and collision tabs are offered to an entity that carries elements (no table
    // or head).
    void ActiveOnglets();
    void ActiveBoutonDetails() override;
    // The tab the user picked in the upper tab window.
    virtual void OngletSelectionne(int onglet);
    // The buttons in their places for the expanded or collapsed dialog, and the page of the
    // upper tab shown again.
    void DisposeBoutons(bool deploye);

    int GetOngletHaut() const override;
    bool IsDeploye() const override { return GetEtat() == ETAT_DEPLOYE; }
    void RetablitOnglet() override { MontrePage(GetOngletHaut()); }
    void CommandeDetails() override;

    NCMachine* GetMachine() const { return m_pMachine; }
    NCMachineEntite* GetEntite() const { return m_pEntite; }
    NCMachineEntite* GetEntiteCreee() const { return m_pCree; }
    MachineEntiteSerieGeneralDetailsDlg& GetPageDetails() { return *m_pDetails; }
    MachineEntiteGraphicDlg& GetPageElements() { return *m_pElements; }
    MachineEntiteGraphicDefinitionDlg& GetPageDefinition() { return *m_pDefinition; }
    MachineEntiteGraphicPositionDlg& GetPagePosition() { return *m_pPosition; }
    SECTabWnd& GetOngletsHaut() { return m_ongletsHaut; }

    // The dialog made ready for the entity it was given: first tab, pages filled.
    void Prepare();
    // OK keeps the live entity; Cancel puts back the copy or removes the created entity.
    void OnOK() override;
    void OnCancel() override;

protected:
    explicit MachineEntiteDlg(NCMachine* machine);

    // The page of the upper tab shown (or the dialog collapsed when the tab has nothing to
    // detail).
    virtual void MontrePage(int onglet) = 0;
    // The general tab has details to expand.
    virtual bool HasDetailsGeneraux() const { return true; }
    // The expanded dialog's lower page of the tab filled from the entity.
    virtual void AfficheDetails(int onglet) = 0;
    // After the dialog collapsed.
    virtual void ApresReduction() {}
    // A tab picked in one of the lower tab windows.
    virtual void OngletBasSelectionne() {}
    // The general page and the dialog's own pages fill from the entity.
    virtual void RemplitPages() = 0;
    // The general page shows the entity (none when the dialog closes).
    virtual void MontreEntitePages(NCMachineEntite* entite) = 0;
    // The pages that write into the entity as they load stop or start doing so.
    virtual void ChargementPages(bool chargement);
    // The entity is kept as the user left it (before OK refreshes the document).
    virtual void Valide() {}
    // The entity the dialog created goes (its own parts first).
    virtual void AvantSuppression(NCMachineEntite&) {}
    // After the entity took back its copy.
    virtual void ApresRestauration() {}
    // After Cancel put the entity back.
    virtual void ApresAnnulation() {}

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DoDataExchange(CDataExchange*) override {}
    void OnDetails() { DisposeBoutons(IsDeploye()); }
    void OnClose() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

    void ChangeMachine(NCMachine* machine);
    // The start of OnInitDialog: the caption, the buttons, the upper tab window and the places
    // of the upper and lower tab windows.
    void PrepareFenetre(CRect& haut, CRect& bas);
    // The general page and the element list made in the upper tab window, its three tabs.
    void AjouteOngletsHaut(CDialog& general, UINT iddGeneral);
    // A new entity of the machine, with the next identifier and the colour of its rank.
    NCMachineEntite* NouvelleEntite();
    // The entity shown with its link and its name, on the pages.
    void MontreEntite();
    static int OngletActif(const SECTabWnd& onglets);

    NCMachine* m_pMachine;
    NCMachineEntite* m_pEntite = nullptr;
    std::unique_ptr<NCMachineEntite> m_pSauvegarde;
    NCMachineEntite* m_pCree = nullptr;
    SECTabWnd m_ongletsHaut;
    std::unique_ptr<MachineEntiteSerieGeneralDetailsDlg> m_pDetails;
    std::unique_ptr<MachineEntiteGraphicDlg> m_pElements;
    std::unique_ptr<MachineEntiteGraphicDefinitionDlg> m_pDefinition;
    std::unique_ptr<MachineEntiteGraphicPositionDlg> m_pPosition;
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
    NCBitmapButton m_details;
    bool m_bReduction = false;

private:
    // Prepare's element list: the parallel dialog's list edits a parallel entity.
    virtual bool IsParallele() const = 0;
};

} // namespace travex
