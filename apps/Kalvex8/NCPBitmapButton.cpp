/*
 * Gives dialog buttons a picture, a grey picture for the disabled state, a label and a tooltip.
 * LoadBitmap derives the grey picture through ConvertitEnGris and hands both to the Qt button as
 * one icon. The property sheet attaches its two buttons to the standard OK and Cancel controls,
 * places them, and only then fills them, since text and icon go to the attached window.
 */
#include "apps/Kalvex8/NCPBitmapButton.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

#include "apps/Kalvex8/ImagesKalvex8.h"
#include "services/application/ObjetsProgramme.h"
#include "apps/Kalvex8/NumerosKalvex8.h"

namespace kalvex {

QImage NCPBitmapButton::ConvertitEnGris(const QImage& source, long transparent)
{
    if (source.isNull()) return QImage();
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Format_RGB32 takes 4 bytes a pixel, so rows have no padding and the picture can be walked as
    // one array.
    const int n = image.width() * image.height();
    auto* pixels = reinterpret_cast<quint32*>(image.bits());
    for (int i = n - 1; i >= 0; --i) {
        const quint32 v = pixels[i] & 0x00FFFFFFu;
        // A DIB pixel is blue, green, red: the transparent colour compares in that order.
        if (transparent >= 0) {
            const quint32 t = quint32(transparent);
            // Swaps the outer bytes: 0x0000FF, red in a COLORREF, becomes 0xFF0000, red in a
            // QImage pixel.
            const quint32 dib = ((t & 0xFF) << 16) | (t & 0xFF00) | ((t >> 16) & 0xFF);
            if (v == dib) continue;
        }
        const int b0 = int(v & 0xFF), b1 = int((v >> 8) & 0xFF), b2 = int((v >> 16) & 0xFF);
        // The weights add up to 255, so the result stays within 0 to 255; an even grey of 128
        // gives 128 and falls in the 128 level.
        const int g = (77 * b0 + 153 * b1 + 25 * b2) / 255;
        const int niveau = g < 64 ? 0 : g < 160 ? 128 : g < 224 ? 192 : 255;
        pixels[i] = quint32(niveau) | (quint32(niveau) << 8) | (quint32(niveau) << 16);
    }
    return image;
}

bool NCPBitmapButton::LoadBitmap(const QImage& image, bool redimensionne, long transparent)
{
    // Cleared before the null test, so a failed load leaves no earlier picture in the members.
    for (QImage& i : m_images) i = QImage();
    if (image.isNull()) return false;
    m_plusDe256Couleurs = image.depth() > 8;
    m_images[0] = image;
    m_images[1] = ConvertitEnGris(image, transparent);
    m_images[2] = m_images[1];
    if (auto* bouton = qobject_cast<QAbstractButton*>(GetWidget())) {
        QIcon icone;
        icone.addPixmap(QPixmap::fromImage(m_images[0]), QIcon::Normal);
        icone.addPixmap(QPixmap::fromImage(m_images[2]), QIcon::Disabled);
        bouton->setIcon(icone);
        bouton->setIconSize(image.size());
        if (redimensionne) bouton->adjustSize();
    }
    return true;
}

void NCPBitmapButton::AppliqueTexteBouton(const CString& texte)
{
    // The text before a line feed is the label, the rest the tooltip.
    const int saut = texte.Find('\n');
    // "OK\nClose" gives the label "OK" and the tooltip "Close"; without a line feed the whole text
    // is the label and the tooltip stays as it was.
    SetWindowText(saut >= 0 ? texte.Left(saut) : texte);
    if (auto* bouton = qobject_cast<QAbstractButton*>(GetWidget()); bouton && saut >= 0)
        bouton->setToolTip(QString::fromLatin1(texte.Mid(saut + 1).c_str()));
}

void NCPBitmapButton::InitialiseOK()
{
    AppliqueTexteBouton(
        CatalogueMessages.GetMessage(9, MsgKalvexBoutons::GROUPE, MsgKalvexBoutons::RUBRIQUE, MsgKalvexBoutons::OK));
    LoadBitmap(ImageOK(16), false, 0xC0C0C0);
}

void NCPBitmapButton::InitialiseAnnuler()
{
    AppliqueTexteBouton(CatalogueMessages.GetMessage(9, MsgKalvexBoutons::GROUPE, MsgKalvexBoutons::RUBRIQUE,
                                                     MsgKalvexBoutons::ANNULER));
    LoadBitmap(ImageAnnuler(16), false, 0xC0C0C0);
}

BOOL NCPPropertySheet::OnInitDialog()
{
    const BOOL resultat = CPropertySheet::OnInitDialog();
    for (int id : {9, 12321})
        if (CWnd* bouton = GetDlgItem(id)) bouton->ShowWindow(SW_HIDE);
    RECT client{};
    GetClientRect(&client);
    // Subclassing needs a control that exists and a button not yet attached, hence both tests.
    if (GetDlgItem(IDOK) && !m_ok.m_hWnd) m_ok.SubclassDlgItem(IDOK, this);
    if (GetDlgItem(IDCANCEL) && !m_annuler.m_hWnd) m_annuler.SubclassDlgItem(IDCANCEL, this);
    // In a client area 400 wide, OK starts at 6 and Cancel at 400 - 75 - 6 = 319.
    const int haut = client.bottom - kHautBoutons;
    if (m_ok.m_hWnd) m_ok.MoveWindow(client.left + kMarge, haut, kLargeurBouton, kHauteurBouton);
    if (m_annuler.m_hWnd)
        m_annuler.MoveWindow(client.right - kLargeurBouton - kMarge, haut, kLargeurBouton, kHauteurBouton);
    m_ok.InitialiseOK();
    m_annuler.InitialiseAnnuler();
    return resultat;
}

} // namespace kalvex
