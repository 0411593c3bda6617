#pragma once
// The symbol page of the toolpath display sheet: the program tags drawn, and the direction
// arrows with their spacing. The arrow check, the spin and the spacing edit act at once (an
// arrow spacing is never below 20 once the edit is left); the tag flags change when the sheet
// applies the page.
#include <vector>

#include "platform/ui/CListBox.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCParamTrajectoire;

class CTrajAffichageSymboleDlg : public NCPreTranslatePropertyPage {
public:
    enum {
        IDD = 633,
        IDC_DISTANCE = 2509,
        IDC_SPIN = 2510,
        IDC_TOUS = 2609,
        IDC_AUCUN = 2610,
        IDC_LISTE = 2611,
        IDC_LIBELLE_DISTANCE = 2661,
        IDC_GROUPE = 2662,
        IDC_UNITE = 2663,
        IDC_FLECHES = 2668
    };
    static constexpr float DISTANCE_MIN = 20.0f;

    CTrajAffichageSymboleDlg();
    // The sheet's page on the current plan's settings (what the sheet is given): the page reads
    // them through the plan, with the plan's other settings it shows.
    explicit CTrajAffichageSymboleDlg(NCParamTrajectoire* param);

    BOOL OnInitDialog() override;
    void RemplitListe();
    void Applique();
    CListBox& GetListe() { return m_liste; }

protected:
    void OnTous();
    void OnAucun();
    void OnFleches();
    void OnDistance();
    void OnPas(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void EcritDistance(float distance);

    CListBox m_liste;
    std::vector<int> m_selection;
    float m_fDistance = 100.0f;
    bool m_bFleches = false;
};
