#pragma once
// The MACROS tab of the controller debugger: one row per macro of the controller, with a
// Debug check box that switches the debugging of that macro.
#include "platform/ui/CWnd.h"
#include "ui/programs/CListCtrlCheckboxB.h"

class CUlvo;

class CMacWin : public CWnd {
    DECLARE_DYNAMIC(CMacWin)
public:
    enum { ID_LISTE = 1, COLONNE_DEBUG = 1 };

    // Refills the rows from the controller's macro table.
    void Remplit(CUlvo* ulvo);
    // A click changed the Debug cell of a row: the macro's debug flag follows it.
    void ChangeDebug(int ligne, int colonne);
    CListCtrlCheckboxB& GetListe() { return m_liste; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    static void RappelDebug(void* proprietaire, int ligne, int colonne);
    CListCtrlCheckboxB m_liste;
};
