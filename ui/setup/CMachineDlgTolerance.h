#pragma once
// The tolerance page of the machine dialog: the trajectory tolerances of channel 0 of the
// installation (the values the controller's machine-tolerance built-ins read and write).
// The page edits a copy; the copy goes into the channel only when the dialog saves or
// closes with OK. Angles are shown in degrees and kept in radians.
#include "machine/running/NCMachineCanal.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/CNumEdit.h"
#include "ui/controls/CNumSpinCtrl.h"

class CMachineDlgTolerance : public CDialog {
public:
    enum { IDD = 2837, IDC_FILTRE = 4156, NOMBRE_EDITS = 9 };
    // The tolerance edits, in the order the page reads them back.
    enum {
        IDC_DECOUPAGE_G2G3 = 2609,
        IDC_DECOUPAGE_ROTATIF = 2612,
        IDC_DECOUPAGE_ROTATIF_RAPIDE = 2615,
        IDC_DECOUPAGE_NURBS = 2633,
        IDC_DECOUPAGE_TRICEPT = 2648,
        IDC_POINTS_MAX = 2636,
        IDC_ERREUR_INTERPOLATION = 2639,
        IDC_MOUVEMENT_MINI = 2642,
        IDC_MOUVEMENT_MINI_RAYON = 2645,
    };

    explicit CMachineDlgTolerance(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void AfficheMachine();
    // The copy into channel 0 (the singularity stays); false without installation or channel.
    bool EcritMachine();
    const NCToleranceMachine& GetCopie() const { return m_copie; }

protected:
    void OnModification();
    DECLARE_MESSAGE_MAP()

private:
    CNumEdit m_edits[NOMBRE_EDITS];
    CNumSpinCtrl m_spins[NOMBRE_EDITS];
    NCToleranceMachine m_copie;
};
