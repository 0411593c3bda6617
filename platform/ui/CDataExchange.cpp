/*
 * Moves values between a dialog's controls and its variables: m_bSaveAndValidate TRUE reads the
 * controls, FALSE fills them. A DDX function prepares its control, which records it as the last
 * one used; Fail and DDV_MaxChars rely on that record, so a DDV call belongs right after the DDX
 * call of the same control. A refused entry shows a message, then an exception leaves the whole
 * exchange, and variables already read keep their new values.
 */
#include "platform/ui/CDataExchange.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CUserException.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/TextesCouche.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinIdentifiants.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* controle = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    if (!controle) {
        std::fprintf(stderr, "data exchange: the dialog has no control %d\n", nIDC);
        // Cleared first so that Fail does not put the focus on the control of an earlier exchange.
        // Fail throws, so the code below runs only with a control.
        m_hWndLastControl = nullptr;
        Fail();
    }
    m_hWndLastControl = controle->m_hWnd;
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    const HWND h = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail()
{
    // The focus moves only while reading, when the user has an entry to correct. In an edit
    // control the whole text is selected, so that typing replaces it.
    CWnd* controle = m_bSaveAndValidate ? CWnd::FromHandle(m_hWndLastControl) : nullptr;
    if (controle) {
        controle->SetFocus();
        if (m_bEditLastControl) controle->SendMessage(EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace {

CString Texte(CDataExchange* pDX, int nIDC)
{
    CString texte;
    if (CWnd* c = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC))) c->GetWindowText(texte);
    return texte;
}

void Ecrit(CDataExchange* pDX, int nIDC, const char* texte)
{
    if (CWnd* c = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC))) c->SetWindowText(texte);
}

// A whole number of the text; false when the text is not one or leaves the range.
bool LitEntier(CString texte, long long minimum, long long maximum, long long& valeur)
{
    texte.Trim();
    const char* debut = texte.c_str();
    const char* fin = debut + texte.GetLength();
    // std::from_chars takes a minus sign but no plus sign, so "+5" is read from the 5.
    if (debut != fin && *debut == '+') ++debut;
    const auto r = std::from_chars(debut, fin, valeur);
    // The number must use up the whole text: "12a" stops at the "a" and is refused, and so is a
    // blank text.
    return texte.GetLength() > 0 && r.ec == std::errc() && r.ptr == fin && valeur >= minimum && valeur <= maximum;
}

bool LitReel(CString texte, double& valeur)
{
    texte.Trim();
    const char* debut = texte.c_str();
    const char* fin = debut + texte.GetLength();
    if (debut != fin && *debut == '+') ++debut;
    const auto r = std::from_chars(debut, fin, valeur);
    // std::from_chars also reads "inf" and "nan", which isfinite turns away. The decimal separator
    // is a point whatever the locale, so "3,5" is refused.
    return texte.GetLength() > 0 && r.ec == std::errc() && r.ptr == fin && std::isfinite(valeur);
}

[[noreturn]] void Refuse(CDataExchange* pDX, const CString& texte)
{
    // The message comes first because Fail does not return; the focus is thus set once the box is
    // closed.
    AfxMessageBox(texte, MB_ICONEXCLAMATION);
    pDX->Fail();
}

template <class T>
void EchangeEntier(CDataExchange* pDX, int nIDC, T& value)
{
    if (!pDX->m_bSaveAndValidate) {
        // A BYTE is promoted to a number here, so 65 shows as "65" and not as a letter.
        const std::string s = std::to_string(value);
        Ecrit(pDX, nIDC, s.c_str());
        return;
    }
    long long v = 0;
    // Reading into a long long lets one parser serve all the types, with the limits of T applied
    // afterwards: for a BYTE, "300" parses but exceeds 255, and "-1" falls below 0. The variable
    // is written only once the entry is accepted.
    if (!LitEntier(Texte(pDX, nIDC), (long long)std::numeric_limits<T>::min(), (long long)std::numeric_limits<T>::max(),
                   v))
        Refuse(pDX, std::numeric_limits<T>::is_signed
                        ? TexteCouche(AFX_IDP_PARSE_INT, "Enter a whole number.", "Entrez un nombre entier.")
                        : TexteCouche(AFX_IDP_PARSE_UINT, "Enter a whole number of 0 or more.",
                                      "Entrez un nombre entier positif ou nul."));
    value = T(v);
}

// Shortest text that reads back as the same value, with at most the type's decimal digits.
template <class T>
std::string FormateReel(T valeur, int chiffres)
{
    // A zero shows without a sign, whatever sign the computation left it.
    if (valeur == T(0)) valeur = T(0);
    char tampon[64];
    // Digits beyond the given precision are rounded away: with 6, the float 0.1 shows as "0.1" and
    // not as "0.100000001".
    const auto r = std::to_chars(tampon, tampon + sizeof(tampon), valeur, std::chars_format::general, chiffres);
    return std::string(tampon, r.ptr);
}

template <class T>
void EchangeReel(CDataExchange* pDX, int nIDC, T& value, int chiffres)
{
    if (!pDX->m_bSaveAndValidate) {
        Ecrit(pDX, nIDC, FormateReel(value, chiffres).c_str());
        return;
    }
    double v = 0;
    // Checked before narrowing: "1e39" fits a double but not a float.
    if (!LitReel(Texte(pDX, nIDC), v) || std::fabs(v) > double(std::numeric_limits<T>::max()))
        Refuse(pDX, TexteCouche(AFX_IDP_PARSE_REAL, "Enter a number.", "Entrez un nombre."));
    value = T(v);
}

} // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // The exchange runs many times over a dialog's life, but a control is attached once; later
    // passes stop here.
    if (rControl.m_hWnd) return;
    const HWND h = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(h)) pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        value = Texte(pDX, nIDC);
    else
        Ecrit(pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { EchangeEntier(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { EchangeEntier(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { EchangeEntier(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { EchangeEntier(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { EchangeEntier(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { EchangeReel(pDX, nIDC, value, 6); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { EchangeReel(pDX, nIDC, value, 15); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        value = int(c->SendMessage(BM_GETCHECK));
    else
        c->SendMessage(BM_SETCHECK, WPARAM(value));
}

// nIDC must be the first button of the group. The value is the position among the radio buttons
// that follow in the parent's child order, counted from 0, or -1 when none is checked. Filling
// with -1 unchecks them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* premier = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    CWnd* parent = premier->GetParent();
    if (!parent) return;
    const std::vector<CWnd*> freres = parent->GetEnfants();
    auto i = std::find(freres.begin(), freres.end(), premier);
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (auto j = i; j != freres.end(); ++j) {
        // The next control with WS_GROUP starts another group; the first button is exempt because
        // it normally carries that style itself.
        if (j != i && ((*j)->GetStyle() & WS_GROUP)) break;
        // Other controls within the group take no position: with a button, a label and a button,
        // value 1 means the second button.
        if (!((*j)->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON)) continue;
        if (pDX->m_bSaveAndValidate) {
            if ((*j)->SendMessage(BM_GETCHECK) == BST_CHECKED) value = index;
        } else {
            (*j)->SendMessage(BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    // No selection reads as CB_ERR, which is -1, and filling with -1 clears the selection.
    if (pDX->m_bSaveAndValidate)
        index = int(c->SendMessage(CB_GETCURSEL));
    else
        c->SendMessage(CB_SETCURSEL, WPARAM(index));
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        c->GetWindowText(value);
        return;
    }
    // CB_SELECTSTRING accepts an item that merely begins with the value, so "Rou" can select
    // "Rouge". Starting after -1 searches from the first item. A value found nowhere goes to the
    // control as its text.
    if (c->SendMessage(CB_SELECTSTRING, WPARAM(-1), LPARAM(value.c_str())) == CB_ERR) c->SetWindowText(value);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        c->GetWindowText(value);
        return;
    }
    // Here the whole item must match, so "Rou" does not select "Rouge".
    const LRESULT i = c->SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(value.c_str()));
    if (i == CB_ERR)
        c->SetWindowText(value);
    else
        c->SendMessage(CB_SETCURSEL, WPARAM(i));
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        index = int(c->SendMessage(LB_GETCURSEL));
    else
        c->SendMessage(LB_SETCURSEL, WPARAM(index));
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        const LRESULT i = c->SendMessage(LB_GETCURSEL);
        // Emptied before the test, so a list without a selection gives an empty text rather than
        // the old value.
        value.Empty();
        if (i == LB_ERR) return;
        const LRESULT n = c->SendMessage(LB_GETTEXTLEN, WPARAM(i));
        // One character more than the length, for the terminator that LB_GETTEXT writes.
        std::string tampon(size_t(n) + 1, '\0');
        c->SendMessage(LB_GETTEXT, WPARAM(i), LPARAM(tampon.data()));
        value = tampon.c_str();
        return;
    }
    // When no item matches, the search answers LB_ERR, which is -1, and LB_SETCURSEL then clears
    // the selection.
    c->SendMessage(LB_SETCURSEL, WPARAM(c->SendMessage(LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(value.c_str()))));
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        value = int(c->SendMessage(TBM_GETPOS));
    else
        c->SendMessage(TBM_SETPOS, TRUE, LPARAM(value));
}

namespace {

template <class T>
void Borne(CDataExchange* pDX, T value, T minVal, T maxVal, bool reel)
{
    // Both bounds are allowed values, and nothing is checked while the dialog is being filled.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    if (reel) {
        const CString texte = TexteCouche(AFX_IDP_PARSE_REAL_RANGE, "Enter a number from %1 to %2.",
                                          "Entrez un nombre compris entre %1 et %2.");
        Refuse(pDX,
               RemplitTexte(texte, {FormateReel(double(minVal), 15).c_str(), FormateReel(double(maxVal), 15).c_str()}));
    }
    const CString texte = TexteCouche(AFX_IDP_PARSE_INT_RANGE, "Enter a whole number from %1 to %2.",
                                      "Entrez un nombre entier compris entre %1 et %2.");
    // The conversion to long long prints every whole type as a number, BYTE included.
    Refuse(pDX,
           RemplitTexte(texte, {std::to_string((long long)minVal).c_str(), std::to_string((long long)maxVal).c_str()}));
}

} // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) { Borne(pDX, value, minVal, maxVal, false); }
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    Borne(pDX, value, minVal, maxVal, false);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    Borne(pDX, value, minVal, maxVal, false);
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal)
{
    Borne(pDX, value, minVal, maxVal, false);
}
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    Borne(pDX, value, minVal, maxVal, false);
}
void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    Borne(pDX, value, minVal, maxVal, true);
}
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    Borne(pDX, value, minVal, maxVal, true);
}

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    // While filling, the limit is given to the control itself, so that typing stops at nChars. The
    // length is still checked when reading, because EM_LIMITTEXT does not restrict a text set by
    // the program.
    if (!pDX->m_bSaveAndValidate) {
        if (CWnd* c = CWnd::FromHandle(pDX->m_hWndLastControl)) c->SendMessage(EM_LIMITTEXT, WPARAM(nChars));
        return;
    }
    if (value.GetLength() <= nChars) return;
    const CString texte =
        TexteCouche(AFX_IDP_PARSE_STRING_SIZE, "Enter at most %1 characters.", "Entrez au plus %1 caract\xe8res.");
    Refuse(pDX, RemplitTexte(texte, {std::to_string(nChars).c_str()}));
}
