#pragma once
// The base of the dialogs that name a new stock, fixture or part: one edit, checked on OK
// against the kind's extension and the target folder. The name comes back with its
// extension, or empty when the edit was left empty.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class CUser;

struct NCModeleNomObjet {
    UINT dialogue;
    int edit;
    int libelle;
    int repertoire;        // user directory slot of the kind
    const char* extension; // without the dot
    int cleTitre;          // [2,n,0,0] the title, [2,n,1,0] the label
    int cleExiste;         // [3,n,1,0] the file exists
};

class CNomObjetDlg : public CDialog {
public:
    CNomObjetDlg(const NCModeleNomObjet& modele, CUser* utilisateur, const CString& repertoire, CWnd* pParent);

    CString GetNom() const { return m_sNom; }
    void SetNom(const CString& nom) { m_sNom = nom; }
    const CString& GetRepertoire() const { return m_sRepertoire; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Refuses the name: the edit and the name emptied, the message shown.
    void Refuse(const CString& message, UINT type);

    NCModeleNomObjet m_modele;
    CUser* m_pUtilisateur;
    CString m_sRepertoire;
    CString m_sNom;
    NCBitmapButton m_ok, m_annuler;
};
