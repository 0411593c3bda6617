#pragma once
// Names a new variable file (2841) in a folder (by default the user's variable folder): the
// name may carry no extension but ".var", and may not name a file that exists there.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsOkAnnuler.h"

class CFctInitDlgNouvelle : public CDialog {
    DECLARE_DYNAMIC(CFctInitDlgNouvelle)
public:
    enum { IDD = 2841, IDC_LIBELLE = 1545, IDC_NOM = 1546 };

    explicit CFctInitDlgNouvelle(const CString& repertoire, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The name given ("" when none), with ".var" when it had no extension.
    const CString& GetNom() const { return m_sNom; }
    const CString& GetRepertoire() const { return m_sRepertoire; }

    // What the caller does with the name: cut at its first dot, ".var" added, and the file
    // made empty in the user's variable folder unless it exists. The path, or "" for an
    // empty name or a file that cannot be made.
    static CString CreeFichier(const CString& nom);

private:
    CString m_sRepertoire;
    CString m_sNom;
    NCBoutonsOkAnnuler m_boutons;
};
