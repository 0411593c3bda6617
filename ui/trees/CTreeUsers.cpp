/*
 * Shows the folders of the users as a tree: a root for the user, fixed branches below it, then
 * folders and files. An item stores no path, so the user, the branch and the path are worked out
 * again from the item texts. Children are read from disk when a node opens and thrown away when it
 * closes. Menu commands, keys and drops meet in shared methods that check rights and folder
 * bounds, change the files and refresh the tree. A refresh recreates items, so a path outlives it
 * where a handle may not.
 */
#include "ui/trees/CTreeUsers.h"

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/colours/NCCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinTouches.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinShellLink.h"
#include "scene/films/CSimuExport.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/exchange/ExportGamme.h"
#include "plan/exchange/ImportGamme.h"
#include "services/messages/CMessage.h"
#include "services/paths/OperationsFichier.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "tools/library/NCOutilLib.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesDialogues.h"
#include "ui/controls/UtilitairesControles.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(CTreeUsers, NCTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeUsers, NCTreeCtrl)
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnDeploiement)
ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnDebutEditionUsers)
ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnFinEditionUsers)
ON_COMMAND(ID_ARBRE_COLLER, OnCollerUsers)
ON_COMMAND(ID_ARBRE_COLLER_RACCOURCI, OnCollerRaccourci)
ON_COMMAND(ID_ARBRE_NOUVEAU, OnNouveauUsers)
ON_COMMAND(ID_UTILISATEURS_NOUVEAU_DOSSIER, OnNouveauDossier)
ON_COMMAND(ID_ARBRE_RENOMMER, OnRenommerUsers)
ON_COMMAND(ID_ARBRE_SUPPRIMER, OnSupprimerUsers)
ON_COMMAND(ID_ARBRE_PROPRIETES, OnProprietesUsers)
ON_COMMAND(ID_UTILISATEURS_EXPLORER, OnExplorer)
ON_COMMAND(ID_UTILISATEURS_AJOUTE_PROGRAMMES, OnAjouteProgrammes)
ON_COMMAND(ID_UTILISATEURS_DANS_BATCH, OnDansBatch)
ON_COMMAND(ID_UTILISATEURS_HORS_BATCH, OnHorsBatch)
ON_COMMAND(ID_UTILISATEURS_OUVRE_BATCH, OnOuvreBatch)
ON_COMMAND(ID_UTILISATEURS_LANCE_BATCH, OnLanceBatch)
ON_COMMAND(ID_UTILISATEURS_IMPORTER, OnImporter)
ON_COMMAND(ID_UTILISATEURS_EXPORTER, OnExporter)
END_MESSAGE_MAP()

namespace {

// A zero in a menu list stands for a separator line.
constexpr UINT kSep = 0;
// These constants both fill the list in GetEntreesMenu and select the caption in AfficheMenu. A
// new command has to be added in both places, otherwise its entry appears with an empty text.
constexpr UINT kExplorer = ID_UTILISATEURS_EXPLORER, kAjoute = ID_UTILISATEURS_AJOUTE_PROGRAMMES,
               kCouper = ID_ARBRE_COUPER, kCopier = ID_ARBRE_COPIER, kColler = ID_ARBRE_COLLER,
               kRaccourci = ID_ARBRE_COLLER_RACCOURCI, kNouveau = ID_ARBRE_NOUVEAU, kSupprimer = ID_ARBRE_SUPPRIMER,
               kRenommer = ID_ARBRE_RENOMMER, kDossier = ID_UTILISATEURS_NOUVEAU_DOSSIER,
               kProprietes = ID_ARBRE_PROPRIETES, kDansBatch = ID_UTILISATEURS_DANS_BATCH,
               kHorsBatch = ID_UTILISATEURS_HORS_BATCH, kOuvreBatch = ID_UTILISATEURS_OUVRE_BATCH,
               kLanceBatch = ID_UTILISATEURS_LANCE_BATCH, kImporter = ID_UTILISATEURS_IMPORTER,
               kExporter = ID_UTILISATEURS_EXPORTER;
// A mouse position counts as being on an item when HitTest returns at least one of these bits.
constexpr UINT kSurItem = 0x46;

// The same call gives a branch its text and later recognises it in GetNumeroBranche, so both have
// to receive the same message.
CString LibelleBranche(int n) { return GetMessage(9, MsgProgrammeApt::GROUPE, n, 0); }

// The name a dialog of the application's registry gives to a new file of the user in the
// folder offered, and the folder it chose; empty when cancelled or without such a dialog.
CString NommeFichier(const char* dialogue, CUser* utilisateur, const CString& dossier, CWnd* parent,
                     CString* dossierChoisi = nullptr)
{
    CString nom;
    NCContexteDialogue contexte;
    contexte.parent = parent;
    contexte.utilisateur = utilisateur;
    contexte.dossier = dossier;
    // The dialog returns the name through this pointer to a local, so the value is complete only
    // once the call below has come back with IDOK.
    contexte.nom = &nom;
    contexte.dossierChoisi = dossierChoisi;
    int choix = IDCANCEL;
    if (!OuvreDialogueApplication(dialogue, contexte, choix) || choix != IDOK) return CString();
    return nom;
}

bool Contient(std::initializer_list<int> liste, int n)
{
    return std::find(liste.begin(), liste.end(), n) != liste.end();
}

// Both C:\x and \\server\x count as absolute, while \x and x do not. For a drive only the colon in
// second place is tested.
bool IsAbsolu(const CString& texte) { return (texte.GetLength() > 1 && texte[1] == ':') || texte.Left(2) == "\\\\"; }

CString SansSeparateurFinal(CString chemin)
{
    while (chemin.GetLength() > 3 && chemin.Right(1) == "\\") chemin = chemin.Left(chemin.GetLength() - 1);
    return chemin;
}

// True when chemin lies inside dossier (a folder path ending with a backslash), itself excluded.
bool IsDans(const CString& chemin, CString dossier)
{
    if (dossier.IsEmpty()) return false;
    NCFileSystem::NormaliseRepertoire(dossier);
    CString c = chemin;
    c.Replace('/', '\\');
    if (c.GetLength() <= dossier.GetLength()) return false;
    if (c.Left(dossier.GetLength()).CompareNoCase(dossier) != 0) return false;
    // No level of the rest may climb back out.
    const CString reste = c.Mid(dossier.GetLength());
    return ("\\" + reste + "\\").Find("\\..\\") < 0;
}

// The names a controller definition includes (its "#include" lines with a quoted name).
std::vector<CString> InclusionsControleur(const CString& fichier)
{
    std::vector<CString> noms;
    CStringList lignes;
    // An unreadable definition gives an empty list, and so nothing to copy.
    if (!LitFichierTexte(fichier, &lignes)) return noms;
    for (POSITION p = lignes.GetHeadPosition(); p;) {
        CString ligne = lignes.GetNext(p);
        ligne.TrimLeft();
        // Blanks before the directive and its case do not matter; the eight characters are the
        // length of the word with its hash sign.
        if (ligne.Left(8).CompareNoCase("#include") != 0) continue;
        CString reste = ligne.Mid(8);
        reste.TrimLeft();
        // Only a double-quoted name is taken. In "a.def" the closing quote is at 6 and the name is
        // the five characters from 1; an empty pair of quotes gives 1 and a missing closing quote
        // gives -1, and both are passed over.
        const int fin = reste.Left(1) == "\"" ? reste.Find('"', 1) : -1;
        if (fin > 1) noms.push_back(reste.Mid(1, fin - 1));
    }
    return noms;
}

// The files a controller definition includes from outside its own folder (a parent folder,
// as the sample dialects share a common file), and theirs in turn, copied to the same places
// of the target's controllers folder where they are missing. Includes are named from the
// definition's folder, as the controller reads them; only files inside the source's
// controllers folder are taken and only places inside the target's are written. False when a
// copy failed (its source in echec).
bool CopieInclusions(const CString& fichier, const CString& dossierDefinition, const CString& racineDe,
                     const CString& racineVers, std::vector<CString>& vus, CString& echec)
{
    NCFileSystem fs;
    for (const CString& nom : InclusionsControleur(fichier)) {
        if (NCFileSystem::IsCheminAbsolu(nom)) continue;
        const CString de = fs.GetCheminAbsolu(NCFileSystem::Concatene(dossierDefinition, nom));
        if (!IsDans(de, racineDe) ||
            std::any_of(vus.begin(), vus.end(), [&](const CString& v) { return v.CompareNoCase(de) == 0; }))
            continue;
        // A file is noted before its own includes are read. Each file is thus entered at most
        // once, which ends the recursion when two files include each other.
        vus.push_back(de);
        CString dossierDe = racineDe;
        NCFileSystem::NormaliseRepertoire(dossierDe);
        // The part of the path below the source's controllers folder is repeated below the
        // target's: common\x.def under the one becomes common\x.def under the other. The Mid call
        // relies on the IsDans test above, which guarantees the prefix.
        const CString vers = NCFileSystem::Concatene(racineVers, de.Mid(dossierDe.GetLength()));
        if (!IsDans(vers, racineVers)) continue;
        // A file already at the target is left as it is, but the includes of its source are still
        // followed, since one of those may be missing.
        if (!fs.Existe(vers)) {
            fs.CreeArborescence(NCFileSystem::GetRepertoireFichier(vers, true));
            if (!fs.CopieFichier(de, vers, true)) {
                echec = de;
                return false;
            }
        }
        if (!CopieInclusions(de, dossierDefinition, racineDe, racineVers, vus, echec)) return false;
    }
    return true;
}

// The file a tree file stands for: a shortcut replaced by its target.
CString Resout(const CString& chemin)
{
    if (!NCFileSystem::IsRaccourci(chemin)) return chemin;
    NCFileSystem fs;
    return fs.ResoudRaccourci(chemin);
}

// The branch's type check of a listed file (after its shortcut is resolved).
bool VerifieTypeBranche(int branche, const CString& chemin)
{
    // A branch with a file class of its own asks a temporary object of that class, for which 0
    // means the file is of the right type. A branch without a case accepts every file.
    switch (branche) {
    case 4: return NCBride().VerifieType(chemin) == 0;
    case 5: return NCBrut().VerifieType(chemin) == 0;
    case 6: return NCGamme().VerifieType(chemin) == 0;
    case 7: return NCMachineMove().VerifieType(chemin) == 0;
    case 9: return NCOutilLib().VerifieType(chemin) == 0;
    case 10: return NCPiece().VerifieType(chemin) == 0;
    case 12: return CTreeUsers::IsPageAffichable(chemin);
    default: return true;
    }
}

// The file patterns of a branch.
CString MotifsBranche(int branche)
{
    switch (branche) {
    case 1:
    case 11: {
        // Without preferences, or with an empty filter, everything is listed. A filter holding *.*
        // already matches shortcuts, so the extra pattern goes only to narrower ones: *.iso
        // becomes *.iso;*.lnk.
        CString filtre = PreferencesCourantes ? PreferencesCourantes->m_sFiltreProgramme : CString("*.*");
        if (filtre.IsEmpty()) filtre = "*.*";
        if (filtre.Find("*.*") < 0) filtre += ";*.lnk";
        return filtre;
    }
    case 4: return "*.clp;*.lnk";
    case 5: return "*.rgh;*.lnk";
    case 6: return "*.ovn;*.lnk";
    // Machine installations of this suite are ".mch" files.
    case 7: return "*.mch;*.lnk";
    case 9: return "*.lib;*.lnk";
    case 10: return "*.prt;*.lnk";
    // Frame films (".lpg") too: the results' export makes AVI films of them.
    case 12: return "*.avi;*.pic;*.lpg;*.lnk;*.arbel;*.vrl;*.igs;*.mat;*.htm;*.stl;*.rgh";
    // A shortcut matches both patterns here; ListeFichiers drops the double entry.
    default: return "*.*;*.lnk";
    }
}

int ImageFichier(int branche, const CString& chemin)
{
    if (branche == 12) return NCFileSystem::GetExtension(chemin) == "avi" ? 20 : 12;
    return branche;
}

bool Confirme(const CString& texte) { return BoiteMessageApplication(texte, MB_YESNO | MB_ICONQUESTION) == IDYES; }

void Avertit(const CString& texte) { BoiteMessageApplication(texte, MB_OK | MB_ICONWARNING); }

// The plan a sub-plan element of a user's batch names: its label in the plans folder, a
// shortcut replaced by its target. Entries and elements are matched on it, so that a batch
// written with relative names is edited as one written with full paths.
CString PlanDuBatch(const CUser& u, const CString& libelle)
{
    CString chemin = u.GetCheminComplet(REPERTOIRE_GAMMES, libelle);
    NCFileSystem::NormaliseChemin(chemin);
    return Resout(chemin);
}

bool IsPrefTousUtilisateurs() { return PreferencesCourantes && PreferencesCourantes->m_bAllUsers; }

} // namespace

CTreeUsers::CTreeUsers() = default;

CTreeUsers::~CTreeUsers() = default;

bool CTreeUsers::IsPageAffichable(const CString& chemin)
{
    // The extension is kept with its dot. Four extensions are refused outright, and among .htm
    // pages only NCLaunch.htm passes; a name without an extension passes too.
    const int point = chemin.ReverseFind('.');
    const CString extension = point < 0 ? CString() : chemin.Mid(point);
    const int separateur = std::max(chemin.ReverseFind('\\'), chemin.ReverseFind('/'));
    const CString feuille = chemin.Mid(separateur + 1);
    if (extension == ".xsl" || extension == ".xml" || extension == ".gif" || extension == ".jpg") return false;
    return extension != ".htm" || feuille == "NCLaunch.htm";
}

// ---- structure ----

void CTreeUsers::CreeImages()
{
    ChargeImages(m_imagesUsers, m_etatsUsers, 775, 776);
    m_overlay_pret = true;
}

// The child is there only so that the tree control draws an expand button; RemplitItem removes it
// before it lists the real children.
void CTreeUsers::MetPlaceholder(HTREEITEM item, const char* texte, int image) { InsertItem(texte, image, image, item); }

void CTreeUsers::InsereUtilisateur(const CUser& u, bool courant)
{
    // Image 18 marks the current user and 0 the others. Rafraichit applies the same two numbers
    // again, so they change together.
    const int image = courant ? 18 : 0;
    HTREEITEM r = InsertItem(u.GetNom(), image, image);
    if (!r) return;
    SetItemState(r, TVIS_BOLD, TVIS_BOLD);
    MetPlaceholder(r, u.GetNom(), 0);
}

void CTreeUsers::Remplit()
{
    VideArbre();
    // The map is keyed by item handles, which mean nothing once the tree is empty.
    m_chemins_batch.clear();
    AutoriseEdition(false);
    if (ListeUsersGlobal)
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i) {
            CUser* u = ListeUsersGlobal->GetListe().Element(i);
            InsereUtilisateur(*u, u == UtilisateurCourant);
        }
    // All roots are in place by now. Showing all users therefore adds nothing, while the other
    // choice removes every root but the current user's. Without a current user both methods return
    // at once and the roots stay.
    if (IsPrefTousUtilisateurs())
        AfficheTousUtilisateurs();
    else
        AfficheUtilisateurCourant();
}

void CTreeUsers::AfficheTousUtilisateurs()
{
    if (!UtilisateurCourant || !ListeUsersGlobal) return;
    // When the current user's root is there, the tree is kept with its open folders and only
    // missing users are added. When it is not, the whole tree is taken as out of date and built
    // again.
    if (ChercheRacine(UtilisateurCourant->GetNom())) {
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i) {
            CUser* u = ListeUsersGlobal->GetListe().Element(i);
            if (!ChercheRacine(u->GetNom())) InsereUtilisateur(*u, false);
        }
    } else {
        VideArbre();
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i) {
            CUser* u = ListeUsersGlobal->GetListe().Element(i);
            InsereUtilisateur(*u, u == UtilisateurCourant);
        }
    }
    Rafraichit(nullptr, false);
}

void CTreeUsers::AfficheUtilisateurCourant()
{
    if (!UtilisateurCourant) return;
    const CString nom = UtilisateurCourant->GetNom();
    if (ChercheRacine(nom)) {
        for (HTREEITEM r = GetRootItem(); r;) {
            // The next root is read before the removal, because a deleted item can no longer lead
            // to its sibling.
            HTREEITEM suivant = GetNextSiblingItem(r);
            if (GetItemText(r) != nom) SupprimeItem(r);
            r = suivant;
        }
    } else {
        VideArbre();
        InsereUtilisateur(*UtilisateurCourant, true);
    }
    Rafraichit(nullptr, false);
}

void CTreeUsers::Parcourt(HTREEITEM item, std::vector<HTREEITEM>& ordre) const
{
    // An item comes before its children, and these before its next sibling. Rafraichit depends on
    // this order when it walks the result backwards to close children before their parents.
    for (; item; item = GetNextSiblingItem(item)) {
        ordre.push_back(item);
        Parcourt(GetChildItem(item), ordre);
    }
}

std::vector<CString> CTreeUsers::CheminsDeployes() const
{
    std::vector<HTREEITEM> ordre;
    Parcourt(GetRootItem(), ordre);
    std::vector<CString> ouverts;
    NCFileSystem fs;
    for (HTREEITEM h : ordre) {
        // Left out are closed items, items no longer valid and the item waiting to be moved. User
        // roots and branches are kept like any other folder, since their paths are folders too.
        if (!IsValide(h) || h == m_item_coupe || !(GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED)) continue;
        const CString chemin = GetCheminComplet(h);
        if (!chemin.IsEmpty() && fs.IsRepertoire(chemin)) ouverts.push_back(chemin);
    }
    return ouverts;
}

void CTreeUsers::Rafraichit(HTREEITEM item, bool complet)
{
    if (complet) {
        // Filled again (other users shown, other images): the folders that were open and the
        // selection are open and selected again where they still are.
        const std::vector<CString> ouverts = CheminsDeployes();
        HTREEITEM choisi = item ? item : GetSelectedItem();
        // The selection is kept as a path, because Remplit deletes every item and with them the
        // handle.
        const CString cheminChoisi = choisi ? GetCheminComplet(choisi) : CString();
        CreeImages();
        Remplit();
        // ChercheItem sees only items that exist. The paths are in tree order, parents first, so
        // opening one creates the items among which the next is found.
        for (const CString& chemin : ouverts)
            if (HTREEITEM h = ChercheItem(chemin)) Deploie(h);
        if (!cheminChoisi.IsEmpty())
            if (HTREEITEM h = ChercheItem(cheminChoisi)) SelectItem(h);
        return;
    }
    if (UtilisateurCourant)
        for (HTREEITEM r = GetRootItem(); r; r = GetNextSiblingItem(r)) {
            const int image = GetItemText(r) == UtilisateurCourant->GetNom() ? 18 : 0;
            SetItemImage(r, image, image);
        }
    HTREEITEM choisi = item ? item : GetSelectedItem();
    // Closing and reopening folders below recreates their items, so the selection and the copied
    // item are carried over as paths and looked up again at the end.
    const CString cheminChoisi = choisi ? GetCheminComplet(choisi) : CString();
    const bool copie = m_mode_copie && m_item_copie;
    const CString cheminCopie = copie ? GetCheminComplet(m_item_copie) : CString();
    CreeImages();

    std::vector<HTREEITEM> ordre;
    Parcourt(GetRootItem(), ordre);
    std::vector<CString> ouverts;
    NCFileSystem fs;
    // Walked backwards, an open subfolder is recorded and closed before its parent, whose closing
    // deletes it. The other way round, its item would be gone before its path was read.
    for (auto it = ordre.rbegin(); it != ordre.rend(); ++it) {
        HTREEITEM h = *it;
        if (!IsValide(h) || h == m_item_coupe || !(GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED)) continue;
        const CString chemin = GetCheminComplet(h);
        Replie(h);
        if (!chemin.IsEmpty() && fs.IsRepertoire(chemin)) ouverts.push_back(chemin);
    }
    // The paths were collected children first and are therefore read in reverse: for a and a\b,
    // folder a opens first and lists b again from disk, and then b opens.
    for (auto it = ouverts.rbegin(); it != ouverts.rend(); ++it)
        if (HTREEITEM h = ChercheItem(*it)) Deploie(h);
    SelectItem(cheminChoisi.IsEmpty() ? nullptr : ChercheItem(cheminChoisi));
    if (copie) {
        // If the copied file is no longer shown, the lookup gives null and the copy mode ends with
        // it.
        m_item_copie = ChercheItem(cheminCopie);
        m_mode_copie = m_item_copie != nullptr;
    }
}

int CTreeUsers::GetTypeItem(HTREEITEM item) const
{
    // The depth gives the type: a root is a user, its child a branch, anything deeper a folder or
    // a file. The disk is asked for the last two at each call, so an item whose path is not an
    // existing folder counts as a file.
    if (!IsValide(item)) return AUCUN;
    HTREEITEM parent = GetParentItem(item);
    if (!parent) {
        CUser* u = GetUtilisateur(item);
        return !u ? AUCUN : (u->IsParDefaut() ? PUBLIC : UTILISATEUR);
    }
    if (!GetParentItem(parent)) return BRANCHE;
    NCFileSystem fs;
    return fs.IsRepertoire(GetCheminComplet(item)) ? DOSSIER : FICHIER;
}

int CTreeUsers::GetNumeroBranche(HTREEITEM item) const
{
    if (!IsValide(item)) return B_AUCUNE;
    HTREEITEM branche = item;
    HTREEITEM parent = GetParentItem(branche);
    if (!parent) return B_AUCUNE;
    // Climbs until branche is the item just below the root, whatever the depth of the start, and
    // then compares its text with the branch labels. A root has no branch.
    while (GetParentItem(parent)) {
        branche = parent;
        parent = GetParentItem(parent);
    }
    const CString libelle = GetItemText(branche);
    for (int n : kBranches)
        if (libelle == LibelleBranche(n)) return n;
    return B_AUCUNE;
}

CString CTreeUsers::GetBranche(HTREEITEM item) const
{
    const int n = GetNumeroBranche(item);
    return n == B_AUCUNE ? CString() : LibelleBranche(n);
}

CUser* CTreeUsers::GetUtilisateur(HTREEITEM item) const
{
    if (!IsValide(item) || !ListeUsersGlobal) return nullptr;
    // The user is found by the text of the root, so the names in the list have to be distinct; the
    // first match wins. Null is returned when no name matches.
    const CString nom = GetItemText(GetRacine(item));
    for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i) {
        CUser* u = ListeUsersGlobal->GetListe().Element(i);
        if (u->GetNom() == nom) return u;
    }
    return nullptr;
}

bool CTreeUsers::IsUtilisateurCourant(HTREEITEM item) const
{
    CUser* u = GetUtilisateur(item);
    return u && UtilisateurCourant && u->GetNom() == UtilisateurCourant->GetNom();
}

CString CTreeUsers::GetCheminComplet(HTREEITEM item) const
{
    if (!IsValide(item)) return CString();
    const CString libelle = GetItemText(item);
    // A label that is itself an absolute path is the answer. Otherwise the path grows by
    // recursion: the main folder for a root, the branch's folder for a branch, and the parent's
    // path plus the label below that, so folder a and file p.iso give the branch's folder followed
    // by a\p.iso.
    if (IsAbsolu(libelle)) return libelle;
    HTREEITEM parent = GetParentItem(item);
    CUser* u = GetUtilisateur(item);
    if (!parent) return u ? u->GetRepertoire(REPERTOIRE_PRINCIPAL) : CString();
    if (!GetParentItem(parent)) {
        const int n = GetNumeroBranche(item);
        return u && n != B_AUCUNE ? u->GetRepertoire(n) : CString();
    }
    const CString dessus = GetCheminComplet(parent);
    if (dessus.IsEmpty()) return CString();
    CString chemin = NCFileSystem::Concatene(dessus, libelle);
    NCFileSystem fs;
    // A folder comes back in the form NormaliseRepertoire gives, with its closing backslash, and a
    // file without. Callers that need the plain name of a folder pass the result through
    // SansSeparateurFinal.
    if (fs.IsRepertoire(chemin)) return NCFileSystem::NormaliseRepertoire(chemin);
    chemin.Replace("\\\\", "\\");
    return NCFileSystem::NormaliseChemin(chemin);
}

CString CTreeUsers::GetTexteGlisse(HTREEITEM item) const
{
    // Gives the path below the branch, without the user or the branch: file p.iso in folder a
    // gives a\p.iso, and directly in the branch p.iso. Roots and branches give an empty text,
    // which is also where the recursion stops.
    HTREEITEM parent = IsValide(item) ? GetParentItem(item) : nullptr;
    if (!parent || !GetParentItem(parent)) return CString();
    if (!GetParentItem(GetParentItem(parent))) return GetItemText(item);
    return GetTexteGlisse(parent) + "\\" + GetItemText(item);
}

HTREEITEM CTreeUsers::ChercheItem(const CString& chemin) const
{
    // Rebuilds the path of every item in the tree and compares without regard to case. An item in
    // a closed folder does not exist and is not found, and a folder has to be asked for in the
    // form GetCheminComplet gives it.
    std::vector<HTREEITEM> ordre;
    Parcourt(GetRootItem(), ordre);
    for (HTREEITEM h : ordre)
        if (GetCheminComplet(h).CompareNoCase(chemin) == 0) return h;
    return nullptr;
}

HTREEITEM CTreeUsers::ChercheRacine(const CString& nom) const
{
    for (HTREEITEM r = GetRootItem(); r; r = GetNextSiblingItem(r))
        if (GetItemText(r) == nom) return r;
    return nullptr;
}

CString CTreeUsers::GetCheminBatch(HTREEITEM item) const
{
    // Only the entries listed by ListeBatch are in the map. Any other item gives an empty text,
    // and so does an entry whose item has been deleted since.
    auto it = m_chemins_batch.find(item);
    return IsValide(item) && it != m_chemins_batch.end() ? it->second : CString();
}

bool CTreeUsers::IsDansDossiers(const CUser* u, const CString& chemin) const
{
    // A path has to lie below one of the user's branch folders; a folder does not count as lying
    // below itself. Without a user the answer is no.
    if (!u) return false;
    for (int n : kBranches)
        if (IsDans(chemin, u->GetRepertoire(n))) return true;
    return false;
}

// ---- listing ----

void CTreeUsers::Deploie(HTREEITEM item)
{
    // The children are listed here and not left to the expanding notification, which Windows no
    // longer sends for a programmed expansion once an item has been expanded before.
    RemplitItem(item);
    Expand(item, TVE_EXPAND);
}

void CTreeUsers::Replie(HTREEITEM item)
{
    if (!IsValide(item)) return;
    // Collapsed while the children still exist, then emptied. The single child put back keeps the
    // expand button, and the next opening reads the disk again.
    Expand(item, TVE_COLLAPSE);
    SupprimeEnfants(item);
    const int branche = GetParentItem(item) ? GetNumeroBranche(item) : 0;
    MetPlaceholder(item, GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::REPERTOIRE, 0), branche);
}

void CTreeUsers::RemplitItem(HTREEITEM item)
{
    const CString chemin = GetCheminComplet(item);
    // Without a path, as for a root whose name matches no user, the children stay as they are.
    if (chemin.IsEmpty()) return;
    SupprimeEnfants(item);
    const int type = GetTypeItem(item);
    if (type == PUBLIC || type == UTILISATEUR) {
        // The branches come from the fixed list and not from the disk. Each gets a child of its
        // own so that it can be opened in turn.
        for (int n : kBranches) {
            HTREEITEM b = InsertItem(LibelleBranche(n), n, n, item);
            MetPlaceholder(b, "R\xe9pertoire vide", n);
        }
        return;
    }
    const int branche = GetNumeroBranche(item);
    // This branch shows the plans named in the user's batch file, not the content of a folder, so
    // the listing from disk is skipped.
    if (branche == B_BATCH) {
        ListeBatch(item);
        return;
    }
    ListeFichiers(item, branche, chemin);
    NCFileSystem fs;
    CString dossier = chemin;
    NCFileSystem::NormaliseRepertoire(dossier);
    // The returned list belongs to the caller, which is why it is deleted once its names have been
    // copied.
    CStringList* sous = fs.ListeFichiers(dossier + "*.*", NCFileSystem::MasqueRepertoires, false);
    std::vector<CString> noms;
    for (POSITION p = sous->GetHeadPosition(); p;) noms.push_back(sous->GetNext(p));
    delete sous;
    std::sort(noms.begin(), noms.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    for (auto it = noms.rbegin(); it != noms.rend(); ++it) {
        CString entree = *it;
        NCFileSystem::NormaliseChemin(entree);
        const bool raccourci = NCFileSystem::IsRaccourci(entree);
        const CString cible = raccourci ? Resout(entree) : entree;
        // Among the machines, a folder that holds control.kin is not shown. A shortcut is judged
        // by the folder it leads to.
        if (branche == B_MACHINES && fs.Existe(NCFileSystem::Concatene(cible, "control.kin"))) continue;
        HTREEITEM d = InsertItem(NCFileSystem::GetNomFichier(SansSeparateurFinal(entree)), 15, 16, item);
        MetPlaceholder(d, "R\xe9pertoire non vide", branche);
        if (raccourci) SetOverlay(d, 1);
    }
}

void CTreeUsers::ListeFichiers(HTREEITEM item, int branche, const CString& chemin)
{
    NCFileSystem fs;
    CString dossier = chemin;
    NCFileSystem::NormaliseRepertoire(dossier);
    std::vector<CString> entrees;
    CString motifs = MotifsBranche(branche);
    // Splits the patterns at the semicolons. In *.clp;*.lnk the first ends at 5 and the second,
    // with no semicolon after it, at the length 11; the start then becomes 12 and the loop ends.
    for (int debut = 0; debut <= motifs.GetLength();) {
        int fin = motifs.Find(';', debut);
        if (fin < 0) fin = motifs.GetLength();
        const CString motif = motifs.Mid(debut, fin - debut);
        debut = fin + 1;
        if (motif.IsEmpty()) continue;
        CStringList* liste = fs.ListeFichiers(dossier + motif, NCFileSystem::MasqueFichiers, false);
        for (POSITION p = liste->GetHeadPosition(); p;) entrees.push_back(liste->GetNext(p));
        delete liste;
    }
    std::sort(entrees.begin(), entrees.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    // Two patterns can find the same file. The removal of doubles sees only neighbours, so it
    // needs the sort just before it.
    entrees.erase(
        std::unique(entrees.begin(), entrees.end(), [](const CString& a, const CString& b) { return a == b; }),
        entrees.end());
    std::vector<std::pair<CString, bool>> gardees; // entry, shortcut to a folder
    for (const CString& entree : entrees) {
        if (NCFileSystem::IsRaccourci(entree)) {
            const CString cible = Resout(entree);
            if (!cible.IsEmpty() && fs.IsRepertoire(cible)) {
                // A shortcut to a folder is kept without a type check and shown with the folder
                // images.
                gardees.push_back({entree, true});
                continue;
            }
            // The type is checked on the target, but the entry kept is the shortcut itself, so the
            // label and later operations concern the .lnk file.
            if (VerifieTypeBranche(branche, cible)) gardees.push_back({entree, false});
            continue;
        }
        if (VerifieTypeBranche(branche, entree)) gardees.push_back({entree, false});
    }
    for (const auto& [entree, dossierCible] : gardees) {
        const CString feuille = NCFileSystem::GetNomFichier(entree);
        HTREEITEM h = dossierCible
                          ? InsertItem(feuille, 15, 16, item)
                          : InsertItem(feuille, ImageFichier(branche, entree), ImageFichier(branche, entree), item);
        if (!h) continue;
        if (NCFileSystem::IsRaccourci(entree)) SetOverlay(h, 1);
    }
}

// The normalised form matters beyond opening the file: AjouteAuBatch finds the owner of a batch by
// comparing its path with this result for each user.
CString CTreeUsers::CheminBatchUtilisateur(CUser* u) const
{
    if (!u) return CString();
    CString chemin = u->GetCheminBatch();
    return NCFileSystem::NormaliseChemin(chemin);
}

void CTreeUsers::ListeBatch(HTREEITEM item)
{
    // Entries of deleted items go first, as a later item could receive the same handle and inherit
    // a wrong path. The erase call returns the next position, so the loop goes on without touching
    // the removed entry.
    for (auto it = m_chemins_batch.begin(); it != m_chemins_batch.end();)
        it = IsValide(it->first) ? std::next(it) : m_chemins_batch.erase(it);
    CUser* u = GetUtilisateur(item);
    NCGamme batch;
    // When the batch file cannot be loaded the branch stays empty, and no message is shown.
    if (!u || batch.Charge(CheminBatchUtilisateur(u)) != 0) return;
    NCFileSystem fs;
    for (NCNoeudListeD<NCGammeElement*>* n = batch.GetListe().GetPremier(); n; n = n->Suivant()) {
        NCGammeElement* e = n->valeur;
        if (!e || e->GetType() != NCGammeElement::TYPE_GAMME) continue;
        CString brut = u->GetCheminComplet(B_GAMMES, e->GetNom());
        const bool raccourci = NCFileSystem::IsRaccourci(brut);
        const CString chemin = PlanDuBatch(*u, e->GetNom());
        if (fs.IsRepertoire(chemin) && fs.Existe(NCFileSystem::Concatene(chemin, "data"))) continue;
        HTREEITEM h = InsertItem(NCFileSystem::GetNomFichier(chemin), 6, 6, item);
        if (!h) continue;
        // The label is only the file name, and GetCheminComplet would look for it under the batch
        // branch. The real path of the plan is therefore kept beside the item.
        m_chemins_batch[h] = chemin;
        if (raccourci) SetOverlay(h, 1);
    }
}

void CTreeUsers::OnDeploiement(NMHDR* n, LRESULT* resultat)
{
    auto* t = reinterpret_cast<NMTREEVIEW*>(n);
    *resultat = 0;
    HTREEITEM h = t->itemNew.hItem;
    // This notification comes before the control changes the item, and the zero result lets it go
    // on. Opening lists the children first; closing throws them away as Replie does, but leaves
    // the collapse itself to the control.
    if (t->action == TVE_EXPAND) {
        RemplitItem(h);
        return;
    }
    SupprimeEnfants(h);
    MetPlaceholder(h, GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::REPERTOIRE, 0),
                   GetParentItem(h) ? GetNumeroBranche(h) : 0);
}

// ---- opening ----

void CTreeUsers::OuvreItem(HTREEITEM item)
{
    const int type = GetTypeItem(item);
    if (type == BRANCHE || type == DOSSIER) {
        if (GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED)
            Replie(item);
        else
            Deploie(item);
        return;
    }
    if (type != FICHIER || OuvreObjet(item)) return;
    const int branche = GetNumeroBranche(item);
    if (branche == B_MACHINES) {
        OuvreMachine(item);
        return;
    }
    if (branche == B_OUTILS) {
        if (CUser* u = GetUtilisateur(item)) OuvreLibrairie(u, u->GetCheminRelatif(B_OUTILS, GetCheminComplet(item)));
        return;
    }
    // Opening a plan this way is for its owner. Proprietes opens one without that condition.
    if (branche == B_GAMMES && IsUtilisateurCourant(item)) {
        NCFileSystem fs;
        // The path is made absolute and a shortcut replaced by its target, so the plan is opened
        // under its own name.
        const CString chemin = Resout(fs.GetCheminAbsolu(GetCheminComplet(item)));
        if (NCServicesFichiers* app = GetServicesFichiers())
            app->OuvreGamme(chemin, PreferencesCourantes && PreferencesCourantes->m_bWorkspace);
        Rafraichit(nullptr, false);
    }
}

void CTreeUsers::Proprietes(HTREEITEM item)
{
    const int type = GetTypeItem(item);
    if (type == UTILISATEUR) {
        // The main window carries the command out; it is sent as if chosen from a menu, and
        // SendMessage returns once it has been handled.
        if (CWnd* principale = GetFenetrePrincipale()) principale->SendMessage(WM_COMMAND, ID_UTILISATEUR_MODIFIER, 0);
        return;
    }
    if (type != FICHIER || OuvreObjet(item)) return;
    const int branche = GetNumeroBranche(item);
    NCServicesFichiers* app = GetServicesFichiers();
    const bool espace = PreferencesCourantes && PreferencesCourantes->m_bWorkspace;
    if (branche == B_MACHINES) {
        OuvreMachine(item);
    } else if (branche == B_GAMMES) {
        NCFileSystem fs;
        if (app) app->OuvreGamme(Resout(fs.GetCheminAbsolu(GetCheminComplet(item))), espace);
        Rafraichit(nullptr, false);
    } else if (branche == B_BATCH) {
        // A batch entry is opened through the path kept in the map, since its label holds only the
        // file name.
        if (app) app->OuvreGamme(GetCheminBatch(item), espace);
    } else if (branche == B_OUTILS) {
        if (CUser* u = GetUtilisateur(item)) OuvreLibrairie(u, u->GetCheminRelatif(B_OUTILS, GetCheminComplet(item)));
    }
}

void CTreeUsers::OuvreMachine(HTREEITEM item)
{
    CUser* u = GetUtilisateur(item);
    // The cast gives null when there is no main window or it is not an NCCadreFichiers, and
    // nothing is opened then. The machine is named relative to its owner's machines folder.
    auto* cadre = dynamic_cast<NCCadreFichiers*>(GetFenetrePrincipale());
    if (!u || !cadre) return;
    cadre->OuvreMachine(u, u->GetCheminRelatif(B_MACHINES, GetCheminComplet(item)));
}

void CTreeUsers::NouvelleMachine(HTREEITEM dossier)
{
    CUser* u = GetUtilisateur(dossier);
    if (!u) return;
    CString dossierMachine;
    const CString nom = NommeFichier("CMachineDlgNouvelle", u, GetCheminComplet(dossier), this, &dossierMachine);
    if (nom.IsEmpty()) return;
    // The folder comes from the dialog, where another than the one offered may have been chosen.
    // The name is appended directly, so the folder has to end with its separator.
    const CString chemin = dossierMachine + nom;
    NCMachineMove machine;
    // An empty machine is written before the refresh and the opening, so that both find the file
    // on disk. Any result but 0 is a failure, and the warning names the path.
    if (machine.SauveSous(chemin) != 0) {
        Avertit(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0) + " " + chemin);
        return;
    }
    Rafraichit(nullptr, false);
    if (auto* cadre = dynamic_cast<NCCadreFichiers*>(GetFenetrePrincipale()))
        cadre->OuvreMachine(u, u->GetCheminRelatif(B_MACHINES, chemin));
}

void CTreeUsers::OnExplorer()
{
    // The machine viewer, modeless: it deletes itself with its window.
    NCContexteDialogue contexte;
    contexte.parent = this;
    int choix = IDCANCEL;
    OuvreDialogueApplication("CMachineDlgSelection", contexte, choix);
}

void CTreeUsers::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    UINT drapeaux = 0;
    HTREEITEM h = HitTest(point, &drapeaux);
    // The control's own double click toggles an item as well and would undo what OuvreItem has
    // just done, so it is skipped here. With two or more items selected, or beside an item, the
    // default handling runs and nothing is opened.
    if (h && (drapeaux & kSurItem) && GetNbSelection() < 2) {
        OuvreItem(h);
        return;
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CTreeUsers::OnProprietesUsers() { Proprietes(GetSelectedItem()); }

void CTreeUsers::OnAjouteProgrammes()
{
    HTREEITEM item = GetSelectedItem();
    NCGamme* gamme = GetGammeCourante();
    CUser* u = GetUtilisateur(item);
    const int branche = GetNumeroBranche(item);
    if (!gamme || !u || !GetFenetrePrincipale() || GetTypeItem(item) != BRANCHE ||
        (branche != B_ISO && branche != B_APT))
        return;
    const CString f = PreferencesCourantes ? PreferencesCourantes->m_sFiltreProgramme : CString();
    // Windows file filters are pairs of a description and a pattern: *.iso gives
    // (*.iso)|*.iso|(*)|*||, where the double bar ends the list.
    const CString filtre = f.IsEmpty() ? CString() : "(" + f + ")|" + f + "|(*)|*||";
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, filtre, this);
    // The title and the folder are kept in variables because m_ofn stores only pointers to their
    // text, which has to last until DoModal returns.
    const CString titre = GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::CHOISIR_FICHIERS, 0);
    const CString dossier = u->GetRepertoire(branche);
    dialogue.m_ofn.lpstrTitle = titre;
    dialogue.m_ofn.lpstrInitialDir = dossier;
    if (dialogue.DoModal() != IDOK) return;
    std::vector<CString> chemins;
    for (POSITION p = dialogue.GetStartPosition(); p;) chemins.push_back(dialogue.GetNextPathName(p));
    const int type = branche == B_ISO ? NCGammeElement::TYPE_PROGRAMME_ISO : NCGammeElement::TYPE_PROGRAMME_APT;
    for (auto it = chemins.rbegin(); it != chemins.rend(); ++it) {
        NCGammeElement* e = gamme->CreerElement(type);
        if (!e) continue;
        // The name is made relative to the current user's branch folder, even when the item
        // belongs to someone else. Without a current user the full path is stored.
        e->SetNom(UtilisateurCourant ? UtilisateurCourant->GetCheminRelatif(branche, *it) : *it);
        gamme->AjouteElement(e);
    }
    GetServicesVues().RafraichitArbresGamme(false);
}

// ---- context menu ----

std::vector<UINT> CTreeUsers::GetEntreesMenu(HTREEITEM item) const
{
    // This list is also the table of rights: Supprime refuses an item for which kSupprimer is not
    // in it, so removing that entry blocks the Delete key as well. An empty list means no menu at
    // all.
    const int type = GetTypeItem(item);
    const int n = GetNumeroBranche(item);
    const bool admin = UtilisateurCourant && UtilisateurCourant->IsAdministrateur();
    const bool proprietaire = IsUtilisateurCourant(item);
    const bool machine = n == B_MACHINES;
    std::vector<UINT> e;
    auto ajoute = [&e](std::initializer_list<UINT> l) { e.insert(e.end(), l); };
    if (type == AUCUN) return e;
    // Someone who is neither administrator nor owner gets entries that explore, copy or show
    // properties, none that changes the owner's files. For the batch branch itself the list stays
    // empty.
    if (!admin && !proprietaire) {
        if (machine) e.push_back(kExplorer);
        if (type == FICHIER) {
            e.push_back(kCopier);
            if (Contient({4, 5, 6, 7, 9, 10, 17}, n)) ajoute({kSep, kProprietes});
        } else if (!(type == BRANCHE && n == B_BATCH)) {
            e.push_back(kCopier);
        }
        return e;
    }
    if (type == PUBLIC) {
        if (!admin) return e;
        ajoute({kNouveau, kSep, kProprietes});
        return e;
    }
    if (type == UTILISATEUR) {
        if (!admin) return e;
        e.push_back(kNouveau);
        // The current user's own root has no delete entry, so an administrator cannot remove
        // himself from the tree.
        if (!proprietaire) e.push_back(kSupprimer);
        ajoute({kSep, kProprietes});
        return e;
    }
    if (type == BRANCHE) {
        if (n == B_BATCH) {
            // An owner who is not an administrator gets an empty list here, and so no menu.
            if (admin) ajoute({kOuvreBatch, kLanceBatch});
            return e;
        }
        if (machine) e.push_back(kExplorer);
        if (n == B_APT || n == B_ISO) e.push_back(kAjoute);
        ajoute({kCopier, kColler, kRaccourci});
        if (Contient({4, 5, 7, 9, 10, 11}, n)) ajoute({kSep, kNouveau});
        ajoute({kSep, kDossier});
        if (n == B_GAMMES) ajoute({kSep, kImporter});
        return e;
    }
    if (type == DOSSIER) {
        if (Contient({4, 5, 7, 9, 10}, n)) {
            if (machine) e.push_back(kExplorer);
            ajoute({kCouper, kCopier, kColler, kRaccourci, kSep, kNouveau, kSupprimer, kRenommer, kSep, kDossier});
            return e;
        }
        if (admin && (n == B_APT || n == B_ISO)) e.push_back(kAjoute);
        ajoute({kCouper, kCopier, kColler, kRaccourci, kSep, kSupprimer, kRenommer, kSep, kDossier});
        return e;
    }
    // Files.
    if (n == B_APT || n == B_ISO) {
        ajoute({kCouper, kCopier, kSep, kSupprimer, kRenommer, kSep, kImporter, kExporter});
    } else if (n == B_RESULTATS) {
        ajoute({kCouper, kCopier, kSep, kSupprimer, kRenommer, kSep, kImporter, kExporter});
    } else if (n == B_GAMMES) {
        ajoute({kCouper, kCopier, kSep, kSupprimer, kRenommer, kSep, kExporter, kSep, kProprietes, kSep, kDansBatch});
    } else if (n == B_BATCH) {
        // An entry of the batch is only a reference to a plan. It can be taken out, but nothing
        // here offers to delete the plan file.
        e.push_back(kHorsBatch);
    } else {
        if (machine) e.push_back(kExplorer);
        ajoute({kCouper, kCopier, kSep, kSupprimer, kRenommer, kSep, kProprietes});
    }
    return e;
}

void CTreeUsers::AfficheMenu(UINT, int x, int y)
{
    UINT drapeaux = 0;
    HTREEITEM h = HitTest(CPoint(x, y), &drapeaux);
    if (!h || !(drapeaux & kSurItem)) return;
    // The commands act on the selected item, so the item under the pointer has to be selected
    // before the menu opens.
    if (h != GetSelectedItem()) SelectItem(h);
    const std::vector<UINT> entrees = GetEntreesMenu(h);
    if (entrees.empty()) return;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    const int n = GetNumeroBranche(h);
    for (UINT id : entrees) {
        if (id == kSep) {
            menu.AppendMenu(MF_SEPARATOR);
            continue;
        }
        CString libelle;
        switch (id) {
        case kExplorer: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::EXPLORER, 0); break;
        case kAjoute:
            libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::PROPRIETES, MsgMenuDossiers::OUVRIR);
            break;
        case kCouper: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::COUPER, 0); break;
        case kCopier: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::COPIER, 0); break;
        case kColler: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::COLLER, 0); break;
        case kRaccourci: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::COLLER_RACCOURCI, 0); break;
        case kNouveau:
            libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::NOUVEAU,
                                 Contient({4, 7, 10}, n) ? MsgMenuDossiers::NOUVELLE : 0);
            break;
        case kSupprimer: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::SUPPRIMER, 0); break;
        case kRenommer: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::RENOMMER, 0); break;
        case kDossier: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::NOUVEAU_DOSSIER, 0); break;
        case kProprietes:
            libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::PROPRIETES,
                                 n == B_GAMMES || n == B_BATCH ? MsgMenuDossiers::OUVRIR : 0);
            break;
        case kDansBatch: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::METTRE_BATCH, 0); break;
        case kHorsBatch: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::RETIRER_BATCH, 0); break;
        case kOuvreBatch: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::OUVRIR_BATCH, 0); break;
        case kLanceBatch: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::LANCER_BATCH, 0); break;
        case kImporter: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::IMPORTER, 0); break;
        case kExporter: libelle = GetMessage(1, MsgMenuDossiers::GROUPE, MsgMenuDossiers::EXPORTER, 0); break;
        default: break;
        }
        menu.AppendMenu(MF_STRING, id, libelle);
    }
    // The paste state.
    const bool coller =
        m_mode_copie ? PeutColler(m_item_copie, h) : (m_mode_deplacement && PeutColler(m_item_coupe, h));
    // Both paste entries follow PeutColler for the item kept and the item under the pointer. A
    // shortcut can be pasted after a copy but not after a cut. In a menu without these entries the
    // two calls have no effect.
    menu.EnableMenuItem(kColler, coller ? MF_ENABLED : MF_GRAYED);
    menu.EnableMenuItem(kRaccourci, m_mode_copie && coller ? MF_ENABLED : MF_GRAYED);
    CPoint ecran(x, y);
    // HitTest works in client coordinates, while TrackPopupMenu expects screen ones. The command
    // chosen then comes back to this window as a WM_COMMAND.
    ClientToScreen(&ecran);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, ecran.x, ecran.y, this);
}

BOOL CTreeUsers::PreTranslateMessage(MSG* pMsg)
{
    // The shortcuts are seen here before the message is dispatched, and the base still receives
    // the key afterwards. Copy and cut need an item of the current user, whereas the right to
    // paste is left to PeutColler.
    if (pMsg->message == WM_KEYDOWN && GetSelectedItem()) {
        const bool ctrl = GetKeyState(VK_CONTROL) < 0;
        HTREEITEM h = GetSelectedItem();
        if (ctrl && pMsg->wParam == 'C' && IsUtilisateurCourant(h)) OnCopier();
        if (ctrl && pMsg->wParam == 'X' && IsUtilisateurCourant(h)) OnCouper();
        if (ctrl && pMsg->wParam == 'V') {
            // Pasting on a file means pasting beside it, so its parent becomes the target.
            HTREEITEM cible = GetTypeItem(h) == FICHIER ? GetParentItem(h) : h;
            HTREEITEM source = m_mode_copie ? m_item_copie : m_item_coupe;
            if (PeutColler(source, cible)) Colle(cible);
        }
        if (!ctrl && pMsg->wParam == VK_F5) GetServicesVues().RafraichitArbreUtilisateur(false);
    }
    return NCTreeCtrl::PreTranslateMessage(pMsg);
}

void CTreeUsers::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_CONTROL) return;
    if (nChar == VK_DELETE) {
        // The second argument tells Supprime that the key asked, which lets it take an entry out
        // of the batch although the menu offers no deletion there.
        if (HTREEITEM h = GetSelectedItem()) Supprime(h, true);
        return;
    }
    NCTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

// ---- new, rename, delete ----

void CTreeUsers::Nouveau()
{
    HTREEITEM p = GetSelectedItem();
    const int type = GetTypeItem(p);
    if (type == UTILISATEUR) {
        if (CWnd* principale = GetFenetrePrincipale()) principale->SendMessage(WM_COMMAND, ID_UTILISATEUR_NOUVEAU, 0);
        return;
    }
    if ((type == BRANCHE || type == DOSSIER) && GetNumeroBranche(p) == B_OUTILS) {
        NouvelleLibrairie(p);
        return;
    }
    // NouvelObjet returns false only for a branch it does not handle, so the machine case below is
    // reached exactly when it is still open.
    if ((type == BRANCHE || type == DOSSIER) && NouvelObjet(p)) return;
    if ((type == BRANCHE || type == DOSSIER) && GetNumeroBranche(p) == B_MACHINES) {
        NouvelleMachine(p);
        return;
    }
    // New ISO program.
    if (type != BRANCHE || GetNumeroBranche(p) != B_ISO || !IsUtilisateurCourant(p)) return;
    CString dossier = GetCheminComplet(p);
    NCFileSystem::NormaliseRepertoire(dossier);
    NCFileSystem fs;
    // Takes the first free name from new_0.iso to new_9.iso. When all ten exist the loop ends and
    // nothing is created.
    for (int i = 0; i < 10; ++i) {
        CString nom;
        nom.Format("new_%d.iso", i);
        const CString chemin = dossier + nom;
        if (fs.Existe(chemin)) continue;
        FILE* f = OuvreFichier(chemin, "wt");
        if (!f) return;
        // The doubled percent sign writes a single one, so the first line of new_0.iso is
        // %new_0.iso.
        std::fprintf(f, "%%%s\n", nom.c_str());
        NCFileSystem::FermeFichier(f);
        Rafraichit(nullptr, false);
        return;
    }
}

void CTreeUsers::NouvelleLibrairie(HTREEITEM p)
{
    CUser* u = GetUtilisateur(p);
    CString dossier = GetCheminComplet(p);
    if (!u || dossier.IsEmpty()) return;
    NCFileSystem::NormaliseRepertoire(dossier);
    // The name dialog writes the library and refreshes this tree.
    const CString nom = NommeFichier("COutilsDlgNouvelleLibrairie", u, dossier, nullptr);
    if (nom.IsEmpty()) return;
    OuvreLibrairie(u, u->GetCheminRelatif(B_OUTILS, dossier + nom));
}

void CTreeUsers::OuvreLibrairie(CUser* utilisateur, const CString& nom)
{
    NCServicesFichiers* app = GetServicesFichiers();
    if (NCCadreFichiers* cadre = app ? app->GetCadreFichiers() : nullptr) cadre->OuvreLibrairieOutils(utilisateur, nom);
}

// The result says whether the branch is handled here, not whether a window opened: without a user
// or a frame it is still true. Callers go on with the other branches on false only.
bool CTreeUsers::OuvreObjet(HTREEITEM item)
{
    const int branche = GetNumeroBranche(item);
    if (branche != B_BRIDES && branche != B_BRUTS && branche != B_PIECES) return false;
    CUser* u = GetUtilisateur(item);
    NCServicesFichiers* app = GetServicesFichiers();
    NCCadreFichiers* cadre = app ? app->GetCadreFichiers() : nullptr;
    if (!u || !cadre) return true;
    NCFileSystem fs;
    const CString chemin = u->GetCheminRelatif(branche, Resout(fs.GetCheminAbsolu(GetCheminComplet(item))));
    if (branche == B_BRIDES)
        cadre->OuvreBride(u, chemin);
    else if (branche == B_BRUTS)
        cadre->OuvreBrut(u, chemin);
    else
        cadre->OuvrePiece(u, chemin);
    Rafraichit(nullptr, false);
    return true;
}

// Returns true as OuvreObjet does, as soon as the branch is one of the three, including after a
// cancelled dialog or a failed write.
bool CTreeUsers::NouvelObjet(HTREEITEM item)
{
    const int branche = GetNumeroBranche(item);
    if (branche != B_BRIDES && branche != B_BRUTS && branche != B_PIECES) return false;
    CUser* u = GetUtilisateur(item);
    CString dossier = GetCheminComplet(item);
    if (!u || dossier.IsEmpty()) return true;
    NCFileSystem::NormaliseRepertoire(dossier);
    const char* dialogue = nullptr;
    // An empty object of the branch's class is held through the common NCFile base, so a single
    // SauveSous below serves all three cases.
    std::unique_ptr<NCFile> vide;
    if (branche == B_BRIDES) {
        dialogue = "CBrideDlgNouveau";
        vide = std::make_unique<NCBride>();
    } else if (branche == B_BRUTS) {
        dialogue = "CBrutDlgNouveau";
        vide = std::make_unique<NCBrut>();
    } else {
        dialogue = "CPieceDlgNouvelle";
        auto piece = std::make_unique<NCObjetElement>();
        piece->SetCouleur(NCCouleur(8, 0));
        vide = std::move(piece);
    }
    const CString nom = NommeFichier(dialogue, u, dossier, this);
    if (nom.IsEmpty()) return true;
    const CString chemin = dossier + nom;
    // A name from the dialog that leads outside the user's folders ends the command before a file
    // is written.
    if (!IsDansDossiers(u, chemin)) return true;
    if (vide->SauveSous(chemin) != 0) {
        AfxMessageBox(CatalogueMessages.GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0),
                      MB_OK | MB_ICONERROR);
        return true;
    }
    Rafraichit(nullptr, false);
    NCServicesFichiers* app = GetServicesFichiers();
    NCCadreFichiers* cadre = app ? app->GetCadreFichiers() : nullptr;
    if (!cadre) return true;
    const CString relatif = u->GetCheminRelatif(branche, chemin);
    if (branche == B_BRIDES)
        cadre->OuvreBride(u, relatif);
    else if (branche == B_BRUTS)
        cadre->OuvreBrut(u, relatif);
    else
        cadre->OuvrePiece(u, relatif);
    Rafraichit(nullptr, false);
    return true;
}

void CTreeUsers::NouveauDossier()
{
    HTREEITEM p = GetSelectedItem();
    CUser* u = GetUtilisateur(p);
    CString base = GetCheminComplet(p);
    const int type = GetTypeItem(p);
    if (!u || base.IsEmpty() || (type != BRANCHE && type != DOSSIER)) return;
    NCFileSystem::NormaliseRepertoire(base);
    NCFileSystem fs;
    const CString nom = GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::NOUVEAU_DOSSIER, 0);
    CString chemin = base + nom;
    // The plain name is tried first, then numbers from 2: when the name and the name with (2)
    // exist, the new folder ends with (3).
    for (int i = 2; fs.IsRepertoire(chemin); ++i) {
        CString suffixe;
        suffixe.Format(" (%d)", i);
        chemin = base + nom + suffixe;
    }
    fs.CreeArborescence(chemin + "\\");
    Rafraichit(nullptr, false);
}

void CTreeUsers::Renomme()
{
    HTREEITEM p = GetSelectedItem();
    if (!p) return;
    // EditLabel raises the begin notification, and OnDebutEditionUsers refuses it unless editing
    // is permitted, so the permission has to come first.
    AutoriseEdition(true);
    EditLabel(p);
}

void CTreeUsers::OnDebutEditionUsers(NMHDR* n, LRESULT* resultat)
{
    auto* info = reinterpret_cast<NMTVDISPINFO*>(n);
    const int type = GetTypeItem(info->item.hItem);
    // A result of 1 cancels the edit. Users and branches are refused here even when editing is
    // permitted, because their texts identify them in the rest of the class.
    if (!m_edition_permise || (type != DOSSIER && type != FICHIER)) {
        *resultat = 1;
        return;
    }
    m_libelle_avant = GetItemText(info->item.hItem);
    *resultat = 0;
}

void CTreeUsers::OnFinEditionUsers(NMHDR* n, LRESULT* resultat)
{
    auto* info = reinterpret_cast<NMTVDISPINFO*>(n);
    *resultat = 0;
    // A null text means the edit was cancelled. The result 0 already set makes the control keep
    // the old label.
    if (!info->item.pszText) return;
    const CString nouveau = info->item.pszText;
    if (nouveau.IsEmpty() || nouveau == m_libelle_avant) return;
    // The answer 1, which makes the control accept the typed text, is given only when the rename
    // on disk has succeeded, so the label keeps matching the file.
    if (RenommeItem(info->item.hItem, nouveau)) {
        AutoriseEdition(false);
        *resultat = 1;
    }
}

bool CTreeUsers::RenommeItem(HTREEITEM item, const CString& nouveau)
{
    const int type = GetTypeItem(item);
    HTREEITEM parent = GetParentItem(item);
    CUser* u = GetUtilisateur(item);
    if ((type != DOSSIER && type != FICHIER) || !parent || !u) return false;
    // A typed name is one leaf: no folder part, no way out of the user's folders.
    if (!IsNomFeuilleSur(nouveau)) {
        Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM, 0) + nouveau);
        return false;
    }
    CString dossier = GetCheminComplet(parent);
    NCFileSystem::NormaliseRepertoire(dossier);
    const CString ancien = SansSeparateurFinal(GetCheminComplet(item));
    const CString cible = dossier + nouveau;
    // The old path is tested as well as the new one, because an item with an absolute label has a
    // path that does not follow from its parent.
    if (!IsDansDossiers(u, ancien) || !IsDansDossiers(u, cible)) {
        Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM, 0) + nouveau);
        return false;
    }
    NCFileSystem fs;
    // Never onto another existing entry; a change of case only renames the entry itself.
    if (!NCFileSystem::IsMemeEntree(ancien, cible) && (fs.Existe(cible) || fs.IsRepertoire(cible))) {
        Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_EXISTE_DEJA, 0) + cible);
        return false;
    }
    // Cleared so that a value left by an earlier call is not reported as the cause. After a
    // failure it is read first of all, before the calls that build the message can change it.
    errno = 0;
    const bool ok = type == DOSSIER ? fs.RenommeRepertoire(ancien, cible) : fs.RenommeFichier(ancien, cible);
    if (!ok) {
        // What the system said, so that the user knows why the name stays as it was.
        const int erreur = errno;
        CString texte = GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RENOMMAGE_REFUSE, 0) + " " +
                        ancien + " -> " + nouveau;
        if (erreur) texte += CString(": ") + std::strerror(erreur);
        Avertit(texte);
        return false;
    }
    // The text changes only after the disk, since GetCheminComplet builds the item's path from it
    // and would otherwise name a file that does not exist.
    SetItemText(item, nouveau);
    return true;
}

void CTreeUsers::OnSupprimerUsers()
{
    if (HTREEITEM h = GetSelectedItem()) Supprime(h, false);
}

bool CTreeUsers::Supprime(HTREEITEM p, bool parTouche)
{
    const int type = GetTypeItem(p);
    if (type == AUCUN) return false;
    // With the Delete key an entry of the batch is taken out of the batch file and the plan itself
    // stays. When several items are selected the question names none of them. True is returned
    // even if the user declines.
    if (parTouche && GetNumeroBranche(p) == B_BATCH && type == FICHIER) {
        CString texte = GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::RETIRER_BATCH, 0);
        if (GetNbSelection() < 2) texte += GetItemText(p);
        if (Confirme(texte + " ?") && RetireDuBatch()) Rafraichit(nullptr, false);
        return true;
    }
    const std::vector<UINT> menu = GetEntreesMenu(p);
    // What the menu does not offer is not done by the key either, so the rights are decided in one
    // place.
    if (std::find(menu.begin(), menu.end(), kSupprimer) == menu.end()) return false;
    CUser* u = GetUtilisateur(p);
    // The path is read now because it is built from the item, which leaves the tree before its
    // files are deleted.
    const CString chemin = GetCheminComplet(p);
    // What a user item deletes is the user's main folder; anything else lies in a folder of
    // the user shown by the tree.
    if (type != UTILISATEUR && !IsDansDossiers(u, chemin)) return false;
    if (!Confirme(GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::SUPPRIMER_GAMME, 0) +
                  GetItemText(p) + " ?")) {
        if (parTouche) Rafraichit(nullptr, false);
        return false;
    }
    NCFileSystem fs;
    if (type == UTILISATEUR && u) {
        // The name is copied out, so that u is not needed once the user has been taken off the
        // list.
        const CString nom = u->GetNom();
        ListeUsersGlobal->SupprimeUtilisateur(nom);
        ListeUsersGlobal->Sauve();
    }
    if (GetNumeroBranche(p) == B_GAMMES && type == FICHIER && chemin.GetLength() > 3) {
        // The plan's companion file has the same name with another three-letter extension: p.ovn
        // gives p.wsp. It is deleted with the plan when it exists.
        const CString espace = chemin.Left(chemin.GetLength() - 3) + "wsp";
        if (fs.Existe(espace)) fs.SupprimeFichier(espace);
    }
    // The next selection is found before the item goes: the sibling above, or the parent when
    // there is none.
    HTREEITEM avant = GetPrevSiblingItem(p);
    if (!avant) avant = GetParentItem(p);
    SupprimeItem(p);
    SelectItem(avant);
    if (type == UTILISATEUR) {
        // Never a whole drive.
        CString dossier = chemin;
        NCFileSystem::NormaliseRepertoire(dossier);
        if (dossier.GetLength() > 3 && NCFileSystem::GetRacine(dossier).CompareNoCase(dossier) != 0)
            fs.SupprimeRepertoire(dossier, true);
    } else if (fs.IsRepertoire(chemin)) {
        fs.SupprimeRepertoire(chemin, true);
    } else if (fs.Existe(chemin)) {
        // The path has not been through Resout, so deleting a shortcut removes the .lnk file and
        // leaves its target.
        fs.SupprimeFichier(chemin);
    }
    return true;
}

// ---- copy, cut, paste, drag and drop ----

void CTreeUsers::OnCollerUsers()
{
    HTREEITEM cible = GetSelectedItem();
    // Copy mode comes first. With neither mode active, an item that is not valid is refused by
    // PeutColler.
    HTREEITEM source = m_mode_copie ? m_item_copie : m_item_coupe;
    if (PeutColler(source, cible)) Colle(cible);
}

bool CTreeUsers::CollerRaccourci(HTREEITEM cible)
{
    if (!m_mode_copie || !PeutColler(m_item_copie, cible)) return false;
    const int type = GetTypeItem(cible);
    const CString libelle = GetItemText(m_item_copie);
    CString dossier = GetCheminComplet(cible);
    if ((type != BRANCHE && type != DOSSIER) || !IsNomFeuilleSur(libelle) || dossier.IsEmpty()) return false;
    NCFileSystem::NormaliseRepertoire(dossier);
    // The link keeps the whole name of its source: p.iso gives p.iso.lnk.
    const CString lien = dossier + libelle + ".lnk";
    if (!IsDansDossiers(GetUtilisateur(cible), lien)) return false;
    NCFileSystem fs;
    // A link already there under this name is not overwritten, and the result is then false. The
    // copy mode ends whether or not the link was written.
    const bool ecrit = !fs.Existe(lien) && EcritRaccourci(lien, SansSeparateurFinal(GetCheminComplet(m_item_copie)));
    m_mode_copie = false;
    m_item_copie = m_item_colle = nullptr;
    Rafraichit(nullptr, false);
    return ecrit;
}

bool CTreeUsers::PeutColler(HTREEITEM source, HTREEITEM cible) const
{
    if (!IsValide(source) || !IsValide(cible) || source == cible) return false;
    // Climbs from the target to the root: meeting the source on the way means that a folder would
    // be pasted inside itself.
    if (m_mode_copie || m_mode_deplacement)
        for (HTREEITEM p = GetParentItem(cible); p; p = GetParentItem(p))
            if (p == source) return false;
    CUser* us = GetUtilisateur(source);
    CUser* uc = GetUtilisateur(cible);
    if (!us || !uc) return false;
    const bool admin = UtilisateurCourant && UtilisateurCourant->IsAdministrateur();
    // From one user to another, only an administrator or the owner of the target may paste.
    if (us->GetNom() != uc->GetNom() && !admin && !IsUtilisateurCourant(cible)) return false;
    // Copies stay within one branch, each having its own kind of file. The exception is a whole
    // branch pasted on a user.
    if (GetNumeroBranche(source) != GetNumeroBranche(cible) &&
        !(GetTypeItem(source) == BRANCHE && GetTypeItem(cible) == UTILISATEUR))
        return false;
    // An item that shows children is a container and is accepted without asking the disk. A
    // childless one is refused only if it is a file.
    if (ItemHasChildren(cible)) return true;
    return GetTypeItem(cible) != FICHIER;
}

void CTreeUsers::Colle(HTREEITEM cible)
{
    m_item_colle = cible;
    if (m_mode_copie && PeutColler(m_item_copie, cible)) {
        // A branch is not copied as one folder. Its children are listed afresh from disk, so that
        // a closed branch is complete too, and each is copied in turn.
        if (GetTypeItem(m_item_copie) == BRANCHE) {
            RemplitItem(m_item_copie);
            for (HTREEITEM c = GetChildItem(m_item_copie); c; c = GetNextSiblingItem(c))
                if (CopieFichiers(c, cible, false)) CopieBranche(c, cible);
        } else if (CopieFichiers(m_item_copie, cible, false)) {
            CopieBranche(m_item_copie, cible);
        }
    } else if (m_mode_deplacement && PeutColler(m_item_coupe, cible)) {
        if (CopieFichiers(m_item_coupe, cible, true)) CopieBranche(m_item_coupe, cible);
        // A cut is used up by one paste, even when the copy failed. The copy mode is left on, so
        // the same item can be pasted again.
        m_mode_deplacement = false;
        m_item_coupe = nullptr;
    }
    Rafraichit(cible, false);
    m_item_colle = nullptr;
}

bool CTreeUsers::CopieFichiers(HTREEITEM source, HTREEITEM cible, bool deplacement)
{
    // Entries reach the batch by a drop (DeposeSur), never by a file copy.
    if (GetNumeroBranche(cible) == B_BATCH) return false;
    const int type = GetTypeItem(source);
    if (type != DOSSIER && type != FICHIER) return false;
    CUser* us = GetUtilisateur(source);
    CUser* uc = GetUtilisateur(cible);
    const CString depart = SansSeparateurFinal(GetCheminComplet(source));
    CString dossier = GetCheminComplet(cible);
    // A file as target stands for the folder it lies in.
    if (GetTypeItem(cible) == FICHIER) dossier = GetCheminComplet(GetParentItem(cible));
    NCFileSystem::NormaliseRepertoire(dossier);
    const CString libelle = GetItemText(source);
    // Both sides inside the owners' folders; a folder never into itself.
    if (!IsNomFeuilleSur(libelle) || !IsDansDossiers(us, depart) ||
        !(IsDansDossiers(uc, dossier + libelle) ||
          (uc && IsDans(dossier + libelle, uc->GetRepertoire(REPERTOIRE_PRINCIPAL)))))
        return false;
    if (type == DOSSIER && IsDans(dossier, depart + "\\")) return false;
    NCFileSystem fs;
    // Moving an item into the folder it already lies in would change nothing and is refused.
    // Copying it there is allowed and takes another name.
    if (NCFileSystem::GetRepertoireFichier(depart, true).CompareNoCase(dossier) == 0 && deplacement) return false;
    // What the item refers to is copied first. A false result stops everything before the item
    // itself is written.
    if (!CopieReferences(source, cible)) return false;
    CString arrivee = dossier + libelle;
    if (type == FICHIER) {
        // A copy never replaces a file: the copy takes a free name.
        if (!fs.CopieFichierSansEcraser(depart, arrivee)) return false;
        // For a move, the source file is deleted only after the copy has succeeded, and the result
        // then tells whether the deletion worked.
        return !deplacement || fs.SupprimeFichier(depart);
    }
    if (fs.IsRepertoire(arrivee)) {
        // A move is never merged into a folder of the same name. A copy instead tries the names
        // NomCopie gives for 0, 1, 2 and so on until one is free.
        if (deplacement) return false;
        CString t0, t1;
        NCFileSystem::TextesCopie(t0, t1);
        for (int i = 0; fs.IsRepertoire(arrivee); ++i) arrivee = dossier + NCFileSystem::NomCopie(libelle, t0, t1, i);
    }
    if (!fs.CopieRepertoire(depart + "\\", arrivee + "\\")) return false;
    // The source goes only once its copy is whole.
    if (deplacement && fs.CompareRepertoires(depart + "\\", arrivee + "\\", true, true, NCFileSystem::MasqueTout))
        return fs.SupprimeRepertoire(depart + "\\", true);
    // Reached by a copy, which has succeeded, or by a move whose two folders compare as different.
    // That move reports false and leaves both folders in place.
    return !deplacement;
}

bool CTreeUsers::CopieReferences(HTREEITEM source, HTREEITEM cible)
{
    CUser* us = GetUtilisateur(source);
    CUser* uc = GetUtilisateur(cible);
    // Only a single file has its references brought along. For a folder, true lets the copy go on
    // without opening the files in it.
    if (!us || !uc || GetTypeItem(source) != FICHIER) return true;
    const int branche = GetNumeroBranche(source);
    const CString chemin = Resout(GetCheminComplet(source));
    NCFileSystem fs;
    if (branche == B_MACHINES) {
        NCMachineMove machine;
        // A machine that cannot be loaded is copied as it stands, without its controller or
        // kinematics.
        if (machine.Charge(chemin) != 0) return true;
        if (machine.GetControleur().IsEmpty() || machine.GetCinematique().IsEmpty()) {
            Avertit(chemin + " : " +
                    GetMessage(3, MsgControleurCinematique::GROUPE,
                               MsgControleurCinematique::INSTALLATION_NOMME_PAS_CONTROLEUR, 0));
            return false;
        }
        // Each name is looked up in the folder of its slot, once for the owner of the source and
        // once for that of the target, so both sides keep the same relative name.
        struct {
            int slot;
            CString nom;
        } dossiers[] = {{2, machine.GetControleur()}, {7, machine.GetCinematique()}};
        for (const auto& d : dossiers) {
            CString de = us->GetCheminComplet(d.slot, d.nom), vers = uc->GetCheminComplet(d.slot, d.nom);
            // What the controller's definition includes from its parent folders goes along.
            if (d.slot == 2 && !fs.IsRepertoire(de) && fs.Existe(de)) {
                std::vector<CString> vus;
                CString echec;
                if (!CopieInclusions(de, NCFileSystem::GetRepertoireFichier(de, true),
                                     us->GetRepertoire(REPERTOIRE_CONTROLEURS),
                                     uc->GetRepertoire(REPERTOIRE_CONTROLEURS), vus, echec))
                    Avertit(
                        GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_COPIER_REPERTOIRE, 0) +
                        echec);
            }
            // A controller is named by its definition file: its folder is the one to copy, or
            // the file alone when it lies at the top of the controllers folder.
            if (!fs.IsRepertoire(de) && fs.Existe(de)) {
                const CString fichierDe = de, fichierVers = vers;
                de = NCFileSystem::GetRepertoireFichier(fichierDe, true);
                vers = NCFileSystem::GetRepertoireFichier(fichierVers, true);
                // Copying the folder of a definition that lies directly in the controllers folder
                // would take every controller along, so only the file goes. It does not replace
                // one already at the target.
                if (de.CompareNoCase(us->GetRepertoire(d.slot)) == 0) {
                    if (fichierDe.CompareNoCase(fichierVers) != 0 && IsDans(fichierVers, uc->GetRepertoire(d.slot)) &&
                        !fs.Existe(fichierVers) && !fs.CopieFichier(fichierDe, fichierVers, true))
                        Avertit(GetMessage(3, MsgErreursFenetres::GROUPE,
                                           MsgErreursFenetres::IMPOSSIBLE_COPIER_REPERTOIRE, 0) +
                                fichierDe);
                    continue;
                }
            }
            NCFileSystem::NormaliseRepertoire(de);
            NCFileSystem::NormaliseRepertoire(vers);
            // The names come from the machine file: never copy outside the target's folder.
            if (de.CompareNoCase(vers) == 0 || !IsDans(vers, uc->GetRepertoire(d.slot))) continue;
            if (!fs.CopieRepertoire(de, vers))
                Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_COPIER_REPERTOIRE, 0) +
                        de);
        }
        return true;
    }
    // The CAD models a fixture, a stock or a part is built from go to the target owner's
    // models folder (an absolute name by its leaf).
    std::vector<CString> modeles;
    if (branche == B_PIECES) {
        NCPiece piece;
        if (piece.Charge(chemin) == 0) modeles.push_back(piece.GetNomFichier());
    } else if (branche == B_BRIDES || branche == B_BRUTS) {
        NCBride bride;
        NCBrut brut;
        // Both objects exist, but only the one for the branch is loaded; the common base lets one
        // loop read either.
        NCObjetSet& set = branche == B_BRIDES ? static_cast<NCObjetSet&>(bride) : static_cast<NCObjetSet&>(brut);
        if (set.Charge(chemin) == 0)
            for (UINT i = 0; i < set.GetNbElements(); ++i)
                if (NCObjetElement* e = set.GetElement(i); e && e->GetType() == 3)
                    modeles.push_back(e->GetNomFichier());
    }
    for (const CString& m : modeles) {
        if (m.IsEmpty()) continue;
        const CString de = us->GetCheminComplet(REPERTOIRE_MODELES, m);
        // A relative name keeps its subfolders: sub\a.igs goes to sub\a.igs under the target's
        // models folder, while D:\x\a.igs goes there as a.igs.
        const CString vers =
            NCFileSystem::Concatene(uc->GetRepertoire(REPERTOIRE_MODELES),
                                    NCFileSystem::IsCheminAbsolu(m) ? NCFileSystem::GetNomFichier(m) : m);
        if (de.CompareNoCase(vers) == 0 || !IsDans(vers, uc->GetRepertoire(REPERTOIRE_MODELES))) continue;
        fs.CreeArborescence(NCFileSystem::GetRepertoireFichier(vers, true));
        if (!fs.CopieFichier(de, vers, false))
            Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_COPIER_MODELE, 0) + de);
    }
    // Models that could not be copied have been reported one by one, and the item itself is still
    // copied.
    return true;
}

HTREEITEM CTreeUsers::InsereCopie(HTREEITEM source, HTREEITEM parent, HTREEITEM apres)
{
    return NCTreeCtrl::InsereCopie(source, parent, apres);
}

bool CTreeUsers::PeutGlisser(HTREEITEM item)
{
    const std::vector<HTREEITEM> rangs = GetSelection();
    if (rangs.empty() && !item) return false;
    // A single item may be dragged unless it is a user. Several may be dragged only if all are
    // files of the same branch, and that branch holds ISO programs or plans.
    if (rangs.size() <= 1) return GetTypeItem(item ? item : rangs.front()) != UTILISATEUR;
    const int branche = GetNumeroBranche(rangs.front());
    if (branche != B_ISO && branche != B_GAMMES) return false;
    for (HTREEITEM h : rangs)
        if (GetTypeItem(h) != FICHIER || GetNumeroBranche(h) != branche) return false;
    return true;
}

int CTreeUsers::GetTypeGlisse(HTREEITEM item) const
{
    // Translates the branch number into the type that DeposeVers and DeposeTexte pass to the other
    // tree. With -1 DeposeSur hands nothing over.
    switch (GetNumeroBranche(item)) {
    case 1: return 0;
    case 4: return 2;
    case 5: return 3;
    case 7: return 4;
    case 9: return 5;
    case 10: return 6;
    case 11: return 7;
    default: return -1;
    }
}

bool CTreeUsers::PeutDeposer(HTREEITEM source, HTREEITEM cible)
{
    // Over another tree the target belongs to that tree and is not examined here. Only the source
    // counts: a folder or file of the current user in one of the branches listed.
    if (m_fenetre_survol && m_fenetre_survol != this) {
        const int type = GetTypeItem(source);
        return IsUtilisateurCourant(source) && (type == DOSSIER || type == FICHIER) &&
               Contient({1, 4, 5, 7, 9, 10, 11, 17}, GetNumeroBranche(source));
    }
    // Dropping an item on itself or on its own parent would change nothing.
    if (!IsValide(cible) || !IsValide(source) || cible == source || GetParentItem(source) == cible) return false;
    if (m_mode_deplacement)
        for (HTREEITEM p = GetParentItem(cible); p; p = GetParentItem(p))
            if (p == source) return false;
    CUser* us = GetUtilisateur(source);
    CUser* uc = GetUtilisateur(cible);
    if (!us || !uc) return false;
    const bool memes = us->GetNom() == uc->GetNom();
    // Plans are not dragged between users, even by an administrator. Pasting has its own test in
    // PeutColler.
    if (!memes && GetNumeroBranche(source) == B_GAMMES) return false;
    const bool admin = UtilisateurCourant && UtilisateurCourant->IsAdministrateur();
    // A user who is not an administrator may still drag from the public user to himself.
    const bool partage =
        us->GetNom() == CatalogueSysteme.GetMessage(1, MsgSystemeDossiers::PUBLIC, 0, 0) && IsUtilisateurCourant(cible);
    if (!memes && !admin && !partage) return false;
    // The answer also sets the mode the drop will use: a plan brought to the batch is a copy, an
    // entry dragged within it a move. DeposeSur therefore has to call this method before it reads
    // the two flags.
    if (GetNumeroBranche(cible) == B_BATCH) {
        if (GetNumeroBranche(source) == B_GAMMES) {
            m_mode_copie = true;
            m_mode_deplacement = false;
            return true;
        }
        if (GetNumeroBranche(source) == B_BATCH) {
            m_mode_copie = false;
            m_mode_deplacement = true;
            return true;
        }
        return false;
    }
    if (GetNumeroBranche(source) != GetNumeroBranche(cible)) return false;
    // A target without children has to be a folder on disk; one with children is accepted without
    // that look.
    if (!ItemHasChildren(cible)) {
        NCFileSystem fs;
        if (!fs.IsRepertoire(GetCheminComplet(cible))) return false;
    }
    // Within one user a drag moves, and between two users it copies. DeposeSur can still turn a
    // move into a copy when Ctrl is held.
    m_mode_copie = !memes;
    m_mode_deplacement = memes;
    return true;
}

void CTreeUsers::FinGlisser(UINT, int x, int y)
{
    if (!m_glisse_en_cours) return;
    ArreteGlisser();
    CPoint ecran(x, y);
    ClientToScreen(&ecran);
    NCTreeCtrl* arbre = ArbreSous(ecran);
    if (arbre) {
        CPoint local = ecran;
        arbre->ScreenToClient(&local);
        m_item_cible = arbre->HitTest(local);
    }
    // Ctrl counts as it is at the moment of release. With no tree under the pointer, DeposeSur
    // receives null and only clears the state of the drag.
    DeposeSur(arbre, m_item_cible, GetKeyState(VK_CONTROL) < 0);
}

void CTreeUsers::DeposeSur(NCTreeCtrl* arbre, HTREEITEM cible, bool ctrl)
{
    m_glisse_en_cours = false;
    // PeutDeposer reads this field to choose between the rules for this tree and those for
    // another, so it is set before the calls below.
    m_fenetre_survol = arbre;
    m_item_cible = cible;
    if (arbre) arbre->SelectDropTarget(nullptr);
    HTREEITEM source = m_item_glisse;
    if (arbre == this && PeutDeposer(source, cible)) {
        if (ctrl) {
            m_mode_copie = true;
            m_mode_deplacement = false;
        }
        const int branche = GetNumeroBranche(cible);
        // The batch holds references: plans are added to its file or entries change place in it,
        // and no plan file is copied or moved.
        if (branche == B_BATCH) {
            CUser* u = GetUtilisateur(cible);
            if (GetNumeroBranche(source) == B_GAMMES)
                AjouteAuBatch(CheminBatchUtilisateur(u));
            else
                DeplaceDansBatch(CheminBatchUtilisateur(u), cible);
        } else if (m_mode_copie) {
            m_item_copie = source;
            // As in Colle, a branch is listed afresh and its children are copied one by one.
            if (GetTypeItem(source) == BRANCHE) {
                RemplitItem(source);
                for (HTREEITEM c = GetChildItem(source); c; c = GetNextSiblingItem(c)) CopieFichiers(c, cible, false);
            } else {
                CopieFichiers(source, cible, false);
            }
        } else {
            m_item_coupe = source;
            CopieFichiers(source, cible, true);
        }
        m_mode_copie = m_mode_deplacement = false;
        m_item_copie = m_item_coupe = nullptr;
        // The target may have been removed by the change, so its handle is checked before the
        // refresh uses it as the selection.
        Rafraichit(IsValide(cible) ? cible : nullptr, false);
    } else if (arbre && arbre != this && PeutDeposer(source, cible) && GetTypeGlisse(source) >= 0) {
        const int type = GetTypeGlisse(source);
        // The other tree takes files, so a folder is handed over child by child.
        if (GetTypeItem(source) == DOSSIER) {
            m_item_glisse = source;
            DonneDossierAArbre(arbre, type);
        } else {
            // A file of the current user is named by its path below the branch, any other by its
            // full path.
            DeposeVers(arbre, IsUtilisateurCourant(source) ? GetTexteGlisse(source) : GetCheminComplet(source), type);
        }
        m_mode_copie = false;
        m_item_copie = nullptr;
    }
    m_item_glisse = m_item_cible = nullptr;
    Redessine();
}

void CTreeUsers::DonneDossierAArbre(NCTreeCtrl* arbre, int type)
{
    HTREEITEM dossier = m_item_glisse;
    RemplitItem(dossier);
    for (HTREEITEM c = GetChildItem(dossier); c;) {
        // The next sibling is read first, because the last child has to be recognised: only its
        // call passes true for the two final arguments.
        HTREEITEM suivant = GetNextSiblingItem(c);
        const CString texte = IsUtilisateurCourant(c) ? GetTexteGlisse(c) : GetCheminComplet(c);
        arbre->DeposeTexte(texte, type, m_item_cible, !suivant, !suivant);
        c = suivant;
    }
}

// ---- the batch ----

bool CTreeUsers::AjouteAuBatch(const CString& batch)
{
    if (batch.IsEmpty()) return false;
    // Only the path of the batch is passed in, so its owner is looked up by that path. The owner
    // is needed to read relative names; if none is found, only an entry with exactly the same name
    // counts as present.
    CUser* u = nullptr;
    if (ListeUsersGlobal)
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre() && !u; ++i)
            if (CheminBatchUtilisateur(ListeUsersGlobal->GetListe().Element(i)).CompareNoCase(batch) == 0)
                u = ListeUsersGlobal->GetListe().Element(i);
    NCFileSystem fs;
    bool ajoute = false;
    for (HTREEITEM h : GetSelection()) {
        if (GetNumeroBranche(h) != B_GAMMES || GetTypeItem(h) != FICHIER) continue;
        const CString plan = GetCheminComplet(h);
        if (!fs.Existe(plan)) continue;
        // The batch is loaded and saved again for each selected plan, so that the test for doubles
        // also sees those just added. If the file does not exist yet, the empty plan made here
        // becomes the batch.
        NCGamme gamme;
        if (fs.Existe(batch)) {
            // A batch that exists but cannot be read is left alone and not overwritten with a new
            // one.
            if (gamme.Charge(batch) != 0) continue;
            bool present = false;
            for (NCNoeudListeD<NCGammeElement*>* n = gamme.GetListe().GetPremier(); n; n = n->Suivant())
                if (n->valeur && n->valeur->GetType() == NCGammeElement::TYPE_GAMME &&
                    (n->valeur->GetNom() == plan || (u && PlanDuBatch(*u, n->valeur->GetNom()) == plan)))
                    present = true;
            if (present) {
                Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::GAMME_DEJA_BATCH, 0));
                continue;
            }
        }
        NCGammeElement* e = gamme.CreerElement(NCGammeElement::TYPE_GAMME);
        if (!e) continue;
        e->SetNom(plan);
        gamme.AjouteElement(e);
        if (gamme.SauveSous(batch) != 0) {
            Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_ECRIRE_FICHIER_BATCH, 0));
            // Plans saved before the failure are in the file, so the result still says whether
            // there is something to refresh.
            return ajoute;
        }
        ajoute = true;
    }
    return ajoute;
}

bool CTreeUsers::RetireDuBatch()
{
    HTREEITEM choisi = GetSelectedItem();
    if (GetNumeroBranche(choisi) != B_BATCH) return false;
    CUser* u = GetUtilisateur(choisi);
    if (!u) return false;
    const CString batch = CheminBatchUtilisateur(u);
    NCGamme gamme;
    if (gamme.Charge(batch) != 0) return false;
    bool retire = false;
    for (HTREEITEM h : GetSelection()) {
        const CString d = GetCheminBatch(h);
        if (GetNumeroBranche(h) != B_BATCH || d.IsEmpty()) continue;
        // The position counts every node, including null ones and other types, because
        // SupprimeElement takes an index in the whole list. The loop is left right after the
        // deletion, when the current node no longer belongs to the list.
        int position = 0;
        for (NCNoeudListeD<NCGammeElement*>* n = gamme.GetListe().GetPremier(); n; n = n->Suivant(), ++position)
            if (n->valeur && n->valeur->GetType() == NCGammeElement::TYPE_GAMME &&
                PlanDuBatch(*u, n->valeur->GetNom()) == d) {
                gamme.SupprimeElement(position);
                retire = true;
                break;
            }
    }
    // The file is written once, after all the removals, and not at all when none was found.
    if (!retire) return false;
    if (gamme.SauveSous(batch) != 0) {
        Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_ECRIRE_FICHIER_BATCH, 0));
        return false;
    }
    return true;
}

bool CTreeUsers::DeplaceDansBatch(const CString& batch, HTREEITEM cible)
{
    NCFileSystem fs;
    const CString cheminCible = GetCheminBatch(cible);
    // The target has to be an entry with a known path, so dropping on the branch itself does
    // nothing.
    if (GetNumeroBranche(GetSelectedItem()) != B_BATCH || batch.IsEmpty() || !fs.Existe(batch) || cheminCible.IsEmpty())
        return false;
    CUser* u = GetUtilisateur(cible);
    if (!u) return false;
    // The paths are noted in selection order, which becomes the order of the entries at their new
    // place.
    std::vector<CString> choisis;
    for (HTREEITEM h : GetSelection())
        if (GetNumeroBranche(h) == B_BATCH && !GetCheminBatch(h).IsEmpty()) choisis.push_back(GetCheminBatch(h));
    // Finds the index of the target and that of the first selected plan, or -1 for either. The
    // indexes count all elements, not only plans, to suit InsereElement. The lambda serves before
    // the removal and again after it.
    auto indexCible = [&](NCGamme& g, int& iT, int& iS) {
        iT = iS = -1;
        int i = 0;
        for (NCNoeudListeD<NCGammeElement*>* n = g.GetListe().GetPremier(); n; n = n->Suivant(), ++i) {
            if (!n->valeur || n->valeur->GetType() != NCGammeElement::TYPE_GAMME) continue;
            const CString nom = PlanDuBatch(*u, n->valeur->GetNom());
            if (iT < 0 && nom == cheminCible) {
                iT = i;
                continue;
            }
            if (iS < 0 && std::find(choisis.begin(), choisis.end(), nom) != choisis.end()) iS = i;
            if (iT >= 0 && iS >= 0) break;
        }
    };
    NCGamme gamme;
    if (gamme.Charge(batch) != 0) return false;
    int iT = -1, iS = -1;
    indexCible(gamme, iT, iS);
    if (iT < 0 || iS < 0) return false;
    // The direction decides the side of the target. With A B C D, dropping A on C puts it after C
    // and gives B C A D; dropping D on B puts it before B and gives A D B C.
    const bool dessus = iS <= iT;
    // The removal writes the batch file, which is then loaded again: entries taken from above the
    // target have shifted its index, so it is looked up a second time.
    if (!RetireDuBatch()) return false;
    NCGamme apres;
    if (apres.Charge(batch) != 0) return false;
    int j = -1, inutile = -1;
    indexCible(apres, j, inutile);
    if (j < 0) return false;
    const bool dernier = j + 1 == int(apres.GetListe().GetNombre());
    bool insere = false;
    // After the last element there is no index to insert at, so the entries are appended, in their
    // own order.
    if (dernier && dessus) {
        for (const CString& c : choisis) {
            NCGammeElement* e = apres.CreerElement(NCGammeElement::TYPE_GAMME);
            if (!e) continue;
            e->SetNom(c);
            apres.AjouteElement(e);
            insere = true;
        }
    } else {
        // All entries go in at the same index, the last one first: to place X and Y at 2, Y is
        // inserted at 2 and X then pushes it to 3, so the order is kept.
        for (auto it = choisis.rbegin(); it != choisis.rend(); ++it) {
            apres.InsereElement(*it, NCGammeElement::TYPE_GAMME, dessus ? j + 1 : j);
            insere = true;
        }
    }
    // One write once every entry is back: a failed write is said, not taken for a move.
    if (insere && apres.SauveSous(batch) != 0) {
        Avertit(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_ECRIRE_FICHIER_BATCH, 0));
        return false;
    }
    return insere;
}

void CTreeUsers::OnDansBatch()
{
    if (AjouteAuBatch(CheminBatchUtilisateur(GetUtilisateur(GetSelectedItem())))) Rafraichit(nullptr, false);
}

void CTreeUsers::OnHorsBatch()
{
    if (RetireDuBatch()) Rafraichit(nullptr, false);
}

void CTreeUsers::OnOuvreBatch()
{
    if (CWnd* principale = GetFenetrePrincipale()) principale->SendMessage(WM_COMMAND, ID_BATCH_AJOUTER, 0);
}

void CTreeUsers::OnLanceBatch()
{
    if (CWnd* principale = GetFenetrePrincipale()) principale->SendMessage(WM_COMMAND, ID_BATCH_EXECUTER, 0);
}

// ---- plan archives ----

void CTreeUsers::OnImporter()
{
    HTREEITEM h = GetSelectedItem();
    if (!h || !GetUtilisateur(h) || !UtilisateurCourant) return;
    ClientEchange sansFenetres;
    // The archive is imported for the current user, whoever owns the selected item. Without a
    // client of its own, the tree uses a default one that lasts for the call.
    ImporteGamme(*UtilisateurCourant, m_pClientEchange ? *m_pClientEchange : sansFenetres);
    Rafraichit(h);
}

void CTreeUsers::OnExporter()
{
    HTREEITEM h = GetSelectedItem();
    // Under the results the same command makes a film; in the other branches it writes an archive
    // of the plan.
    if (h && GetNumeroBranche(h) == B_RESULTATS) {
        if (GetTypeItem(h) == FICHIER) ExporteFilm(GetCheminComplet(h));
        return;
    }
    CUser* proprietaire = h ? GetUtilisateur(h) : nullptr;
    if (!proprietaire || GetTypeItem(h) != FICHIER) return;
    NCGammeSelection plan;
    plan.Charge(GetCheminComplet(h));
    plan.SetNomFichier(GetCheminComplet(h));
    ClientEchange sansFenetres;
    // The owner of the item is passed, not the current user, since the item's path belongs to the
    // owner's folders.
    ExporteGamme(*proprietaire, &plan, m_pClientEchange ? *m_pClientEchange : sansFenetres);
}

void CTreeUsers::ExporteFilm(const CString& film)
{
    CSimuExport exporteur;
    CFileDialog dialogue(FALSE, nullptr, nullptr, OFN_HIDEREADONLY,
                         "AVI (*.avi) | *.avi|Tous les fichiers  (*.*) | *.*|", GetFenetrePrincipale());
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // without the cut, the e of the last piece would become part of the number.
    dialogue.m_ofn.lpstrTitle = "_S\xe9"
                                "lectionner un fichier \xe0 cr\xe9"
                                "er";
    dialogue.m_ofn.lpstrInitialDir = film;
    if (dialogue.DoModal() != IDOK || dialogue.GetPathName().IsEmpty()) return;
    // Nothing is written for a file that is no film, or an AVI film that cannot be made.
    const CString avi = dialogue.GetPathName();
    if (!exporteur.OuvreFilm(film.c_str())) return;
    if (!exporteur.CreeAVI(avi.c_str())) {
        // The output is closed before it is deleted, as Windows normally refuses to delete an open
        // file.
        exporteur.FermeAVI();
        NCFileSystem().SupprimeFichier(avi.c_str());
        return;
    }
    // The work is done in the condition: ExporteImage is called until it returns false, and the
    // film is then closed.
    while (exporteur.ExporteImage()) {}
    exporteur.FermeAVI();
}
