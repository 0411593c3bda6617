/*
 * Supplies the program's icons and its start-up picture, by name. IconeNommee looks the name up in
 * the table of Dessins() first and wraps the drawing function it finds in a MoteurDessin, which
 * paints it at whatever size Qt asks for; other names go to the icon theme that
 * InstalleThemeIcones selects. The drawing functions share one convention: a 32 by 32 square with
 * y going down, on a painter that Dessine has already scaled. They leave their pen, brush and font
 * on the painter, so each one sets what it needs, and what is drawn later covers what came before.
 */
#include "platform/ui/IconesProgramme.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// Our own drawings, for the machining objects and commands that no icon theme has. Each is
// drawn on a 32-unit square, scaled to the size asked.
using Dessin = void (*)(QPainter&);

// Shared so that a thing keeps its colour from one icon to the next: BRUT for the stock, PIECE for
// the part, ACIER for tools. RED and green also stand for the first and second axis in the views
// and reference marks.
const QColor ACIER(150, 160, 172), ACIER_SOMBRE(82, 90, 102), BRUT(214, 160, 72), BRUT_SOMBRE(150, 100, 36),
    PIECE(70, 130, 200), BRIDE(120, 120, 130), VERT(60, 150, 70), ROUGE(200, 50, 40), JAUNE(235, 200, 40),
    TEXTE(40, 40, 48);

// x and y are the top left corner of the whole figure, l and h the size of the front face, e the
// depth, drawn as a shift right and up. The figure covers l + e by h + e: Brut, with 3, 9, 20, 14,
// 7, spans 3 to 30 across and 9 to 30 down, its front face starting at y = 16. Callers that put
// marks on the front face must count from y + e.
void Bloc(QPainter& p, const QColor& face, const QColor& cote, qreal x, qreal y, qreal l, qreal h, qreal e)
{
    // A box seen from above and in front: top face, front face, side face.
    QPainterPath dessus;
    dessus.moveTo(x, y + e);
    dessus.lineTo(x + e, y);
    dessus.lineTo(x + l + e, y);
    dessus.lineTo(x + l, y + e);
    dessus.closeSubpath();
    p.setPen(QPen(cote.darker(130), 1));
    p.setBrush(face.lighter(120));
    p.drawPath(dessus);
    p.setBrush(face);
    p.drawRect(QRectF(x, y + e, l, h));
    QPainterPath flanc;
    flanc.moveTo(x + l, y + e);
    flanc.lineTo(x + l + e, y);
    flanc.lineTo(x + l + e, y + h);
    flanc.lineTo(x + l, y + h + e);
    flanc.closeSubpath();
    p.setBrush(cote);
    p.drawPath(flanc);
}

// The helix marks of a cutter's body between its sides, from its top to its bottom.
void Helice(QPainter& p, qreal gauche, qreal droite, qreal haut, qreal bas)
{
    p.setPen(QPen(ACIER_SOMBRE, 1.2));
    // Each mark climbs 3 units from left to right, and marks are 4 units apart. Between 13 and 30,
    // t takes 15, 19, 23 and 27, and the last mark starts on the left at 30, right at the bottom.
    for (qreal t = haut + 2; t < bas - 2; t += 4) p.drawLine(QPointF(gauche, t + 3), QPointF(droite, t));
}

// A cutter's body, lighter than its shank.
void Corps(QPainter& p, const QPolygonF& contour)
{
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER.lighter(118));
    p.drawPolygon(contour);
}

// Bold letters centred in a rectangle.
void Texte(QPainter& p, const QRectF& r, const char* texte, int taille, const QColor& couleur, bool italique = false)
{
    QFont police = p.font();
    police.setBold(true);
    police.setItalic(italique);
    police.setPixelSize(taille);
    p.setFont(police);
    p.setPen(couleur);
    p.drawText(r, Qt::AlignCenter, texte);
}

// x is the cutter's axis, y its top and h its full height, of which 45 % is shank and 55 % body.
// With 9, 3, 24 the shank goes from 3 to 13.8 and the body down to 27, 4 units either side of the
// axis.
void Fraise(QPainter& p, qreal x, qreal y, qreal h)
{
    // A milling cutter: shank, fluted body and its helix marks.
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER);
    p.drawRect(QRectF(x - 3, y, 6, h * 0.45));
    Corps(p, QPolygonF(QRectF(x - 4, y + h * 0.45, 8, h * 0.55)));
    Helice(p, x - 4, x + 4, y + h * 0.5 - 2, y + h);
}

void Brut(QPainter& p) { Bloc(p, BRUT, BRUT_SOMBRE, 3, 9, 20, 14, 7); }

// The dark ellipse lies on the top face, which runs from y = 11 to 18, and reads as a bore in the
// part.
void Piece(QPainter& p)
{
    Bloc(p, PIECE, PIECE.darker(150), 3, 11, 20, 12, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(PIECE.darker(170));
    p.drawEllipse(QRectF(10, 11, 10, 5));
}

void Bride(QPainter& p)
{
    // A vice: base, two jaws and the screw.
    Bloc(p, BRIDE, BRIDE.darker(150), 2, 20, 24, 6, 4);
    Bloc(p, BRIDE.lighter(110), BRIDE.darker(140), 3, 11, 6, 9, 3);
    Bloc(p, BRIDE.lighter(110), BRIDE.darker(140), 19, 11, 6, 9, 3);
    p.setPen(QPen(ACIER_SOMBRE, 2));
    p.drawLine(QPointF(25, 16), QPointF(31, 16));
}

void Machine(QPainter& p)
{
    // A vertical mill: column, head with its spindle, table.
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(QColor(90, 140, 180));
    // The column goes first; the head overlaps it by 2 units and the table crosses it, which puts
    // both in front. Everything ends at y = 29, leaving room below for the mark that
    // ReferenceMachine adds.
    p.drawRect(QRectF(20, 3, 8, 25));
    p.drawRect(QRectF(8, 4, 14, 8));
    p.setBrush(ACIER);
    p.drawRect(QRectF(13, 12, 4, 7));
    p.setBrush(QColor(60, 100, 140));
    p.drawRect(QRectF(2, 22, 24, 4));
    p.drawRect(QRectF(4, 26, 20, 3));
}

void Outils(QPainter& p)
{
    Fraise(p, 9, 3, 24);
    Fraise(p, 22, 7, 20);
}

void Programme(QPainter& p, const char* lettres, const QColor& couleur)
{
    // A sheet of NC text, its code in its corner.
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 2, 22, 28));
    p.setPen(QPen(QColor(160, 160, 170), 1));
    for (int y = 8; y < 28; y += 4) p.drawLine(QPointF(8, y), QPointF(24, y));
    // Written after the ruled lines so that the letters stay readable over them.
    Texte(p, QRectF(6, 14, 21, 14), lettres, 11, couleur);
}

void ProgrammeIso(QPainter& p) { Programme(p, "G", QColor(20, 110, 40)); }
void ProgrammeApt(QPainter& p) { Programme(p, "APT", QColor(140, 60, 20)); }

void Gamme(QPainter& p)
{
    // The process plan: a sheet with its machine, stock and program marks.
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(255, 252, 235));
    p.drawRect(QRectF(4, 2, 24, 28));
    // One colour for each of the four rows below; adding a row means changing both this array and
    // the loop's bound. The marks start at y = 6, 12, 18 and 24, each with its line through the
    // middle, 2 units lower.
    const QColor marques[] = {QColor(90, 140, 180), BRUT, VERT, PIECE};
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(marques[i]);
        p.drawRect(QRectF(7, 6 + 6 * i, 4, 4));
        p.setPen(QPen(QColor(150, 150, 150), 1));
        p.drawLine(QPointF(13, 8 + 6 * i), QPointF(25, 8 + 6 * i));
    }
}

void Usinage(QPainter& p)
{
    // Machining: the cutter going down into the stock, chips flying.
    Bloc(p, BRUT, BRUT_SOMBRE, 2, 18, 22, 9, 5);
    Fraise(p, 14, 1, 19);
    p.setPen(QPen(JAUNE, 2));
    // A point takes the size of the pen, here 2 units; with a thinner pen the chips would vanish
    // in small icons.
    p.drawPoint(QPointF(22, 15));
    p.drawPoint(QPointF(6, 14));
}

void Mesure(QPainter& p)
{
    // A caliper.
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER);
    p.drawRect(QRectF(2, 6, 28, 5));
    p.drawRect(QRectF(3, 11, 4, 15));
    p.drawRect(QRectF(18, 11, 4, 11));
    p.setPen(QPen(TEXTE, 1));
    // Graduations from x = 9 to 27, seven in all, starting to the right of the fixed jaw.
    for (int x = 9; x < 29; x += 3) p.drawLine(QPointF(x, 6), QPointF(x, 8));
}

void PlansCoupe(QPainter& p)
{
    Bloc(p, BRUT, BRUT_SOMBRE, 3, 10, 20, 14, 6);
    QPainterPath plan;
    plan.moveTo(12, 2);
    plan.lineTo(19, 2);
    plan.lineTo(19, 30);
    plan.lineTo(12, 30);
    plan.closeSubpath();
    p.setPen(QPen(ROUGE, 1));
    // Partly transparent, so that the block can still be seen through the cutting plane drawn over
    // it.
    p.setBrush(QColor(220, 60, 50, 120));
    p.drawPath(plan);
}

void Comparaison(QPainter& p)
{
    Bloc(p, PIECE, PIECE.darker(150), 3, 12, 20, 12, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(ROUGE);
    // The three squares hang from the top edge of the front face, at y = 12 + 6 = 18, with 1 unit
    // between them.
    p.drawRect(QRectF(5, 18, 5, 5));
    p.setBrush(VERT);
    p.drawRect(QRectF(11, 18, 5, 5));
    p.setBrush(JAUNE);
    p.drawRect(QRectF(17, 18, 5, 5));
}

void Trajectoire(QPainter& p)
{
    QPainterPath chemin;
    chemin.moveTo(3, 27);
    chemin.cubicTo(8, 5, 16, 30, 21, 10);
    chemin.lineTo(29, 5);
    // drawPath also fills an open path, as if it were closed, so a brush left on would colour the
    // area under the curve.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(210, 40, 160), 2.2));
    p.drawPath(chemin);
}

// a names the horizontal axis and b the vertical one. The origin is at (7, 25), and the vertical
// axis goes towards smaller y because the painter's y points down.
void Axes(QPainter& p, const char* a, const char* b)
{
    p.setPen(QPen(ROUGE, 2));
    p.drawLine(QPointF(7, 25), QPointF(27, 25));
    p.setPen(QPen(VERT, 2));
    p.drawLine(QPointF(7, 25), QPointF(7, 5));
    Texte(p, QRectF(17, 14, 14, 10), a, 10, TEXTE);
    Texte(p, QRectF(9, 2, 12, 10), b, 10, TEXTE);
}

void VueXY(QPainter& p) { Axes(p, "X", "Y"); }
void VueXZ(QPainter& p) { Axes(p, "X", "Z"); }
void VueYZ(QPainter& p) { Axes(p, "Y", "Z"); }

void Cube(QPainter& p, int style)
{
    // The three drawing styles of the scene: wireframe, hidden edges, shaded.
    const QPointF a(6, 11), b(20, 11), c(20, 27), d(6, 27), e(13, 4), f(27, 4), g(27, 20);
    if (style == 2) {
        p.setPen(QPen(ACIER_SOMBRE, 1));
        p.setBrush(QColor(110, 150, 200));
        // Each visible face has its own shade, the top the lightest and the side the darkest,
        // which gives the relief without any lighting.
        p.drawPolygon(QPolygonF({a, b, c, d}));
        p.setBrush(QColor(160, 195, 235));
        p.drawPolygon(QPolygonF({a, e, f, b}));
        p.setBrush(QColor(70, 105, 150));
        p.drawPolygon(QPolygonF({b, f, g, c}));
        return;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(TEXTE, 1.4));
    // The front square and the two open lines make the nine visible edges. Polylines are used
    // because their closing edges, such as b to a, are already drawn.
    p.drawPolygon(QPolygonF({a, b, c, d}));
    p.drawPolyline(QPolygonF({a, e, f, b}));
    p.drawPolyline(QPolygonF({f, g, c}));
    if (style == 0) {
        // The hidden corner, d shifted by (7, -7). Its three edges complete the twelve of the
        // cube, and dashes tell them from the visible ones; style 1 stops before this.
        const QPointF h(13, 20);
        p.setPen(QPen(TEXTE, 1, Qt::DashLine));
        p.drawPolyline(QPolygonF({e, h, g}));
        p.drawLine(h, d);
    }
}

void Filaire(QPainter& p) { Cube(p, 0); }
void Aretes(QPainter& p) { Cube(p, 1); }
void Ombre(QPainter& p) { Cube(p, 2); }

void Loupe(QPainter& p)
{
    p.setPen(QPen(TEXTE, 2.5));
    // The handle starts 9.9 units from the lens's centre (12, 12), whose radius is 9; the
    // thickness of the two pens closes the gap.
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(TEXTE, 2));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.setPen(QPen(TEXTE, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 8, 8, 8));
}

void Film(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(3, 4, 26, 24));
    p.setBrush(Qt::white);
    // Four holes on each side, at y = 6, 11, 16 and 21; the last one ends at 24, inside the film's
    // edge at 28.
    for (int y = 6; y < 26; y += 5) {
        p.drawRect(QRectF(5, y, 2, 3));
        p.drawRect(QRectF(25, y, 2, 3));
    }
    p.setBrush(QColor(120, 170, 220));
    p.drawRect(QRectF(9, 7, 14, 8));
    p.drawRect(QRectF(9, 17, 14, 8));
}

void Vitesse(QPainter& p)
{
    p.setPen(QPen(TEXTE, 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half circle. Its centre is (16, 19), where the needle starts.
    p.drawArc(QRectF(3, 6, 26, 26), 0, 180 * 16);
    p.setPen(QPen(ROUGE, 2.5));
    p.drawLine(QPointF(16, 19), QPointF(24, 10));
}

void ReferencePiece(QPainter& p)
{
    Bloc(p, PIECE, PIECE.darker(150), 8, 12, 16, 12, 5);
    p.setPen(QPen(ROUGE, 2));
    // Same colours as in Axes: red for the horizontal axis, green for the vertical one, both from
    // an origin at (4, 28) outside the part.
    p.drawLine(QPointF(4, 28), QPointF(16, 28));
    p.setPen(QPen(VERT, 2));
    p.drawLine(QPointF(4, 28), QPointF(4, 16));
}

void ReferenceMachine(QPainter& p)
{
    Machine(p);
    // At y = 31, just under the machine's foot, which ends at 29.
    p.setPen(QPen(ROUGE, 2));
    p.drawLine(QPointF(1, 31), QPointF(12, 31));
}

void Chargement(QPainter& p)
{
    // The sheet is the whole Gamme icon with an arrow laid over it, so a change to Gamme shows
    // here too.
    Gamme(p);
    p.setPen(QPen(VERT, 3));
    p.drawLine(QPointF(20, 18), QPointF(20, 30));
    p.drawLine(QPointF(15, 25), QPointF(20, 30));
    p.drawLine(QPointF(25, 25), QPointF(20, 30));
}

void Canaux(QPainter& p)
{
    // Two sheets 14 units apart, from x = 3 and x = 17. Their text is in PIECE and VERT, the
    // colours Synchro gives to its two lines.
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3 + 14 * i, 4, 12, 24));
        p.setPen(QPen(i ? VERT : PIECE, 1));
        for (int y = 9; y < 26; y += 4) p.drawLine(QPointF(5 + 14 * i, y), QPointF(13 + 14 * i, y));
    }
}

void Lumiere(QPainter& p)
{
    p.setPen(QPen(QColor(180, 140, 20), 1));
    p.setBrush(JAUNE);
    p.drawEllipse(QRectF(9, 3, 14, 16));
    p.setBrush(ACIER);
    p.drawRect(QRectF(12, 19, 8, 6));
}

void PositionAxes(QPainter& p)
{
    Machine(p);
    p.setPen(QPen(ROUGE, 2));
    // The arrow sits at y = 17, in the free space left of the spindle, between the head's bottom
    // at 12 and the table's top at 22.
    p.drawLine(QPointF(2, 17), QPointF(10, 17));
    p.drawLine(QPointF(2, 17), QPointF(5, 14));
    p.drawLine(QPointF(2, 17), QPointF(5, 20));
}

void MiseEnPosition(QPainter& p)
{
    Bloc(p, BRUT, BRUT_SOMBRE, 9, 13, 16, 11, 5);
    p.setPen(QPen(VERT, 2));
    p.drawLine(QPointF(2, 8), QPointF(10, 8));
    p.drawLine(QPointF(10, 8), QPointF(7, 5));
    p.drawLine(QPointF(10, 8), QPointF(7, 11));
}

void Utilisateur(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 110, 160));
    p.drawEllipse(QRectF(10, 3, 12, 12));
    p.drawRoundedRect(QRectF(5, 16, 22, 13), 6, 6);
}

void UtilisateurCourant(QPainter& p)
{
    // Starts from the plain user and only adds the tick, so the two icons stay alike.
    Utilisateur(p);
    p.setPen(QPen(VERT, 3));
    p.drawLine(QPointF(18, 25), QPointF(22, 29));
    p.drawLine(QPointF(22, 29), QPointF(30, 19));
}

void Fonction(QPainter& p)
{
    p.setPen(QPen(QColor(100, 60, 140), 1));
    p.setBrush(QColor(190, 160, 230));
    p.drawRoundedRect(QRectF(3, 6, 26, 20), 4, 4);
    Texte(p, QRectF(3, 6, 26, 20), "f(x)", 14, QColor(60, 20, 100), true);
}

void Simulation(QPainter& p)
{
    Usinage(p);
    p.setPen(Qt::NoPen);
    p.setBrush(VERT);
    // A triangle pointing right, the usual play sign, over the machining scene.
    p.drawPolygon(QPolygonF({QPointF(20, 2), QPointF(31, 8), QPointF(20, 14)}));
}

void Sauvegarde(QPainter& p)
{
    Bloc(p, BRUT, BRUT_SOMBRE, 3, 12, 18, 12, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 90, 160));
    // Overlaps the back corner of the block, so it must be drawn after it.
    p.drawRect(QRectF(18, 2, 12, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(21, 3, 6, 4));
}

void Synchro(QPainter& p)
{
    p.setPen(QPen(PIECE, 2.5));
    p.drawLine(QPointF(4, 8), QPointF(28, 8));
    p.setPen(QPen(VERT, 2.5));
    p.drawLine(QPointF(4, 24), QPointF(28, 24));
    p.setPen(QPen(ROUGE, 2, Qt::DashLine));
    // The dashed line crosses both channels at the same x, which marks the point where they meet
    // in time.
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
}

void Sol(QPainter& p)
{
    // The workshop floor: a tiled plane.
    QPainterPath plan;
    plan.moveTo(2, 24);
    plan.lineTo(10, 12);
    plan.lineTo(30, 12);
    plan.lineTo(22, 24);
    plan.closeSubpath();
    p.setPen(QPen(QColor(110, 110, 90), 1));
    p.setBrush(QColor(200, 195, 160));
    p.drawPath(plan);
    // Both lines join the middles of opposite sides, for instance (6, 18) between (2, 24) and (10,
    // 12), and cut the floor into four tiles.
    p.drawLine(QPointF(6, 18), QPointF(26, 18));
    p.drawLine(QPointF(12, 24), QPointF(20, 12));
}

// A measure tool: the caliper's jaws and the thing measured.
void SymboleMesure(QPainter& p, int sorte)
{
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER);
    p.drawRect(QRectF(2, 2, 14, 3));
    p.drawRect(QRectF(3, 5, 2, 7));
    p.drawRect(QRectF(12, 5, 2, 5));
    p.setPen(QPen(ROUGE, 2));
    p.setBrush(Qt::NoBrush);
    switch (sorte) {
    case 0: // a point
        p.setBrush(ROUGE);
        p.drawEllipse(QRectF(17, 17, 7, 7));
        break;
    case 1: { // a plane
        QPainterPath plan;
        plan.moveTo(6, 28);
        plan.lineTo(12, 16);
        plan.lineTo(30, 16);
        plan.lineTo(24, 28);
        plan.closeSubpath();
        p.setBrush(QColor(220, 60, 50, 90));
        p.drawPath(plan);
        break;
    }
    case 2: // a distance between two points
        p.drawLine(QPointF(6, 24), QPointF(28, 24));
        p.drawLine(QPointF(6, 20), QPointF(6, 28));
        p.drawLine(QPointF(28, 20), QPointF(28, 28));
        break;
    case 3: // an angle
        p.drawLine(QPointF(8, 28), QPointF(30, 28));
        p.drawLine(QPointF(8, 28), QPointF(26, 12));
        p.drawArc(QRectF(2, 16, 24, 24), 0, 40 * 16);
        break;
    case 4: // a diameter
        p.drawEllipse(QRectF(10, 12, 18, 18));
        // Goes through the circle's centre (19, 21) and ends 9.9 units from it, slightly beyond
        // the radius of 9, so that the line stands out from the circle.
        p.drawLine(QPointF(12, 28), QPointF(26, 14));
        break;
    case 5: // the tool's position
        Fraise(p, 22, 10, 20);
        break;
    case 6: // a circle
        p.drawEllipse(QRectF(10, 12, 18, 18));
        break;
    case 7: // the tool against a plane
        Fraise(p, 20, 8, 16);
        // Fraise has left its thin steel-coloured pen on the painter, so red has to be set again.
        // The cutter ends at y = 24 and the plane is at 27: the gap between them is what the icon
        // shows.
        p.setPen(QPen(ROUGE, 2));
        p.drawLine(QPointF(8, 27), QPointF(31, 27));
        break;
    default: break;
    }
}

void MesurePoint(QPainter& p) { SymboleMesure(p, 0); }
void MesurePlan(QPainter& p) { SymboleMesure(p, 1); }
void MesureDistance(QPainter& p) { SymboleMesure(p, 2); }
void MesureAngle(QPainter& p) { SymboleMesure(p, 3); }
void MesureDiametre(QPainter& p) { SymboleMesure(p, 4); }
void MesureOutil(QPainter& p) { SymboleMesure(p, 5); }
void MesureCercle(QPainter& p) { SymboleMesure(p, 6); }
void MesureOutilPlan(QPainter& p) { SymboleMesure(p, 7); }

// The states of a plan element in the plan tree: used but not loaded, loaded, not used.
void EtatAttente(QPainter& p)
{
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(8, 8, 16, 16));
}

void EtatCharge(QPainter& p)
{
    p.setPen(QPen(VERT.darker(140), 1.5));
    p.setBrush(VERT);
    p.drawEllipse(QRectF(7, 7, 18, 18));
    p.setPen(QPen(Qt::white, 3));
    // A tick in three points, drawn as an open line over the green disc.
    p.drawPolyline(QPolygonF({QPointF(11, 16), QPointF(15, 20), QPointF(21, 11)}));
}

void EtatInutilise(QPainter& p)
{
    p.setPen(QPen(ROUGE, 4));
    p.drawLine(QPointF(9, 9), QPointF(23, 23));
    p.drawLine(QPointF(23, 9), QPointF(9, 23));
}

// The row marks of the variable lists: a box with a plus or a minus, a branch, a branch's end.
void Boite(QPainter& p, bool plus)
{
    p.setPen(QPen(QColor(110, 110, 110), 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 5, 22, 22));
    p.setPen(QPen(TEXTE, 3));
    p.drawLine(QPointF(10, 16), QPointF(22, 16));
    // The minus is drawn in both cases; the plus only adds the upright stroke across its middle.
    if (plus) p.drawLine(QPointF(16, 10), QPointF(16, 22));
}

void BoitePlus(QPainter& p) { Boite(p, true); }
void BoiteMoins(QPainter& p) { Boite(p, false); }

// The strokes run to the very edge of the square, at 0 and 32, so that marks stacked one above
// another without a gap form an unbroken line. For the last row the upright stops at the middle,
// where the side branch leaves.
void Branche(QPainter& p, bool fin)
{
    p.setPen(QPen(QColor(130, 130, 130), 2, Qt::DotLine));
    p.drawLine(QPointF(16, 0), QPointF(16, fin ? 16 : 32));
    p.drawLine(QPointF(16, 16), QPointF(32, 16));
}

void BrancheSuite(QPainter& p) { Branche(p, false); }
void BrancheFin(QPainter& p) { Branche(p, true); }
// Draws nothing on purpose. Its entry in the table makes IconeNommee return a real icon with
// transparent pixels, not a null one, so it can hold the place of an icon.
void Vide(QPainter&) {}

// How a run is shown: by its time (a clock), block by block, or only its end (a flag).
void AffichageTemps(QPainter& p)
{
    p.setPen(QPen(TEXTE, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(4, 4, 24, 24));
    p.drawLine(QPointF(16, 16), QPointF(16, 8));
    p.drawLine(QPointF(16, 16), QPointF(22, 19));
}

void AffichageBlocs(QPainter& p)
{
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int i = 0; i < 3; ++i) {
        // The middle of the three blocks is highlighted, as the current one.
        p.setBrush(i == 1 ? JAUNE : QColor(Qt::white));
        p.drawRect(QRectF(4, 4 + 9 * i, 24, 7));
    }
}

void AffichageFin(QPainter& p)
{
    p.setPen(QPen(TEXTE, 2));
    p.drawLine(QPointF(8, 4), QPointF(8, 29));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            // Squares whose column and row add up to an even number are dark, which gives the
            // chequered flag. Four by three squares of 5 units start at x = 9, against the pole.
            p.setBrush((i + j) % 2 ? QColor(Qt::white) : TEXTE);
            p.drawRect(QRectF(9 + 5 * i, 4 + 5 * j, 5, 5));
        }
}

// ---- the tool list's kinds: cutters seen from the side, lathe inserts from above ----

void Queue(QPainter& p)
{
    // The shank every cutter hangs from.
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER);
    p.drawRect(QRectF(12, 1, 8, 12));
}

void OutilStandard(QPainter& p)
{
    Queue(p);
    Corps(p, QPolygonF({{10, 13}, {22, 13}, {22, 30}, {10, 30}}));
    Helice(p, 10, 22, 13, 30);
}

void OutilTorique(QPainter& p)
{
    Queue(p);
    QPainterPath corps;
    corps.moveTo(10, 13);
    corps.lineTo(22, 13);
    corps.lineTo(22, 25);
    // The corners are curves that start 5 units above the bottom, which is the difference from
    // OutilStandard's square ones.
    corps.quadTo(22, 30, 17, 30);
    corps.lineTo(15, 30);
    corps.quadTo(10, 30, 10, 25);
    corps.closeSubpath();
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER.lighter(118));
    p.drawPath(corps);
    // Stops at 27 and not at 30: this drops the fourth mark, whose left end would be at (10, 30),
    // outside the rounded corner.
    Helice(p, 10, 22, 13, 27);
}

void OutilTroisTailles(QPainter& p)
{
    // A slotting disc on a thin neck.
    Queue(p);
    Corps(p, QPolygonF({{14, 13}, {18, 13}, {18, 22}, {14, 22}}));
    Corps(p, QPolygonF({{3, 22}, {29, 22}, {29, 29}, {3, 29}}));
    p.setPen(QPen(ACIER_SOMBRE, 1));
    // Five slanted teeth, the first from x = 6 down to 4, so that they stay inside the disc, which
    // starts at x = 3.
    for (qreal x = 6; x < 29; x += 5) p.drawLine(QPointF(x, 22), QPointF(x - 2, 29));
}

void OutilChanfrein(QPainter& p)
{
    Queue(p);
    Corps(p, QPolygonF({{6, 13}, {26, 13}, {16, 30}}));
}

void OutilConique(QPainter& p)
{
    Queue(p);
    Corps(p, QPolygonF({{9, 13}, {23, 13}, {19, 30}, {13, 30}}));
    Helice(p, 11, 21, 13, 30);
}

void OutilForet(QPainter& p)
{
    Queue(p);
    Corps(p, QPolygonF({{11, 13}, {21, 13}, {21, 26}, {16, 31}, {11, 26}}));
    // With 27 as the bottom, the last mark ends on the left at y = 26, exactly where the drill's
    // point begins to narrow.
    Helice(p, 11, 21, 13, 27);
}

void OutilPlaquettes(QPainter& p)
{
    // A body carrying gold inserts at its corners.
    Queue(p);
    Corps(p, QPolygonF({{7, 13}, {25, 13}, {25, 28}, {7, 28}}));
    p.setPen(QPen(BRUT_SOMBRE, 1));
    p.setBrush(JAUNE);
    // The inserts come after the body and stick out of it by 2 units at the sides and 1 below,
    // since they are the cutting part.
    p.drawRect(QRectF(5, 23, 6, 6));
    p.drawRect(QRectF(21, 23, 6, 6));
}

void OutilSpecial(QPainter& p)
{
    Queue(p);
    Corps(p, QPolygonF({{10, 13}, {22, 13}, {26, 20}, {22, 30}, {10, 30}, {6, 20}}));
    p.setPen(QPen(ROUGE, 2));
    p.drawLine(QPointF(16, 17), QPointF(16, 25));
}

void OutilFixe(QPainter& p)
{
    // A tool held still: a block on its holder.
    Bloc(p, ACIER, ACIER_SOMBRE, 4, 10, 18, 16, 6);
    p.setPen(QPen(ROUGE, 2));
    p.drawLine(QPointF(8, 18), QPointF(18, 18));
}

void OutilTaraud(QPainter& p)
{
    Queue(p);
    Corps(p, QPolygonF({{11, 13}, {21, 13}, {21, 27}, {18, 31}, {14, 31}, {11, 27}}));
    p.setPen(QPen(ACIER_SOMBRE, 1));
    // Closer together than the marks of Helice, 2.5 units against 4, and sloping the other way, so
    // that they read as a thread.
    for (qreal t = 15; t < 29; t += 2.5) p.drawLine(QPointF(11, t), QPointF(21, t + 1.2));
}

void OutilAutre(QPainter& p)
{
    Queue(p);
    Corps(p, QPolygonF({{10, 13}, {22, 13}, {22, 30}, {10, 30}}));
    Texte(p, QRectF(10, 14, 12, 16), "?", 12, TEXTE);
}

void OutilAlesoir(QPainter& p)
{
    // A reamer: straight flutes along its body.
    Queue(p);
    Corps(p, QPolygonF({{11, 13}, {21, 13}, {21, 28}, {19, 30}, {13, 30}, {11, 28}}));
    p.setPen(QPen(ACIER_SOMBRE, 1));
    // Three flutes, at x = 13.5, 16 and 18.5, all within the flat part of the reamer's end, from
    // 13 to 19.
    for (qreal x = 13.5; x < 21; x += 2.5) p.drawLine(QPointF(x, 14), QPointF(x, 29));
}

void OutilPalpeur(QPainter& p)
{
    // A probe: its stylus and ruby ball.
    Queue(p);
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER.lighter(118));
    p.drawRect(QRectF(10, 13, 12, 7));
    p.setPen(QPen(ACIER_SOMBRE, 2));
    p.drawLine(QPointF(16, 20), QPointF(16, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(ROUGE);
    // Covers the end of the stylus: the ball's top is at y = 24.5 and the stylus goes down to 26.
    p.drawEllipse(QPointF(16, 28), 3.5, 3.5);
}

void OutilFil(QPainter& p)
{
    // The wire of a wire-cut machine between its two guides.
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER);
    p.drawRect(QRectF(9, 2, 14, 6));
    p.drawRect(QRectF(9, 24, 14, 6));
    p.setPen(QPen(QColor(190, 120, 40), 2));
    p.drawLine(QPointF(16, 8), QPointF(16, 24));
}

// A lathe insert of n sides (0 a round one, -1 a rhombus, -2 a parallelogram) on the tip of
// its holder.
void Plaquette(QPainter& p, int cotes)
{
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER);
    // The holder is drawn first so that the insert lies on top of its corner.
    p.drawRect(QRectF(16, 16, 15, 9));
    p.setPen(QPen(BRUT_SOMBRE, 1));
    p.setBrush(JAUNE);
    const QPointF c(13, 15);
    if (cotes == 0) {
        p.drawEllipse(c, 9, 9);
    } else if (cotes < 0) {
        // Shifts the top corner right and the bottom one left by the same amount, which keeps the
        // centre at (13, 15). At 0 the four corners form an upright figure; at 4 they become (3,
        // 15), (17, 5), (23, 15) and (9, 25), a slanted parallelogram.
        const qreal decale = cotes == -1 ? 0 : 4;
        p.drawPolygon(QPolygonF({{3, 15}, {13 + decale, 5}, {23, 15}, {13 - decale, 25}}));
    } else {
        QPolygonF polygone;
        for (int i = 0; i < cotes; ++i) {
            // Taking off a quarter turn puts the first corner straight above the centre. With 4
            // sides the corners are (13, 5.5), (22.5, 15), (13, 24.5) and (3.5, 15), a square
            // standing on its point.
            const qreal a = 2 * 3.14159265 * i / cotes - 3.14159265 / 2;
            polygone << c + QPointF(9.5 * std::cos(a), 9.5 * std::sin(a));
        }
        p.drawPolygon(polygone);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(BRUT_SOMBRE);
    // The fixing hole, drawn last so that it shows on every shape of insert.
    p.drawEllipse(c, 2, 2);
}

void PlaquetteTriangle(QPainter& p) { Plaquette(p, 3); }
void PlaquetteCarree(QPainter& p) { Plaquette(p, 4); }
void PlaquettePentagone(QPainter& p) { Plaquette(p, 5); }
void PlaquetteHexagone(QPainter& p) { Plaquette(p, 6); }
void PlaquetteOctogone(QPainter& p) { Plaquette(p, 8); }
void PlaquetteRonde(QPainter& p) { Plaquette(p, 0); }
void PlaquetteLosange(QPainter& p) { Plaquette(p, -1); }
void PlaquetteParallelogramme(QPainter& p) { Plaquette(p, -2); }

void PlaquetteProfil(QPainter& p)
{
    // An insert of a drawn profile.
    p.setPen(QPen(ACIER_SOMBRE, 1));
    p.setBrush(ACIER);
    p.drawRect(QRectF(16, 16, 15, 9));
    QPainterPath profil;
    profil.moveTo(4, 18);
    profil.cubicTo(4, 6, 14, 4, 22, 8);
    profil.lineTo(22, 22);
    // Brings the curve back to its start at (4, 18), so the outline is closed without
    // closeSubpath.
    profil.quadTo(12, 26, 4, 18);
    p.setPen(QPen(BRUT_SOMBRE, 1));
    p.setBrush(JAUNE);
    p.drawPath(profil);
}

// The table that ties names to drawings, built at the first call and kept until the program ends.
// A new drawing can be found by name only once it has its line here. The order of the lines does
// not matter, since the map sorts its keys, but each name must appear once.
const std::map<std::string, Dessin>& Dessins()
{
    static const std::map<std::string, Dessin> dessins = {
        {"orvanix-affichage-blocs", AffichageBlocs},
        {"orvanix-affichage-fin", AffichageFin},
        {"orvanix-affichage-temps", AffichageTemps},
        {"orvanix-aretes", Aretes},
        {"orvanix-boite-moins", BoiteMoins},
        {"orvanix-boite-plus", BoitePlus},
        {"orvanix-branche", BrancheSuite},
        {"orvanix-branche-fin", BrancheFin},
        {"orvanix-brut", Brut},
        {"orvanix-bride", Bride},
        {"orvanix-canaux", Canaux},
        {"orvanix-chargement", Chargement},
        {"orvanix-comparaison", Comparaison},
        {"orvanix-filaire", Filaire},
        {"orvanix-etat-attente", EtatAttente},
        {"orvanix-etat-charge", EtatCharge},
        {"orvanix-etat-inutilise", EtatInutilise},
        {"orvanix-film", Film},
        {"orvanix-fonction", Fonction},
        {"orvanix-gamme", Gamme},
        {"orvanix-loupe", Loupe},
        {"orvanix-lumiere", Lumiere},
        {"orvanix-machine", Machine},
        {"orvanix-mesure", Mesure},
        {"orvanix-mesure-angle", MesureAngle},
        {"orvanix-mesure-cercle", MesureCercle},
        {"orvanix-mesure-diametre", MesureDiametre},
        {"orvanix-mesure-distance", MesureDistance},
        {"orvanix-mesure-outil", MesureOutil},
        {"orvanix-mesure-outil-plan", MesureOutilPlan},
        {"orvanix-mesure-plan", MesurePlan},
        {"orvanix-mesure-point", MesurePoint},
        {"orvanix-mise-en-position", MiseEnPosition},
        {"orvanix-ombre", Ombre},
        {"orvanix-outil-3t", OutilTroisTailles},
        {"orvanix-outil-alesoir", OutilAlesoir},
        {"orvanix-outil-autre", OutilAutre},
        {"orvanix-outil-chanfrein", OutilChanfrein},
        {"orvanix-outil-conique", OutilConique},
        {"orvanix-outil-fil", OutilFil},
        {"orvanix-outil-fixe", OutilFixe},
        {"orvanix-outil-foret", OutilForet},
        {"orvanix-outil-palpeur", OutilPalpeur},
        {"orvanix-outil-plaquettes", OutilPlaquettes},
        {"orvanix-outil-special", OutilSpecial},
        {"orvanix-outil-standard", OutilStandard},
        {"orvanix-outil-taraud", OutilTaraud},
        {"orvanix-outil-torique", OutilTorique},
        {"orvanix-plaquette-carree", PlaquetteCarree},
        {"orvanix-plaquette-hexagone", PlaquetteHexagone},
        {"orvanix-plaquette-losange", PlaquetteLosange},
        {"orvanix-plaquette-octogone", PlaquetteOctogone},
        {"orvanix-plaquette-parallelogramme", PlaquetteParallelogramme},
        {"orvanix-plaquette-pentagone", PlaquettePentagone},
        {"orvanix-plaquette-profil", PlaquetteProfil},
        {"orvanix-plaquette-ronde", PlaquetteRonde},
        {"orvanix-plaquette-triangle", PlaquetteTriangle},
        {"orvanix-outils", Outils},
        {"orvanix-piece", Piece},
        {"orvanix-plans-coupe", PlansCoupe},
        {"orvanix-position-axes", PositionAxes},
        {"orvanix-programme-apt", ProgrammeApt},
        {"orvanix-programme-iso", ProgrammeIso},
        {"orvanix-reference-machine", ReferenceMachine},
        {"orvanix-reference-piece", ReferencePiece},
        {"orvanix-sauvegarde", Sauvegarde},
        {"orvanix-simulation", Simulation},
        {"orvanix-sol", Sol},
        {"orvanix-synchro", Synchro},
        {"orvanix-trajectoire", Trajectoire},
        {"orvanix-usinage", Usinage},
        {"orvanix-vide", Vide},
        {"orvanix-utilisateur", Utilisateur},
        {"orvanix-utilisateur-courant", UtilisateurCourant},
        {"orvanix-vitesse", Vitesse},
        {"orvanix-vue-xy", VueXY},
        {"orvanix-vue-xz", VueXZ},
        {"orvanix-vue-yz", VueYZ},
    };
    return dessins;
}

// cote is the side in pixels and must be at least 1, because a painter cannot open on an empty
// pixmap; MoteurDessin::pixmap sees to it.
QPixmap Dessine(Dessin dessin, int cote)
{
    QPixmap image(cote, cote);
    // A new pixmap has undefined contents, and the drawings leave much of the square untouched.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32 units to cote pixels. Pen widths are scaled too: at 16 pixels the factor is 0.5
    // and a pen of 1 covers half a pixel, which antialiasing renders as a lighter line.
    p.scale(qreal(cote) / 32.0, qreal(cote) / 32.0);
    dessin(p);
    return image;
}

// A drawing greyed as a disabled control shows it: light grey, half transparent.
QPixmap Grise(const QPixmap& dessin)
{
    // In this format each pixel is one QRgb whose colours are not multiplied by alpha, so they can
    // be read and rewritten independently of it.
    QImage image = dessin.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes the greys into the light half: black gives 128 and white 128 + 127 = 255.
            // Alpha is halved, so an opaque pixel goes to 127 while a transparent one stays at 0
            // and the background does not appear.
            const int g = 128 + qGray(ligne[x]) / 2;
            ligne[x] = qRgba(g, g, g, qAlpha(ligne[x]) / 2);
        }
    }
    return QPixmap::fromImage(image);
}

// Our drawings as icons: each size is drawn when it is asked for, not beforehand.
class MoteurDessin : public QIconEngine {
public:
    explicit MoteurDessin(Dessin dessin) : m_dessin(dessin) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State etat) override
    {
        // Goes through pixmap() so that a directly painted icon gets the same disabled look as one
        // fetched as a pixmap.
        p->drawPixmap(r, pixmap(r.size(), mode, etat));
    }
    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State) override
    {
        // Drawings are square, so the smaller side decides: 24 by 16 gives 16. The floor of 1
        // keeps an empty size from reaching Dessine.
        const int cote = std::max(1, std::min(taille.width(), taille.height()));
        const QPixmap dessin = Dessine(m_dessin, cote);
        // Only the disabled mode looks different; the other modes and the on/off state all get the
        // plain drawing.
        return mode == QIcon::Disabled ? Grise(dessin) : dessin;
    }
    // Announces the square that pixmap() will really deliver, so that layouts do not reserve the
    // whole rectangle asked for.
    QSize actualSize(const QSize& taille, QIcon::Mode, QIcon::State) override
    {
        const int cote = std::min(taille.width(), taille.height());
        return QSize(cote, cote);
    }
    // QIcon asks for a copy when it has to separate icons that share an engine. The function
    // pointer is the whole state, so the copy is complete.
    QIconEngine* clone() const override { return new MoteurDessin(m_dessin); }

private:
    Dessin m_dessin;
};

// The start-up picture: the mill cutting its stock on the left, the program's name beside it.
QImage ImageAccueil(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, hauteur);
    fond.setColorAt(0, QColor(46, 70, 110));
    fond.setColorAt(1, QColor(14, 24, 44));
    p.fillRect(image.rect(), fond);
    // The drawing takes three quarters of the height, with a margin of an eighth above, below and
    // on the left. For 600 by 200 it is 150 pixels wide, from 25 to 175.
    const int cote = hauteur * 3 / 4;
    // Saved because the shift and the scale are for the drawing only: the text that follows is
    // laid out in image pixels.
    p.save();
    p.translate(hauteur / 8, hauteur / 8);
    p.scale(qreal(cote) / 32.0, qreal(cote) / 32.0);
    Usinage(p);
    p.restore();
    QFont police = p.font();
    police.setBold(true);
    // Starts an eighth of the height after the drawing and keeps a narrow margin on the right. For
    // 600 by 200 it goes from x = 200 and is 600 - 150 - 66 = 384 wide.
    const QRect texte(cote + hauteur / 4, 0, largeur - cote - hauteur / 3, hauteur);
    // The largest letters that fit beside the drawing.
    for (int taille = hauteur / 5; taille > 6; --taille) {
        police.setPixelSize(taille);
        if (QFontMetrics(police).horizontalAdvance("ORVANIX") <= texte.width()) break;
    }
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, "ORVANIX");
    return image;
}

} // namespace

void InstalleThemeIcones()
{
    // The free Tango theme the suite depends on, searched where Debian installs it.
    QStringList chemins = QIcon::themeSearchPaths();
    // Added only when absent, so that a second call does not repeat it, and at the end, so that
    // the paths already known are searched first.
    if (!chemins.contains("/usr/share/icons")) chemins << "/usr/share/icons";
    QIcon::setThemeSearchPaths(chemins);
    QIcon::setThemeName("Tango");
    // Consulted for names that the main theme does not have.
    QIcon::setFallbackThemeName("hicolor");
}

// True only for our own drawings: a name that gives false may still be found in the theme by
// IconeNommee. Null is ruled out first, because the lookup builds a std::string from the name.
bool IsIconeDessinee(const char* nom) { return nom && Dessins().count(nom) != 0; }

QIcon IconeNommee(const char* nom)
{
    if (!nom || !*nom) return QIcon();
    const auto d = Dessins().find(nom);
    // Our drawings win over a theme icon of the same name. The icon takes ownership of the engine,
    // and nothing is drawn until a size is asked for.
    if (d != Dessins().end()) return QIcon(new MoteurDessin(d->second));
    // Gives a null icon when the theme has no such name, as the empty name does above.
    return QIcon::fromTheme(QString::fromLatin1(nom));
}

QImage ImageNommee(const char* nom, int largeur, int hauteur)
{
    // The only picture known by name; null or another name gives a null image, which the caller
    // can test with isNull().
    if (nom && std::string(nom) == "orvanix-accueil") return ImageAccueil(largeur, hauteur);
    return QImage();
}
