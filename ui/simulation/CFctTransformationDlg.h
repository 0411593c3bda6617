#pragma once
// The position-change element's dialog (450): the part, fixture or stock it moves, and the
// translation and rotations of the move, each applied only while its box is ticked.
#include "ui/controls/CNumEdit.h"
#include "ui/controls/CNumSpinCtrl.h"
#include "ui/simulation/CFctReferenceDlg.h"

class CFctTransformationDlg : public CFctReferenceDlg {
    DECLARE_DYNAMIC(CFctTransformationDlg)
public:
    enum {
        IDD = 450,
        IDC_TRANSLATION = 1711,
        IDC_ROTATION = 1712,
        IDC_GROUPE = 1713,
        IDC_LISTE = 1714,
        // Label, edit and spin of translation X, Y, Z, then of rotation X, Y, Z: 1715 + 3 i.
        IDC_PREMIER_LIBELLE = 1715,
    };
    static constexpr float DEGRES = 57.295776f;
    static constexpr float RADIANS = 0.017453292f;

    CFctTransformationDlg(NCGamme* gamme, int position, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void EcritTextesDialogue() override;
    void AvantReference() override;
    void OnSelectionListe();
    DECLARE_MESSAGE_MAP()

private:
    CNumEdit m_edits[6];
    CNumSpinCtrl m_spins[6];
};
