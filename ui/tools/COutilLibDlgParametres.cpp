/*
 * Edits the faceting tolerances and default corrector modes of a tool library on private copies.
 * The constructor takes the values from the library, the handlers keep the entries within their
 * limits, and OK writes them back and marks the library modified. Tolerances, edits and spin
 * buttons are tied together by their index alone, so the order must be the same in the
 * constructor, in the identifier tables and on saving.
 */
#include "ui/tools/COutilLibDlgParametres.h"

#include "core/files/TexteValeurs.h"
#include "core/preferences/NCTolDefautLib.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLib.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

// Without a library the dialog still opens, with radius mode 1, length mode 0 and zero tolerances,
// and OK then has nothing to write to.
COutilLibDlgParametres::COutilLibDlgParametres(NCOutilLib* lib, CWnd* parent)
    : CDialog(IDD, parent), m_pLib(lib), m_nModeRayon(lib ? lib->GetModeCorrectionRayon() : 1),
      m_nModeLongueur(lib ? lib->GetModeCorrectionLongueur() : 0)
{
    m_fTolerances[0] = lib ? lib->GetToleranceOutilCAO() : 0.0f;
    m_fTolerances[1] = lib ? lib->GetToleranceOutilCAORevol() : 0.0f;
    m_fTolerances[2] = lib ? lib->GetToleranceAccessoire() : 0.0f;
    m_fTolerances[3] = lib ? lib->GetToleranceAccessoireRevol() : 0.0f;
    // The limits come from a default-constructed object and apply to all four edits. They are set
    // before the windows exist, and BorneEdit and the spin handler read them back from the edits.
    const NCTolDefautLib bornes;
    for (CNumEdit& edit : m_edits) {
        edit.SetRange(bornes.GetToleranceMin(), bornes.GetToleranceMax());
        edit.SetPas(0.1f);
    }
}

BOOL COutilLibDlgParametres::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_boutons.Attache(this);
    SetWindowText(GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::PARAMETRES_LIBRAIRIE, 0));
    EcritTextes(*this,
                {{IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                 {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0},
                 {IDC_GROUPE_TOLERANCES, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::PARAMETRES_LIBRAIRIE,
                  MsgLibrairieOutils::TOLERANCES_FACETTISATION},
                 {IDC_LIBELLE_CAO, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::PARAMETRES_LIBRAIRIE,
                  MsgLibrairieOutils::OUTILS_CAO},
                 {IDC_LIBELLE_CAO_REVOL, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::PARAMETRES_LIBRAIRIE,
                  MsgLibrairieOutils::OUTILS_CAO_REVOLUTION},
                 {IDC_LIBELLE_ACCESSOIRE, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::PARAMETRES_LIBRAIRIE,
                  MsgLibrairieOutils::ACCESSOIRES},
                 {IDC_LIBELLE_ACCESSOIRE_REVOL, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::PARAMETRES_LIBRAIRIE,
                  MsgLibrairieOutils::ACCESSOIRES_REVOLUTION},
                 {IDC_GROUPE_CORRECTEURS, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::CORRECTEURS_DEFAUT, 0},
                 {IDC_LIBELLE_RAYON, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::RAYON, 0},
                 {IDC_LIBELLE_LONGUEUR, 2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::LONGUEUR, 0}});
    // Each edit is attached to its control before its value is set, and the spin with the same
    // index takes it as buddy.
    for (int i = 0; i < NB_TOLERANCES; ++i) {
        m_edits[i].SubclassDlgItem(UINT(EDITS[i]), this);
        m_edits[i].SetValeur(m_fTolerances[i]);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(SPINS[i]))) spin->SetBuddy(&m_edits[i]);
    }
    // The messages are added in mode order, so the row index is the mode itself: message 26 is
    // mode 0 and message 29 is mode 3. A stored mode outside that range is shown as row 0.
    if (CComboBox* rayon = ListeControle(*this, IDC_RAYON)) {
        rayon->ResetContent();
        for (int c = 26; c <= 29; ++c) rayon->AddString(GetMessage(2, MsgLibrairieOutils::GROUPE, c, 0));
        rayon->SetCurSel(m_nModeRayon >= 1 && m_nModeRayon <= 3 ? m_nModeRayon : 0);
    }
    // Same scheme for lengths: messages 30 to 32 are modes 0 to 2, and another stored value is
    // shown as row 0.
    if (CComboBox* longueur = ListeControle(*this, IDC_LONGUEUR)) {
        longueur->ResetContent();
        for (int c = 30; c <= 32; ++c) longueur->AddString(GetMessage(2, MsgLibrairieOutils::GROUPE, c, 0));
        longueur->SetCurSel(m_nModeLongueur == 1 || m_nModeLongueur == 2 ? m_nModeLongueur : 0);
    }
    return TRUE;
}

// Reads the typed text instead of the edit's stored value, brings it to the nearest limit and
// writes it back. With a range of 0.5 to 2, a typed 5 would become 2 and a typed 0.1 would become
// 0.5.
void COutilLibDlgParametres::BorneEdit(int i)
{
    CString texte;
    m_edits[i].GetWindowText(texte);
    float v = LitReelSaisi(texte);
    if (v <= m_edits[i].GetMin()) v = m_edits[i].GetMin();
    if (v >= m_edits[i].GetMax()) v = m_edits[i].GetMax();
    m_edits[i].SetValeur(v);
}

BOOL COutilLibDlgParametres::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The new mode stays in the dialog until OK. An index of -1, meaning no row or no list, is
    // ignored and keeps the previous mode.
    if (code == CBN_SELCHANGE && (id == IDC_RAYON || id == IDC_LONGUEUR)) {
        const CComboBox* liste = ListeControle(*this, id);
        const int i = liste ? liste->GetCurSel() : -1;
        if (id == IDC_RAYON && i >= 0 && i <= 3) m_nModeRayon = i;
        if (id == IDC_LONGUEUR && i >= 0 && i <= 2) m_nModeLongueur = i;
        return TRUE;
    }
    // The limits are applied when an edit loses the focus, not on each key, so that a half-typed
    // number is not changed under the user.
    if (code == EN_KILLFOCUS)
        for (int i = 0; i < NB_TOLERANCES; ++i)
            if (id == EDITS[i]) {
                BorneEdit(i);
                return TRUE;
            }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL COutilLibDlgParametres::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* entete = reinterpret_cast<NMHDR*>(lParam);
    if (entete && entete->code == UDN_DELTAPOS)
        for (int i = 0; i < NB_TOLERANCES; ++i) {
            if (int(entete->idFrom) != SPINS[i]) continue;
            const auto* pas = reinterpret_cast<NMUPDOWN*>(lParam);
            CString texte;
            m_edits[i].GetWindowText(texte);
            // The step starts from the text on screen, so a number typed but not yet clamped
            // counts as the starting point.
            float v = LitReelSaisi(texte);
            // An up-down control reports its up arrow as a negative delta, hence the addition for
            // negative values.
            v += pas->iDelta < 0 ? m_edits[i].GetPas() : -m_edits[i].GetPas();
            // A step that would leave the range is dropped, not clamped: with a maximum of 1 and a
            // step of 0.1, 0.95 stays 0.95 since 1.05 is too large.
            if (v >= m_edits[i].GetMin() && v <= m_edits[i].GetMax()) m_edits[i].SetValeur(v);
            *pResult = 0;
            return TRUE;
        }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void COutilLibDlgParametres::OnOK()
{
    // The copies are refreshed from the edits first, then go to the library in the order in which
    // the constructor read them.
    for (int i = 0; i < NB_TOLERANCES; ++i) m_fTolerances[i] = m_edits[i].GetValeur();
    if (m_pLib) {
        m_pLib->SetToleranceOutilCAO(m_fTolerances[0]);
        m_pLib->SetToleranceOutilCAORevol(m_fTolerances[1]);
        m_pLib->SetToleranceAccessoire(m_fTolerances[2]);
        m_pLib->SetToleranceAccessoireRevol(m_fTolerances[3]);
        m_pLib->SetModeCorrectionRayon(m_nModeRayon);
        m_pLib->SetModeCorrectionLongueur(m_nModeLongueur);
        // Set on every OK, even when no value differs from the one loaded.
        m_pLib->SetModifie(true);
    }
    // The dialog is closed here directly, after the library has been written, without calling the
    // base OnOK.
    EndDialog(IDOK);
}
