/*
 * Runs the interaction modes of the program window: ChoisitMode records the mode and shows its
 * hint, form or list, and CliqueVue later reads that mode to decide what a click means. A click
 * snaps to a grid point, adds a move of the path to the chain, or looks for a zone. Forms and
 * clicks share k.selection, where grid steps, chain, orientations and colours are kept between
 * calls. A grid form that is refused puts the mode back to 0, so a later click does not snap with
 * it. The colour functions run their own loops of choices and finish by leaving the mode.
 */
#include "legacy/decoder/ModesSelection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VueRaster.h"

namespace {

// Entries with their own texts (freed by the holder).
struct Entrees {
    // Each entry points into a text held here, so the entries are valid only while the holder
    // lives. The holder must not be copied, because both copies would free the same texts.
    std::vector<char*> textes;
    std::vector<EntreeChoix> entrees;
    bool Ajoute(const char* t, int marque)
    {
        char* x = static_cast<char*>(std::calloc(40 + std::strlen(t), 1));
        if (!x) return false;
        std::snprintf(x, 40 + std::strlen(t), "%s", t);
        textes.push_back(x);
        entrees.push_back(EntreeChoix{x, marque});
        return true;
    }
    ~Entrees()
    {
        for (char* t : textes) std::free(t);
    }
};

// The colour strip of the first groups: the group chosen, negative when none is.
int ChoixGroupe(NoyauAncien& k, int nombre)
{
    const EtatSelection& s = k.selection;
    std::vector<int> couleurs;
    // The strip is built in group order, so the position chosen in it is also the group's index.
    for (int i = 0; i < nombre && i < int(s.groupes.size()); ++i)
        couleurs.push_back(OctetCouleur(k, s.groupes[size_t(i)]));
    return ChoixMenu(k, int(couleurs.size()), couleurs.data());
}

// The form of a grid step (or two): 1 refused or cancelled.
int FormulaireGrille(NoyauAncien& k, ChampFormulaire* c, int n, int titre, const char* aide, float* valeurs)
{
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, titre), n, c, aide);
    if (r < 0) return 1;
    int refuse = 0;
    for (int i = 0; i < n; ++i) {
        // A text that is not a number leaves the value as the caller set it, which is why
        // SaisitGrille loads the current steps first. A step such as 0.05 refuses the whole form.
        std::sscanf(c[i].valeur, "%f", &valeurs[i]);
        if (std::fabs(valeurs[i]) < 0.1f) refuse = 1;
    }
    return refuse;
}

// The value is shown with three decimals, so 12.5 appears as 12.500. A form validated without any
// edit therefore stores the value rounded to three decimals.
void ChampMenu(NoyauAncien& k, ChampFormulaire* c, int cle, float v)
{
    char t[40];
    std::snprintf(t, sizeof t, "%5.3f", double(v));
    ChampCree(c, TexteMsgMenu(k, cle), t, 10);
}

// The nearest grid point on screen (below 1000000): true when one was.
struct Plus {
    float d = 1000000.0f;
    bool trouve = false;
    void Teste(NoyauAncien& k, const int* curseur, const float* p, float* sortie)
    {
        int e[2];
        ProjettePointVue(k, k.vue, p, e);
        // Screen places of far points sit anywhere in an int: their differences are taken wide.
        const float x = float(double(e[0]) - curseur[0]), y = float(double(e[1]) - curseur[1]);
        const float dd = std::sqrt(x * x + y * y);
        // The comparison is strict, so of two points at the same distance the first one tested
        // stays. The output receives the point in space, not its pixels, and is left untouched
        // when nothing comes near enough.
        if (dd < d) {
            d = dd;
            trouve = true;
            std::memcpy(sortie, p, 3 * sizeof(float));
        }
    }
};

} // namespace

void ChoisitMode(NoyauAncien& k, int mode)
{
    FermeListeMode(k);
    // The mode is set before the forms open because SaisitGrille and SaisitGrilleVue read it again
    // at the end: if it has gone back to 0 meanwhile, they report failure even though the values
    // were accepted.
    k.modeInteraction = mode;
    EtatSelection& s = k.selection;
    auto InformationTxt = [&](int cle) { AfficheMsg(k, 2, cle); };
    switch (mode) {
    case 1: InformationTxt(TXT_MODE_SELECTION_1); break;
    case 2: InformationTxt(TXT_MODE_SELECTION_2); break;
    case 3:
        InformationTxt(TXT_MODE_SELECTION);
        // Mode 3 starts a new chain. Modes 21 and 24 show the same hint but keep the chain already
        // picked, and their clicks extend it. The orientations run parallel to the chain, so the
        // two are cleared together.
        s.chaine.clear();
        s.orientations.clear();
        break;
    case 6: InformationTxt(TXT_MODE_SELECTION_6); break;
    case 8:
        if (SaisitGrilleVue(k, 1) != 0)
            k.modeInteraction = 0;
        else
            InformationTxt(TXT_MODE_SELECTION_AUTRE);
        break;
    case 17: InformationTxt(TXT_MODE_SELECTION_17); break;
    case 21:
    case 24: InformationTxt(TXT_MODE_SELECTION); break;
    case 22:
        if (SaisitGrille(k) != 0)
            k.modeInteraction = 0;
        else
            InformationTxt(TXT_MODE_SELECTION_AUTRE);
        break;
    case 23:
        if (SaisitGrilleVue(k, 0) != 0)
            k.modeInteraction = 0;
        else
            InformationTxt(TXT_MODE_SELECTION_GRILLE);
        break;
    case 25: InformationTxt(TXT_MODE_SELECTION_25); break;
    case 26: InformationTxt(TXT_MODE_SELECTION_26); break;
    case 27: InformationTxt(TXT_MODE_SELECTION_27); break;
    case 30: InformationTxt(TXT_MODE_SELECTION_30); break;
    case 31:
    case 33: InformationTxt(TXT_MODE_SELECTION_33); break;
    // The whole colour choice happens inside this call, which sets the mode to 0 itself when it
    // ends normally. ColoreOutils calls ChoisitMode again from there, but with mode 0, which
    // reaches the default case and goes no deeper.
    case 36: ListeCouleurs(k); break;
    case 38: InformationTxt(TXT_MODE_SELECTION_38); break;
    case 45: InformationTxt(TXT_MODE_SELECTION_45); break;
    case 46:
    case 47: InformationTxt(TXT_MODE_SELECTION_47); break;
    case 48:
        InformationTxt(TXT_MODE_SELECTION_FIN);
        s.drapeauChaine = 0;
        break;
    default: break;
    }
}

int SaisitGrille(NoyauAncien& k)
{
    EtatSelection& s = k.selection;
    if (!s.avecGrille) return 1;
    ChampFormulaire c[2];
    float v[2];
    int n;
    // A grid of kind 2 is polar, with a radius step and an angle step in degrees; other kinds use
    // one step for both directions.
    if (s.grille.genre == 2) {
        ChampMenu(k, &c[0], MNU_PAS_GRILLE_1, s.grille.pas1);
        ChampMenu(k, &c[1], MNU_PAS_GRILLE_2, s.grille.pas2);
        v[0] = s.grille.pas1, v[1] = s.grille.pas2;
        n = 2;
    } else {
        ChampMenu(k, &c[0], MNU_PAS_GRILLE, s.grille.pas1);
        v[0] = s.grille.pas1;
        n = 1;
    }
    const int r = FormulaireGrille(k, c, n, MNU_TITRE_GRILLE, "Manuel<0-208", v);
    // The steps are copied only after the form is accepted, so a cancelled or refused form leaves
    // the grid as it was.
    if (r == 0) {
        s.grille.pas1 = v[0];
        if (n == 2) s.grille.pas2 = v[1];
    }
    // The fields are released on both outcomes, after their texts have been read.
    for (int i = 0; i < n; ++i) ChampLibere(&c[i]);
    if (r) return 1;
    return k.modeInteraction == 0 ? 1 : 0;
}

int SaisitGrilleVue(NoyauAncien& k, int formulaireAxe)
{
    EtatSelection& s = k.selection;
    ChampFormulaire c[3];
    int n;
    const char* titreAide;
    int titre;
    if (formulaireAxe) {
        // An axis outside 0 to 2 falls back to Z, since it indexes the letters here and the plane
        // table below.
        if (s.axeGrilleVue < 0 || s.axeGrilleVue > 2) s.axeGrilleVue = 2;
        const char lettre[2] = {"XYZ"[s.axeGrilleVue], 0};
        ChampCree(&c[0], TexteMsgMenu(k, MNU_AXE_GRILLE_VUE), lettre, 10);
        ChampMenu(k, &c[1], MNU_HAUTEUR_GRILLE_VUE, s.hauteurGrilleVue);
        ChampMenu(k, &c[2], MNU_PAS_GRILLE_VUE, s.pasGrilleVue);
        n = 3, titre = MNU_TITRE_GRILLE_VUE, titreAide = "Manuel<0-704";
    } else {
        ChampMenu(k, &c[0], MNU_PAS_GRILLE, s.pasGrilleVue);
        n = 1, titre = MNU_PAS_GRILLE_VUE, titreAide = "Manuel<0-406";
    }
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, titre), n, c, titreAide);
    int refuse = r < 0 ? 1 : 0;
    if (!refuse) {
        if (formulaireAxe) {
            const char a = c[0].valeur[0];
            // Only the first character counts, in either case: "y" gives 1, and anything other
            // than X or Y, an empty entry included, gives Z.
            s.axeGrilleVue = (a == 'x' || a == 'X') ? 0 : (a == 'y' || a == 'Y') ? 1 : 2;
            std::sscanf(c[1].valeur, "%f", &s.hauteurGrilleVue);
            std::sscanf(c[2].valeur, "%f", &s.pasGrilleVue);
            // Read by columns, each matrix holds the two axes of the plane and then its normal.
            // For X the columns are Y, Z, X, the same cyclic order that AxesVue returns for its
            // screen axes.
            static const float plans[3][9] = {
                {0, 0, 1, 1, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
            std::memcpy(s.planGrilleVue, plans[s.axeGrilleVue], sizeof s.planGrilleVue);
        } else {
            std::sscanf(c[0].valeur, "%f", &s.pasGrilleVue);
        }
        if (std::fabs(s.pasGrilleVue) < 0.1f) refuse = 1;
    }
    for (int i = 0; i < n; ++i) ChampLibere(&c[i]);
    if (refuse) return 1;
    return k.modeInteraction == 0 ? 1 : 0;
}

// May be called with nothing open. The list is closed before its cells and fields are freed, and
// the handle goes to -1 so that a second call does not close it again.
void FermeListeMode(NoyauAncien& k)
{
    if (k.listeChoix.poignee >= 0) FermeListe(k, k.listeChoix.poignee, 1);
    k.listeChoix.poignee = -1;
    for (char* t : k.listeChoix.cellules) std::free(t);
    k.listeChoix.cellules.clear();
    for (ChampFormulaire& c : k.listeChoix.champs) ChampLibere(&c);
    k.listeChoix.champs.clear();
    VideListeChoix(k);
}

int ZoneSousCurseur(NoyauAncien& k, int* cote)
{
    const int x = k.curseur[0], y = k.curseur[1];
    // The borders are outside: with a rectangle from 10 to 20, x = 10 misses and x = 11 hits.
    // Where zones overlap the lowest index wins, and a zone's first rectangle comes before its
    // second. Without a hit the side is left as it was.
    auto dedans = [&](const int* r) { return x > r[0] && x < r[2] && y > r[1] && y < r[3]; };
    for (size_t i = 0; i < k.selection.zones.size(); ++i) {
        if (dedans(k.selection.zones[i].premier)) {
            *cote = 1;
            return int(i);
        }
        if (dedans(k.selection.zones[i].second)) {
            *cote = -1;
            return int(i);
        }
    }
    return -1;
}

int AccrocheGrille(NoyauAncien& k, const int* curseur, float* point)
{
    EtatSelection& s = k.selection;
    if (!s.avecGrille) return 0;
    const GrilleAccroche& g = s.grille;
    Plus p;
    // A grid node is turned by the placement, moved to the grid's origin and, when tableOrigine is
    // within the table, shifted by that origin of the decoder. It is then compared with the cursor
    // on screen, not in space.
    auto place = [&](float x, float y) {
        const float v[3] = {x, y, 0};
        float w[3];
        Mat33Vecteur(g.placement, v, w);
        for (int c = 0; c < 3; ++c) w[c] += g.origine[c];
        if (g.tableOrigine >= 0 && g.tableOrigine < 250)
            for (int c = 0; c < 3; ++c) w[c] += k.decodeur.origines[g.tableOrigine][c];
        p.Teste(k, curseur, w, point);
    };
    if (g.genre == 2) {
        // A step of zero would never advance the angle or the radius, and the loops would run to
        // their caps.
        if (g.pas1 <= 0.0f || g.pas2 <= 0.0f) return 0;
        // With an angle step of 90, a radius step of 10 and a limit of 25, the angles are 0, 90,
        // 180 and 270 and the radii 0, 10 and 20. The limit itself is excluded, and the centre is
        // simply tested once per angle.
        for (int i = 0; float(i) * g.pas2 < 360.0f && i < 100000; ++i) {
            const double a = double(i) * g.pas2 * 3.14159265358979 / 180.0;
            for (int j = 0; float(j) * g.pas1 < g.bornes[0] && j < 100000; ++j)
                place(float(j) * g.pas1 * float(std::cos(a)), float(j) * g.pas1 * float(std::sin(a)));
        }
    } else {
        if (g.pas1 <= 0.0f) return 0;
        const auto borne = [](float v) { return EntierBorne(v, -1000000000, 1000000000); };
        // Nodes on the border are left out: bounds 0 and 30 with a step of 10 give indices 1 to 2,
        // so the points 10 and 20. The limits of one thousand million leave room for the +1 and -1
        // and for the difference i - i0 within an int.
        const int i0 = borne(std::floor(g.bornes[0] / g.pas1)) + 1, i1 = borne(std::ceil(g.bornes[2] / g.pas1)) - 1;
        const int j0 = borne(std::floor(g.bornes[1] / g.pas1)) + 1, j1 = borne(std::ceil(g.bornes[3] / g.pas1)) - 1;
        for (int i = i0; i <= i1 && i - i0 < 100000; ++i)
            for (int j = j0; j <= j1 && j - j0 < 100000; ++j) place(float(i) * g.pas1, float(j) * g.pas1);
    }
    return p.trouve ? 1 : 0;
}

int AxesVue(NoyauAncien& k, int* premier, int* second, int* profondeur)
{
    const VueRaster& v = k.ecranMachine ? k.vue2 : k.vue;
    // The viewing direction: the third column of the view matrix.
    const float d[3] = {v.matrice[2], v.matrice[5], v.matrice[8]};
    int axe = -1;
    // Only a view along an axis, to within 0.999, is accepted; its sense does not matter. Looking
    // along Z gives X and Y as screen axes and Z as depth. Otherwise the function returns 1 and
    // the outputs are not written.
    for (int c = 0; c < 3; ++c)
        if (std::fabs(d[c]) > 0.999f) axe = c;
    if (axe < 0) return 1;
    static const int ecrans[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    *profondeur = axe;
    *premier = ecrans[axe][0];
    *second = ecrans[axe][1];
    return 0;
}

void EcranVersEspace(NoyauAncien& k, const VueRaster& vue, int x, int y, float* out)
{
    // Undoes the view's centring, offset and scale, then its rotation; window y runs downwards,
    // hence the reversed subtraction. In a window 800 wide with no offset and a scale of 2, x =
    // 500 gives 50. The result lies in the plane through the origin facing the viewer, as a pixel
    // carries no depth. A zero scale is taken as 1 to avoid the division.
    const float e = vue.echelle != 0.0f ? vue.echelle : 1.0f;
    const float vx = (float(x) - vue.decalageX - float(LargeurRaster(k) / 2)) / e;
    const float vy = (float(HauteurRaster(k) / 2) - float(y) - vue.decalageY) / e;
    const float* R = vue.matrice;
    for (int i = 0; i < 3; ++i) out[i] = R[3 * i] * vx + R[3 * i + 1] * vy;
}

// Returns 1 when the view is not along an axis, and 0 otherwise, whether or not a point was found.
// The caller has to preset the point to a value it can recognise afterwards.
int AccrocheGrilleVue(NoyauAncien& k, const int* curseur, float* point)
{
    int a, b, p;
    if (AxesVue(k, &a, &b, &p) != 0) return 1;
    const VueRaster& v = k.ecranMachine ? k.vue2 : k.vue;
    const int W = LargeurRaster(k), H = HauteurRaster(k);
    // The window's corners brought back into space bound the part of the grid worth testing.
    const int coins[4][2] = {{0, 0}, {0, H}, {W, H}, {W, 0}};
    float mn[3] = {1e30f, 1e30f, 1e30f}, mx[3] = {-1e30f, -1e30f, -1e30f};
    for (const auto& c : coins) {
        float q[3];
        EcranVersEspace(k, v, c[0], c[1], q);
        for (int i = 0; i < 3; ++i) mn[i] = std::min(mn[i], q[i]), mx[i] = std::max(mx[i], q[i]);
    }
    const float pas = k.selection.pasGrilleVue;
    if (pas <= 0.0f) return 0;
    // Starting from 0 keeps the nodes on multiples of the step whatever the window shows. With a
    // step of 10 and a left edge at -25, u goes down to -30 and then climbs across the window.
    float u = 0.0f;
    while (u > mn[a]) u -= pas;
    if (u >= mx[a]) return 0;
    Plus plus;
    for (int n = 0; u <= mx[a] && n < 100000; u += pas, ++n) {
        float w = 0.0f;
        if (mn[b] < 0.0f)
            while (w > mn[b]) w -= pas;
        for (int m = 0; w <= mx[b] && m < 100000; w += pas, ++m) {
            float q[3] = {0, 0, 0};
            q[a] = u, q[b] = w, q[p] = 0.0f;
            plus.Teste(k, curseur, q, point);
        }
    }
    return 0;
}

void OrienteMaillon(NoyauAncien& k, int i)
{
    EtatSelection& s = k.selection;
    const int n = int(s.chaine.size());
    if (i < 1 || i >= n) return;
    s.orientations.resize(size_t(n), 1);
    // The ends come from the table filled by MouvementSousCurseur, start point then end point, six
    // floats in all. A link whose ends are not there leaves the orientations and the sign alone.
    auto bouts = [&](int e, float* a, float* b) {
        auto it = s.extremites.find(e);
        if (it == s.extremites.end() || it->second.size() < 6) return false;
        std::memcpy(a, it->second.data(), 3 * sizeof(float));
        std::memcpy(b, it->second.data() + 3, 3 * sizeof(float));
        return true;
    };
    float a0[3], a1[3], b0[3], b1[3];
    if (!bouts(s.chaine[size_t(i - 1)], a0, a1) || !bouts(s.chaine[size_t(i)], b0, b1)) return;
    const float d[4] = {Vect3Distance(a0, b0), Vect3Distance(a0, b1), Vect3Distance(a1, b0), Vect3Distance(a1, b1)};
    // Each row matches one distance, giving the sense of the previous link and then of the new
    // one. The smallest gap from the previous end to the new start is {1, 1}, both run forwards;
    // from start to start is {-1, 1}, the previous link reversed.
    static const int sens[4][2] = {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    int choisi = 0;
    // The gap is capped at 1, so pairs 1 to 3 must be closer than 1 to replace pair 0. When no
    // ends meet, pair 0 stays chosen and the message below is written.
    float plusPetite = std::min(d[0], 1.0f);
    for (int j = 1; j < 4; ++j)
        if (d[j] < plusPetite) plusPetite = d[j], choisi = j;
    // Turning the previous link over reverses the side the chain is followed on, so the chain's
    // sign flips with it. This must be tested before the new orientation is stored.
    if (s.orientations[size_t(i - 1)] != sens[choisi][0]) s.signeChaine = -s.signeChaine;
    s.orientations[size_t(i - 1)] = sens[choisi][0];
    s.orientations[size_t(i)] = sens[choisi][1];
    if (std::min({d[0], d[1], d[2], d[3]}) > 0.999f) EcritTrace(k, 3, TexteMsgMenu(k, MNU_GRILLE_DEGENEREE));
}

int ChoisitEnsemble(NoyauAncien& k)
{
    EtatSelection& s = k.selection;
    Entrees e;
    std::vector<int> ensembles;
    for (int i = 0; i < 9; ++i) {
        const int g = s.ensembles[i];
        // Slots without a value from 1 to 4 are not listed, so a row number is not a slot number.
        // With slots 0 and 4 filled, row 1 stands for slot 4, shown as number 5; the vector keeps
        // that link. A cancelled choice keeps the current slot and still returns 0.
        if (g < 1 || g > 4) continue;
        char t[700];
        if (g == 3)
            std::snprintf(t, sizeof t, "%s %d :%s +%s", TexteMsgMenu(k, MNU_ENSEMBLE), i + 1,
                          TexteMsgMenu(k, MNU_ENSEMBLE_MODELE), TexteMsgMenu(k, MNU_ENSEMBLE_OBJET));
        else
            std::snprintf(t, sizeof t, "%s %d :%s", TexteMsgMenu(k, MNU_ENSEMBLE), i + 1,
                          TexteMsgMenu(k, g == 1   ? MNU_ENSEMBLE_MODELE
                                          : g == 2 ? MNU_ENSEMBLE_OBJET
                                                   : MNU_BRIDE));
        if (!e.Ajoute(t, i == s.ensembleCourant)) return 1;
        ensembles.push_back(i);
    }
    if (ensembles.empty()) return 1;
    AfficheMsg(k, 2, TXT_CHOIX_ENSEMBLE);
    PrepareFormulaire(k);
    const int r =
        AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_ENSEMBLES), int(e.entrees.size()), e.entrees.data(), nullptr);
    if (r >= 0 && size_t(r) < ensembles.size()) s.ensembleCourant = ensembles[size_t(r)];
    return 0;
}

int ListeCouleurs(NoyauAncien& k)
{
    FermeListeMode(k);
    if (k.trajet.enregistrements.empty()) return 1;
    EtatSelection& s = k.selection;
    Entrees e;
    for (size_t i = 0; i < s.groupes.size(); ++i) {
        char t[400];
        const uint32_t c = s.couleurs[size_t(std::clamp(s.groupes[i], 0, int(s.couleurs.size()) - 1))];
        std::snprintf(t, sizeof t, "<B><C%x>**** %s %d ****", c, TexteMsgMenu(k, MNU_MODE_SELECTION), int(i) + 1);
        if (!e.Ajoute(t, 0)) return 1;
    }
    AfficheMsg(k, 2, TXT_CHOIX_OUTIL_SELECTION);
    // Each group chosen in the colour strip colours the tools chosen for it.
    for (int n = 0; n < 1000; ++n) {
        const int g = ChoixGroupe(k, int(s.groupes.size()));
        if (g < 0 || size_t(g) >= s.groupes.size()) break;
        ColoreOutils(k, g);
    }
    FermeMenu(k);
    CommandeEtat(k, 0, CommandeCherche(k, 3892));
    k.modeInteraction = 0;
    return 0;
}

int ColoreOutils(NoyauAncien& k, int groupe)
{
    FermeListeMode(k);
    if (k.trajet.enregistrements.empty()) return 1;
    EtatSelection& s = k.selection;
    const size_t n = size_t(k.outils.nombre);
    // Both arrays follow the number of tools; new places start with colour 0 and no mark, and an
    // unmarked tool is not offered in the list.
    s.couleursOutils.resize(n, 0);
    s.marquesOutils.resize(n, 0);
    Entrees e;
    std::vector<size_t> outils;
    for (size_t i = 0; i < n; ++i) {
        if (!s.marquesOutils[i]) continue;
        char t[400];
        const uint32_t c = s.couleurs[size_t(std::clamp(s.couleursOutils[i], 0, int(s.couleurs.size()) - 1))];
        std::snprintf(t, sizeof t, "<B><C%x>**** %s %d ****", c, TexteMsgMenu(k, MNU_OUTIL), k.outils.outils[i].numero);
        if (!e.Ajoute(t, 0)) return 1;
        outils.push_back(i);
    }
    AfficheMsg(k, 2, TXT_CHOIX_OUTIL_SELECTION);
    PrepareFormulaire(k);
    const int r = AfficheListeSelection(k, TexteMsgMenu(k, MNU_TITRE_OUTILS_SELECTION), int(e.entrees.size()),
                                        e.entrees.data(), nullptr);
    if (r >= 0 && groupe >= 0 && size_t(groupe) < s.groupes.size()) {
        // The tool receives the colour index held by the group, not the group's own number: group
        // 2 holding index 5 gives colour 5. The rows are taken back to tools through the vector
        // filled above.
        for (size_t j = 0; j < outils.size(); ++j)
            if (e.entrees[j].selection) s.couleursOutils[outils[j]] = s.groupes[size_t(groupe)];
        DessineEcransVue(k);
    }
    FermeListeChoix(k);
    ChoisitMode(k, 0);
    return 0;
}

int ListeGroupesCouleurs(NoyauAncien& k, int nombre)
{
    FermeListeMode(k);
    if (k.trajet.enregistrements.empty()) return 1;
    EtatSelection& s = k.selection;
    Entrees e;
    const int n = std::min(nombre, int(s.groupes.size()));
    for (int i = 0; i < n; ++i) {
        char t[400];
        const uint32_t c = s.couleurs[size_t(std::clamp(s.groupes[size_t(i)], 0, int(s.couleurs.size()) - 1))];
        std::snprintf(t, sizeof t, "<B><C%x>**** %s %d ****", c, TexteMsgMenu(k, MNU_MODE_SELECTION), i + 1);
        if (!e.Ajoute(t, 0)) return 1;
    }
    // Each group chosen in the colour strip has its colour edited in the system's dialog.
    for (int m = 0; m < 1000; ++m) {
        const int g = ChoixGroupe(k, n);
        if (g < 0 || g >= n) break;
        const size_t c = size_t(std::clamp(s.groupes[size_t(g)], 0, int(s.couleurs.size()) - 1));
        // The dialog works on a copy, so a negative answer leaves the palette alone. The change is
        // made to the palette entry, and groups that share the entry change together.
        unsigned couleur = s.couleurs[c];
        if (ChoisitCouleur(k, &couleur, k.typeAffichage) >= 0) s.couleurs[c] = couleur;
    }
    FermeMenu(k);
    ChoisitMode(k, 0);
    return 0;
}

namespace {

// The squared distance in pixels from a window point to a window segment.
float DistanceSegment2(const int* a, const int* b, int x, int y)
{
    const float dx = float(double(b[0]) - a[0]), dy = float(double(b[1]) - a[1]);
    const float l2 = dx * dx + dy * dy;
    // The foot of the perpendicular is kept within the segment, and a segment of no length counts
    // as its first point. From (0,0) to (10,0) the point (13,4) gives t = 1.3, cut to 1, and a
    // squared distance of 9 + 16 = 25.
    float t = l2 > 0.0f ? ((float(x) - float(a[0])) * dx + (float(y) - float(a[1])) * dy) / l2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = float(a[0]) + t * dx - float(x), ey = float(a[1]) + t * dy - float(y);
    return ex * ex + ey * ey;
}

// The move of the path nearest a window point (its record), its start and end kept; -1.
int MouvementSousCurseur(NoyauAncien& k, int x, int y)
{
    const std::vector<EnregistrementTrajet>& t = k.trajet.enregistrements;
    int choisi = -1, precedent = -1;
    // The limit is squared like the distances, so a move up to 10 pixels away can be picked. At
    // equal distance the later move wins, as where the path runs back over itself.
    float meilleure = 10.0f * 10.0f;
    for (int i = 0; i < int(t.size()); ++i) {
        if (t[size_t(i)].genre != ENR_MOUVEMENT) continue;
        // A move starts where the previous move record ended, whatever other records lie between.
        // The first one has no start and cannot be picked.
        if (precedent >= 0) {
            int a[2], b[2];
            ProjettePointVue(k, k.vue, t[size_t(precedent)].valeurs, a);
            ProjettePointVue(k, k.vue, t[size_t(i)].valeurs, b);
            const float d = DistanceSegment2(a, b, x, y);
            if (d <= meilleure) {
                meilleure = d;
                choisi = i;
                std::vector<float>& e = k.selection.extremites[i];
                e.assign(t[size_t(precedent)].valeurs, t[size_t(precedent)].valeurs + 3);
                e.insert(e.end(), t[size_t(i)].valeurs, t[size_t(i)].valeurs + 3);
            }
        }
        precedent = i;
    }
    return choisi;
}

} // namespace

int CliqueVue(NoyauAncien& k, int x, int y)
{
    EtatSelection& s = k.selection;
    // Stored before the switch because ZoneSousCurseur reads the cursor from the kernel and not
    // from an argument.
    k.curseur[0] = x, k.curseur[1] = y;
    const int curseur[2] = {x, y};
    switch (k.modeInteraction) {
    case 22: return s.pointTrouve = AccrocheGrille(k, curseur, s.pointChoisi);
    case 8:
    case 23: {
        int a, b, p;
        if (AxesVue(k, &a, &b, &p) != 0) return s.pointTrouve = 0;
        // A coordinate still at 1e30 after the call means that no grid point was found; the point
        // chosen earlier is then kept.
        float point[3] = {1e30f, 1e30f, 1e30f};
        AccrocheGrilleVue(k, curseur, point);
        s.pointTrouve = point[0] != 1e30f;
        if (s.pointTrouve) std::memcpy(s.pointChoisi, point, sizeof point);
        return s.pointTrouve;
    }
    case 3:
    case 21:
    case 24: {
        const int m = MouvementSousCurseur(k, x, y);
        if (m < 0) return 0;
        s.chaine.push_back(m);
        s.orientations.push_back(1);
        // The new link is oriented against the one before it, so the first click has nothing to
        // compare with. Clicking the same move again adds it again.
        if (s.chaine.size() >= 2) OrienteMaillon(k, int(s.chaine.size()) - 1);
        return 1;
    }
    default: s.zoneChoisie = ZoneSousCurseur(k, &s.coteZone); return s.zoneChoisie >= 0;
    }
}
