#pragma once
// The placement page of the stock dialog in plan mode: translation, rotations (shown in
// degrees, stored in radians), machine and table of the edited plan element. The fixture and
// part pages differ only by their template, their label keys and their empty combos at start.
#include "ui/controls/NCEditVal.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class CObjetDlg;
class NCMiseEnPosition;

class CBrutDlgPositionXP : public CDialog {
public:
    enum {
        IDC_TX = 2767,
        IDC_TY = 2768,
        IDC_TZ = 2769,
        IDC_RX = 2770,
        IDC_RY = 2771,
        IDC_RZ = 2772,
        IDC_TABLE = 2758,
        IDC_MACHINE = 2759,
    };
    explicit CBrutDlgPositionXP(CObjetDlg* pDialogue);

    // Fills the page from the edited plan element; nothing without one.
    void Rafraichit();
    // The placement read from the page.
    void GetMiseEnPosition(NCMiseEnPosition* mep);

protected:
    CBrutDlgPositionXP(CObjetDlg* pDialogue, UINT nIDTemplate, bool combosAuDebut);
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The label text n (1 heading, 2-4 translation, 5-7 rotation, 8 table, 9 machine).
    virtual CString Libelle(int n) const;
    void OnSelChangeMachine();
    DECLARE_MESSAGE_MAP()

    CObjetDlg* m_pDialogue;
    bool m_bCombosAuDebut;
    CComboBox m_machines;
    CComboBox m_tables;
    // Translation X, Y, Z and rotations about X, Y, Z (degrees), evaluated on Enter.
    NCEditVal m_edits[6];
};
