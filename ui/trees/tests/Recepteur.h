#pragma once
// A tree of the family that keeps every entry dropped on it, as the plan tree receives them.
#include <string>
#include <vector>

#include "ui/controls/NCTreeCtrl.h"

class Recepteur : public NCTreeCtrl {
public:
    struct Depot {
        std::string texte;
        int type;
        bool reinitialiser, rafraichir;
    };
    void Remplit() override {}
    bool DeposeTexte(CString texte, int type, HTREEITEM, bool reinitialiser, bool rafraichir) override
    {
        depots.push_back({texte.c_str(), type, reinitialiser, rafraichir});
        return true;
    }
    std::vector<Depot> depots;
};
