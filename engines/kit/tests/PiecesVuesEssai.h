#pragma once
// Test helpers: the pieces of a kit body's object as their readers see them, to compare two
// fillings whatever the order of their faces and points; a plain material of the kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "geometry/mesh/NCCollisionFixe.h"

namespace essai {

// A piece as its readers see it, whatever the order of its faces and points: each face's
// corners from the lowest, normal (which its three corners share), colour and cut number,
// sorted; its points sorted; its box.
using Face = std::array<float, 14>;
struct PieceVue {
    std::vector<Face> faces;
    std::vector<std::array<float, 3>> points;
    std::array<float, 6> boite;
    bool operator<(const PieceVue& o) const
    {
        return std::tie(faces, points, boite) < std::tie(o.faces, o.points, o.boite);
    }
    bool operator==(const PieceVue&) const = default;
};

inline PieceVue Vue(const NCCollisionFixe& p)
{
    EXPECT_TRUE(p.EstCoherente());
    PieceVue v;
    int coinsAutres = 0;
    for (const NCFacettePiece& f : p.Facettes()) {
        EXPECT_EQ(f.Nombre(), 3);
        std::array<std::array<float, 3>, 3> c;
        for (int k = 0; k < 3; ++k) c[size_t(k)] = {f.Point(k).x, f.Point(k).y, f.Point(k).z};
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        // The three corners share the face's normal.
        const int* normale = p.m_pIndicesNormales + f.Premier();
        if (normale[1] != normale[0] || normale[2] != normale[0]) ++coinsAutres;
        const NCVecteur3D& n = p.m_pNormales[normale[0]];
        Face face;
        for (int k = 0; k < 9; ++k) face[size_t(k)] = c[size_t(k / 3)][size_t(k % 3)];
        face[9] = n.x;
        face[10] = n.y;
        face[11] = n.z;
        face[12] = float(p.m_pCouleursFacettes[f.Numero()]);
        face[13] = float(p.m_pValeursFacettes[f.Numero()]);
        v.faces.push_back(face);
    }
    for (int s = 0; s < p.m_nNbPoints; ++s) v.points.push_back({p.m_pPoints[s].x, p.m_pPoints[s].y, p.m_pPoints[s].z});
    EXPECT_EQ(coinsAutres, 0) << "faces whose corners do not share their normal";
    std::sort(v.faces.begin(), v.faces.end());
    std::sort(v.points.begin(), v.points.end());
    v.boite = {p.m_min.x, p.m_min.y, p.m_min.z, p.m_max.x, p.m_max.y, p.m_max.z};
    return v;
}

// The pieces that hold faces (a list the kit destroyed stays an empty piece).
inline std::vector<PieceVue> Vues(NCObjetLw& objet)
{
    std::vector<PieceVue> vues;
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    for (UINT i = 0; pieces && i < pieces->GetNombre(); ++i)
        if (pieces->Element(i)->m_nNbFaces > 0) vues.push_back(Vue(*pieces->Element(i)));
    std::sort(vues.begin(), vues.end());
    return vues;
}

// A material of the colour.
inline LtMaterial Materiau(NCKitDexel& kit, float r, float g, float b)
{
    LtMaterial m = kit.LiMaterialCreate();
    LtShader s = kit.LiShaderCreate(LI_SHADER_CLASS_COLOUR, "plain");
    kit.LiShaderSetArg(s, "colour", LtDonnee::Couleur(r, g, b));
    kit.LiMaterialSetShader(m, s);
    return m;
}

} // namespace essai
