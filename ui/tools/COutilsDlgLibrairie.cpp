// The tool-library dialog's files and commands: choosing, opening, creating, importing and
// saving libraries under the user's rights, the reference library, new, removed and template
// tools, sorting, the library parameters and the plan-element mode.
#include <algorithm>
#include <cstring>

#include "core/files/TexteValeurs.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CFileDialog.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinIdentifiants.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "tools/factory/CreeOutil.h"
#include "tools/library/NCOutilLib.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/frames/CDirSelectDlg.h"
#include "ui/gl/NCOutlibGLWnd.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilLibDlgParametres.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/tools/COutilsDlgCorrection.h"
#include "ui/tools/COutilsDlgNouvelleLibrairie.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

int Boite(int a, int b, int c, int d, UINT type) { return AfxMessageBox(GetMessage(a, b, c, d), type); }

int TypePartie(const NCOutil* partie) { return partie ? partie->GetType() : 0; }

// The sort key of a column; false when the column compares by another rule.
bool Avant(const NCOutilLibElement* a, const NCOutilLibElement* b, int colonne)
{
    const NCOutil* ta = a->GetOutil();
    const NCOutil* tb = b->GetOutil();
    // An element without a tool answers true in both directions, so this is not a strict ordering
    // and must not be given to std::sort. The insertion in OnTriColonne accepts it.
    if (!ta || !tb) return true;
    switch (colonne) {
    case 0: return ta->GetNum() < tb->GetNum();
    case 1: return ta->GetPot() < tb->GetPot();
    case 2: return ta->GetType() < tb->GetType();
    // Compares characters, not numbers, and case counts: "FS10" comes before "FS2".
    case 3: return std::strcmp(ta->GetReference().c_str(), tb->GetReference().c_str()) < 0;
    case 4:
        // As for a missing tool, an assembly without a holder answers true whichever side it is
        // on.
        if (!a->GetAttachement() || !b->GetAttachement()) return true;
        return TypePartie(a->GetAttachement()) < TypePartie(b->GetAttachement());
    // Reached for column 5, the extension; OnTriColonne has already refused columns out of range.
    default:
        if (!a->GetRallonge() || !b->GetRallonge()) return true;
        return TypePartie(a->GetRallonge()) < TypePartie(b->GetRallonge());
    }
}

} // namespace

// With a user the name is resolved against that user's tool folder; without one it is taken as the
// path itself.
CString COutilsDlg::CheminLibrairie() const
{
    if (!m_pUtilisateur) return m_nomLibrairie;
    return m_pUtilisateur->GetCheminComplet(REPERTOIRE_OUTILS, m_nomLibrairie);
}

// Returns null without a user, otherwise a new list, possibly empty, that the caller must delete.
CStringList* COutilsDlg::ListeLibrairies()
{
    if (!m_pUtilisateur) return nullptr;
    NCFileSystem fs;
    const CString dossier = m_pUtilisateur->GetRepertoire(REPERTOIRE_OUTILS);
    CStringList* fichiers = fs.ListeFichiers(dossier + "*.*", NCFileSystem::MasqueFichiers, true);
    auto* noms = new CStringList;
    if (!fichiers) return noms;
    // Walking from the tail and adding at the head keeps the order: for a, b, c the list grows as
    // c, then b c, then a b c.
    for (POSITION pos = fichiers->GetTailPosition(); pos;) {
        CString chemin = fichiers->GetPrev(pos);
        // A shortcut is replaced by its target, so the type check reads the real file and the
        // listed name is the target's.
        if (NCFileSystem::IsRaccourci(chemin)) chemin = fs.ResoudRaccourci(chemin);
        NCOutilLib essai;
        // The search takes files of any extension; this check is what keeps only libraries.
        if (essai.VerifieType(chemin) != NCFile::STATUT_Charge) continue;
        noms->AddHead(m_pUtilisateur->GetCheminRelatif(REPERTOIRE_OUTILS, chemin));
    }
    delete fichiers;
    return noms;
}

// Returns a new library that the caller owns, or null for an empty name or a file that does not
// load. The dialog's current library is not touched.
NCOutilLib* COutilsDlg::ChargeLibrairie(const CString& nom)
{
    if (nom.IsEmpty()) return nullptr;
    auto* lib = new NCOutilLib;
    const CString chemin = m_pUtilisateur ? m_pUtilisateur->GetCheminComplet(REPERTOIRE_OUTILS, nom) : nom;
    BeginWaitCursor();
    const int statut = lib->Charge(chemin);
    EndWaitCursor();
    if (statut != NCFile::STATUT_Charge) {
        delete lib;
        return nullptr;
    }
    // The library keeps both the short name shown to the user and the full path it was read from.
    lib->SetNom(nom);
    lib->SetNomFichier(chemin);
    return lib;
}

NCOutilLib* COutilsDlg::OuvreLibrairie(const CString& nom)
{
    if (nom.IsEmpty()) return nullptr;
    // The rows hold pointers to tools in their item data, so they go before the library that owns
    // those tools is deleted.
    m_liste.DeleteAllItems();
    m_nLigneSelection = -1;
    NCOutilLib* lib = ChargeLibrairie(nom);
    if (!lib) {
        // The rows of the old library are gone: the dialog shows it no more.
        ApresChangementLibrairie();
        return nullptr;
    }
    // The preview lets go of the old library before it is deleted, and gets the new one only once
    // the list is filled.
    if (m_pApercu) m_pApercu->SetLib(nullptr);
    delete m_pLib;
    m_pLib = lib;
    SetElementCourant(nullptr);
    m_nomLibrairie = nom;
    for (int c = 0; c < NB_COLONNES; ++c) {
        const int largeur = lib->GetLargeurColonne(c);
        // A width of zero or less leaves the column as it is. Only the low 16 bits are used, so a
        // stored 65636 gives 100.
        if (largeur > 0) m_liste.SetColumnWidth(c, largeur & 0xFFFF);
    }
    RemplitListe();
    if (m_pApercu) m_pApercu->SetLib(lib);
    MetAJourVue(0);
    // Cleared last, after the list and view have been filled, so that merely opening a library
    // does not lead to the question about saving.
    lib->SetModifie(false);
    for (NCOutilLibElement* e : lib->GetElements()) e->SetModifie(false);
    return lib;
}

// Without a library (or its rows gone) nothing may refer to old assemblies any more.
void COutilsDlg::ApresChangementLibrairie()
{
    // The rows are tested as well as the library: after a failed opening m_pLib can still hold the
    // former library while the list is empty.
    const bool assemblages = m_pLib && !m_pLib->IsVide() && m_liste.GetItemCount() > 0;
    if (assemblages) {
        ActiveControle(*this, IDC_DETAILS, true);
        // If the first row cannot be selected, the pages are refreshed directly so they do not
        // keep showing the former tool.
        if (!SelectionneElement(0)) MetAJourPages();
        return;
    }
    SetElementCourant(nullptr);
    m_nLigneSelection = -1;
    if (m_pApercu) m_pApercu->SetLib(m_liste.GetItemCount() > 0 ? m_pLib : nullptr);
    // The details are folded before their button is disabled, as the user could not fold them
    // afterwards.
    if (IsDeploye()) Deploie(0);
    ActiveControle(*this, IDC_DETAILS, false);
}

void COutilsDlg::InitialiseLibrairies()
{
    m_choix.ResetContent();
    // In plan mode the library is imposed, so the combo offers that single name.
    if (m_nModeGamme) {
        m_choix.AddString(m_nomLibrairie);
        m_choix.SetCurSel(0);
    } else {
        // The blank first entry stands for no library; it is also the fallback when the current
        // name is not in the list.
        m_choix.AddString("");
        if (CStringList* noms = ListeLibrairies()) {
            for (POSITION pos = noms->GetHeadPosition(); pos;) m_choix.AddString(noms->GetNext(pos));
            delete noms;
        }
        const int i = m_nomLibrairie.IsEmpty() ? 0 : m_choix.FindStringExact(-1, m_nomLibrairie);
        m_choix.SetCurSel(i >= 0 ? i : 0);
    }
    OuvreLibrairie(m_nomLibrairie);
    ApresChangementLibrairie();

    // The reference library: the user's own file, or an empty one written under that name when
    // there is none. A file that does not read is said and left alone: the templates stay
    // empty and nothing is written over it.
    if (m_pUtilisateur && m_pReference) {
        const CString chemin = m_pUtilisateur->GetRepertoire(REPERTOIRE_PRINCIPAL) + m_pUtilisateur->GetNom() + ".lib";
        m_pReference->Vide();
        m_pReference->SetModifie(false);
        // Tells a missing file from one that exists but does not load. Only the missing one is
        // created below.
        const bool present = AccesFichier(chemin, 0) == 0;
        const int statut = present ? m_pReference->Charge(chemin) : NCFile::STATUT_NonOuvert;
        m_pReference->SetNomFichier(chemin);
        m_pReference->SetNom(NCFileSystem::GetNomFichier(chemin));
        m_bReferenceIllisible = present && statut != NCFile::STATUT_Charge;
        if (statut != NCFile::STATUT_Charge) {
            m_pReference->Vide();
            // A missing file is marked modified because SauveReference writes nothing otherwise.
            // An unreadable one stays unmarked.
            m_pReference->SetModifie(!present);
            if (m_bReferenceIllisible)
                AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::LIBRAIRIE_OUTILS_REFERENCE_PAS,
                                         MsgOutil::LIBRAIRIE_OUTILS_REFERENCE_NE) +
                                  "\n" + chemin,
                              MB_OK | MB_ICONWARNING);
            else
                SauveReference();
        }
    }
    // Comes last because it reorders the library opened above.
    if (m_nModeGamme) TrieOutilsGamme();
}

void COutilsDlg::SauveReference()
{
    if (!m_pReference || !m_pReference->IsModifie()) return;
    // The unreadable file the dialog opened on stays as it is.
    if (m_bReferenceIllisible || m_pReference->Sauve() != 0)
        Boite(3, MsgOutil::GROUPE, MsgOutil::LIBRAIRIE_OUTILS_REFERENCE_PAS, 0, MB_OK);
}

// Without a current user, or for an administrator, saving is allowed. Others may save their own
// libraries, and in plan mode only a library named by a relative path.
bool COutilsDlg::PeutSauver()
{
    if (!UtilisateurCourant || UtilisateurCourant->IsAdministrateur()) return true;
    if (!m_nModeGamme) return m_pUtilisateur == UtilisateurCourant;
    return !NCFileSystem::IsCheminAbsolu(m_nomLibrairie);
}

// On true, reponse is left alone. On false nothing may be saved and reponse holds the answer to
// the warning, OK or Cancel, which the caller must test next.
bool COutilsDlg::PeutRemplacer(int& reponse)
{
    if (!UtilisateurCourant || UtilisateurCourant->IsAdministrateur()) return true;
    NCFileSystem fs;
    if (fs.IsSousRepertoire(CheminLibrairie(), UtilisateurCourant->GetRepertoire(REPERTOIRE_OUTILS))) return true;
    reponse = Boite(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0, MB_OKCANCEL);
    return false;
}

// Returns 0 when written, -1 without a library, 1 when the user may not save and 2 when the file
// could not be written. The last two have already been reported to the user.
int COutilsDlg::Sauve()
{
    if (!m_pLib) return -1;
    if (!PeutSauver()) {
        Boite(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0, MB_OK);
        return 1;
    }
    NCFileSystem fs;
    CString chemin = CheminLibrairie();
    // Saving through a shortcut writes to its target, so the shortcut itself is not overwritten by
    // library data.
    if (NCFileSystem::IsRaccourci(chemin)) chemin = fs.ResoudRaccourci(chemin);
    // The widths set by the user travel with the library, and OuvreLibrairie applies them at the
    // next opening.
    for (int c = 0; c < NB_COLONNES && c < m_liste.GetColumnCount(); ++c)
        m_pLib->SetLargeurColonne(c, m_liste.GetColumnWidth(c));
    if (m_pLib->SauveSous(chemin) != 0) {
        Boite(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0, MB_OK);
        return 2;
    }
    return 0;
}

void COutilsDlg::OnSauver()
{
    SauveReference();
    Sauve();
}

void COutilsDlg::OnOK()
{
    // The reference library is saved without a question and first, so the answer about the tool
    // library has no effect on it.
    SauveReference();
    if (m_pLib && m_pLib->IsModifie()) {
        const int reponse =
            Boite(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0, MB_YESNOCANCEL);
        if (reponse != IDYES) {
            EndDialog(IDCANCEL);
            return;
        }
        if (PeutSauver())
            Sauve();
        else
            Boite(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0, MB_OK | MB_ICONINFORMATION);
    }
    EndDialog(IDOK);
}

void COutilsDlg::OnCancel() { EndDialog(IDCANCEL); }

void COutilsDlg::OnSelectionLibrairie()
{
    // The question is asked only for a modified library that has a name; an unnamed one has no
    // file to go back to.
    if (m_pLib && m_pLib->IsModifie() && !m_nomLibrairie.IsEmpty()) {
        int reponse =
            Boite(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0, MB_YESNOCANCEL);
        // PeutRemplacer may change reponse to IDCANCEL, so the cancel test must stay after this
        // line.
        if (reponse == IDYES && PeutRemplacer(reponse)) Sauve();
        if (reponse == IDCANCEL) {
            // The combo has already moved to the new choice while m_nomLibrairie still holds the
            // old name, which is used to move it back.
            const int i = m_choix.FindStringExact(-1, m_nomLibrairie);
            if (i >= 0) m_choix.SetCurSel(i);
            return;
        }
    }
    CString nom;
    const int i = m_choix.GetCurSel();
    if (i >= 0) m_choix.GetLBText(i, nom);
    if (m_pApercu) m_pApercu->SetLib(nullptr);
    delete m_pLib;
    // Set to null so that OuvreLibrairie does not delete the library a second time, and so that a
    // failed opening leaves no library.
    m_pLib = nullptr;
    m_nomLibrairie = nom;
    m_liste.DeleteAllItems();
    OuvreLibrairie(nom);
    ApresChangementLibrairie();
}

void COutilsDlg::OnNouvelleLibrairie()
{
    if (m_choix.GetCount() > 0 && m_pLib && m_pLib->IsModifie()) {
        int reponse =
            Boite(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0, MB_YESNOCANCEL);
        if (reponse == IDYES && PeutRemplacer(reponse)) Sauve();
        if (reponse == IDCANCEL) return;
    }
    COutilsDlgNouvelleLibrairie dialogue(UtilisateurCourant, CString(), this);
    // Nothing has been closed so far: cancelling here keeps the current library open.
    if (dialogue.DoModal() != IDOK) return;
    const CString nom = dialogue.GetNom();
    if (m_pApercu) m_pApercu->SetLib(nullptr);
    delete m_pLib;
    m_pLib = nullptr;
    m_liste.DeleteAllItems();
    // The name joins the combo only if the new library really opens.
    if (OuvreLibrairie(nom)) {
        m_choix.SetCurSel(m_choix.AddString(nom));
        m_nomLibrairie = nom;
    }
    ApresChangementLibrairie();
}

void COutilsDlg::OnImporter()
{
    if (!m_pUtilisateur) return;
    NCFileSystem fs;
    const CString dossierOutils = m_pUtilisateur->GetRepertoire(REPERTOIRE_OUTILS);
    // Starts again when the chosen name is already taken in the tool folder. Each pass begins with
    // an empty library, and the loop ends on a cancel or after one import.
    for (;;) {
        if (m_pApercu) m_pApercu->SetLib(nullptr);
        m_liste.DeleteAllItems();
        delete m_pLib;
        m_pLib = new NCOutilLib;
        SetElementCourant(nullptr);
        CFileDialog choix(
            TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
            GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::BIBLIOTHEQUES_OUTILS_LIB_LIB, 0), this);
        if (choix.DoModal() != IDOK) break;
        const CString chemin = choix.GetPathName();
        CString nom = choix.GetFileName();
        const CString extension = choix.GetFileExt();
        const CString cible = dossierOutils + nom;
        // Picking a file that already lies in the tool folder is not a clash with itself; the
        // comparison ignores case.
        if (cible.CompareNoCase(chemin) != 0 && fs.Existe(cible)) {
            Boite(3, MsgNomFichierExiste::GROUPE, MsgNomFichierExiste::FICHIER_NOM_EXISTE_DEJA, 0,
                  MB_OK | MB_ICONWARNING);
            continue;
        }
        CString dossier = NCFileSystem::GetRepertoire(chemin);
        CString attachements = NCFileSystem::GetRepertoire(dossier.Left(dossier.GetLength() - 1)) + "holder";
        CDirSelectDlg choixDossier(
            GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::DOSSIER_ATTACHEMENTS, 0), attachements,
            false, this);
        // Cancelling this second dialog does not stop the import; the proposed folder is used.
        if (choixDossier.DoModal() == IDOK) attachements = choixDossier.GetPath();
        CString fin = dossier.GetLength() > 1 ? dossier.Left(dossier.GetLength() - 1) : dossier;
        if (fin.GetLength() >= 4) {
            CString quatre = fin.Right(4);
            quatre.MakeLower();
            if (quatre == "conf") dossier = fin.Left(fin.GetLength() - 4) + "tool\\";
        }
        m_pLib->ImporteFichierOutils(chemin, dossier, NCFileSystem::NormaliseRepertoire(attachements));
        // The test is exact about case, so a.LIB is rewritten as a.lib, and any other extension is
        // replaced by .lib as well.
        if (extension != "lib") nom = NCFileSystem::GetNomSansExtension(nom) + ".lib";
        if (m_pLib->SauveSous(dossierOutils + nom) != 0)
            Boite(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0, MB_OK);
        m_choix.ResetContent();
        if (CStringList* noms = ListeLibrairies()) {
            for (POSITION pos = noms->GetHeadPosition(); pos;) m_choix.AddString(noms->GetNext(pos));
            delete noms;
        }
        const int i = m_choix.FindStringExact(-1, nom);
        if (i >= 0) {
            m_choix.SetCurSel(i);
            // Goes the same way as a choice in the combo, so the dialog ends up with a library
            // read from the file rather than the imported object.
            OnSelectionLibrairie();
        }
        return;
    }
    ApresChangementLibrairie();
}

// ---- tools ----

void COutilsDlg::OnNouvelOutil(int type)
{
    if (!m_pLib) return;
    NCOutil* outil = CreeOutil(type, NCOutil::ROLE_Outil);
    if (!outil) return;
    // Type 12 is put in the probe family explicitly, before the library receives it.
    if (type == 12) outil->SetFamille(NCOutil::FAMILLE_Palpeur);
    NCOutilLibElement* element = m_pLib->AjouteOutil(outil);
    element->MiseAJourOutil();
    // Counted after the addition: the tool added to a library of four gets number and pot 5.
    const unsigned int nombre = unsigned(m_pLib->GetNombre());
    // If the reference library holds a tool of this type, it serves as the template; a negative
    // index means there is none.
    const int modele = ChercheType(m_pReference, type);
    if (modele < 0) {
        outil->SetNum(nombre);
        outil->SetPot(nombre);
        outil->SetModifie(true);
        // Regular polygon inserts start from a side of 20 and a nose radius of 4. Other tools set
        // their own defaults and then build their profile from them.
        if (auto* plaquette = dynamic_cast<NCOutilTourNCotes*>(outil)) {
            plaquette->SetCoteValide(20.0f);
            plaquette->SetRayonBoutValide(4.0f);
        } else {
            outil->InitDefaut();
            outil->ConstruitProfil();
        }
        element->MiseAJourOutil();
    } else {
        *element = *m_pReference->GetElement(modele);
        // The copy above may give the element another tool object, so the pointer is read again
        // and can be null, which is tested before the row is made.
        outil = element->GetOutil();
        if (outil) {
            outil->SetNum(nombre);
            outil->SetPot(nombre);
            outil->SetModifie(true);
        }
    }
    // Set after the template copy, so the library's own correction modes win over those the
    // template carried.
    element->SetModeCorrectionRayon(m_pLib->GetModeCorrectionRayon());
    element->SetModeCorrectionLongueur(m_pLib->GetModeCorrectionLongueur());
    element->SetModifie(true);
    if (!outil) return;
    const int ligne = m_liste.GetItemCount();
    m_liste.InsertItem(ligne, TexteEntier(int(outil->GetNum())), GetImageType(outil->GetType()));
    // The row keeps a plain pointer to the tool, so it must be removed or refilled whenever that
    // tool is deleted or replaced.
    m_liste.SetItemData(ligne, DWORD_PTR(outil));
    m_liste.SetItemText(ligne, 1, TexteEntier(int(outil->GetPot())));
    m_liste.SetItemText(ligne, 2, CatalogueMessages.GetMessageTexte(outil->GetCleNomType()));
    CString reference;
    // Built from the number, FS5 for tool 5, and replaces the reference copied from a template.
    reference.Format("FS%u", outil->GetNum());
    outil->SetReference(reference);
    m_liste.SetItemText(ligne, 3, reference);
    m_liste.SetItemText(
        ligne, 4,
        GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::RUBRIQUE_NUMERO, MsgLibrairieOutils::AUCUN));
    m_liste.SetItemText(
        ligne, 5,
        GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::RUBRIQUE_NUMERO, MsgLibrairieOutils::AUCUN));
    if (m_pApercu) m_pApercu->SetLib(m_pLib);
    SelectionneElement(ligne);
    if (type != 14) MetAJourVue(0);
    // The button may be disabled, since an empty library turns it off.
    ActiveControle(*this, IDC_DETAILS, true);
}

void COutilsDlg::OnSupprime()
{
    const int ligne = GetLigneSelection();
    if (!m_pLib || m_pLib->IsVide() || ligne < 0) return;
    // The row number serves directly as the element index, so the list must keep the library's
    // order. The sorts below refill it after each reordering for that reason.
    m_pLib->SupprimeElement(ligne);
    m_pLib->SetModifie(true);
    m_liste.DeleteItem(ligne);
    // The removed element must no longer be the current one when the next row is selected.
    SetElementCourant(nullptr);
    m_nLigneSelection = -1;
    if (!m_pLib->IsVide()) {
        // The row that moved up is selected, or the new last one: removing row 4 of rows 0 to 4
        // leaves four rows, and min(4, 3) selects row 3.
        SelectionneElement(std::min(ligne, m_liste.GetItemCount() - 1));
        MetAJourVue(0);
        return;
    }
    if (m_pApercu) m_pApercu->SetLib(m_pLib);
    if (IsDeploye()) Deploie(0);
    ActiveControle(*this, IDC_DETAILS, false);
    MetAJourVue(0);
}

void COutilsDlg::OnModele()
{
    NCOutilLibElement* element = GetElementCourant();
    if (!m_pLib || m_pLib->IsVide() || !element || !element->GetOutil() || !m_pReference) return;
    const int i = ChercheType(m_pReference, element->GetOutil()->GetType());
    // A template of the same type is overwritten, so this adds no second one. Otherwise an element
    // without a tool is added and filled by the copy below.
    NCOutilLibElement* modele = i >= 0 ? m_pReference->GetElement(i) : m_pReference->AjouteOutil(nullptr);
    *modele = *element;
    modele->SetModifie(true);
    // Without this mark SauveReference would return without writing.
    m_pReference->SetModifie(true);
    SauveReference();
}

void COutilsDlg::OnParametresLibrairie()
{
    if (!m_pLib) return;
    // The former modes are noted first, because the dialog is given the library itself and the
    // changes are found by comparing afterwards.
    const int rayon = m_pLib->GetModeCorrectionRayon();
    const int longueur = m_pLib->GetModeCorrectionLongueur();
    COutilLibDlgParametres dialogue(m_pLib, this);
    if (dialogue.DoModal() != IDOK) return;
    const bool changeRayon = m_pLib->GetModeCorrectionRayon() != rayon;
    const bool changeLongueur = m_pLib->GetModeCorrectionLongueur() != longueur;
    // Radius and length are asked about separately. Answering no leaves the existing tools their
    // own modes; new tools take the library's mode in OnNouvelOutil.
    if (changeRayon && Boite(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::APPLIQUER_NOUVEAU_CORRECTEUR_DEFAUT, 0,
                             MB_YESNO) == IDYES)
        for (NCOutilLibElement* e : m_pLib->GetElements()) {
            e->SetModeCorrectionRayon(m_pLib->GetModeCorrectionRayon());
            e->SetModifie(true);
        }
    if (changeLongueur && Boite(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::APPLIQUER_NOUVEAU_CORRECTEUR_DEFAUT,
                                0, MB_YESNO) == IDYES)
        for (NCOutilLibElement* e : m_pLib->GetElements()) {
            e->SetModeCorrectionLongueur(m_pLib->GetModeCorrectionLongueur());
            e->SetModifie(true);
        }
    // The correction pages are refreshed only if their window has been created.
    if (changeRayon || changeLongueur)
        for (COutilsDlgCorrection* page : m_pCorrections)
            if (page->m_hWnd) page->MetAJour();
    MetAJourVue(0);
}

void COutilsDlg::OnTriColonne(int colonne)
{
    if (!m_pLib || colonne < 0 || colonne >= NB_COLONNES) return;
    // Each click on a column turns its own direction over; going from 0 to 1 gives the descending
    // order.
    m_nTri[colonne] = m_nTri[colonne] == 0 ? 1 : 0;
    const bool descendant = m_nTri[colonne] == 1;
    const NCOutil* courant = GetOutilCourant();
    // The number is kept to find the tool again, since its row changes with the order.
    const unsigned int numero = courant ? courant->GetNum() : 0;
    std::vector<NCOutilLibElement*> ordre = m_pLib->GetElements();
    // Insertion by the column's rule: an element that is not after another goes before it.
    std::vector<NCOutilLibElement*> trie;
    for (NCOutilLibElement* e : ordre) {
        // Finds the first element that must come after e. Descending with 3, 1, 2: 1 goes to the
        // end, then 2 goes before 1, giving 3, 2, 1. Equal keys keep their former order, as each
        // goes after its equals.
        auto place = std::find_if(trie.begin(), trie.end(), [&](const NCOutilLibElement* autre) {
            return descendant ? Avant(autre, e, colonne) : Avant(e, autre, colonne);
        });
        trie.insert(place, e);
    }
    m_pLib->Reordonne(trie);
    RemplitListe();
    // The old row index now points to another tool, so it is dropped before the selection is made
    // again.
    m_nLigneSelection = -1;
    if (courant) {
        const int ligne = ChercheLigne(numero);
        if (ligne >= 0) SelectionneElement(ligne);
    }
}

// Puts the tools used by the plan first, in the order the plan lists them, and the others after in
// their present order. With A, B, C, D and a plan using C, A, C the result is C, A, B, D.
void COutilsDlg::TrieOutilsGamme()
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme || !m_pLib) return;
    NCListeTabFixe<NCOutilIndice> references;
    gamme->ListerOutils(references);
    int numero = -1;
    for (int i = 0; i < gamme->GetNbElements(NCGammeElement::TYPE_OUTIL_LIB); ++i) {
        NCGammeElement* element = gamme->GetElement(i, NCGammeElement::TYPE_OUTIL_LIB);
        // The library is recognised by name without regard to case; the first match gives the
        // number that the plan's tool references carry.
        if (!element || element->GetNom().CompareNoCase(m_nomLibrairie) != 0) continue;
        gamme->GetElementNumero(i, NCGammeElement::TYPE_OUTIL_LIB, numero);
        break;
    }
    // The plan does not hold this library, so the order stays as it is.
    if (numero < 0) return;
    std::vector<NCOutilLibElement*> ordre;
    for (int i = 0; i < int(references.GetNombre()); ++i) {
        const NCOutilIndice& r = *references.Element(UINT(i));
        // References to tools of other libraries are passed over.
        if (r.m_nReserve != numero) continue;
        NCOutilLibElement* e = m_pLib->GetElement(r.m_nNumero);
        // A tool used several times keeps its first place, and a reference with no element in the
        // library is ignored.
        if (e && std::find(ordre.begin(), ordre.end(), e) == ordre.end()) ordre.push_back(e);
    }
    // The rest must be added too, so that the new order still holds all the library's elements.
    for (NCOutilLibElement* e : m_pLib->GetElements())
        if (std::find(ordre.begin(), ordre.end(), e) == ordre.end()) ordre.push_back(e);
    // If the library refuses the order, the list is left alone and still matches it.
    if (!m_pLib->Reordonne(ordre)) return;
    RemplitListe();
    m_nLigneSelection = -1;
    ApresChangementLibrairie();
}
