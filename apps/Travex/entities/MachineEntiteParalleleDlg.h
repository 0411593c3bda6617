#pragma once
// The window in which the user creates or edits a parallel entity: an element moved by jacks.
// The upper tab window holds its general page and its two element lists; below, when
// expanded, the link details and the jack list, or the element definition and placement. It
// edits the live entity and keeps a copy of the entity and of its jacks for Cancel.
#include <memory>

#include "apps/Travex/entities/MachineEntiteDlg.h"
#include "platform/mfc/CString.h"

class NCCinematiqueParallele;
class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteParalleleGeneralDlg;
class MachineEntiteParalleleGeneralDetailsDlg;

class MachineEntiteParalleleDlg : public MachineEntiteDlg {
public:
    explicit MachineEntiteParalleleDlg(NCMachine* machine);
    ~MachineEntiteParalleleDlg() override;

    void SetMachine(NCMachine* machine);
    // Edits the entity under the parent, or a new parallel entity with 3 jacks of 3 axes.
    void SetEntite(NCMachineEntite* parent, NCMachineEntite* entite);
    void MontrePage(int onglet) override;

    MachineEntiteParalleleGeneralDlg& GetPageGenerale() { return *m_pGeneral; }
    MachineEntiteParalleleGeneralDetailsDlg& GetPageVerins() { return *m_pVerins; }
    SECTabWnd& GetOngletsDetails() { return m_ongletsDetails; }
    SECTabWnd& GetOngletsElements() { return m_ongletsElements; }

    BOOL OnInitDialog() override;

protected:
    void AfficheDetails(int onglet) override;
    // The tab picked in the details shows its page filled (the jacks of the entity).
    void OngletBasSelectionne() override;
    void ApresReduction() override;
    void RemplitPages() override;
    void MontreEntitePages(NCMachineEntite* entite) override;
    void ChargementPages(bool chargement) override;
    void Valide() override { OublieCopieTete(); }
    void AvantSuppression(NCMachineEntite& entite) override;
    void ApresRestauration() override;
    void ApresAnnulation() override;

private:
    bool IsParallele() const override { return true; }
    // The copy of the head taken at opening, with its jacks, dropped.
    void OublieCopieTete();

    CString m_nomMGI;
    NCCinematiqueParallele* m_pSauvegardeCinematique = nullptr;
    std::unique_ptr<MachineEntiteParalleleGeneralDlg> m_pGeneral;
    std::unique_ptr<MachineEntiteParalleleGeneralDetailsDlg> m_pVerins;
    SECTabWnd m_ongletsDetails;
    SECTabWnd m_ongletsElements;
    int m_nLigneVerin = -1;
    int m_nColonneVerin = -1;
};

} // namespace travex
