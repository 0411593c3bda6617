#pragma once
// The display object of one cut plane: a thin plate visible from both sides, its outline
// with an arrow along the plane's normal, and, for the cut-plane editor's preview, four
// coloured arrows standing on its corners. It is sized from the box of the object it cuts or
// from the size of the open scene views; the tool geometry builds the same plate for flat
// tool parts.
#include <vector>

#include "core/geometry/NCBoite3D.h"
#include "scene/cutplanes/NCObjetFleche.h"

class NCGL;
class NCPlansCoupe;

class NCObjetPlansCoupe : public NCObjetCol {
public:
    static constexpr int NOMBRE_FLECHES = 4;

    explicit NCObjetPlansCoupe(bool fleches);
    ~NCObjetPlansCoupe() override;

    bool IsFleches() const { return m_bFleches; }
    NCObjetFleche& GetFleche(int i) { return m_fleches[i]; }

    // The plate of four corners given in order around it (replacing any earlier one): its
    // face through the corners and, unless the program builds one face only, a reversed face
    // a hair behind it.
    void ConstruitRectangle(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3, const NCVecteur3D& p4);
    // The plate of the plane through the point with that normal, 1.5 times the box across.
    void ConstruitDepuisBoite(const NCVecteur3D& point, const NCVecteur3D& normale, const NCBoite3D& boite);
    // The plate of a cut plane in the open scenes: from the box when the box fits in the
    // chosen scene's window, else an eighth of the window across; nothing without a scene.
    void ConstruitPourVues(const NCPlansCoupe& plan, const NCBoite3D& boite, const std::vector<NCGL*>& scenes);

    // The machine builder's plates have their front face only; the program chooses at start.
    static void SetFaceUnique(bool unique) { s_bFaceUnique = unique; }
    static bool IsFaceUnique() { return s_bFaceUnique; }

    NCListeD<NCVueProprieteObjet*>* GetSousObjets() override;
    void Dessiner(NCGL* scene) override;
    void GetBoite(NCBoite3D& boite, bool place) override;

private:
    static inline bool s_bFaceUnique = false;

    NCObjetFleche m_fleches[NOMBRE_FLECHES];
    bool m_bFleches;
};
