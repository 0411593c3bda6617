#pragma once
// A small solid marker of the 3-D views chosen by a kind number: arrows, pins, cones and
// discs of revolution about the object's Z axis, and the axis triad of a frame. It is drawn
// at a constant size on the screen (two pixels a model unit) and coloured by its kind; the
// caller places it with the object's placement frame.
#include "scene/objects/NCObjetCol.h"

class NCObjetFleche : public NCObjetCol {
public:
    explicit NCObjetFleche(int type = 0);
    ~NCObjetFleche() override;

    // A new kind: the geometry built again.
    void SetType(int type);
    int GetType() const { return m_nType; }
    // Builds the kind's geometry, scale and colour from scratch. The kinds of revolution (0
    // to 13, 18, 19) and the axis triad (21) are built; the lettered pins and the rotation
    // ring (14 to 17), kind 20 and kinds outside 0 to 21 leave the object empty.
    void Construit();

private:
    int m_nType;
};
