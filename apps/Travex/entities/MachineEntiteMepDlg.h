#pragma once
// Moves one entity of the machine, and with it every entity it carries, by editing its
// placement: a translation and three rotations in degrees, applied at once. Cancel gives every
// moved entity back the placement it had when the dialog was given the entity.
#include "machine/kinematics/NCCinematique.h"
#include "core/containers/NCListeS.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class TravexView;

class MachineEntiteMepDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 145,
        IDC_TX = 1121,
        IDC_TY = 1028,
        IDC_TZ = 1122,
        IDC_RX = 1029,
        IDC_RY = 1031,
        IDC_RZ = 1032,
        IDC_SPIN_TX = 1115,
        IDC_SPIN_RZ = 1120,
        IDC_TOUT = 1256,
    };

    MachineEntiteMepDlg(TravexView* vue, NCMachine* machine, NCMachineEntite* entite, int liaison);

    void SetMachine(NCMachine* machine) { m_pMachine = machine; }
    // Collects the entity's descendants, then the entity (or its parallel kinematics), and
    // keeps a copy of each one's placement.
    void SetEntite(NCMachineEntite* entite);
    void AfficheMiseEnPosition();
    virtual void Applique();

    NCMachineEntite* GetEntite() const { return m_pEntite; }
    int GetNbEntitesDeplacees() const { return int(m_deplacees.GetNombre()); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnQuitteChamp(UINT id);
    void OnTout() { m_bTout = !m_bTout; }
    void OnClose() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    void DeplaceEntites(const NCMiseEnPosition& nouveau);
    // The six fields' texts as last shown, and whether a field still shows its text.
    void NoteTextes();
    bool IsChampInchange(int i) const;
    void RafraichitVues();

    TravexView* m_pVue;
    NCMachine* m_pMachine = nullptr;
    NCMachineEntite* m_pEntite = nullptr;
    int m_nLiaison;
    NCCinematique m_deplacees;
    NCListeS<NCMiseEnPosition> m_sauvegardes;
    NCMiseEnPosition m_courant;
    float m_translation[3] = {0, 0, 0};
    float m_rotation[3] = {0, 0, 0};
    int m_bTout = 1;
    CString m_textes[6];
    static constexpr int CHAMPS[6] = {IDC_TX, IDC_TY, IDC_TZ, IDC_RX, IDC_RY, IDC_RZ};
};

} // namespace travex
