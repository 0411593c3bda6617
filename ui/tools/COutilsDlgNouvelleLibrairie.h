#pragma once
// The name and default correctors of a new tool library; OK writes the new, empty library
// file in the given folder (the user's tool-library folder by default). Also run by the
// user's file tree on one of its folders.
#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsOkAnnuler.h"

class CUser;

class COutilsDlgNouvelleLibrairie : public CDialog {
public:
    enum {
        IDD = 355,
        IDC_NOM = 1373,
        IDC_LIBELLE_NOM = 1374,
        IDC_GROUPE = 1375,
        IDC_LIBELLE_RAYON = 1376,
        IDC_RAYON = 1377,
        IDC_LIBELLE_LONGUEUR = 1378,
        IDC_LONGUEUR = 1379
    };

    // A null user is the current user; an empty folder is the user's tool-library folder.
    COutilsDlgNouvelleLibrairie(CUser* utilisateur, const CString& dossier, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The name confirmed (".lib" added when it had no extension), or empty.
    const CString& GetNom() const { return m_nom; }
    const CString& GetDossier() const { return m_dossier; }
    int GetModeRayon() const { return m_nModeRayon; }
    int GetModeLongueur() const { return m_nModeLongueur; }

private:
    void RefuseNom(int a, int b, int c, int d);

    CString m_nom;
    CString m_dossier;
    int m_nModeRayon = 1;
    int m_nModeLongueur = 0;
    CUser* m_pUtilisateur = nullptr;
    NCBoutonsOkAnnuler m_boutons;
};
