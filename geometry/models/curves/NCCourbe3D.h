#pragma once
// Any curve seen as a curve of dimension 3 (the 3-D boundary curves of trimmed surfaces).
#include "geometry/models/curves/NCCourbe.h"

class NCCourbe3D : public NCCourbe {
public:
    NCCourbe* m_pCourbe = nullptr;
    unsigned char m_bProprietaire = 0;

    NCCourbe3D() { m_nDimension = 3; }
    ~NCCourbe3D() override;

    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;
    int GetRaccord(float a, float b, float* t) override;
    void Inverse() override;
    // Box of the wrapped curve's points at equal steps, no margin.
    virtual void CalculeBoite3D();

    // Wraps a curve; a previously owned curve is deleted.
    void SetCourbe(NCCourbe* courbe, bool proprietaire);
};
