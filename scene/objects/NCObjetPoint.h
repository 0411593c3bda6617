#pragma once
// A point marker: a red cross of a constant size on screen, pickable by its identifier.
#include "scene/objects/NCObjetSelection.h"

class NCObjetPoint : public NCObjetSelection {
public:
    NCObjetPoint(const NCVecteur3D& point, int cache, unsigned int taille);

    NCObjetGraphique* Dupliquer() override { return new NCObjetPoint(*this); }
    // The cross (nothing while hidden; the picking name in picking mode either way).
    void Dessiner(NCGL* scene) override;
    // A cube about the point of the cross's size at the last drawn scale.
    bool GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place) override;

    NCVecteur3D GetPoint() const { return m_position.GetOrigine(); }
    void SetPoint(const NCVecteur3D& point) { SetPosition(NCRepere3D(point)); }
    unsigned int GetTaille() const { return m_nTaille; }
    int GetCache() const { return m_nCache; }
    void SetCache(int cache) { m_nCache = cache; }

private:
    unsigned int m_nTaille;
    int m_nCache;
};
