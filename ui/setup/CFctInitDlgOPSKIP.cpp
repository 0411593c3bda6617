/*
 * Carries the optional-block switches and the ISO blocks between the environment and the page's
 * controls. LitEnvironnement fills the controls from the environment; EcritEnvironnement empties
 * the environment's two lists and rebuilds them from the controls. In between, m_interrupteurs
 * holds one flag per switch, and a click on a box reaches it through OnChangement and
 * OnCaseChangee. Row number, vector index and switch index are the same number, so the rows must
 * keep their order.
 */
#include "ui/setup/CFctInitDlgOPSKIP.h"

#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineEnviron.h"
#include "services/messages/CMessage.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctInitDlgOPSKIP, CPropertyPage)

BEGIN_MESSAGE_MAP(CFctInitDlgOPSKIP, CPropertyPage)
ON_NOTIFY(LVN_ITEMCHANGED, CFctInitDlgOPSKIP::IDC_LISTE, OnChangement)
END_MESSAGE_MAP()

CFctInitDlgOPSKIP::CFctInitDlgOPSKIP(CFctInitDlg* feuille) : NCPreTranslatePropertyPage(IDD), m_pFeuille(feuille) {}

BOOL CFctInitDlgOPSKIP::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    // LVS_EX_CHECKBOXES gives the rows their boxes, so it is set before LitEnvironnement calls
    // SetCheck.
    m_liste.SetExtendedStyle(m_liste.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_liste.InsertColumn(
        0, GetMessage(2, MsgOpskip::GROUPE, MsgOpskip::RUBRIQUE_BLOC_OPTIONNEL, MsgOpskip::BLOC_OPTIONNEL), LVCFMT_LEFT,
        200);
    m_liste.InsertColumn(1, GetMessage(2, MsgOpskip::GROUPE, MsgOpskip::RUBRIQUE_BLOC_OPTIONNEL, MsgOpskip::ACTIF),
                         LVCFMT_LEFT, 80);
    EcritTextes(*this,
                {{IDC_APPEL, 2, MsgOpskip::GROUPE, MsgOpskip::RUBRIQUE_APPELER_PROGRAMME, MsgOpskip::APPELER_PROGRAMME},
                 {IDC_GROUPE_OPSKIP, 2, MsgOpskip::GROUPE, MsgOpskip::BLOCS_OPTIONNELS, 0},
                 {IDC_GROUPE_PROGRAMME, 2, MsgOpskip::GROUPE, MsgOpskip::PROGRAMME, 0},
                 {IDC_GROUPE_ISO, 2, MsgOpskip::GROUPE, MsgOpskip::BLOCS_ISO, 0}});
    LitEnvironnement();
    return TRUE;
}

void CFctInitDlgOPSKIP::LitEnvironnement()
{
    // Inserting rows and ticking boxes also raises LVN_ITEMCHANGED; OnChangement ignores it while
    // this flag is set.
    m_bRemplissage = true;
    m_liste.DeleteAllItems();
    m_interrupteurs.clear();
    NCMachineEnviron& env = *m_pFeuille->GetEnvironnement();
    const CUlvo* ulvo = m_pFeuille->GetUlvo();
    const int n = ulvo ? ulvo->GetDefinition().GetNombreOpSkip() : 0;
    for (int i = 0; i < n; ++i) {
        m_liste.InsertItem(i, ulvo->GetDefinition().GetOpSkip(i).mot.Formate());
        m_interrupteurs.push_back(false);
    }
    // With 3 definitions and 5 stored switches, 0 to 2 tick rows while 3 and 4 go into the vector
    // alone; with 2 stored, the third row stays off.
    for (int i = 0; i < env.GetNbOpskips(); ++i) {
        const bool on = *env.GetOpskip(i);
        if (i < n) {
            m_interrupteurs[size_t(i)] = on;
            m_liste.SetCheck(i, on);
        } else {
            m_interrupteurs.push_back(on);
        }
    }
    CString blocs;
    for (int i = 0; i < env.GetNbBlocs(); ++i) {
        if (i) blocs += "\r\n";
        if (const char* b = env.GetBloc(i)) blocs += b;
    }
    SetDlgItemText(IDC_BLOCS, blocs);
    m_bRemplissage = false;
}

void CFctInitDlgOPSKIP::OnCaseChangee(int ligne, int)
{
    // A list view can report item -1 for a change that touches every row, so the row is checked
    // before it is used as an index.
    if (ligne < 0 || ligne >= int(m_interrupteurs.size()) || ligne >= m_liste.GetItemCount()) return;
    m_interrupteurs[size_t(ligne)] = m_liste.GetCheck(ligne) != FALSE;
}

void CFctInitDlgOPSKIP::OnChangement(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    if (!m_bRemplissage) OnCaseChangee(n->iItem, 1);
}

void CFctInitDlgOPSKIP::EcritEnvironnement(NCMachineEnviron& env) const
{
    env.VideOpskips();
    for (size_t i = 0; i < m_interrupteurs.size(); ++i) {
        // A row's box is what the user last left it at.
        const bool on = int(i) < m_liste.GetItemCount() ? m_liste.GetCheck(int(i)) != FALSE : m_interrupteurs[i];
        env.AjouteOpskip(on);
    }
    env.VideBlocs();
    const CString texte = TexteControle(const_cast<CFctInitDlgOPSKIP&>(*this), IDC_BLOCS);
    int debut = 0;
    // For "A\r\nB" the first pass takes "A\r", trimmed to "A", and the second starts at 3 and
    // takes "B"; debut then becomes 5, past the length 4, and the loop ends. Blank lines are
    // dropped, and a longer line is cut to LONGUEUR_BLOC characters.
    while (debut <= texte.GetLength()) {
        int fin = texte.Find('\n', debut);
        if (fin < 0) fin = texte.GetLength();
        CString ligne = texte.Mid(debut, fin - debut);
        ligne.TrimRight("\r");
        if (ligne.GetLength() > LONGUEUR_BLOC) ligne = ligne.Left(LONGUEUR_BLOC);
        if (!ligne.IsEmpty()) env.AjouteBloc(ligne);
        debut = fin + 1;
    }
}
