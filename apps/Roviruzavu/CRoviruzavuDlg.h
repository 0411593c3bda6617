#pragma once
// The installer's one dialog: its steps run one per timer tick so that the dialog is painted
// between them and shows the step under way (first status line) and the entry being
// extracted (second status line). A failed step says why and stops the steps; the dialog then
// waits for "Quitter".
#include <vector>

#include "apps/Roviruzavu/CPathStatic.h"
#include "apps/Roviruzavu/ModuleInstallation.h"
#include "platform/ui/CDialog.h"

class CFolderDialog;

class CRoviruzavuDlg : public CDialog {
public:
    enum { IDD = 102, IDD_ABOUTBOX = 100, IDC_STATUS = 1000, IDC_STATUS2 = 1001, IDM_ABOUTBOX = 16 };
    enum { ETAPE_FIN = 6 };

    // dossierProgramme: the folder of the installer, ending with '\'.
    explicit CRoviruzavuDlg(const CString& dossierProgramme, CWnd* parent = nullptr);
    ~CRoviruzavuDlg() override;

    BOOL OnInitDialog() override;
    // The folder picker of step 3 (a test may replace it); the dialog does not own it.
    void SetFolderDialog(CFolderDialog* choix) { m_pChoix = choix; }

    int GetStep() const { return m_step; }
    const CString& GetStatusText() const { return m_status; }
    const CString& GetInstallFolder() const { return m_installation; }
    const CString& GetModuleName() const { return m_module; }
    CModuleInstallation& GetModule() { return m_installateur; }
    // True once a step failed (its reason was shown).
    bool HasFailed() const { return m_bEchec; }

protected:
    void StartStepTimer();
    void OnTimer(UINT_PTR nIDEvent);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // Runs one step; false when the steps stop (the dialog ended or a step failed).
    bool RunStep();
    void SetStatus(const char* texte);
    // Shows the reason of a failure and stops the steps.
    bool Failure(const CString& raison);
    bool ChooseFolderAndExtract();

    CString m_dossierProgramme;
    CString m_module;
    CString m_installation = "C:\\Program Files";
    CModuleInstallation m_installateur;
    CPathStatic m_status2;
    UINT_PTR m_nTimer = 0;
    int m_step = 0;
    CString m_status;
    bool m_bEchec = false;
    CFolderDialog* m_pChoix = nullptr;
};
