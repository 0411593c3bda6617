/*
 * Turns GDI-style calls into QPainter calls on m_pPeintre, which comes from a window that is
 * painting, from a caller, or from the bitmap selected in a memory context. Without a painter
 * nothing is drawn, but texts can still be measured with the selected font or the window's.
 * Colours, background mode and position are kept in the context and applied at each call, while a
 * selected pen or font is also handed to the painter at once.
 */
#include "platform/ui/CDC.h"

#include <algorithm>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/ImagesQt.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

QString Texte(LPCTSTR texte, int n)
{
    // A negative n takes the text up to its terminator, otherwise n characters are taken.
    if (!texte) return QString();
    const CString s = n < 0 ? CString(texte) : CString(texte, n);
    return QtDeTexte(s);
}

// A path too wide for the width keeps its start and its last component, with "..." between:
// the start is shortened first; then, when the last component alone does not fit, its end.
QString CheminRaccourci(const QString& t, const QFontMetrics& mesure, int largeur)
{
    if (mesure.horizontalAdvance(t) <= largeur) return t;
    const int barre = std::max(t.lastIndexOf('\\'), t.lastIndexOf('/'));
    const QString fin = barre >= 0 ? t.mid(barre) : QString();
    // For "C:\dossier\image.png", barre is 10: the first try is "C:\dossier...\image.png", the
    // next "C:\dossie...\image.png", and so on. The loop does not run when there is no separator
    // (-1) or when it is the first character (0).
    for (int n = barre; n > 0; --n) {
        const QString essai = t.left(n) + "..." + fin;
        if (mesure.horizontalAdvance(essai) <= largeur) return essai;
    }
    return mesure.elidedText(barre >= 0 ? "..." + fin : t, Qt::ElideRight, largeur);
}

QString Ajuste(const QString& t, const QFontMetrics& mesure, int largeur, UINT format)
{
    // The path form wins when both ellipsis flags are set.
    if (format & DT_PATH_ELLIPSIS) return CheminRaccourci(t, mesure, largeur);
    if (format & DT_END_ELLIPSIS) return mesure.elidedText(t, Qt::ElideRight, largeur);
    return t;
}

} // namespace

CDC::CDC() = default;

CDC::~CDC() { DeleteDC(); }

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    DeleteDC();
    m_bMemoire = true;
    // The font is kept because a painter opened on a bitmap does not know it; SelectObject sets it
    // on each new painter.
    if (pDC && pDC->m_pPeintre)
        m_policeMemoire = pDC->m_pPeintre->font();
    else if (pDC && pDC->m_pFenetre && pDC->m_pFenetre->GetWidget())
        m_policeMemoire = pDC->m_pFenetre->GetWidget()->font();
    m_pFenetre = pDC ? pDC->m_pFenetre : nullptr;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // Only a memory context owns its painter. The others borrow theirs, so the call from the
    // destructor leaves those untouched.
    if (!m_bMemoire) return FALSE;
    m_peintreBitmap.reset();
    m_pPeintre = nullptr;
    m_pBitmap = nullptr;
    m_bMemoire = false;
    return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    CBitmap* avant = m_pBitmap;
    if (!m_bMemoire) return nullptr;
    // The old painter has to end before another starts: an image accepts one active painter at a
    // time, and the same bitmap may be selected again. The context keeps only a pointer, so the
    // bitmap must outlive its selection. Selecting null or an empty bitmap leaves the context
    // without a painter.
    m_peintreBitmap.reset();
    m_pPeintre = nullptr;
    m_pBitmap = bitmap;
    if (bitmap && !bitmap->IsVide()) {
        m_peintreBitmap = std::make_unique<QPainter>(&bitmap->GetImage());
        m_peintreBitmap->setFont(m_policeMemoire);
        m_pPeintre = m_peintreBitmap.get();
    }
    return avant;
}

const QImage* CDC::GetImage() const { return m_pBitmap && !m_pBitmap->IsVide() ? &m_pBitmap->GetImage() : nullptr; }

BOOL CDC::BitBlt(int x, int y, int largeur, int hauteur, CDC* source, int xs, int ys, DWORD rop)
{
    const QImage* image = source ? source->GetImage() : nullptr;
    if (!m_pPeintre || !image || rop != SRCCOPY) return FALSE;
    // An empty size must stop here, since Qt reads a source size of 0 or less as the whole rest of
    // the image.
    if (largeur <= 0 || hauteur <= 0) return TRUE;
    m_pPeintre->drawImage(QPoint(x, y), *image, QRect(xs, ys, largeur, hauteur));
    return TRUE;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF couleur)
{
    if (rect) FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, couleur);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF couleur)
{
    // The colour stays as the background colour for later opaque texts, even when there is no
    // painter to fill with.
    m_couleurFond = couleur;
    if (m_pPeintre) m_pPeintre->fillRect(x, y, cx, cy, QtDeCouleur(couleur));
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF hautGauche, COLORREF basDroite)
{
    if (!m_pPeintre || !rect) return;
    const CRect r(rect);
    // The top and left edges stop one pixel short, so the top-right and bottom-left corners belong
    // to the basDroite colour.
    m_pPeintre->fillRect(r.left, r.top, r.Width() - 1, 1, QtDeCouleur(hautGauche));
    m_pPeintre->fillRect(r.left, r.top, 1, r.Height() - 1, QtDeCouleur(hautGauche));
    m_pPeintre->fillRect(r.right - 1, r.top, 1, r.Height(), QtDeCouleur(basDroite));
    m_pPeintre->fillRect(r.left, r.bottom - 1, r.Width(), 1, QtDeCouleur(basDroite));
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    if (!m_pPeintre || !rect) return;
    m_pPeintre->save();
    m_pPeintre->setPen(QPen(Qt::black, 1, Qt::DotLine));
    m_pPeintre->setBrush(Qt::NoBrush);
    m_pPeintre->drawRect(QtDeRect(*rect).adjusted(0, 0, -1, -1));
    m_pPeintre->restore();
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!m_pPeintre) return FALSE;
    // The right and bottom limits are excluded, as in GDI, while Qt's outline reaches one pixel
    // past the width it is given. From x1 = 0 to x2 = 10 the width passed is 9, and a one-pixel
    // pen draws its last column at 9.
    m_pPeintre->drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!m_pPeintre) return FALSE;
    m_pPeintre->drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint avant = m_position;
    m_position = CPoint(x, y);
    return avant;
}

BOOL CDC::LineTo(int x, int y)
{
    if (!m_pPeintre) return FALSE;
    m_pPeintre->drawLine(m_position.x, m_position.y, x, y);
    m_position = CPoint(x, y);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR texte, int n)
{
    if (!m_pPeintre) return FALSE;
    const QString t = Texte(texte, n);
    const QFontMetrics mesure(m_pPeintre->font());
    if (m_nModeFond == OPAQUE)
        m_pPeintre->fillRect(QRect(x, y, mesure.horizontalAdvance(t), mesure.height()), QtDeCouleur(m_couleurFond));
    // Saving the painter keeps the text colour from replacing the pen selected for lines.
    m_pPeintre->save();
    m_pPeintre->setPen(QtDeCouleur(m_couleurTexte));
    // Qt places a text by its baseline while y is the top of the line, hence the ascent.
    m_pPeintre->drawText(x, y + mesure.ascent(), t);
    m_pPeintre->restore();
    return TRUE;
}

int CDC::DrawText(LPCTSTR texte, int n, LPRECT rect, UINT format)
{
    if (!rect) return 0;
    QString t = Texte(texte, n);
    int drapeaux = 0;
    // Centring wins over right or bottom alignment when both flags are given.
    drapeaux |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    drapeaux |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (format & DT_WORDBREAK) drapeaux |= Qt::TextWordWrap;
    if (format & DT_SINGLELINE) drapeaux |= Qt::TextSingleLine;
    // Unless DT_NOPREFIX is set, an "&" is not shown but underlines the character after it.
    if (!(format & DT_NOPREFIX)) drapeaux |= Qt::TextShowMnemonic;
    const QFont police =
        m_pPeintre
            ? m_pPeintre->font()
            : PoliceDe(m_pPolice, m_pFenetre && m_pFenetre->GetWidget() ? m_pFenetre->GetWidget()->font() : QFont());
    const QFontMetrics mesure(police);
    const QRect zone = QtDeRect(*rect);
    // Measured on the whole text, before any ellipsis, so the height returned and the DT_CALCRECT
    // size do not depend on the shortening below. With DT_WORDBREAK the width of the rectangle
    // given decides where lines wrap.
    const QRect occupe = mesure.boundingRect(zone, drapeaux, t);
    if (format & DT_CALCRECT) {
        // Only the right and bottom sides change: with left at 10, a text 50 wide puts right at
        // 60.
        rect->right = rect->left + occupe.width();
        rect->bottom = rect->top + occupe.height();
        return occupe.height();
    }
    if (!m_pPeintre) return 0;
    m_pPeintre->save();
    m_pPeintre->setPen(QtDeCouleur(m_couleurTexte));
    t = Ajuste(t, mesure, zone.width(), format);
    m_pPeintre->drawText(zone, drapeaux, t);
    m_pPeintre->restore();
    return occupe.height();
}

CString CDC::GetFittedText(LPCTSTR texte, int largeur, UINT format) const
{
    const QFont police =
        m_pPeintre
            ? m_pPeintre->font()
            : PoliceDe(m_pPolice, m_pFenetre && m_pFenetre->GetWidget() ? m_pFenetre->GetWidget()->font() : QFont());
    return TexteDeQt(Ajuste(Texte(texte, -1), QFontMetrics(police), largeur, format));
}

CSize CDC::GetTextExtent(LPCTSTR texte, int n) const
{
    QFont police;
    if (m_pPeintre)
        police = m_pPeintre->font();
    else
        police = PoliceDe(m_pPolice, m_pFenetre && m_pFenetre->GetWidget() ? m_pFenetre->GetWidget()->font() : QFont());
    const QFontMetrics mesure(police);
    // The height is that of a line in the font, so an empty text measures 0 wide but keeps a
    // height.
    return CSize(mesure.horizontalAdvance(Texte(texte, n)), mesure.height());
}

COLORREF CDC::SetTextColor(COLORREF couleur)
{
    const COLORREF avant = m_couleurTexte;
    m_couleurTexte = couleur;
    return avant;
}

COLORREF CDC::SetBkColor(COLORREF couleur)
{
    const COLORREF avant = m_couleurFond;
    m_couleurFond = couleur;
    return avant;
}

int CDC::SetBkMode(int mode)
{
    const int avant = m_nModeFond;
    m_nModeFond = mode;
    return avant;
}

CPen* CDC::SelectObject(CPen* plume)
{
    CPen* avant = m_pPlume;
    m_pPlume = plume;
    if (m_pPeintre && plume) {
        // The pen's colour comes from its GDI description.
        COLORREF couleur = 0;
        int largeur = 1;
        if (GetDescriptionPlume(*plume, couleur, largeur)) m_pPeintre->setPen(QPen(QtDeCouleur(couleur), largeur));
    }
    return avant;
}

CFont* CDC::SelectObject(CFont* police)
{
    CFont* avant = m_pPolice;
    m_pPolice = police;
    if (m_pPeintre && police) m_pPeintre->setFont(PoliceDe(police, m_pPeintre->font()));
    return avant;
}

int CDC::StretchDIBits(int xd, int yd, int ld, int hd, int xs, int ys, int ls, int hs, const void* bits,
                       const BITMAPINFO* info, UINT, DWORD)
{
    if (!m_pPeintre || !bits || !info) return 0;
    const BITMAPINFOHEADER& e = info->bmiHeader;
    // Only uncompressed pixels of 24 or 32 bits are drawn; 0 rows are reported for the rest.
    if (e.biCompression != BI_RGB || (e.biBitCount != 24 && e.biBitCount != 32)) return 0;
    const int largeur = int(e.biWidth), hauteur = int(e.biHeight < 0 ? -e.biHeight : e.biHeight);
    // DIB rows are padded to a multiple of four bytes, so QImage needs the row length: 5 pixels of
    // 24 bits fill 15 bytes and occupy 16.
    const int ligne = int(TailleLigneDIB(e.biWidth, e.biBitCount));
    // The image wraps the caller's pixels without copying them, so they must stay valid until the
    // drawing is done.
    QImage image(static_cast<const uchar*>(bits), largeur, hauteur, ligne,
                 e.biBitCount == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
    // A positive height means that the bottom row comes first in memory; QImage expects the top
    // row first.
    if (e.biHeight > 0) image = image.mirrored(false, true);
    // (xs, ys) counts from the bottom for bottom-up rows, as GDI does.
    const int ySource = e.biHeight > 0 ? hauteur - ys - hs : ys;
    m_pPeintre->drawImage(QRect(xd, yd, ld, hd), image, QRect(xs, ySource, ls, hs));
    return hs;
}

CPaintDC::CPaintDC(CWnd* fenetre)
{
    m_pFenetre = fenetre;
    // The painter is borrowed from the window, so the context must not outlive the paint message.
    // Without a paint event rcPaint stays all zero.
    m_pPeintre = fenetre ? fenetre->GetPeintre() : nullptr;
    if (fenetre)
        if (QPaintEvent* e = fenetre->GetEvenementPeinture()) m_ps.rcPaint = RectDeQt(e->rect());
    m_ps.fErase = TRUE;
}

CClientDC::CClientDC(CWnd* fenetre) { m_pFenetre = fenetre; }
