#pragma once
// The kinematic link of a machine entity: how it moves relative to its parent (a translation
// along a direction, a rotation about an axis, a ball joint, a free six-value joint, a fixed
// frame or nothing), the travel limits of each degree of freedom and the offset added to each
// register value (from the machine zero). Centres and directions are in machine coordinates
// with every axis at zero. A link turns the values of its registers into its motion frame.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"

class NCFile;
class NCMachinePosition;
class NCMiseEnPosition;

class NCLiaison {
public:
    enum {
        TRANSLATION = 0,
        ROTATION = 1,
        FIXE = 2,
        ROTULE = 3,
        LIBRE = 4,
        AUCUNE = 5,
    };
    enum { NB_DEGRES_MAX = 6 };

    NCLiaison();
    NCLiaison(const NCLiaison& autre) = default;
    virtual ~NCLiaison();
    // Kind, centre, direction, frame, travel limits and offsets.
    NCLiaison& operator=(const NCLiaison& autre);

    // Same motion within 1e-4: same kind and the geometry that kind uses.
    bool IsEgal(const NCLiaison& autre) const;
    // Centre and direction (0, 0, 0), frame identity; kind and limits unchanged.
    void Reinitialise();
    CString GetNomType() const;
    int GetNbDegresLiberte() const { return NbDegres(m_nType); }
    static int NbDegres(unsigned int type);

    unsigned int GetType() const { return m_nType; }
    void SetType(unsigned int type) { m_nType = type; }
    const NCVecteur3D& GetCentre() const { return m_centre; }
    void SetCentre(const NCVecteur3D& c) { m_centre = c; }
    const NCVecteur3D& GetDirection() const { return m_direction; }
    void SetDirection(const NCVecteur3D& d) { m_direction = d; }
    const NCRepere3D& GetRepereFixe() const { return m_repere; }
    void SetRepereFixe(const NCRepere3D& r)
    {
        m_repere = r;
        AnalyseRepere();
    }
    // The motion frame moves without deforming: a fixed frame that is a rotation, or any
    // other kind (their frames are built rotations).
    bool IsRigide() const { return m_nType != FIXE || m_bRepereRigide; }

    void SetFixe(const NCRepere3D& repere);
    void SetFixe(const NCMiseEnPosition& placement);
    void SetTranslation(const NCVecteur3D& direction, float min, float max);
    void SetRotation(const NCVecteur3D& centre, const NCVecteur3D& direction, float min, float max);
    void SetRotule(const NCVecteur3D& centre, float min0, float max0, float min1, float max1, float min2, float max2);
    // Six (minimum, maximum) pairs.
    void SetLibre(const NCVecteur3D& centre, const float courses[12]);
    void NormaliseDirection();

    // Degree of freedom i, 0 to 5 (the caller keeps to that range).
    void GetCourses(int i, float& min, float& max) const
    {
        min = m_courseMin[i];
        max = m_courseMax[i];
    }
    float GetCourseMin(int i) const { return m_courseMin[i]; }
    float GetCourseMax(int i) const { return m_courseMax[i]; }
    void SetCourses(int i, float min, float max)
    {
        m_courseMin[i] = min;
        m_courseMax[i] = max;
    }
    void SetCourseMin(int i, float v) { m_courseMin[i] = v; }
    void SetCourseMax(int i, float v) { m_courseMax[i] = v; }
    float* GetAdresseCourseMin(int i) { return &m_courseMin[i]; }
    float* GetAdresseCourseMax(int i) { return &m_courseMax[i]; }
    float GetDecalage(int i) const { return m_decalage[i]; }
    void SetDecalage(int i, float v) { m_decalage[i] = v; }

    // The frame that shows the link's geometry (an axis frame along a translation or a
    // rotation, the link's frame for kinds 2 to 4, the identity otherwise).
    NCRepere3D GetRepereDefinition() const;
    // Motion frame for the registers r, r + 1, ... of the position (each value plus its
    // offset); registers past the position's count grow it. A negative r reads zeros.
    NCRepere3D GetRepere(NCMachinePosition& position, int r) const;
    void CalculeRepere(NCMachinePosition& position, int r, NCRepere3D& repere) const;
    // The same from the values themselves (register value + offset already added by the
    // caller for each degree of freedom).
    void CalculeRepereValeurs(const float* valeurs, NCRepere3D& repere) const;
    // The frame followed by the link's motion for the registers r, r + 1, ... (the step of a
    // walk from an entity up to the root); the same motion as CalculeRepere.
    void ComposeApres(NCMachinePosition& position, int r, NCRepere3D& repere) const;
    // A vector turned by the rotation part of the link's motion.
    NCVecteur3D TourneApres(NCMachinePosition& position, int r, const NCVecteur3D& v) const;
    // Every degree of freedom strictly inside its travel.
    bool IsDansCourses(NCMachinePosition& position, int r) const;
    // Carries the link's geometry by a frame (applied after the link's own geometry).
    void Transforme(const NCRepere3D& repere);

    // Chapter "definition_liaison"; 4.
    int Echange(NCFile& fichier);

private:
    // Notes whether the fixed frame is a pure translation or a rotation.
    void AnalyseRepere();

    unsigned int m_nType = AUCUNE;
    NCVecteur3D m_centre;
    NCVecteur3D m_direction;
    NCRepere3D m_repere;
    float m_decalage[NB_DEGRES_MAX] = {0, 0, 0, 0, 0, 0};
    float m_courseMin[NB_DEGRES_MAX];
    float m_courseMax[NB_DEGRES_MAX];
    bool m_bRepereTranslation = true;
    bool m_bRepereRigide = true;
};
