#pragma once
// The count of coordinate planes a model-entity file announces (class 2).
#include "geometry/models/entities/NCModelEntite.h"

class NCNcplane : public NCModelEntite {
public:
    static constexpr int CLASSE = 2;
    int m_nNombrePlans = 0;

    NCNcplane() : NCModelEntite(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
};
