#pragma once
// The watch window: one row per variable of every registered channel list (the variables
// tab of the information pane lists every variable of every channel at the plan's
// position), arrays unfolding into element rows. Selected rows are handed on to the
// selection window it is linked with.
//
// In the VARS tab of the controller debugger the window is the debugger's: a typed name is
// looked up in the controller and watched from then on. Elsewhere it has no controller: a
// typed name does not resolve and a typed value is refused, the row showing its value again.
#include "ui/programs/NCFenetreVariables.h"

class CFrameDebug;
class CVarSelectWin;

class CVarWin : public NCFenetreVariables {
    DECLARE_DYNAMIC(CVarWin)
public:
    enum { ID_LISTE = 152 };

    CVarWin();
    explicit CVarWin(CVarSelectWin* selection);
    // The VARS tab of a debugger frame (the list in its debugger mode).
    explicit CVarWin(CFrameDebug* debogueur);

    CVarSelectWin* GetSelection() const { return m_pSelection; }

    // Every row removed; the blank row again.
    void Vide();
    // The channel's list registered, and a row added for each of its variables that has
    // elements.
    void EnregistreListe(int machine, int canal, NCListeMacroVar* liste);
    void AjouteVariable(int machine, int canal, const CMacroVar* v);
    // A watched name's row (debugger): the variable, or the element it names alone, or
    // neither ("?") when the name did not resolve.
    void AjouteNom(const char* nom, const CMacroVar* v, CValeur* valeur);
    // Rows that no longer point at the controller's variables (debugger, when the controller
    // runs on): element rows go, the others keep their name and last value text.
    void Fige();
    // The current row removed with the rows shown below it; the blank row stays.
    void SupprimeLigneSelectionnee();
    // Makes the first selected row current: true when it is a variable row (not the blank one).
    bool IsLigneSelectionneeRacine();
    // Each selected row's variable handed to the selection window.
    void SelectionneVariables();

protected:
    LRESULT FinEdition(int ligne, int colonne, const char* texte) override;
    LRESULT OnTransmet(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    LRESULT FinEditionDebogueur(int ligne, int colonne, const char* texte);

    CVarSelectWin* m_pSelection = nullptr;
    CFrameDebug* m_pDebogueur = nullptr;
};
