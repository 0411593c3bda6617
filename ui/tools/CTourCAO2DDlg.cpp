/*
 * Ties a turning tool's source file to the page's layer list and to the profile editor. Browsing
 * and editing both end in Applique, which writes the layer selection into the tool's NCPiece and
 * rebuilds the profile, followed by MetAJour, which reads the state back into the controls. That
 * order matters, because MetAJour selects the list entries from the piece. The page keeps no
 * pointer to the tool: GetOutil asks the host afresh, and a null answer makes its callers stop.
 */
#include "ui/tools/CTourCAO2DDlg.h"

#include <cstdlib>

#include "core/files/TexteValeurs.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinMessages.h"
#include "platform/win32/WinProcess.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"
#include "services/users/CUser.h"
#include "tools/kinds/NCOutilTourCAO2D.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/controls/EditeurProfil.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Layers run from 0 to 255 here; RemplitCouches leaves out numbers beyond that, since they index
// its table.
constexpr int COUCHES = 256;

// Null when the control is absent or is no list box, so the callers test it.
CListBox* ListeCouches(CWnd& page) { return dynamic_cast<CListBox*>(page.GetDlgItem(CTourCAO2DDlg::IDC_COUCHES)); }

} // namespace

// Only the text after the last dot counts: "a.b.ncp" is a profile, while a name with no dot has an
// empty extension and counts as a CAD drawing. So does an empty name, which is why Active tests
// for that separately.
int CTourCAO2DDlg::GetGenreFichier(const CString& nom)
{
    const int point = nom.ReverseFind('.');
    const CString extension = point >= 0 ? nom.Mid(point + 1) : CString();
    if (extension == "ncp") return FICHIER_PROFIL;
    if (extension == "too") return FICHIER_POINTS;
    return FICHIER_CAO;
}

BOOL CTourCAO2DDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(
        *this,
        {{2617, 2, MsgFichierSourceLancerKalvex::GROUPE, MsgFichierSourceLancerKalvex::FICHIER_SOURCE, 0},
         {2822, 2, MsgFichierSourceLancerKalvex::GROUPE, MsgFichierSourceLancerKalvex::COUCHES, 0},
         {IDC_APPLIQUER, 2, MsgFichierSourceLancerKalvex::GROUPE, MsgFichierSourceLancerKalvex::APPLIQUER, 0},
         {IDC_EDITEUR, 2, MsgFichierSourceLancerKalvex::GROUPE, MsgFichierSourceLancerKalvex::LANCER_KALVEX, 0}});
    SetDlgItemText(IDC_PARCOURIR, "...");
    return TRUE;
}

// Null without a host, or when the host's current tool is of another kind.
NCOutilTourCAO2D* CTourCAO2DDlg::GetOutil() const
{
    COutilsDlg* hote = GetHote();
    return hote ? dynamic_cast<NCOutilTourCAO2D*>(hote->GetOutilCourant()) : nullptr;
}

// MetAJour passes true to have the host's view updated as well; Applique passes false and only the
// line is.
void CTourCAO2DDlg::Notifie(bool ajuste)
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    hote->MetAJourLigne(0);
    if (ajuste) hote->MetAJourVue(2);
}

void CTourCAO2DDlg::Active(const NCOutilTourCAO2D& outil)
{
    // Profile and point files have no layers to choose.
    const bool couches = !outil.GetNomFichier().IsEmpty() && GetGenreFichier(outil.GetNomFichier()) == FICHIER_CAO;
    ActiveControles(*this, {IDC_APPLIQUER, IDC_COUCHES}, couches);
    if (!couches)
        if (CListBox* liste = ListeCouches(*this)) liste->ResetContent();
}

// With `toutes` each layer found is selected; otherwise the selection is the piece's. OnParcourir
// passes true for a newly chosen file, MetAJour false to show what the piece holds.
void CTourCAO2DDlg::RemplitCouches(bool toutes)
{
    NCOutilTourCAO2D* outil = GetOutil();
    CListBox* liste = ListeCouches(*this);
    if (!outil || !liste || GetGenreFichier(outil->GetNomFichier()) != FICHIER_CAO) return;
    liste->ResetContent();
    // Marking layers in a table merges the two lists, drops duplicates and sorts: {7, 3} and {3,
    // 1} give the entries 1, 3, 7.
    bool presentes[COUCHES] = {};
    for (const NCListeTabFixe<int>* couches : {&outil->GetCouches(), &outil->GetCouchesSecondes()})
        for (UINT i = 0; i < couches->GetNombre(); ++i) {
            const int c = *const_cast<NCListeTabFixe<int>*>(couches)->Element(i);
            if (c >= 0 && c < COUCHES) presentes[c] = true;
        }
    NCPiece* piece = outil->GetPiece();
    for (int c = 0; c < COUCHES; ++c) {
        if (!presentes[c]) continue;
        // The index returned is not the layer number: with layers 1, 3, 7, layer 7 is entry 2.
        // SetSel needs the index, IsCoucheSelectionnee the layer.
        const int entree = liste->AddString(TexteEntier(c));
        if (toutes || (piece && piece->IsCoucheSelectionnee(c))) liste->SetSel(entree, TRUE);
    }
}

void CTourCAO2DDlg::MetAJour()
{
    NCOutilTourCAO2D* outil = GetOutil();
    if (!outil) return;
    if (TexteControle(*this, IDC_FICHIER) != outil->GetNomFichier())
        SetDlgItemText(IDC_FICHIER, outil->GetNomFichier());
    Active(*outil);
    RemplitCouches(false);
    Notifie(true);
}

void CTourCAO2DDlg::Applique(bool efface)
{
    NCOutilTourCAO2D* outil = GetOutil();
    if (!outil) return;
    if (efface) outil->SetNomFichier("");
    if (NCPiece* piece = outil->GetPiece()) {
        CListBox* liste = ListeCouches(*this);
        // An empty list means no choice was offered, as with a profile or point file, and all 256
        // layers are then selected. A filled list with nothing selected leaves the piece with no
        // layer.
        if (!liste || liste->GetCount() == 0) {
            for (int c = 0; c < COUCHES; ++c) piece->SelectionneCouche(c);
        } else {
            // Cleared first, since the loop only adds the selected entries and layers of an
            // earlier choice would otherwise stay.
            piece->DeselectionneCouches();
            for (int i = 0; i < liste->GetCount(); ++i) {
                if (liste->GetSel(i) <= 0) continue;
                CString texte;
                liste->GetText(i, texte);
                // The layer number is read back from the text RemplitCouches wrote.
                piece->SelectionneCouche(std::atoi(texte.c_str()));
            }
        }
    }
    if (!outil->ConstruitProfil())
        AfxMessageBox(GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHE_NE_PEUT_PAS,
                                 MsgFichierSource::PROFIL_OUTIL_CAO_2D),
                      MB_OK);
    // The element is refreshed after ConstruitProfil so that it follows the new profile; this also
    // runs when the build failed and the message was shown.
    if (NCOutilLibElement* element = outil->GetElement()) {
        element->ReappliqueCouleurs();
        element->MiseAJourOutil();
    }
    Notifie(false);
}

void CTourCAO2DDlg::OnAppliquer()
{
    // The selection of the list is what Applique writes into the model.
    Applique(false);
}

void CTourCAO2DDlg::OnParcourir()
{
    NCOutilTourCAO2D* outil = GetOutil();
    if (!outil) return;
    CFileDialog dialogue(TRUE, "too", nullptr, OFN_HIDEREADONLY,
                         GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::FICHIERS_OUTILS_TOURNAGE_TOO, 0),
                         this);
    const CString chemin = dialogue.DoModal() == IDOK ? dialogue.GetPathName() : CString();
    SetDlgItemText(IDC_FICHIER, chemin);
    BeginWaitCursor();
    const bool charge = outil->SetNomFichier(chemin) && !chemin.IsEmpty();
    EndWaitCursor();
    if (!charge)
        AfxMessageBox(
            GetMessage(2, MsgFichierSourceLancerKalvex::GROUPE, MsgFichierSourceLancerKalvex::FICHIER_PAS_PU_ETRE, 0),
            MB_OK);
    // The list is filled with all layers selected, Applique stores that selection in the piece,
    // and MetAJour refills the list from the piece. Run before Applique, MetAJour would replace
    // the full selection by whatever the piece held.
    Active(*outil);
    RemplitCouches(true);
    Applique(false);
    MetAJour();
}

CString CTourCAO2DDlg::GetProgrammeEditeur() const { return ProgrammeEditeurProfil(); }

// Gives the profile's full path, the user's name (empty without a current user) and "EXT". An
// empty vector means there is no tool or the new file could not be written, and OnEditeur then
// stops.
std::vector<std::string> CTourCAO2DDlg::GetArgumentsEditeur()
{
    NCOutilTourCAO2D* outil = GetOutil();
    if (!outil) return {};
    if (outil->GetNomFichier().IsEmpty()) {
        // A new profile to draw: an empty one under the tool-library folder. A "new.ncp" from
        // before is kept (the editor opens it), never overwritten.
        const CString chemin = GetCheminOutil("new.ncp");
        if (!NCFileSystem().Existe(chemin)) {
            NCProfilEvolue vide;
            if (vide.SauveSous(chemin) != 0) {
                AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0), MB_OK | MB_ICONERROR);
                return {};
            }
        }
        // The tool keeps the bare name; GetCheminOutil makes the path from it below.
        outil->SetNomFichier("new.ncp");
    }
    const CString profil = GetCheminOutil(outil->GetNomFichier());
    const CString utilisateur = UtilisateurCourant ? UtilisateurCourant->GetNom() : CString();
    return {std::string(profil.c_str()), std::string(utilisateur.c_str()), "EXT"};
}

void CTourCAO2DDlg::OnEditeur()
{
    if (!GetOutil()) return;
    const std::vector<std::string> arguments = GetArgumentsEditeur();
    // When EditeProfil returns false nothing is rebuilt, but a file name that GetArgumentsEditeur
    // gave the tool stays.
    if (arguments.empty() || !EditeProfil(arguments)) return;
    Applique(false);
    MetAJour();
}

// Clicks on the three buttons end here; other notifications go on to the base class. A changed
// layer selection is not handled here: it reaches the piece when Applique runs.
BOOL CTourCAO2DDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_PARCOURIR: OnParcourir(); return TRUE;
        case IDC_APPLIQUER: OnAppliquer(); return TRUE;
        case IDC_EDITEUR: OnEditeur(); return TRUE;
        default: break;
        }
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}
