/*
 * Turns the Z-buffer grid of a scene into coloured triangles held by the first stock of the
 * current state. Construit locks the simulation iterator, finds grid and stock, and gives
 * ConstruitPiece a collision piece to fill. That method merges close segments, sizes the piece,
 * writes the vertices and then walks the blocks of four pixels through Passe. The rules called by
 * Passe share m_coins, the position and remaining count at the four corners, and consume segments
 * as they go. m_sommets links a tile's segment to its point, so it is filled before the walk
 * starts.
 */
#include "ui/batch/NCExportZBuffer.h"

#include <algorithm>
#include <cmath>

#include "core/colours/NCCouleur.h"
#include "core/geometry/TestsGeometriques.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCSimuZBSession.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "plan/process/NCGamme.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjetCol.h"

namespace {

constexpr float ECART_FUSION = 0.001f;
constexpr unsigned GRIS = 0x646464;
// Consecutive corners, 3 back to 0 included, are neighbouring pixels; Mur relies on this when it
// takes k and k+1 as one side of the block.
const int DX[4] = {0, 1, 1, 0};
const int DY[4] = {0, 0, 1, 1};

// The tile of a pixel and its chain head there.
ZBTuile* Tuile(ZBGrilleTuiles& g, int x, int y, int16_t** tete)
{
    ZBTuile* t = ZBTuileCellule(&g, x, y);
    // A tile without a pixel table counts as absent, and the caller's head pointer is then not
    // set: test the tile before reading the head.
    if (!t || !t->tetes) return nullptr;
    *tete = &t->tetes[size_t(t->w) * size_t(y - t->y0) + size_t(x - t->x0)];
    return t;
}

size_t IndexTuile(const ZBGrilleTuiles& g, const ZBTuile* t) { return size_t(t - g.tuiles); }

} // namespace

int NCExportZBuffer::CompteSegments(const ZBTuile& tuile, int16_t tete)
{
    int n = 0;
    // An index outside the tile's entries ends the chain. The bound on n ends the loop when a
    // chain links back to itself: with a capacity of 8 the count stops at 9.
    for (int16_t s = tete; s >= 0 && s < tuile.capacite && n <= tuile.capacite; s = tuile.entrees[s].suivant) ++n;
    return n;
}

// Segments go two at a time, so a chain keeps the parity of its count; the rules of the walk
// consume segments in pairs.
void NCExportZBuffer::FusionneSegments(ZBGrilleTuiles& g)
{
    ZBCompteRendu compteRendu;
    for (int y = 0; y < g.ny; ++y)
        for (int x = 0; x < g.nx; ++x) {
            int16_t* tete = nullptr;
            ZBTuile* t = Tuile(g, x, y, &tete);
            if (!t || *tete < 0) continue;
            ZBEntree* e = t->entrees;
            int16_t h = *tete;
            // h is the last kept segment and moves on only when nothing was removed, so segments
            // brought together by a removal are compared too. Depths 1.0, 2.0, 2.0005, 3.0 become
            // 1.0, 3.0.
            while (true) {
                const int16_t s1 = e[h].suivant;
                const int16_t s2 = s1 >= 0 ? e[s1].suivant : int16_t(-1);
                if (s2 < 0) break;
                if (std::fabs(e[s1].profondeur - e[s2].profondeur) < ECART_FUSION) {
                    // The chain is relinked past the pair before the two entries are released,
                    // while e[s2].suivant still belongs to it.
                    e[h].suivant = e[s2].suivant;
                    ZBLibereEntree(t, s1, compteRendu);
                    ZBLibereEntree(t, s2, compteRendu);
                    t->modifie = ZB_MODIFIE;
                } else {
                    h = s1;
                }
            }
        }
}

const ZBEntree* NCExportZBuffer::Cur(int c) const
{
    const Coin& k = m_coins[c];
    return k.t >= 0 ? &k.tuile->entrees[k.t] : nullptr;
}

const ZBEntree* NCExportZBuffer::Nxt(int c) const
{
    const ZBEntree* s = Cur(c);
    return s && s->suivant >= 0 ? &m_coins[c].tuile->entrees[s->suivant] : nullptr;
}

// The position is used unchecked, so the corner must have a current segment; VNxt likewise needs a
// non-null Nxt.
int NCExportZBuffer::VCur(int c) const { return (*m_coins[c].sommets)[size_t(m_coins[c].t)]; }

int NCExportZBuffer::VNxt(int c) const { return (*m_coins[c].sommets)[size_t(Cur(c)->suivant)]; }

// Past the end the position stays at -1. D is left alone: callers lower it by the same number of
// steps.
void NCExportZBuffer::Avance(int c, int fois)
{
    for (int i = 0; i < fois; ++i) {
        const ZBEntree* s = Cur(c);
        m_coins[c].t = s ? s->suivant : int16_t(-1);
    }
}

// Rotates the corner numbers so that a rule is written once, for corner k: k = 3 gives 3, 0, 1, 2.
void NCExportZBuffer::LitCoins(int k)
{
    m_k = k;
    m_k1 = (k + 1) % 4;
    m_k2 = (k + 2) % 4;
    m_k3 = (k + 3) % 4;
}

void NCExportZBuffer::AjouteTriangle(NCCollisionFixe& piece, int a, int b, int c, int couleur)
{
    // A full piece drops the triangle silently, before any count has moved, so the arrays stay
    // consistent with each other.
    if (piece.m_nNbFaces + 1 > piece.m_nCapFaces || piece.m_nNbNormales + 1 > piece.m_nCapNormales ||
        piece.m_nNbIndicesSommets + 3 > piece.m_nCapIndicesSommets ||
        piece.m_nNbIndicesNormales + 3 > piece.m_nCapIndicesNormales)
        return;
    const int f = piece.m_nNbFaces++;
    const int n = piece.m_nNbNormales++;
    piece.m_pNbSommetsFaces[f] = 3;
    const NCVecteur3D* p = piece.m_pPoints;
    piece.m_pNormales[n] = NormalePlan(p[a], p[b], p[c]);
    // The three corners share one normal index, which gives flat shading.
    for (const int v : {a, b, c}) {
        piece.m_pIndicesSommets[piece.m_nNbIndicesSommets++] = v;
        piece.m_pIndicesNormales[piece.m_nNbIndicesNormales++] = n;
    }
    unsigned rgb = GRIS;
    // Colours 0 to 9 map to palette entries 15 to 24, so 3 reads entry 18; any other value keeps
    // the grey.
    if (couleur >= 0 && couleur <= 9) rgb = NCCouleur::CouleurPalette(15 + couleur).GetCouleurBase().GetPacked();
    if (piece.m_pCouleursFacettes) piece.m_pCouleursFacettes[f] = rgb;
}

// Builds the wall over one side of the block when corners k and k+1 both have a current and a next
// segment. The first k that fits wins, and two segments are consumed at each of the two corners.
bool NCExportZBuffer::Mur(NCCollisionFixe& piece)
{
    for (int k = 0; k < 4; ++k) {
        LitCoins(k);
        const ZBEntree *nk = Nxt(m_k), *nk1 = Nxt(m_k1);
        if (!nk || !nk1) continue;
        // A far corner lets the wall through when it is finished or when its current depth is less
        // than both next depths of the side.
        const auto dessous = [&](int c) {
            const ZBEntree* s = Cur(c);
            return !s || (s->profondeur < nk->profondeur && s->profondeur < nk1->profondeur);
        };
        if (!dessous(m_k2) || !dessous(m_k3)) continue;
        const int couleur = Cur(m_k)->couleur;
        // The two triangles split the quad along the diagonal from the current segment of k to the
        // next one of k+1.
        AjouteTriangle(piece, VCur(m_k), VNxt(m_k1), VNxt(m_k), couleur);
        AjouteTriangle(piece, VCur(m_k), VCur(m_k1), VNxt(m_k1), couleur);
        m_coins[m_k].D -= 2;
        m_coins[m_k1].D -= 2;
        Avance(m_k, 2);
        Avance(m_k1, 2);
        return true;
    }
    return false;
}

// Handles three corners with a pair each while corner k is finished or less deep than their three
// next segments. It emits two caps, one on the current segments and one on the next ones, and a
// two-triangle wall between k+1 and k+3, the side facing corner k.
bool NCExportZBuffer::TroisCoins(NCCollisionFixe& piece)
{
    for (int k = 0; k < 4; ++k) {
        LitCoins(k);
        const ZBEntree *n1 = Nxt(m_k1), *n2 = Nxt(m_k2), *n3 = Nxt(m_k3);
        if (!n1 || !n2 || !n3) continue;
        const ZBEntree* c0 = Cur(m_k);
        if (c0 &&
            !(c0->profondeur < n1->profondeur && c0->profondeur < n2->profondeur && c0->profondeur < n3->profondeur))
            continue;
        const int c1 = Cur(m_k1)->couleur;
        AjouteTriangle(piece, VCur(m_k1), VCur(m_k2), VCur(m_k3), c1);
        AjouteTriangle(piece, VNxt(m_k1), VNxt(m_k2), VNxt(m_k3), n1->couleur);
        AjouteTriangle(piece, VCur(m_k1), VNxt(m_k3), VNxt(m_k1), c1);
        AjouteTriangle(piece, VCur(m_k1), VCur(m_k3), VNxt(m_k3), c1);
        for (const int c : {m_k1, m_k2, m_k3}) {
            m_coins[c].D -= 2;
            Avance(c, 2);
        }
        return true;
    }
    return false;
}

// Drops a pair without drawing anything when the other three corners are finished or less deep
// than the pair's next segment.
bool NCExportZBuffer::Intervalle()
{
    for (int k = 0; k < 4; ++k) {
        const ZBEntree* n = Nxt(k);
        if (!n) continue;
        bool seul = true;
        for (int c = 0; c < 4; ++c) {
            const ZBEntree* s = c == k ? nullptr : Cur(c);
            if (s && !(s->profondeur < n->profondeur)) seul = false;
        }
        if (!seul) continue;
        m_coins[k].D -= 2;
        Avance(k, 2);
        return true;
    }
    return false;
}

// Drops a pair, again without a triangle, at a corner with an odd count whose next segment is
// deeper than the current one of k+1 or k+2.
bool NCExportZBuffer::Reste()
{
    for (int k = 0; k < 4; ++k) {
        LitCoins(k);
        const ZBEntree* n = Nxt(m_k);
        if (!n || m_coins[m_k].D % 2 == 0) continue;
        const ZBEntree *s1 = Cur(m_k1), *s2 = Cur(m_k2);
        if (!(s1 && n->profondeur > s1->profondeur) && !(s2 && n->profondeur > s2->profondeur)) continue;
        m_coins[m_k].D -= 2;
        Avance(m_k, 2);
        return true;
    }
    return false;
}

bool NCExportZBuffer::Passe(NCCollisionFixe& piece)
{
    int S = 0;
    for (const Coin& c : m_coins) S += c.D;
    // Each rule once a pass, in this order, on the positions as the previous ones left them.
    bool fait = Mur(piece);
    // The call stands before the || so that it runs even when an earlier rule has already
    // succeeded.
    fait = TroisCoins(piece) || fait;
    fait = Intervalle() || fait;
    fait = Reste() || fait;
    if (fait) return true;
    // No rule applied: the four current segments are closed by one cap of two triangles. Four
    // corners with one segment each (D = 1, 1, 1, 1) come straight here and end at 0.
    if (m_coins[0].D > 0 && m_coins[1].D > 0 && m_coins[2].D > 0 && m_coins[3].D > 0) {
        const int couleur = Cur(3) ? Cur(3)->couleur : -1;
        const bool t0 = m_coins[0].t >= 0, t1 = m_coins[1].t >= 0, t2 = m_coins[2].t >= 0, t3 = m_coins[3].t >= 0;
        if (t0 && t1 && t2) AjouteTriangle(piece, VCur(0), VCur(1), VCur(2), couleur);
        if (t0 && t2 && t3) AjouteTriangle(piece, VCur(0), VCur(2), VCur(3), couleur);
        for (int c = 0; c < 4; ++c) {
            m_coins[c].D -= 1;
            Avance(c, 1);
        }
    }
    int reste = 0;
    for (const Coin& c : m_coins) reste += c.D;
    // An unchanged total means no progress, and the false stops the caller's loop.
    return reste != S;
}

void NCExportZBuffer::ConstruitPiece(ZBGrilleTuiles& g, NCCollisionFixe& piece, const NCRepere3D& versObjet)
{
    m_pGrille = &g;
    if (!g.tuiles || g.nx <= 0 || g.ny <= 0) return;
    // A vertex-index table on every tile that has a pixel table.
    const size_t tuiles = size_t(g.tuilesX) * size_t(g.tuilesY);
    m_sommets.assign(tuiles, {});
    for (size_t i = 0; i < tuiles; ++i)
        if (g.tuiles[i].tetes) m_sommets[i].assign(size_t(std::max<int16_t>(g.tuiles[i].capacite, 0)), -1);
    // Merging comes before the counts and the vertices, so both see only the segments that remain.
    FusionneSegments(g);

    // The budget: twice the longest chain of every whole block, and every segment.
    const auto coins = [&](int x, int y) {
        // Loads the corners from the chain heads. One corner without a usable tile rejects the
        // whole block.
        for (int c = 0; c < 4; ++c) {
            int16_t* tete = nullptr;
            ZBTuile* t = Tuile(g, x + DX[c], y + DY[c], &tete);
            if (!t) return false;
            m_coins[c].tuile = t;
            m_coins[c].sommets = &m_sommets[IndexTuile(g, t)];
            m_coins[c].t = *tete;
            m_coins[c].D = CompteSegments(*t, *tete);
        }
        return true;
    };
    int64_t F = 0, N = 0;
    for (int y = 0; y + 1 < g.ny; ++y)
        for (int x = 0; x + 1 < g.nx; ++x)
            if (coins(x, y)) F += 2 * std::max({m_coins[0].D, m_coins[1].D, m_coins[2].D, m_coins[3].D});
    for (int y = 0; y < g.ny; ++y)
        for (int x = 0; x < g.nx; ++x) {
            int16_t* tete = nullptr;
            if (ZBTuile* t = Tuile(g, x, y, &tete)) N += CompteSegments(*t, *tete);
        }
    // The index arrays take three entries a face, so 3 * f must fit in an int.
    if (F > INT32_MAX / 3 || N > INT32_MAX) return;
    const int f = int(F), n = int(N);
    piece.AllouerIndicesNormales(3 * f);
    piece.AllouerIndicesSommets(3 * f);
    piece.AllouerNormales(f);
    piece.AllouerFaces(f);
    piece.AllouerCouleursFacettes();
    piece.AllouerSommets(n);
    // From here the counts are write positions that AjouteTriangle and the vertex loop compare
    // with the capacities.
    piece.m_nNbIndicesNormales = piece.m_nNbIndicesSommets = piece.m_nNbNormales = piece.m_nNbFaces = 0;
    piece.m_nNbPoints = 0;
    // With no face to store, zero capacities make AjouteTriangle refuse each triangle.
    if (f == 0) piece.m_nCapFaces = piece.m_nCapNormales = piece.m_nCapIndicesSommets = piece.m_nCapIndicesNormales = 0;
    if (n == 0) piece.m_nCapPoints = 0;

    // The vertices, chain by chain.
    for (int y = 0; y < g.ny; ++y)
        for (int x = 0; x < g.nx; ++x) {
            int16_t* tete = nullptr;
            ZBTuile* t = Tuile(g, x, y, &tete);
            if (!t) continue;
            std::vector<int32_t>& sommets = m_sommets[IndexTuile(g, t)];
            for (int16_t s = *tete; s >= 0 && piece.m_nNbPoints < piece.m_nCapPoints; s = t->entrees[s].suivant) {
                // Pixel column, pixel row and depth form the grid position, which goes to model
                // space and then through versObjet.
                const float grille[3] = {float(x), float(y), t->entrees[s].profondeur};
                float modele[3];
                ZBVersModele(&g.vue, grille, modele);
                piece.m_pPoints[piece.m_nNbPoints] =
                    versObjet.TransformePoint(NCVecteur3D(modele[0], modele[1], modele[2]));
                sommets[size_t(s)] = piece.m_nNbPoints++;
            }
        }

    // The triangles, block by block.
    for (int y = 0; y + 1 < g.ny; ++y)
        for (int x = 0; x + 1 < g.nx; ++x) {
            if (!coins(x, y)) continue;
            // A pass that returns true has lowered the sum of D, so the loop ends.
            while ((m_coins[0].D > 0 || m_coins[1].D > 0 || m_coins[2].D > 0 || m_coins[3].D > 0) && Passe(piece)) {}
        }
    m_sommets.clear();
}

void NCExportZBuffer::Construit(NCGL* scene)
{
    NCIterateurSimuZb* zb = scene ? ZBFuncsLib::GetIterateur() : nullptr;
    if (!zb) return;
    // The lock is held through the meshing because ConstruitPiece modifies the grid's chains; both
    // ways out below release it.
    zb->Verrouille();
    zb->CoupeLot();
    NCSimuZBSession* session = ZBFuncsLib::GetSessionScene(scene);
    NCGamme* gamme = GetGammeCourante();
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    auto* brut = etat ? dynamic_cast<NCAttributBrut*>(etat->GetAttribut(NCAttribut::BRUT, 0)) : nullptr;
    // The grid of the first stock: the correspondence of that stock, else the engine's first.
    int c = -1;
    const std::vector<NCAttributCorrespondance>& correspondances = zb->GetCorrespondances();
    for (size_t i = 0; i < correspondances.size() && c < 0; ++i)
        if (correspondances[i].gamme == brut) c = int(i);
    if (c < 0) c = zb->CorrespondanceStock(0);
    ZBGrilleTuiles* grille = session && c >= 0 ? session->GetGrille(c) : nullptr;
    if (!grille || !brut) {
        zb->Deverrouille();
        return;
    }
    brut->RestaureObjetGraphique(nullptr);
    NCObjetCol* objet = brut->CreeObjetCollision();
    brut->SetObjetGraphique(objet);
    NCCollisionFixe* piece = objet->AjouterCollisionFixe();
    // The grids' model space is the first stock's initial placement; the facets are drawn in
    // the stock's own frame.
    if (piece) ConstruitPiece(*grille, *piece, zb->GetRepereBrut().InverseOrthonorme());
    // The box is computed after the facets are in place so that it can take them into account.
    objet->CalculerBoite();
    zb->Deverrouille();
}

void ExporteZBuffer(NCGL* scene)
{
    if (!scene) return;
    NCExportZBuffer exporte;
    exporte.Construit(scene);
}
