/*
 * Shows one check box for each row of a fixed table that ties a control, its caption and a field
 * number of the program information, and keeps no state besides the boxes. Opening the page sets
 * captions and ticks from the field object it was built with; the "all" and "none" buttons change
 * ticks alone. The fields change when Applique copies the boxes into the object it is given, so
 * the page's window must exist by then.
 */
#include "ui/preferences/CPreferencesDlgStatus.h"

#include "services/messages/CMessage.h"
#include "ui/programs/NCInfoProgramme.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

// Each row is control id, caption message number, field number, and the loops rely on the three
// staying matched: {2993, NUMERO, 3} makes box 2993 switch field 3. The rows follow the field
// numbers, not the control ids, which is why 3022 (field 40) stands before 3018 (field 42). Fields
// without a row, such as 0, 2 and 54, are left alone by this page.
const CPreferencesDlgStatus::Case CPreferencesDlgStatus::CASES[34] = {
    {3047, MsgProgrammeTexte::COMMENTAIRES, 1},
    {2993, MsgProgrammeTexte::NUMERO, 3},
    {2994, MsgProgrammeTexte::REFERENCE, 4},
    {2510, MsgProgrammeTexte::TYPE, 5},
    {2997, MsgProgrammeTexte::INTERPOLATION, 7},
    {2998, MsgProgrammeTexte::VITESSE, 9},
    {2999, MsgProgrammeTexte::PROGRAMMATION, 11},
    {3001, MsgProgrammeTexte::BROCHE_ROTATION, 14},
    {3002, MsgProgrammeTexte::AVANCE_TYPE, 19},
    {3003, MsgProgrammeTexte::ARROSAGE, 22},
    {3005, MsgProgrammeTexte::NUMERO_PROGRAMME, 25},
    {3006, MsgProgrammeTexte::NUMERO_SEQUENCE, 26},
    {3007, MsgProgrammeTexte::NOM_MACHINE, 27},
    {3008, MsgProgrammeTexte::NUMERO_CANAL, 28},
    {3009, MsgProgrammeTexte::PROGRAMME, 30},
    {3010, MsgProgrammeTexte::ORIGINE_ACTIVE, 31},
    {3011, MsgProgrammeTexte::MACHINE, 32},
    {3012, MsgProgrammeTexte::MODULO, 33},
    {3013, MsgProgrammeTexte::POSITION_VECTEUR_OUTIL, 34},
    {3015, MsgProgrammeTexte::PLAN, 36},
    {3016, MsgProgrammeTexte::NUMERO_CORRECTEUR, 37},
    {3017, MsgProgrammeTexte::CORRECTEUR, 38},
    {3022, MsgProgrammeTexte::TYPE_2, 40},
    {3018, MsgProgrammeTexte::PLAN_2, 42},
    {3019, MsgProgrammeTexte::NUMERO_CORRECTEUR_2, 43},
    {3021, MsgProgrammeTexte::CORRECTEUR_2, 44},
    {3024, MsgProgrammeTexte::ORIGINE_ACTIVE_2, 46},
    {3025, MsgProgrammeTexte::PLAN_INTERPOLATION, 47},
    {3026, MsgProgrammeTexte::RTCP, 48},
    {3027, MsgProgrammeTexte::TETE_ACTIVE, 51},
    {3028, MsgProgrammeTexte::TABLE_ACTIVE, 52},
    {3029, MsgProgrammeTexte::MATRICE, 53},
    {3031, MsgProgrammeTexte::TEMPS_CUMULE, 55},
    {3032, MsgProgrammeTexte::TEMPS_BLOC, 56}};

CPreferencesDlgStatus::CPreferencesDlgStatus(NCInfoProgramme* champs)
    : NCPreTranslatePropertyPage(IDD), m_pChamps(champs)
{
    // The flag must go before the page is created, since the property sheet reads it to decide on
    // a Help button.
    m_psp.dwFlags &= ~PSP_HASHELP;
}

BOOL CPreferencesDlgStatus::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(
        *this,
        {{2995, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, MsgProgrammeTexte::OUTIL},
         {2996, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, MsgProgrammeTexte::TYPE_DEPLACEMENT},
         {3000, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL,
          MsgProgrammeTexte::CONDITIONS_TECHNOLOGIQUES},
         {3004, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, MsgProgrammeTexte::POSITIONS},
         {3014, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL,
          MsgProgrammeTexte::CORRECTION_LONGUEUR},
         {3020, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, MsgProgrammeTexte::CORRECTION_RAYON},
         {3023, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, MsgProgrammeTexte::DIVERS},
         {3030, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, MsgProgrammeTexte::TEMPS},
         {IDC_TOUS, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, MsgProgrammeTexte::TOUS},
         {IDC_AUCUN, 15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, MsgProgrammeTexte::AUCUN}});
    for (const Case& c : CASES) {
        if (CWnd* boite = GetDlgItem(c.id))
            boite->SetWindowText(
                GetMessage(15, MsgProgrammeTexte::GROUPE, MsgProgrammeTexte::RUBRIQUE_OUTIL, c.libelle));
        // Without a field object every box starts unticked.
        CocheControle(*this, c.id, m_pChamps && m_pChamps->IsAffiche(UINT(c.champ)));
    }
    return TRUE;
}

void CPreferencesDlgStatus::Applique(NCInfoProgramme& champs) const
{
    // Reads the live controls, not the object given to the constructor, so ticks made by hand and
    // by the two buttons count alike.
    for (const Case& c : CASES) champs.SetAffiche(UINT(c.champ), IsCoche(*this, c.id));
}

BOOL CPreferencesDlgStatus::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // Both buttons share one loop: the comparison with IDC_TOUS is itself the new state, true for
    // "all" and false for "none". It touches 33 of the 34 boxes.
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_TOUS || id == IDC_AUCUN)) {
        for (const Case& c : CASES)
            if (c.id != IDC_COMMENTAIRES) CocheControle(*this, c.id, id == IDC_TOUS);
        return TRUE;
    }
    return NCPreTranslatePropertyPage::OnCommand(wParam, lParam);
}
