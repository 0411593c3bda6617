#include "ui/preferences/CPreferencesDlgStatus.h"

#include "services/messages/CMessage.h"
#include "ui/programs/NCInfoProgramme.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

const CPreferencesDlgStatus::Case CPreferencesDlgStatus::CASES[34] = {
    {3047, 56, 1},  {2993, 2, 3},   {2994, 3, 4},   {2510, 4, 5},   {2997, 6, 7},   {2998, 8, 9},   {2999, 10, 11},
    {3001, 13, 14}, {3002, 17, 19}, {3003, 19, 22}, {3005, 22, 25}, {3006, 23, 26}, {3007, 24, 27}, {3008, 25, 28},
    {3009, 27, 30}, {3010, 28, 31}, {3011, 29, 32}, {3012, 30, 33}, {3013, 31, 34}, {3015, 33, 36}, {3016, 34, 37},
    {3017, 35, 38}, {3022, 37, 40}, {3018, 39, 42}, {3019, 40, 43}, {3021, 41, 44}, {3024, 43, 46}, {3025, 44, 47},
    {3026, 45, 48}, {3027, 48, 51}, {3028, 49, 52}, {3029, 50, 53}, {3031, 52, 55}, {3032, 53, 56}};

CPreferencesDlgStatus::CPreferencesDlgStatus(NCInfoProgramme* champs)
    : NCPreTranslatePropertyPage(IDD), m_pChamps(champs)
{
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
        CocheControle(*this, c.id, m_pChamps && m_pChamps->IsAffiche(UINT(c.champ)));
    }
    return TRUE;
}

void CPreferencesDlgStatus::Applique(NCInfoProgramme& champs) const
{
    for (const Case& c : CASES) champs.SetAffiche(UINT(c.champ), IsCoche(*this, c.id));
}

BOOL CPreferencesDlgStatus::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_TOUS || id == IDC_AUCUN)) {
        for (const Case& c : CASES)
            if (c.id != IDC_COMMENTAIRES) CocheControle(*this, c.id, id == IDC_TOUS);
        return TRUE;
    }
    return NCPreTranslatePropertyPage::OnCommand(wParam, lParam);
}
