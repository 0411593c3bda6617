#include "ui/controls/NCEditVal.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <cstdlib>

#include "controller/expressions/CExpression.h"
#include "core/files/TexteValeurs.h"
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

namespace {

QColor Couleur(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The system's colour of a role of the button palette.
COLORREF Systeme(QPalette::ColorGroup groupe, QPalette::ColorRole role)
{
    const QColor c = QApplication::palette().color(groupe, role);
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace

NCEditVal::NCEditVal()
    : m_couleurTexte(Systeme(QPalette::Active, QPalette::ButtonText)), m_couleurFond(RGB(217, 247, 255))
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
    AppliqueCouleurs();
}

void NCEditVal::AppliqueCouleurs()
{
    QWidget* w = GetWidget();
    if (!w) return;
    // Enabled: the box's colours; disabled: button face and grey text whatever they are.
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, Couleur(m_couleurFond));
        p.setColor(g, QPalette::Text, Couleur(m_couleurTexte));
    }
    const QPalette systeme = QApplication::palette();
    p.setColor(QPalette::Disabled, QPalette::Base, systeme.color(QPalette::Active, QPalette::Button));
    p.setColor(QPalette::Disabled, QPalette::Text, systeme.color(QPalette::Disabled, QPalette::Text));
    w->setPalette(p);
    w->update();
}

void NCEditVal::SetCouleurTexte(COLORREF couleur)
{
    m_couleurTexte = couleur == COLORREF(-1) ? Systeme(QPalette::Active, QPalette::ButtonText) : couleur;
    AppliqueCouleurs();
}

void NCEditVal::SetCouleurFond(COLORREF couleur)
{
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
    if (texte.IsEmpty()) return false;
    CExpression expression;
    expression.SetUniteAngle(m_nUniteAngle);
    CValeur resultat;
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
    if (!Calcule(texte, valeur, 3, 25, 0)) return false;
    SetWindowText(valeur);
    return true;
}

float NCEditVal::GetValeur()
{
    if (m_bEvaluation) return 0.0f;
    CString texte, valeur;
    GetWindowText(texte);
    if (!Calcule(texte, valeur, 16, 1, 104)) return 0.0f;
    return std::strtof(valeur.c_str(), nullptr);
}

void NCEditVal::OnKillFocus(CWnd* pNewWnd)
{
    Evalue();
    CEdit::OnKillFocus(pNewWnd);
}

BOOL NCEditVal::PreTranslateMessage(MSG* pMsg)
{
    if (m_bEvalueSurEntree && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        Evalue();
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}
