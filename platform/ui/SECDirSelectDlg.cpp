/*
 * Shows a modal folder chooser built from a template in memory and hands back the folder that OK
 * accepted. Ouvre is the centre: the start folder, a double click, Return in the list and a change
 * of drive all go through it, and it refreshes the edit, the path line, the list and the drive box
 * together from m_strCourant. Paths are held in Windows form and turned into host paths just where
 * the disk is read. A single click changes the edit alone, and OnOK judges the edit's text, not
 * the list's selection.
 */
#include "platform/ui/SECDirSelectDlg.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ui/CComboBox.h"
#include "platform/ui/ChampsChemin.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/TextesCouche.h"
#include "platform/win32/TexteAffiche.h"
#include "platform/win32/WinFile.h"

IMPLEMENT_DYNAMIC(SECDirSelectDlg, CDialog)

BEGIN_MESSAGE_MAP(SECDirSelectDlg, CDialog)
ON_LBN_DBLCLK(SECDIR_DOSSIERS, OnDoubleClicDossier)
ON_LBN_SELCHANGE(SECDIR_DOSSIERS, OnChoixDossier)
ON_CBN_SELCHANGE(SECDIR_LECTEURS, OnChoixLecteur)
END_MESSAGE_MAP()

namespace {

// The list entry that goes up one level. OuvreSelection and OnChoixDossier recognise it by its
// text, so it must never match a real subfolder; QDir::NoDotAndDotDot in Ouvre keeps the host's
// own ".." out of the list.
constexpr const char* PARENT = "..";

// The chooser's own texts, in English and in French.
struct TexteChoix {
    UINT id;
    const char* anglais;
    const char* francais;
};
// Searched by id, so the order of the rows is free. In "R\xe9seau" the escape ends at the "s"
// because that is no hexadecimal digit; a letter from a to f there would be read as part of the
// character.
const TexteChoix TEXTES_CHOIX[] = {
    {SECDIR_IDS_TITRE, "Choose a folder", "Choisir un dossier"},
    {SECDIR_IDS_NOM, "Folder &name:", "&Nom du dossier :"},
    {SECDIR_IDS_DOSSIERS, "&Folders:", "&Dossiers :"},
    {SECDIR_IDS_LECTEURS, "Dri&ves:", "&Lecteurs :"},
    {SECDIR_IDS_ANNULER, "Cancel", "Annuler"},
    {SECDIR_IDS_AIDE, "&Help", "&Aide"},
    {SECDIR_IDS_RESEAU, "Net&work...", "&R\xe9seau..."},
    {SECDIR_IDS_DOSSIER_ABSENT, "The folder %s does not exist.", "Le dossier %s n'existe pas."},
};

CString Texte(UINT id)
{
    for (const TexteChoix& t : TEXTES_CHOIX)
        if (t.id == id) return TexteCouche(id, t.anglais, t.francais);
    // An id that is not in the table gives an empty text, not an error.
    return CString();
}

// Rectangles are left, top, right, bottom, so OK at {167, 6, 217, 20} is 50 wide and 14 high. The
// drive box reaches down to 200 in a dialog 160 high because the height of a Win32 drop-down
// counts its opened list.
NCModeleDialogue ModeleChoixDossier(const CString& titre)
{
    NCModeleDialogue m;
    m.rect = {0, 0, 224, 160};
    m.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    m.titre = titre.IsEmpty() ? Texte(SECDIR_IDS_TITRE) : titre;
    m.taillePolice = 8;
    m.police = "MS Sans Serif";
    const DWORD enfant = WS_CHILD | WS_VISIBLE;
    // The folder list needs LBS_NOTIFY, without which a Win32 list box sends neither the selection
    // nor the double-click notification of the message map. It has no LBS_SORT, so entries stay in
    // the order Ouvre adds them, with ".." first. Help and Network start disabled.
    m.controles = {
        {SECDIR_ETIQUETTE_NOM, "Static", Texte(SECDIR_IDS_NOM), {7, 6, 157, 14}, enfant, 0},
        {SECDIR_NOM, "Edit", "", {7, 16, 157, 28}, enfant | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
        {SECDIR_ETIQUETTE_DOSSIERS, "Static", Texte(SECDIR_IDS_DOSSIERS), {7, 34, 157, 42}, enfant, 0},
        {SECDIR_CHEMIN_COURANT, "Static", "", {7, 44, 157, 52}, enfant, 0},
        {SECDIR_DOSSIERS,
         "ListBox",
         "",
         {7, 54, 157, 122},
         enfant | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY,
         0},
        {SECDIR_ETIQUETTE_LECTEURS, "Static", Texte(SECDIR_IDS_LECTEURS), {7, 126, 157, 134}, enfant, 0},
        {SECDIR_LECTEURS, "ComboBox", "", {7, 136, 157, 200}, enfant | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0},
        {IDOK, "Button", "OK", {167, 6, 217, 20}, enfant | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {IDCANCEL, "Button", Texte(SECDIR_IDS_ANNULER), {167, 23, 217, 37}, enfant | WS_TABSTOP, 0},
        {SECDIR_AIDE, "Button", Texte(SECDIR_IDS_AIDE), {167, 40, 217, 54}, enfant | WS_TABSTOP | WS_DISABLED, 0},
        {SECDIR_RESEAU, "Button", Texte(SECDIR_IDS_RESEAU), {167, 136, 217, 150}, enfant | WS_TABSTOP | WS_DISABLED, 0},
    };
    return m;
}

// The folder above a Windows-form folder ("C:\a\b" gives "C:\a", "C:\a" gives "C:\").
CString Parent(const CString& dossier)
{
    const int barre = dossier.ReverseFind('\\');
    // Without a backslash there is nothing above: the folder is its own parent, as a drive root
    // is.
    if (barre < 0) return dossier;
    // A backslash at index 2 or before belongs to the root and is kept: for "C:\a" barre is 2 and
    // Left(3) gives "C:\", not the bare "C:".
    if (barre <= 2) return dossier.Left(barre + 1);
    return dossier.Left(barre);
}

// Avoids a doubled separator below a root: "C:\" and "a" give "C:\a", while "C:\a" and "b" give
// "C:\a\b".
CString Enfant(const CString& dossier, const CString& nom)
{
    return dossier.Right(1) == "\\" ? dossier + nom : dossier + "\\" + nom;
}

// Asks the disk through the host path; a path with no host form counts as no folder.
bool EstDossier(const CString& dossier)
{
    const CString hote = CheminHote(dossier);
    return !hote.IsEmpty() && QFileInfo(QString::fromUtf8(hote.c_str())).isDir();
}

// A Windows-form folder with its separators made backslashes and no trailing one (the root
// of a drive keeps it); a folder typed in the host's form ("/home/ana") is taken in the
// Windows form, its drive included.
CString Normalise(CString dossier)
{
    dossier = CheminTape(dossier);
    // Slashes must be turned before the trimming below, which looks for backslashes alone:
    // "C:/a/b/" becomes "C:\a\b\" and then "C:\a\b". The length limit of 3 stops the trimming at
    // "C:\".
    dossier.Replace('/', '\\');
    while (dossier.GetLength() > 3 && dossier.Right(1) == "\\") dossier = dossier.Left(dossier.GetLength() - 1);
    // A bare drive such as "C:" is given its root, "C:\", so that Parent and Enfant can work on
    // it.
    if (dossier.GetLength() == 2 && dossier[1] == ':') dossier += "\\";
    return dossier;
}

} // namespace

// Null texts become empty ones: an empty title later selects the built-in one, and an empty start
// folder makes OnInitDialog begin in the current directory.
SECDirSelectDlg::SECDirSelectDlg(LPCTSTR lpszTitle, DWORD dwFlags, LPCTSTR lpszInitialDir, CWnd* pParentWnd)
    : m_dwFlags(dwFlags), m_strTitre(lpszTitle ? lpszTitle : ""), m_strCourant(lpszInitialDir ? lpszInitialDir : "")
{
    m_pParentWnd = pParentWnd;
}

SECDirSelectDlg::~SECDirSelectDlg() = default;

NCModeleDialogue SECDirSelectDlg::Modele() const { return ModeleChoixDossier(m_strTitre); }

// Modele is virtual and is asked at each call, so a derived chooser's template is the one run.
INT_PTR SECDirSelectDlg::DoModal() { return ExecuteModele(Modele()); }

BOOL SECDirSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* lecteurs = dynamic_cast<CComboBox*>(GetDlgItem(SECDIR_LECTEURS))) {
        // The drives go in before the first Ouvre, which selects the current one among them. A
        // letter without a root in the drive table is left out, and entries are in lower case,
        // such as "c:".
        for (char l = 'a'; l <= 'z'; ++l)
            if (!RacineLecteur(l).IsEmpty()) lecteurs->AddString(CString(l) + ":");
    }
    CString depart = Normalise(m_strCourant);
    // A missing or stale start folder falls back to the process's current directory, and if that
    // cannot be opened either, to "C:\".
    if (depart.IsEmpty() || !EstDossier(depart)) depart = CheminWindows(QDir::currentPath().toUtf8().constData());
    if (!Ouvre(depart)) Ouvre("C:\\");
    return TRUE;
}

bool SECDirSelectDlg::Ouvre(const CString& dossier)
{
    const CString d = Normalise(dossier);
    // Refused before anything changes, so after false the current folder and the controls are as
    // they were.
    if (!EstDossier(d)) return false;
    m_strCourant = d;
    // The edit shows the folder as the line under it does, as the system writes it; what is
    // typed there in either form is taken back in the Windows form by OK.
    SetDlgItemText(SECDIR_NOM, TexteAffiche(d));
    SetDlgItemText(SECDIR_CHEMIN_COURANT, d);
    if (auto* liste = dynamic_cast<CListBox*>(GetDlgItem(SECDIR_DOSSIERS))) {
        liste->ResetContent();
        // Only a root equals its own parent, so "C:\" gets no ".." while "C:\a" does.
        if (Parent(d) != d) liste->AddString(PARENT);
        const QDir hote(QtCheminHote(d));
        for (const QString& nom : hote.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
            liste->AddString(TexteDeQt(nom));
    }
    // The first two characters are the drive, "C:" for "C:\a", which has the shape of the box's
    // entries; -1 starts the search at the top.
    if (auto* lecteurs = dynamic_cast<CComboBox*>(GetDlgItem(SECDIR_LECTEURS))) lecteurs->SelectString(-1, d.Left(2));
    return true;
}

void SECDirSelectDlg::OuvreSelection()
{
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(SECDIR_DOSSIERS));
    // No selection is given as a negative index, so Return in a list with nothing selected does
    // nothing.
    if (!liste || liste->GetCurSel() < 0) return;
    CString nom;
    // The name is copied out first because Ouvre empties the list.
    liste->GetText(liste->GetCurSel(), nom);
    Ouvre(nom == PARENT ? Parent(m_strCourant) : Enfant(m_strCourant, nom));
}

void SECDirSelectDlg::OnDoubleClicDossier() { OuvreSelection(); }

// Only proposes the folder in the edit, where OK will find it; m_strCourant and the list stay on
// the folder being shown.
void SECDirSelectDlg::OnChoixDossier()
{
    auto* liste = dynamic_cast<CListBox*>(GetDlgItem(SECDIR_DOSSIERS));
    if (!liste || liste->GetCurSel() < 0) return;
    CString nom;
    liste->GetText(liste->GetCurSel(), nom);
    SetDlgItemText(SECDIR_NOM, TexteAffiche(nom == PARENT ? Parent(m_strCourant) : Enfant(m_strCourant, nom)));
}

void SECDirSelectDlg::OnChoixLecteur()
{
    auto* lecteurs = dynamic_cast<CComboBox*>(GetDlgItem(SECDIR_LECTEURS));
    if (!lecteurs || lecteurs->GetCurSel() < 0) return;
    CString lecteur;
    lecteurs->GetLBText(lecteurs->GetCurSel(), lecteur);
    // Case is ignored because entries read "c:" where the current folder may read "C:". Choosing
    // the drive already shown keeps the current folder instead of jumping to its root.
    if (lecteur.Left(2).CompareNoCase(m_strCourant.Left(2)) != 0) Ouvre(lecteur + "\\");
}

BOOL SECDirSelectDlg::PreTranslateMessage(MSG* pMsg)
{
    // Return in the folder list opens the folder rather than closing the dialog.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        CWnd* liste = GetDlgItem(SECDIR_DOSSIERS);
        if (liste && FromHandle(pMsg->hwnd) == liste) {
            OuvreSelection();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// Judges the text of the edit, whether typed or put there by a selection. An empty text is refused
// like a missing folder, and the dialog then stays open with the focus in the edit.
void SECDirSelectDlg::OnOK()
{
    CString texte;
    GetDlgItemText(SECDIR_NOM, texte);
    texte.Trim();
    const CString dossier = Normalise(texte);
    if (dossier.IsEmpty() || !EstDossier(dossier)) {
        // The folder is put in by hand: what the user typed is no format.
        CString message = Texte(SECDIR_IDS_DOSSIER_ABSENT);
        const int place = message.Find("%s");
        // Cuts out the two characters of "%s": in "The folder %s does not exist." place is 11, so
        // the text goes on from 13. A "%" in the typed name is thus left as it is.
        if (place >= 0) message = message.Left(place) + texte + message.Mid(place + 2);
        MessageBox(message, nullptr, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* nom = GetDlgItem(SECDIR_NOM)) nom->SetFocus();
        return;
    }
    // Set here alone, so GetPath stays empty after a cancel on a new dialog.
    m_strChemin = dossier;
    EndDialog(IDOK);
}
