#pragma once
// The selection tab of the information pane: the variables the user chose to watch, under a
// band with a button that removes the selected row and one that empties the tab.
#include "platform/ui/CButton.h"
#include "platform/ui/CStatic.h"
#include "ui/programs/CVarSelectWin.h"

class COngletSelectionVariables : public CVarSelectWin {
    DECLARE_DYNCREATE(COngletSelectionVariables)
public:
    enum { ID_RETIRE = 155, ID_VIDE = 156, BITMAP_RETIRE = 916, BITMAP_VIDE = 917 };

    COngletSelectionVariables() = default;

    CButton& GetBoutonRetire() { return m_retire; }
    CButton& GetBoutonVide() { return m_vide; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnRetire();
    void OnVide();
    DECLARE_MESSAGE_MAP()

    int m_hauteur_bande = 20;
    int m_largeur_bouton = 90;

private:
    CStatic m_bande;
    CButton m_retire;
    CButton m_vide;
};
