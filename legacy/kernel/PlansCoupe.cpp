/*
 * Lets the user choose, attach, move and store section planes, and hands them to the engine that
 * cuts the model. Steps and buttons change the edited point and normal in k.plans or, for a plane
 * attached to a slot, its frame in the table. Recharge copies from the table to the edited pair
 * and PlanEnregistre copies back, so a move of a free plane reaches no engine section until it is
 * stored. RecalculeCoupe then rebuilds the engine's sections from the whole table and redraws.
 */
#include "legacy/kernel/PlansCoupe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engines/zbuffer/tiles/ZBCoupes.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/VueRaster.h"

namespace {

constexpr double DEGRES = 57.29577951308232;

// An index outside 0 to NB_PLANS_COUPE - 1 is set back to 0 in the state itself, so the reference
// is valid and later readers of e.courant see the corrected value.
PlanCoupe& Courant(NoyauAncien& k)
{
    EtatPlans& e = k.plans;
    if (e.courant < 0 || e.courant >= NB_PLANS_COUPE) e.courant = 0;
    return e.plans[e.courant];
}

// Loads the edited point and normal from the current plane when it is in use (editing on).
void Recharge(NoyauAncien& k)
{
    EtatPlans& e = k.plans;
    const PlanCoupe& p = Courant(k);
    // A free plane switches editing off and leaves the previously edited point and normal as they
    // were.
    e.edition = p.genre != 0 ? 1 : 0;
    if (e.edition) {
        std::memcpy(e.point, p.point, sizeof e.point);
        std::memcpy(e.normale, p.normale, sizeof e.normale);
    }
}

bool SlotAvecGeometrie(NoyauAncien& k, int s)
{
    return s >= 0 && s < 8 && !k.slots.modeles[s].nom.empty() && !k.slots.geometries[s].patches.empty();
}

// The choice items of a list, owned by the kernel's choice list.
std::vector<EntreeChoix>& Items(NoyauAncien& k, const std::vector<std::string>& textes, const std::vector<int>& choix)
{
    RemplitListeChoix(k, textes, choix);
    return k.choix.entrees;
}

std::string TexteMenuNombre(NoyauAncien& k, int cle, int n)
{
    char t[300];
    std::snprintf(t, sizeof t, "%s %d", TexteMsgMenu(k, cle), n);
    return t;
}

} // namespace

// Returns 0 when the current slot has no tiled screen or the choice is given up, and 1 once a
// placement command is set up; the first item returns the answer of PlanListe.
int PlanMenu(NoyauAncien& k, ItemCommande* appelant)
{
    const int s = k.slots.slotCourant;
    ZBGrilleTuiles* g = s >= 0 && s < 8 ? Ecran(k, s) : nullptr;
    if (!g || !g->tuiles) return 0;
    AfficheMsg(k, 2, TXT_CHOIX_PLAN_COUPE);
    std::vector<std::string> t = {TexteMsgMenu(k, MNU_PLAN_COUPE_1), TexteMsgMenu(k, MNU_PLAN_COUPE_2),
                                  TexteMsgMenu(k, MNU_PLAN_COUPE_3)};
    std::vector<EntreeChoix>& items = Items(k, t, {0, 0, 0});
    std::snprintf(k.choix.invite, sizeof k.choix.invite, "%s", TexteMsgMenu(k, MNU_INVITE_PLANS_COUPE));
    const int r = AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_PLANS_COUPE), int(items.size()), items.data(), nullptr);
    if (r < 0) return 0;
    if (r == 0) return PlanListe(k, appelant);
    FermeListeChoix(k);
    k.plans.commandeInteractive = r == 2 ? 16 : 15;
    Recharge(k);
    if (r == 3) PlanChoixModele(k);
    if (r == 1) Courant(k).slot = -1;
    return 1;
}

int PlanListe(NoyauAncien& k, ItemCommande* appelant)
{
    std::vector<std::string> t;
    std::vector<int> choix;
    for (int i = 0; i < NB_PLANS_COUPE; ++i) {
        const PlanCoupe& p = k.plans.plans[i];
        // Free planes are left out, but the number shown stays the table index plus one: with
        // planes 0 and 4 in use the list reads 1 and 5.
        if (p.genre == 0) continue;
        const int cle = p.genre == 2 ? 562 : (p.slot >= 0 ? 1106 : 561);
        t.push_back(TexteMenuNombre(k, cle, i + 1));
        choix.push_back(p.montre);
    }
    if (t.empty()) {
        AfficheMsg(k, 3, TXT_PLAN_COUPE_IMPOSSIBLE);
        return 0;
    }
    if (k.listeChoix.poignee >= 0) {
        if (appelant) CommandeEtat(k, 0, appelant);
        return 0;
    }
    k.listeChoix.item = appelant;
    std::vector<EntreeChoix>& items = Items(k, t, choix);
    AfficheMsg(k, 2, TXT_POSE_PLAN_COUPE);
    std::snprintf(k.choix.invite, sizeof k.choix.invite, "%s", TexteMsgMenu(k, MNU_TITRE_PLANS_COUPE));
    EnregistreRappel(k, PlanListeRappel);
    k.listeChoix.poignee = AfficheListeSelection(k, k.choix.invite, int(items.size()), items.data(), nullptr);
    if (k.listeChoix.poignee >= 0) MontreListe(k, k.listeChoix.poignee, 1);
    return 1;
}

int PlanListeRappel(NoyauAncien& k, int, int, int evenement)
{
    if (evenement == 3) FermeListeChoix(k);
    if (evenement == 4) {
        FermeListeChoix(k);
        RecalculeCoupe(k);
    }
    return 1;
}

void PlanChoixModele(NoyauAncien& k)
{
    AfficheMsg(k, 2, TXT_PLAN_COUPE_CHOISI);
    PlanCoupe& p = Courant(k);
    // Slots without geometry are skipped, so the answer is an index into this vector and not a
    // slot number: with slots 1 and 4 loaded, answer 1 means slot 4 and answer 2, the last item,
    // detaches the plane.
    std::vector<int> slots;
    for (int s = 0; s < 8; ++s)
        if (SlotAvecGeometrie(k, s)) slots.push_back(s);
    if (slots.empty()) {
        p.slot = -1;
        return;
    }
    std::vector<std::string> t;
    std::vector<int> choix;
    for (int s : slots) {
        t.push_back(TexteMenuNombre(k, MNU_PLAN_COUPE_NUMERO, s + 1));
        choix.push_back(s == p.slot);
    }
    t.push_back(TexteMsgMenu(k, MNU_PLAN_COUPE_NOUVEAU));
    choix.push_back(p.slot < 0);
    std::vector<EntreeChoix>& items = Items(k, t, choix);
    if (items.size() != t.size()) {
        AfficheMsg(k, 2, TXT_MEMOIRE_LISTE);
        return;
    }
    std::snprintf(k.choix.invite, sizeof k.choix.invite, "%s", TexteMsgMenu(k, MNU_INVITE_PLAN_COUPE));
    const int r = AfficheChoix(k, k.choix.invite, int(items.size()), items.data(), nullptr);
    FermeListeChoix(k);
    if (r < 0) return;
    if (size_t(r) >= slots.size()) {
        p.slot = -1;
    } else if (slots[size_t(r)] != p.slot) {
        // Another slot resets the frame to identity, because the old one was relative to a
        // different model; choosing the slot already attached keeps the frame as it was moved.
        p.slot = slots[size_t(r)];
        static const float identite[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        std::memcpy(p.repere, identite, sizeof identite);
    }
    AfficheMsg(k, 2, TXT_PLAN_COUPE_SUPPRIME);
}

// A null pointer keeps the stored point and normal but still marks the plane as shown and in use.
// The genre is read from modeInteraction at this moment, so a caller must store before it changes
// that mode.
void PlanEnregistre(NoyauAncien& k, const float* point, const float* normale)
{
    PlanCoupe& p = Courant(k);
    if (point && normale) {
        std::memcpy(p.point, point, sizeof p.point);
        std::memcpy(p.normale, normale, sizeof p.normale);
    }
    p.montre = 1;
    p.genre = k.modeInteraction == 16 ? 2 : 1;
    RecalculeCoupe(k);
}

// The first colour goes to entry 0 and the second to entries 1 and 2. Storing the plane again is
// what recomputes the cut; with editing off nothing changes.
void PlanCouleur(NoyauAncien& k, const int* c)
{
    EtatPlans& e = k.plans;
    if (!e.edition) return;
    e.couleurs[0] = c[0];
    e.couleurs[1] = e.couleurs[2] = c[1];
    PlanEnregistre(k, e.point, e.normale);
}

void PlanCommande(NoyauAncien& k, int code)
{
    EtatPlans& e = k.plans;
    switch (code) {
    case 3875:
        // Turns the edited normal round; the table keeps the old one until the plane is stored.
        for (float& x : e.normale) x = -x;
        break;
    case 3911:
        PlanEnregistre(k, e.point, e.normale);
        Recharge(k);
        break;
    case 3915:
        // Stored before modeInteraction becomes 5, otherwise a plane placed in mode 16 would be
        // recorded as genre 1.
        PlanEnregistre(k, e.point, e.normale);
        e.commandeInteractive = 15;
        e.edition = 1;
        k.modeInteraction = 5;
        Recharge(k);
        break;
    case 3953:
        k.drapeauPick = 0;
        e.commandeInteractive = 15;
        e.edition = 1;
        k.modeInteraction = 5;
        // Recharge has the last word on editing: it stays 1 when the current plane is in use and
        // falls to 0 when it is free.
        Recharge(k);
        break;
    default: return;
    }
    DessineEcransVue(k);
}

int PlanPas(NoyauAncien& k)
{
    EtatPlans& e = k.plans;
    ChampFormulaire c[2];
    char v[40], l[300];
    std::snprintf(v, sizeof v, "%5.3f", double(e.pasTranslation));
    std::snprintf(l, sizeof l, "%s", TexteMsgMenu(k, MNU_PAS_TRANSLATION));
    ChampCree(&c[0], l, v, 10);
    std::snprintf(v, sizeof v, "%5.3f", double(e.pasRotation));
    std::snprintf(l, sizeof l, "%s", TexteMsgMenu(k, MNU_PAS_ROTATION));
    ChampCree(&c[1], l, v, 10);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_PAS_DEPLACEMENT), 2, c, nullptr);
    if (r >= 0) {
        float* pas[2] = {&e.pasTranslation, &e.pasRotation};
        for (int i = 0; i < 2; ++i) {
            // A text that is no number leaves the old step, since sscanf then writes nothing. A
            // step below 0.01 becomes 1.0 in both fields, so 0, -2 and 0.004 give 1 unit or 1
            // degree.
            std::sscanf(c[i].valeur, "%f", pas[i]);
            if (*pas[i] < 0.01f) *pas[i] = 1.0f;
        }
    }
    for (ChampFormulaire& f : c) ChampLibere(&f);
    return r >= 0 ? 0 : 1;
}

// Button 0 moves along the edited normal and 1 to 3 turn about an axis; the resting value -1
// returns at once. A free plane changes in the edited copy, an attached one directly in the
// table's frame.
void PlanDeplace(NoyauAncien& k)
{
    EtatPlans& e = k.plans;
    const int b = e.bouton, s = e.signe;
    if (b < 0 || b > 3 || (s != 1 && s != -1)) return;
    PlanCoupe& p = Courant(k);
    if (b > 0) {
        float r[9];
        Mat33Rotation(b, float(s) * e.pasRotation, r);
        if (p.slot < 0) {
            float n[3];
            Mat33Vecteur(r, e.normale, n);
            std::memcpy(e.normale, n, sizeof n);
        } else {
            float m[9];
            Mat33Produit(p.repere, r, m);
            std::memcpy(p.repere, m, sizeof m);
        }
    } else {
        const float d = float(s) * e.pasTranslation;
        if (p.slot < 0) {
            for (int c = 0; c < 3; ++c) e.point[c] += d * e.normale[c];
            e.decalageAffiche = Vect3Scalaire(e.point, e.normale);
        } else {
            for (int c = 0; c < 3; ++c) p.repere[9 + c] += d * e.normale[c];
        }
    }
    PlanAngles(k);
    DessineEcransVue(k);
}

void PlanAngles(NoyauAncien& k)
{
    EtatPlans& e = k.plans;
    const PlanCoupe& p = Courant(k);
    // Angle in degrees, 0 to 180 and unsigned, whose cosine is a over the length of (b, c). A
    // projection shorter than 0.001 has no direction and gives 0; the clamp keeps a ratio rounded
    // past 1 from turning acos into NaN.
    auto angle = [](float a, float b, float c) {
        const float l = std::sqrt(b * b + c * c);
        return l < 0.001f ? 0.0f : float(std::acos(std::clamp(a / l, -1.0f, 1.0f)) * DEGRES);
    };
    if (p.slot < 0) {
        const float* n = e.normale;
        e.decalageAffiche = Vect3Scalaire(e.point, n);
        // For the normal (0, 0.6, 0.8) the angles about X, Y and Z come out as 53.13, 90 and 90.
        e.angles[2] = angle(n[0], n[0], n[1]);
        e.angles[1] = angle(n[0], n[0], n[2]);
        e.angles[0] = angle(n[1], n[1], n[2]);
        return;
    }
    // An attached plane shows the length of its translation, which has no sign, and angles read
    // off the turned Y and X axes of its frame.
    e.decalageAffiche = Vect3Norme(p.repere + 9);
    const float y[3] = {0, 1, 0}, x[3] = {1, 0, 0};
    float t[3], u[3];
    Mat33Vecteur(p.repere, y, t);
    Mat33Vecteur(p.repere, x, u);
    e.angles[0] = angle(t[1], t[1], t[2]);
    e.angles[2] = angle(t[1], t[0], t[1]);
    e.angles[1] = angle(u[0], u[0], u[2]);
}

// Replaces the point and normal of section i with those placed by the slot's first matrix and
// vector. A slot beyond the placements leaves the section as RecalculeCoupe copied it from the
// table.
void PlanDansRepereModele(NoyauAncien& k, int i)
{
    if (i < 0 || i >= NB_PLANS_COUPE) return;
    const PlanCoupe& p = k.plans.plans[i];
    if (p.slot < 0 || p.slot >= NB_SLOTS_OBJETS) return;
    const PlacementSlot& s = k.slots.placements[p.slot];
    float rotation[9], point[3];
    Mat33Produit(p.repere, s.matrices[0], rotation);
    Mat33Vecteur(p.repere, s.vecteurs[0], point);
    for (int c = 0; c < 3; ++c) point[c] += p.decalage[c];
    // The plane display of the kernel is an empty hook; the placed plane goes to the engine's
    // section list.
    ZBSection& z = k.zb.ZBSections[i];
    std::memcpy(z.point, point, sizeof point);
    float n[3];
    Mat33Vecteur(rotation, p.normale, n);
    std::memcpy(z.normale, n, sizeof n);
}

void RecalculeCoupe(NoyauAncien& k)
{
    for (int i = 0; i < NB_PLANS_COUPE; ++i) {
        const PlanCoupe& p = k.plans.plans[i];
        ZBSection& z = k.zb.ZBSections[i];
        z.genre = p.genre;
        z.actif = p.genre != 0 && p.montre ? 1 : 0;
        z.surface = -1;
        std::memcpy(z.point, p.point, sizeof z.point);
        std::memcpy(z.normale, p.normale, sizeof z.normale);
        // Comes after the copy of the table's own point and normal, which would otherwise
        // overwrite the placed ones.
        if (p.slot >= 0) PlanDansRepereModele(k, i);
    }
    const int s = k.slots.slotCourant;
    ZBGrilleTuiles* g = s >= 0 && s < 8 ? Ecran(k, s) : nullptr;
    if (g && g->tuiles) {
        ZBPreparePlans(k.zb, g);
        ZBPlansEcran(k.zb, s);
    }
    DessineEcransVue(k);
}

void DessineSymbolePlan(NoyauAncien& k, int i)
{
    if (i < 0 || i >= NB_PLANS_COUPE || !VueCourante(k)) return;
    const PlanCoupe& p = k.plans.plans[i];
    // A square of 20 pixels' side about the point in the plane, and the normal.
    float u[3], w[3];
    ZBPerpendiculaire(p.normale, u);
    Vect3Vectoriel(p.normale, u, w);
    // Half the side in model units: at scale 2 it is 5, which makes 10 pixels. A zero scale is
    // taken as 1 to avoid the division.
    const float c = 10.0f / (k.vue.echelle != 0.0f ? k.vue.echelle : 1.0f);
    int q[5][2];
    for (int j = 0; j < 5; ++j) {
        // The corners run round the square, (-,-), (+,-), (+,+), (-,+), so neighbours in q are the
        // ends of one side and the modulo below closes it.
        const float a = (j == 1 || j == 2) ? c : -c, b = (j == 2 || j == 3) ? c : -c;
        float x[3];
        for (int d = 0; d < 3; ++d) x[d] = p.point[d] + a * u[d] + b * w[d];
        ProjettePointVue(k, k.vue, x, q[j]);
    }
    for (int j = 0; j < 4; ++j) {
        int s[4];
        if (ClipSegmentEcran(k, q[j], q[(j + 1) % 4], s)) EcritSegment(k, s[0], s[1], s[2], s[3], k.couleurSeconde);
    }
}
