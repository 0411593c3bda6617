#pragma once
// The pairs of parts of a machine to test for collisions: one flag for every unordered pair of
// its entities and of four objects that are not entities (stock, fixture, part and tool, whose
// identifiers follow the largest entity identifier). A lower triangle without diagonal: row r
// holds one cell for each row before it.
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCObjetFile.h"

class NCFile;
class NCMachine;
template <class T>
class NCListe;

// One cell: the flag of one pair, with the rows (index and identifier) of both parts.
class MapStruct : public NCObjetFile {
public:
    MapStruct() = default;
    MapStruct(int ligne, int idLigne, int colonne, int idColonne, unsigned char test)
        : m_nLigne(ligne), m_nIdLigne(idLigne), m_nColonne(colonne), m_nIdColonne(idColonne), m_bTest(test)
    {
    }
    MapStruct(const MapStruct&) = default;
    MapStruct& operator=(const MapStruct&) = default;
    ~MapStruct() override;

    // "%d,%d,%d,%d,%d"; a shorter value sets the leading fields only.
    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;

    int m_nLigne = 0;
    int m_nIdLigne = 0;
    int m_nColonne = 0;
    int m_nIdColonne = 0;
    unsigned char m_bTest = 0;
};

class NCTableCollision {
public:
    // Rows that a file may claim beyond the machine's entities and the four special parts.
    enum { MARGE_LIGNES = 16 };

    NCTableCollision();
    NCTableCollision(const NCTableCollision& autre);
    ~NCTableCollision();
    NCTableCollision& operator=(const NCTableCollision& autre);

    // Rebuilds the rows from the machine's entities, every flag 0.
    void Initialise(NCMachine& machine);
    // The cell of the unordered pair (a, b).
    bool Cherche(int a, int b, int& ligne, int& colonne);
    void SetCollision(int a, int b, bool test);
    bool IsCollision(int a, int b);
    // The identifiers paired with the given one whose flag is set (each once); false only for
    // a table without rows.
    bool GetListeCollision(int identifiant, NCListe<int>& liste);
    // Chapter "tab_collision": "dim" and the cells "col %d %d". Reading keeps at most
    // lignesMax rows (a negative bound keeps what the file says). 4.
    int Echange(NCFile& fichier, int lignesMax = -1);

    int GetNbLignes() const { return m_nNbLignes; }
    // Cell c of row r, null outside the triangle.
    MapStruct* GetCellule(int r, int c);
    // Identifier of the part of row r.
    int GetIdLigne(int r);

private:
    NCListeTabFixe<MapStruct>* Ligne(int r) { return m_lignes.Element(UINT(r)); }
    void Vide();

    int m_nNbLignes = 0;
    NCListeTabFixe<NCListeTabFixe<MapStruct>> m_lignes;
};
