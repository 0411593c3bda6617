// The zone analysis of a solid: its spans joined into connected zones, measured against the
// part.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engines/zbuffer/solid/ZBSolid.h"
#include "scene/objects/NCObjet.h"

namespace {

constexpr int32_t PROPRIETAIRE_LIBERE = -2; // the owner of a freed slot
constexpr uint8_t ZONE_AUCUNE = 255;        // the label of an entry in no zone

// One span of a pixel: its two entries and depths (near above far).
struct Intervalle {
    // pres and loin index tuile->m_entrees, so a span stays valid only while that tile's entries
    // are neither freed nor relinked.
    int x, y;
    ZBTuileSolide* tuile;
    int pres, loin;
    float haut, bas;
};

// A root is its own parent. Each step also points an entry at its grandparent, which shortens
// later searches: in the chain 3, 2, 1, 0, a search from 3 sets parent[3] to 1, moves to 1 and
// returns 0.
int Racine(std::vector<int>& parent, int i)
{
    while (parent[size_t(i)] != i) {
        parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
        i = parent[size_t(i)];
    }
    return i;
}

} // namespace

// Collects the spans, joins those that overlap between neighbouring pixels, then adds each span to
// the zone of its root. The entries are labelled on the way, which is what MasqueZone later relies
// on. A null piece skips only the deviation.
void ZBSolid::AnalyseZones(NCObjet* piece)
{
    m_zones.clear();
    // Labels of an earlier analysis go first, since entries that end up in no span are not written
    // again below.
    for (ZBTuileSolide& t : m_tuiles)
        for (int i = 0; t.HasStockage() && i < t.m_nUtilises; ++i) t.m_entrees[size_t(i)].zone = ZONE_AUCUNE;
    std::vector<Intervalle> spans;
    // The first span of each pixel and how many it has.
    std::vector<int> debut(size_t(m_nLargeur) * size_t(m_nHauteur), 0), nombre(debut.size(), 0);
    for (int y = 0; y < m_nHauteur; ++y)
        for (int x = 0; x < m_nLargeur; ++x) {
            ZBTuileSolide* t = GetTuile(x, y);
            const size_t q = size_t(y) * size_t(m_nLargeur) + size_t(x);
            // Set even for a pixel without storage, whose count of 0 then makes the joining loops
            // empty.
            debut[q] = int(spans.size());
            if (!t || !t->HasStockage()) continue;
            int i = t->m_tetes[size_t((y % TAILLE_TUILE) * t->w + x % TAILLE_TUILE)];
            // The list is read two entries at a time, near then far; a last entry without a
            // partner is dropped.
            while (i >= 0) {
                const int j = t->m_entrees[size_t(i)].suivant;
                if (j < 0) break;
                const float haut = t->m_entrees[size_t(i)].profondeur, bas = t->m_entrees[size_t(j)].profondeur;
                // Pairs thinner than this, or with the far entry above the near one, make no span
                // and keep ZONE_AUCUNE.
                if (haut - bas >= 0.001f) {
                    spans.push_back({x, y, t, i, j, haut, bas});
                    ++nombre[q];
                }
                i = t->m_entrees[size_t(j)].suivant;
            }
        }
    std::vector<int> parent(spans.size());
    std::iota(parent.begin(), parent.end(), 0);
    // The overlap is strict: spans 10 to 6 and 7 to 2 join, but 10 to 6 and 6 to 2 only touch and
    // stay apart.
    auto joint = [&](size_t p, size_t q) {
        for (int a = debut[p]; a < debut[p] + nombre[p]; ++a)
            for (int b = debut[q]; b < debut[q] + nombre[q]; ++b)
                if (spans[size_t(a)].haut > spans[size_t(b)].bas && spans[size_t(b)].haut > spans[size_t(a)].bas)
                    parent[size_t(Racine(parent, a))] = Racine(parent, b);
    };
    for (int y = 0; y < m_nHauteur; ++y)
        for (int x = 0; x < m_nLargeur; ++x) {
            const size_t q = size_t(y) * size_t(m_nLargeur) + size_t(x);
            if (!nombre[q]) continue;
            // Looking right and down meets each pair of side neighbours once. Diagonal pixels join
            // only through others.
            if (x + 1 < m_nLargeur) joint(q, q + 1);
            if (y + 1 < m_nHauteur) joint(q, q + size_t(m_nLargeur));
        }
    // Model lengths of the grid's units: a pixel's area times a depth step, and a depth step.
    const NCVecteur3D ex = m_inverse.TourneVecteur(NCVecteur3D(1, 0, 0)),
                      ey = m_inverse.TourneVecteur(NCVecteur3D(0, 1, 0)),
                      ez = m_inverse.TourneVecteur(NCVecteur3D(0, 0, 1));
    // The absolute value keeps volumes positive in a mirrored frame. With perpendicular axes 0.5
    // long, cellule is 0.125 and a span 20 deep adds 2.5.
    const double cellule = std::fabs(double(ex.ProduitScalaire(ey.ProduitVectoriel(ez))));
    const float pas = ez.Norme();
    // Indexed by root, so it can be filled only once every join is done.
    std::vector<int> numero(spans.size(), -1);
    for (size_t i = 0; i < spans.size(); ++i) {
        const int r = Racine(parent, int(i));
        if (numero[size_t(r)] < 0) {
            numero[size_t(r)] = int(m_zones.size());
            m_zones.emplace_back();
            m_zones.back().etiquette = numero[size_t(r)];
            // Inverted bounds, so that the first point sets both.
            m_zones.back().min = NCVecteur3D(1e30f, 1e30f, 1e30f);
            m_zones.back().max = NCVecteur3D(-1e30f, -1e30f, -1e30f);
        }
        const Intervalle& s = spans[i];
        // Taken after emplace_back, which may move the zones already stored.
        Zone& z = m_zones[size_t(numero[size_t(r)])];
        // Labels are one byte and the last value marks no zone: zones past it keep no label.
        const uint8_t etiquette = numero[size_t(r)] < ZONE_AUCUNE ? uint8_t(numero[size_t(r)]) : ZONE_AUCUNE;
        s.tuile->m_entrees[size_t(s.pres)].zone = s.tuile->m_entrees[size_t(s.loin)].zone = etiquette;
        ++z.pixels;
        z.volume += cellule * double(s.haut - s.bas);
        z.epaisseur = std::max(z.epaisseur, (s.haut - s.bas) * pas);
        const NCVecteur3D haut = m_inverse.TransformePoint(NCVecteur3D(float(s.x), float(s.y), s.haut));
        const NCVecteur3D bas = m_inverse.TransformePoint(NCVecteur3D(float(s.x), float(s.y), s.bas));
        for (const NCVecteur3D& p : {haut, bas}) {
            z.min = NCVecteur3D(std::min(z.min.x, p.x), std::min(z.min.y, p.y), std::min(z.min.z, p.z));
            z.max = NCVecteur3D(std::max(z.max.x, p.x), std::max(z.max.y, p.y), std::max(z.max.z, p.z));
        }
        NCVecteur3D proche, normale;
        // Only the far end of the span is measured. Without a piece or a point found, ecart and
        // point are left as they are.
        if (piece && piece->PointLePlusProche(bas, proche, normale, 1e6f)) {
            const float d = bas.Distance(proche);
            if (d > z.ecart) {
                z.ecart = d;
                z.point = bas;
            }
        }
    }
    // Labels follow the zones' order of discovery, which each zone keeps; the list is given
    // largest first.
    std::stable_sort(m_zones.begin(), m_zones.end(), [](const Zone& a, const Zone& b) { return a.volume > b.volume; });
}

// Works on the labels of the last AnalyseZones, so it takes a zone's etiquette and not its place
// in the sorted list. The range test also stops the cast from wrapping: 300 would become 44.
void ZBSolid::MasqueZone(int etiquette, bool masque)
{
    // Labels are one byte and the last value marks no zone.
    if (etiquette < 0 || etiquette >= ZONE_AUCUNE) return;
    for (ZBTuileSolide& t : m_tuiles) {
        bool change = false;
        for (int i = 0; t.HasStockage() && i < t.m_nUtilises; ++i) {
            TYPE_RECZONE_2& e = t.m_entrees[size_t(i)];
            // The loop runs over storage, not over the pixel lists, so it meets freed slots too.
            // Flags of 255 are left whole, as clearing bit 0 would turn them into 254.
            if (e.proprietaire == PROPRIETAIRE_LIBERE || e.zone != uint8_t(etiquette) || e.drapeaux == 255) continue;
            const uint8_t drapeaux = masque ? uint8_t(e.drapeaux | 1u) : uint8_t(e.drapeaux & ~1u);
            change = change || drapeaux != e.drapeaux;
            e.drapeaux = drapeaux;
        }
        if (change) Colorie(t, true);
    }
}

// Returns the number of entries removed, two for each pair.
int ZBSolid::SupprimePairesNulles()
{
    int retirees = 0;
    for (ZBTuileSolide& t : m_tuiles)
        for (int16_t& tete : t.m_tetes) {
            int precedente = -1;
            for (int i = tete; i >= 0;) {
                const int j = t.m_entrees[size_t(i)].suivant;
                if (j < 0) break;
                if (std::fabs(t.m_entrees[size_t(j)].profondeur - t.m_entrees[size_t(i)].profondeur) >= 0.001f) {
                    // Advances by one entry, not by a pair, so gaps between spans are tested too:
                    // depths 20, 15, 15, 10 become the single span 20 to 10.
                    precedente = i;
                    i = j;
                    continue;
                }
                // Read before the pair is freed; -1 here ends the list, or empties the pixel if
                // the pair came first.
                const int apres = t.m_entrees[size_t(j)].suivant;
                if (precedente < 0)
                    tete = int16_t(apres);
                else
                    t.m_entrees[size_t(precedente)].suivant = int16_t(apres);
                t.LibereEntree(i);
                t.LibereEntree(j);
                retirees += 2;
                i = apres;
            }
        }
    if (retirees) Recolore(true, m_nSens);
    return retirees;
}

// Sums the cross products of neighbouring directions around the pixel. On failure normale is left
// untouched.
bool ZBSolid::NormalePixel(int x, int y, int n, NCVecteur3D& normale) const
{
    NCVecteur3D centre;
    if (!GetPoint(x, y, centre, n)) return false;
    static constexpr int anneau[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    NCVecteur3D v[8];
    bool present[8] = {};
    int nombre = 0;
    for (int k = 0; k < 8; ++k) {
        const int px = x + anneau[k][0], py = y + anneau[k][1];
        NCVecteur3D p;
        if (px < 0 || py < 0 || px >= m_nLargeur || py >= m_nHauteur || !GetPoint(px, py, p, n)) continue;
        v[k] = p - centre;
        // A neighbour that coincides with the centre gives no direction.
        present[k] = v[k].Norme() > 1e-5f;
        nombre += present[k] ? 1 : 0;
    }
    if (nombre < 2) return false;
    NCVecteur3D somme;
    // The modulo closes the ring. On a flat unit grid each of the eight products is (0, 0, 1),
    // which sum to (0, 0, 8). Two neighbours that are not adjacent give zero, caught by the length
    // test below.
    for (int k = 0; k < 8; ++k)
        if (present[k] && present[(k + 1) % 8]) somme = somme + v[k].ProduitVectoriel(v[(k + 1) % 8]);
    // The ring turns from the grid's x towards its y: the normal of the grid's depth axis,
    // taken into model space with the frame's own handedness.
    const NCVecteur3D profondeur = m_inverse.TourneVecteur(NCVecteur3D(0, 0, 1));
    if (somme.ProduitScalaire(profondeur) * float(m_nSens < 0 ? -1 : 1) < 0.0f) somme = -somme;
    if (somme.Norme() < 1e-12f) return false;
    normale = somme * (1.0f / somme.Norme());
    return true;
}

// Entries leave one by one with no check of pairing, so whoever sets bit 0 must set it on both
// ends of a span.
int ZBSolid::SupprimeMasques()
{
    int retirees = 0;
    for (ZBTuileSolide& t : m_tuiles)
        for (int16_t& tete : t.m_tetes) {
            int precedente = -1;
            for (int i = tete; i >= 0;) {
                TYPE_RECZONE_2& e = t.m_entrees[size_t(i)];
                const int suivante = e.suivant;
                if ((e.drapeaux & 1u) && e.drapeaux != 255) {
                    if (precedente < 0)
                        tete = int16_t(suivante);
                    else
                        t.m_entrees[size_t(precedente)].suivant = int16_t(suivante);
                    t.LibereEntree(i);
                    ++retirees;
                } else {
                    // Moves only past kept entries, so a run of removed ones is bridged: in A, B,
                    // C, D with B and C hidden, A is linked to C, then to D.
                    precedente = i;
                }
                i = suivante;
            }
        }
    if (retirees) Recolore(true, m_nSens);
    return retirees;
}
