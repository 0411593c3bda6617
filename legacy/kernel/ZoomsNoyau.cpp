/*
 * Manages the zoom windows and points the Z-buffer kernel at the grids of one view set. Two
 * numbers in k.zooms must be kept apart: choisi is the window being edited, courant the set in
 * use. The usual path is a choice in ListeVues, a rectangle from PointFenetre or EditeFenetre,
 * then command 3911, which checks it, asks for the options, empties the set and queues a command;
 * ActiveVue later shows the result. Freed grids are initialised again at once, so a set stays
 * ready to be filled.
 */
#include "legacy/kernel/ZoomsNoyau.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/TextesNoyau.h"
#include "legacy/kernel/VueRaster.h"

namespace {

ZBGrilleTuiles* Jeu(NoyauAncien& k, int n)
{
    // The grid storage is tied to the kernel on first need, so Jeu can be called before a view set
    // was chosen.
    if (!k.zb.ZBGrilles) ZBLieStockageNoyau(k.zb);
    // The sets lie one after another in a single block, so set 3 starts at 3 * ZB_NB_ECRANS. The
    // clamp maps a number out of range to the nearest set: 25 gives set 19.
    return k.zb.stockage->grilles + ZB_NB_ECRANS * std::clamp(n, 0, NB_ZOOMS - 1);
}

void AppliqueParametres(NoyauAncien& k, int decalageH, int decalageV, int diviseur, int multiplicateur)
{
    ZBParametreVue& p = k.zb.ZBParametresVues[0];
    p.drapeau = 1;
    p.decalageH = decalageH, p.decalageV = decalageV;
    p.diviseur = diviseur, p.taillePixel = multiplicateur;
}

// Points into the state itself, so writes through it change the window directly. With no zoom
// chosen it is row 0.
float* Fenetre(NoyauAncien& k) { return k.zooms.entrees[std::clamp(k.zooms.choisi, 0, NB_ZOOMS - 1)]; }

std::string Texte(float v)
{
    char t[40];
    FormateReelCourt(t, sizeof t, v);
    return t;
}

} // namespace

bool ZoomUtilise(NoyauAncien& k, int n) { return Jeu(k, n)->tuiles != nullptr; }

// Changes the set without redrawing and keeps the divisor and pixel size in force. A zoom starts
// at offset 0, the whole view at its saved offsets.
void ChoisitVue(NoyauAncien& k, int n)
{
    EtatZooms& z = k.zooms;
    k.zb.ZBGrilles = Jeu(k, n);
    z.courant = n;
    const ZBParametreVue& p = k.zb.ZBParametresVues[0];
    if (n > 0)
        AppliqueParametres(k, 0, 0, p.diviseur, p.taillePixel);
    else
        AppliqueParametres(k, z.parametresSauves[1], z.parametresSauves[2], p.diviseur, p.taillePixel);
}

// Unlike ChoisitVue it also sets the divisor and pixel size, 1 and 1 for a zoom or the saved pair
// for the whole view, and then draws the screens.
void ActiveVue(NoyauAncien& k, int n)
{
    EtatZooms& z = k.zooms;
    ChoisitVue(k, n);
    if (n > 0)
        AppliqueParametres(k, 0, 0, 1, 1);
    else
        AppliqueParametres(k, z.parametresSauves[1], z.parametresSauves[2], z.parametresSauves[3],
                           z.parametresSauves[4]);
    DessineEcransVue(k);
}

// Mode 0 chooses the window to work on among all zooms; mode 1 lists only those in use and shows
// the one picked. Returns 1 only when the number changed, so a cancelled list and a repeated
// choice both give 0.
int ListeVues(NoyauAncien& k, int mode)
{
    EtatZooms& z = k.zooms;
    std::vector<std::string> textes;
    // Maps a row to its zoom number, since mode 1 skips unused zooms: with zooms 2 and 5 in use,
    // rows 0, 1, 2 stand for 0, 2, 5.
    std::vector<int> numeros;
    char t[600];
    std::snprintf(t, sizeof t, "%s ( tol=%s )", TexteMsgMenu(k, MNU_ZOOM_COURANT), Texte(z.tolerance).c_str());
    textes.push_back(t);
    numeros.push_back(0);
    int marque = mode == 0 ? (z.choisi == 0 ? 0 : -1) : (z.courant == 0 ? 0 : -1);
    for (int i = 1; i < NB_ZOOMS; ++i) {
        const bool utilise = ZoomUtilise(k, i);
        if (mode == 1 && !utilise) continue;
        if (mode == 0 && utilise)
            std::snprintf(t, sizeof t, "%s  %d : %s", TexteMsgMenu(k, MNU_ZOOM), i, TexteMsgMenu(k, MNU_ZOOM_ACTIF));
        else if (mode == 0)
            std::snprintf(t, sizeof t, "%s  %d", TexteMsgMenu(k, MNU_ZOOM), i);
        else
            std::snprintf(t, sizeof t, "%s  %d  ( tol=%s )", TexteMsgMenu(k, MNU_ZOOM), i,
                          Texte(z.entrees[i][4]).c_str());
        if ((mode == 0 && i == z.choisi) || (mode == 1 && i == z.courant)) marque = int(textes.size());
        textes.push_back(t);
        numeros.push_back(i);
    }
    std::vector<EntreeChoix> e;
    // The entries hold pointers into textes, so they are made only once that vector has stopped
    // growing, and it must outlive the call to AfficheChoix.
    for (size_t i = 0; i < textes.size(); ++i) e.push_back(EntreeChoix{textes[i].data(), int(i) == marque});
    const int r = AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_ZOOMS), int(e.size()), e.data(), nullptr);
    if (r < 0 || size_t(r) >= numeros.size()) return 0;
    const int n = numeros[size_t(r)];
    if (mode == 0) {
        const int avant = z.choisi;
        z.choisi = n;
        AppliqueParametres(k, z.parametresSauves[1], z.parametresSauves[2], z.parametresSauves[3],
                           z.parametresSauves[4]);
        return avant != n ? 1 : 0;
    }
    const int avant = z.courant;
    ActiveVue(k, n);
    return avant != n ? 1 : 0;
}

void CommandeZoom(NoyauAncien& k, ItemCommande* item)
{
    if (!item) return;
    EtatZooms& z = k.zooms;
    switch (item->code & 0xFFFF) {
    case 3850:
        if (z.choisi > 0) EditeFenetre(k);
        break;
    case 3911:
        // The order of the tests matters: the options form opens only for a window that is large
        // enough, and a negative answer from it changes nothing further here.
        if (FenetreValide(k) && ParametresZoom(k) >= 0) {
            // The tolerance in force is kept in row 0 before the zoom's own replaces it: with 0.1
            // in force and 0.02 for zoom 3, row 0 gets 0.1 and tolerance becomes 0.02.
            z.entrees[0][4] = z.tolerance;
            if (z.choisi > 0 && z.entrees[z.choisi][4] > 0.0f) z.tolerance = z.entrees[z.choisi][4];
            ChoisitVue(k, z.choisi);
            if (z.choisi > 0) {
                ZBGrilleTuiles* g = Jeu(k, z.choisi);
                for (int i = 0; i < ZB_NB_ECRANS; ++i) ZBLibereGrille(&g[i]), ZBInitGrille(k.zb, &g[i]);
                ++z.curseurRaz[z.choisi];
                CommandeEnAttenteCode(k, 1, 11266);
            }
        }
        break;
    case 3932:
        // The extra grids are dropped only when the choice changed, but mode 47 below is entered
        // for a repeated choice of the same zoom too.
        if (ListeVues(k, 0)) {
            for (ZBGrilleTuiles& g : k.zb.ZBGrillesSupplementaires) ZBLibereGrille(&g);
        }
        if (z.choisi > 0) k.modeInteraction = 47;
        break;
    case 3953: ActiveVue(k, z.choisi); break;
    default: break;
    }
}

int EditeFenetre(NoyauAncien& k)
{
    float* f = Fenetre(k);
    static const char* const libelles[4] = {"X min : ", "Y min : ", "X max : ", "Y max : "};
    ChampFormulaire c[4];
    for (int i = 0; i < 4; ++i) ChampCree(&c[i], libelles[i], Texte(f[i]).c_str(), 10);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_ZOOM), 4, c, "Manuel<0-805");
    // A negative result leaves the window as it was, and a field that is not a number keeps its
    // old value. The window is normalised in either case.
    if (r >= 0)
        for (int i = 0; i < 4; ++i) std::sscanf(c[i].valeur, "%f", &f[i]);
    for (ChampFormulaire& x : c) ChampLibere(&x);
    NormaliseFenetre(k, 0);
    return r;
}

void PointFenetre(NoyauAncien& k, float x, float y, int coin)
{
    float* f = Fenetre(k);
    // Corner 0 sets x min and y max, the other corner x max and y min; the pair may be out of
    // order until NormaliseFenetre sorts it.
    if (coin == 0)
        f[0] = x, f[3] = y;
    else
        f[2] = x, f[1] = y;
    NormaliseFenetre(k, coin);
}

void NormaliseFenetre(NoyauAncien& k, int coin)
{
    float* f = Fenetre(k);
    if (f[0] > f[2]) std::swap(f[0], f[2]);
    if (f[1] > f[3]) std::swap(f[1], f[3]);
    // Both minima at 0 after sorting is taken as only one corner given, and a 40 by 20 window is
    // made from it. Point (100, 50) as corner 0 gives x 100 to 140 and y 30 to 50; as corner 1, x
    // 60 to 100 and y 50 to 70.
    if (f[0] == 0.0f && f[1] == 0.0f) {
        if (coin == 1) {
            f[0] = std::max(f[2] - 40.0f, 0.0f);
            f[1] = f[3];
            f[3] = std::max(f[3] + 20.0f, 0.0f);
        } else {
            f[0] = f[2];
            f[2] = f[2] + 40.0f;
            f[1] = std::max(f[3] - 20.0f, 0.0f);
        }
    }
    // Grows a side that is too short from its minimum, to the same 10 that FenetreValide asks for;
    // the two limits must stay equal.
    if (f[2] < f[0] + 10.0f) f[2] = f[0] + 10.0f;
    if (f[3] < f[1] + 10.0f) f[3] = f[1] + 10.0f;
}

int FenetreValide(NoyauAncien& k)
{
    const float* f = Fenetre(k);
    return f[2] - f[0] >= 10.0f && f[3] - f[1] >= 10.0f ? 1 : 0;
}

void DessineFenetre(NoyauAncien& k)
{
    const float* f = Fenetre(k);
    // The window is already in picture coordinates, so no projection is needed; fractions are cut,
    // 60.7 to 60.
    const int x0 = int(f[0]), y0 = int(f[1]), x1 = int(f[2]), y1 = int(f[3]);
    const int c = k.couleurSeconde;
    EcritSegment(k, x0, y0, x1, y0, c);
    EcritSegment(k, x1, y0, x1, y1, c);
    EcritSegment(k, x1, y1, x0, y1, c);
    EcritSegment(k, x0, y1, x0, y0, c);
}

void VueZoom(NoyauAncien& k, int ecran)
{
    ZBGrilleTuiles* g = Ecran(k, ecran);
    // A zoom, or a missing screen, is shown undivided; the whole view uses the divisor its screen
    // was requested with, raised to 1 so that it cannot be zero.
    const int diviseur =
        k.zooms.courant > 0 || !g ? 1 : std::max(k.ecrans[std::clamp(ecran, 0, 7)].requete.diviseur, 1);
    AppliqueParametres(k, 0, 0, diviseur, 1);
    k.zb.ZBParametresVues[0].sens = 1;
}

// Returns 0 when loaded, 1 on a bad number, a null name or a failed load. Loading goes through a
// temporary grid, so a failure leaves the zoom's present content untouched.
int ConstruitZoom(NoyauAncien& k, const char* nom, int n)
{
    if (n < 1 || n >= NB_ZOOMS || !nom) return 1;
    // The material of the whole view's screen loaded into zoom n's first screen.
    ZBGrilleTuiles temporaire;
    ZBInitGrille(k.zb, &temporaire);
    if (ZBChargeTuiles(k.zb, &temporaire, nom, nullptr, nullptr) != 0) {
        ZBLibereGrille(&temporaire);
        return 1;
    }
    ZBGrilleTuiles* g = Jeu(k, n);
    ZBLibereGrille(&g[0]);
    g[0] = std::move(temporaire);
    return 0;
}

void LibereZooms(NoyauAncien& k)
{
    EtatZooms& z = k.zooms;
    for (int n = 1; n < NB_ZOOMS; ++n) {
        ZBGrilleTuiles* g = Jeu(k, n);
        for (int i = 0; i < ZB_NB_ECRANS; ++i) ZBLibereGrille(&g[i]), ZBInitGrille(k.zb, &g[i]);
        ++z.curseurRaz[n];
        // Zero marks the tolerance as not set, for ParametresZoom to fill again; the rectangle
        // itself is kept.
        z.entrees[n][4] = 0.0f;
    }
    // Brings the kernel back to set 0, whose grids are not touched here, so it does not stay on an
    // emptied zoom.
    ChoisitVue(k, 0);
    z.courant = z.choisi = 0;
}

// Goes further than LibereZooms by emptying the whole view's set as well, once the kernel is back
// on it.
void ReinitZooms(NoyauAncien& k)
{
    LibereZooms(k);
    ZBGrilleTuiles* g = Jeu(k, 0);
    for (int i = 0; i < ZB_NB_ECRANS; ++i) ZBLibereGrille(&g[i]), ZBInitGrille(k.zb, &g[i]);
    ++k.zooms.curseurRaz[0];
}

int ParametresZoom(NoyauAncien& k)
{
    EtatZooms& z = k.zooms;
    float* f = Fenetre(k);
    // Written as a negated test so that NaN is replaced too, like zero and negative values.
    if (!(f[4] > 0.0f)) f[4] = z.tolerance;
    ChampFormulaire c[4];
    char v[700];
    std::snprintf(v, sizeof v, "%d", z.pourcentage);
    ChampCree(&c[0], TexteMsgMenu(k, MNU_CHAMP_ZOOM_1), v, 5);
    std::snprintf(v, sizeof v, "<menu>%s,%s", TexteMsgMenu(k, MNU_ECRIRE), TexteMsgMenu(k, MNU_PASSER));
    ChampCree(&c[1], TexteMsgMenu(k, MNU_CHAMP_ZOOM_2), v, z.optionA);
    std::snprintf(v, sizeof v, "<menu>%s,%s", TexteMsgMenu(k, MNU_PASSER), TexteMsgMenu(k, MNU_ECRIRE));
    // This menu lists its two texts in the reverse order of the one above, and the options are
    // entry indexes: 1 means MNU_PASSER in optionA but MNU_ECRIRE in optionB.
    ChampCree(&c[2], TexteMsgMenu(k, MNU_CHAMP_ZOOM_3), v, z.optionB);
    ChampCree(&c[3], TexteMsgMenu(k, MNU_CHAMP_ZOOM_TOLERANCE), Texte(f[4]).c_str(), 5);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_OPTIONS_ZOOM), 4, c, "Manuel<0-805");
    if (r >= 0) {
        std::sscanf(c[0].valeur, "%d", &z.pourcentage);
        // Zero or less becomes 10 and more than 150 becomes 150, while small positive values
        // stand: 5 stays 5.
        if (z.pourcentage <= 0) z.pourcentage = 10;
        if (z.pourcentage > 150) z.pourcentage = 150;
        z.optionA = std::strcmp(c[1].valeur, TexteMsgMenu(k, MNU_PASSER)) == 0 ? 1 : 0;
        z.optionB = std::strcmp(c[2].valeur, TexteMsgMenu(k, MNU_PASSER)) == 0 ? 0 : 1;
        std::sscanf(c[3].valeur, "%f", &f[4]);
        // A tolerance other than the one in force is also given to zooms that have none: entering
        // 0.02 against 0.1 fills the rows at 0 and leaves those already set.
        if (f[4] != z.tolerance)
            for (int i = 1; i < NB_ZOOMS; ++i)
                if (z.entrees[i][4] == 0.0f) z.entrees[i][4] = f[4];
    }
    for (ChampFormulaire& x : c) ChampLibere(&x);
    return r;
}
