#pragma once
// One vertex of a tool's coloured outline: its position in the (radius, height) plane, the
// colour slot it is drawn with, whether it ends a profile element and whether the outline
// turns smoothly through it.
struct NCSommetCouleur {
    float x = 0.0f;
    float y = 0.0f;
    int couleur = 0;
    unsigned char finElement = 0;
    unsigned char lisse = 0;
};
