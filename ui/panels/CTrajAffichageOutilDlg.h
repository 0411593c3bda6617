#pragma once
// The first page of the toolpath display sheet: the tools that the current plan's programs
// loaded, row by row in the order of the plan's tool libraries, and the tools whose paths are
// drawn. The two checks act at once (paths of the loaded tools only, moves without a tool);
// the tool flags change only when the sheet applies the page.
#include <vector>

#include "core/containers/NCTab.h"
#include "platform/ui/CListBox.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCParamTrajectoire;

class CTrajAffichageOutilDlg : public NCPreTranslatePropertyPage {
public:
    enum {
        IDD = 20542,
        IDC_LISTE = 2589,
        IDC_TOUS = 2590,
        IDC_AUCUN = 2591,
        IDC_OUTIL_COURANT = 2605,
        IDC_SANS_OUTIL = 2606
    };

    CTrajAffichageOutilDlg();
    // The sheet's page on the current plan's settings (what the sheet is given): the page reads
    // them through the plan, with the plan's other settings it shows.
    explicit CTrajAffichageOutilDlg(NCParamTrajectoire* param);

    BOOL OnInitDialog() override;
    // The rows of the plan's tools; nothing without a current plan.
    void RemplitListe();
    // The tool flags from the selected rows: every flag cleared, then one set a selected row.
    void Applique();

    CListBox& GetListe() { return m_liste; }
    // The tool-list position shown on a row; -1 out of range.
    int GetOutilLigne(int ligne) const;

protected:
    void OnTous();
    void OnAucun();
    void OnOutilCourant();
    void OnSansOutil();
    DECLARE_MESSAGE_MAP()

private:
    CListBox m_liste;
    NCTab<int> m_lignes;
    std::vector<int> m_selection;
};
