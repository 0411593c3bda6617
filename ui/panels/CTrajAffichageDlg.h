#pragma once
// The toolpath display sheet of the current plan: tools, phases, display mode and symbols.
// OK applies every page the user has shown, then the plan's toolpath display is rebuilt;
// Cancel applies nothing (the controls that act at once keep their effect).
#include <memory>

#include "ui/controls/NCPropertySheet.h"

class CTrajAffichageModeDlg;
class CTrajAffichageOutilDlg;
class CTrajAffichagePhaseDlg;
class CTrajAffichageSymboleDlg;
class NCParamTrajectoire;

class CTrajAffichageDlg : public NCPropertySheet {
public:
    enum { IDS_CAPTION = 111 };

    explicit CTrajAffichageDlg(NCParamTrajectoire* param, CWnd* parent = nullptr);
    ~CTrajAffichageDlg() override;

    BOOL OnInitDialog() override;

    CTrajAffichageOutilDlg& GetPageOutils() { return *m_pOutils; }
    CTrajAffichagePhaseDlg& GetPagePhases() { return *m_pPhases; }
    CTrajAffichageModeDlg& GetPageMode() { return *m_pMode; }
    CTrajAffichageSymboleDlg& GetPageSymboles() { return *m_pSymboles; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<CTrajAffichagePhaseDlg> m_pPhases;
    std::unique_ptr<CTrajAffichageOutilDlg> m_pOutils;
    std::unique_ptr<CTrajAffichageModeDlg> m_pMode;
    std::unique_ptr<CTrajAffichageSymboleDlg> m_pSymboles;
    CString m_titres[4];
};

// The command of the program views: the sheet on the current plan's settings, unless the
// progress window is shown or a simulation runs; the scenes are redrawn after it closes. The
// sheet's result; IDCANCEL when it was not opened.
int OuvreTrajAffichage();
