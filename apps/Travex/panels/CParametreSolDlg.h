#pragma once
// Orients the floor the machine stands on: the frame of the machine's base entity, given by
// three rotation angles or by a normal (typed, picked on an edge, or along a main axis).
// Every change goes to the base entity's link at once, so the whole machine turns with it;
// Cancel puts the former frame back. The dialog deletes itself with its window.
#include "apps/Travex/panels/SaisieDirection.h"
#include "core/geometry/NCRepere3D.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class CScene;

class CParametreSolDlg : public NCPreTranslateDialog {
public:
    enum { IDD = 274 };

    CParametreSolDlg(NCMachine* machine, CWnd* parent);

    void AfficheValeurs();
    void Applique();
    SaisieDirection& GetSaisie() { return m_saisie; }
    NCMachineEntite* GetBase() const { return m_pBase; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override { delete this; }

private:
    // The frame into the base entity's link and the scene, everything placed again.
    void PoseRepere(const NCRepere3D& repere);

    NCMachine* m_pMachine;
    NCMachineEntite* m_pBase = nullptr;
    NCRepere3D m_sauvegarde;
    CScene* m_pScene = nullptr;
    SaisieDirection m_saisie;
    NCBitmapButton m_pique;
    NCBitmapButton m_inverse;
    bool m_bPique = false;
};

} // namespace travex
