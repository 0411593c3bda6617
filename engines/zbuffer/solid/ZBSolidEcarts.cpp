// The deviation map of a machined stock against the part, both drawn in solids of the same
// view, and the colouring of the screen image by deviation.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engines/zbuffer/solid/ZBSolid.h"
#include "engines/simulation/NCJournalSimu.h"
#include "scene/objects/NCObjet.h"
#include "scene/settings/NCComparParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/paths/CheminsUtilisateur.h"

namespace {

// Measures, pixel by pixel, how far the visible surface of this solid lies from the part, keeps
// the distances in m_ecarts and paints them into an image. The map is filled either in one go by
// CalculeEcarts or in ever finer passes by CalculeEcartsPas, and ColorieEcarts reads it
// afterwards. A negative value means that the part's depth is above the stock's, and SANS_BRUT
// marks a pixel without a measure. RapportBlocs works without the map: it goes through the entries
// themselves and writes the largest remaining distance per block to a journal.
constexpr float SANS_BRUT = 100000.0f;
// How many square rings of pixels PointLePlusProche searches around an empty start pixel, at most
// a window of 63 by 63.
constexpr int ANNEAUX = 31;

} // namespace

// The list runs from the largest depth to the smallest, so the viewer sees its first entry, or its
// last when m_nSens is -1. The result is null off the grid or on an empty pixel, and otherwise
// points into the tile's own storage, so it must not be kept across a change to the tile.
const TYPE_RECZONE_2* ZBSolid::GetEntreeVue(int x, int y) const
{
    const ZBTuileSolide* t = GetTuile(x, y);
    if (!t || !t->HasStockage()) return nullptr;
    // The row length is the tile's own width, not TAILLE_TUILE.
    int i = t->m_tetes[size_t((y % TAILLE_TUILE) * t->w + x % TAILLE_TUILE)];
    if (i < 0) return nullptr;
    if (m_nSens == -1)
        while (t->m_entrees[size_t(i)].suivant >= 0) i = t->m_entrees[size_t(i)].suivant;
    return &t->m_entrees[size_t(i)];
}

// Needed before a fresh measure on the same grid: the two calculations call it only when the map
// has the wrong size, and otherwise keep old values where they write nothing.
void ZBSolid::PrepareEcarts() { m_ecarts.assign(size_t(m_nLargeur) * size_t(m_nHauteur), SANS_BRUT); }

void ZBSolid::CalculeEcarts(const ZBSolid& piece, NCImageProfondeur& image, const std::function<bool()>& interruption)
{
    if (m_ecarts.size() != size_t(m_nLargeur) * size_t(m_nHauteur)) PrepareEcarts();
    const int largeur = std::min(image.largeur, m_nLargeur), hauteur = std::min(image.hauteur, m_nHauteur);
    for (int x = 0; x < largeur; ++x) {
        // Asked once per column. Stopping leaves the columns already done in the map and the
        // image.
        if (interruption && interruption()) return;
        for (int y = 0; y < hauteur; ++y) {
            const TYPE_RECZONE_2* m = GetEntreeVue(x, y);
            if (!m) continue;
            const TYPE_RECZONE_2* t = piece.GetEntreeVue(x, y);
            // Without a part entry in this pixel, the value starts at 1000 with the sign of
            // m_nSens.
            const float v = t ? std::fabs(m->profondeur - t->profondeur) : float(m_nSens) * 1000.0f;
            NCVecteur3D proche;
            float w = v;
            // v is both the search limit and the fallback: if no part point is nearer, the
            // deviation stays the difference in depth.
            if (piece.PointLePlusProche(NCVecteur3D(float(x), float(y), m->profondeur), v, proche))
                w = m_inverse.TransformePoint(NCVecteur3D(float(x), float(y), m->profondeur)).Distance(proche);
            // Stock at 10 under a part at 12 gives -2 when nothing nearer is found.
            if (t && t->profondeur > m->profondeur) w = -w;
            const size_t q = size_t(x) + size_t(image.largeur) * size_t(y);
            // Both buffers are written only where the stock's depth is below the one in the image,
            // so the image has to come in with large depths. The rows of the two buffers may
            // differ in length, hence the two indices.
            if (m->profondeur < image.profondeurs[q]) {
                image.profondeurs[q] = m->profondeur;
                m_ecarts[size_t(x) + size_t(m_nLargeur) * size_t(y)] = w;
            }
        }
    }
}

// One pass of a progressive calculation: one point in each pas by pas square is measured and its
// value fills a block. Passes are meant to run with pas 8, 4, 2, 1 on the same image and map,
// since each keeps the points of the one before.
void ZBSolid::CalculeEcartsPas(NCObjet* objet, const ZBSolid& piece, NCImageProfondeur& image, int pas,
                               const std::function<bool()>& interruption)
{
    // A step of 0 would never end the loops.
    if (pas < 1) return;
    if (m_ecarts.size() != size_t(m_nLargeur) * size_t(m_nHauteur)) PrepareEcarts();
    // The model length of one pixel step along a column.
    const float taillePixel = m_inverse.TourneVecteur(NCVecteur3D(0, 1, 0)).Norme();
    const int largeur = std::min(image.largeur, m_nLargeur), hauteur = std::min(image.hauteur, m_nHauteur);
    // The block extends to the right of x but towards smaller y: with pas 4, the point (8, 8)
    // fills columns 8 to 11 and rows 5 to 8. Rows after the last measured one wait for a finer
    // pass; with 10 rows, row 9 does.
    auto bloc = [&](int x, int y, float profondeur, float ecart) {
        for (int i = x; i < std::min(x + pas, largeur); ++i)
            for (int j = std::max(0, y - pas + 1); j <= y; ++j) {
                image.profondeurs[size_t(i) + size_t(image.largeur) * size_t(j)] = profondeur;
                m_ecarts[size_t(i) + size_t(m_nLargeur) * size_t(j)] = ecart;
            }
    };
    for (int x = 0; x < largeur; x += pas) {
        if (interruption && interruption()) return;
        // The search radius is carried down the column, because neighbouring points have similar
        // distances; each column starts again with a huge one.
        float rayon = 1e7f, precedente = 1e7f;
        for (int y = 0; y < hauteur; y += pas) {
            // Added before the pixel can be skipped, so the radius also covers the gap left by
            // empty or already measured pixels.
            rayon += float(pas) * taillePixel;
            const TYPE_RECZONE_2* m = GetEntreeVue(x, y);
            if (!m) {
                bloc(x, y, SANS_BRUT, SANS_BRUT);
                continue;
            }
            // The points of the coarser pass are kept.
            const bool calcule = pas == 8 || x % (2 * pas) != 0 || y % (2 * pas) != 0;
            // With pas 4, (8, 16) is skipped, as the pass of 8 measured it, while (4, 8) is new.
            if (!calcule) continue;
            const TYPE_RECZONE_2* t = piece.GetEntreeVue(x, y);
            rayon += std::fabs(precedente - m->profondeur);
            precedente = m->profondeur;
            // The part has a point at this depth difference, so no wider search is needed: stock
            // at 10 and part at 7 cut a radius of 12 to 3.
            if (t && std::fabs(m->profondeur - t->profondeur) < rayon) rayon = std::fabs(m->profondeur - t->profondeur);
            const NCVecteur3D Q = m_inverse.TransformePoint(NCVecteur3D(float(x), float(y), m->profondeur));
            NCVecteur3D proche, normale;
            float N = rayon;
            // Without an object, or when it finds nothing within the radius, the radius itself
            // becomes the distance.
            if (objet && objet->PointLePlusProche(Q, proche, normale, rayon)) N = Q.Distance(proche);
            rayon = N;
            const float ecart = !t ? float(m_nSens) * N : t->profondeur > m->profondeur ? -N : N;
            bloc(x, y, m->profondeur, ecart);
        }
    }
}

// Looks for the entry nearest to G by descending from pixel to pixel. G is in grid coordinates,
// while rayon and the distances are model lengths. It can stop at a local minimum. If no entry
// visited is closer than rayon, the result is false and sortie is left alone.
bool ZBSolid::PointLePlusProche(const NCVecteur3D& G, float rayon, NCVecteur3D& sortie) const
{
    const NCVecteur3D Pw = m_inverse.TransformePoint(G);
    int cx = int(G.x), cy = int(G.y);
    auto plein = [&](int x, int y) { return x >= 0 && y >= 0 && x < m_nLargeur && y < m_nHauteur && GetEntree(x, y); };
    if (!plein(cx, cy)) {
        bool trouve = false;
        for (int r = 1; r <= ANNEAUX && !trouve; ++r)
            for (int y = cy - r; y <= cy + r && !trouve; ++y)
                for (int x = cx - r; x <= cx + r && !trouve; ++x) {
                    // Only the rim of the square is tested, as the inside was done by smaller
                    // rings: 8 pixels for r = 1, 16 for r = 2. The first filled one in scan order
                    // becomes the start.
                    if (std::max(std::abs(x - cx), std::abs(y - cy)) != r || !plein(x, y)) continue;
                    cx = x;
                    cy = y;
                    trouve = true;
                }
        if (!trouve) return false;
    }
    float meilleure = rayon;
    bool trouve = false;
    // The first better pixel in the 3 by 3 neighbourhood becomes the new centre and the scan
    // restarts there. The centre itself is included, so the start pixel can win too.
    for (bool ameliore = true; ameliore;) {
        ameliore = false;
        for (int x = cx - 1; x <= cx + 1 && !ameliore; ++x)
            for (int y = cy - 1; y <= cy + 1 && !ameliore; ++y) {
                if (!plein(x, y)) continue;
                const NCVecteur3D p =
                    m_inverse.TransformePoint(NCVecteur3D(float(x), float(y), GetEntree(x, y)->profondeur));
                const float d = p.Distance(Pw);
                // Each step has to gain more than 0.001, which makes the descent end instead of
                // wandering between nearly equal points.
                if (!(meilleure > d + 0.001f)) continue;
                meilleure = d;
                sortie = p;
                trouve = true;
                cx = x;
                cy = y;
                ameliore = true;
            }
    }
    return trouve;
}

// Overwrites colours only, not depths, and does nothing if the map does not fit the grid.
void ZBSolid::ColorieEcarts(NCImageProfondeur& image, NCComparParam& parametres) const
{
    if (m_ecarts.size() != size_t(m_nLargeur) * size_t(m_nHauteur)) return;
    const int largeur = std::min(image.largeur, m_nLargeur), hauteur = std::min(image.hauteur, m_nHauteur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const float e = m_ecarts[size_t(x) + size_t(m_nLargeur) * size_t(y)];
            if (e == SANS_BRUT) continue;
            // A deviation of exactly 0 follows the switch for positive ones.
            if (e < 0.0f ? !parametres.IsAffichageMoins() : !parametres.IsAffichagePlus()) continue;
            const TYPE_RECZONE_2* premiere = GetEntree(x, y);
            if (!premiere) continue;
            float rvb[3];
            // An owner of 0 means no record was given to the surface; it keeps its own colour
            // instead of a deviation colour.
            if (premiere->proprietaire != 0) {
                const NCCouleurBase c = parametres.GetCouleurEcart(e * float(m_nSens)).GetCouleurBase();
                rvb[0] = c.GetRouge();
                rvb[1] = c.GetVert();
                rvb[2] = c.GetBleu();
            } else {
                // The factor is 1/255, which brings a byte of 255 to 1; red is in the low byte.
                for (int c = 0; c < 3; ++c) rvb[c] = float((premiere->couleur >> (8 * c)) & 0xFFu) * 0.003921569f;
            }
            const float k = parametres.IsDegrade() ? float(premiere->ombre) : 200.0f;
            uint8_t* o = &image.couleurs[3 * (size_t(x) + size_t(image.largeur) * size_t(y))];
            // The image stores blue, green, red, so the components go in backwards.
            o[0] = uint8_t(rvb[2] * k);
            o[1] = uint8_t(rvb[1] * k);
            o[2] = uint8_t(rvb[0] * k);
        }
}

namespace {

// One callback for the whole program; while it is null, AfficheInformation does nothing.
NCAfficheInformation AfficheurInformation = nullptr;

} // namespace

void SetAfficheInformation(NCAfficheInformation affiche) { AfficheurInformation = affiche; }

void AfficheInformation(const CString& chemin)
{
    if (AfficheurInformation) AfficheurInformation(chemin);
}

void ZBSolid::RapportBlocs(NCObjet* piece) { RapportBlocs(piece, GetCheminAlerte()); }

// Takes the first span of each pixel and measures how far its lower end is from the part, then
// sums this up under the owner of that lower entry. Without a part, the span's thickness is the
// measure. The text is appended to the file at chemin.
void ZBSolid::RapportBlocs(NCObjet* piece, const CString& chemin) const
{
    NCJournalSimu journal;
    journal.OuvreAjout(chemin);
    std::vector<TYPE_ALERTE_BLOC_2> blocs;
    // Gives the place of a block in blocs. It holds only until the sort below and is not used
    // after it.
    std::unordered_map<uint32_t, size_t> index;
    // The spans' thickness is in depth steps; the part is searched in model lengths.
    const float pas = m_inverse.TourneVecteur(NCVecteur3D(0, 0, 1)).Norme();
    std::vector<TYPE_RECZONE_2> entrees;
    for (int x = 0; x < m_nLargeur; ++x)
        for (int y = 0; y < m_nHauteur; ++y) {
            entrees = GetEntrees(x, y);
            if (entrees.size() < 2) continue;
            const TYPE_RECZONE_2& f = entrees[0];
            const TYPE_RECZONE_2& b = entrees[1];
            const float epaisseur = std::fabs(b.profondeur - f.profondeur) * pas;
            const NCVecteur3D Q = m_inverse.TransformePoint(NCVecteur3D(float(x), float(y), b.profondeur));
            NCVecteur3D proche, normale;
            float ecart = epaisseur;
            // The thickness limits the search and remains the result when the part is not found
            // within it.
            if (piece && piece->PointLePlusProche(Q, proche, normale, epaisseur)) ecart = Q.Distance(proche);
            if (ecart <= 0.1f) continue;
            const uint32_t bloc = uint32_t(b.proprietaire);
            const auto r = index.find(bloc);
            if (r == index.end()) {
                // After 1000 different blocks new ones are ignored, but those already known go on
                // counting. The index is taken before push_back, when the size is the new
                // element's place.
                if (blocs.size() < 1000) {
                    index.emplace(bloc, blocs.size());
                    blocs.push_back({bloc, 1, ecart});
                }
                continue;
            }
            TYPE_ALERTE_BLOC_2& e = blocs[r->second];
            ++e.nombre;
            e.maximum = std::max(e.maximum, ecart);
        }
    std::stable_sort(blocs.begin(), blocs.end(),
                     [](const TYPE_ALERTE_BLOC_2& a, const TYPE_ALERTE_BLOC_2& b) { return a.bloc < b.bloc; });
    CString titre;
    titre.Format(
        "\n\n%s\n",
        GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::MESURES, MsgEtatSimulation::BLOCS_ECART).c_str());
    journal.EcritLigne(titre);
    for (const TYPE_ALERTE_BLOC_2& r : blocs) {
        // Leaves out entries without an owner and blocks seen in fewer than 10 pixels: 9 pixels
        // give no line, however large the deviation.
        if (r.bloc == 0 || r.nombre < 10) continue;
        CString numero;
        numero.Format("%d", int(r.bloc));
        journal.EcritValeur(numero, r.maximum);
    }
    journal.Ferme();
    // Comes after Ferme, so that the journal is closed when the callback gets its path.
    AfficheInformation(chemin);
}
