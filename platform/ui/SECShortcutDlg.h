#pragma once
// The toolkit's keyboard-shortcut dialog, over the dialog template 20507 of the program's
// resources: the commands by name (id, name, description), the shortcuts of the selected
// command, and the buttons that create one (the next key pressed, with its Ctrl, Shift and
// Alt state), remove the selected one and reset them all to the table given as the default.
// The table is a list of accelerator entries; OK keeps the edited one (IsModifie).
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/NCModuleRessources.h"

class CFrameWnd;
class CMenu;

class SECShortcutDlg : public CDialog {
public:
    enum {
        IDD = 20507,
        IDC_CREER = 43063,
        IDC_SUPPRIMER = 43064,
        IDC_RACCOURCIS = 43065,
        IDC_DESCRIPTION = 43066,
        IDC_TOUT = 43067,
        IDC_COMMANDES = 43068,
    };
    struct Commande {
        UINT id = 0;
        CString nom;
        CString description;
    };

    explicit SECShortcutDlg(CWnd* pParent = nullptr);

    // The commands of a menu bar, each named "Menu:Item" ("Menu:Popup:Item" inside a nested
    // popup) with the frame's prompt as its description; one entry a command.
    void ChargeCommandes(const CMenu& barre, const CFrameWnd* cadre);
    std::vector<Commande>& GetCommandes() { return m_commandes; }
    // The table edited and the one "Reset all" goes back to.
    void SetTable(const std::vector<ACCEL>& table, const std::vector<ACCEL>& defaut);
    const std::vector<ACCEL>& GetTable() const { return m_table; }
    bool IsModifie() const { return m_bModifie; }
    // While true, the next key pressed becomes a shortcut of the selected command.
    bool IsCapture() const { return m_bCapture; }
    // The shortcut's keys as the menus show them: "Ctrl+Shift+F5".
    static CString TexteRaccourci(const ACCEL& raccourci);
    // The entries of an accelerator table (none for a null one).
    static std::vector<ACCEL> EntreesTable(HACCEL table);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The command list filled again from the commands whose names are not blank, each with
    // its command id as its data.
    void RemplitListe();
    // The text the description shows while it waits for the new shortcut's keys.
    virtual CString GetTexteCapture() const { return "Press the new shortcut's keys (Escape: none)"; }
    // The question before a shortcut of another command moves to the chosen one: the keys,
    // the command that has them, the one that would take them.
    virtual CString GetTexteReaffectation(const CString& touches, const CString& ancienne,
                                          const CString& nouvelle) const
    {
        return touches + " is the shortcut of " + ancienne + ". Give it to " + nouvelle + "?";
    }

private:
    UINT CommandeChoisie() const;
    void AfficheCommande();
    // The key pressed becomes a shortcut of the chosen command; a key of another command
    // leaves that command when the user says yes to the question, and stays otherwise.
    void AjouteRaccourci(BYTE etat, WORD touche);
    // The command's name in the list; its number when it has none.
    CString NomCommande(UINT id) const;

    CListBox m_commandesListe;
    CListBox m_raccourcis;
    std::vector<Commande> m_commandes;
    std::vector<ACCEL> m_table, m_defaut;
    bool m_bModifie = false;
    bool m_bCapture = false;
};
