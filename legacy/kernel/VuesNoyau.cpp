/*
 * Turns menu commands and forms into changes of the kernel's view state, then redraws. The steps,
 * switches and shown range live in k.vues; pan and rotation change the offsets or matrix of the
 * view record VueActive returns, except in display kind 7, where the pan has its own integer pair.
 * CommandeVue acts only when modeInteraction was set to 8 (pan) or 9 (rotate) beforehand.
 * DeplaceVue and TourneVue end in RafraichitVue unless their last argument is 0, which lets a
 * caller group several moves into one redraw.
 */
#include "legacy/kernel/VuesNoyau.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/PlansCoupe.h"
#include "legacy/kernel/TextesNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VueRaster.h"

namespace {

// The format must hold exactly one %s, filled with the menu text, and a label past 299 characters
// is cut. For a value starting with "<menu>" the callers pass the index of the preselected entry
// as largeur, not a width.
void ChampMenu(NoyauAncien& k, ChampFormulaire* c, int cle, const char* format, const char* valeur, int largeur)
{
    char libelle[300];
    std::snprintf(libelle, sizeof libelle, format, TexteMsgMenu(k, cle));
    ChampCree(c, libelle, valeur, largeur);
}

bool CheminCharge(NoyauAncien& k) { return !k.trajet.enregistrements.empty(); }

// The visible word of slot i of table t (0 models, 1 objects, 2 clamps), or its alternative.
int Visible(NoyauAncien& k, int t, int i, int n)
{
    // A slot outside the table counts as hidden, which also keeps the array reads in range; n
    // differs because clamps have their own slot count.
    if (i < 0 || i >= n) return 0;
    const int g = k.modeAffichage;
    // With a path loaded, display kinds 1, 5 and 7 read the alternative words, except for model
    // slot 0: (t 0, i 0) still reads visibles, while (t 1, i 0) reads visiblesAlternatifs.
    const bool alternatif = CheminCharge(k) && (g == 1 || g == 5 || g == 7) && (t != 0 || i >= 1);
    return alternatif ? k.slots.visiblesAlternatifs[t][i] : k.slots.visibles[t][i];
}

} // namespace

VueRaster& VueActive(NoyauAncien& k) { return k.vues.vueImageActive ? k.vue2 : k.vue; }

void RafraichitVue(NoyauAncien& k)
{
    // Counted before the view test, so a request made without a view is counted too.
    ++k.vues.rafraichissements;
    if (!VueCourante(k)) return;
    bool ecrans = false;
    for (int i = 0; i < 8; ++i) ecrans = ecrans || (Ecran(k, i) && Ecran(k, i)->actif);
    // The screens come first so that the path and the plane symbols are drawn over their picture.
    if (ecrans) DessineEcransVue(k);
    RedessineSlots(k);
    RedessinePlans(k);
}

int FormulairePasRotation(NoyauAncien& k)
{
    ChampFormulaire c;
    char v[40];
    std::snprintf(v, sizeof v, "%5.3f", double(k.vues.pasRotation));
    ChampMenu(k, &c, MNU_PAS_GRILLE_2, "%s ", v, 10);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_PAS_GRILLE_2), 1, &c, nullptr);
    // Starting from the current step keeps it when the typed text is not a number. The sign is
    // dropped and the floor of 1 applied after: -30 gives 30, 0.4 gives 1.
    float x = k.vues.pasRotation;
    std::sscanf(c.valeur, "%f", &x);
    x = std::fabs(x);
    k.vues.pasRotation = x < 1.0f ? 1.0f : x;
    ChampLibere(&c);
    return r;
}

int FormulaireVue(NoyauAncien& k)
{
    ChampFormulaire c[3];
    char v[40];
    std::snprintf(v, sizeof v, "%d", int(k.vues.pasRotation));
    ChampMenu(k, &c[0], MNU_CHAMP_VUE_1, "%s ", v, 10);
    std::snprintf(v, sizeof v, "%d", k.vues.pasDeplacement);
    ChampMenu(k, &c[1], MNU_CHAMP_VUE_2, "%s ", v, 10);
    // The entries are digits, so the chosen text is itself the number and is read back below with
    // %d.
    ChampMenu(k, &c[2], MNU_CHAMP_CHOIX_VUE, "%s", "<menu>0,1,2,3,4,5", k.vues.choixVue);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_DEUX_VALEURS), 3, c, nullptr);
    float x = k.vues.pasRotation;
    std::sscanf(c[0].valeur, "%f", &x);
    k.vues.pasRotation = std::fabs(x);
    int p = k.vues.pasDeplacement;
    std::sscanf(c[1].valeur, "%d", &p);
    // Only the size of a step is kept, since its direction comes from the command: -20 is stored
    // as 20.
    k.vues.pasDeplacement = std::abs(p);
    std::sscanf(c[2].valeur, "%d", &k.vues.choixVue);
    for (ChampFormulaire& f : c) ChampLibere(&f);
    return r;
}

int FormulaireFleches(NoyauAncien& k)
{
    ChampFormulaire c[2];
    char menu[700], v[40];
    std::snprintf(menu, sizeof menu, "<menu>%s,%s", TexteMsgMenu(k, MNU_FLECHES_AUCUNE),
                  TexteMsgMenu(k, MNU_FLECHES_ESPACEES));
    // A spacing of 0 stands for no arrows; there is no separate flag, so the preselected entry is
    // derived from the spacing.
    ChampMenu(k, &c[0], MNU_CHAMP_FLECHES, "%s ", menu, k.vues.espacementFleches != 0.0f ? 1 : 0);
    FormateReelCourt(v, sizeof v, k.vues.espacementFleches);
    ChampMenu(k, &c[1], MNU_CHAMP_ESPACEMENT_FLECHES, "%s ", v, 10);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_FLECHES), 2, c, nullptr);
    float x = k.vues.espacementFleches;
    std::sscanf(c[1].valeur, "%f", &x);
    k.vues.espacementFleches = x < 0.0f ? 0.0f : x;
    // Must follow the reading of the number, because the choice of no arrows overrides it: a typed
    // 12 with that entry chosen ends as 0. The test compares menu texts, so both must come from
    // the same message.
    if (std::strcmp(c[0].valeur, TexteMsgMenu(k, MNU_FLECHES_AUCUNE)) == 0) k.vues.espacementFleches = 0.0f;
    for (ChampFormulaire& f : c) ChampLibere(&f);
    return r;
}

void CommandeVue(NoyauAncien& k, ItemCommande* item)
{
    if (!item) return;
    const int code = item->code & 0xFFFF;
    if (k.modeInteraction == 8) {
        // Codes 3852 to 3855 index this table: 3854 gives 2, a pan by +step in Y. Another code
        // leaves mode 8 armed.
        static const int directions[4] = {1, -1, 2, -2};
        if (code >= 3852 && code <= 3855) {
            k.modeInteraction = 0;
            DeplaceVue(k, directions[code - 3852]);
        }
        return;
    }
    if (k.modeInteraction != 9) return;
    // Codes 3852 to 3857 give the axes in pairs of opposite sense: 3857 gives -3. A rotation or
    // the step form disarms the mode, whereas 3860 passes on to mode 16.
    static const int axes[6] = {1, -1, 2, -2, 3, -3};
    if (code >= 3852 && code <= 3857) {
        k.modeInteraction = 0;
        TourneVue(k, axes[code - 3852]);
    } else if (code == 3860) {
        k.modeInteraction = 16;
    } else if (code == 3906) {
        k.modeInteraction = 0;
        FormulairePasRotation(k);
    }
}

void DeplaceVue(NoyauAncien& k, int direction, int rafraichit)
{
    const int s = k.vues.pasDeplacement;
    int x = 0, y = 0;
    switch (direction) {
    case 1: x = s; break;
    case -1: x = -s; break;
    case 2: y = s; break;
    case -2: y = -s; break;
    default: break;
    }
    // Kind 7 keeps its pan apart, with Y counted the other way: direction 2 with a step of 20
    // takes 20 from decalage3D[1] but adds 20 to decalageY.
    if (k.modeAffichage == 7) {
        k.vues.decalage3D[0] += x;
        k.vues.decalage3D[1] -= y;
    } else {
        VueRaster& v = VueActive(k);
        v.decalageX += float(x);
        v.decalageY += float(y);
    }
    if (rafraichit) RafraichitVue(k);
}

// Rotates about the target point: its pixel is taken before and after the matrix change, and the
// difference goes into the offsets. With the target at (300, 200) before and (310, 190) after,
// both offsets lose 10. Pixels are integers, so the correction is in whole pixels.
void TourneVue(NoyauAncien& k, int axe, int rafraichit)
{
    VueRaster& v = VueActive(k);
    int p0[2], p1[2];
    ProjettePointVue(k, v, k.vues.cible, p0);
    const float t = k.vues.pasRotation;
    float r[9], m[9];
    // Axis 4 uses rotation axis 1 but multiplies on the other side of the view matrix than axes 1
    // to 3 do; swapping the factors would change what the view turns about.
    if (axe == 4 || axe == -4) {
        Mat33Rotation(1, axe == -4 ? t : -t, r);
        Mat33Produit(v.matrice, r, m);
    } else {
        Mat33Rotation(std::abs(axe), axe < 0 ? t : -t, r);
        Mat33Produit(r, v.matrice, m);
    }
    // The product is built in m because v.matrice is one of its factors, and it must be stored
    // before the second projection, which reads the view record.
    std::memcpy(v.matrice, m, sizeof m);
    ProjettePointVue(k, v, k.vues.cible, p1);
    v.decalageX += float(p0[0] - p1[0]);
    v.decalageY -= float(p0[1] - p1[1]);
    if (rafraichit) RafraichitVue(k);
}

void CommandeBascule(NoyauAncien& k, int code, int valeur)
{
    ItemCommande* item = CommandeCherche(k, code);
    if (item) item->etat = valeur;
    const int v = valeur ? 1 : 0;
    EtatVues& e = k.vues;
    const int s = k.slots.slotCourant;
    switch (code) {
    case 9729: e.afficheMachine = v; break;
    // Switching on pins this end of the range to the current step, and switching off opens it
    // again: at step 12 the start becomes 12, then 0. The end in 9733 works alike, opening to the
    // number of path records.
    case 9732:
        e.plageDepuisCourant = v;
        e.debutPlage = v ? e.etapeAffichage : 0;
        break;
    case 9733:
        e.plageJusquaCourant = v;
        e.finPlage = v ? e.etapeAffichage : int(k.trajet.enregistrements.size());
        e.finTable = v ? 0 : 1;
        break;
    case 9734: k.slots.montreRevolution = v; break;
    case 9735: k.montreOutil = v; break;
    case 9736:
    case 9737:
    case 9738:
        // The code selects the table (9736 models, 9737 objects, 9738 clamps) and the current slot
        // the entry. The clamp table has its own bound, hence the extra test.
        if (s >= 0 && s < NB_SLOTS_OBJETS && (code != 9738 || s < NB_SLOTS_BRIDES))
            k.slots.visibles[code - 9736][s] = v;
        if (item) item->etat = 0;
        break;
    case 9740: e.bascule9740 = v; break;
    // 9741 and 9743 share modeImage, so switching one on replaces the other's mode, and switching
    // either off gives 0.
    case 9741: e.modeImage = v ? 1 : 0; break;
    case 9743: e.modeImage = v ? 2 : 0; break;
    case 9744: e.bascule9744 = v; break;
    default: break;
    }
    if (k.menus.menuCourant && k.menus.courant.items)
        for (ItemCommande& i : *k.menus.courant.items)
            if ((i.code & 0xFFFF) == code) i.etat = valeur;
}

// Returns the previous mode, so a caller can put it back later. Modes outside 0 to 2 are stored
// but leave both menu items as they were.
int RegleModeImage(NoyauAncien& k, int mode)
{
    const int ancien = k.vues.modeImage;
    if (mode == ancien) return ancien;
    k.vues.modeImage = mode;
    if (mode >= 0 && mode <= 2) {
        CommandeEtat(k, mode == 1, CommandeCherche(k, 9741));
        CommandeEtat(k, mode == 2, CommandeCherche(k, 9743));
    }
    return ancien;
}

int SlotModeleVisible(NoyauAncien& k, int i) { return Visible(k, 0, i, NB_SLOTS_OBJETS); }
int SlotObjetVisible(NoyauAncien& k, int i) { return Visible(k, 1, i, NB_SLOTS_OBJETS); }
int SlotBrideVisible(NoyauAncien& k, int i) { return Visible(k, 2, i, NB_SLOTS_BRIDES); }

void RedessineSlots(NoyauAncien& k, int avecTrajet)
{
    // The slots' display hooks are empty routines; the path is drawn up to the shown range.
    if (!avecTrajet) return;
    // Kind 8 draws the path only with motPlage at 0 and the third 3-D option set; other kinds have
    // no such condition.
    if (k.modeAffichage != 8 || (k.vues.motPlage == 0 && k.vues.options3D[2])) {
        if (VueCourante(k) && !k.trajet.enregistrements.empty()) DessineTrajet(k, 0, k.vues.espacementFleches > 0);
    }
}

// Works in two passes whose order matters: the first hides the items of codes 9216 to 9471 (0x24
// in the high byte) apart from a few common ones, the second shows those of the given genre.
void EtatsMenuVue(NoyauAncien& k, int genre, int nombre, ItemCommande* items)
{
    auto regle = [](ItemCommande& i, int montre, int etat) { i.montre = montre, i.etat = etat; };
    const bool sansImage = k.vues.vueImageActive || k.modeAffichage == 7;
    int valeurs[8] = {};
    const VueRaster* vues[8] = {};
    for (int i = 0; i < nombre; ++i) {
        ItemCommande& it = items[i];
        const int c = it.code & 0xFFFF;
        if (c == 9216)
            regle(it, 1, 1);
        else if (c == 9243 || c == 9244)
            sansImage ? regle(it, 0, 0) : regle(it, 1, 0);
        else if (c >= 9217 && c <= 9219)
            regle(it, 1, 0);
        else if ((c >> 8) == 0x24)
            regle(it, 0, 0);
    }
    // The eight words: of the current view record, of the kernel's eight views, or of the 3-D
    // view.
    for (int j = 0; j < 8; ++j) {
        if (genre == 0) valeurs[j] = k.vue.extra[j];
        // The saved views lie in two groups of four: j = 5 is vuesSauvees[1][1].
        if (genre == 1) vues[j] = &k.vuesSauvees[j / 4][j % 4], valeurs[j] = vues[j]->restauree;
        if (genre == 2) valeurs[j] = k.vues.options3D[j % 3];
    }
    for (int i = 0; i < nombre; ++i) {
        ItemCommande& it = items[i];
        const int c = it.code & 0xFFFF;
        if (genre == 0 && ((c >= 9220 && c <= 9222) || c == 9226)) regle(it, 1, 0);
        if (genre == 1 && c >= 9223 && c <= 9226) regle(it, 1, 0);
        if (genre == 2 && c >= 9235 && c <= 9241) regle(it, 1, 0);
        if (genre == 2 && c == 9242) regle(it, 1, k.vues.options3D[0]);
        // These eight items are shown by their word: 9229 follows valeurs[2]. A genre other than
        // 0, 1 or 2 leaves the words at 0, so they stay hidden.
        if (c >= 9227 && c <= 9234) regle(it, valeurs[c - 9227], 0);
    }
}

void RedessinePlans(NoyauAncien& k)
{
    for (int i = 0; i < NB_PLANS_COUPE; ++i) {
        const PlanCoupe& p = k.plans.plans[i];
        if (p.genre == 0) continue;
        if (p.montre) DessineSymbolePlan(k, i);
        // Done even when the symbol is not shown, so a hidden plane tied to a slot is still
        // handled.
        if (p.slot >= 0) PlanDansRepereModele(k, i);
    }
}

// Draws an arrow, a triangle or both at the tool point, in the plane of the axis and of w, which
// is perpendicular to the axis and to the third column of the view matrix. A zero argument drops
// its part; a negative one flips a direction.
void DessineSymboleAxe(NoyauAncien& k, int colonne, float fleche, float tete)
{
    // The column's frame: origin and direction of the axis (the tool axis for its columns).
    if (colonne < 0 || colonne > 2) return;
    float q[3] = {0, 0, 0};
    q[colonne] = 1.0f;
    if (tete != 0.0f)
        for (float& x : q) x *= tete;
    float r[3] = {k.matriceVue[2], k.matriceVue[5], k.matriceVue[8]};
    if (fleche != 0.0f)
        for (float& x : r) x *= fleche;
    float w[3];
    Vect3Vectoriel(r, q, w);
    // An axis parallel to that view column gives a null cross product, hence no plane to draw in.
    if (Vect3Normalise(w) != 0) return;
    // Dividing by the scale keeps the symbol's size on screen steady under zoom: at scale 2, c is
    // 2.5 and the arrow tip lies at 25 model units. A zero scale counts as 1.
    const float c = 5.0f / (k.vue.echelle != 0.0f ? k.vue.echelle : 1.0f);
    const float origine[3] = {k.etat.pointOutil[0], k.etat.pointOutil[1], k.etat.pointOutil[2]};
    // Takes coordinates along w and q from the tool point; the projected ends are clipped first
    // and nothing is written when the segment misses the window.
    auto segment = [&](float x0, float y0, float x1, float y1) {
        float a[3], b[3];
        for (int i = 0; i < 3; ++i) {
            a[i] = origine[i] + x0 * w[i] + y0 * q[i];
            b[i] = origine[i] + x1 * w[i] + y1 * q[i];
        }
        int pa[2], pb[2], s[4];
        ProjettePointVue(k, k.vue, a, pa);
        ProjettePointVue(k, k.vue, b, pb);
        if (ClipSegmentEcran(k, pa, pb, s)) EcritSegment(k, s[0], s[1], s[2], s[3], k.couleurSeconde);
    };
    if (fleche != 0.0f) {
        segment(0, 0, 0, 7 * c);
        segment(-2 * c, 7 * c, 2 * c, 7 * c);
        segment(-2 * c, 7 * c, 0, 10 * c);
        segment(2 * c, 7 * c, 0, 10 * c);
    }
    if (tete != 0.0f) {
        segment(-1.5f * c, -c, -1.5f * c, c);
        segment(-1.5f * c, -c, 0, 0);
        segment(-1.5f * c, c, 0, 0);
    }
}
