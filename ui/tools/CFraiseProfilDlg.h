#pragma once
// The profile cutter: the profile file its outline is read from (in the user's tool profile
// folder), chosen, typed or drawn in the profile editor, which the sub-dialog starts on it and
// waits for. Both profile kinds show it; only the profile cutter (type 10) has a file here.
#include "ui/controls/NCBitmapButton.h"
#include "ui/tools/CFraiseFormeDlg.h"

class NCOutilProfil;

class CFraiseProfilDlg : public CFraiseFormeDlg {
public:
    enum { IDD = 20514, IDC_LIBELLE = 2136, IDC_FICHIER = 2134, IDC_PARCOURIR = 2135, IDC_EDITEUR = 2138 };
    CFraiseProfilDlg();

    BOOL OnInitDialog() override;
    // Shows the tool's file name; then the host rewrites its row.
    void MetAJour() override;
    // The typed name ("new_profil.ncp" when empty) given the extension ".ncp": a file that
    // cannot be read is created as an empty profile, then the tool reads its outline from it
    // again, even under the same name.
    void AppliqueFichier();
    // Starts the profile editor on the tool's profile, waits for it and, when it ended well and
    // the file reads, reloads the outline. False when it did not start or did not end well.
    bool LanceEditeur();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    NCOutilProfil* GetOutilProfil() const;
    // Names the file (relative to the tool profile folder) and rebuilds the tool and its
    // assembly; an empty name first, so that the same name is read again.
    static void ChangeFichier(NCOutilProfil& outil, const CString& relatif);
    void OnParcourir();

    NCBitmapButton m_parcourir;
};
