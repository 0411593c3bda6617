#pragma once
// Display properties of an object in one scene view.
#include "core/files/NCObjetFile.h"

class TYPE_prop : public NCObjetFile {
public:
    int type_aff = 0;     // display type in this view
    int old_type_aff = 0; // display type before the last change
    int surlignage = 2;   // 0 selected, 1 marked, 2 none
    bool affiche = true;

    TYPE_prop() = default;
    TYPE_prop(const TYPE_prop&) = default;
    TYPE_prop& operator=(const TYPE_prop&) = default;
    ~TYPE_prop() override;

    // "%d,%d": type_aff and affiche.
    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;
    int Echange(NCFile& fichier) override;
};
