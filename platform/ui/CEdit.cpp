/*
 * Runs a Windows edit box on a Qt widget: a QLineEdit, or a QPlainTextEdit when the style has
 * ES_MULTILINE. CreeWidget builds the widget, and the text and selection methods then test which
 * of the two they hold. Changes and focus moves seen by Qt come back through NoteModification and
 * NoteFocus, which notify the parent; edit messages reach DefautSansEvenement, which calls the
 * same methods as direct callers. AppliqueTexte and the case conversion set m_bEcritureEnCours
 * around their writes, so that NoteModification can tell them from typing.
 */
#include "platform/ui/CEdit.h"

#include <algorithm>

#include <QFocusEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BEGIN_MESSAGE_MAP(CEdit, CWnd)
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

// Adds focus reporting to either Qt class. Q's own handler runs first, so Qt has finished its
// focus work when the parent is notified; nothing is sent when GetFenetre yields null or a window
// that is no CEdit.
template <class Q>
class EditionQt : public NCWidgetPont<Q> {
public:
    EditionQt(CWnd* w, QWidget* parent) : NCWidgetPont<Q>(w, parent) {}

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        Q::focusInEvent(e);
        if (auto* c = dynamic_cast<CEdit*>(this->GetFenetre())) c->NoteFocus(true);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Q::focusOutEvent(e);
        if (auto* c = dynamic_cast<CEdit*>(this->GetFenetre())) c->NoteFocus(false);
    }
};

QLineEdit* Ligne(QWidget* w) { return qobject_cast<QLineEdit*>(w); }
QPlainTextEdit* Zone(QWidget* w) { return qobject_cast<QPlainTextEdit*>(w); }

// The text of a multi-line box with the CR LF breaks of Windows.
CString AvecCrLf(const QString& texte)
{
    CString s = TexteDeQt(texte);
    s.Replace("\n", "\r\n");
    return s;
}

// The way into Qt, where a line break is one character: "a\r\nb" becomes "a\nb". Null counts as
// empty.
QString SansCrLf(const char* texte)
{
    CString s(texte ? texte : "");
    s.Replace("\r\n", "\n");
    return QtDeTexte(s);
}

} // namespace

CEdit::CEdit() = default;

CEdit::~CEdit() = default;

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CEdit::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    if (style & ES_MULTILINE) {
        auto* zone = new EditionQt<QPlainTextEdit>(this, parent);
        zone->setReadOnly(style & ES_READONLY);
        // Either style turns wrapping off, but only WS_HSCROLL allows a bar: with ES_AUTOHSCROLL
        // alone, long lines follow the caret without one.
        zone->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                      : QPlainTextEdit::WidgetWidth);
        zone->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        zone->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // The window is looked up at each signal instead of captured, so a lookup that yields no
        // CEdit sends nothing.
        QObject::connect(zone, &QPlainTextEdit::textChanged, zone, [zone] {
            if (auto* c = dynamic_cast<CEdit*>(NCPont::FenetreExacte(zone))) c->NoteModification();
        });
        return zone;
    }
    auto* ligne = new EditionQt<QLineEdit>(this, parent);
    ligne->setReadOnly(style & ES_READONLY);
    ligne->setFrame((style & WS_BORDER) || (cs.dwExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)));
    if (style & ES_PASSWORD) ligne->setEchoMode(QLineEdit::Password);
    // The pattern accepts an empty string, so the user can still clear the box. The line edit owns
    // the validator, which Qt does not apply to setText.
    if (style & ES_NUMBER)
        ligne->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ligne));
    ligne->setAlignment((style & ES_RIGHT) ? Qt::AlignRight : (style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
    QObject::connect(ligne, &QLineEdit::textChanged, ligne, [ligne] {
        if (auto* c = dynamic_cast<CEdit*>(NCPont::FenetreExacte(ligne))) c->NoteModification();
    });
    return ligne;
}

void CEdit::NoteModification()
{
    const DWORD style = GetStyle();
    // The case is converted after the fact. With ES_UPPERCASE, a b typed into "AC" gives "AbC"
    // with the caret at 2; setText writes "ABC" and moves the caret to the end, so it is put back.
    // The flag keeps the textChanged raised by setText from entering this branch again.
    if (QLineEdit* l = Ligne(GetWidget()); l && (style & (ES_UPPERCASE | ES_LOWERCASE)) && !m_bEcritureEnCours) {
        const QString t = (style & ES_UPPERCASE) ? l->text().toUpper() : l->text().toLower();
        if (t != l->text()) {
            const int position = l->cursorPosition();
            m_bEcritureEnCours = true;
            l->setText(t);
            l->setCursorPosition(position);
            m_bEcritureEnCours = false;
        }
    }
    // A multi-line box tells only the changes the user makes.
    if ((style & ES_MULTILINE) && m_bEcritureEnCours) return;
    m_bModifie = true;
    NotifieCommande(EN_CHANGE);
}

void CEdit::NoteFocus(bool entree) { NotifieCommande(entree ? EN_SETFOCUS : EN_KILLFOCUS); }

// m_strTexte is kept for LitTexte to return while there is no widget. Under the flag a multi-line
// box drops the resulting change, whereas a one-line box still sends EN_CHANGE.
void CEdit::AppliqueTexte(const char* texte)
{
    m_strTexte = texte ? texte : "";
    m_bEcritureEnCours = true;
    if (QLineEdit* l = Ligne(GetWidget()))
        l->setText(QtDeTexte(texte));
    else if (QPlainTextEdit* z = Zone(GetWidget()))
        z->setPlainText(SansCrLf(texte));
    m_bEcritureEnCours = false;
}

// Once the widget exists it holds the current text, as typing does not update m_strTexte. Qt
// counts "ab\ncd" as 5 characters but the string returned here has 6, so positions from GetSel or
// LineIndex do not index it directly.
CString CEdit::LitTexte() const
{
    if (QLineEdit* l = Ligne(GetWidget())) return TexteDeQt(l->text());
    if (QPlainTextEdit* z = Zone(GetWidget())) return AvecCrLf(z->toPlainText());
    return m_strTexte;
}

void CEdit::AppliqueStyle(DWORD ancien, DWORD nouveau)
{
    CWnd::AppliqueStyle(ancien, nouveau);
    if ((ancien ^ nouveau) & ES_READONLY) SetReadOnly((nouveau & ES_READONLY) != 0);
}

// An end that is negative or past the text means the end of the text, so (0, -1) selects
// everything. On a one-line box a negative start drops the selection.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    if (QLineEdit* l = Ligne(GetWidget())) {
        const int n = int(l->text().size());
        if (nStartChar < 0) {
            l->deselect();
            return;
        }
        const int fin = nEndChar < 0 || nEndChar > n ? n : nEndChar;
        // Qt wants a start and a length: 1 and 3 on "hello" become setSelection(1, 2), which
        // selects "el".
        l->setSelection(nStartChar, fin - nStartChar);
    } else if (QPlainTextEdit* z = Zone(GetWidget())) {
        QTextCursor c = z->textCursor();
        const int n = int(z->toPlainText().size());
        // Qt refuses positions outside the document, hence the clamp. This call sets both anchor
        // and caret; the next moves the caret alone.
        c.setPosition(std::clamp(nStartChar, 0, n));
        c.setPosition(nEndChar < 0 || nEndChar > n ? n : nEndChar, QTextCursor::KeepAnchor);
        // textCursor() gave a copy, so the selection shows only once it is handed back.
        z->setTextCursor(c);
    }
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    nStartChar = nEndChar = 0;
    if (QLineEdit* l = Ligne(GetWidget())) {
        // selectionStart() is -1 without a selection; the caret then serves as both ends.
        if (l->hasSelectedText()) {
            nStartChar = l->selectionStart();
            nEndChar = nStartChar + int(l->selectedText().size());
        } else {
            nStartChar = nEndChar = l->cursorPosition();
        }
    } else if (QPlainTextEdit* z = Zone(GetWidget())) {
        const QTextCursor c = z->textCursor();
        nStartChar = c.selectionStart();
        nEndChar = c.selectionEnd();
    }
}

// The start goes in the low word and the end in the high one: 3 and 7 give 0x00070003. Positions
// above 65535 do not fit and need the other overload.
DWORD CEdit::GetSel() const
{
    int debut = 0, fin = 0;
    GetSel(debut, fin);
    return DWORD(MAKELONG(debut, fin));
}

// Without a selection the text goes in at the caret. m_bEcritureEnCours stays clear, so an
// insertion counts as a user's change and sends EN_CHANGE even from a multi-line box.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL)
{
    if (QLineEdit* l = Ligne(GetWidget()))
        l->insert(QtDeTexte(lpszNewText));
    else if (QPlainTextEdit* z = Zone(GetWidget()))
        z->insertPlainText(SansCrLf(lpszNewText));
}

void CEdit::SetLimitText(UINT nMax)
{
    // Zero restores 32767, and min keeps large values within an int. Qt cuts text already longer
    // than the new limit.
    if (QLineEdit* l = Ligne(GetWidget())) l->setMaxLength(nMax == 0 ? 32767 : int(std::min<UINT>(nMax, 0x7FFFFFFF)));
}

UINT CEdit::GetLimitText() const
{
    QLineEdit* l = Ligne(GetWidget());
    return l ? UINT(l->maxLength()) : 0x7FFFFFFE;
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    if (QLineEdit* l = Ligne(GetWidget())) l->setReadOnly(bReadOnly);
    if (QPlainTextEdit* z = Zone(GetWidget())) z->setReadOnly(bReadOnly);
    // The style bit follows the widget, whether the change came from a call, EM_SETREADONLY or
    // AppliqueStyle.
    if (bReadOnly)
        m_dwStyle |= ES_READONLY;
    else
        m_dwStyle &= ~ES_READONLY;
    return TRUE;
}

int CEdit::GetLineCount() const
{
    if (QPlainTextEdit* z = Zone(GetWidget())) return z->document()->blockCount();
    return 1;
}

int CEdit::LineIndex(int nLine) const
{
    QPlainTextEdit* z = Zone(GetWidget());
    if (!z) return nLine <= 0 ? 0 : -1;
    if (nLine < 0) return z->textCursor().block().position();
    const QTextBlock b = z->document()->findBlockByNumber(nLine);
    return b.isValid() ? b.position() : -1;
}

int CEdit::LineFromChar(int nIndex) const
{
    QPlainTextEdit* z = Zone(GetWidget());
    if (!z) return 0;
    if (nIndex < 0) return z->textCursor().blockNumber();
    const QTextBlock b = z->document()->findBlock(nIndex);
    return b.isValid() ? b.blockNumber() : std::max(0, z->document()->blockCount() - 1);
}

// nLine is a line number, not a character index. The break is not counted, and a line past the end
// has length 0.
int CEdit::LineLength(int nLine) const
{
    QPlainTextEdit* z = Zone(GetWidget());
    if (!z) return int(GetWindowTextLength());
    const QTextBlock b = nLine < 0 ? z->textCursor().block() : z->document()->findBlockByNumber(nLine);
    return b.isValid() ? int(b.text().size()) : 0;
}

int CEdit::GetFirstVisibleLine() const
{
    // Without wrapping, the vertical bar of a plain text box counts lines.
    QPlainTextEdit* z = Zone(GetWidget());
    return z ? z->verticalScrollBar()->value() : 0;
}

void CEdit::LineScroll(int nLines, int nChars)
{
    QPlainTextEdit* z = Zone(GetWidget());
    if (!z) return;
    z->verticalScrollBar()->setValue(z->verticalScrollBar()->value() + nLines);
    // The horizontal bar counts pixels: 4 characters averaging 7 pixels move it by 28.
    if (nChars != 0)
        z->horizontalScrollBar()->setValue(z->horizontalScrollBar()->value() +
                                           nChars * z->fontMetrics().averageCharWidth());
}

BOOL CEdit::GetModify() const { return m_bModifie; }

void CEdit::SetModify(BOOL bModified) { m_bModifie = bModified != FALSE; }

BOOL CEdit::Undo()
{
    if (QLineEdit* l = Ligne(GetWidget())) l->undo();
    if (QPlainTextEdit* z = Zone(GetWidget())) z->undo();
    return TRUE;
}

void CEdit::Clear()
{
    if (QLineEdit* l = Ligne(GetWidget())) l->del();
    if (QPlainTextEdit* z = Zone(GetWidget())) z->textCursor().removeSelectedText();
}

void CEdit::Copy()
{
    if (QLineEdit* l = Ligne(GetWidget())) l->copy();
    if (QPlainTextEdit* z = Zone(GetWidget())) z->copy();
}

void CEdit::Cut()
{
    if (QLineEdit* l = Ligne(GetWidget())) l->cut();
    if (QPlainTextEdit* z = Zone(GetWidget())) z->cut();
}

void CEdit::Paste()
{
    if (QLineEdit* l = Ligne(GetWidget())) l->paste();
    if (QPlainTextEdit* z = Zone(GetWidget())) z->paste();
}

// DLGC_WANTALLKEYS claims Enter for the box, so it takes both ES_MULTILINE and ES_WANTRETURN;
// otherwise Enter is left to the dialog's default button.
UINT CEdit::OnGetDlgCode()
{
    UINT code = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
    if ((GetStyle() & ES_MULTILINE) && (GetStyle() & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
    return code;
}

LRESULT CEdit::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_SETSEL: SetSel(int(wParam), int(lParam)); return 0;
    case EM_GETSEL: {
        int debut = 0, fin = 0;
        GetSel(debut, fin);
        // Either pointer may be null, for callers that use only the packed result.
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(debut);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(fin);
        return MAKELRESULT(debut, fin);
    }
    case EM_REPLACESEL: ReplaceSel(reinterpret_cast<LPCTSTR>(lParam), BOOL(wParam)); return 0;
    case EM_LIMITTEXT: SetLimitText(UINT(wParam)); return 0;
    case EM_SETREADONLY: return SetReadOnly(BOOL(wParam));
    case EM_GETLINECOUNT: return GetLineCount();
    case EM_GETMODIFY: return GetModify();
    case EM_SETMODIFY: SetModify(BOOL(wParam)); return 0;
    case WM_GETDLGCODE: return OnGetDlgCode();
    case WM_COPY: Copy(); return 0;
    case WM_CUT: Cut(); return 0;
    case WM_PASTE: Paste(); return 0;
    case WM_CLEAR: Clear(); return 0;
    case WM_UNDO: return Undo();
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
