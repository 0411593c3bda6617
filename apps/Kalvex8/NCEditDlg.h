#pragma once
// The one-field editor that pops up over a dimension so that the user types its new value:
// Enter takes the value, Escape leaves it.
#include "apps/Kalvex8/NCPNumEdit.h"
#include "platform/ui/CDialog.h"

namespace kalvex {

class NCEditDlg : public CDialog {
public:
    enum { IDD = 156, IDC_VALEUR = 1085 };

    // x and y: the screen position of the editor's top-left corner.
    NCEditDlg(int x, int y, float valeur, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    float GetValeur() const { return m_resultat; }
    NCPNumEdit& GetEdit() { return m_edit; }

private:
    int m_x;
    int m_y;
    float m_initiale;
    float m_resultat;
    NCPNumEdit m_edit;
};

} // namespace kalvex
