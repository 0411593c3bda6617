#pragma once
// The pairs of a machine's parts tested for collisions: the entities that have display
// elements, and the stock, the fixture, the part and the tool. One cell a pair, in a lower
// triangle without diagonal whose row r holds the cells of columns 0 to r - 1.
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCObjetFile.h"

class NCMachine;

// One cell: the row and the column with the identifiers of their parts, and the test flag.
class MapStruct : public NCObjetFile {
public:
    int m_nLigne = 0;
    int m_nIdLigne = 0;
    int m_nColonne = 0;
    int m_nIdColonne = 0;
    unsigned char m_bTeste = 0;
};

class NCTableCollision {
public:
    NCTableCollision() = default;

    // Rows 0 to 3 the stock, fixture, part and tool (identifiers GetIdMax + 1 to + 4), then
    // the entities of the main chain that have an id and display elements; every flag 0.
    void Initialise(NCMachine& machine);
    // The cell of the unordered pair of identifiers.
    bool Cherche(int a, int b, int& ligne, int& colonne);
    void SetCollision(int a, int b, bool teste);
    bool IsCollision(int a, int b);
    int GetNombreLignes() const { return m_nLignes; }

private:
    int IdLigne(int r);

    int m_nLignes = 0;
    NCListeTabFixe<NCListeTabFixe<MapStruct>> m_lignes{100};
};
