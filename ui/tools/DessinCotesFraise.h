#pragma once
// The drawing of a milling cutter's dimensions on its shape sub-dialog: the cutter's outline
// (shank and cutting part, the tip of its kind) and, under each edit box, the dimension the
// box stands for, so that a box's number reads as a diameter, a length, a radius or an angle.
#include <QImage>
#include <QRect>
#include <vector>

struct CoteFraise {
    int genre;   // the box's kind (CFormeDlg: DIAMETRE, ANGLE_COMPLET, LONGUEUR, ANGLE)
    QRect champ; // the box, in the drawing's coordinates
};

// The tip of the cutter: flat (standard, tap, insert, 3-sided), pointed (drill, conical,
// chamfer, APT).
QImage DessineCotesFraise(const QSize& taille, bool pointe, const std::vector<CoteFraise>& cotes);
