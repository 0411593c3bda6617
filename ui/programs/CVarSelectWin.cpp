/*
 * Turns typed names, and variables handed over from elsewhere, into copies appended to m_choix,
 * with rows that point into that list. Because of those pointers, the rows are cleared before
 * m_choix is emptied. Registering a channel list only stores it; the rows take values from it when
 * Reconstruit runs. Reconstruit works from the names shown in the rows, not from m_choix, so a row
 * removed earlier does not come back.
 */
#include "ui/programs/CVarSelectWin.h"

#include <vector>

#include "controller/values/CMacroVar.h"

IMPLEMENT_DYNAMIC(CVarSelectWin, NCFenetreVariables)

BEGIN_MESSAGE_MAP(CVarSelectWin, NCFenetreVariables)
ON_MESSAGE(CListVariable::MSG_RETIRE_SELECTION, OnRetireSelection)
ON_MESSAGE(CListVariable::MSG_RETIRE_TOUT, OnRetireTout)
END_MESSAGE_MAP()

CVarSelectWin::CVarSelectWin() : NCFenetreVariables(CListVariable::MODE_SELECTION, ID_LISTE) {}

void CVarSelectWin::Vide(bool oublie)
{
    VideLignes();
    if (oublie) m_choix.RAZ();
    AjouteLigneVide();
}

void CVarSelectWin::EnregistreListe(int machine, int canal, NCListeMacroVar* liste)
{
    StockeListe(machine, canal, liste);
}

// The returned pointer is kept in a row, so m_choix must hold its entries in place when later ones
// are appended.
const CMacroVar* CVarSelectWin::Choisit(int machine, int canal, const CMacroVar& v)
{
    MacroVarLocalise* choix = m_choix.AjouteFin();
    *choix = MacroVarLocalise(machine, canal, v);
    return &choix->GetVariable();
}

void CVarSelectWin::AjouteVariable(int machine, int canal, const CMacroVar* v)
{
    if (!v) return;
    const CMacroVar* copie = Choisit(machine, canal, *v);
    InsereLigneVariable(GetNomAffiche(machine, canal, copie->GetTexteNomComplet()), machine, canal, copie);
}

void CVarSelectWin::Reconstruit()
{
    ListeMacroVarLocalise choix;
    // The last row is the blank one and is left out: with 4 rows, 0 to 2 are read; with none, the
    // loop does not start.
    for (int i = 0; i + 1 < m_liste.GetItemCount(); ++i) {
        const CString texte = m_liste.GetItemText(i, 0);
        if (texte == TEXTE_VIDE) continue;
        // Element rows and names typed with an index are not chosen again.
        if (texte.Find('[') >= 0 && texte.Find(']') >= 0) continue;
        int machine = 0, canal = 0;
        MacroVarLocalise* entree = choix.AjouteFin();
        if (const CMacroVar* v = ChercheVariable(texte.c_str(), machine, canal)) {
            *entree = MacroVarLocalise(machine, canal, *v);
            continue;
        }
        const CString nom = AnalyseNom(texte.c_str(), machine, canal);
        const int taille = 1;
        // A name that is not found still gets an entry, a one-element variable under the name and
        // location AnalyseNom takes from the text, so the next rebuild can look it up again.
        const CMacroVar indefinie(1, nom.c_str(), CValeur::TYPE_QUELCONQUE, 1, &taille, nullptr);
        *entree = MacroVarLocalise(machine, canal, indefinie);
    }
    MetAJourMonoLocalisation();
    VideLignes();
    m_choix.RAZ();
    for (UINT i = 0; i < choix.GetNombre(); ++i) {
        const MacroVarLocalise* entree = choix.Element(i);
        *m_choix.AjouteFin() = *entree;
    }
    // Rows are made in a second pass, once m_choix is complete, as each keeps the address of a
    // variable inside it.
    for (UINT i = 0; i < m_choix.GetNombre(); ++i) {
        const MacroVarLocalise* entree = m_choix.Element(i);
        const CMacroVar& v = entree->GetVariable();
        auto* ligne = new LigneVariable;
        ligne->machine = entree->GetMachine();
        ligne->canal = entree->GetCanal();
        ligne->variable = &v;
        if (!IsTableau(&v)) ligne->valeur = v.GetElement(0);
        InsereLigne(m_liste.GetItemCount(), GetNomAffiche(ligne->machine, ligne->canal, v.GetTexteNomComplet()), ligne,
                    IsTableau(&v) ? IMAGE_PLIEE : IMAGE_AUCUNE);
    }
    AjouteLigneVide();
    Trie();
}

void CVarSelectWin::SupprimeSelection()
{
    // Indices are gathered before any removal, since the search for selected rows runs over the
    // list being shortened.
    std::vector<int> choisies;
    for (int i = m_liste.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_liste.GetNextItem(i, LVNI_SELECTED))
        choisies.push_back(i);
    // From the last, so the rows left keep their places; the blank row stays, where the next
    // name is typed.
    for (auto it = choisies.rbegin(); it != choisies.rend(); ++it)
        if (*it < m_liste.GetItemCount() - 1 && GetLigne(*it) && GetLigne(*it)->niveau == 0) SupprimeAvecDessous(*it);
}

LRESULT CVarSelectWin::OnRetireSelection(WPARAM, LPARAM)
{
    SupprimeSelection();
    return 0;
}

LRESULT CVarSelectWin::OnRetireTout(WPARAM, LPARAM)
{
    Vide(true);
    return 0;
}

LRESULT CVarSelectWin::FinEdition(int ligne, int colonne, const char* texte)
{
    LigneVariable* l = GetLigne(ligne);
    if (!l || colonne != 0) return 0;
    const bool vide = ligne == m_liste.GetItemCount() - 1;
    int machine = 0, canal = 0;
    const CMacroVar* v = ChercheVariable(texte, machine, canal);
    l->variable = nullptr;
    l->valeur = nullptr;
    l->machine = machine;
    l->canal = canal;
    if (v) {
        l->variable = Choisit(machine, canal, *v);
        if (!IsTableau(l->variable)) l->valeur = l->variable->GetElement(0);
    }
    SetImage(ligne, IsTableau(l->variable) ? IMAGE_PLIEE : IMAGE_AUCUNE);
    m_liste.SetItemText(ligne, 1, TexteValeur(*l));
    // A name that is not found adds no blank row: the edited row stays last and so still counts as
    // the blank one, which Reconstruit skips.
    if (vide && v) AjouteLigneVide();
    return 1;
}
