#pragma once
// Trimmed surface whose boundary contours are made of curves (class 27): curves of the
// base surface's parameter space or curves in space. It facets through a temporary
// polyline-trimmed surface and draws its contours and a field of axes.
#include "geometry/models/surfaces/NCSurfaceTrimmee.h"

class NCSurfaceTrimmeeComplet : public NCSurfaceTrimGen {
public:
    static constexpr int CLASSE = 27;

    NCSurfaceTrimmeeComplet() : NCSurfaceTrimGen(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCSurfaceTrimmeeComplet() override;

    void ConstruitFilaire(NCMaillageCol* objet, float tolerance) override;
    void Facettise(NCMaillageCol* objet, float tolerance, int mode) override;
    void AjusteBornes(int densite) override;
    void ConstruitContours(NCMaillageCol* objet, float tolerance) override;
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    int Projette(NCVecteur3D point, float uv[2], float distance) override;

    // The equivalent polyline-trimmed surface borrowing the base; the caller deletes it.
    NCSurfaceTrimmee* VersTrimmee(float tolerance);
    // Narrows a closed base to the two-thirds window where every boundary sample projects.
    void RestreintDomaine(float tolerance);
    void AjusteAngles(float tolerance);
    // Deletes the boundary curves of two coinciding end points.
    void SupprimeCourbesNulles(float tolerance);

private:
    // Curve point at a parameter and its (u, v) on the base surface.
    NCPointUV EchantillonUV(NCCourbe* c, float t, NCVecteur3D* espace);
    bool ADesCourbes3D();
};
