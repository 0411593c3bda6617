/*
 * Paints the backdrop of an MDI area by giving it a brush. The setters store a colour, picture or
 * mode and call Repeint, which hands a tiled picture to the brush directly and otherwise renders
 * the whole area with Dessine. Because such a rendering fits one size only, OnSize has it made
 * again.
 */
#include "ui/controls/CMDIClientWnd.h"

#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QPainter>

#include "platform/gdi/WinGdi.h"
#include "platform/ui/ImagesQt.h"
#include "platform/ui/TexteQt.h"
#include "platform/win32/WinFile.h"

namespace {

// The system colour of the application workspace.
constexpr int COULEUR_ESPACE_TRAVAIL = 12;

} // namespace

BEGIN_MESSAGE_MAP(CMDIClientWnd, CWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CMDIClientWnd::CMDIClientWnd() : m_couleur(GetSysColor(COULEUR_ESPACE_TRAVAIL)) {}

void CMDIClientWnd::Reinitialise()
{
    m_nMode = MODE_CENTRE;
    m_sFichier.Empty();
    m_couleur = GetSysColor(COULEUR_ESPACE_TRAVAIL);
    m_image = QImage();
    m_nLargeur = m_nHauteur = 0;
    Repeint();
}

bool CMDIClientWnd::SetImage(UINT idRessource)
{
    // Replaced before the test, so a failed load leaves the plain colour showing.
    m_image = ImageDeRessource(idRessource);
    m_nLargeur = m_image.width();
    m_nHauteur = m_image.height();
    if (m_image.isNull()) {
        Repeint();
        return false;
    }
    Repeint();
    return true;
}

bool CMDIClientWnd::SetFichierImage(const char* chemin)
{
    QImage image;
    // Loaded into a local image, so a failure leaves the current picture and file name untouched.
    if (!chemin || !*chemin || !image.load(QtCheminHote(chemin))) return false;
    m_image = image;
    m_sFichier = chemin;
    m_nLargeur = m_image.width();
    m_nHauteur = m_image.height();
    Repeint();
    return true;
}

void CMDIClientWnd::SetCouleurFond(COLORREF couleur)
{
    m_couleur = couleur;
    Repeint();
}

void CMDIClientWnd::SetMode(int mode)
{
    // Values other than the tiled and stretched modes are drawn centred by Dessine.
    m_nMode = mode;
    Repeint();
}

QImage CMDIClientWnd::Dessine(int largeur, int hauteur) const
{
    // At least 1 by 1, because an image of zero size is null and cannot be painted on.
    QImage zone(std::max(largeur, 1), std::max(hauteur, 1), QImage::Format_RGB32);
    zone.fill(QtDeCouleur(m_couleur));
    // This return also protects the tile loops below: a null picture has zero width and height,
    // and they would never advance.
    if (m_image.isNull()) return zone;
    QPainter peintre(&zone);
    switch (m_nMode) {
    case MODE_MOSAIQUE:
        // An area 250 wide with a picture 100 wide draws at 0, 100 and 200; the last tile is cut
        // at the edge.
        for (int y = 0; y < hauteur; y += m_nHauteur)
            for (int x = 0; x < largeur; x += m_nLargeur) peintre.drawImage(x, y, m_image);
        break;
    // Fills the area exactly, without keeping the picture's proportions.
    case MODE_ETIRE: peintre.drawImage(QRect(0, 0, largeur, hauteur), m_image); break;
    // A picture 300 wide starts at 250 in an area 800 wide, and at -50 in one 200 wide.
    default:
        // A smaller area shows the picture's middle: the offsets go negative.
        peintre.drawImage((largeur - m_nLargeur) / 2, (hauteur - m_nHauteur) / 2, m_image);
        break;
    }
    return zone;
}

void CMDIClientWnd::Repeint()
{
    // Null when no widget is attached or it is not an MDI area; the stored settings then wait for
    // a later repaint.
    auto* zone = qobject_cast<QMdiArea*>(GetWidget());
    if (!zone) return;
    // Tiles repeat from the corner as the brush does; the other modes are painted at the
    // area's size.
    if (m_nMode == MODE_MOSAIQUE && !m_image.isNull()) {
        zone->setBackground(QBrush(m_image));
        return;
    }
    // The viewport is the part the background shows in, without the frame or scroll bars around
    // it.
    const QSize taille = zone->viewport() ? zone->viewport()->size() : zone->size();
    zone->setBackground(QBrush(Dessine(taille.width(), taille.height())));
}

void CMDIClientWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A tiled background keeps its tiles: the brush repeats the first one from the corner.
    if (nType != SIZE_MINIMIZED && m_nMode != MODE_MOSAIQUE) Repeint();
}
