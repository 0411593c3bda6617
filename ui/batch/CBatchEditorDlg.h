#pragma once
// The batch report viewer and printer (597): the whole report, or the report of one plan of a
// user's batch (its start and end, its error and output files). The cancel command (the print
// button, Escape) prints and leaves the dialog open; only OK closes it.
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "ui/controls/NCBitmapButton.h"

class CUser;

class CBatchEditorDlg : public CDialog {
    DECLARE_DYNAMIC(CBatchEditorDlg)
public:
    enum { IDD = 597, IDC_TEXTE = 2447 };

    // mode 1 (no plan, no user): the whole report; mode 0: the plan's report in the user's batch.
    CBatchEditorDlg(int mode, const CString& plan, CUser* utilisateur, CWnd* pParent = nullptr);
    ~CBatchEditorDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // What is printed, and under which title.
    const std::vector<CString>& GetLignes() const { return m_lignes; }
    const CString& GetTitreImpression() const { return m_sTitre; }

    // The start and end texts of the plan in the report: the two lines after the last line
    // that holds the plan's path, each without its first p + 2 characters (p the position of
    // its first '-'; without one, its first character).
    static void LitRapport(const CString& rapport, const CString& plan, CString& debut, CString& fin);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnImprimer();
    DECLARE_MESSAGE_MAP()

private:
    int m_nMode;
    CString m_sPlan;
    CUser* m_pUtilisateur;
    std::vector<CString> m_lignes;
    CString m_sTitre;
    CEdit m_texte;
    NCBitmapButton m_ok, m_imprimer;
};
