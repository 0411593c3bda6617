#pragma once
// Reader of a CADDS part file (CADDS4X single or double precision, CADDS5): the header
// block and its directory, the five tables read wholly into memory as native 16-bit words,
// and one cursor over the entities of the selected table set and the tagged items
// ("properties") of an entity's data record, with typed reads.
//
// Every start, size, offset, length and index read from the file is checked against what
// the file and its tables hold: what does not fit is a load error or a missing entity,
// record or property, never a read outside the tables.
#include <cstdint>
#include <cstdio>
#include <vector>

class LecteurCadds {
public:
    enum Table { MIT = 1, PDF = 2, TB4 = 3, GMI = 4, GDF = 5 };
    enum Genre { Entiers = 1, ReelsSimples = 2, Texte = 3, Reels = 4, Mots = 5 };

    bool trace = false;

    // Reads the whole file. The number of master-index entries, or a negative code (-1 not
    // opened, -4 header not read, -x2 / -x5 / -x4 for a table that cannot be allocated,
    // reached or read, x = 1 TB4, 2 MIT, 3 PDF, 4 GMI, 5 GDF, -3 close failed).
    int LoadPartFile(const char* chemin);
    // 1: MIT with PDF, 2: GMI with GDF; anything else changes nothing.
    void SelectTableSet(int jeu);
    int GetTableSet() const { return m_jeu; }
    // Next non-empty entry after numero (loaded); numero -1 and 1 past the last entry.
    int NextEntity(int& numero);
    // 1 when the number lies beyond the table or its entry is empty, else 0.
    int LoadEntityHeader(int numero);
    // LoadEntityHeader, then the cursor on the entity's data record: 1 when the entry is
    // empty, the record does not fit its table or carries another entity number. 0 stays in
    // the current record.
    int SeekEntity(int numero);
    // The next property of the current record with the code (any with 0; from the first
    // property with a negative code, -1 meaning the first whatever its code): 0 and the
    // property made current, or 3 at the end of the record.
    int FindProperty(int code, int* trouve = nullptr, int* longueur = nullptr);
    // Up to max values of the kind from the current position, never past the property's
    // end; the count read. A text needs room for max + 1 bytes.
    int ReadValues(int genre, int max, void* destination);
    // The rotation m0 ... m8 (axes X, Y, Z in model coordinates) of a transform; the
    // identity for a number that the table does not hold.
    void LoadTransform(int numero, double m[9]);
    int GetPrecision() const { return m_precision; }
    void ReleasePartFile();
    // 1 when the first five directory entries of the open file are the five tables in order.
    static int IsPartFile(FILE* fichier);

    // Length in words of the current property, and its count of values of a kind.
    int LongueurPropriete() const { return int(m_finPropriete - m_donneesPropriete); }
    int NombreReels() const { return LongueurPropriete() / (2 * m_precision); }
    int NombreEntiers() const { return LongueurPropriete() / m_precision; }

    // Fields of the entity loaded last.
    int type = 0;
    int couche = 0;
    int saute = 0;
    int saute2 = 0;
    int solides = 0;
    int transformation = 0;
    uint32_t offset = 0;

private:
    struct Entree {
        uint32_t debut = 0;  // blocks of 512 bytes
        uint32_t taille = 0; // words
        int32_t tete = 0;
    };
    const std::vector<uint16_t>& Index() const { return m_jeu == 1 ? m_tables[MIT] : m_tables[GMI]; }
    const std::vector<uint16_t>& Donnees() const { return m_jeu == 1 ? m_tables[PDF] : m_tables[GDF]; }
    int NombreEntrees() const { return int(Index().size() / 8); }
    int ChargeTable(FILE* f, long tailleFichier, int table, int base);

    int m_precision = 1;
    int m_jeu = 1;
    int32_t m_entete[256] = {};
    Entree m_repertoire[6];
    std::vector<uint16_t> m_tables[6];
    // Cursor, in words of the data table.
    size_t m_debutEnregistrement = 0;
    size_t m_finEnregistrement = 0;
    size_t m_prochaine = 0;
    size_t m_debutPropriete = 0;
    size_t m_donneesPropriete = 0;
    size_t m_finPropriete = 0;
    size_t m_position = 0;
    bool m_enregistrement = false;
};
