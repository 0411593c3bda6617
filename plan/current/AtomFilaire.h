#pragma once
// A small self-drawing object that a toolpath's contour carries (kind 7): the contour owns
// it, copies it with its entry and draws it after the polylines, one drawing set-up for a
// run of atoms of one group.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/mesh/NCObjetFil.h"
#include "plan/current/NCBalise.h"

class NCGL;

class AtomFilaire : public NCObjetFil {
public:
    AtomFilaire(const NCBalise* balise, const NCVecteur3D& point, const NCVecteur3D& direction)
        : m_pBalise(balise), m_point(point), m_direction(direction)
    {
    }
    ~AtomFilaire() override = default;

    // Moves the point by the frame.
    virtual void Transforme(const NCRepere3D& repere) = 0;
    virtual AtomFilaire* Copie() = 0;
    virtual void Dessine(NCGL& scene) = 0;
    virtual int GetGroupe() { return 0; }
    // The OpenGL state shared by one group.
    virtual void PrepareDessin(NCGL&) {}
    // Picking against the segment a-b, the meeting points written to points.
    virtual bool EstTouche(const NCVecteur3D&, const NCVecteur3D&, NCVecteur3D[2]) { return false; }

    NCObjetFil* CopieFil() override { return Copie(); }
    void TransformeFil(const NCRepere3D& repere) override { Transforme(repere); }

    const NCBalise* GetBalise() const { return m_pBalise; }
    const NCVecteur3D& GetPoint() const { return m_point; }
    const NCVecteur3D& GetDirection() const { return m_direction; }

protected:
    const NCBalise* m_pBalise; // not owned: the current plan's tag list outlives the atoms
    NCVecteur3D m_point;
    NCVecteur3D m_direction;
};
