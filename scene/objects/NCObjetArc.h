#pragma once
// A band along an arc that shows a rotation: from the start point to the end point about the
// normal through the centre (the other way round with sens), of a width across the arc's
// plane and a thickness outwards. Built about the origin; the caller places it at the centre.
#include "scene/objects/NCObjetCol.h"

class NCObjetArc : public NCObjetCol {
public:
    NCObjetArc(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin, const NCVecteur3D& normale,
               int sens, float largeur, float epaisseur);
};

// The angle in degrees (0 to 360) that turns u onto v about the axis (right-hand rule).
float AngleAutour(const NCVecteur3D& u, const NCVecteur3D& v, const NCVecteur3D& axe);
