#pragma once
// The two dialogs that collect what the conversion of an older version-6 setup needs, and the
// two imports that show them and convert for a user: from a PC installation (its ini file in
// the Windows folder and one of the configurations of its XHMCONF folder) or from a UNIX one
// (the configuration, the data file and nine folders, written as the environment file the
// registry value FILEXHM names).
#include "core/containers/NCListeDEvolue.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class CUser;

class CImportDlgOVN6PC : public CDialog {
    DECLARE_DYNAMIC(CImportDlgOVN6PC)
public:
    enum {
        IDD = 507,
        IDC_LIBELLE_CONFIG = 2009,
        IDC_CONFIGS = 2010,
        IDC_LIBELLE_INI = 2011,
        IDC_INI = 2014,
        IDC_PARCOURIR_INI = 2016
    };

    explicit CImportDlgOVN6PC(CWnd* pParent = nullptr);
    ~CImportDlgOVN6PC() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    const CString& GetFichierIni() const { return m_ini; }
    const CString& GetFichierConfig() const { return m_config; }
    // The Windows folder of the older installation: the WINDIR environment variable.
    static CString GetRepertoireWindows();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnParcourirIni();
    DECLARE_MESSAGE_MAP()

private:
    void ChargeIni();
    void RemplitConfigs();

    CString m_ini, m_config, m_dossierConfigs;
    NCListeDEvolue<CString> m_environnement;
    CComboBox m_configs;
    NCBitmapButton m_parcourir, m_ok, m_annuler;
};

class CImportDlgOVN6UNIX : public CDialog {
    DECLARE_DYNAMIC(CImportDlgOVN6UNIX)
public:
    enum {
        IDD = 508,
        IDC_DONNEES = 2034,
        IDC_PARCOURIR_DONNEES = 2035,
        IDC_TITRE_REPERTOIRES = 2046,
        IDC_CONFIG = 2048,
        IDC_PARCOURIR_CONFIG = 2049,
        IDC_LIBELLE_CONFIG = 2050
    };
    // The nine folder fields, in the order they are checked; each one's "..." button is the
    // field's id + 1.
    static constexpr int kRepertoires[9] = {2026, 2028, 2030, 2032, 2036, 2038, 2040, 2042, 2044};

    explicit CImportDlgOVN6UNIX(CWnd* pParent = nullptr);
    ~CImportDlgOVN6UNIX() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    const CString& GetFichierConfig() const { return m_config; }
    // The environment file the registry value FILEXHM names.
    static CString GetFichierEnvironnement();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnParcourir(UINT nID);
    void OnParcourirConfig();
    DECLARE_MESSAGE_MAP()

private:
    void ChargeEnvironnement();

    CString m_config;
    NCListeDEvolue<CString> m_environnement;
    NCBitmapButton m_parcourir[11], m_ok, m_annuler;
};

// The dialog, then on OK the conversion for the user: 1 when a plan was written, else 0.
int ImporteConfigPC(CUser& utilisateur);
int ImporteConfigUnix(CUser& utilisateur);
