/*
 * Moves the display mode, two path options and the program step between the current plan and the
 * page's controls. OnInitDialog loads the texts and fills the controls from the plan; Applique,
 * which the sheet calls on OK, writes them back. Both fetch the plan anew through
 * GetGammeSelection, and they share the mode texts, which tie a combo entry to its mode number.
 */
#include "ui/panels/CTrajAffichageModeDlg.h"

#include <algorithm>
#include <cstdio>

#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamPas.h"
#include "plan/current/NCParamTrajectoire.h"
#include "platform/ui/CComboBox.h"
#include "services/messages/CMessage.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

CTrajAffichageModeDlg::CTrajAffichageModeDlg() : NCPreTranslatePropertyPage(IDD) {}

CTrajAffichageModeDlg::CTrajAffichageModeDlg(NCParamTrajectoire*) : NCPreTranslatePropertyPage(IDD)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
}

BOOL CTrajAffichageModeDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{IDC_POSITION_COURANTE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE,
                         MsgParametresUsinage::TRAJECTOIRE_JUSQU_POSITION_COURANTE},
                        {IDC_CORRIGEE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE,
                         MsgParametresUsinage::TRAJECTOIRE_CORRIGEE},
                        {IDC_LIBELLE_MODE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE,
                         MsgParametresUsinage::AFFICHAGE},
                        {IDC_PAS_DYNAMIQUE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE,
                         MsgParametresUsinage::PAS_DYNAMIQUE},
                        {IDC_LIBELLE_PAS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE,
                         MsgParametresUsinage::LIGNES_PAS}});
    // The index in m_modes is the mode number stored in the plan, so the order of these three
    // texts must not change on its own.
    m_modes[0] = GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE,
                            MsgParametresUsinage::POINT_PILOTE_BROCHE);
    m_modes[1] = GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE,
                            MsgParametresUsinage::POINTE_OUTIL_CORRECTEUR_LONGUEUR);
    m_modes[2] = GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE,
                            MsgParametresUsinage::POINTE_OUTIL_LIBRAIRIE);
    NCGammeSelection* gamme = GetGammeSelection();
    // Without a current plan the page still gets its labels and mode texts, but the combo and the
    // check boxes are not filled.
    if (!gamme) return TRUE;
    const NCParamTrajectoire& param = *gamme->GetParamTrajectoire();
    CocheControle(*this, IDC_POSITION_COURANTE, param.m_bPositionCourante);
    CocheControle(*this, IDC_CORRIGEE, param.m_bCorrige);
    // The entry is selected by searching for its text, so the result does not depend on the order
    // in which the combo keeps its rows.
    if (CComboBox* combo = ListeControle(*this, IDC_MODE)) {
        for (const CString& texte : m_modes) combo->AddString(texte);
        // A stored mode outside 0 to 2 shows no text.
        if (param.m_nAffichage < 3)
            combo->SetCurSel(combo->FindStringExact(-1, m_modes[param.m_nAffichage]));
        else
            combo->SetWindowText("");
    }
    const NCParamPas& pas = *gamme->GetParamPas();
    CString texte;
    texte.Format("%d", pas.m_nPasLigne);
    SetDlgItemText(IDC_PAS_LIGNES, texte);
    CocheControle(*this, IDC_PAS_DYNAMIQUE, pas.m_bDynamique);
    return TRUE;
}

// Does nothing without a current plan or before the page has a window, because the controls could
// not be read.
void CTrajAffichageModeDlg::Applique()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme || !GetSafeHwnd()) return;
    NCParamTrajectoire& param = *gamme->GetParamTrajectoire();
    param.m_bPositionCourante = IsCoche(*this, IDC_POSITION_COURANTE);
    param.m_bCorrige = IsCoche(*this, IDC_CORRIGEE);
    const CString choisi = TexteControle(*this, IDC_MODE);
    // Mode 0 is the fallback when the combo's text matches none of the three, as when a stored
    // mode of 5 was shown blank and left so.
    param.m_nAffichage = 0;
    for (unsigned i = 0; i < 3; ++i)
        if (choisi == m_modes[i]) param.m_nAffichage = i;
    NCParamPas& pas = *gamme->GetParamPas();
    pas.m_bDynamique = IsCoche(*this, IDC_PAS_DYNAMIQUE);
    int lignes = pas.m_nPasLigne;
    // Only a text that begins with a number replaces the step: "25 lines" gives 25, while "abc" or
    // an empty field keeps the former value.
    if (std::sscanf(TexteControle(*this, IDC_PAS_LIGNES).c_str(), "%d", &lignes) == 1) pas.m_nPasLigne = lignes;
    // The bounds apply to a kept value as well as to a typed one: 0 becomes 1 and 5000 becomes
    // 1000.
    pas.m_nPasLigne = std::clamp(pas.m_nPasLigne, 1, PAS_LIGNES_MAX);
}
