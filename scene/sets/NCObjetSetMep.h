#pragma once
// An object set that keeps editable placements: one for the whole set and one per element
// (translation, rotations about X, Y and Z, optional frame, table and machine numbers), and
// turns them into the position frames of itself and its elements. The machine entities
// derive from it.
#include "core/containers/NCListeS.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/sets/NCObjetSet.h"

class NCObjetSetMep : public NCObjetSet {
public:
    explicit NCObjetSetMep(int repertoirePieces = 8);
    NCObjetSetMep(const NCObjetSetMep& autre);
    NCObjetSetMep& operator=(const NCObjetSetMep& autre);
    ~NCObjetSetMep() override;

    NCObjetGraphique* Dupliquer() override;
    NCObjetElement* AjouteElement() override;
    // The new placement count (unchanged when i is beyond the placements).
    int SupprimeElement(int i) override;
    // The set's chapters, "mep_objetset" and one "mep_element_%d" a placement; moves nothing.
    int Echange(NCFile& fichier) override;

    // Element i's frame from placement i, for every element.
    virtual void PlaceElements();
    // Rebuilds every element, then places the set and its elements.
    virtual void Reconstruit(bool replace);

    void SetMiseEnPosition(const NCMiseEnPosition& mep);
    void AjouteMiseEnPosition(const NCMiseEnPosition& mep);
    const NCMiseEnPosition& GetMiseEnPosition() const { return m_miseEnPosition; }
    void PlaceEnsemble();
    NCMiseEnPosition* GetMiseEnPositionElement(UINT i) { return m_misesEnPosition.Element(i); }
    void SetMiseEnPositionElement(UINT i, const NCMiseEnPosition& mep);
    UINT GetNbMisesEnPosition() const { return m_misesEnPosition.GetNombre(); }

private:
    NCMiseEnPosition m_miseEnPosition;
    NCListeS<NCMiseEnPosition> m_misesEnPosition;
};
