#include "ui/tools/DessinCotesFraise.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/tools/CFormeDlg.h"

namespace {

void Fleche(QPainter& p, QPointF de, QPointF vers)
{
    p.drawLine(de, vers);
    const QPointF d = vers - de;
    const double l = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u = d / l, n(-u.y(), u.x());
    p.drawLine(vers, vers - u * 6 + n * 3);
    p.drawLine(vers, vers - u * 6 - n * 3);
}

// A dimension line with its two arrows.
void Cote(QPainter& p, QPointF a, QPointF b)
{
    const QPointF m = (a + b) / 2;
    Fleche(p, m, a);
    Fleche(p, m, b);
}

} // namespace

QImage DessineCotesFraise(const QSize& taille, bool pointe, const std::vector<CoteFraise>& cotes)
{
    QImage image(taille, QImage::Format_ARGB32);
    image.fill(Qt::white);
    if (taille.width() < 20 || taille.height() < 20) return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double l = taille.width(), h = taille.height();
    // The cutter stands on the diameter's box.
    double axe = l / 2;
    for (const CoteFraise& c : cotes)
        if (c.genre == CFormeDlg::DIAMETRE) {
            axe = c.champ.center().x();
            break;
        }
    const double demi = l * 0.2, haut = h * 0.12, bout = h * 0.7, coupe = h * 0.42;
    const double pointeH = pointe ? demi * 0.8 : 0.0;
    // The shank, then the cutting part with its tip.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(205, 205, 205));
    p.drawRect(QRectF(axe - demi, haut, 2 * demi, coupe - haut));
    QPainterPath partie;
    partie.moveTo(axe - demi, coupe);
    partie.lineTo(axe + demi, coupe);
    partie.lineTo(axe + demi, bout - pointeH);
    if (pointe) partie.lineTo(axe, bout);
    partie.lineTo(axe - demi, bout - pointeH);
    partie.closeSubpath();
    p.setBrush(QColor(250, 200, 120));
    p.drawPath(partie);

    // The dimensions, thin and blue.
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    // The lengths right of the cutter, from the tip: the highest box the whole length, the
    // next one the cutting part; a box left of the cutter stands for its corner radius.
    std::vector<const CoteFraise*> longueurs;
    for (const CoteFraise& c : cotes)
        if (c.genre == CFormeDlg::LONGUEUR && c.champ.center().x() > axe) longueurs.push_back(&c);
    std::sort(longueurs.begin(), longueurs.end(),
              [](const CoteFraise* a, const CoteFraise* b) { return a->champ.top() < b->champ.top(); });
    // Each line runs beside its box, not under it (the box covers what is drawn there).
    const double ecart = 7;
    for (size_t i = 0; i < longueurs.size(); ++i) {
        const QRect& boite = longueurs[i]->champ;
        const double x = boite.right() + ecart + 4 < l ? boite.right() + ecart : boite.left() - ecart;
        const double fin = i == 0 ? haut : i == 1 ? coupe : bout - (bout - coupe) / 2;
        p.drawLine(QPointF(axe + demi + 2, fin), QPointF(x + 4, fin));
        p.drawLine(QPointF(axe + 2, bout), QPointF(x + 4, bout));
        Cote(p, QPointF(x, bout), QPointF(x, fin));
    }
    for (const CoteFraise& c : cotes) {
        const QRect& boite = c.champ;
        const QPointF centre = boite.center();
        if (c.genre == CFormeDlg::DIAMETRE) {
            // Across the cutter below the tip, above the box (below it when the box is near the tip).
            double y = boite.top() - ecart;
            if (y < bout + 6) y = boite.bottom() + ecart;
            p.drawLine(QPointF(axe - demi, bout - pointeH + 2), QPointF(axe - demi, y + 4));
            p.drawLine(QPointF(axe + demi, bout - pointeH + 2), QPointF(axe + demi, y + 4));
            Cote(p, QPointF(axe - demi, y), QPointF(axe + demi, y));
        } else if (c.genre == CFormeDlg::LONGUEUR && centre.x() <= axe) {
            // A radius: a leader from the box to the tip's corner.
            Fleche(p, QPointF(boite.right() + 3, centre.y()), QPointF(axe - demi, bout - pointeH));
        } else if (c.genre == CFormeDlg::ANGLE || c.genre == CFormeDlg::ANGLE_COMPLET) {
            // An arc at the tip, with a leader from the box's side that faces it.
            const QRectF arc(axe - demi * 0.6, bout - pointeH - demi * 0.6, demi * 1.2, demi * 1.2);
            p.drawArc(arc, 200 * 16, 140 * 16);
            const QPointF cible(axe - demi * 0.5, bout - pointeH * 0.4);
            const QPointF depart(cible.x() < boite.left()    ? boite.left() - 3.0
                                 : cible.x() > boite.right() ? boite.right() + 3.0
                                                             : centre.x(),
                                 cible.y() < boite.top()      ? boite.top() - 3.0
                                 : cible.y() > boite.bottom() ? boite.bottom() + 3.0
                                                              : centre.y());
            Fleche(p, depart, cible);
        }
    }
    return image;
}
