/*
 * Edits twelve tolerances in a grid of six rows by two value columns, held in an array that the
 * constructor leaves at zero and OnInitDialog fills. The grid reports an edit by message:
 * OnDebutEdition may refuse it, then OnCelluleEditee parses the text, stores the number and writes
 * the cell again from the array. Cells are therefore a view of the array, and GetTolerance reads
 * the array by tolerance number. No range is applied here.
 */
#include "ui/preferences/CPreferencesDlgTol.h"

#include <cmath>
#include <cstdlib>

#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "core/preferences/NCTolDefautLib.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

// The rows are in display order, not number order: row 3 holds tolerances 5 and 6, while row 0
// starts at 7. Row l takes its title from message 20 + l, so moving a row here means moving its
// title too.
const int CPreferencesDlgTol::NUMEROS[NB_LIGNES][2] = {{7, 8}, {9, 10}, {11, 12}, {5, 6}, {13, 14}, {15, 16}};

BEGIN_MESSAGE_MAP(CPreferencesDlgTol, NCPreTranslatePropertyPage)
ON_MESSAGE(CGridListCtrl::MSG_DEBUT_EDITION, OnDebutEdition)
ON_MESSAGE(CGridListCtrl::MSG_CELLULE_EDITEE, OnCelluleEditee)
END_MESSAGE_MAP()

namespace {

// The whole text read as a decimal number in the "C" locale; false for anything else, and for
// a figure no float holds ("nan", "inf", past its range), which no bound can hold either.
bool LitNombre(const CString& texte, float& valeur)
{
    const char* debut = texte.c_str();
    char* fin = nullptr;
    // strtod skips leading blanks and stops at the first character it can't use: "1.5 mm" stops at
    // the "m" and is refused below, while "1.5 " passes once the trailing blanks are skipped.
    const double v = std::strtod(debut, &fin);
    if (fin == debut) return false;
    while (*fin == ' ' || *fin == '\t') ++fin;
    // The test is made on the float, because 1e40 is finite as a double and infinite as a float.
    if (*fin || !std::isfinite(float(v))) return false;
    valeur = float(v);
    return true;
}

} // namespace

CPreferencesDlgTol::CPreferencesDlgTol(NCPreferenceLib* preferences)
    : NCPreTranslatePropertyPage(IDD), m_pPreferences(preferences)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
}

BOOL CPreferencesDlgTol::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    const NCTolDefautLib* tolerances = m_pPreferences ? m_pPreferences->GetTolDefaut() : nullptr;
    // The array is filled before the grid, since AfficheCellule reads it.
    for (int l = 0; l < NB_LIGNES; ++l)
        for (int c = 0; c < 2; ++c)
            m_valeurs[l][c] = tolerances ? tolerances->GetTolerance(NUMEROS[l][c]) : GetToleranceDefaut(NUMEROS[l][c]);
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO, 0}});
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_grille.SetExtendedStyle(m_grille.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_grille.InitStyle(0);
    CRect fenetre;
    m_grille.GetWindowRect(fenetre);
    // The three columns take 40, 30 and 29 percent, a little less than the grid's full width.
    const int largeur = fenetre.Width();
    m_grille.InsertColumn(0, GetMessage(2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO, MsgTolerances::FICHIER),
                          LVCFMT_LEFT, int(largeur * 0.4));
    m_grille.InsertColumn(1, GetMessage(2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO, MsgTolerances::FACETTES),
                          LVCFMT_LEFT, int(largeur * 0.3));
    m_grille.InsertColumn(2,
                          GetMessage(2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO, MsgTolerances::REVOLUTION),
                          LVCFMT_LEFT, int(largeur * 0.29));
    for (int l = 0; l < NB_LIGNES; ++l) {
        m_grille.InsertItem(l, GetMessage(2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO, 20 + l));
        AfficheCellule(l, 1);
        AfficheCellule(l, 2);
    }
    return TRUE;
}

float CPreferencesDlgTol::GetTolerance(int n) const
{
    for (int l = 0; l < NB_LIGNES; ++l)
        for (int c = 0; c < 2; ++c)
            if (NUMEROS[l][c] == n) return m_valeurs[l][c];
    return m_pPreferences ? m_pPreferences->GetTolDefaut()->GetTolerance(11) : GetToleranceDefaut(11);
}

void CPreferencesDlgTol::AfficheCellule(int ligne, int colonne)
{
    CString texte;
    // Grid column 0 holds the title, so value columns 1 and 2 map to array columns 0 and 1.
    FormateReel(texte, m_valeurs[ligne][colonne - 1]);
    m_grille.SetItemText(ligne, colonne, texte);
}

LRESULT CPreferencesDlgTol::OnDebutEdition(WPARAM, LPARAM lParam)
{
    // The row titles are not edited.
    return int(lParam) == 0 ? 1 : 0;
}

LRESULT CPreferencesDlgTol::OnCelluleEditee(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam), colonne = int(lParam);
    if (ligne < 0 || ligne >= NB_LIGNES || colonne < 1 || colonne > 2) return 0;
    const CString saisi = m_grille.GetItemText(ligne, colonne);
    CString blanc = saisi;
    blanc.TrimLeft();
    float valeur = 0;
    if (blanc.IsEmpty()) {
        // A blank cell counts as no entry: the stored value is shown again, without a message.
        AfficheCellule(ligne, colonne);
        return 0;
    }
    if (!LitNombre(saisi, valeur)) {
        // A typing error is refused, not read as 0: the cell keeps its value and the editor
        // opens again on the text typed.
        AfficheCellule(ligne, colonne);
        AfxMessageBox(
            GetMessage(2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO, MsgTolerances::TOLERANCE_NOMBRE_DECIMAL) +
                " " + saisi,
            MB_ICONWARNING);
        m_grille.EditeCellule(ligne, colonne, &saisi);
        return 0;
    }
    // The number is kept as typed, even when out of range; 25 stays 25 in the grid until OK.
    m_valeurs[ligne][colonne - 1] = valeur;
    AfficheCellule(ligne, colonne);
    return 0;
}
