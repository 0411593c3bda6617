#pragma once
// The phase page of the toolpath display sheet: one row a phase of the current plan, the
// selected phases drawn. Disabled when the plan has no phase.
#include <vector>

#include "platform/ui/CListBox.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCParamTrajectoire;

class CTrajAffichagePhaseDlg : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 630, IDC_TOUTES = 2586, IDC_AUCUNE = 2587, IDC_LISTE = 2588 };

    CTrajAffichagePhaseDlg();
    // The sheet's page on the current plan's settings (what the sheet is given): the page reads
    // them through the plan, with the plan's other settings it shows.
    explicit CTrajAffichagePhaseDlg(NCParamTrajectoire* param);

    BOOL OnInitDialog() override;
    void RemplitListe();
    // The phase flags from the rows; nothing before the list exists.
    void Applique();
    CListBox& GetListe() { return m_liste; }

protected:
    void OnToutes();
    void OnAucune();
    DECLARE_MESSAGE_MAP()

private:
    CListBox m_liste;
    std::vector<int> m_selection;
};
