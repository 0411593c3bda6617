/*
 * Edits a copy of an accelerator table, one command at a time. ChargeCommandes and SetTable supply
 * the data before the dialog opens; OnInitDialog then attaches the two list boxes and fills them.
 * The handlers change m_table and finish in AfficheCommande, which rebuilds the shortcut list from
 * it. Creating a shortcut spans two messages: the button sets m_bCapture, then PreTranslateMessage
 * takes the next key that is not a modifier.
 */
#include "platform/ui/SECShortcutDlg.h"

#include <algorithm>

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/NCAccelerateurs.h"
#include "platform/ui/WinTouches.h"

namespace {

// The name of a key the menus show.
CString NomTouche(WORD touche)
{
    CString t;
    if (touche >= VK_F1 && touche <= VK_F24) {
        t.Format("F%d", touche - VK_F1 + 1);
        return t;
    }
    // The virtual-key codes of digits and letters are their ASCII codes, so the code serves as the
    // character.
    if ((touche >= '0' && touche <= '9') || (touche >= 'A' && touche <= 'Z')) return CString(char(touche), 1);
    switch (touche) {
    case VK_BACK: return "Backspace";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDown";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Ins";
    case VK_DELETE: return "Del";
    case VK_PAUSE: return "Pause";
    default: break;
    }
    // A key without a name here shows its code: 186 gives "#186".
    t.Format("#%d", int(touche));
    return t;
}

bool IsModificateur(WPARAM touche) { return touche == VK_SHIFT || touche == VK_CONTROL || touche == VK_MENU; }

} // namespace

SECShortcutDlg::SECShortcutDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CString SECShortcutDlg::TexteRaccourci(const ACCEL& r)
{
    CString t;
    if (r.fVirt & FCONTROL) t += "Ctrl+";
    if (r.fVirt & FSHIFT) t += "Shift+";
    if (r.fVirt & FALT) t += "Alt+";
    // Without FVIRTKEY the entry's key is a character code, not a virtual key, and is shown as
    // that character.
    return t + ((r.fVirt & FVIRTKEY) ? NomTouche(r.key) : CString(char(r.key), 1));
}

std::vector<ACCEL> SECShortcutDlg::EntreesTable(HACCEL table)
{
    // The call without a buffer only returns the number of entries; the second one copies them.
    const int n = table ? CopyAcceleratorTable(table, nullptr, 0) : 0;
    std::vector<ACCEL> entrees(size_t(std::max(n, 0)));
    if (n > 0) CopyAcceleratorTable(table, entrees.data(), n);
    return entrees;
}

void SECShortcutDlg::ChargeCommandes(const CMenu& barre, const CFrameWnd* cadre)
{
    m_commandes.clear();
    // A lambda cannot name itself, so it receives itself as its first argument in order to recurse
    // into the popups.
    const auto parcourt = [&](auto& soi, const CMenu& menu, const CString& chemin) -> void {
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString texte;
            menu.GetMenuString(i, texte, MF_BYPOSITION);
            // The shortcut a menu shows after its tab is not part of the name.
            if (const int tab = texte.Find('\t'); tab >= 0) texte = texte.Left(tab);
            const CString nom = chemin.IsEmpty() ? texte : chemin + ":" + texte;
            if (CMenu* sous = menu.GetSubMenu(int(i))) {
                soi(soi, *sous, nom);
                continue;
            }
            const UINT id = menu.GetMenuItemID(int(i));
            // Separators have no command id, and an item placed directly on the bar has an empty
            // path; neither is listed.
            if (id == 0 || id == UINT(-1) || chemin.IsEmpty()) continue;
            // A command found in several menus keeps the name of the first place it was met.
            if (std::any_of(m_commandes.begin(), m_commandes.end(), [id](const Commande& c) { return c.id == id; }))
                continue;
            Commande c;
            c.id = id;
            c.nom = nom;
            if (cadre) cadre->GetMessageString(id, c.description);
            m_commandes.push_back(c);
        }
    };
    parcourt(parcourt, barre, CString());
}

void SECShortcutDlg::SetTable(const std::vector<ACCEL>& table, const std::vector<ACCEL>& defaut)
{
    m_table = table;
    m_defaut = defaut;
    m_bModifie = false;
}

BOOL SECShortcutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_commandesListe.SubclassDlgItem(IDC_COMMANDES, this);
    m_raccourcis.SubclassDlgItem(IDC_RACCOURCIS, this);
    RemplitListe();
    return TRUE;
}

void SECShortcutDlg::RemplitListe()
{
    // The list has no window before OnInitDialog, and there is nothing to fill until then.
    if (!m_commandesListe.m_hWnd) return;
    m_commandesListe.ResetContent();
    for (const Commande& c : m_commandes) {
        CString nom = c.nom;
        nom.TrimLeft();
        if (nom.IsEmpty()) continue;
        // The id travels with the item because positions in the list need not match m_commandes:
        // blank names are skipped.
        m_commandesListe.SetItemData(m_commandesListe.AddString(nom), c.id);
    }
    if (m_commandesListe.GetCount() > 0) m_commandesListe.SetCurSel(0);
    AfficheCommande();
}

UINT SECShortcutDlg::CommandeChoisie() const
{
    const int i = m_commandesListe.m_hWnd ? m_commandesListe.GetCurSel() : -1;
    // 0 means that no command is selected; the callers test for it before they change anything.
    return i < 0 ? 0 : UINT(m_commandesListe.GetItemData(i));
}

void SECShortcutDlg::AfficheCommande()
{
    const UINT id = CommandeChoisie();
    CString description;
    for (const Commande& c : m_commandes)
        if (c.id == id) description = c.description;
    // The prompt replaces the description during a capture, so m_bCapture must have its new value
    // before this method is called.
    SetDlgItemText(IDC_DESCRIPTION, m_bCapture ? GetTexteCapture() : description);
    if (!m_raccourcis.m_hWnd) return;
    m_raccourcis.ResetContent();
    // Each item carries its rank in m_table, which the remove button uses. The ranks go stale as
    // soon as the table changes, so a change must be followed by a call of this method.
    for (size_t i = 0; i < m_table.size(); ++i)
        if (m_table[i].cmd == id) m_raccourcis.SetItemData(m_raccourcis.AddString(TexteRaccourci(m_table[i])), i);
    if (m_raccourcis.GetCount() > 0) m_raccourcis.SetCurSel(0);
    if (CWnd* b = GetDlgItem(IDC_SUPPRIMER)) b->EnableWindow(m_raccourcis.GetCount() > 0);
    if (CWnd* b = GetDlgItem(IDC_CREER)) b->EnableWindow(id != 0);
}

void SECShortcutDlg::AjouteRaccourci(BYTE etat, WORD touche)
{
    const UINT id = CommandeChoisie();
    if (!id) return;
    // The state bits join the virtual-key flag: Ctrl+Shift gives 0x08 | 0x04 | 0x01 = 0x0D.
    const BYTE virt = BYTE(FVIRTKEY | etat);
    // The modifiers must match exactly, so Ctrl+S and Ctrl+Shift+S are different shortcuts. Other
    // flag bits are ignored, and entries for characters do not match.
    const auto memesTouches = [&](const ACCEL& a) {
        return (a.fVirt & (FCONTROL | FSHIFT | FALT)) == etat && a.key == touche && (a.fVirt & FVIRTKEY);
    };
    for (const ACCEL& a : m_table) {
        if (!memesTouches(a)) continue;
        if (a.cmd == id) return; // the command has these keys already
        const CString question = GetTexteReaffectation(TexteRaccourci(a), NomCommande(a.cmd), NomCommande(id));
        // Anything but a yes leaves the table as it was, since nothing has been erased yet.
        if (MessageBox(question, nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        break;
    }
    // All entries with these keys go before the new one is added, which leaves one owner for them.
    // If Ctrl+S belonged to command 100 and is given to 200, the entry of 100 disappears and one
    // for 200 is appended.
    m_table.erase(std::remove_if(m_table.begin(), m_table.end(), memesTouches), m_table.end());
    m_table.push_back(ACCEL{virt, touche, WORD(id)});
    m_bModifie = true;
}

CString SECShortcutDlg::NomCommande(UINT id) const
{
    for (const Commande& c : m_commandes)
        if (c.id == id) {
            CString nom = c.nom;
            nom.Trim();
            // The mnemonic marks are still in the stored name: "&File:&Open" reads "File:Open" in
            // the question.
            nom.Remove('&');
            if (!nom.IsEmpty()) return nom;
        }
    CString numero;
    numero.Format("%u", id);
    return numero;
}

BOOL SECShortcutDlg::PreTranslateMessage(MSG* pMsg)
{
    // Keys pressed with Alt held arrive as WM_SYSKEYDOWN. Taking them here, ahead of the base
    // class, lets Tab or Enter become a shortcut instead of acting on the dialog.
    if (m_bCapture && pMsg && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)) {
        // A modifier alone is swallowed and the capture goes on, so pressing Ctrl and then S ends
        // with S.
        if (IsModificateur(pMsg->wParam)) return TRUE;
        // The capture ends before AjouteRaccourci can open its question, and before
        // AfficheCommande chooses between prompt and description.
        m_bCapture = false;
        if (pMsg->wParam != VK_ESCAPE) {
            BYTE etat = 0;
            // A negative state means that the key is down.
            if (GetKeyState(VK_CONTROL) < 0) etat |= FCONTROL;
            if (GetKeyState(VK_SHIFT) < 0) etat |= FSHIFT;
            if (GetKeyState(VK_MENU) < 0) etat |= FALT;
            AjouteRaccourci(etat, WORD(pMsg->wParam));
        }
        AfficheCommande();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL SECShortcutDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_COMMANDES && code == LBN_SELCHANGE) {
        // Selecting another command abandons a capture in progress, so the next key cannot go to a
        // command chosen later.
        m_bCapture = false;
        AfficheCommande();
        return TRUE;
    }
    if (code == BN_CLICKED) switch (id) {
        case IDC_CREER:
            // Without a selected command there is nothing to give the keys to, and no capture
            // starts.
            m_bCapture = CommandeChoisie() != 0;
            AfficheCommande();
            if (m_commandesListe.m_hWnd) m_commandesListe.SetFocus();
            return TRUE;
        case IDC_SUPPRIMER: {
            const int i = m_raccourcis.m_hWnd ? m_raccourcis.GetCurSel() : -1;
            if (i < 0) return TRUE;
            const size_t rang = size_t(m_raccourcis.GetItemData(i));
            if (rang < m_table.size()) m_table.erase(m_table.begin() + long(rang));
            m_bModifie = true;
            AfficheCommande();
            return TRUE;
        }
        case IDC_TOUT:
            // Replaces the shortcuts of every command, not just the selected one, and counts as a
            // change even if the tables were equal.
            m_table = m_defaut;
            m_bModifie = true;
            m_bCapture = false;
            AfficheCommande();
            return TRUE;
        default: break;
        }
    return CDialog::OnCommand(wParam, lParam);
}
