#pragma once
// The offset page of the stock, fixture and part dialogs: how the current element's collision
// body is derived from its model (unchanged, grown by an offset, projected, or as a body of
// revolution), rebuilt on Apply. A fixture or a part is taken unchanged or as a body of
// revolution only; a fixture also carries its turning-fixture flag here.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class CObjetDlg;
class NCObjetElement;

class CBrutDlgOffset : public CDialog {
public:
    enum {
        IDC_AUCUN = 2408,
        IDC_OFFSET = 2410,
        IDC_PROJETEE = 2411,
        IDC_REVOLUTION = 2414,
        IDC_APPLIQUER = 2637,
        IDC_BRIDE_REVO = 2911,
        IDC_VALEUR = 2403,
        IDC_PROJECTION = 2412,
        IDC_ZMINI = 2413,
        IDC_DIRECTION = 2415,
        IDC_AXE_MODELE = 2635,
        IDC_AXE_ROTATION = 2636,
    };
    // The object kind: 5 stock, 4 fixture, 3 part.
    CBrutDlgOffset(CObjetDlg* pDialogue, int nType);

    void Rafraichit();
    void MajRevolutionBride();
    void Applique();
    // The settings were changed since the body was last rebuilt.
    bool IsAAppliquer() const { return !m_bAJour; }
    // The radios, as the commands set them.
    void ModeAucun();
    void ModeOffset();
    void ModeProjete();
    void ModeRevolution();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}
    NCObjetElement* Element() const;
    void ReconstruitGeometrie();
    float Lit(int id) const;

    CObjetDlg* m_pDialogue;
    int m_nType;
    bool m_bAJour = false;
    CComboBox m_direction;
    CComboBox m_axeModele;
    CComboBox m_axeRotation;
};
