#pragma once
// Test machines built entity by entity: a three-axis mill whose X and Y axes move the table
// and whose Z axis carries the head, and a five-axis variant with a rotary B head axis and a
// rotary C table axis.
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

#include <initializer_list>

namespace essai {

// A position sized to the machine's registers, the first ones set from the values.
inline NCMachinePosition Position(NCMachine& m, std::initializer_list<float> valeurs)
{
    NCMachinePosition p;
    p.SetNbRegistres(UINT(m.GetNbRegistres()));
    UINT i = 0;
    for (float v : valeurs) p.Set(i++, v);
    return p;
}

// Appends an entity of the machine: identifier, parent, first register (-1 none), kind.
inline NCMachineEntite* Entite(NCMachine& m, const char* nom, int id, int parent, int registre, unsigned type = 0,
                               int canal = 0)
{
    NCMachineEntite* e = m.NouvelleEntite();
    e->SetNom(nom);
    e->SetId(id);
    e->SetParentId(parent);
    e->SetRegistre(registre);
    e->SetType(type);
    e->SetCanal(canal);
    return e;
}

// Registers 0 X, 1 Y, 2 Z (linear); with cinqAxes also 3 B (rotary head about Y through
// (0, 0, 100)) and 4 C (rotary table about Z). The table is carried by Y, itself carried by
// X; the head (100 below its Z carrier's origin) by Z, or by B when there is one.
inline void MachineFraiseuse(NCMachine& m, bool cinqAxes = false)
{
    Entite(m, "base", 0, -1, -1);
    NCMachineEntite* x = Entite(m, "X", 1, 0, 0);
    x->GetLiaison().SetTranslation(NCVecteur3D(-1, 0, 0), -1000, 1000);
    NCMachineEntite* y = Entite(m, "Y", 2, 1, 1);
    y->GetLiaison().SetTranslation(NCVecteur3D(0, -1, 0), -1000, 1000);
    int porteurTable = 2;
    if (cinqAxes) {
        NCMachineEntite* c = Entite(m, "C", 6, 2, 4);
        c->GetLiaison().SetRotation(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), -1e6f, 1e6f);
        porteurTable = 6;
    }
    Entite(m, "table", 3, porteurTable, -1, 1);
    NCMachineEntite* z = Entite(m, "Z", 4, 0, 2);
    z->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1000, 1000);
    int porteurTete = 4;
    if (cinqAxes) {
        NCMachineEntite* b = Entite(m, "B", 7, 4, 3);
        b->GetLiaison().SetRotation(NCVecteur3D(0, 0, 100), NCVecteur3D(0, 1, 0), -1e6f, 1e6f);
        porteurTete = 7;
    }
    NCMachineEntite* tete = Entite(m, "tete", 5, porteurTete, -1, 2);
    NCRepere3D r;
    r.SetOrigine(NCVecteur3D(0, 0, 0));
    tete->GetLiaison().SetFixe(r);
    m.MiseAJour();
}

} // namespace essai
