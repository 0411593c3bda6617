#pragma once
// The variables tab of the information pane: the watch window over every variable of every
// channel at the plan's position, under a band whose button hands the selected rows to the
// selection tab.
#include <memory>
#include <vector>

#include "controller/values/CMacroVar.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CStatic.h"
#include "ui/programs/CVarWin.h"

class NCEtat;

class COngletVariables : public CVarWin {
    DECLARE_DYNCREATE(COngletVariables)
public:
    enum { ID_AJOUTE = 154, BITMAP_AJOUTE = 915 };

    COngletVariables() = default;
    explicit COngletVariables(CVarSelectWin* selection) : CVarWin(selection) {}

    // Both tabs brought to the state's position: this one lists every variable of every
    // channel, the selection tab takes fresh copies of its chosen variables. What both
    // register is this tab's own copy of the state's lists, so no row or registration points
    // into a state that the run or the next position changes or frees.
    void Synchronise(NCEtat* etat);

    CButton& GetBoutonAjoute() { return m_bouton; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnAjoute();
    DECLARE_MESSAGE_MAP()

    int m_hauteur_bande = 20;
    int m_largeur_bouton = 90;

private:
    // The copy of the channels' lists at the last synchronisation.
    NCListeMacroVar* CopieListe(NCListeMacroVar& liste);

    CStatic m_bande;
    CButton m_bouton;
    std::vector<std::unique_ptr<NCListeMacroVar>> m_listes;
    std::vector<std::unique_ptr<CMacroVar>> m_variablesCopiees;
};
