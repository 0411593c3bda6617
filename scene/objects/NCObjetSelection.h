#pragma once
// A scene object that can be picked by an identifier; the point marker and the machine
// builder's edge marker derive from it.
#include "scene/objects/NCObjet.h"

class NCObjetSelection : public NCObjet {
public:
    NCObjetSelection() = default;
    NCObjetSelection(const NCObjetSelection& autre) : NCObjet(autre), m_nIdentifiant(autre.m_nIdentifiant) {}
    NCObjetSelection& operator=(const NCObjetSelection& autre);

    int GetIdentifiant() const { return m_nIdentifiant; }
    // The counter's value; the counter grows by one.
    void AttribueIdentifiant(int& compteur) { m_nIdentifiant = compteur++; }
    bool IsPoint() const;
    // The edge marker of the machine builder answers true.
    virtual bool IsArete() const { return false; }

protected:
    int m_nIdentifiant = 0;
};
