#pragma once
// Asks for the name of a new machine installation file (installation mode) or of a new
// kinematics folder (kinematics mode) in a user's machines folder, and refuses a name that
// is taken or that carries another extension than the installation's. The name stays in
// the dialog after OK (empty when nothing was typed).
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsOkAnnuler.h"

class CUser;

class CMachineDlgNouvelle : public CDialog {
public:
    enum { IDD = 403, IDC_LIBELLE = 1545, IDC_NOM = 1546 };
    enum { MODE_INSTALLATION = 0, MODE_CINEMATIQUE = 1 };
    // Extension of installation files, without its dot.
    static const char* const EXTENSION;

    // Installation mode, in the folder (empty: the user's machines folder) of the user (null:
    // the current user).
    CMachineDlgNouvelle(CUser* utilisateur, const CString& dossier, CWnd* parent = nullptr);
    // A mode, in the current user's machines folder.
    CMachineDlgNouvelle(int mode, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString GetNom() const { return m_nom; }
    CString GetDossier() const { return m_dossier; }
    int GetMode() const { return m_nMode; }
    // The checks of OK on a name: an empty result text when accepted (name completed), else
    // the refusal's message.
    CString VerifieNom(CString& nom) const;

private:
    void Refuse(const CString& message);

    int m_nMode = MODE_INSTALLATION;
    CUser* m_pUtilisateur = nullptr;
    CString m_dossier;
    CString m_nom;
    NCBoutonsOkAnnuler m_boutons;
};
