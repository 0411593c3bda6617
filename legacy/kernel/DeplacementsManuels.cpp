/*
 * Moves machine axes and placed slots by hand, through typed forms or panels of + and - boxes
 * beside the raster view. A menu command sets the selection mode, asks for the step sizes and lays
 * out the button rows; a click command then finds the box under the cursor and moves its register
 * by one signed step, or up to contact when a collision check limits it. Rows, steps, chosen slots
 * and shown values live in k.manuel, while the positions moved belong to k.etat.axes and the slot
 * tables. Axes are stored raw but shown relative to the current origin with the tool correction
 * added, so typed values must be converted back. A panel has to be laid out before its clicks can
 * be resolved.
 */
#include "legacy/kernel/DeplacementsManuels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/ModesSelection.h"
#include "legacy/kernel/Brides.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/CommandesSlots.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ScanCollisions.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/VuesNoyau.h"

namespace {

// The origin and second offset of register r at the current origin.
float Origine(NoyauAncien& k, int r)
{
    // The origin number is held to 0-249 so that it can index both tables; a register outside a
    // table's range simply adds 0 from that table.
    const int o = std::clamp(k.decodeur.origineCourante, 0, 249);
    const float a = r >= 0 && r < 30 ? k.decodeur.origines[o][r] : 0.0f;
    const float b = r >= 0 && r < 3 ? k.decalagesOrigines[o][r] : 0.0f;
    return a + b;
}

// The shown value of axis r (0 to 8).
float ValeurAxe(NoyauAncien& k, int r)
{
    // Shown value = raw axis - origin + tool correction, the last for registers 0 to 2 only. With
    // raw 150, origin 100 and correction 5 the panel shows 55. FormulaireAxesManuel does the
    // inverse, so the two must change together.
    float c[3];
    CorrectionOutilManuel(k, k.etat.axes, c);
    return k.etat.axes[r] - Origine(k, r) + (r < 3 ? c[r] : 0.0f);
}

// Gives the cell width, the cell height and the left edge of the panel, with 10 and 12 as
// fallbacks when the measured extent is not positive. The edge is counted back from the window's
// right side: a width of 800 with 10-wide cells gives 800 - 80 - 33 = 687.
void Lignes(NoyauAncien& k, int* cw, int* ch, int* b)
{
    int e[4];
    TexteEtendue(k, "Aj", nullptr, e);
    *cw = e[2] > 0 ? e[2] : 10;
    *ch = e[3] > 0 ? e[3] : 12;
    *b = k.largeurFenetre - 8 * *cw - 33;
}

// Computes the two boxes of row e, counted from 0. Rows are ch + 9 apart and boxes ch + 6 high,
// which leaves a gap of 3 so that neighbours never share a pixel. With b = 687, cw = 10 and ch =
// 12, the + box spans 690 to 706 and the - box 778 to 794; row 0 covers heights 6 to 24 and row 1
// covers 27 to 45.
BoutonManuel Rangee(int b, int cw, int ch, int e)
{
    BoutonManuel r;
    r.gauchePlus = b + 3, r.droitePlus = b + cw + 9;
    r.gaucheMoins = b + 7 * cw + 21, r.droiteMoins = b + 8 * cw + 27;
    r.hautPlus = r.hautMoins = e * (ch + 9) + 6;
    r.basPlus = r.basMoins = r.hautPlus + ch + 6;
    return r;
}

// Any machine type other than 0 places slots by angle, radius and height instead of X, Y, Z and an
// angle.
bool Polaire(NoyauAncien& k) { return TypeMachine(k) != 0; }

// A panel drawn beside the raster view: each row's + and - boxes, its name and value.
void DessinePanneau(NoyauAncien& k, const std::vector<BoutonManuel>& p)
{
    // Without a current view or image nothing is drawn or counted, but the callers have already
    // filled the button list, so clicks can still be resolved.
    if (!VueCourante(k) || !ImageCourante(k)) return;
    for (const BoutonManuel& b : p) {
        RectanglePlein(k, b.gauchePlus, b.hautPlus, b.droitePlus - b.gauchePlus, b.basPlus - b.hautPlus, COULEUR_VERT);
        RectanglePlein(k, b.gaucheMoins, b.hautMoins, b.droiteMoins - b.gaucheMoins, b.basMoins - b.hautMoins,
                       COULEUR_ROUGE);
        char t[40];
        std::snprintf(t, sizeof t, "%s %8.3f", b.nom, double(b.valeur));
        const int q[2] = {b.droitePlus + 4, b.hautPlus};
        TexteVue(k, t, q, COULEUR_BLANC);
    }
    ++k.panneauxDessines;
}

// The item's collision at the current placement (the placed item of the check).
bool EnCollision(NoyauAncien& k)
{
    const int s = k.slots.slotCourant;
    return ColVerifieObjetPlace(k, s, k.slotsCommandes.elementCourant) != 0;
}

// The move up to contact: one step, then bisection back to the last free value.
void JusquAuContact(NoyauAncien& k, float (*lit)(NoyauAncien&, int), void (*pose)(NoyauAncien&, int, float), int r,
                    float pas)
{
    // c is the value before the step and e the value after it, read back through lit instead of
    // assumed to be c + pas, since pose may store nothing for an invalid register. The callers set
    // collisions.typePlace before coming here.
    float c = lit(k, r);
    const bool avant = EnCollision(k);
    pose(k, r, c + pas);
    float e = lit(k, r);
    // When the start already collides there is no free value to return to, so the whole step is
    // kept and libre only tells whether it led out of the collision.
    if (avant) {
        k.manuel.libre = EnCollision(k) ? 0 : 1;
    } else if (EnCollision(k)) {
        CurseurAttente(k);
        // Throughout the loop c is free and e collides, so contact lies between them. It stops
        // once they are less than 0.0005 apart, or after 20 halvings for very large steps. From 10
        // with a step of 1 and contact at 10.3, it tries 10.5 (collides), then 10.25 (free), and
        // ends after 11 halvings.
        for (int i = 0; i < 20 && std::fabs(e - c) >= 0.0005f; ++i) {
            const float m = (e + c) / 2.0f;
            pose(k, r, m);
            if (EnCollision(k))
                e = m;
            else
                c = m;
        }
        // The last value tried may be a colliding one, so the known free value is put back
        // explicitly.
        pose(k, r, c);
        CurseurAttenteFin(k);
        k.manuel.libre = 1;
    } else {
        k.manuel.libre = 1;
    }
    ColMessage(k, k.collisions.resultat, 0);
    RafraichitVue(k);
}

// Reads the raw value, not the shown one, so that what is read can be handed straight back to
// PoseAxe. Registers from 14 up are kept in manuel.autres, shifted by 14.
float LitAxe(NoyauAncien& k, int r) { return r >= 14 ? k.manuel.autres[r - 14] : k.etat.axes[r]; }
// A step of 0 makes DeplaceAxeManuel take v as an absolute raw value; it also brings the panel row
// up to date.
void PoseAxe(NoyauAncien& k, int r, float v) { DeplaceAxeManuel(k, r, 0.0f, v); }

} // namespace

// Asks for the linear and rotary steps and stores them in k.manuel. The fields are read back
// whatever the form returned; r is only passed on to the caller.
int FormulairePas(NoyauAncien& k)
{
    EtatManuel& m = k.manuel;
    ChampFormulaire c[2];
    char v[40];
    std::snprintf(v, sizeof v, "%5.3f", double(m.pasLineaire));
    ChampCree(&c[0], TexteMsgMenu(k, MNU_PAS_TRANSLATION), v, 10);
    std::snprintf(v, sizeof v, "%5.3f", double(m.pasRotatif));
    ChampCree(&c[1], TexteMsgMenu(k, MNU_PAS_ROTATION), v, 10);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_PAS_DEPLACEMENT), 2, c, "Manuel<0-205");
    float* pas[2] = {&m.pasLineaire, &m.pasRotatif};
    for (int i = 0; i < 2; ++i) {
        // A text that holds no number leaves the former step in place, because sscanf then writes
        // nothing.
        std::sscanf(c[i].valeur, "%f", pas[i]);
        // Steps must stay positive, as the direction comes from the clicked box. Anything under
        // 0.01, zero and negatives included, becomes 1: "0.005" gives 1, while "0.01" is kept.
        if (*pas[i] < 0.01f) *pas[i] = 1.0f;
    }
    for (ChampFormulaire& f : c) ChampLibere(&f);
    return r;
}

// Shows one field for each defined axis function and writes the typed values back as raw
// positions. The registres list runs parallel to the fields and tells where each one goes. Returns
// -1 without showing a form when no function is defined.
int FormulaireAxesManuel(NoyauAncien& k)
{
    std::vector<ChampFormulaire> c;
    std::vector<int> registres;
    float correction[3];
    CorrectionOutilManuel(k, k.etat.axes, correction);
    // Functions 2 to 10 map to axis registers 0 to 8, hence the f - 2; functions 14 to 31 below
    // keep their own number as register. The panel layout uses the same numbering.
    for (int f = 2; f <= 10; ++f) {
        if (FonctionDefinie(k, f) < 0) continue;
        char l[300], v[40];
        std::snprintf(l, sizeof l, " %s :", NomCodeFonction(k, f));
        std::snprintf(v, sizeof v, "%5.3f", double(ValeurAxe(k, f - 2)));
        c.emplace_back();
        ChampCree(&c.back(), l, v, 10);
        registres.push_back(f - 2);
    }
    for (int f = 14; f <= 31; ++f) {
        if (FonctionDefinie(k, f) < 0) continue;
        char l[300], v[40];
        std::snprintf(l, sizeof l, " %s :", NomCodeFonction(k, f));
        std::snprintf(v, sizeof v, "%5.3f", double(k.manuel.autres[f - 14]));
        c.emplace_back();
        ChampCree(&c.back(), l, v, 10);
        registres.push_back(f);
    }
    if (c.empty()) return -1;
    const int r =
        AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_DEPLACEMENT_AXES), int(c.size()), c.data(), "Manuel<0-206");
    // The typed values, then the tool correction of the new values taken off.
    float tapes[30] = {};
    // This first pass stores every axis without the tool correction, because the correction is
    // computed from the axes and needs the newly typed ones, rotary axes included. A field without
    // a number counts as 0 here.
    for (size_t i = 0; i < c.size(); ++i) {
        float x = 0.0f;
        std::sscanf(c[i].valeur, "%f", &x);
        if (registres[i] >= 14)
            k.manuel.autres[registres[i] - 14] = x;
        else
            tapes[registres[i]] = x, k.etat.axes[registres[i]] = Origine(k, registres[i]) + x;
    }
    // Now that the new axes are in place, the correction is taken off registers 0 to 2. With
    // origin 100, correction 5 and 60 typed, the first pass stores 160 and this one 100 + 60 - 5 =
    // 155, which ValeurAxe shows as 60 again.
    CorrectionOutilManuel(k, k.etat.axes, correction);
    for (size_t i = 0; i < c.size(); ++i)
        if (registres[i] < 3)
            k.etat.axes[registres[i]] = Origine(k, registres[i]) + tapes[registres[i]] - correction[registres[i]];
    for (ChampFormulaire& f : c) ChampLibere(&f);
    return r;
}

// Edits the whole placement in one form: three fields on a polar machine, four otherwise, in the
// same row order as ValeurPlacement.
int FormulairePlacement(NoyauAncien& k)
{
    const bool polaire = Polaire(k);
    const int n = polaire ? 3 : 4;
    static const int clesPolaires[3] = {MNU_PLACEMENT_POLAIRE_1, MNU_PLACEMENT_POLAIRE_2, MNU_PLACEMENT_POLAIRE_3},
                     cles[4] = {MNU_PLACEMENT_X, MNU_PLACEMENT_Y, MNU_PLACEMENT_Z, MNU_PLACEMENT_ROTATION_Z};
    ChampFormulaire c[4];
    for (int i = 0; i < n; ++i) {
        char v[40];
        std::snprintf(v, sizeof v, "%5.3f", double(ValeurPlacement(k, i)));
        ChampCree(&c[i], TexteMsgMenu(k, polaire ? clesPolaires[i] : cles[i]), v, 10);
    }
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_PLACEMENT), n, c, "Manuel<0-209");
    float v[4] = {};
    for (int i = 0; i < n; ++i) {
        // Starting from the current value means that a field without a number leaves its row
        // unchanged.
        v[i] = ValeurPlacement(k, i);
        std::sscanf(c[i].valeur, "%f", &v[i]);
    }
    // The polar values are written together in one call. In the other case the angle goes first,
    // since it rebuilds the slot's rotation matrices, and the three positions are then set with
    // the new rotation in place.
    if (polaire) {
        PositionPolaire(k, 0, &v[0], &v[1], &v[2]);
    } else {
        PoseValeurPlacement(k, 3, v[3]);
        for (int i = 0; i < 3; ++i) PoseValeurPlacement(k, i, v[i]);
    }
    for (int i = 0; i < n; ++i) ChampLibere(&c[i]);
    return r;
}

// Turns the slot's state into 1 for a model, 2 for an object, 3 for state 4, or 0 when there is
// nothing to move. State 3 holds both a model and an object, so the user decides: entry 0 gives 1,
// entry 1 gives 2, and a cancelled choice gives 0.
int ChoisitGenreSlot(NoyauAncien& k, int n)
{
    switch (SlotEtat(k, n)) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 3: {
        AfficheMsg(k, 2, TXT_CHOIX_SLOT);
        char a[80], b[80];
        std::snprintf(a, sizeof a, "%s", TexteMsgMenu(k, MNU_SLOT_MODELE));
        std::snprintf(b, sizeof b, "%s", TexteMsgMenu(k, MNU_SLOT_OBJET));
        EntreeChoix e[2] = {{a, 0}, {b, 0}};
        const int r = AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_MODELE_OU_OBJET), 2, e, "Manuel<0-211");
        return r >= 0 ? r + 1 : 0;
    }
    default: return 0;
    }
}

// Lets the user mark the slots to check against and records type as the kind being moved. A
// cancelled list returns 1 and leaves the previous choice untouched, which the menu commands use
// to stop before changing mode.
int ChoisitSlots(NoyauAncien& k, int n, int type)
{
    EtatManuel& m = k.manuel;
    std::vector<char*> textes;
    std::vector<EntreeChoix> entrees;
    // Entry 0 of the list is "all slots" and has no target, so cibles[j] belongs to entrees[j +
    // 1]. If slot index 2 holds a model and an object and is listed first, entries 1 and 2 map to
    // (0, 2) and (1, 2).
    std::vector<std::pair<int, int>> cibles; // (table, slot) of each entry after the first
    auto ajoute = [&](const std::string& t, int marque) {
        // The entries only point at their text, so each text needs its own buffer that lives until
        // the list has been closed and read; libere frees them on every way out. Texts are cut to
        // 39 characters.
        char* x = static_cast<char*>(std::calloc(40, 1));
        if (!x) return false;
        std::snprintf(x, 40, "%s", t.c_str());
        textes.push_back(x);
        entrees.push_back(EntreeChoix{x, marque});
        return true;
    };
    bool ok = ajoute(TexteMsgMenu(k, MNU_TOUS_LES_SLOTS), m.tous);
    for (int i = 0; i < 9 && ok; ++i) {
        // The moving slot is not offered as an obstacle to itself, except for type 4, where slot n
        // stays in the list.
        if (i == n && type != 4) continue;
        const bool presents[3] = {!k.slots.modeles[i].nom.empty() && SlotModeleVisible(k, i),
                                  k.slots.objets[i].genre != 0 && SlotObjetVisible(k, i),
                                  i < NB_SLOTS_BRIDES && !k.slots.brides[i].elements.empty() && SlotBrideVisible(k, i)};
        static const int cles[3] = {MNU_SLOT_MODELE, MNU_SLOT_OBJET, MNU_SLOT_BRIDE};
        for (int t = 0; t < 3 && ok; ++t) {
            if (!presents[t]) continue;
            char x[300];
            std::snprintf(x, sizeof x, "%s %d", TexteMsgMenu(k, cles[t]), i + 1);
            ok = ajoute(x, m.selections[t][i]);
            cibles.emplace_back(t, i);
        }
    }
    auto libere = [&] {
        for (char* t : textes) std::free(t);
    };
    if (!ok) {
        libere();
        return 0;
    }
    AfficheMsg(k, 2, type == 4 ? TXT_CHOIX_SLOT_BRIDE : TXT_CHOIX_SLOT);
    const int r = AfficheListeSelection(k, TexteMsgMenu(k, type == 4 ? MNU_TITRE_SLOTS_BRIDES : MNU_TITRE_SLOTS),
                                        int(entrees.size()), entrees.data(), "Manuel<0-209");
    if (r < 0) {
        libere();
        return 1;
    }
    // The moving slot was not listed, so a mark left from an earlier choice would survive; it is
    // cleared in all three tables before the new marks go in.
    if (type != 4 && n >= 0 && n < 9)
        for (auto& s : m.selections) s[n] = 0;
    m.genreSlot = type;
    m.tous = entrees[0].selection;
    for (size_t j = 0; j < cibles.size(); ++j)
        m.selections[cibles[j].first][cibles[j].second] = entrees[j + 1].selection;
    // The check against the placed item takes the chosen slots.
    for (int i = 0; i < 9; ++i) {
        k.collisions.choixModeles[i] = m.selections[0][i];
        k.collisions.choixObjets[i] = m.selections[1][i];
        if (i < 8) k.collisions.choixBrides[i] = m.selections[2][i];
    }
    libere();
    return 0;
}

// Fills out with the tool correction for the current offset mode. Modes 1, 2 and 3 ask
// OutilDecalage for kinds 0, 3 and 4; any other mode gives three zeros.
void CorrectionOutilManuel(NoyauAncien& k, const float* axes, float* out)
{
    static const int genres[4] = {0, 0, 3, 4};
    out[0] = out[1] = out[2] = 0.0f;
    const int m = k.manuel.modeDecalage;
    if (m < 1 || m > 3) return;
    OutilDecalage(k, genres[m], k.etat.numerosOutils, k.etat.entreeOutil, axes, out);
}

// Rebuilds the axis panel from scratch, then draws it. The row number is the count of rows so far,
// so undefined functions leave no gap, and a row's index is not its register: use registre for
// that.
void DisposeAxesManuel(NoyauAncien& k)
{
    int cw, ch, b;
    Lignes(k, &cw, &ch, &b);
    std::vector<BoutonManuel>& p = k.manuel.axes;
    p.clear();
    for (int f = 2; f <= 10; ++f) {
        if (FonctionDefinie(k, f) < 0) continue;
        BoutonManuel r = Rangee(b, cw, ch, int(p.size()));
        r.registre = f - 2;
        const char* nom = NomCodeFonction(k, f);
        r.nom[0] = nom ? nom[0] : '?';
        r.valeur = ValeurAxe(k, f - 2);
        p.push_back(r);
    }
    for (int f = 14; f <= 31; ++f) {
        if (FonctionDefinie(k, f) < 0) continue;
        BoutonManuel r = Rangee(b, cw, ch, int(p.size()));
        r.registre = f;
        const char* nom = NomCodeFonction(k, f);
        if (nom) std::snprintf(r.nom, sizeof r.nom, "%.2s", nom);
        r.valeur = k.manuel.autres[f - 14];
        p.push_back(r);
    }
    DessinePanneau(k, p);
}

// Rebuilds the placement panel and returns its number of rows. Row i is also the ligne that
// ValeurPlacement and PoseValeurPlacement expect, so the letters must keep that order.
int DisposePlacement(NoyauAncien& k)
{
    int cw, ch, b;
    Lignes(k, &cw, &ch, &b);
    std::vector<BoutonManuel>& p = k.manuel.placement;
    p.clear();
    const bool polaire = Polaire(k);
    const char* noms = polaire ? "ARZ" : "XYZA";
    const int n = polaire ? 3 : 4;
    for (int i = 0; i < n; ++i) {
        BoutonManuel r = Rangee(b, cw, ch, i);
        r.registre = i;
        r.nom[0] = noms[i];
        r.valeur = ValeurPlacement(k, i);
        p.push_back(r);
    }
    DessinePanneau(k, p);
    return n;
}

// Moves register r and returns its shown value. pas counts steps and carries the direction; when
// it is 0, valeur is taken as the new raw position instead. With a rotary step of 5, register 3 at
// 10 and pas = -1 goes to 5. Registers outside 0-8 and 14-31 are ignored and give 0.
float DeplaceAxeManuel(NoyauAncien& k, int r, float pas, float valeur)
{
    EtatManuel& m = k.manuel;
    const bool autre = r >= 14 && r <= 31;
    if (!autre && (r < 0 || r > 8)) return 0.0f;
    float& v = autre ? m.autres[r - 14] : k.etat.axes[r];
    // Only registers 3 to 5 use the rotary step; the other axes and all registers from 14 up use
    // the linear one.
    if (pas != 0.0f)
        v += pas * (!autre && r >= 3 && r <= 5 ? m.pasRotatif : m.pasLineaire);
    else
        v = valeur;
    // The stored value is raw, while the panel row and the caller get the value corrected for
    // origin and tool.
    const float montre = autre ? v : ValeurAxe(k, r);
    for (BoutonManuel& b : m.axes)
        if (b.registre == r) b.valeur = montre;
    return montre;
}

// Reads one row of the current slot's placement; an invalid slot gives 0. Kind 5 reads one of six
// positions of the current bride element, a polar machine goes through PositionPolaire, and
// otherwise rows 0 to 2 are the relative position and row 3 the angle.
float ValeurPlacement(NoyauAncien& k, int ligne)
{
    const int s = k.slots.slotCourant;
    if (s < 0 || s >= NB_SLOTS_OBJETS) return 0.0f;
    if (k.manuel.genreSlot == 5) {
        if (s >= NB_SLOTS_BRIDES) return 0.0f;
        const BrideNoyau& b = k.slots.brides[s];
        const int e = k.slotsCommandes.elementCourant;
        return e >= 0 && size_t(e) < b.elements.size() && ligne >= 0 && ligne < 6
                   ? b.elements[size_t(e)].positions[ligne]
                   : 0.0f;
    }
    if (Polaire(k)) {
        float a = 0, r = 0, z = 0;
        PositionPolaire(k, 1, &a, &r, &z);
        return ligne == 0 ? a : ligne == 1 ? r : z;
    }
    if (ligne == 3) return k.manuel.angles[s];
    float p[3];
    PlacementRelatif(k, 1, s, p);
    return ligne >= 0 && ligne < 3 ? p[ligne] : 0.0f;
}

// The writing counterpart of ValeurPlacement, with the same order of cases; a case added to one is
// needed in the other. Invalid slots, elements and rows are ignored.
void PoseValeurPlacement(NoyauAncien& k, int ligne, float valeur)
{
    const int s = k.slots.slotCourant;
    if (s < 0 || s >= NB_SLOTS_OBJETS) return;
    if (k.manuel.genreSlot == 5) {
        if (s >= NB_SLOTS_BRIDES) return;
        BrideNoyau& b = k.slots.brides[s];
        const int e = k.slotsCommandes.elementCourant;
        if (e >= 0 && size_t(e) < b.elements.size() && ligne >= 0 && ligne < 6)
            b.elements[size_t(e)].positions[ligne] = valeur;
        return;
    }
    if (Polaire(k)) {
        float v[3] = {0, 0, 0};
        // The position is written as a whole, so the three values are read first and only the
        // requested one is replaced. The relative position at the end works the same way.
        PositionPolaire(k, 1, &v[0], &v[1], &v[2]);
        if (ligne >= 0 && ligne < 3) v[ligne] = valeur;
        PositionPolaire(k, 0, &v[0], &v[1], &v[2]);
        return;
    }
    if (ligne == 3) {
        // The angle about the machine's rotation axis, the rotation and its inverse rebuilt.
        k.manuel.angles[s] = valeur;
        const ElementMachine& t = k.machine.tables[0];
        // Axis 3 is the default, kept when there is no table or its axis is oblique. A table axis
        // of (0, 1, 0) gives c = 1 and so axe = 2.
        int axe = 3;
        if (t.present)
            for (int c = 0; c < 3; ++c)
                if (std::fabs(t.axe[c]) > 0.999f) axe = c + 1;
        PlacementSlot& p = k.slots.placements[s];
        // matrices[4] holds the inverse of matrices[0]; both must be rebuilt whenever the angle
        // changes, or they would describe different rotations.
        Mat33Rotation(axe, valeur, p.matrices[0]);
        Mat33Rotation(axe, -valeur, p.matrices[4]);
        return;
    }
    float p[3];
    PlacementRelatif(k, 1, s, p);
    if (ligne >= 0 && ligne < 3) p[ligne] = valeur;
    PlacementRelatif(k, 0, s, p);
}

// Moves one placement row by pas steps. With applique at 0 the current value is written back
// unchanged, which only renews the placement and its panel row.
void DeplaceSlot(NoyauAncien& k, int applique, int ligne, float pas)
{
    EtatManuel& m = k.manuel;
    float v = ValeurPlacement(k, ligne);
    if (applique) {
        // Which rows are angles depends on the case: rows 3 to 5 for a bride element, row 0 on a
        // polar machine, row 3 otherwise. CommandeDeplaceSlotLimite applies the same rule.
        bool rotatif;
        if (m.genreSlot == 5)
            rotatif = ligne > 2;
        else if (Polaire(k))
            rotatif = ligne == 0;
        else
            rotatif = ligne == 3;
        v += pas * (rotatif ? m.pasRotatif : m.pasLineaire);
    }
    PoseValeurPlacement(k, ligne, v);
    // The row shows what was actually stored, read back, since PoseValeurPlacement may have
    // ignored the write.
    for (BoutonManuel& b : m.placement)
        if (b.registre == ligne) b.valeur = ValeurPlacement(k, ligne);
}

// Returns the index of the row under the cursor, with *sens at 1 for its + box or -1 for its -
// box. Box edges count as inside. When nothing is hit it returns -1 and leaves *sens alone, so
// callers must test the index first.
int BoutonSousCurseur(const std::vector<BoutonManuel>& p, const int* c, int* sens)
{
    for (size_t i = 0; i < p.size(); ++i) {
        const BoutonManuel& b = p[i];
        if (c[0] >= b.gauchePlus && c[0] <= b.droitePlus && c[1] >= b.hautPlus && c[1] <= b.basPlus) {
            *sens = 1;
            return int(i);
        }
        if (c[0] >= b.gaucheMoins && c[0] <= b.droiteMoins && c[1] >= b.hautMoins && c[1] <= b.basMoins) {
            *sens = -1;
            return int(i);
        }
    }
    return -1;
}

void CommandeDeplaceAxe(NoyauAncien& k)
{
    int sens = 0;
    const int i = BoutonSousCurseur(k.manuel.axes, k.curseur, &sens);
    if (i < 0) return;
    // With no recorded path the manual offset mode applies for this move, then the former mode
    // comes back. The mode changes only the value shown in the panel, not the raw distance moved.
    const int ancien = k.manuel.modeDecalage;
    if (k.trajet.enregistrements.empty()) k.manuel.modeDecalage = k.manuel.modeDecalageManuel;
    DeplaceAxeManuel(k, k.manuel.axes[size_t(i)].registre, float(sens));
    k.manuel.modeDecalage = ancien;
    RafraichitVue(k);
    RafraichitMachine(k, 0, 0, k.etat.axes, i, 1);
}

void CommandeDeplaceSlot(NoyauAncien& k)
{
    int sens = 0;
    const int i = BoutonSousCurseur(k.manuel.placement, k.curseur, &sens);
    if (i < 0) return;
    DeplaceSlot(k, 1, k.manuel.placement[size_t(i)].registre, float(sens));
    RafraichitVue(k);
}

void CommandeDeplaceAxeLimite(NoyauAncien& k)
{
    int sens = 0;
    const int i = BoutonSousCurseur(k.manuel.axes, k.curseur, &sens);
    if (i < 0) return;
    const int r = k.manuel.axes[size_t(i)].registre;
    // JusquAuContact works with absolute values, so the signed step is computed in full here
    // instead of being left to DeplaceAxeManuel. The choice of rotary registers must match the one
    // made there.
    const float pas = float(sens) * (r >= 3 && r <= 5 ? k.manuel.pasRotatif : k.manuel.pasLineaire);
    k.collisions.typePlace = 4;
    JusquAuContact(k, LitAxe, PoseAxe, r, pas);
}

void CommandeDeplaceSlotLimite(NoyauAncien& k)
{
    int sens = 0;
    const int i = BoutonSousCurseur(k.manuel.placement, k.curseur, &sens);
    if (i < 0) return;
    EtatManuel& m = k.manuel;
    const int ligne = m.placement[size_t(i)].registre;
    bool rotatif = m.genreSlot == 5 ? ligne > 2 : (Polaire(k) ? ligne == 0 : ligne == 3);
    static const int types[6] = {0, 1, 2, 0, 3, 5};
    // Translates the moved kind into the check's own type: 1 and 2 stay, 4 becomes 3, 5 stays 5.
    // It must be set before the first collision test; the clamp keeps the table index valid.
    k.collisions.typePlace = types[std::clamp(m.genreSlot, 0, 5)];
    JusquAuContact(
        k, [](NoyauAncien& n, int l) { return ValeurPlacement(n, l); },
        [](NoyauAncien& n, int l, float v) { PoseValeurPlacement(n, l, v); }, ligne,
        float(sens) * (rotatif ? m.pasRotatif : m.pasLineaire));
    // PoseValeurPlacement does not touch the panel, so its rows are reread once the final position
    // is known. All of them are, as rewriting a position can alter more than the moved row.
    for (BoutonManuel& b : m.placement) b.valeur = ValeurPlacement(k, b.registre);
    const int s = k.slots.slotCourant;
    if ((m.genreSlot == 4 || m.genreSlot == 5) && s >= 0 && s < NB_SLOTS_BRIDES)
        BrideGeometrie(k, 0, &k.slots.brides[s]);
}

// Handles the menu commands for axis moves, told apart by the low 16 bits of the item's code;
// other codes do nothing.
void CommandeManuel(NoyauAncien& k, ItemCommande* item)
{
    if (!item) return;
    switch (item->code & 0xFFFF) {
    case 3904: {
        // Looks for a body among the tools that carry the current tool number; an entry without a
        // body is passed over in favour of a later one with the same number. When none is found
        // the command stops with a message before any mode or slot choice changes.
        const int t = k.etat.entreeOutil >= 0 ? k.etat.numerosOutils[k.etat.entreeOutil] : -1;
        const ElementCol* corps = nullptr;
        for (int i = 0; i < k.outils.nombre && !corps; ++i)
            if (k.outils.outils[size_t(i)].numero == t) corps = CorpsOutil(k, i);
        if (!corps) {
            AfficheMsg(k, 3, TXT_DEPLACEMENT_IMPOSSIBLE);
            return;
        }
        if (ChoisitSlots(k, k.slots.slotCourant, 4) != 0) return;
        ChoisitMode(k, 39);
        FormulairePas(k);
        DisposeAxesManuel(k);
        return;
    }
    case 3911:
        // The pass is counted and command 112 queued only when a path is recorded; the panel is
        // laid out again in either case.
        if (!k.trajet.enregistrements.empty()) {
            ++k.manuel.passes;
            CommandeEnAttenteCode(k, 0, 112);
        }
        CurseurAttenteFin(k);
        DisposeAxesManuel(k);
        return;
    case 3917:
        // Mode 4 holds while the form is open and mode 0 follows it, whereas the step command
        // below leaves its mode 15 active for the clicks to come.
        ChoisitMode(k, 4);
        FormulaireAxesManuel(k);
        DisposeAxesManuel(k);
        RafraichitVue(k);
        ChoisitMode(k, 0);
        return;
    case 3919:
        ChoisitMode(k, 15);
        FormulairePas(k);
        DisposeAxesManuel(k);
        RafraichitVue(k);
        return;
    default: return;
    }
}

// The same dispatch for slot placement. Commands that open a value form or only refresh return to
// mode 0, while those that prepare clicking stay in their mode.
void CommandePlacement(NoyauAncien& k, ItemCommande* item)
{
    if (!item) return;
    switch (item->code & 0xFFFF) {
    case 3848: ChoisitMode(k, 22); break;
    case 3850:
        ChoisitMode(k, 4);
        FormulairePlacement(k);
        RafraichitVue(k);
        ChoisitMode(k, 0);
        break;
    case 3859:
        ChoisitMode(k, 15);
        FormulairePas(k);
        DisposePlacement(k);
        RafraichitVue(k);
        break;
    case 3868:
        ChoisitMode(k, 28);
        RafraichitVue(k);
        ChoisitMode(k, 0);
        break;
    case 3877: {
        const int g = ChoisitGenreSlot(k, k.slots.slotCourant);
        if (g == 0) break;
        // ChoisitGenreSlot's result 3 corresponds to type 4 in ChoisitSlots. That call must
        // precede DisposePlacement, because it sets genreSlot, which decides what the rows read.
        static const int types[4] = {0, 1, 2, 4};
        if (ChoisitSlots(k, k.slots.slotCourant, types[g]) != 0) break;
        ChoisitMode(k, 29);
        FormulairePas(k);
        DisposePlacement(k);
        RafraichitVue(k);
        break;
    }
    case 3903:
        k.slotsCommandes.reference = BrideReferenceChoix(k, k.slotsCommandes.reference);
        RafraichitVue(k);
        break;
    case 3911:
        CurseurAttenteFin(k);
        // Unlike the axis version, this counts a pass and queues the command without looking at
        // the path, then clears the former collision result.
        ++k.manuel.passes;
        CommandeEnAttenteCode(k, 0, 112);
        ColRazResultat(k.collisions.resultat);
        break;
    default: break;
    }
}
