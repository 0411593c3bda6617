#include "engines/zbuffer/sweep/ZBCoupeLot.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayageExact.h"
#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

namespace {

// Moves set up and then cut together (about 250 bytes of set-up a move). The threads wait for
// each other once a window, so a window holds many times the moves a region sees.
constexpr int FENETRE = 32768;
// A region's width and height in tiles: a region is one task, whose tiles take all their moves
// of a window one after the other, and whose first faces (about 300 KB where the stock is one
// slab) stay in a core's cache meanwhile. A move cut over several regions finds its footprint's
// rows once a region, so regions are wide along the tile rows.
constexpr int LARGEUR_REGION = 8, HAUTEUR_REGION = 4;
// Moves a thread sets up at a time, and the fewest moves of one alert code shared among threads.
constexpr int PAQUET_PREPARATION = 256;

// What a move did, gathered over the regions it met.
enum { TOUCHE = 1, ALERTE = 2 };

// A closed-form cut waiting in a window: the move's index, its box in grid coordinates and
// the tiles its cut or its box can reach.
struct CoupeEnAttente {
    ZBCoupePreparee coupe;
    int indice;
    float gmin[3], gmax[3];
    ZBRegionTuiles tuiles;
};

// The set-up of one move of a window: ZBBalaieOutilExact's answer (-1 also for a closed-form
// cut that reaches no tile), and for a closed-form cut, the cut.
struct Preparation {
    int exact = -1;
    std::optional<CoupeEnAttente> coupe;
};

// Sets up move i. The set-up writes the tool record's shape and move, so each thread has its
// own copy of the record (the profile it reads is shared).
void PrepareMouvement(const ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBOutilBalaye& o, const ZBMouvementLot& mv, int i,
                      Preparation& p)
{
    p.coupe.reset();
    p.exact = ZBBalaieOutilExact(&o, g, mv.fin, mv.debut);
    if (p.exact <= 0) return;
    CoupeEnAttente& c = p.coupe.emplace(CoupeEnAttente{ZBCoupePreparee(k, g, &o, mv.identifiant), i, {}, {}, {}});
    ZBBoiteGrille(&o, g, mv.fin, mv.debut, c.gmin, c.gmax);
    ZBTuilesBoite(g, c.gmin, c.gmax, c.tuiles);
    c.tuiles.x0 = std::min(c.tuiles.x0, c.coupe.px0);
    c.tuiles.y0 = std::min(c.tuiles.y0, c.coupe.py0);
    c.tuiles.x1 = std::max(c.tuiles.x1, c.coupe.px1);
    c.tuiles.y1 = std::max(c.tuiles.y1, c.coupe.py1);
    if (c.tuiles.x1 > c.tuiles.x0 && c.tuiles.y1 > c.tuiles.y0) return;
    p.coupe.reset();
    p.exact = -1;
}

// The regions a run of closed-form cuts reaches, each with its cuts in their order (a counting
// sort), and the regions as tasks, those with the most cuts first so that the last tasks the
// threads take are short.
struct Regions {
    int colonnes = 0, rangees = 0;
    std::vector<int> debuts, coupes, curseurs, taches;

    void Construit(const ZBGrilleTuiles* g, const std::vector<const CoupeEnAttente*>& suite)
    {
        colonnes = (g->tuilesX + LARGEUR_REGION - 1) / LARGEUR_REGION;
        rangees = (g->tuilesY + HAUTEUR_REGION - 1) / HAUTEUR_REGION;
        debuts.assign(size_t(colonnes * rangees + 1), 0);
        auto parcourt = [&](auto&& f) {
            for (int i = 0; i < int(suite.size()); ++i) {
                const ZBRegionTuiles& t = suite[size_t(i)]->tuiles;
                for (int ry = t.y0 / HAUTEUR_REGION; ry <= (t.y1 - 1) / HAUTEUR_REGION; ++ry)
                    for (int rx = t.x0 / LARGEUR_REGION; rx <= (t.x1 - 1) / LARGEUR_REGION; ++rx)
                        f(rx + ry * colonnes, i);
            }
        };
        parcourt([&](int r, int) { ++debuts[size_t(r + 1)]; });
        for (size_t r = 1; r < debuts.size(); ++r) debuts[r] += debuts[r - 1];
        coupes.resize(size_t(debuts.back()));
        curseurs.assign(debuts.begin(), debuts.end() - 1);
        parcourt([&](int r, int i) { coupes[size_t(curseurs[size_t(r)]++)] = i; });
        taches.clear();
        for (int r = 0; r < colonnes * rangees; ++r)
            if (Nombre(r) > 0) taches.push_back(r);
        std::stable_sort(taches.begin(), taches.end(), [&](int a, int b) { return Nombre(a) > Nombre(b); });
    }
    int Nombre(int r) const { return debuts[size_t(r + 1)] - debuts[size_t(r)]; }
    ZBRegionTuiles Region(int r) const
    {
        const int rx = r % colonnes, ry = r / colonnes;
        return ZBRegionTuiles{rx * LARGEUR_REGION, ry * HAUTEUR_REGION, (rx + 1) * LARGEUR_REGION,
                              (ry + 1) * HAUTEUR_REGION};
    }
};

// A call's cut: the kernel, the grid, the moves and what the call reports.
struct Lot {
    ZBEtatNoyau& k;
    ZBGrilleTuiles* g;
    ZBOutilBalaye* o;
    const ZBMouvementLot* mouvements;
    int fils;
    ZBPlageModifiee* plage;
    int* alertes;
    int touches = 0;
    std::vector<ZBOutilBalaye> outils; // each thread's copy of the tool record
    std::vector<Preparation> preparations;
    std::vector<const CoupeEnAttente*> suite;
    Regions regions;

    // Sets up the moves debut .. fin - 1 into preparations[0 ..]: a run of one alert code is
    // shared among the threads (the set-up reads the codes from the kernel).
    void Prepare(int debut, int fin)
    {
        ZBEquipeCoupe& equipe = *k.equipe;
        for (int a = debut; a < fin;) {
            const ZBMouvementLot& premier = mouvements[a];
            int b = a + 1;
            while (b < fin && mouvements[b].alerteMouvement == premier.alerteMouvement &&
                   mouvements[b].alerteGrille == premier.alerteGrille)
                ++b;
            k.ZBAlerteMouvement = premier.alerteMouvement;
            k.ZBAlerteGrille = premier.alerteGrille;
            const int threads = std::min(fils, (b - a) / PAQUET_PREPARATION);
            std::atomic<int> suivant{a};
            equipe.Execute(threads, [&](int part) {
                for (int p = suivant.fetch_add(PAQUET_PREPARATION); p < b; p = suivant.fetch_add(PAQUET_PREPARATION))
                    for (int i = p; i < std::min(b, p + PAQUET_PREPARATION); ++i)
                        PrepareMouvement(k, g, outils[size_t(part)], mouvements[i], i, preparations[size_t(i - debut)]);
            });
            a = b;
        }
    }

    // Cuts the closed-form cuts waiting in the suite, on the threads: each region is a task
    // that a free thread takes, whose tiles are cut move after move, and each move notes
    // whether one of its tiles could hold material in its box (ZBBoiteTouche, as the tile stood
    // at the move's turn) and whether an alert face entered the stock. The moves are then
    // reported in their order.
    void CoupeSuite()
    {
        if (suite.empty()) return;
        ZBEquipeCoupe& equipe = *k.equipe;
        const int n = int(suite.size());
        regions.Construit(g, suite);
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
                    const int i = regions.coupes[size_t(p)];
                    const CoupeEnAttente& c = *suite[size_t(i)];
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
            const CoupeEnAttente& c = *suite[size_t(i)];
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
        // The last failure of the suite, as one thread would have met it last.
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
        suite.clear();
    }

    // A move through primitives, on the calling thread: it sees the grid as the moves before it
    // left it.
    void CoupePrimitives(int i)
    {
        const ZBMouvementLot& mv = mouvements[i];
        k.ZBAlerteMouvement = mv.alerteMouvement;
        k.ZBAlerteGrille = mv.alerteGrille;
        if (!ZBBalaieOutil(o, g, mv.fin, mv.debut)) return;
        ++touches;
        const int avant = k.ZBDerniereAlerte;
        k.ZBDerniereAlerte = 0;
        ZBCoupeGrille(k, g, mv.identifiant, o, plage);
        if (alertes) alertes[i] = k.ZBDerniereAlerte;
        if (!k.ZBDerniereAlerte) k.ZBDerniereAlerte = avant;
    }
};

} // namespace

int ZBCoupeLot(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBOutilBalaye* o, const ZBMouvementLot* mouvements, int nombre,
               int fils, ZBPlageModifiee* plage, int* alertes)
{
    if (nombre <= 0) return 0;
    fils = std::max(1, fils);
    ZBTravail(k, 0);
    Lot lot{k, g, o, mouvements, fils, plage, alertes, 0, {}, {}, {}, {}};
    lot.outils.assign(size_t(fils), *o);
    lot.preparations.resize(size_t(std::min(nombre, FENETRE)));
    lot.suite.reserve(lot.preparations.size());
    for (int debut = 0; debut < nombre; debut += FENETRE) {
        const int fin = std::min(nombre, debut + FENETRE);
        lot.Prepare(debut, fin);
        for (int i = debut; i < fin; ++i) {
            if (alertes) alertes[i] = 0;
            Preparation& p = lot.preparations[size_t(i - debut)];
            if (p.exact > 0) {
                lot.suite.push_back(&*p.coupe);
            } else if (p.exact == 0) {
                lot.CoupeSuite();
                lot.CoupePrimitives(i);
            }
        }
        lot.CoupeSuite();
    }
    // The kernel's alert codes and the tool record as the last move leaves them.
    const ZBMouvementLot& dernier = mouvements[nombre - 1];
    k.ZBAlerteMouvement = dernier.alerteMouvement;
    k.ZBAlerteGrille = dernier.alerteGrille;
    if (lot.preparations[size_t((nombre - 1) % FENETRE)].exact != 0)
        ZBBalaieOutilExact(o, g, dernier.fin, dernier.debut);
    return lot.touches;
}
