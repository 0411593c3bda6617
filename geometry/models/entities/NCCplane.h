#pragma once
// A named coordinate plane of a CAD model (class 1). Models keep a copy of every plane
// read in their plane list, so the whole value (entity fields, name, frame) copies.
#include "core/geometry/NCRepere3D.h"
#include "geometry/models/entities/NCModelEntite.h"
#include "platform/mfc/CString.h"

class NCCplane : public NCModelEntite {
public:
    static constexpr int CLASSE = 1;
    CString m_Nom;
    NCRepere3D m_Repere;

    NCCplane() : NCModelEntite(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    NCCplane(const NCCplane&) = default;
    NCCplane& operator=(const NCCplane&) = default;

    CString GetNom() const { return m_Nom; }
    NCRepere3D GetRepere() const { return m_Repere; }
};
