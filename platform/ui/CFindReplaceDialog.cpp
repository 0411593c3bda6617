/*
 * Shows a modeless find or replace dialog and reports each action to its owner. Create stores the
 * initial state and builds the window from Modele, and OnInitDialog copies that state into the
 * controls. Each button then ends in Notifie, which reads the controls back through LitChamps and
 * sends the registered message; the owner gets the dialog from GetNotifier and queries it. The
 * object deletes itself with its window, so it must be made with new.
 */
#include "platform/ui/CFindReplaceDialog.h"

#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/WinStyles.h"

IMPLEMENT_DYNAMIC(CFindReplaceDialog, CDialog)

BEGIN_MESSAGE_MAP(CFindReplaceDialog, CDialog)
ON_BN_CLICKED(CFindReplaceDialog::ID_REMPLACE, OnRemplace)
ON_BN_CLICKED(CFindReplaceDialog::ID_REMPLACE_TOUT, OnRemplaceTout)
END_MESSAGE_MAP()

namespace {

NCControleModele Controle(int id, const char* classe, const char* texte, RECT r, DWORD style)
{
    NCControleModele c;
    c.id = id;
    c.classe = classe;
    c.texte = texte;
    c.rect = r;
    c.style = WS_CHILD | WS_VISIBLE | style;
    return c;
}

// The two dialogs' layout, in dialog units.
NCModeleDialogue Modele(bool rechercheSeule)
{
    NCModeleDialogue m;
    m.rect = {0, 0, 240, rechercheSeule ? 62 : 94};
    m.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    m.titre = rechercheSeule ? "Find" : "Replace";
    auto& c = m.controles;
    c.push_back(Controle(-1, "Static", "Fi&nd what:", {4, 8, 50, 18}, 0));
    c.push_back(
        Controle(CFindReplaceDialog::ID_TEXTE, "Edit", "", {52, 6, 176, 18}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL));
    // Top of the first check box: 24 below the find field, or 42 when the replace field takes 24
    // to 36.
    int y = 24;
    if (!rechercheSeule) {
        c.push_back(Controle(-1, "Static", "Re&place with:", {4, 26, 50, 36}, 0));
        c.push_back(Controle(CFindReplaceDialog::ID_REMPLACEMENT, "Edit", "", {52, 24, 176, 36},
                             WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL));
        y = 42;
    }
    c.push_back(Controle(CFindReplaceDialog::ID_MOT, "Button", "Match &whole word only", {4, y, 110, y + 10},
                         WS_TABSTOP | BS_AUTOCHECKBOX));
    c.push_back(Controle(CFindReplaceDialog::ID_CASSE, "Button", "Match &case", {4, y + 14, 110, y + 24},
                         WS_TABSTOP | BS_AUTOCHECKBOX));
    if (rechercheSeule) {
        // WS_GROUP on Up alone opens a group that Down joins, so choosing one clears the other.
        c.push_back(Controle(CFindReplaceDialog::ID_HAUT, "Button", "&Up", {116, y, 146, y + 10},
                             WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON));
        c.push_back(
            Controle(CFindReplaceDialog::ID_BAS, "Button", "&Down", {116, y + 14, 146, y + 24}, BS_AUTORADIOBUTTON));
    }
    c.push_back(Controle(IDOK, "Button", "&Find Next", {182, 6, 236, 20}, WS_TABSTOP | BS_DEFPUSHBUTTON));
    int yb = 24;
    if (!rechercheSeule) {
        c.push_back(Controle(CFindReplaceDialog::ID_REMPLACE, "Button", "&Replace", {182, 24, 236, 38}, WS_TABSTOP));
        c.push_back(
            Controle(CFindReplaceDialog::ID_REMPLACE_TOUT, "Button", "Replace &All", {182, 42, 236, 56}, WS_TABSTOP));
        // Cancel goes 4 units below Replace All, which ends at 56.
        yb = 60;
    }
    c.push_back(Controle(IDCANCEL, "Button", "Cancel", {182, yb, 236, yb + 14}, WS_TABSTOP));
    return m;
}

// The same string yields the same message number, so an owner that registers FINDMSGSTRING
// recognises what is sent here.
UINT MessageRecherche() { return RegisterWindowMessage(FINDMSGSTRING); }

} // namespace

CFindReplaceDialog::CFindReplaceDialog() = default;

CFindReplaceDialog::~CFindReplaceDialog() = default;

// The members are set before CreateIndirect because OnInitDialog reads them. The mask drops action
// flags, so FindNext() and its like stay FALSE until a button is pressed. Without a parent no
// notification is sent.
BOOL CFindReplaceDialog::Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith, DWORD dwFlags,
                                CWnd* pParentWnd)
{
    m_bRechercheSeule = bFindDialogOnly != FALSE;
    m_sTexte = lpszFindWhat ? lpszFindWhat : "";
    m_sRemplacement = lpszReplaceWith ? lpszReplaceWith : "";
    m_dwFlags = dwFlags & (FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE);
    m_pProprietaire = pParentWnd;
    return CreateIndirect(Modele(m_bRechercheSeule), pParentWnd);
}

CFindReplaceDialog* CFindReplaceDialog::GetNotifier(LPARAM lParam)
{
    return reinterpret_cast<CFindReplaceDialog*>(lParam);
}

BOOL CFindReplaceDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(ID_TEXTE, m_sTexte);
    if (!m_bRechercheSeule) SetDlgItemText(ID_REMPLACEMENT, m_sRemplacement);
    CheckDlgButton(ID_MOT, (m_dwFlags & FR_WHOLEWORD) ? 1 : 0);
    CheckDlgButton(ID_CASSE, (m_dwFlags & FR_MATCHCASE) ? 1 : 0);
    if (m_bRechercheSeule) {
        CheckDlgButton(ID_BAS, (m_dwFlags & FR_DOWN) ? 1 : 0);
        CheckDlgButton(ID_HAUT, (m_dwFlags & FR_DOWN) ? 0 : 1);
    }
    return TRUE;
}

void CFindReplaceDialog::LitChamps()
{
    // With no controls to read, the last known values stay.
    if (!m_hWnd) return;
    GetDlgItemText(ID_TEXTE, m_sTexte);
    if (!m_bRechercheSeule) GetDlgItemText(ID_REMPLACEMENT, m_sRemplacement);
    DWORD drapeaux = 0;
    if (IsDlgButtonChecked(ID_MOT)) drapeaux |= FR_WHOLEWORD;
    if (IsDlgButtonChecked(ID_CASSE)) drapeaux |= FR_MATCHCASE;
    // The replace dialog always searches down.
    if (!m_bRechercheSeule || IsDlgButtonChecked(ID_BAS)) drapeaux |= FR_DOWN;
    m_dwFlags = drapeaux;
}

// m_dwFlags ends up with one action beside the options: Find Next, searching down with matching
// case, gives 1 + 4 + 8 = 0x0D. The mask matters when LitChamps returned early and the previous
// action is still there. SendMessage waits for the owner, which can query the dialog during the
// call. The owner object must outlive the dialog, as its pointer is read here.
void CFindReplaceDialog::Notifie(DWORD action)
{
    LitChamps();
    m_dwFlags = (m_dwFlags & (FR_DOWN | FR_WHOLEWORD | FR_MATCHCASE)) | action;
    if (m_pProprietaire && m_pProprietaire->m_hWnd)
        m_pProprietaire->SendMessage(MessageRecherche(), 0, reinterpret_cast<LPARAM>(this));
}

// The base OnOK is not called, so the dialog stays open for the next search.
void CFindReplaceDialog::OnOK() { Notifie(FR_FINDNEXT); }

// The owner is told first, while the dialog and its fields still exist, and should drop its
// pointer then. DestroyWindow leads to PostNcDestroy, which deletes this object, so no member may
// be touched after it.
void CFindReplaceDialog::OnCancel()
{
    Notifie(FR_DIALOGTERM);
    DestroyWindow();
}

// A modeless dialog made with new goes with its window.
void CFindReplaceDialog::PostNcDestroy() { delete this; }
