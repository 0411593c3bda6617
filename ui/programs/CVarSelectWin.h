#pragma once
// The selection window: only the variables the user chose, by typing a name in the blank
// row or by sending rows from the watch window, with their values at the plan's position.
// Each chosen variable is kept as a frozen copy with its location; every rebuild after a
// change of position takes fresh copies from the registered lists, and a chosen variable
// that is no longer found stays listed with the value NULL. Rows show the window's own
// copies, never a simulation state's variables, so no row outlives what it shows.
#include "controller/builtins/MacroVarLocalise.h"
#include "ui/programs/NCFenetreVariables.h"

class CVarSelectWin : public NCFenetreVariables {
    DECLARE_DYNAMIC(CVarSelectWin)
public:
    enum { ID_LISTE = 153 };

    CVarSelectWin();

    // Every row removed and, when oublie is set, the chosen list emptied; the blank row again.
    void Vide(bool oublie);
    void EnregistreListe(int machine, int canal, NCListeMacroVar* liste);
    void AjouteVariable(int machine, int canal, const CMacroVar* v);
    // The rows rebuilt from the registered lists of the new position.
    void Reconstruit();
    // Each selected row removed with the rows shown below it.
    void SupprimeSelection();
    const ListeMacroVarLocalise& GetChoix() const { return m_choix; }

protected:
    LRESULT FinEdition(int ligne, int colonne, const char* texte) override;
    // The rows show copies: a value typed there would change nothing.
    bool IsEditionValeurPermise(const LigneVariable*) const override { return false; }
    // The rows keep the order in which they were chosen; a header click only records the
    // sort column and direction.
    bool IsTriActif() const override { return false; }
    LRESULT OnRetireSelection(WPARAM wParam, LPARAM lParam);
    LRESULT OnRetireTout(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The chosen copy of a variable appended, its row pointed at it.
    const CMacroVar* Choisit(int machine, int canal, const CMacroVar& v);

    ListeMacroVarLocalise m_choix;
};
