#pragma once
// The associations page of the machine dialog: the tool-library file, the controller's
// memory folder and the initial-state variable file of the installation, each typed or
// chosen; DEF creates the variable file when needed and opens the controller-initialisation
// sheet on it.
#include "platform/ui/CDialog.h"

class CUser;

class CMachineDlgAssociations : public CDialog {
public:
    enum {
        IDD = 307,
        IDC_LIBELLE_OUTIL = 1233,
        IDC_OUTIL = 1564,
        IDC_PARCOURIR_OUTIL = 1235,
        IDC_LIBELLE_MEMOIRE = 1023,
        IDC_MEMOIRE = 2665,
        IDC_PARCOURIR_MEMOIRE = 1070,
        IDC_LIBELLE_VARIABLE = 4001,
        IDC_VARIABLE = 4005,
        IDC_PARCOURIR_VARIABLE = 4003,
        IDC_DEF = 4004
    };

    explicit CMachineDlgAssociations(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    BOOL OnInitDialog() override;
    void AfficheMachine();
    CString GetRepertoireMemoire() const;
    int GetIndexFiltre() const { return m_nFiltre; }

protected:
    void OnOutil();
    void OnParcourirOutil();
    void OnMemoire();
    void OnParcourirMemoire();
    void OnVariable();
    void OnParcourirVariable();
    void OnDef();
    DECLARE_MESSAGE_MAP()

private:
    // The ".var" file of that name (cut at its first dot) in the variable folder, created
    // empty when it cannot be read; its name relative to that folder, empty when it cannot be
    // had (the edit is then emptied).
    CString CreeFichierVariable(const CString& nom);

    CUser* m_pUtilisateur = nullptr;
    int m_nFiltre = 0;
};
