/*
 * Keeps, for each pair of machine parts, whether their collision is to be tested. The table is a
 * triangle: row r has r cells, one for each earlier row, so a pair is stored once and the diagonal
 * does not exist. Initialise builds the rows from the kinematic chain with all tests off, and
 * SetCollision and IsCollision find the cell through Cherche, whichever way round the pair is
 * given. Echange passes the same triangle to or from a file.
 */
#include "machine/kinematics/NCTableCollision.h"

#include <cstdio>

#include "core/containers/NCListe.h"
#include "core/files/NCFile.h"
#include "machine/kinematics/NCCinematique.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

MapStruct::~MapStruct() = default;

void MapStruct::LitValeur(const CString& texte)
{
    // Starting from the current values means a short text changes only the fields it gives:
    // "5,12,0,31" leaves m_bTest as it was.
    int v[5] = {m_nLigne, m_nIdLigne, m_nColonne, m_nIdColonne, m_bTest};
    std::sscanf(texte, "%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4]);
    m_nLigne = v[0];
    m_nIdLigne = v[1];
    m_nColonne = v[2];
    m_nIdColonne = v[3];
    // Any non-zero number is stored as 1.
    m_bTest = v[4] != 0 ? 1 : 0;
}

void MapStruct::EcritValeur(CString& texte)
{
    texte.Format("%d,%d,%d,%d,%d", m_nLigne, m_nIdLigne, m_nColonne, m_nIdColonne, m_bTest ? 1 : 0);
}

NCTableCollision::NCTableCollision() : m_lignes(100) {}

NCTableCollision::NCTableCollision(const NCTableCollision& autre) : m_lignes(100) { *this = autre; }

NCTableCollision::~NCTableCollision() = default;

void NCTableCollision::Vide()
{
    m_lignes.Vide();
    m_nNbLignes = 0;
}

NCTableCollision& NCTableCollision::operator=(const NCTableCollision& autre)
{
    if (this == &autre) return *this;
    Vide();
    // The source is only read; the cast gives access to its rows through the same accessors as the
    // destination.
    NCTableCollision& source = const_cast<NCTableCollision&>(autre);
    m_nNbLignes = autre.m_nNbLignes;
    for (int r = 0; r < m_nNbLignes; ++r) {
        NCListeTabFixe<MapStruct>* ligne = Ligne(r);
        // Vide removed the destination's cells, so Element is relied on to supply them again.
        for (int c = 0; c < r; ++c) *ligne->Element(UINT(c)) = *source.Ligne(r)->Element(UINT(c));
    }
    return *this;
}

void NCTableCollision::Initialise(NCMachine& machine)
{
    Vide();
    NCCinematique& chaine = machine.GetCinematique();
    // The first four rows have no entity and take the identifiers after the highest one in the
    // chain. With m = 20 they are 21 to 24, and row 2 holds the pairs 23-21 and 23-22.
    const int m = chaine.GetIdMax();
    for (int i = 0; i < 4; ++i) {
        NCListeTabFixe<MapStruct>* ligne = Ligne(i);
        ++m_nNbLignes;
        for (int c = 0; c < i; ++c) *ligne->AjouteElement() = MapStruct(i, m + 1 + i, c, m + 1 + c, 0);
    }
    // The same filter must select rows and columns: it makes an entity's column number equal to
    // its row number.
    auto aUneLigne = [](NCMachineEntite* e) { return e->GetId() != -1 && e->GetNbElements() > 0; };
    int r = 4;
    const UINT nombre = chaine.GetNombre();
    for (UINT i = 0; i < nombre; ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (!aUneLigne(e)) continue;
        NCListeTabFixe<MapStruct>* ligne = Ligne(r);
        ++m_nNbLignes;
        for (int c = 0; c < 4; ++c) *ligne->AjouteElement() = MapStruct(r, e->GetId(), c, m + 1 + c, 0);
        // Columns 0 to 3 are the four fixed rows, so entity columns start at 4, as entity rows do.
        int c = 4;
        // Only entities earlier in the chain get a cell here; the later ones add theirs in their
        // own rows.
        for (UINT j = 0; j < i; ++j) {
            NCMachineEntite* f = chaine.GetEntiteIndice(j);
            if (!aUneLigne(f)) continue;
            *ligne->AjouteElement() = MapStruct(r, e->GetId(), c, f->GetId(), 0);
            ++c;
        }
        ++r;
    }
}

MapStruct* NCTableCollision::GetCellule(int r, int c)
{
    // The test c >= r also excludes the diagonal and the mirrored half, so (2, 5) gives null where
    // (5, 2) gives a cell.
    if (r < 0 || r >= m_nNbLignes || c < 0 || c >= r) return nullptr;
    return Ligne(r)->Element(UINT(c));
}

int NCTableCollision::GetIdLigne(int r)
{
    if (r < 0 || r >= m_nNbLignes) return 0;
    // Row 0 holds no cell: its identifier is the column identifier of the first cell of row 1.
    if (r == 0) return m_nNbLignes > 1 ? Ligne(1)->Element(0)->m_nIdColonne : 0;
    // All cells of a row carry the same row identifier, so the first is enough.
    return Ligne(r)->Element(0)->m_nIdLigne;
}

// ligne and colonne are set only when true is returned.
bool NCTableCollision::Cherche(int a, int b, int& ligne, int& colonne)
{
    if (m_nNbLignes == 0) return false;
    // The pair's cell is in the row of the later part: look in a's row for b, then in b's
    // row for a.
    const int cherches[2][2] = {{a, b}, {b, a}};
    for (const auto& paire : cherches) {
        int r = 0;
        while (r < m_nNbLignes && GetIdLigne(r) != paire[0]) ++r;
        // An identifier without a row ends this order only; the other order is still tried.
        if (r == m_nNbLignes) continue;
        NCListeTabFixe<MapStruct>* cellules = Ligne(r);
        for (int c = 0; c < r; ++c) {
            if (cellules->Element(UINT(c))->m_nIdColonne != paire[1]) continue;
            ligne = r;
            colonne = c;
            return true;
        }
    }
    return false;
}

// A pair that has no cell is ignored; nothing is added to the table.
void NCTableCollision::SetCollision(int a, int b, bool test)
{
    int r = 0, c = 0;
    if (Cherche(a, b, r, c)) Ligne(r)->Element(UINT(c))->m_bTest = test ? 1 : 0;
}

bool NCTableCollision::IsCollision(int a, int b)
{
    int r = 0, c = 0;
    return Cherche(a, b, r, c) && Ligne(r)->Element(UINT(c))->m_bTest != 0;
}

// Returns false only for an empty table; true with an empty list means that no pair of this part
// is to be tested.
bool NCTableCollision::GetListeCollision(int identifiant, NCListe<int>& liste)
{
    liste.RAZ();
    if (m_nNbLignes == 0) return false;
    // Adds an identifier once, even if several cells name it.
    auto ajoute = [&liste](int id) {
        for (UINT k = 0; k < liste.GetNombre(); ++k)
            if (*liste.Element(k) == id) return;
        if (int* nouveau = liste.AjouteElement()) *nouveau = id;
    };
    // The whole triangle is scanned because a part appears as the row of its own cells and as a
    // column in later rows.
    for (int r = 0; r < m_nNbLignes; ++r) {
        NCListeTabFixe<MapStruct>* cellules = Ligne(r);
        for (int c = 0; c < r; ++c) {
            const MapStruct& cellule = *cellules->Element(UINT(c));
            if (!cellule.m_bTest) continue;
            if (cellule.m_nIdLigne == identifiant)
                ajoute(cellule.m_nIdColonne);
            else if (cellule.m_nIdColonne == identifiant)
                ajoute(cellule.m_nIdLigne);
        }
    }
    return true;
}

// A negative lignesMax sets no limit. With lignesMax = 12 a stored dim of 50 is cut to 12, and the
// cells of later rows are not requested.
int NCTableCollision::Echange(NCFile& fichier, int lignesMax)
{
    fichier.EchangeSection("tab_collision");
    int dim = m_nNbLignes;
    if (fichier.EchangeEntier("dim", dim) == 4 && fichier.IsLecture()) {
        if (dim < 0) dim = 0;
        if (lignesMax >= 0 && dim > lignesMax) dim = lignesMax;
        // Vide resets the row count, so the count must be set after it; the loop below depends on
        // it for reading and writing alike.
        Vide();
        m_nNbLignes = dim;
    }
    CString cle;
    for (int r = 0; r < m_nNbLignes; ++r) {
        NCListeTabFixe<MapStruct>* cellules = Ligne(r);
        for (int c = 0; c < r; ++c) {
            // The key gives row then column: "col 5 2" is the cell of row 5, column 2.
            cle.Format("col %d %d", r, c);
            fichier.EchangeObjet(cle, *cellules->Element(UINT(c)));
        }
    }
    return 4;
}
