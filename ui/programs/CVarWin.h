#pragma once
// The watch window: one row per variable of every registered channel list (the variables
// tab of the information pane lists every variable of every channel at the plan's
// position), arrays unfolding into element rows. Selected rows are handed on to the
// selection window it is linked with.
//
// The windows built here have no controller of their own (the controller debugger and the
// initialisation page, which give one, are not part of this program yet): a typed name does
// not resolve and a typed value is refused, the row showing its value again.
#include "ui/programs/NCFenetreVariables.h"

class CVarSelectWin;

class CVarWin : public NCFenetreVariables {
    DECLARE_DYNAMIC(CVarWin)
public:
    enum { ID_LISTE = 152 };

    CVarWin();
    explicit CVarWin(CVarSelectWin* selection);

    CVarSelectWin* GetSelection() const { return m_pSelection; }

    // Every row removed; the blank row again.
    void Vide();
    // The channel's list registered, and a row added for each of its variables that has
    // elements.
    void EnregistreListe(int machine, int canal, NCListeMacroVar* liste);
    void AjouteVariable(int machine, int canal, const CMacroVar* v);
    // The current row removed with the rows shown below it; the blank row stays.
    void SupprimeLigneSelectionnee();
    // Makes the first selected row current: true when it is a variable row.
    bool IsLigneSelectionneeRacine();
    // Each selected row's variable handed to the selection window.
    void SelectionneVariables();

protected:
    LRESULT FinEdition(int ligne, int colonne, const char* texte) override;
    LRESULT OnTransmet(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CVarSelectWin* m_pSelection = nullptr;
};
