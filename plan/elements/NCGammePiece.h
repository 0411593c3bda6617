#pragma once
// The finished part of the plan: an object-set element holding the part model, read from its
// "piece" file in the user's part folder, at the element's placement.
#include "plan/elements/NCGammeElementMep.h"

class NCObjetElement;
class NCObjetCol;
class NCPiece;
class NCVecteur3D;

class NCGammePiece : public NCGammeElementMep {
public:
    NCGammePiece();
    // The same keys and a part element of its own holding a copy of the geometry.
    NCGammePiece(const NCGammePiece& autre);
    NCGammePiece& operator=(const NCGammePiece&) = delete;
    ~NCGammePiece() override;

    // An empty name changes nothing. Otherwise the part file is read (false when it cannot
    // be); the geometry is built when the element is used; the element is loaded when its
    // collision object holds something.
    bool Charge() override;
    // Saves the part file under its own name when that lies in the user's folders.
    bool SauveFichier() override;
    NCGammeElement* Duplique() const override { return new NCGammePiece(*this); }

    NCObjetElement* GetObjetElement() { return m_pElement; }
    NCObjetCol* GetObjetCollision();
    NCPiece* GetPiece();
    // The element's bounding box; always true.
    bool GetBoite(NCVecteur3D& min, NCVecteur3D& max, bool place);

private:
    NCObjetElement* m_pElement;
};
