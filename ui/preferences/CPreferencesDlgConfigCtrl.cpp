/*
 * Edits a private list of bindings through a grid of 16 rows, where action a belongs to row a / 4
 * and m_actions remembers which of its four alternatives each row shows. Cells hold display names,
 * and the lookups by name turn them back into action and control codes. When a cell edit begins,
 * the grid's message narrows the choices; when it ends, the row is stored in the list and
 * duplicates are cleared. Choosing a profile reloads the list and redraws the rows, so the list is
 * the reference and the cells only a view of it.
 */
#include "ui/preferences/CPreferencesDlgConfigCtrl.h"

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CComboBox.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CPreferencesDlgConfigCtrl, NCPreTranslatePropertyPage)
ON_MESSAGE(NCListCtrl::WM_LISTE_DEBUT_EDITION, OnDebutEdition)
ON_MESSAGE(NCListCtrl::WM_LISTE_FIN_EDITION, OnFinEdition)
END_MESSAGE_MAP()

namespace {

// The message of each action group's name: [2,161,2,k].
const int kGroupes[CPreferencesDlgConfigCtrl::NB_GROUPES] = {MsgSourisClavier::TRANSLATION,
                                                             MsgSourisClavier::SELECTION_OBJET,
                                                             MsgSourisClavier::SELECTION_SECONDAIRE,
                                                             MsgSourisClavier::ZOOM,
                                                             MsgSourisClavier::ORBITE,
                                                             MsgSourisClavier::ORBITE_AUTOUR_AXE_BOITE,
                                                             MsgSourisClavier::ROTATION_AUTOUR_X,
                                                             MsgSourisClavier::ROTATION_AUTOUR_Y,
                                                             MsgSourisClavier::ROTATION_AUTOUR_Z,
                                                             MsgSourisClavier::TRACKBALL_AUTOUR_ORIGINE,
                                                             MsgSourisClavier::TRACKBALL_AUTOUR_AXE_BOITE,
                                                             MsgSourisClavier::CENTRE_ROTATION_SOUS_CURSEUR,
                                                             MsgSourisClavier::CENTRE_ROTATION_DESACTIVE,
                                                             MsgSourisClavier::ACTION_VUE,
                                                             MsgSourisClavier::SELECTION_MULTIPLE,
                                                             MsgSourisClavier::MENU_CONTEXTUEL};
// The box offers these three profiles only. A list whose profile is 2, 3 or 4 has a name but no
// entry here, so Remplit finds no match and leaves the box without a selection.
const int kProfilsListes[] = {0, 1, 5};

} // namespace

CPreferencesDlgConfigCtrl::CPreferencesDlgConfigCtrl(NCPreferenceLib* preferences) : NCPreTranslatePropertyPage(IDD)
{
    // Without this flag the sheet's Help button is not enabled for the page.
    m_psp.dwFlags &= ~PSP_HASHELP;
    // Profile 1 comes first so that the page has bindings to show when there are no preferences;
    // the copy must follow it, or the profile would replace the user's bindings.
    m_evenements.InitProfil(1);
    if (preferences && preferences->GetEvenements()) m_evenements.CopieEvenements(*preferences->GetEvenements());
    // Each row starts on the first alternative of its group: row 3 shows action 12.
    for (int r = 0; r < NB_GROUPES; ++r) m_actions[r] = 4 * r;
}

CString CPreferencesDlgConfigCtrl::NomAction(int action)
{
    // Outside 0 to 63 the name is that of action 0. Otherwise action / 4 picks the group and
    // action % 4 the alternative: action 14 is group 3, the zoom, with remainder 2, so its name is
    // the zoom text followed by " 3". The first alternative carries no number.
    if (action < 0 || action >= 4 * NB_GROUPES) action = 0;
    CString nom = GetMessage(2, MsgSourisClavier::GROUPE, MsgSourisClavier::RUBRIQUE_TRANSLATION, kGroupes[action / 4]);
    const int alternative = action % 4;
    if (alternative > 0) {
        CString suite;
        suite.Format(" %d", alternative + 1);
        nom += suite;
    }
    return nom;
}

CString CPreferencesDlgConfigCtrl::NomControle(int code)
{
    if (code < 0 || code >= NB_CONTROLES) code = 0;
    // Codes start at 0 and messages at 1: code 10, the last one, reads message 11.
    return GetMessage(2, MsgSourisClavier::GROUPE, MsgSourisClavier::RUBRIQUE_AUCUN, code + 1);
}

CString CPreferencesDlgConfigCtrl::NomProfil(int profil)
{
    if (profil < 0 || profil > 5) return CString();
    return GetMessage(2, MsgSourisClavier::GROUPE, MsgSourisClavier::RUBRIQUE_PROFIL_UTILISATEUR, profil + 1);
}

int CPreferencesDlgConfigCtrl::ActionDeNom(const CString& nom)
{
    // Rebuilds every name and returns the first match, so the names have to differ from one
    // another for a cell to lead back to its own action.
    for (int a = 0; a < 4 * NB_GROUPES; ++a)
        if (NomAction(a) == nom) return a;
    return 0;
}

int CPreferencesDlgConfigCtrl::ControleDeNom(const CString& nom)
{
    for (int c = 0; c < NB_CONTROLES; ++c)
        if (NomControle(c) == nom) return c;
    return 0;
}

BOOL CPreferencesDlgConfigCtrl::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{IDC_LIBELLE_ACTION, 2, MsgSourisClavier::GROUPE, MsgSourisClavier::SOURIS_CLAVIER,
                         MsgSourisClavier::ACTION},
                        {IDC_LIBELLE_PROFIL, 2, MsgSourisClavier::GROUPE, MsgSourisClavier::SOURIS_CLAVIER,
                         MsgSourisClavier::SELECTIONNER_PROFIL}});
    // The control is attached first: the styles, columns and rows below all need its window.
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_grille.SetExtendedStyle(m_grille.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect fenetre;
    m_grille.GetWindowRect(fenetre);
    // Integer quarters of the window's width, the second column 4 pixels narrower: a width of 402
    // gives 100, 96, 100 and 100, or 396 in all.
    const int w = fenetre.Width() / 4;
    const int largeurs[4] = {w, w - 4, w, w};
    for (int c = 0; c < 4; ++c)
        m_grille.InsertColumn(c, GetMessage(2, MsgSourisClavier::GROUPE, MsgSourisClavier::SOURIS_CLAVIER, 3 + c),
                              LVCFMT_LEFT, largeurs[c]);
    m_grille.SetTypeColonne(0, LISTCTRL_COL_LIST);
    m_grille.SetTypeColonne(1, LISTCTRL_COL_KEY);
    // The rows are created here once; AfficheLigne only rewrites the cells of rows that exist.
    for (int r = 0; r < NB_GROUPES; ++r) m_grille.InsertItem(r, NomAction(4 * r));
    std::vector<CString> controles;
    for (int c = 0; c < NB_CONTROLES; ++c) controles.push_back(NomControle(c));
    m_grille.SetListeChoix(2, controles);
    m_grille.SetListeChoix(3, controles);
    m_grille.SetNombreLignesListe(NB_CONTROLES);
    if (CComboBox* profils = ListeControle(*this, IDC_PROFIL))
        for (const int p : kProfilsListes) profils->AddString(NomProfil(p));
    // Comes last because it looks for the profile's name in the box and writes into the rows,
    // which both have to be filled by then.
    Remplit();
    return TRUE;
}

void CPreferencesDlgConfigCtrl::AfficheLigne(int ligne, int action)
{
    // Recorded as well as drawn, so that OnFinEdition knows which binding the row edits without
    // decoding its first cell.
    m_actions[ligne] = action;
    m_grille.SetItemText(ligne, 0, NomAction(action));
    const UINT touche = UINT(m_evenements.GetKeyValue(action));
    const UINT modificateur = UINT(m_evenements.GetSecondKeyValue(action));
    // The cell keeps the key and modifier as numbers beside their text. OnFinEdition reads the
    // numbers back; the text is for display.
    m_grille.SetEvenement(ligne, 1, touche, modificateur);
    m_grille.SetItemText(ligne, 1, NCListCtrl::GetTexteTouche(touche, modificateur));
    m_grille.SetItemText(ligne, 2, NomControle(m_evenements.GetFirstControl(action)));
    m_grille.SetItemText(ligne, 3, NomControle(m_evenements.GetSecondControl(action)));
}

void CPreferencesDlgConfigCtrl::Remplit()
{
    if (CComboBox* profils = ListeControle(*this, IDC_PROFIL))
        profils->SetCurSel(profils->FindStringExact(-1, NomProfil(m_evenements.profil)));
    for (int r = 0; r < NB_GROUPES; ++r) AfficheLigne(r, m_actions[r]);
}

LRESULT CPreferencesDlgConfigCtrl::OnDebutEdition(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam), colonne = int(lParam);
    if (ligne < 0 || ligne >= NB_GROUPES) return 0;
    if (colonne == 0) {
        // Only the row's own four alternatives are offered, 12 to 15 for row 3. This keeps action
        // / 4 equal to the row, which the redraw after a cleared duplicate relies on.
        std::vector<CString> alternatives;
        for (int a = 4 * ligne; a < 4 * ligne + 4; ++a) alternatives.push_back(NomAction(a));
        m_grille.SetListeChoix(0, alternatives);
        return 0;
    }
    if (colonne != 2 && colonne != 3) return 0;
    // Some controls cannot start some actions.
    const int action = ActionDeNom(m_grille.GetItemText(ligne, 0));
    std::vector<CString> controles;
    for (int c = 0; c < NB_CONTROLES; ++c) {
        // Actions 12 to 15, the zoom, refuse codes 4, 5 and 10; actions 24 to 35, the rotations
        // about X, Y and Z, take all eleven; the rest refuse code 6 alone. Action 13 is thus
        // offered eight names, action 25 eleven and action 40 ten.
        const bool exclu = action >= 12 && action <= 15   ? (c == 4 || c == 10 || c == 5)
                           : action >= 24 && action <= 35 ? false
                                                          : c == 6;
        if (!exclu) controles.push_back(NomControle(c));
    }
    // A choice list belongs to a column, not to a cell, so it is set again at each edit to suit
    // the row being edited.
    m_grille.SetListeChoix(2, controles);
    m_grille.SetListeChoix(3, controles);
    return 0;
}

LRESULT CPreferencesDlgConfigCtrl::OnFinEdition(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam), colonne = int(lParam);
    if (ligne < 0 || ligne >= NB_GROUPES) return 0;
    if (colonne == 0) {
        // Choosing another alternative changes no binding: the row is redrawn with the key and
        // controls that action already has.
        AfficheLigne(ligne, ActionDeNom(m_grille.GetItemText(ligne, 0)));
        return 0;
    }
    // For the other columns the whole row is read back, since key, modifier and both controls are
    // stored in one call. The cells not edited give back the values they had.
    const int action = m_actions[ligne];
    const NCListCtrl_KeyEvent cle = m_grille.GetEvenement(ligne, 1);
    const int premier = ControleDeNom(m_grille.GetItemText(ligne, 2));
    const int second = ControleDeNom(m_grille.GetItemText(ligne, 3));
    m_evenements.SetEvenement(action, cle.touche != 0, int(cle.touche), int(cle.modificateur), premier, second, 1);
    // Any edit of a key or control turns the list into profile 0, and the box follows.
    m_evenements.profil = 0;
    if (CComboBox* profils = ListeControle(*this, IDC_PROFIL))
        profils->SetCurSel(profils->FindStringExact(-1, NomProfil(0)));
    // The same gesture starts one action only: the others lose it.
    const NCEvenement nouveau = *m_evenements.Element(UINT(action));
    // If action 5 takes the gesture of action 14, action 14 loses its key and controls. The action
    // just edited is skipped, or it would clear itself.
    for (int i = 0; i < 4 * NB_GROUPES; ++i) {
        if (i == action || !m_evenements.Element(UINT(i))->IsEgal(nouveau.keyValue, nouveau.secondKeyValue,
                                                                  nouveau.firstControl, nouveau.secondControl))
            continue;
        m_evenements.SetEvenement(i, false, 0, 0, 0, 0, 1);
        // A cleared alternative that is not on show needs no redraw: AfficheLigne reads the list
        // again when it is chosen.
        if (m_actions[i / 4] == i) AfficheLigne(i / 4, i);
    }
    return 0;
}

BOOL CPreferencesDlgConfigCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_PROFIL && HIWORD(wParam) == CBN_SELCHANGE) {
        const CString choisi = TexteControle(*this, IDC_PROFIL);
        int profil = 0;
        // Counting down lets the lowest matching profile win; without a match the result stays 0.
        for (int p = 7; p >= 0; --p)
            if (NomProfil(p) == choisi) profil = p;
        m_evenements.InitProfil(profil);
        // The rows keep the alternatives they show, as m_actions is not reset; their keys and
        // controls are read again.
        Remplit();
        return TRUE;
    }
    return NCPreTranslatePropertyPage::OnCommand(wParam, lParam);
}
