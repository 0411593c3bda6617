#pragma once
// The block-numbering dialog (692) of the program view: remove the block numbers, or number
// the blocks from a first number by a step up to a largest number, every n-th block or only
// the rapid moves.
#include "platform/ui/CDialog.h"
#include "ui/programs/NumerotationBlocs.h"

class EditSeqno : public CDialog {
    DECLARE_DYNAMIC(EditSeqno)
public:
    enum {
        IDD = 692,
        ID_SUPPRIMER = 2834,
        ID_MODIFIER = 2835,
        ID_DEBUT = 2665,
        ID_INCREMENT = 2666,
        ID_MAXIMUM = 2667,
        ID_FREQUENCE = 2668,
        ID_G0 = 2836,
    };

    explicit EditSeqno(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    NCNumerotation GetReglages() const;

    int debut = 1;
    int increment = 1;
    int frequence = 0;
    int seulementG0 = 0;
    int maximum = 0x7FFF;
    int modifier = 0;

protected:
    void OnSupprimer() { ActiveReglages(false); }
    void OnModifier() { ActiveReglages(true); }
    void OnG0() { seulementG0 = IsDlgButtonChecked(ID_G0) ? 1 : 0; }
    DECLARE_MESSAGE_MAP()

private:
    // The four labels, the four edits and the check box follow the chosen radio button.
    void ActiveReglages(bool actif);
};
