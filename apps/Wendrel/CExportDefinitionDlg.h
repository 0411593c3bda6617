#pragma once
// The export definition of a simulation: the CAM machine and post-processor it carries, the
// simulator's machine and controller chosen from the add-in's lists, and the values of its
// tools, edited in place. Everything is stored in the simulation when the dialog closes.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"

class CAddinSettings;
class SC_Simulation;

class CExportDefinitionDlg : public CDialog {
public:
    enum {
        IDD = 17770,
        IDC_OUTILS = 1001,
        IDC_CHAMPS = 1003,
        IDC_MACHINE_CAO = 1004,
        IDC_POST = 1005,
        IDC_MACHINE = 1006,
        IDC_CONTROLEUR = 1007
    };

    CExportDefinitionDlg(CAddinSettings& reglages, const CString& dossierAddin);
    void Setup(SC_Simulation* simulation);
    BOOL OnInitDialog() override;
    // The visible "OK" is the Cancel command; Escape too: both store and close.
    void OnCancel() override;

    // A value text as typed: accepted when not empty and made of "-+0123456789." once
    // commas are taken as points.
    static bool IsValueText(const CString& texte);
    // The controller a machine file names on its "Controleur = " line; empty when none.
    static CString ControllerOfMachine(const CString& fichierMachine);

protected:
    void OnOutilChange(NMHDR* nm, LRESULT* resultat);
    void OnDebutEdition(NMHDR* nm, LRESULT* resultat);
    void OnFinEdition(NMHDR* nm, LRESULT* resultat);
    void OnMachine();
    DECLARE_MESSAGE_MAP()

private:
    void MontreValeurs(int outil);
    void RangeValeurs(int outil);

    CAddinSettings& m_reglages;
    CString m_dossierAddin;
    SC_Simulation* m_simulation = nullptr;
    CString m_machineCao, m_post;
    int m_outilAffiche = -1; // the tool whose values the fields list shows
    CListCtrl m_outils, m_champs;
    CComboBox m_machines, m_controleurs;
};
