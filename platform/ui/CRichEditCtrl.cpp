/*
 * Presents a Qt text box through the rich-edit interface. CreeWidget builds the box from the
 * window style, and the methods that work on the text fetch it again through Zone, doing nothing
 * or returning an empty result while there is none. A line here is a QTextBlock, that is a
 * paragraph, not a wrapped row on the screen; counting, reading and scrolling lines share that
 * unit.
 */
#include "platform/ui/CRichEditCtrl.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <algorithm>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/ui/LecteurRtf.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

namespace {

// Gives null for a null widget or one that is not a text box, which is why callers test the
// result.
QTextEdit* Zone(QWidget* w) { return qobject_cast<QTextEdit*>(w); }

// An inch has 1440 twips: at 96 dots per inch, 720 twips give 48 pixels. The division truncates,
// so 10 twips give 0.
int PixelsDeTwips(QWidget* w, int twips) { return twips * w->logicalDpiX() / 1440; }

} // namespace

CRichEditCtrl::CRichEditCtrl() = default;

CRichEditCtrl::~CRichEditCtrl() = default;

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("RichEdit20A", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CRichEditCtrl::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* zone = new NCWidgetPont<QTextEdit>(this, parent);
    const DWORD style = DWORD(cs.style);
    zone->setReadOnly(style & ES_READONLY);
    // This limits what the user can paste; text inserted by the code keeps its formats.
    zone->setAcceptRichText(false);
    zone->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    zone->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return zone;
}

void CRichEditCtrl::StreamInRtf(const CString& rtf)
{
    if (QTextEdit* z = Zone(GetWidget())) LitRtf(rtf, *z->document());
}

void CRichEditCtrl::StreamInTexte(const CString& texte)
{
    if (QTextEdit* z = Zone(GetWidget())) z->setPlainText(QtDeTexte(texte));
}

BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly)
{
    if (QTextEdit* z = Zone(GetWidget())) z->setReadOnly(bReadOnly);
    return TRUE;
}

void CRichEditCtrl::SetLargeurCible(int twips)
{
    QTextEdit* z = Zone(GetWidget());
    if (!z) return;
    // A negative width is treated like 0.
    if (twips <= 0) {
        z->setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    z->setLineWrapMode(QTextEdit::FixedPixelWidth);
    z->setLineWrapColumnOrWidth(PixelsDeTwips(z, twips));
}

void CRichEditCtrl::SetTabulation(int twips)
{
    // The floor of 1 keeps an interval that truncates to 0 pixels from setting a null tab
    // distance.
    if (QTextEdit* z = Zone(GetWidget())) z->setTabStopDistance(std::max(1, PixelsDeTwips(z, twips)));
}

int CRichEditCtrl::GetLineCount() const
{
    QTextEdit* z = Zone(GetWidget());
    // An empty document still has one block, so 0 means there is no text box.
    return z ? z->document()->blockCount() : 0;
}

CString CRichEditCtrl::GetLine(int nIndex) const
{
    QTextEdit* z = Zone(GetWidget());
    // An index outside the document yields an invalid block, hence an empty string.
    const QTextBlock b = z ? z->document()->findBlockByNumber(nIndex) : QTextBlock();
    return b.isValid() ? TexteDeQt(b.text()) : CString();
}

int CRichEditCtrl::GetFirstVisibleLine() const
{
    QTextEdit* z = Zone(GetWidget());
    if (!z) return 0;
    // The first block whose bottom lies below the top of the view.
    const int haut = z->verticalScrollBar()->value();
    QAbstractTextDocumentLayout* mise = z->document()->documentLayout();
    // With block bottoms at 20, 40 and 60 and a scroll value of 40, only 60 exceeds 41, so block 2
    // is returned. The extra pixel keeps a block that barely touches the top from counting as
    // visible. If no block qualifies, the last one is given.
    for (QTextBlock b = z->document()->begin(); b.isValid(); b = b.next())
        if (mise->blockBoundingRect(b).bottom() > haut + 1) return b.blockNumber();
    return std::max(0, z->document()->blockCount() - 1);
}

void CRichEditCtrl::LineScroll(int nLines)
{
    QTextEdit* z = Zone(GetWidget());
    if (!z || nLines == 0) return;
    const int cible = std::clamp(GetFirstVisibleLine() + nLines, 0, std::max(0, GetLineCount() - 1));
    const QTextBlock b = z->document()->findBlockByNumber(cible);
    const QRectF r = z->document()->documentLayout()->blockBoundingRect(b);
    // The scroll bar limits the value to its own range, so near the end of the text the target
    // line may stay below the top of the view.
    z->verticalScrollBar()->setValue(int(r.top()));
}

CString CRichEditCtrl::GetTexte() const
{
    QTextEdit* z = Zone(GetWidget());
    if (!z) return CString();
    CString t = TexteDeQt(z->toPlainText());
    t.Replace("\n", "\r\n");
    return t;
}

void CRichEditCtrl::Copy()
{
    if (QTextEdit* z = Zone(GetWidget())) z->copy();
}

void CRichEditCtrl::AjouteTexte(const CString& texte, COLORREF couleur, int points, bool gras, bool italique,
                                bool souligne, const CString& police)
{
    QTextEdit* z = Zone(GetWidget());
    if (!z) return;
    // A separate cursor does the insertion, so text the user has selected is not replaced, and a
    // read-only box can still be appended to.
    QTextCursor c(z->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(QtDeCouleur(couleur));
    // A size of zero or less, like an empty font name below, is left out of the format, and the
    // document's default applies.
    if (points > 0) f.setFontPointSize(points);
    f.setFontWeight(gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italique);
    f.setFontUnderline(souligne);
    if (!police.IsEmpty()) f.setFontFamilies({QtDeTexte(police)});
    CString t = texte;
    t.Replace("\r\n", "\n");
    // Each line feed starts a new block, so appended text raises GetLineCount by the number of its
    // line breaks.
    c.insertText(QtDeTexte(t), f);
}

void CRichEditCtrl::SetPolice(const CString& police)
{
    QTextEdit* z = Zone(GetWidget());
    if (!z || police.IsEmpty()) return;
    QTextCursor c(z->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontFamilies({QtDeTexte(police)});
    // Merging changes the font family alone; the sizes, colours and weights already in the text
    // remain. Text that AjouteTexte adds later carries its own format.
    c.mergeCharFormat(f);
}
