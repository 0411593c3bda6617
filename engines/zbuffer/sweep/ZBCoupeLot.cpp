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

// The moves of a stretch (the moves between two moves through primitives) are set up on the
// calling thread window after window while the other threads cut the windows already set up:
// the first window is short, so that the threads start early, and they grow to the longest.
constexpr int FENETRE_MIN = 1024, FENETRE_MAX = 16384;
// The most moves of a stretch, whose set-ups are all kept until it is reported (about 250
// bytes a move), and so the most windows of a stretch.
constexpr int TRONCON_MAX = 131072;
constexpr int FENETRES_MAX = 5 + TRONCON_MAX / FENETRE_MAX;
// A region's width and height in tiles: a region of a window is one task, whose tiles take all
// their moves of the window one after the other, and whose first faces (about 300 KB where the
// stock is one slab) stay in a core's cache meanwhile. A move cut over several regions finds
// its footprint's rows once a region, so regions are wide along the tile rows.
constexpr int LARGEUR_REGION = 8, HAUTEUR_REGION = 4;
// The mark of the count of published tasks once the stretch's last window is published.
constexpr int FERME = 1 << 30;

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

// A window of a stretch: its closed-form cuts in their order, the regions they reach, each
// with its cuts in their order (a counting sort), and its tasks, each with its rank among the
// tasks of its region in the stretch (a task waits for the one before it on the same tiles).
struct Fenetre {
    std::vector<CoupeEnAttente> coupes;
    std::vector<int> debuts, liste, taches, rangs;
    std::unique_ptr<std::atomic<uint8_t>[]> etats;
    int premiereTache = 0; // the stretch's index of its first task

    int Nombre(int r) const { return debuts[size_t(r + 1)] - debuts[size_t(r)]; }
};

// A call's cut: the kernel, the grid, the moves and what the call reports.
class Lot {
public:
    Lot(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBOutilBalaye* o, const ZBMouvementLot* mouvements, int nombre, int fils,
        ZBPlageModifiee* plage, int* alertes)
        : k(k), g(g), o(o), mouvements(mouvements), nombre(nombre), fils(fils), plage(plage), alertes(alertes),
          colonnes((g->tuilesX + LARGEUR_REGION - 1) / LARGEUR_REGION),
          rangees((g->tuilesY + HAUTEUR_REGION - 1) / HAUTEUR_REGION), fenetres(FENETRES_MAX),
          rangsRegions(size_t(colonnes * rangees)), termines(new std::atomic<int>[size_t(colonnes * rangees)])
    {
    }

    // Cuts the moves from `debut` to the end of the stretch that starts there; the index of
    // the move after it.
    int CoupeTroncon(int debut)
    {
        ZBEquipeCoupe& equipe = *k.equipe;
        std::fill(rangsRegions.begin(), rangsRegions.end(), 0);
        for (int r = 0; r < colonnes * rangees; ++r) termines[size_t(r)].store(0, std::memory_order_relaxed);
        publiees.store(0, std::memory_order_relaxed);
        prises.store(0, std::memory_order_relaxed);
        nombreFenetres = 0;
        primitives = -1;
        suivant = debut;
        equipe.Execute(fils, [&](int part) {
            ZBTravailCoupe& w = equipe.Travail(part);
            w.echecLot = -1;
            if (part == 0) Produit();
            Travaille(w);
        });
        Rapporte();
        if (primitives >= 0) CoupePrimitives(primitives);
        return suivant;
    }

    int touches = 0;

private:
    // Sets up the stretch window after window, publishing each window's tasks as it comes.
    void Produit()
    {
        int taille = FENETRE_MIN, total = 0;
        const int fin = std::min(nombre, suivant + TRONCON_MAX);
        while (suivant < fin && primitives < 0) {
            Fenetre& f = NouvelleFenetre();
            const int bout = std::min(fin, suivant + taille);
            for (; suivant < bout; ++suivant)
                if (!Prepare(suivant, f)) {
                    primitives = suivant++;
                    break;
                }
            taille = std::min(FENETRE_MAX, 2 * taille);
            Ordonne(f, suivant >= fin || primitives >= 0);
            f.premiereTache = total;
            total += int(f.taches.size());
            ++nombreFenetres;
            publiees.store(total, std::memory_order_release);
            publiees.notify_all();
        }
        publiees.store(total | FERME, std::memory_order_release);
        publiees.notify_all();
    }

    Fenetre& NouvelleFenetre()
    {
        std::unique_ptr<Fenetre>& f = fenetres[size_t(nombreFenetres)];
        if (!f) f = std::make_unique<Fenetre>();
        f->coupes.clear();
        return *f;
    }

    // Sets up move i into the window: false when it is cut through primitives.
    bool Prepare(int i, Fenetre& f)
    {
        const ZBMouvementLot& mv = mouvements[i];
        if (alertes) alertes[i] = 0;
        k.ZBAlerteMouvement = mv.alerteMouvement;
        k.ZBAlerteGrille = mv.alerteGrille;
        const int exact = ZBBalaieOutilExact(o, g, mv.fin, mv.debut);
        if (exact == 0) return false;
        if (exact < 0) return true;
        CoupeEnAttente& c =
            f.coupes.emplace_back(CoupeEnAttente{ZBCoupePreparee(k, g, o, mv.identifiant), i, {}, {}, {}});
        ZBBoiteGrille(o, g, mv.fin, mv.debut, c.gmin, c.gmax);
        ZBTuilesBoite(g, c.gmin, c.gmax, c.tuiles);
        c.tuiles.x0 = std::min(c.tuiles.x0, c.coupe.px0);
        c.tuiles.y0 = std::min(c.tuiles.y0, c.coupe.py0);
        c.tuiles.x1 = std::max(c.tuiles.x1, c.coupe.px1);
        c.tuiles.y1 = std::max(c.tuiles.y1, c.coupe.py1);
        if (c.tuiles.x1 <= c.tuiles.x0 || c.tuiles.y1 <= c.tuiles.y0) f.coupes.pop_back();
        return true;
    }

    // The window's regions with their cuts, and its tasks in the order the threads take them.
    // A region's next task in the stretch waits for this one: regions that the window's last
    // moves reach go first. The stretch's last window puts the regions with the most cuts
    // first, so that the last tasks are short.
    void Ordonne(Fenetre& f, bool derniere)
    {
        const int regions = colonnes * rangees, n = int(f.coupes.size());
        f.debuts.assign(size_t(regions + 1), 0);
        auto parcourt = [&](auto&& action) {
            for (int i = 0; i < n; ++i) {
                const ZBRegionTuiles& t = f.coupes[size_t(i)].tuiles;
                for (int ry = t.y0 / HAUTEUR_REGION; ry <= (t.y1 - 1) / HAUTEUR_REGION; ++ry)
                    for (int rx = t.x0 / LARGEUR_REGION; rx <= (t.x1 - 1) / LARGEUR_REGION; ++rx)
                        action(rx + ry * colonnes, i);
            }
        };
        parcourt([&](int r, int) { ++f.debuts[size_t(r + 1)]; });
        for (size_t r = 1; r < f.debuts.size(); ++r) f.debuts[r] += f.debuts[r - 1];
        f.liste.resize(size_t(f.debuts.back()));
        curseurs.assign(f.debuts.begin(), f.debuts.end() - 1);
        parcourt([&](int r, int i) { f.liste[size_t(curseurs[size_t(r)]++)] = i; });
        f.taches.clear();
        for (int r = 0; r < regions; ++r)
            if (f.Nombre(r) > 0) f.taches.push_back(r);
        if (derniere)
            std::stable_sort(f.taches.begin(), f.taches.end(), [&](int a, int b) { return f.Nombre(a) > f.Nombre(b); });
        else
            std::stable_sort(f.taches.begin(), f.taches.end(), [&](int a, int b) {
                return f.liste[size_t(f.debuts[size_t(a + 1)] - 1)] > f.liste[size_t(f.debuts[size_t(b + 1)] - 1)];
            });
        f.rangs.resize(f.taches.size());
        for (size_t t = 0; t < f.taches.size(); ++t) f.rangs[t] = rangsRegions[size_t(f.taches[t])]++;
        f.etats.reset(new std::atomic<uint8_t>[size_t(std::max(1, n))]);
        for (int i = 0; i < n; ++i) f.etats[size_t(i)].store(0, std::memory_order_relaxed);
    }

    // Takes the stretch's tasks in their order until none is left: each region's tiles are cut
    // move after move, and each move notes whether one of its tiles could hold material in its
    // box (ZBBoiteTouche, as the tile stood at the move's turn) and whether an alert face
    // entered the stock.
    void Travaille(ZBTravailCoupe& w)
    {
        int fenetre = 0;
        for (;;) {
            const int t = prises.fetch_add(1, std::memory_order_relaxed);
            int p = publiees.load(std::memory_order_acquire);
            while (t >= (p & ~FERME) && !(p & FERME)) {
                publiees.wait(p, std::memory_order_acquire);
                p = publiees.load(std::memory_order_acquire);
            }
            if (t >= (p & ~FERME)) return;
            while (t >= fenetres[size_t(fenetre)]->premiereTache + int(fenetres[size_t(fenetre)]->taches.size()))
                ++fenetre;
            const Fenetre& f = *fenetres[size_t(fenetre)];
            const int tache = t - f.premiereTache;
            const int r = f.taches[size_t(tache)], rang = f.rangs[size_t(tache)];
            std::atomic<int>& fait = termines[size_t(r)];
            for (int v = fait.load(std::memory_order_acquire); v < rang; v = fait.load(std::memory_order_acquire))
                fait.wait(v, std::memory_order_acquire);
            const int rx = r % colonnes, ry = r / colonnes;
            const ZBRegionTuiles region{rx * LARGEUR_REGION, ry * HAUTEUR_REGION, (rx + 1) * LARGEUR_REGION,
                                        (ry + 1) * HAUTEUR_REGION};
            for (int q = f.debuts[size_t(r)]; q < f.debuts[size_t(r + 1)]; ++q) {
                const int i = f.liste[size_t(q)];
                const CoupeEnAttente& c = f.coupes[size_t(i)];
                w.compteRendu = ZBCompteRendu{};
                uint8_t etat = ZBBoiteToucheTuiles(g, c.gmin, c.gmax, region) ? TOUCHE : 0;
                ZBCoupeExacteTuiles(g, c.coupe, w, region);
                if (w.compteRendu.alerte) etat |= ALERTE;
                if (etat) f.etats[size_t(i)].fetch_or(etat, std::memory_order_relaxed);
                if (w.compteRendu.message && c.indice > w.echecLot) {
                    w.echecLot = c.indice;
                    w.echecMessage = w.compteRendu.message;
                    w.echecOrigine = w.compteRendu.origine;
                }
            }
            fait.store(rang + 1, std::memory_order_release);
            fait.notify_all();
        }
    }

    // The stretch's moves reported in their order, and its last failure, as one thread would
    // have met it last.
    void Rapporte()
    {
        for (int n = 0; n < nombreFenetres; ++n) {
            const Fenetre& f = *fenetres[size_t(n)];
            for (size_t i = 0; i < f.coupes.size(); ++i) {
                const uint8_t etat = f.etats[i].load(std::memory_order_relaxed);
                const CoupeEnAttente& c = f.coupes[i];
                if (etat & TOUCHE) {
                    ++touches;
                    c.coupe.EtendPlage(plage);
                }
                if (etat & ALERTE) {
                    k.ZBDerniereAlerte = mouvements[c.indice].alerteGrille;
                    if (alertes) alertes[c.indice] = mouvements[c.indice].alerteGrille;
                }
            }
        }
        ZBEquipeCoupe& equipe = *k.equipe;
        int dernier = -1, partEchec = 0;
        for (int part = 0; part < fils; ++part)
            if (equipe.Travail(part).echecLot > dernier) {
                dernier = equipe.Travail(part).echecLot;
                partEchec = part;
            }
        if (dernier >= 0) {
            const ZBTravailCoupe& w = equipe.Travail(partEchec);
            ZBEchec(k, w.echecMessage, w.echecOrigine);
        }
    }

    // A move through primitives, on the calling thread: it sees the grid as the moves before it
    // left it.
    void CoupePrimitives(int i)
    {
        const ZBMouvementLot& mv = mouvements[i];
        if (!ZBBalaieOutil(o, g, mv.fin, mv.debut)) return;
        ++touches;
        const int avant = k.ZBDerniereAlerte;
        k.ZBDerniereAlerte = 0;
        ZBCoupeGrille(k, g, mv.identifiant, o, plage);
        if (alertes) alertes[i] = k.ZBDerniereAlerte;
        if (!k.ZBDerniereAlerte) k.ZBDerniereAlerte = avant;
    }

    ZBEtatNoyau& k;
    ZBGrilleTuiles* g;
    ZBOutilBalaye* o;
    const ZBMouvementLot* mouvements;
    int nombre, fils;
    ZBPlageModifiee* plage;
    int* alertes;
    const int colonnes, rangees;
    // The stretch's windows (made once, never moved while the threads read them), the next rank
    // of each region's tasks, and each region's tasks done.
    std::vector<std::unique_ptr<Fenetre>> fenetres;
    std::vector<int> rangsRegions, curseurs;
    std::unique_ptr<std::atomic<int>[]> termines;
    int nombreFenetres = 0;
    // The tasks published (FERME once all are), and the tasks taken.
    std::atomic<int> publiees{0}, prises{0};
    // The move after the stretch set up so far, and the move through primitives that ends it.
    int suivant = 0, primitives = -1;
};

} // namespace

int ZBCoupeLot(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBOutilBalaye* o, const ZBMouvementLot* mouvements, int nombre,
               int fils, ZBPlageModifiee* plage, int* alertes)
{
    if (nombre <= 0) return 0;
    fils = std::max(1, fils);
    ZBTravail(k, 0);
    Lot lot(k, g, o, mouvements, nombre, fils, plage, alertes);
    for (int i = 0; i < nombre;) i = lot.CoupeTroncon(i);
    return lot.touches;
}
