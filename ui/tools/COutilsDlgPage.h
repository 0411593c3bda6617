#pragma once
// The base of the tool-library dialog's pages and of their sub-dialogs: it finds the host
// dialog through its parent windows on every event, and keeps keys from closing anything
// (the preview's key bindings first, then Enter to the next control; Ctrl, Delete and
// Escape to the focused control).
#include "platform/ui/CDialog.h"

class COutilsDlg;
class CPorteFormes;
class NCOutil;

class COutilsDlgPage : public CDialog {
public:
    COutilsDlgPage() = default;

    // The host, searched among the ancestors; null outside a tool-library dialog.
    COutilsDlg* GetHote() const;
    // The page among the ancestors that gives its sub-dialogs their object; null when none.
    CPorteFormes* GetPorteFormes() const;
    // The host's selected row is its list's current row (a shape button acts only then).
    bool IsLigneCourante() const;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // After its placement sub-dialog moved a part (a holder, extension, probe or accessory):
    // the part and its assembly are marked modified, so that the library is saved with it,
    // the part's outline is rebuilt and the assembly recomputed.
    static void ApresPlacement(NCOutil* partie);

protected:
    // Creates a sub-dialog of template idd, hidden, at the rectangle of the control idCadre.
    void CreeSousDialogue(CDialog& sous, UINT idd, int idCadre);
    // A page has no OK or Cancel of its own.
    void OnOK() override {}
    void OnCancel() override {}
};
