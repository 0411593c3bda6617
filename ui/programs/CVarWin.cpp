#include "ui/programs/CVarWin.h"

#include "controller/values/CMacroVar.h"
#include "ui/programs/CVarSelectWin.h"

IMPLEMENT_DYNAMIC(CVarWin, NCFenetreVariables)

BEGIN_MESSAGE_MAP(CVarWin, NCFenetreVariables)
ON_MESSAGE(CListVariable::MSG_TRANSMET_SELECTION, OnTransmet)
END_MESSAGE_MAP()

CVarWin::CVarWin() : NCFenetreVariables(CListVariable::MODE_SURVEILLANCE, ID_LISTE) {}

CVarWin::CVarWin(CVarSelectWin* selection)
    : NCFenetreVariables(CListVariable::MODE_SURVEILLANCE, ID_LISTE), m_pSelection(selection)
{
}

void CVarWin::Vide()
{
    VideLignes();
    AjouteLigneVide();
}

void CVarWin::EnregistreListe(int machine, int canal, NCListeMacroVar* liste)
{
    if (!liste) return;
    StockeListe(machine, canal, liste);
    for (UINT i = 0; i < liste->GetNombre(); ++i) {
        const CMacroVar* v = *liste->Element(i);
        if (v && v->GetNombreElements() > 0) AjouteVariable(machine, canal, v);
    }
}

void CVarWin::AjouteVariable(int machine, int canal, const CMacroVar* v)
{
    if (!v) return;
    MetAJourMonoLocalisation();
    InsereLigneVariable(GetNomAffiche(machine, canal, v->GetTexteNomComplet()), machine, canal, v);
}

void CVarWin::SupprimeLigneSelectionnee()
{
    const int i = m_liste.GetLigneCourante();
    if (i < 0 || i >= m_liste.GetItemCount() - 1) return;
    SupprimeAvecDessous(i);
    m_liste.SetLigneCourante(0);
}

bool CVarWin::IsLigneSelectionneeRacine()
{
    const int i = m_liste.GetNextItem(-1, LVNI_SELECTED);
    if (i < 0) return false;
    m_liste.SetLigneCourante(i);
    const LigneVariable* ligne = GetLigne(i);
    return ligne && ligne->niveau == 0 && ligne->variable;
}

void CVarWin::SelectionneVariables()
{
    if (!m_pSelection) return;
    for (int i = m_liste.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_liste.GetNextItem(i, LVNI_SELECTED)) {
        int machine = 0, canal = 0;
        if (const CMacroVar* v = ChercheVariable(m_liste.GetItemText(i, 0).c_str(), machine, canal))
            m_pSelection->AjouteVariable(machine, canal, v);
    }
}

LRESULT CVarWin::OnTransmet(WPARAM, LPARAM)
{
    SelectionneVariables();
    return 0;
}

LRESULT CVarWin::FinEdition(int ligne, int colonne, const char*)
{
    LigneVariable* l = GetLigne(ligne);
    if (!l) return 0;
    if (colonne == 0) {
        // Without a controller the typed name does not resolve.
        l->variable = nullptr;
        l->valeur = nullptr;
        SetImage(ligne, IMAGE_AUCUNE);
        m_liste.SetItemText(ligne, 1, "?");
        return 1;
    }
    // Without a controller nothing is written: the cell shows the variable's value again.
    AfficheLigne(ligne);
    return 0;
}
