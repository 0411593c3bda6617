/*
 * Lets a profile file be typed, browsed for or edited, and rebuilds the cutter from it. The three
 * ways meet in AppliqueFichier, which reads the name from the edit box, makes sure a file is there
 * and hands it to ChangeFichier. The tool holds its file name relative to the tool folder;
 * GetCheminOutil turns it back into a path when a file has to be opened. After a change the box is
 * rewritten from the tool and the definition page is told.
 */
#include "ui/tools/CFraiseProfilDlg.h"

#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinMessages.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "services/users/CUser.h"
#include "tools/kinds/NCOutilProfil.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/controls/EditeurProfil.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlgDefinition.h"
#include "ui/tools/ProfilsOutils.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The name given the extension ".ncp" in place of its own (cut at the first dot of the file's
// own name: dots in its folders stay).
CString NomProfil(const CString& nom)
{
    // ReverseFind gives -1 when there is no separator, so the file's own name then starts at 0.
    // For a.b/piece.v2.txt the split is at 4 and the result is a.b/piece.ncp.
    const int feuille = std::max(nom.ReverseFind('\\'), nom.ReverseFind('/')) + 1;
    return nom.Left(feuille) + AjouteExtension(SansExtension(nom.Mid(feuille)), ".ncp");
}

// An empty profile at that path unless a file there reads.
bool AssureProfil(const CString& chemin)
{
    // A readable file is left untouched here. SauveSous returns 0 on success; on failure the user
    // is told and callers stop before the tool is changed.
    if (FichierLisible(chemin)) return true;
    NCProfilEvolue vide;
    if (vide.SauveSous(chemin) == 0) return true;
    AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0), MB_OK | MB_ICONERROR);
    return false;
}

} // namespace

CFraiseProfilDlg::CFraiseProfilDlg()
    : CFraiseFormeDlg(IDD, IDC_LIBELLE, 2, MsgFichierSource::GROUPE, MsgFichierSource::FICHIER_SOURCE, 0,
                      &Est<NCOutilProfil>, {})
{
}

BOOL CFraiseProfilDlg::OnInitDialog()
{
    CFraiseFormeDlg::OnInitDialog();
    m_parcourir.AttacheBitmap(IDC_PARCOURIR, NCBitmapButton::CENTRE, 838, this);
    SetDlgItemText(IDC_PARCOURIR, "...");
    SetDlgItemText(IDC_EDITEUR, GetMessage(2, MsgLancerKalvex::GROUPE, MsgLancerKalvex::LANCER_KALVEX, 0));
    MetAJour();
    return TRUE;
}

// Null both without a tool and for the other profile kind, so callers test one result.
NCOutilProfil* CFraiseProfilDlg::GetOutilProfil() const { return dynamic_cast<NCOutilProfil*>(GetOutil()); }

void CFraiseProfilDlg::MetAJour()
{
    NCOutilProfil* outil = GetOutilProfil();
    if (!outil) return;
    EcritSiDifferent(*this, IDC_FICHIER, outil->GetNomFichier());
    if (COutilsDlgDefinition* page = GetPageDefinition()) page->MetAJourHote(1);
}

void CFraiseProfilDlg::ChangeFichier(NCOutilProfil& outil, const CString& relatif)
{
    bool change = false;
    // The test below skips a name the tool already has, so the empty name goes first. From a.ncp
    // to a.ncp both passes run and the file is read again; from no name the first pass is skipped.
    // Within a pass the outline is rebuilt before the library element, which is then updated with
    // the new shape.
    for (const CString& nom : {CString(), relatif}) {
        if (outil.GetNomFichier() == nom) continue;
        outil.SetNomFichierExterne(nom);
        outil.SetModifie(true);
        outil.ConstruitProfil();
        if (NCOutilLibElement* element = outil.GetElement()) element->MiseAJourOutil();
        change = true;
    }
    // A file that gives the tool no outline is said as the plan's load says it.
    const CString refus = change ? ProfilOutilNonLu(outil, CString()) : CString();
    // A refusal is only a warning: the tool keeps the new name.
    if (!refus.IsEmpty()) AfxMessageBox(refus, MB_OK | MB_ICONWARNING);
}

void CFraiseProfilDlg::AppliqueFichier()
{
    NCOutilProfil* outil = GetOutilProfil();
    if (!outil) return;
    CString nom = TexteControle(*this, IDC_FICHIER);
    if (nom.IsEmpty()) nom = "new_profil.ncp";
    const CString chemin = GetCheminOutil(NomProfil(nom));
    if (!AssureProfil(chemin)) return;
    ChangeFichier(*outil, GetCheminRelatifOutil(chemin));
    // Shows the name as the tool now holds it, so a typed "piece" comes back with its ".ncp".
    MetAJour();
}

bool CFraiseProfilDlg::LanceEditeur()
{
    // Any profile kind shows this button; only the profile cutter gives the editor a file.
    NCOutilProfil* outil = GetOutilProfil();
    CString profil;
    if (outil) {
        if (outil->GetNomFichier().IsEmpty()) {
            const CString nouveau = GetCheminOutil("new.ncp");
            // A "new.ncp" from before is kept: the editor opens it.
            if (!AssureProfil(nouveau)) return false;
            ChangeFichier(*outil, GetCheminRelatifOutil(nouveau));
        }
        profil = GetCheminOutil(outil->GetNomFichier());
    }
    const CString utilisateur = UtilisateurCourant ? UtilisateurCourant->GetNom() : CString();
    if (!EditeProfil({profil.str(), utilisateur.str(), "REV"})) return false;
    // The tool may have gone while the editor ran (it is asked again).
    if ((outil = GetOutilProfil()) && FichierLisible(GetCheminOutil(outil->GetNomFichier()))) {
        // AppliqueFichier reads its name from the box, so the box is set first; the name is
        // unchanged, yet ChangeFichier still loads the edited outline.
        SetDlgItemText(IDC_FICHIER, outil->GetNomFichier());
        AppliqueFichier();
    }
    if (COutilsDlgDefinition* page = GetPageDefinition()) page->MetAJourHote(0);
    return true;
}

void CFraiseProfilDlg::OnParcourir()
{
    if (!GetOutilProfil()) return;
    const CString depart = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_OUTILS) : CString();
    const CString titre = GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::CHOISIR_FICHIERS, 0);
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                         GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::PROFILS_NCP_NCP_TOUS, 0), this);
    // The title and the folder are pointers in the Windows structure, so both strings are named
    // locals that outlive DoModal.
    dialogue.m_ofn.lpstrTitle = titre;
    dialogue.m_ofn.lpstrInitialDir = depart;
    if (dialogue.DoModal() != IDOK || dialogue.GetPathName().IsEmpty()) return;
    SetDlgItemText(IDC_FICHIER, GetCheminRelatifOutil(dialogue.GetPathName()));
    AppliqueFichier();
}

BOOL CFraiseProfilDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Leaving the box applies it even when the text is unchanged, so the file is read again;
    // leaving it empty brings in "new_profil.ncp".
    if (id == IDC_FICHIER && code == EN_KILLFOCUS) {
        AppliqueFichier();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_PARCOURIR) {
        OnParcourir();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_EDITEUR) {
        LanceEditeur();
        return TRUE;
    }
    return CFraiseFormeDlg::OnCommand(wParam, lParam);
}
