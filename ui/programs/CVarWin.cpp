/*
 * Shows the variables of registered lists, or the names watched by a debugger, in rows that hold
 * plain pointers rather than copies. The variables must therefore outlast the rows, unless Vide
 * removes the rows or Fige detaches them first. The constructor used decides the edit path: with
 * m_pDebogueur set, names and values go to the debugger frame; without it, an edit resolves and
 * writes nothing.
 */
#include "ui/programs/CVarWin.h"

#include <algorithm>

#include "controller/values/CMacroVar.h"
#include "ui/programs/CFrameDebug.h"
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

CVarWin::CVarWin(CFrameDebug* debogueur)
    : NCFenetreVariables(CListVariable::MODE_DEBOGUEUR, ID_LISTE), m_pDebogueur(debogueur)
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

void CVarWin::AjouteNom(const char* nom, const CMacroVar* v, CValeur* valeur)
{
    auto* ligne = new LigneVariable;
    ligne->variable = v;
    // An element passed in wins; otherwise a variable that is not an array supplies its element 0.
    // If v is set and there is still no value, the row gets the folded icon.
    ligne->valeur = valeur ? valeur : (v && !IsTableau(v) ? v->GetElement(0) : nullptr);
    // The row goes in before the blank one: with 4 rows it takes index 3 and the blank one moves
    // to 4. An empty list gives 0, not -1.
    const int i = InsereLigne(std::max(0, m_liste.GetItemCount() - 1), nom ? nom : "", ligne,
                              v && !ligne->valeur ? IMAGE_PLIEE : IMAGE_AUCUNE);
    if (i >= 0) m_liste.SetItemText(i, 1, TexteValeur(*ligne));
}

void CVarWin::Fige()
{
    // Walking from the end, a removed element row shifts no row still to be visited.
    for (int i = m_liste.GetItemCount() - 1; i >= 0; --i) {
        LigneVariable* ligne = GetLigne(i);
        if (!ligne) continue;
        if (ligne->niveau > 0) {
            SupprimeLigne(i);
            continue;
        }
        // The element rows are going too, so the count restarts at 0. Column 1 is not rewritten,
        // which keeps the last value text.
        ligne->affiches = 0;
        ligne->variable = nullptr;
        ligne->valeur = nullptr;
        SetImage(i, IMAGE_AUCUNE);
    }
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
    // The row becomes current even when the answer is false, for instance on an element row.
    // SupprimeLigneSelectionnee acts on the current row without checking its level, so test the
    // answer before calling it.
    m_liste.SetLigneCourante(i);
    // Any row of a name but the blank one: a name that did not resolve can be removed too.
    const LigneVariable* ligne = GetLigne(i);
    return ligne && ligne->niveau == 0 && i < m_liste.GetItemCount() - 1;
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

LRESULT CVarWin::FinEdition(int ligne, int colonne, const char* texte)
{
    if (m_pDebogueur) return FinEditionDebogueur(ligne, colonne, texte);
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

LRESULT CVarWin::FinEditionDebogueur(int ligne, int colonne, const char* texte)
{
    LigneVariable* l = GetLigne(ligne);
    if (!l) return 0;
    if (colonne != 0) {
        const bool ecrit = m_pDebogueur->EcritValeur(l->variable, l->valeur, texte);
        // Runs whether or not the write succeeded, so the cell shows the variable's value and not
        // the typed text.
        AfficheLigne(ligne);
        return ecrit ? 1 : 0;
    }
    // The rows follow the watched names in order, the blank row last.
    const bool vide = ligne == m_liste.GetItemCount() - 1;
    if (!m_pDebogueur->SurveilleNom(vide ? -1 : ligne, texte)) {
        // An empty name: the blank row stays as it was, another row goes with its name.
        if (vide) {
            m_liste.SetItemText(ligne, 0, TEXTE_VIDE);
            return 0;
        }
        SupprimeLigne(ligne);
        return 0;
    }
    CMacroVar* v = nullptr;
    CValeur* valeur = nullptr;
    // The name is already watched here, so the row is kept even if nothing is found, and an edit
    // of the blank row still adds a new one below.
    m_pDebogueur->ResoutNom(texte, v, valeur);
    l->affiches = 0;
    l->variable = v;
    l->valeur = valeur ? valeur : (v && !IsTableau(v) ? v->GetElement(0) : nullptr);
    SetImage(ligne, v && !l->valeur ? IMAGE_PLIEE : IMAGE_AUCUNE);
    m_liste.SetItemText(ligne, 1, TexteValeur(*l));
    if (vide) AjouteLigneVide();
    return 1;
}
