#pragma once
// The controller menu page of the machine dialog: the check boxes, lists and text fields
// that channel 0's controller definition offers for the installation, fourteen to a screen
// with a horizontal scroll bar. The page edits a working copy; the copy replaces the
// channel's entries when the dialog saves or closes with OK.
#include "core/containers/NCListeTabFixe.h"
#include "machine/running/NCMachineCanal.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CScrollBar.h"

class CMachineDlgParamUlvo : public CDialog {
public:
    enum { IDD = 2835, IDC_BARRE = 4094, LIGNES = 14 };
    // Controls of a row: check box, list, label, edit.
    enum { CASE = 0, LISTE = 1, LIBELLE = 2, EDITION = 3 };

    explicit CMachineDlgParamUlvo(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    static int IdControle(int ligne, int genre);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void AfficheMachine();
    // The screen shown into the copy, the copy into channel 0; false without installation or
    // channel 0.
    bool EcritMachine();

    int GetEcran() const { return m_nEcran; }
    int GetNombreEcrans() const { return m_nEcrans; }
    NCListeTabFixe<NCMachineMenuUlvo>& GetCopie() { return m_copie; }
    CScrollBar& GetBarre() { return m_barre; }

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void CacheLignes();
    void DessineEcran();
    void LitEcran();

    CScrollBar m_barre;
    int m_nEcran = 0;
    int m_nEcrans = 1;
    NCListeTabFixe<NCMachineMenuUlvo> m_copie{LIGNES};
};
