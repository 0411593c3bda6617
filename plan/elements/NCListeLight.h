#pragma once
// The lights of a light element as one displayable object: the symbols are drawn in eye
// coordinates, so they stay where they are on the screen when the view turns.
#include "core/containers/NCListeD.h"
#include "core/containers/NCListeDEvolue.h"
#include "plan/elements/NCLightParam.h"
#include "scene/objects/NCObjetGraphique.h"

class NCListeLight : public NCObjetGraphique {
public:
    NCListeLight() = default;
    NCListeLight(const NCListeLight& autre);
    NCListeLight& operator=(const NCListeLight& autre);
    ~NCListeLight() override;

    // A new list of the symbols, in order; the caller deletes the list, not the symbols.
    NCListeD<NCObjetGraphique*>* GetObjets();
    void Dessiner(NCGL* scene) override;
    // The box of the symbols, from an empty box; always true.
    bool CalculeBoite(NCVecteur3D& mini, NCVecteur3D& maxi);
    using NCObjetGraphique::CalculeBoite;

    UINT GetNombre() const { return m_lumieres.GetNombre(); }
    NCLightParam* Element(UINT i) { return m_lumieres.Element(i); }
    // A default light at the end, its symbol following the list's view properties.
    NCLightParam* Ajoute();
    // A copy of the light at the end, attached as Ajoute does.
    NCLightParam* AjouteCopie(const NCLightParam& lumiere);
    bool Supprime(UINT i) { return m_lumieres.Supprime(i); }
    void Vide() { m_lumieres.Vide(); }

private:
    NCListeDEvolue<NCLightParam> m_lumieres;
};
