#pragma once
// The confirmation of a plan import (642): one row a kind of file (plan, machine, tool
// library, fixture, stock, part, ISO and APT programs), enabled where the import has such a
// file, its box ticked where those files overwrite (or do not exist yet), and the option that
// keeps replaced files under a backup name. OK leaves the decisions in the records.
#include "plan/exchange/ImportGamme.h"
#include "platform/ui/CDialog.h"

class CImportOVN2000ConfirmationDlg : public CDialog {
    DECLARE_DYNAMIC(CImportOVN2000ConfirmationDlg)
public:
    enum { IDD = 642, IDC_ALERTE = 2657, IDC_SAUVEGARDE = 2659 };
    // Label and check box of each row, in the order of kTypesConfirmation.
    static constexpr int kLibelles[8] = {2644, 2642, 2641, 2640, 2639, 2645, 2646, 2647};
    static constexpr int kCases[8] = {2648, 2649, 2650, 2653, 2654, 2655, 2652, 2658};

    CImportOVN2000ConfirmationDlg(EnregistrementsImport* enregistrements, bool ancienne, int* sauvegarde,
                                  CWnd* pParent = nullptr);
    ~CImportOVN2000ConfirmationDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    EnregistrementsImport* m_pEnregistrements;
    bool m_bAncienne;
    int* m_pSauvegarde;
    RangsConfirmation m_rangs;
};
