#pragma once
// A single point of a CAD model (class 3).
#include "core/geometry/NCVecteur3D.h"
#include "geometry/models/entities/NCModelEntite.h"

class NCPoint : public NCModelEntite {
public:
    static constexpr int CLASSE = 3;
    NCVecteur3D m_Point;

    NCPoint() : NCModelEntite(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
};
