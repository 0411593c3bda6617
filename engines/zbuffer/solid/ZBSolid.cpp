/*
 * Keeps a solid's surfaces as per-pixel depth lists, chained by 16-bit index through one entry
 * array in each tile. Dimensionne lays out the tiles, InserePoint fills the lists in depth order,
 * and Soustrait merges the lists of two tiles over the same pixels. Soustrait relies on row
 * summaries and depth ranges that insertion does not update, so CalculeLigne and then
 * CalculeBornes must run in between. A tile has no arrays until its first entry, and HasStockage
 * tells the two states apart.
 */
#include "engines/zbuffer/solid/ZBSolid.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "machine/state/EtatGammeCourante.h"

namespace {

// The empty range is inverted, so the first real depth replaces both ends and an empty tile fails
// Soustrait's overlap test.
constexpr float VIDE_MIN = 100001.0f;
constexpr float VIDE_MAX = -100001.0f;
constexpr int32_t PROPRIETAIRE_LIBERE = -2;
// Indices and counters are int16_t, which caps the slots of a tile.
constexpr int MAX_ENTREES = 32767;

} // namespace

bool ZBTuileSolide::Initialise(int ax0, int ay0, int aw, int ah)
{
    x0 = int16_t(ax0);
    y0 = int16_t(ay0);
    w = int16_t(aw);
    h = int16_t(ah);
    x1 = int16_t(ax0 + aw);
    y1 = int16_t(ay0 + ah);
    m_modifie = 0;
    m_profondeurMin = VIDE_MIN;
    m_profondeurMax = VIDE_MAX;
    m_nUtilises = m_nCapacite = m_nHautLibre = m_nCapaciteLibre = 0;
    m_tetes.clear();
    m_entrees.clear();
    m_pileLibre.clear();
    m_lignes.clear();
    m_couleurs.clear();
    m_profondeurs.clear();
    m_liens[0].clear();
    m_liens[1].clear();
    return aw * ah > 5000;
}

// Freed slots are reused first, the latest freed before the others; m_nUtilises is a high-water
// mark that freeing does not lower. A slot may hold old contents, so the caller overwrites it.
// Growth can move m_entrees: take references into it after this call.
int ZBTuileSolide::AlloueEntree()
{
    if (m_nHautLibre > 0) {
        m_modifie = 1;
        return m_pileLibre[size_t(--m_nHautLibre)];
    }
    try {
        if (m_nCapacite == 0) {
            // One span (two entries) a pixel plus ten spare: a full 18 x 18 tile starts with 658
            // slots.
            const int capacite = w * h * 2 + 10;
            m_entrees.assign(size_t(capacite), TYPE_RECZONE_2());
            m_nCapacite = int16_t(capacite);
            m_tetes.assign(size_t(w) * size_t(h), -1);
            m_couleurs.assign(size_t(w) * size_t(h) * 3, 0);
            m_profondeurs.assign(size_t(w) * size_t(h), 0.0f);
            m_lignes.assign(size_t(h), Ligne{0, 0.0f, 0.0f});
        }
        if (m_nUtilises == m_nCapacite) {
            // From 658 slots, steps of 100 reach 32758; the next would be 32858, past the limit,
            // so the request fails.
            if (int(m_nCapacite) + 100 > MAX_ENTREES) return -1;
            m_nCapacite = int16_t(m_nCapacite + 100);
            m_entrees.resize(size_t(m_nCapacite));
            // Growth clears the zone of the existing entries too, so labels written earlier do not
            // survive it.
            for (TYPE_RECZONE_2& e : m_entrees) e.zone = 0;
        }
    } catch (const std::bad_alloc&) {
        m_nCapacite = 0;
        return -1;
    }
    m_modifie = 1;
    return m_nUtilises++;
}

// Does not unlink the entry: the caller repairs the list around it. Its suivant stays readable
// until the slot is reused.
void ZBTuileSolide::LibereEntree(int index)
{
    if (m_nCapaciteLibre == 0) {
        m_pileLibre.assign(size_t(w) * size_t(h), 0);
        m_nCapaciteLibre = int16_t(w * h);
    }
    // A full stack drops the index: the slot stays out of use until the tile is emptied.
    if (m_nHautLibre < m_nCapaciteLibre) m_pileLibre[size_t(m_nHautLibre++)] = int16_t(index);
    if (index >= 0 && index < int(m_entrees.size())) m_entrees[size_t(index)].proprietaire = PROPRIETAIRE_LIBERE;
    m_modifie = 1;
}

// The zero capacity makes the next AlloueEntree build the arrays again; the rectangle and depth
// range stay as they were.
void ZBTuileSolide::Libere()
{
    m_entrees = {};
    m_pileLibre = {};
    m_tetes = {};
    m_lignes = {};
    m_couleurs = {};
    m_profondeurs = {};
    m_liens[0] = {};
    m_liens[1] = {};
    m_nUtilises = m_nCapacite = m_nHautLibre = m_nCapaciteLibre = 0;
}

void ZBTuileSolide::Vide()
{
    m_nUtilises = 0;
    std::fill(m_tetes.begin(), m_tetes.end(), int16_t(-1));
    // Rows claim entries but with min above max, so Soustrait passes over them until CalculeLigne
    // has run.
    for (Ligne& l : m_lignes) l = Ligne{1, 100000.0f, -100000.0f};
    m_nHautLibre = 0;
}

// Relies on lists sorted largest first: the head gives a pixel's maximum and the tail its minimum.
// Lists 9, 4 and 7, 2 give the row max 9, min 2.
void ZBTuileSolide::CalculeLigne(int ligne)
{
    if (ligne < 0 || ligne >= int(m_lignes.size())) return;
    Ligne& l = m_lignes[size_t(ligne)];
    l = Ligne{0, VIDE_MIN, VIDE_MAX};
    for (int x = 0; x < w; ++x) {
        int i = m_tetes[size_t(ligne * w + x)];
        if (i < 0) continue;
        l.entrees = 1;
        l.max = std::max(l.max, m_entrees[size_t(i)].profondeur);
        while (m_entrees[size_t(i)].suivant >= 0) i = m_entrees[size_t(i)].suivant;
        l.min = std::min(l.min, m_entrees[size_t(i)].profondeur);
    }
}

// Walks both lists from the viewer inwards, nA and nB counting the surfaces passed; an odd count
// means inside that solid's material. Material 10..2 less 7..4 gives 10, 7, 4, 2; less 12..5 it
// gives 5, 2. The other tile is only read, and the rendered colours and depths here are not
// refreshed.
int ZBTuileSolide::Soustrait(const ZBTuileSolide& b, float tolerance)
{
    int alertes = 0;
    if (m_nUtilises == 0 || b.m_nUtilises == 0 || !HasStockage() || !b.HasStockage()) return 0;
    if (b.m_profondeurMax < m_profondeurMin || b.m_profondeurMin > m_profondeurMax) return 0;
    bool change = false;
    for (int r = 0; r < h && r < b.h; ++r) {
        const Ligne& la = m_lignes[size_t(r)];
        const Ligne& lb = b.m_lignes[size_t(r)];
        if (!la.entrees || !lb.entrees || !(lb.min < la.max) || !(lb.max > la.min)) continue;
        bool ligneChangee = false;
        for (int c = 0; c < w && c < b.w; ++c) {
            int16_t& tete = m_tetes[size_t(r * w + c)];
            int a = tete, e = b.m_tetes[size_t(r * b.w + c)];
            if (a < 0 || e < 0) continue;
            // avant remembers the kept entry before precedent, so that one copied face can be
            // taken back.
            int precedent = -1, avant = -1, nA = 0, nB = 0;
            bool precedentCopie = false; // the last kept entry is one of the other's
            // Links an entry of this tile after the last one kept.
            auto lie = [&](int i) {
                if (precedent < 0)
                    tete = int16_t(i);
                else
                    m_entrees[size_t(precedent)].suivant = int16_t(i);
                avant = precedent;
                precedent = i;
                precedentCopie = false;
            };
            while (a >= 0 && e >= 0) {
                const float za = m_entrees[size_t(a)].profondeur;
                const TYPE_RECZONE_2& eb = b.m_entrees[size_t(e)];
                // Tested before the ordering, so two depths within the tolerance count as one
                // surface whichever is larger.
                if (std::fabs(eb.profondeur - za) < tolerance) {
                    // Coincident surfaces: both enter or both leave, and the face goes.
                    const int suivant = m_entrees[size_t(a)].suivant;
                    // Equal parity means both solids lie on the same side: 10..2 less 10..6 drops
                    // the shared 10 and leaves 6, 2. With unequal parity they only touch, as 10..5
                    // and 5..1 do at 5, and this tile's face stays.
                    if (nA % 2 == nB % 2) {
                        LibereEntree(a);
                        ligneChangee = true;
                    } else {
                        lie(a);
                    }
                    a = suivant;
                    e = eb.suivant;
                    ++nA;
                    ++nB;
                } else if (eb.profondeur > za) {
                    // Material 10..0 less 8..5 and 5..2: the first 5 was copied in, the second
                    // takes it out again, leaving 10, 8, 2, 0.
                    if (nA % 2 == 1 && precedentCopie &&
                        std::fabs(m_entrees[size_t(precedent)].profondeur - eb.profondeur) < tolerance) {
                        // The other leaves and enters again at one depth (pieces that touch):
                        // no face there, and no span of no thickness between the two.
                        if (m_entrees[size_t(precedent)].drapeaux != 0) --alertes;
                        LibereEntree(precedent);
                        precedent = avant;
                        // One step back is enough: precedentCopie is now false, and only linking
                        // another copy can set it again.
                        avant = -1;
                        precedentCopie = false;
                        if (precedent < 0) tete = -1;
                        ligneChangee = true;
                    } else if (nA % 2 == 1) {
                        // The other's surface inside this material becomes one of its faces.
                        if (eb.drapeaux != 0) ++alertes;
                        const int n = AlloueEntree();
                        if (n >= 0) {
                            // The copy brings a suivant that indexes the other tile; the next
                            // link, or the one after the loop, replaces it. The row's range needs
                            // no update for this face, as it lies between surfaces of this tile.
                            m_entrees[size_t(n)] = eb;
                            lie(n);
                            precedentCopie = true;
                        }
                    }
                    e = eb.suivant;
                    ++nB;
                } else {
                    const int suivant = m_entrees[size_t(a)].suivant;
                    if (nB % 2 == 0) {
                        lie(a);
                    } else {
                        LibereEntree(a);
                        ligneChangee = true;
                    }
                    a = suivant;
                    ++nA;
                }
            }
            // Once the other's spans are all closed, the rest of this list is still chained and
            // one link keeps it whole.
            const int reste = nB % 2 == 1 ? -1 : a;
            if (precedent < 0)
                tete = int16_t(reste);
            else
                m_entrees[size_t(precedent)].suivant = int16_t(reste);
        }
        if (ligneChangee) {
            CalculeLigne(r);
            change = true;
        }
    }
    // CalculeBornes reads the row summaries, so it must follow the CalculeLigne calls above.
    if (change && CalculeBornes()) Libere();
    return alertes;
}

// Goes by the rows because m_nUtilises still counts freed slots. The early return leaves the old
// depth range in place.
bool ZBTuileSolide::CalculeBornes()
{
    if (m_nUtilises == 0 || m_lignes.empty()) return true;
    m_profondeurMin = VIDE_MIN;
    m_profondeurMax = VIDE_MAX;
    bool vide = true;
    for (const Ligne& l : m_lignes) {
        if (!l.entrees) continue;
        vide = false;
        m_profondeurMin = std::min(m_profondeurMin, l.min);
        m_profondeurMax = std::max(m_profondeurMax, l.max);
    }
    return vide;
}

bool ZBTuileSolide::Copie(ZBTuileSolide& d, int sens) const
{
    d.m_modifie = m_modifie;
    d.x0 = x0;
    d.y0 = y0;
    d.x1 = x1;
    d.y1 = y1;
    d.w = w;
    d.h = h;
    d.m_profondeurMin = m_profondeurMin;
    d.m_profondeurMax = m_profondeurMax;
    d.m_nUtilises = m_nUtilises;
    d.m_nHautLibre = m_nHautLibre;
    if (m_tetes.empty() || m_nUtilises == 0) {
        d.m_nUtilises = 0;
        return false;
    }
    try {
        constexpr size_t plein = size_t(ZBSolid::TAILLE_TUILE) * ZBSolid::TAILLE_TUILE;
        if (d.m_tetes.empty()) {
            d.m_tetes.assign(plein, -1);
            d.m_couleurs.assign(plein * 3, 0);
            d.m_profondeurs.assign(plein, 0.0f);
        }
        for (size_t p = 0; p < m_tetes.size(); ++p) {
            int i = m_tetes[p];
            d.m_tetes[p] = int16_t(i);
            if (i < 0) {
                for (int c = 0; c < 3; ++c) d.m_couleurs[3 * p + size_t(c)] = m_couleurs[3 * p + size_t(c)];
                d.m_profondeurs[p] = m_profondeurs[p];
                continue;
            }
            // Seen from behind, the copy's head becomes the last entry, so its list holds that
            // entry alone.
            if (sens == -1)
                while (m_entrees[size_t(i)].suivant >= 0) i = m_entrees[size_t(i)].suivant;
            const TYPE_RECZONE_2& e = m_entrees[size_t(i)];
            d.m_tetes[p] = int16_t(i);
            // Each colour byte is scaled by shade/256: 200 at shade 128 gives 100, and at full
            // shade 255 gives 199.
            for (int c = 0; c < 3; ++c)
                d.m_couleurs[3 * p + size_t(c)] = uint8_t((((e.couleur >> (8 * (2 - c))) & 0xFFu) * e.ombre) >> 8);
            // The sign flip keeps larger meaning nearer when the view is reversed.
            d.m_profondeurs[p] = float(sens) * e.profondeur;
        }
        if (d.m_nCapacite < m_nCapacite) {
            d.m_entrees.assign(size_t(m_nCapacite), TYPE_RECZONE_2());
            d.m_nCapacite = m_nCapacite;
        }
        std::copy(m_entrees.begin(), m_entrees.begin() + m_nUtilises, d.m_entrees.begin());
        d.m_pileLibre.assign(m_pileLibre.begin(), m_pileLibre.end());
        d.m_nCapaciteLibre = m_nCapaciteLibre;
        if (d.m_lignes.empty()) d.m_lignes.assign(size_t(ZBSolid::TAILLE_TUILE), Ligne{});
        std::copy(m_lignes.begin(), m_lignes.end(), d.m_lignes.begin());
    } catch (const std::bad_alloc&) {
        return true;
    }
    return false;
}

ZBVueOutil::ZBVueOutil() : m_pSolide(new ZBSolid)
{
    m_tuile.Initialise(0, 0, ZBSolid::TAILLE_TUILE, ZBSolid::TAILLE_TUILE);
    // Storage comes only with a first entry, so one is taken and emptied at once to have the
    // arrays ready.
    if (m_tuile.AlloueEntree() >= 0) m_tuile.Vide();
}

ZBVueOutil::~ZBVueOutil()
{
    // The solid is owned here; m_pOutil is not deleted.
    delete m_pSolide;
    m_tuile.Libere();
}

// The inverted box lets the first EtendBoite set both corners.
ZBSolid::ZBSolid() : m_boiteMin(1e8f, 1e8f, 1e8f), m_boiteMax(-1e8f, -1e8f, -1e8f) {}

ZBSolid::~ZBSolid() { LibereTuiles(); }

// The cut planes are kept by pointer, so they must outlive their use here. The deviation buffer
// goes with the old tiles and needs AlloueEcarts again.
void ZBSolid::Dimensionne(const ZBCoupesSolide* plansCoupe, int valeurPlans, const NCRepere3D& repere, int largeur,
                          int hauteur, int type, int indexMachine)
{
    m_pPlansCoupe = plansCoupe;
    m_nValeurPlans = valeurPlans;
    LibereTuiles();
    m_nLargeur = largeur;
    m_nHauteur = hauteur;
    // Rounds up: 100 pixels take 6 tiles, the last 100 - 90 = 10 wide.
    m_nTuilesX = largeur / TAILLE_TUILE + (largeur % TAILLE_TUILE ? 1 : 0);
    m_nTuilesY = hauteur / TAILLE_TUILE + (hauteur % TAILLE_TUILE ? 1 : 0);
    m_repere = repere;
    m_inverse = repere.Inverse();
    // A unit model vector along the grid's x axis, carried back into the grid, measures pixels per
    // model unit: a frame scaling by 4 gives 4.
    NCVecteur3D d = m_inverse.TourneVecteur(NCVecteur3D(1, 0, 0));
    d.Normalise();
    m_fEchelle = repere.TourneVecteur(d).Norme();
    m_boiteMin = NCVecteur3D(1e8f, 1e8f, 1e8f);
    m_boiteMax = NCVecteur3D(-1e8f, -1e8f, -1e8f);
    m_nType = type;
    m_nIndexMachine = indexMachine;
    NCTab<NCMachineMove*> machines;
    ListeMachinesEnCours(machines);
    // As unsigned, a negative index becomes huge and gives null like one past the end.
    m_pMachine = unsigned(indexMachine) < machines.GetNombre() ? machines.GetElements()[indexMachine] : nullptr;
    m_tuiles.assign(size_t(m_nTuilesX) * size_t(m_nTuilesY), ZBTuileSolide());
    for (int j = 0; j < m_nTuilesY; ++j)
        for (int i = 0; i < m_nTuilesX; ++i) {
            const int w = i == m_nTuilesX - 1 ? largeur - TAILLE_TUILE * i : TAILLE_TUILE;
            const int h = j == m_nTuilesY - 1 ? hauteur - TAILLE_TUILE * j : TAILLE_TUILE;
            m_tuiles[size_t(i + j * m_nTuilesX)].Initialise(TAILLE_TUILE * i, TAILLE_TUILE * j, w, h);
        }
    m_rectangle[0] = largeur;
    m_rectangle[1] = hauteur;
    m_rectangle[2] = m_rectangle[3] = 0;
}

void ZBSolid::CopieGrille(const ZBSolid& autre)
{
    const NCVecteur3D min = autre.m_boiteMin, max = autre.m_boiteMax;
    Dimensionne(autre.m_pPlansCoupe, autre.m_nValeurPlans, autre.m_repere, autre.m_nLargeur, autre.m_nHauteur,
                autre.m_nType, autre.m_nIndexMachine);
    // Put back afterwards because Dimensionne resets the box.
    m_boiteMin = min;
    m_boiteMax = max;
}

// The sizes stay, so no pixel may be looked up until Dimensionne has made new tiles.
void ZBSolid::LibereTuiles()
{
    for (ZBTuileSolide& t : m_tuiles) t.Libere();
    m_tuiles.clear();
    m_ecarts.clear();
}

// The bounding box and the deviations are left as they are.
void ZBSolid::Vide()
{
    for (ZBTuileSolide& t : m_tuiles)
        if (t.HasStockage()) t.Vide();
    m_rectangle[0] = m_nLargeur;
    m_rectangle[1] = m_nHauteur;
    m_rectangle[2] = m_rectangle[3] = 0;
}

ZBTuileSolide* ZBSolid::GetTuile(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_nLargeur || y >= m_nHauteur) return nullptr;
    // With 6 tiles across, pixel (40, 20) is in column 2, row 1: tile 8.
    return &m_tuiles[size_t((y / TAILLE_TUILE) * m_nTuilesX + x / TAILLE_TUILE)];
}

const ZBTuileSolide* ZBSolid::GetTuile(int x, int y) const { return const_cast<ZBSolid*>(this)->GetTuile(x, y); }

// A point outside the grid, or one for which no slot can be had, is dropped silently.
void ZBSolid::InserePoint(int x, int y, const TYPE_RECZONE_2& entree)
{
    ZBTuileSolide* t = GetTuile(x, y);
    if (!t) return;
    // Must come before the link is taken, since it may create or move the arrays the link points
    // into.
    const int index = t->AlloueEntree();
    if (index < 0) return;
    int16_t* lien = &t->m_tetes[size_t((y % TAILLE_TUILE) * t->w + x % TAILLE_TUILE)];
    while (*lien != -1 && entree.profondeur < t->m_entrees[size_t(*lien)].profondeur)
        lien = &t->m_entrees[size_t(*lien)].suivant;
    TYPE_RECZONE_2& e = t->m_entrees[size_t(index)];
    e = entree;
    e.suivant = *lien;
    *lien = int16_t(index);
}

void ZBSolid::AlloueEcarts() { m_ecarts.assign(size_t(m_nLargeur) * size_t(m_nHauteur), 0.0f); }

// Changes the entries only; the rendered colours keep the old value until the tiles are rendered
// again.
void ZBSolid::SetCouleur(uint32_t couleur)
{
    for (ZBTuileSolide& t : m_tuiles)
        for (int i = 0; t.HasStockage() && i < t.m_nUtilises; ++i) t.m_entrees[size_t(i)].couleur = couleur;
}

// The pointer holds only until the tile's entry array grows or is released.
const TYPE_RECZONE_2* ZBSolid::GetEntree(int x, int y) const
{
    const ZBTuileSolide* t = GetTuile(x, y);
    if (!t || !t->HasStockage()) return nullptr;
    // Rows step by the tile's own width: in a grid 100 wide, pixel (95, 20) is at 2 * 10 + 5 = 25
    // of its tile.
    const int i = t->m_tetes[size_t((y % TAILLE_TUILE) * t->w + x % TAILLE_TUILE)];
    return i < 0 ? nullptr : &t->m_entrees[size_t(i)];
}

std::vector<TYPE_RECZONE_2> ZBSolid::GetEntrees(int x, int y) const
{
    std::vector<TYPE_RECZONE_2> r;
    const ZBTuileSolide* t = GetTuile(x, y);
    if (!t || !t->HasStockage()) return r;
    for (int i = t->m_tetes[size_t((y % TAILLE_TUILE) * t->w + x % TAILLE_TUILE)]; i >= 0;
         i = t->m_entrees[size_t(i)].suivant)
        r.push_back(t->m_entrees[size_t(i)]);
    return r;
}

// Ranks start at 0, so with closed spans even ranks are near faces and odd ranks far ones.
bool ZBSolid::GetPoint(int x, int y, NCVecteur3D& point, int n) const
{
    const ZBTuileSolide* t = GetTuile(int(unsigned(x)), int(unsigned(y)));
    if (!t || !t->HasStockage()) return false;
    int i = t->m_tetes[size_t((y % TAILLE_TUILE) * t->w + x % TAILLE_TUILE)];
    for (int k = 0; k < n && i >= 0; ++k) i = t->m_entrees[size_t(i)].suivant;
    if (i < 0) return false;
    point = m_inverse.TransformePoint(NCVecteur3D(float(x), float(y), t->m_entrees[size_t(i)].profondeur));
    return true;
}

// Before anything widens it, the box comes back inverted, with min above max.
NCBoite3D ZBSolid::GetBoite() const
{
    NCBoite3D b;
    b.m_Min = m_boiteMin;
    b.m_Max = m_boiteMax;
    return b;
}

void ZBSolid::EtendBoite(const NCVecteur3D& p)
{
    m_boiteMin = NCVecteur3D(std::min(m_boiteMin.x, p.x), std::min(m_boiteMin.y, p.y), std::min(m_boiteMin.z, p.z));
    m_boiteMax = NCVecteur3D(std::max(m_boiteMax.x, p.x), std::max(m_boiteMax.y, p.y), std::max(m_boiteMax.z, p.z));
}

// From the empty (W, H, 0, 0), a first point (5, 7) gives (5, 7, 5, 7); both ends are inclusive.
void ZBSolid::EtendRectangle(int x, int y)
{
    m_rectangle[0] = std::min(m_rectangle[0], x);
    m_rectangle[1] = std::min(m_rectangle[1], y);
    m_rectangle[2] = std::max(m_rectangle[2], x);
    m_rectangle[3] = std::max(m_rectangle[3], y);
}
