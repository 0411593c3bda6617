/*
 * Turns the text of a DXF entities section into facet records, going forward through pairs of
 * lines, a group code and then its value. The shared pair m_paire is the cursor: Convertit looks
 * at it when its code is 0, hands the entity to PrendEntite, LitPolyligne or ConvertitVertex, and
 * needs it back on the next code 0. A POLYLINE leaves its flag, counts and layer in members that
 * the VERTEX entities after it rely on. Corners of whatever origin end in EcritFacette, which
 * computes the normal and writes the record.
 */
#include "apps/Dexmar/DecodeurDxf.h"
#include "core/files/NombresTexte.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// The text is moved in, but the writer is held by reference and must outlive the decoder.
DecodeurDxf::DecodeurDxf(std::string texte, EcrivainModele& sortie, bool trace)
    : m_texte(std::move(texte)), m_sortie(sortie), m_trace(trace)
{
}

void DecodeurDxf::Trace(const char* format, ...) const
{
    // Callers still evaluate their arguments when tracing is off; this test saves the printing
    // alone.
    if (!m_trace) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

// Reads the pair at the current position: the group-code line and the value line.
bool DecodeurDxf::Lit(Paire& p)
{
    // At the end of the text the code becomes -1, which no real entity start has, so loops that
    // wait for code 0 stop on the false return instead of on a stale pair.
    if (m_pos >= m_texte.size()) {
        p.code = -1;
        return false;
    }
    const size_t finCode = m_texte.find('\n', m_pos);
    // A last code line without a line feed has no value line: it is consumed and counts as the
    // end.
    if (finCode == std::string::npos) {
        m_pos = m_texte.size();
        p.code = -1;
        return false;
    }
    p.code = int(EntierTexte(m_texte.substr(m_pos, finCode - m_pos).c_str()));
    // Just the offset of the value is kept; the string is cut out later by Valeur, so groups that
    // nobody reads cost no copy.
    p.valeur = finCode + 1;
    const size_t finValeur = m_texte.find('\n', p.valeur);
    m_pos = finValeur == std::string::npos ? m_texte.size() : finValeur + 1;
    return true;
}

std::string DecodeurDxf::Valeur(const Paire& p) const
{
    // A code line that ends the text leaves the offset equal to the size, and its value then reads
    // as empty.
    if (p.valeur >= m_texte.size()) return {};
    const size_t fin = m_texte.find('\n', p.valeur);
    return m_texte.substr(p.valeur, fin == std::string::npos ? std::string::npos : fin - p.valeur);
}

// Values are read from their whole line: writers print doubles with 17 significant digits
// and an exponent, which a cut after 15 characters would change.
double DecodeurDxf::Reel(const Paire& p) const { return ReelTexte(Valeur(p).c_str()); }

int DecodeurDxf::Entier(const Paire& p) const { return int(EntierTexte(Valeur(p).c_str())); }

bool DecodeurDxf::Commence(const Paire& p, const char* mot) const
{
    // Tests a prefix, not the whole value: "LINE" accepts a value that starts with LINE but not
    // "POLYLINE". The min keeps compare from throwing when the offset lies past the end.
    return m_texte.compare(std::min(p.valeur, m_texte.size()), std::strlen(mot), mot) == 0;
}

void DecodeurDxf::JusquAuCodeZero()
{
    // Does nothing when the cursor is already on a code 0, so a caller that wants the next entity
    // must first step off the current one with Lit.
    while (m_paire.code != 0 && Lit(m_paire)) {}
}

int DecodeurDxf::NumeroCalque(const std::string& nom)
{
    // A stored name matches when it begins with the name sought, so the order of arrival counts:
    // after "WALL2", "WALL" gets the same number, while "WALL2" after "WALL" gets a new one.
    for (size_t i = 0; i < m_calques.size(); ++i)
        if (m_calques[i].compare(0, nom.size(), nom) == 0) return int(i);
    // The search comes first, so names already in the table keep their number once it is full.
    // Numbers run from 0 to 98, and the flag limits the warning to one.
    if (int(m_calques.size()) >= kCalquesMax) {
        if (!m_calquesPleins)
            std::printf(" ATTENTION plus de %d calques : les calques suivants prennent le numero 0 \n", kCalquesMax);
        m_calquesPleins = true;
        return 0;
    }
    m_calques.push_back(nom);
    return int(m_calques.size()) - 1;
}

void DecodeurDxf::Convertit()
{
    if (!Lit(m_paire)) return;
    // Each branch below must move the cursor off the entity's own code 0. Otherwise
    // JusquAuCodeZero would return at once and the loop would meet the same entity for ever.
    while (m_paire.code == 0 && !Commence(m_paire, "ENDSEC")) {
        // Counts what this loop meets: the vertices of a mesh after the first, and the SEQEND that
        // closes them, are consumed inside the VERTEX branch and do not appear here.
        ++entitesVues[Valeur(m_paire)];
        if (Commence(m_paire, "POLYLINE")) {
            Trace(" Nouvelle entite POLYLINE \n");
            LitPolyligne();
        } else if (Commence(m_paire, "VERTEX")) {
            // Without a mesh flag and a count of vertices there is nothing to build, so the vertex
            // is stepped over like an unknown entity.
            if (m_m != 0 && m_genre != 0) {
                ConvertitVertex();
                // SEQEND ends the vertex list; stepping past its pair lets JusquAuCodeZero skip
                // whatever groups it carries.
                if (m_paire.code == 0 && Commence(m_paire, "SEQEND")) Lit(m_paire);
            } else {
                Lit(m_paire);
            }
        } else if (Commence(m_paire, "LINE")) {
            PrendEntite(1);
        } else if (Commence(m_paire, "3DFACE")) {
            PrendEntite(2);
        } else if (Commence(m_paire, "SOLID")) {
            PrendEntite(3);
        } else if (Commence(m_paire, "ARC")) {
            PrendEntite(4);
        } else {
            Lit(m_paire);
        }
        JusquAuCodeZero();
        // Still no code 0 means that the text ended without ENDSEC.
        if (m_paire.code != 0) break;
    }
    Trace("Nombre d'entite LINE   en 3D : %d \n", nbLignes);
    Trace("Nombre d'entite 3DFACE en 3D : %d \n", nbFaces);
    Trace("Nombre d'entite SOLID  en 3D : %d \n", nbSolides);
    Trace("Nombre d'entite ARC    en 3D : %d \n", nbArcs);
}

// A POLYLINE sets the mesh state for its own vertices only: a polyline without group 70
// is a plain polyline, never a mesh with the counts of an earlier one.
void DecodeurDxf::LitPolyligne()
{
    m_genre = m_drapeau = m_m = m_n = m_calquePolyligne = 0;
    while (Lit(m_paire) && m_paire.code != 0) {
        switch (m_paire.code) {
        case 8: m_calquePolyligne = NumeroCalque(Valeur(m_paire)); break;
        case 70: {
            const int v = Entier(m_paire);
            // The whole value is compared, not single bits: 17 is listed beside 1 and 16, and a
            // combination that is not listed leaves m_genre at 0. Genres 2 and 4 are grids of M x
            // N vertices, genre 1 is a vertex list followed by face records.
            switch (v) {
            case 1:
            case 16:
            case 17:
                m_genre = 2;
                m_drapeau = v;
                break;
            case 4:
                m_genre = 3;
                m_drapeau = v;
                break;
            case 32:
            case 48:
                m_genre = 4;
                m_drapeau = v;
                break;
            case 64:
                m_genre = 1;
                m_drapeau = v;
                break;
            default: Trace(" Entite code 70 valant %d non traitee \n", v); break;
            }
            Trace("Objet maille de type %d \n", m_genre);
            break;
        }
        case 71:
            m_m = Entier(m_paire);
            Trace(" Nombre de sommets: %d \n", m_m);
            break;
        case 72:
            m_n = Entier(m_paire);
            Trace(" Nombre de vertices : %d \n", m_n);
            break;
        default: break;
        }
    }
}

// Vertices of a mesh polyline, from the current VERTEX up to its SEQEND (which is left as
// the current pair). Vertices beyond the array and face records naming a vertex outside
// 1 to M are ignored.
void DecodeurDxf::ConvertitVertex()
{
    // Grids take coordinates from all their vertices; genre 1 takes them from the first M and
    // reads indices from the rest.
    const bool polygone = m_genre == 2 || m_genre == 4;
    // Negative counts would turn into huge sizes, and N of 0 would make FacetteMaillage divide by
    // zero. The vertices are still consumed so that the cursor reaches the next entity.
    if (m_m < 0 || m_n < 0 || (polygone && m_n == 0)) {
        while (m_paire.code == 0 && Commence(m_paire, "VERTEX")) {
            Lit(m_paire);
            JusquAuCodeZero();
        }
        return;
    }
    // The product is formed in double because two int counts can overflow: 100000 x 100000 gives
    // 1e10, which is compared correctly and refused.
    const double taille = polygone ? double(m_m) * double(m_n) : double(m_m);
    if (taille > double(kVertexMax))
        throw ErreurMemoireDxf{"Erreur d'allocation memoire des coordonnees de tous les vertex \n"};
    const size_t capacite = size_t(taille);
    try {
        // Filling with zeros also wipes the coordinates of an earlier polyline, as the array is
        // reused.
        m_vertex.assign(capacite * 3, 0.0f);
    } catch (const std::bad_alloc&) {
        throw ErreurMemoireDxf{"Erreur d'allocation memoire des coordonnees de tous les vertex \n"};
    }
    int ordinal = 0;
    while (m_paire.code == 0 && Commence(m_paire, "VERTEX")) {
        Trace("%d Nouvelle entite VERTEX \n", ordinal);
        const bool coordonnees = polygone || (m_genre == 1 && ordinal < m_m);
        int indices[3] = {0, 0, 0};
        while (Lit(m_paire) && m_paire.code != 0) {
            // The ordinal is checked against the array because a grid may hold more VERTEX
            // entities than M x N.
            if (coordonnees && size_t(ordinal) < capacite) {
                float* v = &m_vertex[size_t(ordinal) * 3];
                if (m_paire.code == 10)
                    v[0] = float(Reel(m_paire));
                else if (m_paire.code == 20)
                    v[1] = float(Reel(m_paire));
                else if (m_paire.code == 30) {
                    v[2] = float(Reel(m_paire));
                    Trace("Lecture coord OK... \n");
                }
            } else if (m_genre == 1 && !coordonnees) {
                if (m_paire.code == 71) {
                    Trace("Lecture indice de vertex \n");
                    // The sign of an index is dropped, so -3 names vertex 3. Groups 72 and 73
                    // count only after a non-zero 71 and 72, which makes the order 71, 72, 73
                    // necessary.
                    indices[0] = std::abs(Entier(m_paire));
                    indices[1] = indices[2] = 0;
                } else if (m_paire.code == 72 && indices[0]) {
                    indices[1] = std::abs(Entier(m_paire));
                } else if (m_paire.code == 73 && indices[0] && indices[1]) {
                    indices[2] = std::abs(Entier(m_paire));
                    bool valide = true;
                    float coins[3][3];
                    for (int c = 0; c < 3; ++c) {
                        // Indices start at 1: index 1 reads floats 0 to 2 and index M the last
                        // three of the array.
                        if (indices[c] < 1 || indices[c] > m_m) {
                            valide = false;
                            break;
                        }
                        std::memcpy(coins[c], &m_vertex[size_t(indices[c] - 1) * 3], sizeof coins[c]);
                    }
                    if (valide) {
                        EcritFacette(m_calquePolyligne, coins, 3);
                        Trace("Ecriture facette OK \n");
                    }
                    // Cleared so that a further 72 or 73 in the same record cannot reuse these
                    // indices.
                    indices[0] = indices[1] = indices[2] = 0;
                }
            }
        }
        ++ordinal;
    }
    Trace("Nombre d'entite VERTEX : %d \n", ordinal);
    // A grid is faceted after its last vertex, since closing it joins the last row to the first.
    if (polygone) FacetteMaillage(ordinal);
}

// Strips of quadrilaterals between consecutive rows; the mesh closes in the first direction
// when its flag has bit 1 (and it has more than two rows), in the second when it has bit 32.
// Only the rows whose N vertices were all given are faceted: a mesh declaring more vertices than
// it holds would otherwise give quads of corners never read (at the origin), up to M x N of them.
void DecodeurDxf::FacetteMaillage(int lus)
{
    Trace("Polygone a niveau... \n");
    const int n = m_n;
    // The integer division keeps complete rows: 7 vertices with N = 3 give 2 rows, and the seventh
    // is left out. With fewer than N vertices m is 0, the strip count is -1 and the loop does not
    // run.
    const int m = std::min(m_m, lus / n);
    if (m < m_m) Trace("Maillage incomplet: %d sommets sur %d x %d \n", lus, m_m, m_n);
    // A grid cut short is not closed, because its last row read is not the row that should meet
    // the first.
    const bool fermeM = (m_drapeau & 1) && m == m_m && m > 2;
    const bool fermeN = (m_drapeau & 32) != 0;
    const int bandes = fermeM ? m : m - 1;
    const int colonnes = fermeN ? n : n - 1;
    auto sommet = [this, n](int i, int j, float* out) {
        std::memcpy(out, &m_vertex[(size_t(i) * size_t(n) + size_t(j)) * 3], 3 * sizeof(float));
    };
    for (int r = 0; r < bandes; ++r) {
        Trace(" Entite Vertex + objet maille \n");
        // The modulo matters for the closing strip: with m = 3, r = 2 gives r2 = 0. In an open
        // grid r + 1 stays below m.
        const int r2 = (r + 1) % m;
        for (int j = 0; j < colonnes; ++j) {
            const int j2 = (j + 1) % n;
            float coins[4][3];
            // The corners go round the quad, (r, j), (r+1, j), (r+1, j+1), (r, j+1). Rows along y
            // and columns along x therefore give a normal of (0, 0, -1).
            sommet(r, j, coins[0]);
            sommet(r2, j, coins[1]);
            sommet(r2, j2, coins[2]);
            sommet(r, j2, coins[3]);
            EcritFacette(m_calquePolyligne, coins, 4);
            Trace("Ecriture facette OK... \n");
        }
    }
}

// Looks ahead, without moving, through the groups of the entity for what it needs.
bool DecodeurDxf::Accepte(int type)
{
    const size_t garde = m_pos;
    const Paire debut = m_paire;
    bool papier = false, epaisseur = false, rayon = false;
    Paire p;
    while (Lit(p) && p.code != 0) {
        // A non-zero group 67 refuses the entity whatever its type.
        if (p.code == 67 && Entier(p) != 0) papier = true;
        if (p.code == 39) epaisseur = true;
        if (p.code == 40) rayon = true;
    }
    // The position must go back, since PrendEntite reads the same groups again from the start.
    m_pos = garde;
    m_paire = debut;
    if (papier) return false;
    // The presence of the group decides, not its value: a LINE needs group 39 and an ARC group 40,
    // while faces and solids pass without either.
    if ((type == 1 && !epaisseur) || (type == 4 && !rayon)) {
        Trace("une entite de type: %d dans le plan\n", type);
        return false;
    }
    return true;
}

void DecodeurDxf::LitPoint(const Paire& p, float* point)
{
    point[0] = float(Reel(p));
    // The next two pairs are taken as y and z without looking at their codes, so x, y and z must
    // follow one another. If the text ends in between, the remaining coordinates keep their
    // earlier values.
    Paire y, z;
    if (!Lit(y)) return;
    point[1] = float(Reel(y));
    if (!Lit(z)) return;
    point[2] = float(Reel(z));
}

void DecodeurDxf::PrendEntite(int type)
{
    Trace("Type d'entite : %d \n", type);
    if (!Accepte(type)) {
        // Accepte left the cursor on the entity's code 0; this moves it on for the caller.
        Lit(m_paire);
        return;
    }
    int* compteurs[4] = {&nbLignes, &nbFaces, &nbSolides, &nbArcs};
    ++*compteurs[type - 1];
    float coins[4][3] = {};
    float extrusion[3] = {0, 0, 1};
    float epaisseur = 0.0f;
    int calque = 0;
    while (Lit(m_paire) && m_paire.code != 0) {
        switch (m_paire.code) {
        case 8: calque = NumeroCalque(Valeur(m_paire)); break;
        case 10:
        case 11:
        case 13:
            // The code gives the corner: 10, 11 and 13 fill corners 0, 1 and 3.
            LitPoint(m_paire, coins[m_paire.code - 10]);
            Trace("Lecture coord. OK...\n");
            break;
        case 12:
            LitPoint(m_paire, coins[2]);
            // The third corner is also copied to the fourth, so a face without group 13 becomes a
            // quad with a repeated corner. Group 13 has to come after 12 to replace the copy.
            std::memcpy(coins[3], coins[2], sizeof coins[3]);
            Trace("Lecture coord. OK...\n");
            break;
        case 39:
            epaisseur = float(Reel(m_paire));
            Trace(" Epaisseur : %f \n", double(epaisseur));
            break;
        case 40: Trace(" Rayon : %f \n", Reel(m_paire)); break;
        case 210:
            LitPoint(m_paire, extrusion);
            Trace("IL y a un vecteur extrusion \n");
            break;
        default: break;
        }
    }
    switch (type) {
    case 1: {
        // The line is swept by its thickness along the extrusion. From (1,1,0) to (3,1,0) with
        // thickness 5 and the default (0,0,1), the upper corners are (3,1,5) and (1,1,5).
        float f[4][3];
        for (int c = 0; c < 3; ++c) {
            f[0][c] = coins[0][c];
            f[1][c] = coins[1][c];
            f[2][c] = coins[1][c] + epaisseur * extrusion[c];
            f[3][c] = coins[0][c] + epaisseur * extrusion[c];
        }
        EcritFacette(calque, f, 4);
        break;
    }
    case 2: EcritFacette(calque, coins, 4); break;
    case 3: {
        // These are all four triangles that four corners can form. When corners 2 and 3 coincide,
        // the last two triangles have no area and get the fallback normal of EcritFacette.
        static constexpr int kTriangles[4][3] = {{0, 1, 2}, {0, 1, 3}, {1, 2, 3}, {0, 2, 3}};
        for (const auto& t : kTriangles) {
            float f[3][3];
            for (int c = 0; c < 3; ++c) std::memcpy(f[c], coins[t[c]], sizeof f[c]);
            EcritFacette(calque, f, 3);
        }
        break;
    }
    default: Trace("Entite ARC en 3D trouve et non traite  \n"); return;
    }
    Trace("La facette est ecrite \n");
}

void DecodeurDxf::EcritFacette(int layer, const float (*coins)[3], int nombre)
{
    // The normal is the cross product of the edges from corner 0 to corners 1 and 2; a fourth
    // corner has no influence on it.
    double a[3], b[3], n[3];
    for (int c = 0; c < 3; ++c) {
        a[c] = double(coins[1][c]) - coins[0][c];
        b[c] = double(coins[2][c]) - coins[0][c];
    }
    n[0] = a[1] * b[2] - a[2] * b[1];
    n[1] = a[2] * b[0] - a[0] * b[2];
    n[2] = a[0] * b[1] - a[1] * b[0];
    const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // The length is twice the area of the triangle, so corners that coincide or lie on one line
    // fall below the limit. They get (1, 0, 0) instead of a division by almost zero, and a NaN
    // length takes the same branch.
    if (l > 0.0001) {
        for (double& x : n) x /= l;
    } else {
        n[0] = 1;
        n[1] = n[2] = 0;
    }
    // Three values for the normal and twelve for four corners: nombre must not exceed 4.
    double valeurs[15];
    std::memcpy(valeurs, n, sizeof n);
    for (int i = 0; i < nombre; ++i)
        for (int c = 0; c < 3; ++c) valeurs[3 + i * 3 + c] = coins[i][c];
    // A corner that is not a finite number drops the facet whole (the writer counts it).
    const int nonEcrites = m_sortie.NonEcrits();
    {
        // The inner block ends the life of the record object before the count of unwritten records
        // is read again.
        const EcrivainModele::Enregistrement enregistrement(m_sortie, 0);
        const int32_t entete[3] = {kEntFacette, layer, nombre};
        if (m_sortie.PutInts(entete, 3)) m_sortie.PutFloats(valeurs, 3 + 3 * nombre);
    }
    if (m_sortie.NonEcrits() > nonEcrites) Trace("Facette non ecrite : une coordonnee n'est pas un nombre fini \n");
}
