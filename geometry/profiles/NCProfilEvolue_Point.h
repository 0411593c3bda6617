#pragma once
// One level of the envelope sweep: the greatest and smallest x met just above and just below
// a height, with the source flag of each value. Unset values keep their starting markers.
struct NCProfilEvolue_Point {
    float y = 0.0f;
    float xMaxHaut = -1e8f;
    float xMaxBas = -1e8f;
    float xMinHaut = 1e8f;
    float xMinBas = 1e8f;
    unsigned char flagMaxHaut = 1;
    unsigned char flagMaxBas = 1;
    unsigned char flagMinBas = 1;
    unsigned char flagMinHaut = 1;

    NCProfilEvolue_Point() = default;
    explicit NCProfilEvolue_Point(float hauteur) : y(hauteur) {}

    bool IsHautDefini() const { return xMinHaut < 1e8f && xMaxHaut > -1e8f; }
    bool IsBasDefini() const { return xMinBas < 1e8f && xMaxBas > -1e8f; }
};
