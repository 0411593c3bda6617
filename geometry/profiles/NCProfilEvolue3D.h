/*
 * Describes a list of tagged elements in which a point and an arc are both stored and the tag says
 * which one counts. Elements are appended by the Ajoute methods and edited in place through At.
 * Transforme, Inverse and DepuisProfil change the list itself, while VersProfil and the two
 * stepping methods are const and fill another one.
 */
#pragma once
// Profile of points and arcs placed in space, built from a plane profile and stepped into a
// polyline.
#include "core/geometry/NCPln.h"
#include "geometry/profiles/NCGeometrieMesure.h"
#include "geometry/profiles/NCProfil.h"

class NCProfilEvolue;

// One element of a 3-D profile: type 0 a point, 1 an arc; cutting flag 1 when it cuts.
class NCVecteur3DEvolue {
public:
    // Stale for a point: InitEvolution and SetEvolution do not reset it.
    NCGeometrieMesure m_arc;
    NCVecteur3D m_point;
    int m_type = 0;
    int coupant = 1;

    NCVecteur3DEvolue() = default;
    NCVecteur3DEvolue(const NCVecteur3D& point, int flagCoupant);
    NCVecteur3DEvolue(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin,
                      const NCVecteur3D& axe, int sens, int flagCoupant);

    void InitEvolution();
    void SetEvolution(const NCVecteur3D& point, int flagCoupant);
    void SetArc(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin, const NCVecteur3D& axe,
                int sens, int flagCoupant);
    void SetArc(const NCGeometrieMesure& arc, int flagCoupant);
    void Transforme(const NCRepere3D& repere);
    // Returns the point whatever the type; for an arc it says nothing of the arc's position, since
    // SetArc does not write it.
    NCVecteur3D GetPoint() const { return m_point; }
    NCGeometrieMesure GetArc() const { return m_arc; }
};

class NCProfilEvolue3D : public NCProfil<NCVecteur3DEvolue> {
public:
    NCProfilEvolue3D() : NCProfil<NCVecteur3DEvolue>(50) {}
    NCProfilEvolue3D(const NCProfilEvolue3D& autre);
    NCProfilEvolue3D& operator=(const NCProfilEvolue3D& autre);
    ~NCProfilEvolue3D() override {}
    // The list's own copy and new empty element stay beside the profile's.
    using NCProfil<NCVecteur3DEvolue>::AjouteElement;
    using NCProfil<NCVecteur3DEvolue>::Copie;

    void Copie(const NCProfilEvolue3D& autre);
    void AjouteElement(const NCVecteur3DEvolue& element);
    NCVecteur3DEvolue& AjoutePoint(const NCVecteur3D& point, int flagCoupant);
    void AjouteArc(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin, const NCVecteur3D& axe,
                   int sens, int flagCoupant);
    NCVecteur3DEvolue& AjouteArc(const NCGeometrieMesure& arc, int flagCoupant);
    void Transforme(const NCRepere3D& repere);
    void Inverse();
    void DepuisProfil(const NCProfilEvolue& profil, const NCRepere3D& repere);
    void VersProfil(const NCRepere3D& repere, NCProfilEvolue& profil) const;
    // The list is allocated with new and belongs to the caller, who must delete it.
    NCProfil<NCVecteur3D>* Discretise(float tolerance) const;
    NCProfilEvolue3D DiscretiseSurPlan(const NCPln& plan, float tolerance) const;

    // i must be below GetNombre(), the bound the loops use.
    const NCVecteur3DEvolue& At(UINT i) const { return ElementDe<NCVecteur3DEvolue>(*this, i); }
    NCVecteur3DEvolue& At(UINT i) { return *Element(i); }
};
