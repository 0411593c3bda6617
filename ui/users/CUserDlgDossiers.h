#pragma once
// The form that the new-user (318) and modify-user (397) dialogs share: name, rights,
// password and its confirmation, the main folder, and one row a working folder whose three
// options say where it lies: in the main folder under its default name (local), in the
// public user's folder of the same kind (public), or anywhere else (other, typed or chosen).
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "services/users/ListeUsers.h"
#include "ui/controls/NCBitmapButton.h"

class CUserDlgDossiers : public CDialog {
    DECLARE_DYNAMIC(CUserDlgDossiers)
public:
    enum {
        IDC_NOM = 1307,
        IDC_LIBELLE_ADMINISTRATEUR = 1333,
        IDC_ADMINISTRATEUR = 1334,
        IDC_MOT_DE_PASSE = 1368,
        IDC_CONFIRMATION = 1370,
        IDC_PRINCIPAL = 1335,
        IDC_PARCOURIR_PRINCIPAL = 1336,
    };
    enum { NombreLignes = 17 };
    // One row: its controls, its folder slot and its default name (a text of the system
    // catalogue, or a literal one).
    struct Ligne {
        UINT libelle, local, publique, autre, edition, parcourir;
        int slot;
        int defautSysteme;
        const char* defaut;
    };
    static const Ligne Lignes[NombreLignes];
    static const Ligne* LigneDeSlot(int slot);
    static CString TexteDefaut(const Ligne& l);
    // The row's text while it is on the public option.
    static CString FormePublique(const Ligne& l);

    // The kind of the row's checked option (1 local, 2 public, 3 other), 0 when none.
    int GetOption(const Ligne& l) const;
    // The rows as the users directory stores them, main folder first.
    void LitDossiers(DefinitionUtilisateur& d, const CString& principal) const;

protected:
    CUserDlgDossiers(UINT idd, bool modification, CWnd* pParent);
    BOOL OnInitDialog() override;
    // Puts the row on an option: the edit shows the text; only the other option lets the
    // edit and the browse button be used.
    void MontreOption(const Ligne& l, int type, const CString& texte);
    // The text the edit shows when the other option is chosen.
    virtual CString TexteAutre(const Ligne& l) const;
    // The folder the chooser opens in.
    virtual CString DossierDepart() const = 0;
    void OnClic(UINT id);
    CString Texte(UINT id) const;
    CString TexteOui() const;
    DECLARE_MESSAGE_MAP()

    bool m_bModification;
    CComboBox m_administrateur;
    NCBitmapButton m_ok, m_annuler, m_parcourirPrincipal;
    NCBitmapButton m_parcourir[NombreLignes];
};

// Shows a warning of the users dialogs.
void AvertitUtilisateurs(const CString& texte);
// The users directory written back to its file; a file that cannot be written is said (the
// change then holds for this session only). False then, or without a directory.
bool EnregistreUtilisateurs();
