#pragma once
// A set of positions (link number, line) of a program tree flagged on their rows; marker 0
// holds the stop marks of a program view.
#include <vector>

struct NCProgPosition {
    int lien = 0;
    int ligne = 0;
};

class NCMarqueur {
public:
    // Removes the position when it is held (later ones move down a place), else appends it.
    void Bascule(int lien, int ligne);
    bool Contient(int lien, int ligne) const;
    void Vide()
    {
        positions.clear();
        valeurs.clear();
    }

    int type = 0;
    std::vector<NCProgPosition> positions;
    std::vector<unsigned int> valeurs;
};
