#include "engines/batch/ImageStockZb.h"

#include <algorithm>
#include <cmath>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

namespace {

struct Couleur {
    float r, g, b;
};

constexpr Couleur FOND_HAUT{46, 52, 64};
constexpr Couleur FOND_BAS{18, 20, 26};
constexpr Couleur BRUT{150, 170, 192};
constexpr Couleur USINE{232, 186, 88};
constexpr Couleur ALERTE{225, 60, 50};

// The nearest surface of a cell of a grid: its depth and the mark of the cut that made it.
// (The tile found here, inline: a frame reads a cell and its neighbours for every pixel.)
inline bool Surface(const ZBGrilleTuiles& g, int x, int y, float& profondeur, uint32_t& identifiant)
{
    if (!g.tuiles || x < 0 || y < 0 || x >= g.nx || y >= g.ny) return false;
    const ZBTuile* t = &g.tuiles[x / ZB_TAILLE_TUILE + (y / ZB_TAILLE_TUILE) * g.tuilesX];
    if (!t->tetes || !t->entrees) return false;
    const int tete = t->tetes[(y - t->y0) * t->w + (x - t->x0)];
    if (tete < 0 || tete >= t->nombre) return false;
    const ZBEntree& e = t->entrees[tete];
    profondeur = e.profondeur;
    identifiant = e.identifiant;
    return true;
}

// A cell found with its tile, whose neighbours inside the same tile are read without looking
// their tile up again: what Surface answers for each of them.
struct CelluleTuile {
    const ZBGrilleTuiles& g;
    int x, y;
    const ZBTuile* t = nullptr;
    int lx = 0, ly = 0; // in the tile

    CelluleTuile(const ZBGrilleTuiles& grille, int cx, int cy) : g(grille), x(cx), y(cy) {}
    bool Surface(float& profondeur, uint32_t& identifiant)
    {
        if (!g.tuiles || x < 0 || y < 0 || x >= g.nx || y >= g.ny) return false;
        t = &g.tuiles[x / ZB_TAILLE_TUILE + (y / ZB_TAILLE_TUILE) * g.tuilesX];
        if (!t->tetes || !t->entrees) return false;
        lx = x - t->x0;
        ly = y - t->y0;
        return Entree(t->tetes[ly * t->w + lx], profondeur, identifiant);
    }
    // The surface of the cell (x + dx, y + dy), once Surface found this one's.
    bool Voisine(int dx, int dy, float& profondeur)
    {
        const int vx = lx + dx, vy = ly + dy;
        uint32_t identifiant = 0;
        if (vx >= 0 && vy >= 0 && vx < t->w && vy < t->h)
            return Entree(t->tetes[vy * t->w + vx], profondeur, identifiant);
        return ::Surface(g, x + dx, y + dy, profondeur, identifiant);
    }

private:
    bool Entree(int tete, float& profondeur, uint32_t& identifiant) const
    {
        if (tete < 0 || tete >= t->nombre) return false;
        const ZBEntree& e = t->entrees[tete];
        profondeur = e.profondeur;
        identifiant = e.identifiant;
        return true;
    }
};

// How a cell faces the light, from the depth slopes to its neighbours (depths in cells).
inline float Eclairage(CelluleTuile& cellule, float z)
{
    auto pente = [&](int dx, int dy) {
        float p = 0.0f, q = 0.0f;
        if (cellule.Voisine(dx, dy, p) && std::fabs(p - z) < 4.0f) return p - z;
        if (cellule.Voisine(-dx, -dy, q) && std::fabs(q - z) < 4.0f) return z - q;
        return 0.0f;
    };
    const float nx = -pente(1, 0), ny = pente(0, 1), nz = 1.0f;
    const float n = std::sqrt(nx * nx + ny * ny + nz * nz);
    // The light comes from the upper left, in front.
    const float lx = -0.45f, ly = 0.55f, lz = 0.70f;
    const float diffuse = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / n);
    return 0.35f + 0.65f * diffuse;
}

// std::floor's integer (a call on this processor), for values an int holds.
inline int Plancher(float v)
{
    const int i = int(v);
    return float(i) > v ? i - 1 : i;
}

} // namespace

bool DessineStockZb(NCIterateurSimuZb& moteur, int largeur, int hauteur, NCImageStock& image)
{
    // Drawn whole, leaving the film marks to the film.
    NCFilmStockZb film(false);
    const bool vu = film.Dessine(moteur, largeur, hauteur);
    image = film.GetImage();
    return vu;
}

bool NCFilmStockZb::Dessine(NCIterateurSimuZb& moteur, int largeur, int hauteur)
{
    NCImageStock& image = m_image;
    image.largeur = std::max(16, largeur);
    image.hauteur = std::max(16, hauteur);
    image.pas = (3 * image.largeur + 3) / 4 * 4;
    if (m_bCadre && (image.largeur != m_nLargeur || image.hauteur != m_nHauteur)) m_bCadre = false;
    if (m_fond.size() != size_t(image.pas) * size_t(image.hauteur)) {
        m_fond.assign(size_t(image.pas) * size_t(image.hauteur), 0);
        for (int y = 0; y < image.hauteur; ++y) {
            const float t = float(y) / float(image.hauteur - 1); // 0 at the bottom row
            uint8_t* ligne = m_fond.data() + size_t(y) * size_t(image.pas);
            for (int x = 0; x < image.largeur; ++x) {
                ligne[3 * x + 0] = uint8_t(FOND_BAS.b + (FOND_HAUT.b - FOND_BAS.b) * t);
                ligne[3 * x + 1] = uint8_t(FOND_BAS.g + (FOND_HAUT.g - FOND_BAS.g) * t);
                ligne[3 * x + 2] = uint8_t(FOND_BAS.r + (FOND_HAUT.r - FOND_BAS.r) * t);
            }
        }
        m_bTout = true;
    }
    // Without a stock to show, the background; the next frame is drawn whole.
    auto fond = [&] {
        image.bits = m_fond;
        m_bTout = true;
        return false;
    };
    if (moteur.GetNombreSessions() <= 0) return fond();
    moteur.CoupeLot(); // the moves that wait to be cut together
    NCSimuZBSession& session = moteur.GetSession(moteur.GetSessionPrincipale());
    if (!m_bCadre) {
        if (!Cadre(moteur, session, image)) return fond();
        m_bTout = true;
    }

    // A grid laid anew is drawn whole; its pixels are grouped again by the tiles of their cells.
    bool tout = m_bTout || !m_bSuivi;
    for (Grille& grille : m_grilles) {
        ZBGrilleTuiles* g = session.GetGrille(grille.indice);
        grille.g = g && g->tuiles ? g : nullptr;
        const void* tuiles = g ? g->tuiles : nullptr;
        if (tuiles == grille.tuiles && (!g || (g->tuilesX == grille.tuilesX && g->tuilesY == grille.tuilesY))) continue;
        tout = true;
        grille.tuiles = tuiles;
        grille.tuilesX = g ? g->tuilesX : 0;
        grille.tuilesY = g ? g->tuilesY : 0;
        Regroupe(grille);
    }
    m_bTout = false;
    const size_t n = size_t(image.largeur) * size_t(image.hauteur);
    if (tout) {
        image.bits = m_fond;
        m_vus.assign(n, 0);
        m_nVus = 0;
        m_sales.assign(n, 0);
    }
    // The pixels that show a cell of a tile changed since the last frame, or a cell next to
    // one, whose shading reads it; the film marks cleared.
    m_liste.clear();
    for (Grille& grille : m_grilles) {
        ZBGrilleTuiles* g = grille.g;
        if (!g || !m_bSuivi) continue;
        for (int ty = 0; ty < g->tuilesY; ++ty)
            for (int tx = 0; tx < g->tuilesX; ++tx) {
                ZBTuile& t = g->tuiles[tx + ty * g->tuilesX];
                if (!(t.modifie & ZB_MODIFIE_FILM)) continue;
                t.modifie &= uint8_t(~ZB_MODIFIE_FILM);
                if (tout) continue;
                const int x0 = t.x0 - 1, y0 = t.y0 - 1, x1 = t.x1, y1 = t.y1;
                for (int y = std::max(0, ty - 1); y <= std::min(g->tuilesY - 1, ty + 1); ++y)
                    for (int x = std::max(0, tx - 1); x <= std::min(g->tuilesX - 1, tx + 1); ++x) {
                        const size_t v = size_t(x + y * g->tuilesX);
                        const bool voisine = x != tx || y != ty;
                        for (int32_t i = grille.debuts[v]; i < grille.debuts[v + 1]; ++i) {
                            const int32_t k = grille.ordre[size_t(i)];
                            if (m_sales[size_t(k)]) continue;
                            const Pixel& p = grille.pixels[size_t(k)];
                            if (voisine && (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1)) continue;
                            m_sales[size_t(k)] = 1;
                            m_liste.push_back(k);
                        }
                    }
            }
    }
    if (tout) {
        for (int py = 0; py < image.hauteur; ++py)
            for (int px = 0; px < image.largeur; ++px) DessinePixel(px, py, image.pas);
    } else {
        for (int32_t k : m_liste) {
            DessinePixel(k % image.largeur, k / image.largeur, image.pas);
            m_sales[size_t(k)] = 0;
        }
    }
    return m_nVus > 0;
}

void NCFilmStockZb::DessinePixel(int px, int py, int pas)
{
    const size_t k = size_t(py) * size_t(m_nLargeur) + size_t(px);
    // Picture rows run downwards like the grid's; the bits keep the bottom row first.
    const size_t octet = size_t(m_nHauteur - 1 - py) * size_t(pas) + 3 * size_t(px);
    uint8_t* pixel = m_image.bits.data() + octet;
    const uint8_t* fond = m_fond.data() + octet;
    pixel[0] = fond[0];
    pixel[1] = fond[1];
    pixel[2] = fond[2];
    float plusProche = -1e30f;
    bool vu = false;
    for (const Grille& grille : m_grilles) {
        const ZBGrilleTuiles* g = grille.g;
        if (!g) continue;
        const Pixel& p = grille.pixels[k];
        if (p.x < 0) continue;
        float z = 0.0f;
        uint32_t id = 0;
        CelluleTuile cellule(*g, p.x, p.y);
        if (!cellule.Surface(z, id)) continue;
        // The depth in the reference frame decides which grid is seen.
        const float r = p.base + p.pente * z;
        if (r <= plusProche) continue;
        plusProche = r;
        vu = true;
        const Couleur c = (id & ZB_MARQUES_ALERTE) ? ALERTE : (id & 0x00FFFFFFu) != 0u ? USINE : BRUT;
        // Deeper surfaces darker, so that pockets and steps read apart.
        const float hauteurRelative =
            m_fZmax > m_fZmin ? std::clamp((r - m_fZmin) / (m_fZmax - m_fZmin), 0.0f, 1.0f) : 1.0f;
        const float lumiere = Eclairage(cellule, z) * (0.55f + 0.45f * hauteurRelative);
        pixel[0] = uint8_t(std::min(255.0f, c.b * lumiere));
        pixel[1] = uint8_t(std::min(255.0f, c.g * lumiere));
        pixel[2] = uint8_t(std::min(255.0f, c.r * lumiere));
    }
    if (vu != bool(m_vus[k])) {
        m_vus[k] = uint8_t(vu);
        m_nVus = vu ? m_nVus + 1 : m_nVus - 1;
    }
}

void NCFilmStockZb::Regroupe(Grille& grille)
{
    const size_t tuiles = size_t(grille.tuilesX) * size_t(grille.tuilesY);
    grille.debuts.assign(tuiles + 1, 0);
    auto tuile = [&](const Pixel& p) -> size_t {
        if (p.x < 0) return tuiles;
        const size_t t = size_t(p.x / ZB_TAILLE_TUILE) + size_t(p.y / ZB_TAILLE_TUILE) * size_t(grille.tuilesX);
        return p.x / ZB_TAILLE_TUILE < grille.tuilesX && p.y / ZB_TAILLE_TUILE < grille.tuilesY ? t : tuiles;
    };
    for (const Pixel& p : grille.pixels)
        if (const size_t t = tuile(p); t < tuiles) ++grille.debuts[t + 1];
    for (size_t t = 0; t < tuiles; ++t) grille.debuts[t + 1] += grille.debuts[t];
    grille.ordre.assign(size_t(grille.debuts[tuiles]), 0);
    std::vector<int32_t> suivant(grille.debuts.begin(), grille.debuts.end() - 1);
    for (size_t k = 0; k < grille.pixels.size(); ++k)
        if (const size_t t = tuile(grille.pixels[k]); t < tuiles) grille.ordre[size_t(suivant[t]++)] = int32_t(k);
}

bool NCFilmStockZb::Cadre(NCIterateurSimuZb& moteur, NCSimuZBSession& session, const NCImageStock& image)
{
    // The stock grids with tiles, the first giving the picture's frame: the picture is the
    // machined stock's, the fixtures (which the moves may cut too) are left out.
    std::vector<int> grilles;
    for (int i = 0; i < NCSimuZBSession::NB_GRILLES; ++i) {
        ZBGrilleTuiles* g = session.GetGrille(i);
        if (g && g->tuiles && g->nx > 0 && g->ny > 0 && !moteur.IsGrilleBride(i)) grilles.push_back(i);
    }
    const int reference = grilles.empty() ? -1 : grilles.front();
    if (reference < 0) return false;
    const ZBRepereVue& vueReference = session.GetGrille(reference)->vue;
    std::vector<NCPassageGrilles> passages;
    for (int i : grilles) {
        const ZBGrilleTuiles& g = *session.GetGrille(i);
        passages.emplace_back(g.vue, vueReference, g.nx, g.ny);
    }

    // The stock's extent in the reference grid's cells. The change of grid is affine: the cells
    // of a tile map within the box of its corners' images, between the depths of its first
    // faces, give or take a margin over rounding. A tile whose box lies within the extent found
    // so far cannot widen it and is not read cell by cell; the tiles that reach furthest along
    // each axis are read first.
    struct BoiteTuile {
        const NCPassageGrilles* passage;
        const ZBTuile* t;
        float min[3], max[3];
        bool lue;
    };
    std::vector<BoiteTuile> boites;
    for (size_t n = 0; n < grilles.size(); ++n) {
        const ZBGrilleTuiles& g = *session.GetGrille(grilles[n]);
        const NCPassageGrilles& passage = passages[n];
        for (int n = 0; n < g.tuilesX * g.tuilesY; ++n) {
            const ZBTuile& t = g.tuiles[n];
            if (!t.tetes || !t.entrees || t.nombre == 0) continue;
            float bas = 1e30f, haut = -1e30f;
            for (int c = 0; c < t.w * t.h; ++c) {
                const int tete = t.tetes[c];
                if (tete < 0 || tete >= t.nombre) continue;
                bas = std::min(bas, t.entrees[tete].profondeur);
                haut = std::max(haut, t.entrees[tete].profondeur);
            }
            if (bas > haut) continue;
            BoiteTuile b{&passage, &t, {1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}, false};
            for (int x : {int(t.x0), t.x1 - 1})
                for (int y : {int(t.y0), t.y1 - 1})
                    for (float z : {bas, haut}) {
                        float r[3];
                        passage.Point(x, y, z, r);
                        for (int a = 0; a < 3; ++a) {
                            b.min[a] = std::min(b.min[a], r[a]);
                            b.max[a] = std::max(b.max[a], r[a]);
                        }
                    }
            for (int a = 0; a < 3; ++a) {
                const float marge = 0.25f + 1e-4f * std::max(std::fabs(b.min[a]), std::fabs(b.max[a]));
                b.min[a] -= marge;
                b.max[a] += marge;
            }
            boites.push_back(b);
        }
    }
    float emin[3] = {1e30f, 1e30f, 1e30f}, emax[3] = {-1e30f, -1e30f, -1e30f};
    // A tile whose box lies within the extent across the view (plan false) can only widen it
    // in depth: only its cells' depths are found.
    auto lit = [&](BoiteTuile& b, bool plan) {
        b.lue = true;
        const ZBTuile& t = *b.t;
        const NCPassageGrilles& passage = *b.passage;
        for (int y = t.y0; y < t.y1; ++y)
            for (int x = t.x0; x < t.x1; ++x) {
                const int tete = t.tetes[(y - t.y0) * t.w + (x - t.x0)];
                if (tete < 0 || tete >= t.nombre) continue;
                const float z = t.entrees[tete].profondeur;
                if (!plan) {
                    float m[3];
                    passage.Modele(x, y, passage.Echelle(z), m);
                    const float r = passage.Profondeur(m);
                    emin[2] = std::min(emin[2], r);
                    emax[2] = std::max(emax[2], r);
                    continue;
                }
                float r[3];
                passage.Point(x, y, z, r);
                for (int a = 0; a < 3; ++a) {
                    emin[a] = std::min(emin[a], r[a]);
                    emax[a] = std::max(emax[a], r[a]);
                }
            }
    };
    for (int a = 0; a < 3 && !boites.empty(); ++a) {
        size_t bas = 0, haut = 0;
        for (size_t n = 1; n < boites.size(); ++n) {
            if (boites[n].min[a] < boites[bas].min[a]) bas = n;
            if (boites[n].max[a] > boites[haut].max[a]) haut = n;
        }
        if (!boites[bas].lue) lit(boites[bas], true);
        if (!boites[haut].lue) lit(boites[haut], true);
    }
    for (BoiteTuile& b : boites) {
        if (b.lue) continue;
        bool dedans[3];
        for (int a = 0; a < 3; ++a) dedans[a] = b.min[a] >= emin[a] && b.max[a] <= emax[a];
        if (!dedans[0] || !dedans[1] || !dedans[2]) lit(b, !dedans[0] || !dedans[1]);
    }
    const float xmin = emin[0], ymin = emin[1], zmin = emin[2], xmax = emax[0], ymax = emax[1], zmax = emax[2];
    if (xmin > xmax) return false;
    // Reference cells per pixel, with a margin around the stock.
    const float marge = 0.08f;
    const float echelle = std::max((xmax - xmin + 1.0f) / (float(image.largeur) * (1.0f - 2.0f * marge)),
                                   (ymax - ymin + 1.0f) / (float(image.hauteur) * (1.0f - 2.0f * marge)));
    const float cx = 0.5f * (xmin + xmax), cy = 0.5f * (ymin + ymax);

    m_grilles.clear();
    for (int i : grilles) {
        Grille grille;
        grille.indice = i;
        grille.pixels.resize(size_t(image.largeur) * size_t(image.hauteur));
        m_grilles.push_back(std::move(grille));
    }
    std::vector<float> zero, un;
    for (const NCPassageGrilles& passage : passages) {
        zero.push_back(passage.Echelle(0.0f));
        un.push_back(passage.Echelle(1.0f));
    }
    // The pixels' centres in the reference grid, and their model points.
    std::vector<float> colonnes(size_t(image.largeur)), lignes(size_t(image.hauteur));
    for (int px = 0; px < image.largeur; ++px)
        colonnes[size_t(px)] = cx + (float(px) + 0.5f - 0.5f * float(image.largeur)) * echelle;
    for (int py = 0; py < image.hauteur; ++py)
        lignes[size_t(py)] = cy + (float(py) + 0.5f - 0.5f * float(image.hauteur)) * echelle;
    const NCPassageGrilles centres(vueReference, vueReference, colonnes, lignes);
    const float zeroReference = centres.Echelle(0.0f);
    for (int py = 0; py < image.hauteur; ++py)
        for (int px = 0; px < image.largeur; ++px) {
            float modele[3];
            centres.Modele(px, py, zeroReference, modele);
            for (size_t n = 0; n < m_grilles.size(); ++n) {
                Grille& grille = m_grilles[n];
                ZBGrilleTuiles& g = *session.GetGrille(grille.indice);
                float q[2];
                NCPassageGrilles::Plan(g.vue, modele, q);
                const int x = Plancher(q[0] + 0.5f), y = Plancher(q[1] + 0.5f);
                Pixel& p = grille.pixels[size_t(py) * size_t(image.largeur) + size_t(px)];
                p = Pixel{-1, -1, 0.0f, 0.0f};
                if (x < 0 || y < 0 || x >= g.nx || y >= g.ny) continue;
                // The cell's depths 0 and 1 in the reference grid.
                float m0[3], m1[3];
                passages[n].Modele(x, y, zero[n], m0);
                passages[n].Modele(x, y, un[n], m1);
                const float r0 = passages[n].Profondeur(m0), r1 = passages[n].Profondeur(m1);
                p = Pixel{x, y, r0, r1 - r0};
            }
        }
    m_fZmin = zmin;
    m_fZmax = zmax;
    m_nLargeur = image.largeur;
    m_nHauteur = image.hauteur;
    m_bCadre = true;
    return true;
}
