#pragma once
// The property-sheet base of the simulator's sheets: two picture buttons of the ids 1 and 2,
// OK at the bottom left and Cancel at the bottom right, take the place of the sheet's own
// buttons (no Apply, no Help).
#include "platform/ui/CPropertySheet.h"
#include "ui/controls/NCBitmapButton.h"

class NCPropertySheet : public CPropertySheet {
public:
    NCPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    BOOL OnInitDialog() override;

    enum { MARGE = 6, DECALAGE_BAS = 30, ECART = 5, LARGEUR_BOUTON = 75, HAUTEUR_BOUTON = 26 };

protected:
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
};
