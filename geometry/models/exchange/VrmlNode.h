#pragma once
// The few node kinds that the VRML reader keeps: groups, transforms, indexed face sets and
// their coordinate and normal nodes. Bodies stay positions in the reader's text.
#include <cstddef>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"

class VrmlGroup;

class VrmlNode {
public:
    virtual ~VrmlNode() = default;
    size_t m_debut = 0; // the opening brace of the body
    size_t m_fin = 0;
    VrmlGroup* m_pParent = nullptr;
    CString m_Type;
    CString m_Def;
};

// Children are not owned.
class VrmlGroup : public VrmlNode {
public:
    std::vector<VrmlNode*> m_Enfants;
};

class VrmlTransform : public VrmlGroup {
public:
    // Subtract the center, scale, rotate, add the center, translate; or the explicit frame.
    NCVecteur3D TransformePoint(const NCVecteur3D& p) const;
    // Rotation part only (an explicit frame with unit axis rows).
    NCRepere3D GetNormalFrame() const;

    NCRepere3D m_Rotation; // rotation only, origin (0, 0, 0)
    NCVecteur3D m_Echelle{1.0f, 1.0f, 1.0f};
    NCVecteur3D m_Centre;
    NCVecteur3D m_Translation;
    NCRepere3D m_Repere;
    bool m_bRotation = false;
    bool m_bEchelle = false;
    bool m_bCentre = false;
    bool m_bTranslation = false;
    bool m_bRepere = false;
};

// One IndexedFaceSet.
class VrmlShape : public VrmlNode {
public:
    static constexpr size_t Absent = size_t(-1);
    int m_nCouche = 0;
    size_t m_posCoordIndex = Absent;
    size_t m_posNormalIndex = Absent;
    unsigned int m_nBaseSommets = 0;
    unsigned int m_nBaseNormales = 0;
};

// One Coordinate, Coordinate3 or Normal node.
class VrmlShapeElement : public VrmlNode {
public:
    bool m_bNormales = false;
    std::vector<NCVecteur3D> m_Points;
    std::vector<NCVecteur3D> m_Vecteurs;
    bool m_bConverti = false;
    unsigned int m_nBase = 0;
    VrmlNode* m_pSourceCoord = nullptr;
    VrmlNode* m_pSourceNormale = nullptr;
};
