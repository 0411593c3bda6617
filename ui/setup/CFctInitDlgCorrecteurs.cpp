/*
 * Edits the controller's tool correctors in a grid backed by a private copy of the environment's
 * table. LitEnvironnement fills both; from then on row i of the grid and element i of
 * m_correcteurs stand for the same corrector, and adding, deleting and editing must keep them in
 * step. A cell edit flows from the grid to the element through LitLigne, while a tip button writes
 * the element first and then the cell. The environment's table changes when the sheet calls
 * EcritEnvironnement, after VerifieCorrecteurs has agreed.
 */
#include "ui/setup/CFctInitDlgCorrecteurs.h"

#include <cmath>
#include <cstdlib>

#include "core/files/TexteValeurs.h"
#include "machine/running/NCMachineEnviron.h"
#include "services/messages/CMessage.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctInitDlgCorrecteurs, CPropertyPage)

BEGIN_MESSAGE_MAP(CFctInitDlgCorrecteurs, CPropertyPage)
ON_MESSAGE(CGridListCtrl::MSG_CELLULE_EDITEE, OnCelluleEditee)
ON_MESSAGE(CGridListCtrl::MSG_DEBUT_EDITION, OnDebutEdition)
ON_MESSAGE(CGridListCtrl::MSG_LIGNE_COURANTE, OnLigneCourante)
ON_BN_CLICKED(CFctInitDlgCorrecteurs::IDC_NOUVEAU, OnNouveau)
ON_BN_CLICKED(CFctInitDlgCorrecteurs::IDC_SUPPRIME, OnSupprime)
ON_BN_CLICKED(CFctInitDlgCorrecteurs::IDC_AUCUNE_POINTE, OnAucunePointe)
ON_CONTROL_RANGE(BN_CLICKED, CFctInitDlgCorrecteurs::IDC_PREMIERE_POINTE,
                 CFctInitDlgCorrecteurs::IDC_PREMIERE_POINTE + 8, OnPointe)
END_MESSAGE_MAP()

namespace {

// The corrector field of a grid column: 0 tool, 1 corrector, 2-5 values 1-4, 6 tip position,
// 7-10 values 5-8 (-1 for the integer fields).
int Valeur(int colonne) { return colonne >= 2 && colonne <= 5 ? colonne - 2 : colonne >= 7 ? colonne - 3 : -1; }

// A field not given shows as an empty cell, which LitLigne turns back into an invalid field.
CString TexteEntier(const NCUIntV& v)
{
    CString t;
    if (v.IsValide()) t.Format("%d", int(v.GetValeur()));
    return t;
}

} // namespace

CFctInitDlgCorrecteurs::CFctInitDlgCorrecteurs(CFctInitDlg* feuille)
    : NCPreTranslatePropertyPage(IDD), m_pFeuille(feuille)
{
}

BOOL CFctInitDlgCorrecteurs::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(
        *this,
        {{IDC_NOUVEAU, 2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_NOUVEAU, MsgCorrecteurs::NOUVEAU},
         {IDC_SUPPRIME, 2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_NOUVEAU, MsgCorrecteurs::SUPPRIMER},
         {IDC_GROUPE_LIGNES, 2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_NOUVEAU, MsgCorrecteurs::LIGNES},
         {IDC_GROUPE_POINTE, 2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_NOUVEAU, MsgCorrecteurs::POINTE_OUTIL},
         {IDC_GROUPE_ITN, 2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_NOUVEAU,
          MsgCorrecteurs::POSITION_POINTE_ITN},
         {IDC_AUCUNE_POINTE, 2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_NOUVEAU, MsgCorrecteurs::AUCUNE}});
    BulleControle(*this, IDC_NOUVEAU,
                  GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_AJOUTE_CORRECTEUR,
                             MsgCorrecteurs::AJOUTE_CORRECTEUR));
    BulleControle(*this, IDC_SUPPRIME,
                  GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_AJOUTE_CORRECTEUR,
                             MsgCorrecteurs::SUPPRIME_CORRECTEUR_SELECTIONNE));
    BulleControle(*this, IDC_AUCUNE_POINTE,
                  GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_AJOUTE_CORRECTEUR,
                             MsgCorrecteurs::AUCUNE_POSITION_POINTE));
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_grille.InitStyle(0);
    CRect client;
    m_grille.GetClientRect(client);
    // Nine columns share the width left after 120 is set aside for the first two, and the last one
    // takes the remainder of the division. For d = 575, b is 50: two columns of 57, eight of 50
    // and a last one of 575 - 400 - 120 = 55.
    const int d = client.Width(), b = (d - 120) / 9;
    const CString titres[NB_COLONNES] = {
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::OUTIL),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::CORRECTEUR),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::VALEUR_1),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::VALEUR_2),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::VALEUR_3),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::VALEUR_4),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::ITN),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::VALEUR_5),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::VALEUR_6),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::VALEUR_7),
        GetMessage(2, MsgCorrecteurs::GROUPE, MsgCorrecteurs::RUBRIQUE_OUTIL, MsgCorrecteurs::VALEUR_8)};
    for (int c = 0; c < NB_COLONNES; ++c) {
        const int largeur = c < 2 ? 57 : c == 10 ? d - 8 * b - 120 : b;
        m_grille.InsertColumn(c, titres[c], LVCFMT_CENTER, largeur);
    }
    LitEnvironnement();
    // The tip buttons stay disabled until the current cell is in the tip column; see
    // OnLigneCourante.
    ActiveITN(false);
    return TRUE;
}

void CFctInitDlgCorrecteurs::EcritLigne(int ligne, const NCCorrector& c)
{
    m_grille.SetItemText(ligne, 0, TexteEntier(c.m_outil));
    m_grille.SetItemText(ligne, 1, TexteEntier(c.m_correcteur));
    m_grille.SetItemText(ligne, COLONNE_POINTE, TexteEntier(c.m_entier));
    for (int col = 2; col < NB_COLONNES; ++col) {
        const int v = Valeur(col);
        // Column 6 has no entry in m_valeurs, hence -1; its text is already written above.
        if (v < 0) continue;
        CString t;
        if (c.m_valeurs[v].IsValide()) FormateReel(t, c.m_valeurs[v].GetValeur());
        m_grille.SetItemText(ligne, col, t);
    }
}

void CFctInitDlgCorrecteurs::LitEnvironnement()
{
    m_grille.SetEditionCellules(true);
    m_grille.DeleteAllItems();
    // The assignment replaces the whole copy, so edits not yet written back are lost.
    m_correcteurs = m_pFeuille->GetEnvironnement()->GetCorrectors();
    for (UINT i = 0; i < m_correcteurs.GetNombre(); ++i) {
        m_grille.InsertItem(int(i), "");
        EcritLigne(int(i), *m_correcteurs.Element(i));
    }
}

void CFctInitDlgCorrecteurs::LitLigne(int ligne, NCCorrector& c)
{
    for (int col = 0; col < NB_COLONNES; ++col) {
        const CString t = m_grille.GetItemText(ligne, col);
        const int v = Valeur(col);
        // The column picks the field: column 7 gives v = 4 and m_valeurs[4], column 1 gives v = -1
        // and m_correcteur, column 6 falls through to m_entier. The common base NCValidite lets
        // the empty cell be handled once for both types of field.
        NCValidite& champ = v >= 0     ? static_cast<NCValidite&>(c.m_valeurs[v])
                            : col == 0 ? static_cast<NCValidite&>(c.m_outil)
                            : col == 1 ? static_cast<NCValidite&>(c.m_correcteur)
                                       : static_cast<NCValidite&>(c.m_entier);
        if (t.IsEmpty()) {
            champ.SetInvalide();
            continue;
        }
        // atof reads the leading number: "12.5 mm" gives 12.5, and text with no figure gives 0,
        // which is kept as a given value.
        const float valeur = float(std::atof(t.c_str()));
        if (v >= 0 && !std::isfinite(valeur)) {
            // "nan", "inf" or a figure past a float's range would reach the controller's
            // correctors and the variable file: the cell is emptied, as a value not given.
            champ.SetInvalide();
            m_grille.SetItemText(ligne, col, "");
            continue;
        }
        if (v >= 0)
            c.m_valeurs[v].SetValeur(valeur);
        else
            static_cast<NCUIntV&>(champ).SetValeur(uint32_t(std::atoi(t.c_str())));
        // Value and validity are set separately: a field that an empty cell cleared earlier counts
        // as given again from here.
        champ.SetValide();
    }
}

// The corrector number alone is required: the tool and the values may stay empty, duplicates pass,
// and so does an empty table. The cast gives access to Element; nothing is modified.
bool CFctInitDlgCorrecteurs::VerifieCorrecteurs() const
{
    auto& table = const_cast<NCListeCorrectors&>(m_correcteurs);
    for (UINT i = 0; i < table.GetNombre(); ++i)
        if (!table.Element(i)->m_correcteur.IsValide()) return false;
    return true;
}

// Replaces the whole table, so rows deleted in the grid disappear from the environment too.
void CFctInitDlgCorrecteurs::EcritEnvironnement(NCMachineEnviron& environnement) const
{
    environnement.GetCorrectors() = m_correcteurs;
}

// Starts the new corrector from the current row. With tool 3 and corrector 5 selected it offers
// tool 3 and corrector 6, the other cells empty. With no current row all cells stay empty, and
// VerifieCorrecteurs refuses the table until a number is typed.
void CFctInitDlgCorrecteurs::NouvelleLigne()
{
    const int choisie = m_grille.GetLigneCourante();
    const int ligne = m_grille.InsertItem(m_grille.GetItemCount(), "");
    if (choisie >= 0 && choisie < int(m_correcteurs.GetNombre())) {
        const NCCorrector& modele = *m_correcteurs.Element(UINT(choisie));
        m_grille.SetItemText(ligne, 0, TexteEntier(modele.m_outil));
        if (modele.m_correcteur.IsValide()) {
            CString t;
            t.Format("%d", int(modele.m_correcteur.GetValeur()) + 1);
            m_grille.SetItemText(ligne, 1, t);
        }
    }
    NCCorrector nouveau;
    // Reading the cells back builds the element through the same path as a typed edit. The row
    // went in at the end of the grid, so its element must end the table as well.
    LitLigne(ligne, nouveau);
    *m_correcteurs.AjouteElement() = nouveau;
}

void CFctInitDlgCorrecteurs::OnNouveau() { NouvelleLigne(); }

void CFctInitDlgCorrecteurs::OnSupprime()
{
    const int ligne = m_grille.GetLigneCourante();
    if (ligne < 0) return;
    // Table and grid lose the same index, so the rows after it keep matching their elements.
    m_correcteurs.Retire(UINT(ligne));
    m_grille.DeleteItem(ligne);
}

LRESULT CFctInitDlgCorrecteurs::OnDebutEdition(WPARAM, LPARAM lParam)
{
    // The tip position is set with its buttons only.
    return int(lParam) == COLONNE_POINTE ? 1 : 0;
}

LRESULT CFctInitDlgCorrecteurs::OnCelluleEditee(WPARAM wParam, LPARAM)
{
    const int ligne = int(wParam);
    // The whole row is read again, not just the edited cell; a row that has no element is skipped.
    if (ligne >= 0 && ligne < int(m_correcteurs.GetNombre())) LitLigne(ligne, *m_correcteurs.Element(UINT(ligne)));
    ActiveITN(false);
    return 0;
}

LRESULT CFctInitDlgCorrecteurs::OnLigneCourante(WPARAM, LPARAM)
{
    if (m_grille.GetColonneCourante() == COLONNE_POINTE) {
        ActiveITN(true);
    } else {
        ActiveITN(false);
    }
    // Run whichever column is current, so the ticks follow the row even while the buttons are
    // disabled.
    AfficheITN();
    return 0;
}

void CFctInitDlgCorrecteurs::ActiveITN(bool actif)
{
    for (int i = 0; i < 9; ++i) ActiveControle(*this, IDC_PREMIERE_POINTE + i, actif);
    ActiveControle(*this, IDC_AUCUNE_POINTE, actif);
}

// An invalid field, or a value missing from VALEURS_POINTE, leaves bouton at -1 and no button
// ticked. The value 4 is found at index 8, so the ninth button is ticked.
void CFctInitDlgCorrecteurs::AfficheITN()
{
    const int ligne = m_grille.GetLigneCourante();
    int bouton = -1;
    if (ligne >= 0 && ligne < int(m_correcteurs.GetNombre())) {
        const NCUIntV& pointe = m_correcteurs.Element(UINT(ligne))->m_entier;
        const int v = int(pointe.GetValeur());
        for (int i = 0; i < 9 && pointe.IsValide(); ++i)
            if (VALEURS_POINTE[i] == v) bouton = i;
    }
    CocheITN(bouton);
}

// Sets all nine in one pass, so at most one is ticked; -1 matches none and clears them.
void CFctInitDlgCorrecteurs::CocheITN(int bouton)
{
    for (int i = 0; i < 9; ++i) CocheControle(*this, IDC_PREMIERE_POINTE + i, i == bouton);
}

void CFctInitDlgCorrecteurs::OnPointe(UINT id)
{
    const int ligne = m_grille.GetLigneCourante();
    // The ids run on from IDC_PREMIERE_POINTE: 2319 gives index 0 and the value 2, 2324 gives
    // index 5 and the value 5.
    const int bouton = int(id) - IDC_PREMIERE_POINTE;
    if (ligne < 0 || ligne >= int(m_correcteurs.GetNombre()) || bouton < 0 || bouton > 8) return;
    NCUIntV& pointe = m_correcteurs.Element(UINT(ligne))->m_entier;
    pointe.SetValeur(uint32_t(VALEURS_POINTE[bouton]));
    pointe.SetValide();
    m_grille.SetItemText(ligne, COLONNE_POINTE, TexteEntier(pointe));
    CocheITN(bouton);
}

void CFctInitDlgCorrecteurs::OnAucunePointe()
{
    const int ligne = m_grille.GetLigneCourante();
    if (ligne < 0 || ligne >= int(m_correcteurs.GetNombre())) return;
    NCUIntV& pointe = m_correcteurs.Element(UINT(ligne))->m_entier;
    pointe.SetValeur(uint32_t(-1));
    pointe.SetValide();
    m_grille.SetItemText(ligne, COLONNE_POINTE, "");
    CocheITN(-1);
}
