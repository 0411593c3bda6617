/*
 * Evaluates the text of an edit box as an expression. Evalue puts the result back in the box, when
 * the focus leaves or on Enter if m_bEvalueSurEntree is set, while GetValeur returns it and leaves
 * the text alone. Both rely on Calcule, which reports a failure in a message box and holds
 * m_bEvaluation meanwhile so that neither starts again.
 */
#include "ui/controls/NCEditVal.h"

#include <cstdlib>

#include "controller/expressions/CExpression.h"
#include "core/files/TexteValeurs.h"
#include "ui/controls/CouleursControle.h"
#include "ui/ressources/NumerosFenetres.h"
#include "machine/values/CArret.h"
#include "platform/gdi/WinGdi.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"

IMPLEMENT_DYNAMIC(NCEditVal, CEdit)

BEGIN_MESSAGE_MAP(NCEditVal, CEdit)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

NCEditVal::NCEditVal()
    : m_couleurTexte(CouleurSysteme(QPalette::Active, QPalette::ButtonText)), m_couleurFond(RGB(217, 247, 255))
{
}

int NCEditVal::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1) return -1;
    AppliqueCouleurs();
    return 0;
}

void NCEditVal::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    // A control taken over from a dialog already exists and gets no WM_CREATE here, so OnCreate
    // alone would leave it uncoloured.
    AppliqueCouleurs();
}

void NCEditVal::AppliqueCouleurs()
{
    // Enabled: the box's colours; disabled: button face and grey text whatever they are.
    ::AppliqueCouleurs(GetWidget(), m_couleurTexte, m_couleurFond, QPalette::Text, QPalette::Base, false);
}

void NCEditVal::SetCouleurTexte(COLORREF couleur)
{
    m_couleurTexte = couleur == COLORREF(-1) ? CouleurSysteme(QPalette::Active, QPalette::ButtonText) : couleur;
    AppliqueCouleurs();
}

void NCEditVal::SetCouleurFond(COLORREF couleur)
{
    // Here -1 means white, not the pale blue set at construction.
    m_couleurFond = couleur == COLORREF(-1) ? RGB(255, 255, 255) : couleur;
    AppliqueCouleurs();
}

void NCEditVal::SetValeur(float valeur)
{
    CString t;
    FormateReel(t, valeur);
    SetWindowText(t);
}

bool NCEditVal::Calcule(const CString& texte, CString& valeur, int a, int b, int c)
{
    // An empty box fails without a message.
    if (texte.IsEmpty()) return false;
    CExpression expression;
    expression.SetUniteAngle(m_nUniteAngle);
    CValeur resultat;
    // Points into the buffer of texte, which must not change until the check below. If the
    // evaluation of "2+3 x" stops after the 3, the x remains and the text is refused.
    const char* reste = texte.c_str();
    bool complet = false;
    try {
        expression.Evalue(texte.c_str(), &reste, resultat);
        // Only blanks may follow the expression.
        while (reste && (*reste == ' ' || *reste == '\t')) ++reste;
        complet = resultat.IsDefinie() && reste && *reste == '\0';
    } catch (const CArret&) {
        complet = false;
    }
    if (!complet) {
        // The box may lose the focus to the message box: it is not evaluated again meanwhile.
        m_bEvaluation = true;
        AfxMessageBox(CatalogueMessages.GetMessage(a, b, c, 0) + " " + texte, MB_OK | MB_ICONWARNING);
        m_bEvaluation = false;
        return false;
    }
    valeur = resultat.Formate();
    return true;
}

bool NCEditVal::Evalue()
{
    if (m_bEvaluation) return false;
    CString texte, valeur;
    GetWindowText(texte);
    if (!Calcule(texte, valeur, 3, MsgCeciPasExpression::GROUPE, MsgCeciPasExpression::CECI_PAS_EXPRESSION))
        return false;
    SetWindowText(valeur);
    return true;
}

float NCEditVal::GetValeur()
{
    // 0 also stands for a failure, so the caller cannot tell it from a true zero.
    if (m_bEvaluation) return 0.0f;
    CString texte, valeur;
    GetWindowText(texte);
    if (!Calcule(texte, valeur, 16, MsgMouvement::GROUPE, MsgMouvement::EVALUATION_IMPOSSIBLE)) return 0.0f;
    // Read back from the formatted text, so the number has only the digits that Formate wrote.
    return std::strtof(valeur.c_str(), nullptr);
}

void NCEditVal::OnKillFocus(CWnd* pNewWnd)
{
    // The result is ignored: a text that fails stays as typed, and the focus still leaves.
    Evalue();
    CEdit::OnKillFocus(pNewWnd);
}

BOOL NCEditVal::PreTranslateMessage(MSG* pMsg)
{
    if (m_bEvalueSurEntree && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        Evalue();
        // TRUE consumes the key, so Enter does not also press the dialog's default button.
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}
