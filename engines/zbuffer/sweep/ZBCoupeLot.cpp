#include "engines/zbuffer/sweep/ZBCoupeLot.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayageExact.h"
#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

namespace {

// Closed-form cuts gathered before the threads take them: enough for the threads' start to cost
// little beside the cuts, and for the regions they touch to keep every thread busy.
constexpr size_t TAILLE_LOT = 2048;
// The side of a region in tiles: a region is one task, its tiles cut move after move.
constexpr int COTE_REGION = 4;

// What a batch's move did, gathered over the regions it met.
enum { TOUCHE = 1, ALERTE = 2 };

// A closed-form cut waiting in the batch: the move's index, its box in grid coordinates and
// the tiles its cut or its box can reach.
struct CoupeEnAttente {
    ZBCoupePreparee coupe;
    int indice;
    float gmin[3], gmax[3];
    ZBRegionTuiles tuiles;
};

// The regions a batch reaches, each with its moves in their order (a counting sort).
struct Regions {
    int colonnes = 0, rangees = 0;
    std::vector<int> debuts, mouvements, taches;

    void Construit(const ZBGrilleTuiles* g, const std::vector<CoupeEnAttente>& lot)
    {
        colonnes = (g->tuilesX + COTE_REGION - 1) / COTE_REGION;
        rangees = (g->tuilesY + COTE_REGION - 1) / COTE_REGION;
        debuts.assign(size_t(colonnes * rangees + 1), 0);
        auto parcourt = [&](auto&& f) {
            for (int i = 0; i < int(lot.size()); ++i) {
                const ZBRegionTuiles& t = lot[size_t(i)].tuiles;
                for (int ry = t.y0 / COTE_REGION; ry <= (t.y1 - 1) / COTE_REGION; ++ry)
                    for (int rx = t.x0 / COTE_REGION; rx <= (t.x1 - 1) / COTE_REGION; ++rx) f(rx + ry * colonnes, i);
            }
        };
        parcourt([&](int r, int) { ++debuts[size_t(r + 1)]; });
        for (size_t r = 1; r < debuts.size(); ++r) debuts[r] += debuts[r - 1];
        mouvements.resize(size_t(debuts.back()));
        std::vector<int> curseurs(debuts.begin(), debuts.end() - 1);
        parcourt([&](int r, int i) { mouvements[size_t(curseurs[size_t(r)]++)] = i; });
        taches.clear();
        for (int r = 0; r < colonnes * rangees; ++r)
            if (debuts[size_t(r + 1)] > debuts[size_t(r)]) taches.push_back(r);
    }
    ZBRegionTuiles Region(int r) const
    {
        const int rx = r % colonnes, ry = r / colonnes;
        return ZBRegionTuiles{rx * COTE_REGION, ry * COTE_REGION, (rx + 1) * COTE_REGION, (ry + 1) * COTE_REGION};
    }
};

} // namespace

int ZBCoupeLot(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBOutilBalaye* o, const ZBMouvementLot* mouvements, int nombre,
               int fils, ZBPlageModifiee* plage, int* alertes)
{
    fils = std::max(1, fils);
    ZBTravail(k, 0);
    ZBEquipeCoupe& equipe = *k.equipe;
    std::vector<CoupeEnAttente> lot;
    lot.reserve(TAILLE_LOT);
    Regions regions;
    int touches = 0;
    // Each region is a task that a free thread takes: the region's tiles are cut move after
    // move, and each move notes whether one of its tiles could hold material in its box
    // (ZBBoiteTouche, as the tile stood at the move's turn) and whether an alert face entered
    // the stock. The moves are then reported in their order.
    auto coupeLot = [&] {
        if (lot.empty()) return;
        const int n = int(lot.size());
        regions.Construit(g, lot);
        const std::unique_ptr<std::atomic<uint8_t>[]> etats(new std::atomic<uint8_t>[size_t(n)]);
        for (int i = 0; i < n; ++i) etats[size_t(i)].store(0, std::memory_order_relaxed);
        std::atomic<int> suivante{0};
        const int threads = std::min(fils, int(regions.taches.size()));
        equipe.Execute(threads, [&](int part) {
            ZBTravailCoupe& w = equipe.Travail(part);
            w.echecLot = -1;
            for (int t = suivante.fetch_add(1); t < int(regions.taches.size()); t = suivante.fetch_add(1)) {
                const int r = regions.taches[size_t(t)];
                const ZBRegionTuiles region = regions.Region(r);
                for (int p = regions.debuts[size_t(r)]; p < regions.debuts[size_t(r + 1)]; ++p) {
                    const int i = regions.mouvements[size_t(p)];
                    const CoupeEnAttente& c = lot[size_t(i)];
                    w.compteRendu = ZBCompteRendu{};
                    uint8_t etat = ZBBoiteToucheTuiles(g, c.gmin, c.gmax, region) ? TOUCHE : 0;
                    ZBCoupeExacteTuiles(g, c.coupe, w, region);
                    if (w.compteRendu.alerte) etat |= ALERTE;
                    if (etat) etats[size_t(i)].fetch_or(etat, std::memory_order_relaxed);
                    if (w.compteRendu.message && i > w.echecLot) {
                        w.echecLot = i;
                        w.echecMessage = w.compteRendu.message;
                        w.echecOrigine = w.compteRendu.origine;
                    }
                }
            }
        });
        for (int i = 0; i < n; ++i) {
            const uint8_t etat = etats[size_t(i)].load(std::memory_order_relaxed);
            const CoupeEnAttente& c = lot[size_t(i)];
            const ZBMouvementLot& mv = mouvements[c.indice];
            if (etat & TOUCHE) {
                ++touches;
                c.coupe.EtendPlage(plage);
            }
            if (etat & ALERTE) {
                k.ZBDerniereAlerte = mv.alerteGrille;
                if (alertes) alertes[c.indice] = mv.alerteGrille;
            }
        }
        // The last failure of the batch, as one thread would have met it last.
        int dernier = -1, partEchec = 0;
        for (int part = 0; part < threads; ++part)
            if (equipe.Travail(part).echecLot > dernier) {
                dernier = equipe.Travail(part).echecLot;
                partEchec = part;
            }
        if (dernier >= 0) {
            const ZBTravailCoupe& w = equipe.Travail(partEchec);
            ZBEchec(k, w.echecMessage, w.echecOrigine);
        }
        lot.clear();
    };
    for (int i = 0; i < nombre; ++i) {
        const ZBMouvementLot& mv = mouvements[i];
        if (alertes) alertes[i] = 0;
        k.ZBAlerteMouvement = mv.alerteMouvement;
        k.ZBAlerteGrille = mv.alerteGrille;
        const int exact = ZBBalaieOutilExact(o, g, mv.fin, mv.debut);
        if (exact < 0) continue;
        if (exact > 0) {
            CoupeEnAttente c{ZBCoupePreparee(k, g, o, mv.identifiant), i, {}, {}, {}};
            ZBBoiteGrille(o, g, mv.fin, mv.debut, c.gmin, c.gmax);
            ZBTuilesBoite(g, c.gmin, c.gmax, c.tuiles);
            c.tuiles.x0 = std::min(c.tuiles.x0, c.coupe.px0);
            c.tuiles.y0 = std::min(c.tuiles.y0, c.coupe.py0);
            c.tuiles.x1 = std::max(c.tuiles.x1, c.coupe.px1);
            c.tuiles.y1 = std::max(c.tuiles.y1, c.coupe.py1);
            if (c.tuiles.x1 <= c.tuiles.x0 || c.tuiles.y1 <= c.tuiles.y0) continue;
            lot.push_back(c);
            if (lot.size() == TAILLE_LOT) coupeLot();
            continue;
        }
        // A move through primitives sees the grid as the moves before it left it.
        coupeLot();
        if (!ZBBalaieOutil(o, g, mv.fin, mv.debut)) continue;
        ++touches;
        const int avant = k.ZBDerniereAlerte;
        k.ZBDerniereAlerte = 0;
        ZBCoupeGrille(k, g, mv.identifiant, o, plage);
        if (alertes) alertes[i] = k.ZBDerniereAlerte;
        if (!k.ZBDerniereAlerte) k.ZBDerniereAlerte = avant;
    }
    coupeLot();
    return touches;
}
