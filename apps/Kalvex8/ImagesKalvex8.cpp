/*
 * Paints the editor's pictures in code, so that they can be made at any size without image files.
 * The square icons go through Dessine, which hands a drawing function a painter scaled to a 16 x
 * 16 grid, y pointing down; IconeCommande picks the drawing by command number. The chamfer,
 * position and login pictures fill their own opaque background instead and place their strokes by
 * fractions of the size or by their own scale. Nothing is cached: each call returns a new image.
 */
#include "apps/Kalvex8/ImagesKalvex8.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "apps/Kalvex8/IdentifiantsKalvex8.h"

namespace kalvex {

namespace {

QImage Vide(int l, int h)
{
    QImage image(l, h, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn over it.
    image.fill(Qt::transparent);
    return image;
}

// Draws in a 16 x 16 grid scaled to the image.
template <class F>
QImage Dessine(int taille, F&& dessin)
{
    QImage image = Vide(taille, taille);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything after this is in grid units, pen widths included: at 24 pixels the scale is 1.5
    // and a pen of 1.4 comes out 2.1 pixels wide.
    p.scale(taille / 16.0, taille / 16.0);
    dessin(p);
    return image;
}

QPen Plume(const QColor& c, double largeur = 1.4) { return QPen(c, largeur, Qt::SolidLine, Qt::RoundCap); }

const QColor kProfil(200, 30, 30);
const QColor kTrait(40, 40, 40);
const QColor kBleu(30, 80, 200);
const QColor kVert(20, 140, 40);

void Feuille(QPainter& p)
{
    p.setPen(Plume(kTrait, 1.0));
    p.setBrush(Qt::white);
    // The top right corner is cut from (10, 1) to (13, 4) to look like a folded sheet.
    p.drawPolygon(QPolygonF({QPointF(3, 1), QPointF(10, 1), QPointF(13, 4), QPointF(13, 15), QPointF(3, 15)}));
}

// The right arrow is the left one mirrored about x = 8: each x becomes 16 - x, so the tip at 4
// moves to 12 and the tail at 12 moves to 4. Any change to one side must keep that pairing.
void Fleche(QPainter& p, bool gauche)
{
    QPainterPath chemin;
    chemin.moveTo(gauche ? 12 : 4, 11);
    chemin.cubicTo(gauche ? 12 : 4, 4, gauche ? 5 : 11, 4, gauche ? 4 : 12, 8);
    p.setPen(Plume(kBleu, 1.8));
    // drawPath would fill the area under the open curve with whatever brush the caller left.
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
    const double x = gauche ? 4 : 12;
    p.drawLine(QPointF(x, 8), QPointF(x + (gauche ? 3 : -3), 7));
    p.drawLine(QPointF(x, 8), QPointF(x + (gauche ? 1 : -1), 5));
}

// Needs a painter already scaled to the 16 x 16 grid; the command icon and the login picture both
// provide one.
void Demi(QPainter& p)
{
    // A profile of revolution: a half section beside its axis.
    p.setPen(QPen(kTrait, 0.8, Qt::DashDotLine));
    p.drawLine(QPointF(3, 1), QPointF(3, 15));
    p.setPen(Plume(kProfil));
    // The outline starts and ends on the axis, x = 3, and stays open there, since the axis itself
    // is no edge of the section.
    p.drawPolyline(
        QPolygonF({QPointF(3, 14), QPointF(12, 14), QPointF(12, 9), QPointF(8, 6), QPointF(8, 2), QPointF(3, 2)}));
}

} // namespace

// Each call paints one icon on a painter of its own, so a case may leave its pen and brush
// changed. A new command needs a case here, or it gets the plain square of the default.
QImage IconeCommande(unsigned int commande, int taille)
{
    return Dessine(taille, [commande](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        switch (commande) {
        case 0xE100: // new
            Feuille(p);
            break;
        case 0xE101: // open
            p.setPen(Plume(kTrait, 1.0));
            p.setBrush(QColor(240, 200, 90));
            p.drawPolygon(QPolygonF(
                {QPointF(1, 4), QPointF(6, 4), QPointF(7, 6), QPointF(14, 6), QPointF(14, 14), QPointF(1, 14)}));
            break;
        case 0xE103: // save
            p.setPen(Plume(kTrait, 1.0));
            p.setBrush(kBleu);
            p.drawRect(QRectF(2, 2, 12, 12));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 2, 8, 5));
            break;
        case ID_ANNULE: Fleche(p, true); break;
        case ID_REFAIT: Fleche(p, false); break;
        case ID_VUE2D_AJUSTEE:
        case ID_VUE3D_AJUSTEE:
            p.setPen(Plume(kTrait, 1.0));
            p.drawRect(QRectF(2, 2, 12, 12));
            p.setPen(Plume(kProfil));
            p.drawEllipse(QRectF(5, 5, 6, 6));
            break;
        case ID_POINTS:
            p.setPen(Plume(kTrait, 1.0));
            p.drawLine(QPointF(3, 12), QPointF(13, 4));
            p.setBrush(kProfil);
            p.drawEllipse(QPointF(3, 12), 2, 2);
            p.drawEllipse(QPointF(13, 4), 2, 2);
            break;
        case ID_GRILLE:
            p.setPen(Plume(QColor(150, 150, 150), 0.8));
            // Gives lines at 2, 6, 10 and 14 in both directions.
            for (int i = 2; i <= 14; i += 4) {
                p.drawLine(QPointF(i, 2), QPointF(i, 14));
                p.drawLine(QPointF(2, i), QPointF(14, i));
            }
            break;
        case ID_AIMANT:
            p.setPen(Plume(kProfil, 2.4));
            // drawArc counts in sixteenths of a degree, counterclockwise from three o'clock.
            // Starting at 180 and turning 180 draws the lower half, from (3, 7) through (8, 12) to
            // (13, 7), where the two arms of the magnet begin.
            p.drawArc(QRectF(3, 2, 10, 10), 180 * 16, 180 * 16);
            p.drawLine(QPointF(3, 7), QPointF(3, 2));
            p.drawLine(QPointF(13, 7), QPointF(13, 2));
            break;
        case ID_COTES:
        case ID_COTES_REVOLUTION:
            p.setPen(Plume(kTrait, 1.0));
            p.drawLine(QPointF(2, 4), QPointF(2, 12));
            p.drawLine(QPointF(14, 4), QPointF(14, 12));
            p.drawLine(QPointF(2, 8), QPointF(14, 8));
            p.drawLine(QPointF(2, 8), QPointF(5, 6));
            p.drawLine(QPointF(2, 8), QPointF(5, 10));
            p.drawLine(QPointF(14, 8), QPointF(11, 6));
            p.drawLine(QPointF(14, 8), QPointF(11, 10));
            // The revolution variant adds a diameter sign, a struck circle, above the same
            // dimension line.
            if (commande == ID_COTES_REVOLUTION) {
                p.setPen(Plume(kProfil, 1.0));
                p.drawEllipse(QRectF(6, 1, 4, 4));
                p.drawLine(QPointF(6, 5), QPointF(10, 1));
            }
            break;
        case ID_REINITIALISE:
            p.setPen(Plume(kProfil, 2.0));
            p.drawLine(QPointF(3, 3), QPointF(13, 13));
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            break;
        case ID_DEPLACE_POINT:
            p.setPen(Plume(kTrait, 1.0));
            p.drawLine(QPointF(8, 1), QPointF(8, 15));
            p.drawLine(QPointF(1, 8), QPointF(15, 8));
            p.setBrush(kProfil);
            p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
            break;
        case ID_TRACE_SEGMENT:
            p.setPen(Plume(kProfil, 2.0));
            p.drawLine(QPointF(2, 13), QPointF(14, 3));
            break;
        case ID_TRACE_ARC:
            p.setPen(Plume(kProfil, 2.0));
            // The box reaches down to y = 21, outside the grid, but only its upper half is drawn:
            // from (14, 12) over (8, 3) to (2, 12).
            p.drawArc(QRectF(2, 3, 12, 18), 0, 180 * 16);
            break;
        case ID_AIDE_ANGULAIRE:
            p.setPen(Plume(kTrait, 1.0));
            p.drawLine(QPointF(2, 14), QPointF(14, 14));
            p.drawLine(QPointF(2, 14), QPointF(11, 4));
            p.setPen(Plume(kBleu, 1.0));
            // The box is centred on the corner (2, 14) where the two lines meet, with a radius of
            // 6. The slanted line rises 10 over 9, about 48 degrees, so the arc ends on it; moving
            // that line means changing the 48.
            p.drawArc(QRectF(-4, 8, 12, 12), 0, 48 * 16);
            break;
        case ID_COUPANT:
            p.setPen(Plume(kProfil, 2.4));
            p.drawLine(QPointF(2, 12), QPointF(14, 12));
            p.setPen(Plume(kVert, 2.4));
            p.drawLine(QPointF(2, 5), QPointF(14, 5));
            break;
        case ID_SENS_ARC:
            p.setPen(Plume(kBleu, 1.6));
            // Turns from 30 to 330 degrees, leaving a gap on the right; the arrowhead sits near
            // the starting end.
            p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 300 * 16);
            p.drawLine(QPointF(12, 5), QPointF(13, 2));
            p.drawLine(QPointF(12, 5), QPointF(9, 5));
            break;
        case ID_FERME_PROFIL:
            p.setPen(Plume(kProfil, 1.6));
            p.drawPolygon(QPolygonF({QPointF(3, 13), QPointF(13, 13), QPointF(13, 6), QPointF(8, 3), QPointF(3, 6)}));
            break;
        case ID_COLINEAIRE:
            p.setPen(Plume(kProfil, 1.8));
            p.drawLine(QPointF(1, 12), QPointF(7, 8));
            p.drawLine(QPointF(9, 7), QPointF(15, 3));
            break;
        case ID_PERPENDICULAIRE:
            p.setPen(Plume(kProfil, 1.8));
            p.drawLine(QPointF(3, 13), QPointF(13, 13));
            p.drawLine(QPointF(8, 13), QPointF(8, 3));
            break;
        case ID_CHANFREIN:
            p.setPen(Plume(kProfil, 1.8));
            // The corner that would be at (2, 2) is cut by the slant from (2, 8) to (8, 2).
            p.drawPolyline(QPolygonF({QPointF(2, 14), QPointF(2, 8), QPointF(8, 2), QPointF(14, 2)}));
            break;
        case ID_TANGENT:
            p.setPen(Plume(kProfil, 1.6));
            p.drawEllipse(QRectF(2, 6, 8, 8));
            // Starts at the top of the circle, (6, 6), where a horizontal line is tangent to it.
            p.drawLine(QPointF(6, 6), QPointF(15, 6));
            break;
        case ID_DIVISE:
            p.setPen(Plume(kProfil, 1.8));
            p.drawLine(QPointF(1, 8), QPointF(15, 8));
            p.setPen(Plume(kTrait, 1.0));
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
            break;
        case ID_TRANSFORME:
            p.setPen(Plume(kProfil, 1.6));
            p.drawLine(QPointF(1, 12), QPointF(7, 12));
            // The arc's ends lie at y = 12, level with the segment on its left, so the two read as
            // one element before and after.
            p.drawArc(QRectF(8, 6, 7, 12), 0, 180 * 16);
            break;
        case ID_SUPPRIME:
            p.setPen(Plume(kTrait, 1.0));
            p.setBrush(QColor(220, 220, 220));
            p.drawRect(QRectF(4, 4, 8, 11));
            p.drawLine(QPointF(3, 3), QPointF(13, 3));
            break;
        case ID_REVOLUTION: Demi(p); break;
        case ID_VUE3D_ISOMETRIQUE:
            p.setPen(Plume(kTrait, 1.0));
            // The top face of a cube; the lines below add the three visible vertical edges and the
            // two lower ones, and the hidden edges are left out.
            p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 5), QPointF(8, 8), QPointF(2, 5)}));
            p.drawLine(QPointF(2, 5), QPointF(2, 11));
            p.drawLine(QPointF(14, 5), QPointF(14, 11));
            p.drawLine(QPointF(8, 8), QPointF(8, 14));
            p.drawLine(QPointF(2, 11), QPointF(8, 14));
            p.drawLine(QPointF(14, 11), QPointF(8, 14));
            break;
        case ID_VUE3D_FILAIRE:
            p.setPen(Plume(kTrait, 1.0));
            p.drawEllipse(QRectF(2, 2, 12, 12));
            p.drawEllipse(QRectF(5, 2, 6, 12));
            p.drawLine(QPointF(2, 8), QPointF(14, 8));
            break;
        case ID_VUE3D_FACETTES:
            p.setPen(Plume(kTrait, 0.8));
            p.setBrush(QColor(170, 170, 200));
            p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 8), QPointF(8, 14), QPointF(2, 8)}));
            p.drawLine(QPointF(8, 2), QPointF(8, 14));
            p.drawLine(QPointF(2, 8), QPointF(14, 8));
            break;
        // The braces give the gradient a scope of its own; without them the jump to default would
        // cross its initialisation, which C++ rejects.
        case ID_VUE3D_IMAGE: {
            // The centre lies up and left of the ball's own centre (8, 8), which makes the white
            // spot look like a highlight. Past the radius of 8 the last colour simply continues.
            QRadialGradient degrade(QPointF(6, 6), 8);
            degrade.setColorAt(0, Qt::white);
            degrade.setColorAt(1, kProfil);
            p.setPen(Qt::NoPen);
            p.setBrush(degrade);
            p.drawEllipse(QRectF(2, 2, 12, 12));
            break;
        }
        default:
            p.setPen(Plume(kTrait, 1.0));
            p.drawRect(QRectF(3, 3, 10, 10));
            break;
        }
    });
}

QImage ImageOK(int taille)
{
    return Dessine(taille, [](QPainter& p) {
        p.setPen(Plume(kVert, 2.6));
        p.drawPolyline(QPolygonF({QPointF(2, 8), QPointF(6, 12), QPointF(14, 3)}));
    });
}

QImage ImageAnnuler(int taille)
{
    return Dessine(taille, [](QPainter& p) {
        p.setPen(Plume(kProfil, 2.6));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    });
}

// Shows the corner as a dashed line with the result over it, a rounding when conge is true and a
// straight cut otherwise. Points are fractions of the two sizes, so the picture stretches with its
// control: at 200 x 100 the corner falls at (30, 15).
QImage ImageChanfrein(bool conge, int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double l = largeur, h = hauteur;
    p.setPen(QPen(QColor(180, 180, 180), 1, Qt::DashLine));
    p.drawLine(QPointF(0.15 * l, 0.85 * h), QPointF(0.15 * l, 0.15 * h));
    p.drawLine(QPointF(0.15 * l, 0.15 * h), QPointF(0.9 * l, 0.15 * h));
    p.setPen(QPen(kProfil, 2.5));
    if (conge) {
        QPainterPath chemin;
        chemin.moveTo(0.15 * l, 0.85 * h);
        chemin.lineTo(0.15 * l, 0.55 * h);
        // arcTo takes whole degrees, unlike drawArc, and a negative sweep turns clockwise. The arc
        // leaves (0.15 l, 0.55 h), where the line above ended, and arrives at (0.55 l, 0.15 h)
        // along the top edge; another start would make arcTo add a joining line.
        chemin.arcTo(QRectF(0.15 * l, 0.15 * h, 0.8 * l, 0.8 * h), 180, -90);
        chemin.lineTo(0.9 * l, 0.15 * h);
        p.drawPath(chemin);
    } else {
        p.drawPolyline(QPolygonF({QPointF(0.15 * l, 0.85 * h), QPointF(0.15 * l, 0.6 * h), QPointF(0.4 * l, 0.15 * h),
                                  QPointF(0.9 * l, 0.15 * h)}));
    }
    return image;
}

// Draws a small pair of axes in a frame: 0 puts their origin in the middle, 1 at the lower left, 2
// at the upper left. With taille 50, position 1 starts at (10, 40) and its arms reach (25, 40) and
// (10, 25).
QImage ImagePosition(int position, int taille)
{
    QImage image(taille, taille, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(kTrait, 1));
    // A one-pixel outline covers one pixel more than the rectangle's size, so taille - 1 keeps the
    // right and bottom sides inside the image.
    p.drawRect(QRect(0, 0, taille - 1, taille - 1));
    const double x = position == 0 ? taille * 0.5 : taille * 0.2;
    const double y = position == 0 ? taille * 0.5 : position == 1 ? taille * 0.8 : taille * 0.2;
    p.setPen(QPen(kProfil, 2));
    p.drawLine(QPointF(x, y), QPointF(x + taille * 0.3, y));
    // The vertical arm goes up, except for position 2, whose origin is near the top and whose arm
    // goes down to stay in the frame.
    p.drawLine(QPointF(x, y), QPointF(x, y - taille * 0.3 * (position == 2 ? -1 : 1)));
    return image;
}

QImage ImageConnexion(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(QColor(235, 240, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The two axes scale separately, so the drawing fills the label and is stretched when the
    // label is not square.
    p.scale(largeur / 16.0, hauteur / 16.0);
    Demi(p);
    p.setPen(QPen(kBleu, 0.6));
    p.drawEllipse(QRectF(8, 12.5, 8, 3));
    return image;
}

} // namespace kalvex
