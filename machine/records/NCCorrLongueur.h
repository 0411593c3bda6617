#pragma once
// Tool-length correction of a channel: the corrector number, the theoretical vector "th",
// the value vector "val", two further vectors the controller compares, and the flag telling
// that those two agreed (the value vector is then the theoretical one).
#include "core/geometry/NCVecteur3D.h"

class NCEtatCanal;

class NCCorrLongueur {
public:
    int m_nNumero = 0;
    NCVecteur3D m_th;
    NCVecteur3D m_val;
    NCVecteur3D m_v3;
    NCVecteur3D m_v4;
    int m_bMemesVecteurs = 1;

    // Numbers or any of the twelve components differ (exact comparison); the flag is not
    // compared.
    bool IsDifferent(const NCCorrLongueur& autre) const;
    // The vector v (added to the channel's principal axes) turned into a value vector: the
    // tool point at the controller's position, seen from the head frame at the moved
    // position. Zero, with the controller's error 85, when the kinematics fail.
    static NCVecteur3D CalculeValeur(NCEtatCanal& canal, const NCVecteur3D& v);
};
