/*
 * Shows three layer numbers and a tool axis, and reads them back straight from the controls.
 * GetCoucheInvalide is meant to run before Applique, which converts the texts without checking
 * them. Both need the page's window, since the page holds no values of its own.
 */
#include "ui/preferences/CPreferencesDlgOutils.h"

#include <cctype>

#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CComboBox.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The position in this table is the value stored in the preferences: "Y-" is 3.
const char* const kAxes[] = {"X+", "X-", "Y+", "Y-", "Z+", "Z-"};
const int kCouches[] = {CPreferencesDlgOutils::IDC_COUPANT, CPreferencesDlgOutils::IDC_NON_COUPANT,
                        CPreferencesDlgOutils::IDC_RALLONGE};

// Digits only, blanks around them allowed; an empty text is layer 0.
bool IsCouche(const CString& texte)
{
    CString t = texte;
    t.TrimLeft();
    t.TrimRight();
    // Blanks inside the number are refused, since only the ends were trimmed. The cast is needed
    // because isdigit is undefined for negative char values.
    for (int i = 0; i < t.GetLength(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    // Nine digits at most: 999999999 fits a 32-bit int, while ten digits could pass 2147483647.
    return t.GetLength() < 10;
}

} // namespace

CPreferencesDlgOutils::CPreferencesDlgOutils(NCPreferenceLib* preferences)
    : NCPreTranslatePropertyPage(IDD), m_pPreferences(preferences)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
}

BOOL CPreferencesDlgOutils::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgOutils::GROUPE, MsgOutils::OUTILS_CAO_2D, 0},
                        {IDC_LIBELLE_COUPANT, 2, MsgOutils::GROUPE, MsgOutils::LAYER_COUPANT, 0},
                        {IDC_LIBELLE_NON_COUPANT, 2, MsgOutils::GROUPE, MsgOutils::LAYER_NON_COUPANT, 0},
                        {IDC_LIBELLE_RALLONGE, 2, MsgOutils::GROUPE, MsgOutils::LAYER_RALLONGE, 0},
                        {IDC_LIBELLE_AXE, 2, MsgOutils::GROUPE, MsgOutils::AXE_DEFINITION, 0}});
    if (!m_pPreferences) return TRUE;
    if (CComboBox* axe = ListeControle(*this, IDC_AXE)) {
        for (const char* a : kAxes) axe->AddString(a);
        // A stored -1, the value for no known axis, leaves the box without a selection.
        axe->SetCurSel(m_pPreferences->m_nDirectionOutilCAO2D);
    }
    const unsigned valeurs[] = {m_pPreferences->m_nCoucheCoupant, m_pPreferences->m_nCoucheNonCoupant,
                                m_pPreferences->m_nCoucheRallonge};
    for (int i = 0; i < 3; ++i) SetDlgItemText(kCouches[i], TexteEntier(int(valeurs[i])));
    return TRUE;
}

int CPreferencesDlgOutils::GetCoucheInvalide() const
{
    // Boxes are tried in table order, so with several wrong texts the first one's number is
    // returned.
    for (const int id : kCouches)
        if (!IsCouche(TexteControle(*this, id))) return id;
    return 0;
}

void CPreferencesDlgOutils::Applique(NCPreferenceLib& preferences) const
{
    preferences.m_nCoucheCoupant = unsigned(LitEntier(TexteControle(*this, IDC_COUPANT)));
    preferences.m_nCoucheNonCoupant = unsigned(LitEntier(TexteControle(*this, IDC_NON_COUPANT)));
    preferences.m_nCoucheRallonge = unsigned(LitEntier(TexteControle(*this, IDC_RALLONGE)));
    const CString axe = TexteControle(*this, IDC_AXE);
    // Set before the search so that a text matching no axis ends as -1.
    preferences.m_nDirectionOutilCAO2D = -1;
    for (int i = 0; i < 6; ++i)
        if (axe == kAxes[i]) preferences.m_nDirectionOutilCAO2D = i;
}
