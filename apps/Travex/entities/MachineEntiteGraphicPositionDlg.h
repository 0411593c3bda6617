#pragma once
// The placement of the element chosen in an element list within its entity: a translation and
// three rotation angles in degrees, written back when a field is left.
#include "ui/controls/NCPreTranslateDialog.h"

class NCMiseEnPosition;
class NCObjetSetMep;

namespace travex {

class MachineEntiteGraphicDlg;

class MachineEntiteGraphicPositionDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 177,
        IDC_TX = 1121,
        IDC_TY = 1028,
        IDC_TZ = 1122,
        IDC_RX = 1029,
        IDC_RY = 1031,
        IDC_RZ = 1032,
        IDC_SPIN_TX = 1115,
        IDC_SPIN_TY = 1116,
        IDC_SPIN_TZ = 1117,
        IDC_SPIN_RX = 1118,
        IDC_SPIN_RY = 1119,
        IDC_SPIN_RZ = 1120,
    };

    explicit MachineEntiteGraphicPositionDlg(MachineEntiteGraphicDlg* liste);

    void SetEntite(NCObjetSetMep* ensemble);
    void SetElement(int indice);
    void AfficheElement();
    void AppliqueElement();
    int GetIndice() const { return m_nIndice; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnQuitteChamp(UINT) { AppliqueElement(); }
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    void RedessineVue();

    MachineEntiteGraphicDlg* m_pListe;
    NCObjetSetMep* m_pEnsemble = nullptr;
    NCMiseEnPosition* m_pPlacement = nullptr;
    int m_nIndice = -1;
    float m_translation[3] = {0, 0, 0};
    float m_rotation[3] = {0, 0, 0};
};

} // namespace travex
