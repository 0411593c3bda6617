/*
 * Builds, merges, moves and measures the mesh data of a collision object. Construction records
 * collect in m_pConstruction, ConstruirePieces turns each into a piece of m_pPieces, and
 * FinirConstruction then discards the records. Transformer, Ajouter, CopierMaillage and
 * ConstruirePieces end in CalculerBoite, which recomputes the box, drops the search tree and
 * reports stale drawings through InvaliderListes. Code that changes points by another path has to
 * finish with CalculerBoite or CalculerBoiteDesPieces itself. The piece and record lists are
 * created on demand and may be null; the contour and marker lists exist from construction on.
 */
#include "geometry/mesh/NCMaillageCol.h"

#include <emmintrin.h>

#include <algorithm>

#include "geometry/mesh/NCArbreElement.h"

namespace {

// A point's coordinates in the first three lanes, the fourth 0.
__m128 Lanes(const NCVecteur3D& v)
{
    // Two loads, x with y and then z alone, read exactly three floats, so nothing past z is
    // touched. This relies on y following x directly in NCVecteur3D.
    return _mm_movelh_ps(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&v.x)), _mm_load_ss(&v.z));
}

} // namespace

int Arrondi(float x) { return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f); }

NCMaillageCol::NCMaillageCol()
    : m_pContour(new NCListeFilPoint), m_pTablePieces(new NCTab<NCCollisionFixe*>(0, 100)), m_couleursPropres(1, 1)
{
    for (auto& m : m_pMarqueurs) m = new NCListeTabFixe<NCVecteur3D>(100);
    // Gives the object's own table an entry, so that colour number 0, which the builders and
    // CopierMaillage assign, refers to an existing colour.
    m_couleursPropres.AjouteElement();
}

// Delegating first allocates the lists that Vider, called by the assignment, dereferences without
// a test. Virtual calls made during construction resolve to this class, so a derived
// AjouterCollisionFixe or InvaliderListes does not run here.
NCMaillageCol::NCMaillageCol(const NCMaillageCol& autre) : NCMaillageCol() { *this = autre; }

NCMaillageCol& NCMaillageCol::operator=(const NCMaillageCol& autre)
{
    // Without this test Vider would empty the source before it is copied.
    if (&autre == this) return *this;
    Vider();
    // CopierMaillage appends contour colour numbers unshifted, so the table they refer to has to
    // be taken over as it stands.
    m_couleursPropres = autre.m_couleursPropres;
    CopierMaillage(autre, false);
    return *this;
}

NCMaillageCol::~NCMaillageCol()
{
    delete m_pConstruction;
    delete m_pContour;
    delete m_pPieces;
    delete m_pTablePieces;
    for (auto& m : m_pMarqueurs) delete m;
    OublieArbre();
}

void NCMaillageCol::InvaliderListes(bool, bool, bool, bool, bool) {}

const NCRepere3D& NCMaillageCol::GetPosition() const
{
    // One identity frame shared by all bare meshes, built on the first call, so the returned
    // reference does not depend on the life of any object.
    static const NCRepere3D identite;
    return identite;
}

NCCollisionConstruct* NCMaillageCol::AjouterCollisionConstruct()
{
    if (!m_pConstruction) CreerListeConstruct();
    return m_pConstruction->AjouteElement();
}

NCCollisionFixe* NCMaillageCol::AjouterCollisionFixe()
{
    if (!m_pPieces) m_pPieces = new NCListeTabFixe<NCCollisionFixe>(10);
    NCCollisionFixe* piece = m_pPieces->AjouteElement();
    // Pieces are added through this method rather than straight to the list, so that each one
    // knows its owner before it is filled.
    piece->m_pProprietaire = this;
    return piece;
}

// Construction records and markers do not count: while a mesh without contour is being built, it
// remains empty by this test until ConstruirePieces has made its pieces.
bool NCMaillageCol::EstVide() const
{
    const bool sansPieces = !m_pPieces || m_pPieces->GetNombre() == 0;
    const bool sansContour = !m_pContour || m_pContour->GetNombre() == 0;
    return sansPieces && sansContour;
}

void NCMaillageCol::CreerListeConstruct()
{
    // Earlier records are dropped, so a builder that calls this directly starts afresh;
    // AjouterCollisionConstruct calls it only when there is no list.
    delete m_pConstruction;
    m_pConstruction = new NCListeTabFixe<NCCollisionConstruct>(10);
}

// Resets the lists but keeps the list objects, since other methods use the contour without testing
// it. The box is not touched here; it holds its old value until CalculerBoite runs.
void NCMaillageCol::Vider()
{
    OublieArbre();
    if (m_pConstruction) m_pConstruction->RAZ();
    if (m_pPieces) m_pPieces->RAZ();
    m_pTablePieces->Vide();
    m_pContour->RAZ();
    m_pMarqueurs[0]->RAZ();
    m_pMarqueurs[1]->RAZ();
    m_bConstruit = false;
    m_bDecoupageInterdit = false;
    InvaliderListes();
}

void NCMaillageCol::Translater(const NCVecteur3D& v) { Transformer(NCRepere3D(v)); }

void NCMaillageCol::Transformer(const NCRepere3D& repere)
{
    const UINT nc = m_pContour->GetNombre();
    for (UINT i = 0; i < nc; ++i) {
        NCFilPoint* p = m_pContour->Element(i);
        if (p->EstPointPropre()) p->Transformer(repere);
    }
    if (m_pPieces) {
        InvaliderListes();
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->Transformer(repere);
    }
    // The box is measured again on the moved geometry; transforming the old box could give one
    // that is too large after a rotation.
    CalculerBoite();
}

// Pieces take precedence: as soon as there is one, contour points no longer enter the box, and
// only a mesh without pieces is measured by its contour. With neither, the box keeps its inverted
// starting limits.
void NCMaillageCol::CalculerBoite()
{
    if (m_pPieces && m_pPieces->GetNombre() > 0) {
        const UINT n = m_pPieces->GetNombre();
        // The merge that follows reads the m_min and m_max of the pieces and not their points, so
        // these must be brought up to date first.
        for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->CalculerBoite();
        CalculerBoiteDesPieces();
        return;
    }
    // The geometry changed: the search tree refers to the old arrays.
    OublieArbre();
    InvaliderListes();
    m_boite.m_Min.SetInfini();
    m_boite.m_Max.SetMoinsInfini();
    const UINT nc = m_pContour->GetNombre();
    for (UINT i = 0; i < nc; ++i) {
        const NCVecteur3D* p = m_pContour->Element(i)->GetPointPropre();
        if (!p) continue;
        m_boite.m_Min.Minimise(*p);
        m_boite.m_Max.Maximise(*p);
    }
}

void NCMaillageCol::CalculerBoiteDesPieces()
{
    OublieArbre();
    InvaliderListes();
    m_boite.m_Min.SetInfini();
    m_boite.m_Max.SetMoinsInfini();
    // Without a piece list the box stays inverted, so a later Minimise or Maximise on it takes the
    // first point as it comes.
    if (!m_pPieces) return;
    // Chunk after chunk, every index below the count as Element reads them (whatever a chunk's
    // used count says, which then takes in what was read, as Element leaves it), in packed
    // lanes: (v < min ? v : min) and (v > max ? v : max), as Minimise and Maximise take them.
    __m128 mini = Lanes(m_boite.m_Min), maxi = Lanes(m_boite.m_Max);
    const UINT taille = m_pPieces->GetTailleBloc();
    UINT reste = m_pPieces->GetNombre();
    for (NCBlocListe<NCCollisionFixe>* b = m_pPieces->GetBlocs().premier; b && reste > 0; b = b->suivant) {
        // Full chunks, then the remainder: 23 pieces in chunks of 10 are read as 10, 10 and 3.
        const UINT n = std::min(reste, taille);
        b->utilises = std::max(b->utilises, n);
        for (const NCCollisionFixe *piece = b->elements, *fin = piece + n; piece < fin; ++piece) {
            // The operand order matters: these instructions return their second operand when a
            // comparison involves a NaN, so a NaN coordinate leaves the limit gathered so far
            // unchanged. Swapped, it would replace that limit.
            mini = _mm_min_ps(Lanes(piece->m_min), mini);
            maxi = _mm_max_ps(Lanes(piece->m_max), maxi);
        }
        reste -= n;
    }
    // The store writes four floats to an address that must be 16-byte aligned, hence this buffer;
    // the unused fourth lane is then left behind.
    alignas(16) float boite[2][4];
    _mm_store_ps(boite[0], mini);
    _mm_store_ps(boite[1], maxi);
    m_boite.m_Min.x = boite[0][0];
    m_boite.m_Min.y = boite[0][1];
    m_boite.m_Min.z = boite[0][2];
    m_boite.m_Max.x = boite[1][0];
    m_boite.m_Max.y = boite[1][1];
    m_boite.m_Max.z = boite[1][2];
}

void NCMaillageCol::SetBoite(const NCBoite3D& boite)
{
    if (&boite == &m_boite) return;
    m_boite.m_Min = boite.m_Min;
    m_boite.m_Max = boite.m_Max;
}

// The frame comes from the virtual GetPosition. A bare mesh returns the identity, so for it both
// values of place give the same box.
NCBoite3D NCMaillageCol::GetBoite(bool place)
{
    const NCRepere3D& position = GetPosition();
    if (place && !position.IsIdentite()) return m_boite.Transforme(position);
    return m_boite;
}

void NCMaillageCol::InverserNormales()
{
    if (!m_pPieces) return;
    InvaliderListes();
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->InverserNormales();
}

int NCMaillageCol::GetNombreFaces()
{
    if (!m_pPieces) return 0;
    int total = 0;
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) total += m_pPieces->Element(i)->m_nNbFaces;
    return total;
}

namespace {

// Copies the facet counts, point indices, points, (texture coordinates) and normals of a piece.
void CopieGeometrie(NCCollisionFixe& cible, const NCCollisionFixe& source, bool texture)
{
    // Each array is allocated to the size of the source before it is filled. Colour and box are
    // left to the caller.
    cible.AllouerFaces(source.m_nNbFaces);
    for (int k = 0; k < source.m_nNbFaces; ++k) cible.m_pNbSommetsFaces[k] = source.m_pNbSommetsFaces[k];
    cible.AllouerIndicesSommets(source.m_nNbIndicesSommets);
    for (int i = 0; i < source.m_nNbIndicesSommets; ++i) cible.m_pIndicesSommets[i] = source.m_pIndicesSommets[i];
    const int nbPoints = source.GetNombrePointsReference();
    cible.AllouerSommets(nbPoints);
    for (int i = 0; i < nbPoints; ++i) cible.m_pPoints[i] = source.m_pPoints[i];
    if (texture) {
        cible.AllouerCoordTexture(source.m_nNbCoordTexture);
        for (int i = 0; i < source.m_nNbCoordTexture; ++i) cible.m_pCoordTexture[i] = source.m_pCoordTexture[i];
    }
    cible.AllouerIndicesNormales(source.m_nNbIndicesNormales);
    for (int i = 0; i < source.m_nNbIndicesNormales; ++i) cible.m_pIndicesNormales[i] = source.m_pIndicesNormales[i];
    cible.AllouerNormales(source.m_nNbNormales);
    for (int i = 0; i < source.m_nNbNormales; ++i) cible.m_pNormales[i] = source.m_pNormales[i];
}

} // namespace

void NCMaillageCol::Ajouter(NCMaillageCol& autre)
{
    // Appending an object to itself would read lists while they grow, so it does nothing.
    if (&autre == this) return;
    NCTab<NCCouleur>& couleurs = GetTableCouleurs();
    NCTab<NCCouleur>& couleursAutre = autre.GetTableCouleurs();
    if (m_pMarqueurs[0] && autre.m_pMarqueurs[0]) {
        const UINT n = autre.m_pMarqueurs[0]->GetNombre();
        for (UINT i = 0; i < n; ++i) *m_pMarqueurs[0]->AjouteElement() = *autre.m_pMarqueurs[0]->Element(i);
    }
    if (m_pContour && autre.m_pContour && autre.m_pContour->GetNombre() > 0) {
        // Size of this table before the other's colours are appended, and so the shift for the
        // colour numbers in the other's contour.
        const int k = int(couleurs.GetNombre());
        if (couleurs.GetPas() == 0) couleurs.SetPas(10);
        const int nc = int(couleursAutre.GetNombre());
        for (int i = 0; i < nc; ++i) *couleurs.AjouteElement() = *couleursAutre.Element(UINT(i));
        // A change to colour number 0 separates the two contours, so the appended lines do not
        // continue in the colour last set here.
        m_pContour->AjouteElement()->SetReference(0);
        const UINT n = autre.m_pContour->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            NCFilPoint* p = m_pContour->AjouteElement();
            *p = *autre.m_pContour->Element(i);
            // Only colour changes carry a table number. With 3 colours here beforehand, the
            // other's colour 1 becomes 4.
            if (p->GetType() == 1) p->SetReference(k + p->GetValeur());
        }
    }
    if (autre.m_pPieces) {
        const UINT n = autre.m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            const NCCollisionFixe& source = *autre.m_pPieces->Element(i);
            // Held by value, so it stays valid when the table grows below.
            const NCCouleur couleur = autre.GetCouleur(source.m_nCouleur);
            int indice = -1;
            const int nc = int(couleurs.GetNombre());
            // The first equal colour wins, so pieces of the same colour share one entry. Colours
            // appended with the contour above are searched too.
            for (int c = 0; c < nc && indice < 0; ++c)
                if (*couleurs.Element(UINT(c)) == couleur) indice = c;
            if (indice < 0) {
                if (couleurs.GetPas() == 0) couleurs.SetPas(10);
                *couleurs.AjouteElement() = couleur;
                indice = int(couleurs.GetNombre()) - 1;
            }
            NCCollisionFixe* piece = AjouterCollisionFixe();
            piece->m_nCouleur = indice;
            // Texture coordinates are not carried over by a merge, unlike in CopierMaillage.
            CopieGeometrie(*piece, source, false);
        }
    }
    CalculerBoite();
}

void NCMaillageCol::CopierMaillage(const NCMaillageCol& autre, bool fusion)
{
    if (m_pMarqueurs[0] && autre.m_pMarqueurs[0]) {
        const UINT n = autre.m_pMarqueurs[0]->GetNombre();
        for (UINT i = 0; i < n; ++i) *m_pMarqueurs[0]->AjouteElement() = *autre.m_pMarqueurs[0]->Element(i);
    }
    if (m_pContour && autre.m_pContour) m_pContour->Ajoute(*autre.m_pContour);
    const UINT nbPieces = autre.m_pPieces ? autre.m_pPieces->GetNombre() : 0;
    if (!fusion) {
        for (UINT i = 0; i < nbPieces; ++i) {
            NCCollisionFixe* piece = AjouterCollisionFixe();
            piece->m_nCouleur = 0;
            CopieGeometrie(*piece, *autre.m_pPieces->Element(i), true);
        }
    } else if (nbPieces > 0) {
        // Fusion takes two passes: the first adds up the sizes so that each array is allocated
        // once, the second fills them with running positions. Without any source piece no merged
        // piece is made.
        int faces = 0, indices = 0, points = 0, textures = 0, indicesNormales = 0, normales = 0;
        for (UINT i = 0; i < nbPieces; ++i) {
            const NCCollisionFixe& s = *autre.m_pPieces->Element(i);
            faces += s.m_nNbFaces;
            indices += s.m_nNbIndicesSommets;
            points += s.GetNombrePointsReference();
            textures += s.m_nNbCoordTexture;
            indicesNormales += s.m_nNbIndicesNormales;
            normales += s.m_nNbNormales;
        }
        const bool avecNormales = autre.m_pPieces->Element(nbPieces - 1)->m_nNbIndicesNormales > 0;
        NCCollisionFixe* piece = AjouterCollisionFixe();
        piece->m_nCouleur = 0;
        piece->AllouerFaces(faces);
        piece->AllouerIndicesSommets(indices);
        piece->AllouerSommets(points);
        piece->AllouerCoordTexture(textures);
        if (avecNormales) {
            piece->AllouerIndicesNormales(indicesNormales);
            piece->AllouerNormales(normales);
        }
        int f = 0, v = 0, p = 0, t = 0, w = 0, n = 0;
        for (UINT i = 0; i < nbPieces; ++i) {
            const NCCollisionFixe& s = *autre.m_pPieces->Element(i);
            for (int k = 0; k < s.m_nNbFaces; ++k) piece->m_pNbSommetsFaces[f++] = s.m_pNbSommetsFaces[k];
            // Point indices are local to a piece, so they shift by the points already merged:
            // after a piece of 8 points, index 2 of the next one becomes 10.
            for (int k = 0; k < s.m_nNbIndicesSommets; ++k) piece->m_pIndicesSommets[v++] = s.m_pIndicesSommets[k] + p;
            const int nbPoints = s.GetNombrePointsReference();
            for (int k = 0; k < s.m_nNbCoordTexture; ++k) piece->m_pCoordTexture[t++] = s.m_pCoordTexture[k];
            if (avecNormales) {
                // A piece without normal indices still keeps the merged index table aligned.
                for (int k = 0; k < s.m_nNbIndicesNormales; ++k)
                    piece->m_pIndicesNormales[w++] = s.m_pIndicesNormales[k] + n;
                // Normals go in at the same n that shifted their indices, so n may only advance
                // once both loops are done.
                for (int k = 0; k < s.m_nNbNormales; ++k) piece->m_pNormales[n + k] = s.m_pNormales[k];
                n += s.m_nNbNormales;
            }
            for (int k = 0; k < nbPoints; ++k) piece->m_pPoints[p + k] = s.m_pPoints[k];
            // Advances last, because the indices and points of this piece both use the old value.
            p += nbPoints;
        }
    }
    CalculerBoite();
}

// Stricter than EstVide about pieces: a piece without points does not count as geometry here,
// though it makes EstVide return false.
bool NCMaillageCol::AGeometrie()
{
    if (m_pPieces) {
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i)
            if (m_pPieces->Element(i)->m_nNbPoints > 0) return true;
    }
    return m_pContour && m_pContour->GetNombre() > 0;
}

// Replaces all pieces, one for each record. The records are kept, so this can be run again after
// more have been added; with no record list the result is an empty piece list.
void NCMaillageCol::ConstruirePieces()
{
    delete m_pPieces;
    m_pPieces = new NCListeTabFixe<NCCollisionFixe>(10);
    if (m_pConstruction) {
        const UINT n = m_pConstruction->GetNombre();
        for (UINT i = 0; i < n; ++i) AjouterCollisionFixe()->Construit(*m_pConstruction->Element(i));
    }
    CalculerBoite();
}

void NCMaillageCol::FinirConstruction()
{
    ConstruirePieces();
    delete m_pConstruction;
    // Null makes the next AjouterCollisionConstruct open a new list.
    m_pConstruction = nullptr;
}

void NCMaillageCol::SupprimeListe(int type)
{
    if (type == 1) {
        delete m_pConstruction;
        m_pConstruction = nullptr;
    } else if (type == 2) {
        // The tree is built over the first piece, so it goes before the pieces do. Types other
        // than 1 and 2 do nothing.
        OublieArbre();
        delete m_pPieces;
        m_pPieces = nullptr;
    }
}

void NCMaillageCol::CalculeVoisinages()
{
    if (!m_pPieces) return;
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->CalculeVoisinages();
}

void NCMaillageCol::SupprimeCouleursFacettes()
{
    if (!m_pPieces) return;
    InvaliderListes();
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->SupprimeCouleursFacettes();
}

void NCMaillageCol::OublieArbre()
{
    delete m_pArbre;
    m_pArbre = nullptr;
}

// On every false return m_pArbre is null, so GetArbre yields either a completed tree or nothing.
bool NCMaillageCol::ConstruitArbre(const NCParametresArbre* parametres)
{
    OublieArbre();
    if (!m_pPieces || m_pPieces->GetNombre() == 0) return false;
    m_pArbre = new NCListeArbreElement(100);
    if (m_pArbre->Construit(*m_pPieces->Element(0), parametres)) return true;
    OublieArbre();
    return false;
}
