/*
 * Compares a stock grid with a reference, using two supplementary grids of the engine: one holds
 * the reference, the other starts as a copy of the stock. ZBCompareBrut drives the work: it asks
 * for the kind of reference and the tolerance, fills the reference grid from a model's facets or a
 * material file, then subtracts the two grids from each other tile by tile. What remains is
 * coloured by the side it came from. The choices and the identity of the last reference stay in
 * k.comparaison, so that an unchanged request can use the existing result.
 */
#include "legacy/kernel/EcransReference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tiles/ZBTuile.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/VueRaster.h"

namespace {

// The caller owns the malloc block. Null means either no source or no memory, so callers must look
// at the source to tell the two apart.
template <class T>
T* Copie(const T* source, size_t n)
{
    if (!source || n == 0) return nullptr;
    T* r = static_cast<T*>(std::malloc(n * sizeof(T)));
    if (r) std::memcpy(r, source, n * sizeof(T));
    return r;
}

// Depth ranges that only touch count as overlapping: 1 to 2 meets 2 to 3. Tiles whose ranges are
// apart need no subtraction.
bool Recouvrement(const ZBTuile& a, const ZBTuile& b)
{
    return !(a.profondeurMax < b.profondeurMin || b.profondeurMax < a.profondeurMin);
}

// The first interval of every cell of a tile takes a colour.
void ColoreTuile(ZBTuile* t, int couleur)
{
    if (!t->tetes || !t->entrees) return;
    for (int c = 0; c < t->w * t->h; ++c)
        if (t->tetes[c] >= 0) t->entrees[t->tetes[c]].couleur = uint8_t(couleur);
}

bool Vide(const ZBTuile* t)
{
    if (!t->tetes) return true;
    // A negative head marks a cell without intervals, and a tile without a head array is empty as
    // a whole.
    for (int c = 0; c < t->w * t->h; ++c)
        if (t->tetes[c] >= 0) return false;
    return true;
}

} // namespace

ZBGrilleTuiles* EcranReference(NoyauAncien& k) { return &k.zb.ZBGrillesSupplementaires[0]; }
ZBGrilleTuiles* EcranDifference(NoyauAncien& k) { return &k.zb.ZBGrillesSupplementaires[1]; }

// Makes a deep copy, so that cutting the copy leaves the source intact. The target is released
// first and must therefore already be a valid tile. A source without heads or entries yields only
// position and depth bounds, which counts as success.
int ZBCopieTuile(const ZBTuile* s, ZBTuile* c)
{
    ZBLibereTuile(c);
    ZBInitTuile(c, s->x0, s->y0, s->w, s->h);
    c->profondeurMin = s->profondeurMin;
    c->profondeurMax = s->profondeurMax;
    c->modifie = ZB_MODIFIE;
    if (!s->tetes || !s->entrees) return 0;
    const size_t cellules = size_t(s->w) * size_t(s->h);
    // The heads and the ceilings carry ZB_MARGE_TETES elements beyond the cells, and these must be
    // copied too.
    c->tetes = Copie(s->tetes, cellules + ZB_MARGE_TETES);
    c->entrees = Copie(s->entrees, size_t(s->capacite));
    c->lignes = Copie(s->lignes, size_t(s->h));
    c->couleurs = Copie(s->couleurs, cellules);
    c->profondeursAffichage = Copie(s->profondeursAffichage, cellules);
    c->plafonds = Copie(s->plafonds, cellules + ZB_MARGE_TETES);
    c->pileLibre = Copie(s->pileLibre, size_t(s->capaciteLibre));
    // The optional arrays count as failed only when the source has them. On failure the partial
    // copy is released, so no half-filled tile is left.
    if (!c->tetes || !c->entrees || !c->lignes || (s->couleurs && !c->couleurs) ||
        (s->profondeursAffichage && !c->profondeursAffichage) || (s->plafonds && !c->plafonds) ||
        (s->pileLibre && !c->pileLibre)) {
        ZBLibereTuile(c);
        return 1;
    }
    c->nombre = s->nombre;
    c->capacite = s->capacite;
    c->hautLibre = s->hautLibre;
    c->capaciteLibre = s->capaciteLibre;
    return 0;
}

int ZBFormulaireTypeReference(NoyauAncien& k, int* genre)
{
    static const int cles[5] = {MNU_REFERENCE_1, MNU_REFERENCE_2, MNU_REFERENCE_3, MNU_REFERENCE_4, MNU_REFERENCE_5};
    char textes[5][30];
    EntreeChoix entrees[5];
    for (int i = 0; i < 5; ++i) {
        std::snprintf(textes[i], sizeof textes[i], "%s", TexteMsgMenu(k, cles[i]));
        entrees[i].texte = textes[i];
        entrees[i].selection = *genre == i + 1;
    }
    const int r = AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_REFERENCES), 5, entrees, nullptr);
    // Entries are numbered from 0 and kinds from 1. An answer outside the five leaves genre
    // unchanged.
    if (r < 0 || r > 4) return 1;
    *genre = r + 1;
    return 0;
}

// Returns -1 when abandoned, 1 when a value moved by more than 0.001 or the axis changed, and 0
// otherwise; ZBCompareBrut uses the 0 to keep its earlier reference. The axis and level fields
// appear only for kind 2.
int ZBFormulaireToleranceReference(NoyauAncien& k, ParametresComparaison* bloc)
{
    EtatComparaison& e = k.comparaison;
    const bool plan = bloc && bloc->genre == 2;
    ChampFormulaire champs[3];
    char valeur[64];
    std::snprintf(valeur, sizeof valeur, "%5.3f", double(e.tolerance));
    ChampCree(&champs[0], TexteMsgMenu(k, MNU_CHAMP_ECRAN_REFERENCE), valeur, 10);
    int n = 1;
    if (plan) {
        char menu[300];
        std::snprintf(menu, sizeof menu, "<menu>%s,%s,%s", TexteMsgMenu(k, MNU_AXE_REFERENCE_X),
                      TexteMsgMenu(k, MNU_AXE_REFERENCE_Y), TexteMsgMenu(k, MNU_AXE_REFERENCE_Z));
        ChampCree(&champs[1], TexteMsgMenu(k, MNU_CHAMP_AXE_REFERENCE), menu, 10);
        std::snprintf(valeur, sizeof valeur, " %7.4f", double(bloc->niveau));
        ChampCree(&champs[2], TexteMsgMenu(k, MNU_CHAMP_VALEUR_REFERENCE), valeur, 10);
        n = 3;
    }
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_ECRAN_REFERENCE), n, champs, nullptr);
    int change = 0;
    if (plan && r >= 0) {
        // A text that matches neither of the first two labels selects axis 2.
        const int axe = std::strcmp(champs[1].valeur, TexteMsgMenu(k, MNU_AXE_REFERENCE_X)) == 0
                            ? 0
                            : (std::strcmp(champs[1].valeur, TexteMsgMenu(k, MNU_AXE_REFERENCE_Y)) == 0 ? 1 : 2);
        float niveau = bloc->niveau;
        // Text that is not a number leaves the preset value in place. The level is then held at
        // 0.01 or more.
        std::sscanf(champs[2].valeur, "%f", &niveau);
        if (niveau < 0.01f) niveau = 0.01f;
        if (axe != bloc->axe || std::fabs(niveau - bloc->niveau) > 0.001f) change = 1;
        bloc->axe = axe;
        bloc->niveau = niveau;
    }
    float t = e.tolerance;
    std::sscanf(champs[0].valeur, "%f", &t);
    if (std::fabs(t - e.tolerance) > 0.001f) change = 1;
    e.tolerance = t;
    for (int i = 0; i < n; ++i) ChampLibere(&champs[i]);
    if (r < 0) return -1;
    return change;
}

int ZBModeleFacettesUtiles(NoyauAncien& k, int slot, int)
{
    if (k.comparaison.tolerance >= k.comparaison.toleranceFacettes || k.slots.modeles[slot].type == 12) return slot;
    // Facetting the model anew belongs to the model reader; its own facets serve.
    return slot;
}

void ZBEcranDepuisModele(NoyauAncien& k, ZBGrilleTuiles* ecran, int slot)
{
    if (slot < 0 || slot >= NB_SLOTS_OBJETS) return;
    const GeometrieModele& g = k.slots.geometries[slot];
    ZBMaillage m;
    m.patches = g.patches;
    ZBFacettes f;
    FacettesDeMaillage(m, f);
    ZBEntree modele{};
    // The colour tells which slot the material came from: slot 3 gives 203.
    modele.couleur = uint8_t(200 + slot);
    std::vector<float> grille(f.sommets.size());
    for (size_t i = 0; i + 2 < f.sommets.size(); i += 3)
        ZBProjettePoint(ecran, nullptr, nullptr, &f.sommets[i], &grille[i]);
    for (const std::vector<int>& fa : f.facettes)
        for (size_t i = 1; i + 1 < fa.size(); ++i) {
            const float* t[3] = {&grille[3 * size_t(fa[0])], &grille[3 * size_t(fa[i])],
                                 &grille[3 * size_t(fa[i + 1])]};
            ZBRemplitFacette(k.zb, ecran, modele, 3, t, 1);
        }
    ZBResumeGrille(ecran);
}

// Returns 1 when there is a comparison to show and 0 when it was abandoned or failed.
int ZBCompareBrut(NoyauAncien& k, ZBGrilleTuiles* brut)
{
    EtatComparaison& e = k.comparaison;
    // Swapping with an empty vector gives the memory back, which clear would not do.
    std::vector<float>().swap(e.carteHauteurs);
    if (!brut || !brut->tuiles) return 0;
    AfficheMsg(k, 2, TXT_CHOIX_REFERENCE);
    // The form edits a copy, and it is stored only once the reference is ready.
    ParametresComparaison bloc = e.parametres;
    if (ZBFormulaireTypeReference(k, &bloc.genre) != 0) return 0;
    ZBGrilleTuiles* reference = EcranReference(k);
    ZBGrilleTuiles* difference = EcranDifference(k);
    const int slot = std::clamp(k.slots.slotCourant, 0, NB_SLOTS_OBJETS - 1);
    if (bloc.genre >= 2) {
        if (k.slots.geometries[slot].patches.empty()) {
            AfficheMsg(k, 3, TXT_REFERENCE_NON_FAITE);
            return 0;
        }
        const int change = ZBFormulaireToleranceReference(k, &bloc);
        if (change < 0) return 0;
        AfficheMsg(k, 2, TXT_REFERENCE_FAITE);
        CurseurAttente(k);
        // Kind 5 needs no grids: it only prepares a height for each window pixel, with -100000 as
        // the starting value.
        if (bloc.genre == 5) {
            e.modifies = 1;
            e.carteHauteurs.assign(size_t(std::max(0, LargeurRaster(k))) * size_t(std::max(0, HauteurRaster(k))),
                                   -100000.0f);
            e.parametres = bloc;
            return 1;
        }
        // With the same slot, kind and values the grids from the last comparison are kept. They
        // must not be subtracted again, since the reference was itself cut by that run.
        if (e.reference && change == 0 && bloc.genre == e.genreReference && slot == e.slotReference) {
            e.modifies = 1;
            return 1;
        }
        // Five steps of the tolerance: 0.1 gives 0.1, 0.2, 0.3, 0.4 and 0.5.
        for (int i = 0; i < 5; ++i) e.seuils[i] = float(i + 1) * e.tolerance;
        ZBReinitTuiles(k.zb, reference);
        // The reference takes the size and view of the stock grid, so that tile t covers the same
        // place in both.
        if (ZBAlloueTuiles(k.zb, reference, &brut->reglages, brut->nx, brut->ny, &brut->vue, 0, brut->genre) != 0) {
            AfficheTexte(k, TexteMsgMenu(k, MNU_AUCUN_ECRAN_REFERENCE), nullptr);
            return 0;
        }
        const int s = ZBModeleFacettesUtiles(k, slot, slot);
        if (s >= 0) ZBEcranDepuisModele(k, reference, s);
        e.slotReference = slot;
        e.genreReference = bloc.genre;
        e.reference = true;
    } else {
        if (ZBFormulaireToleranceReference(k, nullptr) < 0) return 0;
        std::string choisi, dossier;
        DossierImages(k, dossier);
        if (ChoisitFichier(k, TexteMsgMenu(k, MNU_FICHIER_MATIERE), 0, dossier.c_str(), "", choisi, "*.mat") != 0) {
            if (e.reference) {
                e.modifies = 1;
                return 1;
            }
            return 0;
        }
        ZBReinitTuiles(k.zb, reference);
        std::string chemin;
        CheminImage(k, chemin, choisi.c_str());
        if (ZBChargeTuiles(k.zb, reference, chemin.c_str(), nullptr, nullptr) != 0) return 0;
        e.reference = true;
    }
    e.parametres = bloc;
    ZBReinitTuiles(k.zb, difference);
    if (ZBAlloueTuiles(k.zb, difference, &brut->reglages, brut->nx, brut->ny, &brut->vue, 7, 200) != 0) return 0;
    difference->nom.clear();
    // The tolerance is brought to the scale of the grid: 0.05 at scale 10 becomes 0.5.
    const float tolerance = e.tolerance * brut->vue.echelle;
    AfficheMsg(k, 2, TXT_CHARGE_REFERENCE);
    ZBCompteRendu cr;
    // A reference loaded from a file may have another number of tiles, so the loop stops at the
    // smaller count.
    const int n = std::min(brut->tuilesX * brut->tuilesY, reference->tuilesX * reference->tuilesY);
    for (int t = 0; t < n; ++t) {
        ZBTuile* d = &difference->tuiles[t];
        ZBTuile* r = &reference->tuiles[t];
        if (ZBCopieTuile(&brut->tuiles[t], d) != 0) continue;
        // The stock's copy is cut first, while the reference tile is still whole. What stays is
        // material beyond the reference, in colour 251.
        if (Recouvrement(*d, *r)) ZBSoustraitTuile(d, r, tolerance, cr);
        ZBBornesTuile(d);
        if (!Vide(d)) ColoreTuile(d, 251);
        // The reference is cut by the untouched stock tile, not by the copy, which has already
        // lost the common part. What stays is material the stock lacks, in colour 252.
        if (Recouvrement(*r, brut->tuiles[t])) ZBSoustraitTuile(r, &brut->tuiles[t], tolerance, cr);
        ZBBornesTuile(r);
        if (!Vide(r)) ColoreTuile(r, 252);
    }
    ZBRapporte(k.zb, cr);
    e.modifies = 1;
    return 1;
}
