#pragma once
// The machine-zero marker of a machine: a flat ring with four filled sectors drawn at a
// constant size on the screen, in its own colour, at its placement.
#include "scene/objects/NCObjetCol.h"

namespace NCConsult {

class ObjetZeroMachine : public NCObjetCol {
public:
    // The marker's geometry, colour and scale ratio.
    ObjetZeroMachine();
    ~ObjetZeroMachine() override;

    // Scaled by the scene's pixel size and the scale ratio; nothing in the shadow-volume pass.
    void Dessiner(NCGL* scene) override;
    // The scale of the last drawing.
    float GetEchelleDessin() const { return m_fEchelleDessin; }

private:
    float m_fEchelleDessin = 1.0f;
};

} // namespace NCConsult
