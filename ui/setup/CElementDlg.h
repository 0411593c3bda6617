#pragma once
// The base of the element pages of a definition page: a child dialog that shows the current
// element in its fields and writes every field into the element when it loses the focus.
// Keys go first to the object dialog's preview; Enter moves to the next field and closes
// nothing; Escape and Delete go to the focused field.
#include "platform/ui/CDialog.h"

class CDefinitionObjetDlg;
class CUser;
class NCObjetElement;

class CElementDlg : public CDialog {
public:
    CElementDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition);

    // Shows the current element; the page keeps its content without one.
    virtual void Rafraichit() = 0;
    // The fields hold a usable shape (box and cylinder pages).
    virtual bool IsValide() { return true; }

protected:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}
    NCObjetElement* Element() const;
    // Writes the text only when it differs, so the caret of an unchanged field stays put.
    void EcritChamp(int id, float valeur);
    float LitChamp(int id) const;
    // The user whose folders the page browses: the object dialog's, else the current user.
    CUser* Utilisateur() const;
    // A name made a full path in that folder slot of the user, and a path made relative to it
    // when it lies inside (a relative name is taken in the slot first).
    CString CheminComplet(int dossier, const CString& nom) const;
    CString CheminRelatif(int dossier, const CString& chemin) const;

    CDefinitionObjetDlg* m_pDefinition;
};
