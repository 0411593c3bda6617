#pragma once
// The window in which the user defines one serial entity of the machine (an axis, a table, a
// head or the machine frame): the general tab, and the element list twice (graphic and
// collision elements) above; below, when expanded, the details of the link or the definition
// and placement of the chosen element. Every page writes into the entity at once; OK keeps
// the live state, Cancel puts back the copy taken when the dialog opened (or removes the
// entity the dialog created).
#include <memory>

#include "apps/Travex/entities/MachineEntiteDlg.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteSerieGeneralDlg;

class MachineEntiteSerieDlg : public MachineEntiteDlg {
public:
    explicit MachineEntiteSerieDlg(NCMachine* machine);
    ~MachineEntiteSerieDlg() override;

    void SetMachine(NCMachine* machine);
    // Edits the entity (its copy kept for Cancel), or a new entity of the machine.
    void SetEntite(NCMachineEntite* entite);
    // The kind of a new entity; a moving axis without register takes the next one.
    void SetTypeEntite(int type, int typeLiaison);
    void SetEntiteParent(NCMachineEntite* parent);
    // The general and details pages reload the entity.
    void RafraichitPages();

    void ChangeOnglet(int onglet);
    void MontreDetails(int onglet);
    void MetAJourRepereElement();
    void OngletSelectionne(int onglet) override;

    MachineEntiteSerieGeneralDlg& GetPageGenerale() { return *m_pGeneral; }
    SECTabWnd& GetOngletsBas() { return m_ongletsBas; }
    int GetOngletBas() const;

    BOOL OnInitDialog() override;

protected:
    void MontrePage(int onglet) override { ChangeOnglet(onglet); }
    bool HasDetailsGeneraux() const override;
    void AfficheDetails(int onglet) override;
    void OngletBasSelectionne() override { MetAJourRepereElement(); }
    void RemplitPages() override;
    void MontreEntitePages(NCMachineEntite* entite) override;
    void ChargementPages(bool chargement) override;
    void Valide() override;

private:
    bool IsParallele() const override { return false; }

    SECTabWnd m_ongletsBas;
    std::unique_ptr<MachineEntiteSerieGeneralDlg> m_pGeneral;
};

} // namespace travex
