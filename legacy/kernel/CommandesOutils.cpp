/*
 * Handles the tool commands of the menu: loading, saving and listing the tool table, adding,
 * editing and deleting a tool, describing it in a text file and sketching it. CommandeOutils
 * dispatches on the command code; adding and editing ask ChoixGenreOutil for a genre, then
 * FormeOutil, which builds a form from the field list of ChampsDuGenre and reads it back in the
 * same order. Each window keeps two indices into the table, the chosen tool and the retained one,
 * which SupprimeOutil shifts when the table closes up. The outlines drawn by DessineOutil are
 * cached per tool, so a change of geometry must be followed by LibereContours.
 */
#include "legacy/kernel/CommandesOutils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/TextesNoyau.h"
#include "legacy/kernel/VueRaster.h"
#include "platform/win32/WinFile.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// The index is clamped, so a reference to an existing slot comes back even when no window is
// current: -1 gives window 0.
FenetreNoyau& Fenetre(NoyauAncien& k)
{
    return k.outils.fenetres[std::clamp(k.outils.fenetreCourante, 0, NB_FENETRES_NOYAU - 1)];
}

// A trajectory counts as loaded once it has at least one record; several commands ask for a redraw
// only in that case.
bool CheminCharge(NoyauAncien& k) { return !k.trajet.enregistrements.empty(); }

// Draws nothing itself: it only raises a counter, so calling it twice within one command does no
// harm.
void Redessine(NoyauAncien& k) { ++k.commandesOutils.redessins; }

// Puts the menu item back to state 0 once its command is done; without an item there is nothing to
// reset.
void Termine(NoyauAncien& k, ItemCommande* item)
{
    if (item) CommandeEtat(k, 0, item);
}

// Ends the automatic tool mode when it is on and the question is answered yes.
void FinModeAuto(NoyauAncien& k, bool demande)
{
    EtatCommandesOutils& c = k.commandesOutils;
    if (!c.modeAuto) return;
    // With demande false the mode ends without a question; with it true, any answer other than 1
    // leaves the mode on.
    if (demande && PoseQuestion(k, TexteMsgMenu(k, MNU_QUESTION_FIN_MODE_AUTO)) != 1) return;
    c.modeAuto = 0;
    // The item is looked up by its code because the command being run is another one, such as a
    // table load or a tool edit.
    CommandeEtat(k, 0, CommandeCherche(k, 10505));
}

// The entries point into the buffers of textes, so that vector must outlive them and stay
// unchanged while they are in use. A marque of -1 marks no entry.
std::vector<EntreeChoix> Entrees(std::vector<std::string>& textes, int marque)
{
    std::vector<EntreeChoix> e;
    for (size_t i = 0; i < textes.size(); ++i) e.push_back(EntreeChoix{textes[i].data(), int(i) == marque});
    return e;
}

// Each table row pairs a menu text number with a genre. The result is the genre, not the row, and
// 0 when the choice is cancelled. Index i serves only to mark the tool's present genre, and an
// index outside the table marks nothing.
int Picker(NoyauAncien& k, int i, const int (*table)[2], int n, const char* aide)
{
    std::vector<std::string> textes;
    int marque = -1;
    const int actuel = i >= 0 && i < NB_OUTILS_TABLE ? k.outils.outils[size_t(i)].genre : -1;
    for (int j = 0; j < n; ++j) {
        textes.push_back(std::string(TexteMsgMenu(k, table[j][0])).substr(0, 39));
        if (table[j][1] == actuel) marque = j;
    }
    std::vector<EntreeChoix> e = Entrees(textes, marque);
    const int r = AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_GENRE_OUTIL), n, e.data(), aide);
    return r >= 0 && r < n ? table[r][1] : 0;
}

// The box of an outline.
void Boite(ContourOutil& c)
{
    // An empty outline gets a zero box, so that DessineOutil and LitValeurAuto read finite numbers
    // from it instead of the 1e30 starting values.
    if (c.points.empty()) {
        std::fill(std::begin(c.min), std::end(c.min), 0.0f);
        std::fill(std::begin(c.max), std::end(c.max), 0.0f);
        return;
    }
    // The box starts inside out, so the first point replaces both bounds on each axis.
    for (int j = 0; j < 3; ++j) c.min[j] = 1e30f, c.max[j] = -1e30f;
    // Points are stored flat as x, y, z triples; the test on i + 2 ignores an incomplete triple at
    // the end.
    for (size_t i = 0; i + 2 < c.points.size(); i += 3)
        for (int j = 0; j < 3; ++j)
            c.min[j] = std::min(c.min[j], c.points[i + j]), c.max[j] = std::max(c.max[j], c.points[i + j]);
}

// Gives both outline caches one slot per table entry and must run before either is indexed. Once
// they have that size they are no longer resized here, so references into them survive later
// calls.
void Dimensionne(NoyauAncien& k)
{
    EtatCommandesOutils& c = k.commandesOutils;
    if (c.parametriques.size() < size_t(NB_OUTILS_TABLE)) {
        c.parametriques.resize(size_t(NB_OUTILS_TABLE));
        c.fichiers.resize(size_t(NB_OUTILS_TABLE));
    }
}

// The pixel of a point of a sketch of scale e at angle a (degrees, negative for none).
void Pixel(NoyauAncien& k, float e, float x, float y, float a, int* p)
{
    // The sketch is centred at a third of the window's width and half its height, with x mirrored.
    // In a 900 by 600 window at scale 2, the point (10, 5) without an angle lands on 300 - 20 =
    // 280 and 300 + 10 = 310; at 90 degrees it lands on 290 and 280.
    const int W = k.largeurFenetre, H = k.hauteurFenetre;
    if (a >= 0.0f) {
        const double t = a * PI / 180.0;
        p[0] = int(std::lround(W / 3.0 - e * (x * std::cos(t) + y * std::sin(t))));
        p[1] = int(std::lround(H / 2.0 + e * (y * std::cos(t) - x * std::sin(t))));
    } else {
        p[0] = int(std::lround(W / 3.0 - e * x));
        p[1] = int(std::lround(H / 2.0 + e * y));
    }
}

// An outline drawn at scale e about (cx, cz) (x and z of its points) at angle a.
void DessineContour(NoyauAncien& k, const ContourOutil& c, float e, float cx, float cz, float a, bool tournage)
{
    int avant[2] = {0, 0};
    for (size_t i = 0; i + 2 < c.points.size(); i += 3) {
        // Turning outlines lie in x and y, the others in x and z, hence the choice of the second
        // coordinate.
        const float u = c.points[i] - cx, w = c.points[i + (tournage ? 1 : 2)] - cz;
        int p[2];
        Pixel(k, e, u, w, a, p);
        // The first point only starts the line, since there is no earlier pixel to join it to.
        if (i > 0) {
            int s[4];
            if (ClipSegmentEcran(k, avant, p, s)) EcritSegment(k, s[0], s[1], s[2], s[3], COULEUR_OUTIL);
        }
        // The unclipped pixel is kept: starting from the clipped one would change the direction of
        // the next segment.
        avant[0] = p[0], avant[1] = p[1];
    }
}

// The ITN of a menu text: 0 when it says "pas", else its number.
int LitItn(const char* texte)
{
    // The texts come from the ITN menu that FormeOutil builds: its first entry contains "pas" and
    // gives 0, while "  3" gives 3 because sscanf skips leading spaces. A null or unreadable text
    // also gives 0.
    if (!texte || std::strstr(texte, "pas")) return 0;
    int n = 0;
    return std::sscanf(texte, "%d", &n) == 1 ? n : 0;
}

// The format must take exactly one double; a result longer than 63 characters is cut.
std::string F(const char* format, double v)
{
    char t[64];
    std::snprintf(t, sizeof t, format, v);
    return t;
}

} // namespace

namespace {

// The outline of tool i in a table, emptied and marked built when it is to be built now.
ContourOutil& ContourAFaire(NoyauAncien& k, std::vector<ContourOutil>& table, int i, bool* faire)
{
    Dimensionne(k);
    // The clamp guarantees a slot to return a reference to. For an index outside the tools in use,
    // faire stays false and the slot is left as it was.
    ContourOutil& c = table[size_t(std::clamp(i, 0, NB_OUTILS_TABLE - 1))];
    *faire = !c.construit && i >= 0 && i < k.outils.nombre;
    if (*faire) {
        // Marked before the points are filled in, so a tool that yields no points is not tried
        // again on every call; LibereContours lifts the mark.
        c.construit = true;
        c.points.clear();
    }
    return c;
}

} // namespace

// Builds the outline from the tool's mesh on first use and returns the cached one afterwards. The
// reference is to the cache slot itself, so LibereContours and SupprimeOutil change what it shows.
const ContourOutil& ContourParametrique(NoyauAncien& k, int i)
{
    bool faire;
    ContourOutil& c = ContourAFaire(k, k.commandesOutils.parametriques, i, &faire);
    if (!faire) return c;
    // The tool's outline in its plane: the profile of revolution on both sides of the axis.
    if (const ZBMaillage* m = MaillageOutil(k, i))
        for (size_t j = 0; j < m->points.size(); ++j) {
            const PointMaillage& p = m->points[j];
            // Only the mesh points lying in the plane y = 0, within 0.0001, belong to the section.
            if (std::fabs(p.y) > 1e-4f) continue;
            c.points.insert(c.points.end(), {p.x, p.y, p.z});
        }
    // The box is computed even when there is no mesh, which sets it to zero.
    Boite(c);
    return c;
}

// Works like ContourParametrique, but takes the points from the profile file named by the tool's
// designation. Without a designation, with role 2, or when the profile can't be read, the outline
// stays empty with a zero box.
const ContourOutil& ContourFichier(NoyauAncien& k, int i)
{
    bool faire;
    ContourOutil& c = ContourAFaire(k, k.commandesOutils.fichiers, i, &faire);
    if (!faire) return c;
    const OutilAncien& o = k.outils.outils[size_t(i)];
    if (o.role != 2 && !o.designation.empty()) {
        std::string chemin;
        CheminOutil(k, chemin, o.designation.c_str());
        ObjetNoyau lu;
        ObjetInit(k, &lu);
        // The profile is a flat list of pairs whose first number becomes z and second becomes x,
        // with y at 0: the pair (10, 4) gives the point (4, 0, 10).
        if (LitProfil(k, &lu, 3, chemin.c_str()) == 0)
            for (size_t j = 0; j + 1 < lu.profil.size(); j += 2)
                c.points.insert(c.points.end(), {lu.profil[j + 1], 0.0f, lu.profil[j]});
    }
    Boite(c);
    return c;
}

// Drops both cached outlines of a slot, so the next request rebuilds them. The bound is the
// table's size, not the number of tools, because SupprimeOutil also clears the slot just past the
// last tool.
void LibereContours(NoyauAncien& k, int i)
{
    Dimensionne(k);
    if (i < 0 || i >= NB_OUTILS_TABLE) return;
    k.commandesOutils.parametriques[size_t(i)] = ContourOutil{};
    k.commandesOutils.fichiers[size_t(i)] = ContourOutil{};
}

// A case that ends with break reaches Termine, which sets the item's state back to 0; a case that
// returns leaves that state alone. Keep this difference in mind when adding a case.
int CommandeOutils(NoyauAncien& k, ItemCommande* item)
{
    if (!item) return 0;
    EtatCommandesOutils& c = k.commandesOutils;
    FenetreNoyau& w = Fenetre(k);
    switch (item->code & 0xFFFF) {
    case 10496: return MenuNombre(k);
    case 10497:
        // A newly loaded table may no longer suit the automatic mode, so the user is asked whether
        // to end it.
        if (ChargeTableOutils(k)) FinModeAuto(k, true);
        ListeOutils(k, -1);
        Redessine(k);
        break;
    case 10498:
        FermeListeChoix(k);
        // With -1 the list opens on the window's retained tool, so a choice that was not retained
        // is dropped.
        ListeOutils(k, -1);
        Redessine(k);
        break;
    case 10499:
    case 10504: return 0;
    case 10500: {
        const int t = w.outilChoisi;
        if (t < 0 || t >= k.outils.nombre) {
            AfficheMsg(k, 3, TXT_OUTIL_NON_CHOISI);
            return 0;
        }
        FermeListeChoix(k);
        const int g = ChoixGenreOutil(k, t);
        // A genre of 0 means the choice was cancelled, and the form is then not opened.
        if (g && FormeOutil(k, t, g)) {
            LieOutils(k);
            // The geometry is rebuilt before the cached outlines are dropped, so that the next
            // sketch is made from the new mesh.
            RefaitGeometrieOutil(k, t);
            LibereContours(k, t);
            // An edited tool ends the automatic mode without a question, but only when a
            // trajectory is loaded.
            if (CheminCharge(k)) FinModeAuto(k, false), Redessine(k);
        }
        // The list was closed before the dialogs, so it is shown again even when the edit was
        // cancelled.
        ListeOutils(k, t);
        break;
    }
    case 10501: {
        const int n = k.outils.nombre;
        if (n >= NB_OUTILS_TABLE) {
            AfficheMsg(k, 3, TXT_TABLE_OUTILS_PLEINE);
            return 0;
        }
        FermeListeChoix(k);
        // The new slot is the one just past the last tool. Its genre is cleared because Picker
        // marks the genre it finds there, and 0 matches no row.
        k.outils.outils[size_t(n)].genre = 0;
        const int g = ChoixGenreOutil(k, n);
        if (!g) break;
        InitOutilDefaut(k, n, g);
        // The count goes up before the form opens because FormeOutil refuses an index that is not
        // below it; a cancelled form takes the increase back below.
        ++k.outils.nombre;
        if (FormeOutil(k, n, g)) {
            LieOutils(k);
            RefaitGeometrieOutil(k, n);
            w.outilChoisi = n;
            if (CheminCharge(k)) FinModeAuto(k, false), Redessine(k);
            ListeOutils(k, n);
        } else {
            --k.outils.nombre;
            LibereOutil(k, n);
            ListeOutils(k, -1);
        }
        break;
    }
    case 10502:
        // Checked here so that the user gets a message; SupprimeOutil would only return -1.
        if (w.outilChoisi < 0 || w.outilChoisi >= k.outils.nombre) {
            AfficheMsg(k, 3, TXT_OUTIL_NON_CHOISI);
            break;
        }
        if (k.outils.nombre > 0) {
            SupprimeOutil(k);
            Redessine(k);
        }
        break;
    case 10503:
        SauveTableOutils(k);
        ListeOutils(k, -1);
        break;
    case 10505:
        // The command works as a switch: when the mode is on, it goes off without a question.
        if (c.modeAuto) {
            c.modeAuto = 0;
            if (CheminCharge(k)) Redessine(k);
            break;
        }
        // Without default values the mode can't be switched on; the user is told so and the item's
        // state is left as it is.
        if (c.defautsAuto.empty()) {
            ConfirmeMessage(k, TexteMsgMenu(k, MNU_CONFIRMATION), TexteMsgMenu(k, MNU_CONFIRME_OUTILS), 0);
            return 0;
        }
        c.modeAuto = 1;
        AfficheMsg(k, 2, TXT_OUTILS_CONFIRMES);
        // Messages are pumped between the two texts so that the confirmation can appear before the
        // empty text replaces it.
        for (int i = 0; i < 20; ++i) PompeMessages(k);
        AfficheMsg(k, 2, TXT_AUCUN);
        if (CheminCharge(k)) Redessine(k);
        break;
    default: return 0;
    }
    Termine(k, item);
    return 0;
}

// Fills and shows the tool list and returns its handle, or 0 when the table is empty or the list
// can't be filled. An outil of -1 stands for the window's retained tool, not for no tool.
int ListeOutils(NoyauAncien& k, int outil)
{
    EtatCommandesOutils& c = k.commandesOutils;
    if (k.outils.nombre <= 0) {
        AfficheMsg(k, 3, TXT_OUTIL_INCONNU);
        return 0;
    }
    AfficheMsg(k, 2, TXT_OUTILS_RENUMEROTES);
    char titre[600];
    std::snprintf(titre, sizeof titre, " %s %s", TexteMsgMenu(k, MNU_TITRE_LISTE_OUTILS), k.outils.nomFichier.c_str());
    // The title is kept in the command state, not only in the local buffer, so the text passed to
    // the list outlives this call.
    c.titre = titre;
    FenetreNoyau& w = Fenetre(k);
    w.outilChoisi = outil == -1 ? w.outilRetenu : outil;
    c.entrees.clear();
    // Row 0 is the entry for no tool, so tool i is on row i + 1; ClicListeOutils subtracts the 1
    // again.
    c.entrees.push_back(std::string(TexteMsgMenu(k, MNU_AUCUN_OUTIL)).substr(0, 79));
    for (int i = 0; i < k.outils.nombre; ++i) {
        const OutilAncien& o = k.outils.outils[size_t(i)];
        char t[600];
        std::snprintf(t, sizeof t, "%s %4d  %s %s", TexteMsgMenu(k, MNU_OUTIL_NUMERO), o.numero,
                      TexteMsgMenu(k, MNU_OUTIL_NOM_LISTE), o.nom.c_str());
        c.entrees.push_back(std::string(t).substr(0, 79));
    }
    std::vector<int> marques(c.entrees.size(), 0);
    // With no tool chosen, outilChoisi is -1 and row 0 gets the mark; an index beyond the list
    // marks nothing.
    if (w.outilChoisi + 1 >= 0 && size_t(w.outilChoisi + 1) < marques.size()) marques[size_t(w.outilChoisi + 1)] = 1;
    if (!RemplitListeChoix(k, c.entrees, marques)) return 0;
    // Registered before the list is shown, so that its first click already has a handler.
    EnregistreRappel(k, ClicListeOutils);
    c.liste =
        AfficheListeSelection(k, c.titre.c_str(), int(k.choix.entrees.size()), k.choix.entrees.data(), "Manuel<0-301");
    k.listeChoix.poignee = c.liste;
    if (w.outilChoisi >= 0) Redessine(k);
    return c.liste;
}

// Event 2 changes the chosen tool and event 4 also retains it; events 3 and 4 both leave display
// mode 2.
int ClicListeOutils(NoyauAncien& k, int, int ligne, int evenement)
{
    EtatCommandesOutils& c = k.commandesOutils;
    TraceDebug(k, "**** MS:CLICK DEBUT  nb:%d  chk:%d\n", c.imbrication, evenement);
    // This depth counter only feeds the traces here, but each way out must lower it again.
    ++c.imbrication;
    FenetreNoyau& w = Fenetre(k);
    if (evenement == 2) {
        const int e = ligne - 1;
        // A click on the row already chosen changes nothing, so it leaves early and asks for no
        // redraw. Row 0 with no tool chosen is such a case, both sides being -1.
        if (e == w.outilChoisi) {
            --c.imbrication;
            TraceDebug(k, "**** MS:CLICK FIN2  nb:%d  chk:%d\n", c.imbrication, evenement);
            return 1;
        }
        if (e == -1) {
            w.outilChoisi = -1;
            Redessine(k);
        } else if (e >= 0 && e < k.outils.nombre && FamilleOutil(k, e) == w.famille) {
            w.outilChoisi = e;
            Redessine(k);
        } else {
            // The tool's family differs from the window's, or the row holds no tool. The choice
            // stays as it was, and the marks are set again from it so that the list doesn't show
            // the refused row.
            for (size_t i = 0; i < k.choix.entrees.size(); ++i)
                k.choix.entrees[i].selection = int(i) == w.outilChoisi + 1;
            if (c.liste >= 0) RafraichitListe(k, c.liste);
            AfficheMsg(k, 3, TXT_OUTIL_NON_SUPPRIME);
        }
    }
    // Retaining comes after the handling of the choice and works on whatever outilChoisi holds at
    // that point.
    if (evenement == 4) MemoriseOutil(k);
    if (evenement == 3 || evenement == 4) {
        if (k.modeAffichage == 2) k.modeAffichage = 0;
        if (evenement == 4) Redessine(k);
    }
    --c.imbrication;
    TraceDebug(k, "**** MS:CLICK FIN1  nb:%d  chk:%d\n", c.imbrication, evenement);
    return 1;
}

// Makes the chosen tool the retained one, which ListeOutils falls back on when called with -1.
void MemoriseOutil(NoyauAncien& k)
{
    FenetreNoyau& w = Fenetre(k);
    w.outilRetenu = w.outilChoisi;
    if (CheminCharge(k)) Redessine(k);
    // A tool with a role above 1 is not retained itself: the tool its lien names takes its place.
    // If tool 4 has role 2 and lien 1, the window keeps 4 as chosen and 1 as retained. Only one
    // link is followed.
    if (w.outilRetenu >= 0 && w.outilRetenu < k.outils.nombre && k.outils.outils[size_t(w.outilRetenu)].role > 1)
        w.outilRetenu = k.outils.outils[size_t(w.outilRetenu)].lien;
}

// Deletes the current window's chosen tool and shows the list again. It returns -1 when no valid
// tool is chosen, otherwise the result of ListeOutils, which is 0 once the table is empty.
int SupprimeOutil(NoyauAncien& k)
{
    FermeListeChoix(k);
    FenetreNoyau& courante = Fenetre(k);
    const int a = courante.outilChoisi;
    if (a < 0 || a >= k.outils.nombre) return -1;
    // Lowered first, so that the loop below stops at the new last tool while i + 1 still reaches
    // the old one.
    --k.outils.nombre;
    LibereOutil(k, a);
    Dimensionne(k);
    for (int i = a; i < k.outils.nombre; ++i) {
        k.outils.outils[size_t(i)] = std::move(k.outils.outils[size_t(i + 1)]);
        // The cached outlines move with their tools; left in place, they would show the shape of a
        // neighbour.
        k.commandesOutils.parametriques[size_t(i)] = k.commandesOutils.parametriques[size_t(i + 1)];
        k.commandesOutils.fichiers[size_t(i)] = k.commandesOutils.fichiers[size_t(i + 1)];
    }
    // The slot freed at the end still holds a moved-from tool, so it is reset along with its
    // outlines.
    k.outils.outils[size_t(k.outils.nombre)] = OutilAncien{};
    LibereContours(k, k.outils.nombre);
    // Indices in the existing windows follow the shift. After deleting tool 2, an index of 5
    // becomes 4, 2 becomes -1 and 1 stays.
    for (FenetreNoyau& w : k.outils.fenetres) {
        if (!w.existe) continue;
        for (int* t : {&w.outilChoisi, &w.outilRetenu}) {
            if (*t == a)
                *t = -1;
            else if (*t > a)
                --*t;
        }
    }
    // The current window ends with no tool, even if its retained tool was not the deleted one; the
    // list called below therefore opens on row 0.
    courante.outilChoisi = courante.outilRetenu = -1;
    if (CheminCharge(k)) Redessine(k);
    // Called after the shift, when the tools have their final indices.
    LieOutils(k);
    return ListeOutils(k, -1);
}

// The window's family decides which genres are offered. Family 60 has a single genre, so nothing
// is asked, and an unknown family gives 0, which callers treat as a cancelled choice.
int ChoixGenreOutil(NoyauAncien& k, int i)
{
    switch (Fenetre(k).famille) {
    case 0: return ChoixGenreFraisage(k, i);
    case 30: return ChoixGenreTournage(k, i);
    case 60: return 61;
    default: return 0;
    }
}

int ChoixGenreFraisage(NoyauAncien& k, int i)
{
    // The genres returned here must be ones that ChampsDuGenre and DecritOutil have a case for.
    static const int t[11][2] = {{345, 1}, {346, 2}, {347, 3},  {191, 4},   {349, 5},  {197, 6},
                                 {126, 7}, {156, 8}, {1162, 9}, {1742, 10}, {1795, 11}};
    return Picker(k, i, t, 11, "Manuel<0-303");
}

int ChoixGenreTournage(NoyauAncien& k, int i)
{
    static const int t[10][2] = {{352, 31}, {353, 32}, {354, 33},  {355, 34},  {162, 35},
                                 {346, 36}, {351, 37}, {1111, 38}, {1112, 39}, {191, 40}};
    return Picker(k, i, t, 10, "Manuel<0-304");
}

// The form hands back the text of the chosen entry, so it is compared with the same menu texts
// that FormeOutil offered. A null or unknown text counts as role 0.
int ChoixRole(NoyauAncien& k, const char* texte)
{
    if (!texte) return 0;
    if (std::strcmp(texte, TexteMsgMenu(k, MNU_ROLE_0)) == 0) return 0;
    if (std::strcmp(texte, TexteMsgMenu(k, MNU_ROLE_1)) == 0) return 1;
    if (std::strcmp(texte, TexteMsgMenu(k, MNU_ROLE_2)) == 0) return 2;
    return 0;
}

// Reads a gauge typed as a number or as the word for automatic, in which case the value comes from
// the tool's profile file. A text that is neither gives 0.
float LitValeurAuto(NoyauAncien& k, const char* texte, int i)
{
    // Blanks, quotes and bytes above 127 are dropped and the rest put in lower case, so the
    // comparison doesn't depend on how the word was typed.
    std::string n;
    for (const char* p = texte ? texte : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c <= 32 || c == '"' || c >= 128) continue;
        n.push_back(char(std::tolower(c)));
    }
    const char* automatique = TexteMsgMenu(k, MNU_AUTOMATIQUE);
    // Only the first letter is compared, so an abbreviation is enough.
    if (!n.empty() && i >= 0 && i <= k.outils.nombre &&
        n[0] == char(std::tolower(static_cast<unsigned char>(automatique[0])))) {
        Dimensionne(k);
        // The cached outline is dropped first, because the designation may have changed in the
        // same form and the old profile would otherwise be measured.
        k.commandesOutils.fichiers[size_t(std::clamp(i, 0, NB_OUTILS_TABLE - 1))] = ContourOutil{};
        // The gauge is the depth of the profile below z = 0: a lowest z of -42.5 gives 42.5.
        return -ContourFichier(k, i).min[2];
    }
    float v = 0.0f;
    std::sscanf(texte ? texte : "", "%f", &v);
    return v;
}

namespace {

// A field of the tool form: its label, how its value is shown and read back, and the tool's
// member it holds.
enum Sorte { REEL, DOUBLE, REEL71, REELF, TEXTE, GENRE, ROLE, PORTE, CALCULE, ITN, COMPLEMENT90, JAUGE, ENTIER };

// The sorte decides which pointer must be set: reel for the numeric kinds and JAUGE, texte for
// TEXTE. FormeOutil follows it without a test. GENRE, ROLE, PORTE, CALCULE and ITN use neither
// pointer.
struct Champ {
    // Number of the label's text. It is not used for ITN, whose label is written out in
    // FormeOutil.
    int cle;
    Sorte sorte;
    float OutilAncien::*reel = nullptr;
    std::string OutilAncien::*texte = nullptr;
    int protege = 0;
    // Used by GENRE only: the number of the text shown as the field's value.
    int texteGenre = 0;
};

// The order of the list is the order on the form, and FormeOutil reads the answers back by the
// same rank. An unknown genre gives an empty list, which leaves only the form's common fields.
std::vector<Champ> ChampsDuGenre(int genre, bool affichageDiametre, bool itn)
{
    using O = OutilAncien;
    std::vector<Champ> c;
    // Computed from the other values, so it is protected and has no member to be written to.
    const Champ diametre{MNU_OUTIL_DIAMETRE_CALCULE, CALCULE, nullptr, nullptr, 1};
    auto ChampJauge = [&](int cle, bool protege = false) { c.push_back({cle, JAUGE, &O::jauge1, nullptr, protege}); };
    auto ChampGenre = [&](int texte) { c.push_back({MNU_OUTIL_GENRE, GENRE, nullptr, nullptr, 1, texte}); };
    auto role = [&] { c.push_back({MNU_OUTIL_ROLE, ROLE}); };
    auto ChampReel = [&](int cle, float O::*m, Sorte s = REEL, bool protege = false) {
        c.push_back({cle, s, m, nullptr, protege});
    };
    auto ChampTexte = [&](int cle, std::string O::*m) { c.push_back({cle, TEXTE, nullptr, m}); };
    auto diam = [&] {
        if (affichageDiametre) c.push_back(diametre);
    };
    auto tournage2 = [&] {
        // Turning gauges are plain numbers; the automatic word is accepted only in JAUGE fields.
        c.push_back({MNU_OUTIL_JAUGE_TOUR_1, REEL, &O::jauge1});
        c.push_back({MNU_OUTIL_JAUGE_TOUR_2, REEL, &O::jauge2});
    };
    switch (genre) {
    case 0: ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_0); break;
    case 1:
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_1), role(),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE, &O::rayon, DOUBLE), diam(),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05), ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06),
            ChampReel(MNU_OUTIL_CHAMP_RAYON_COIN, &O::rayonCoin),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP15, &O::champ15, REEL71);
        break;
    case 2:
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_2), role(),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE, &O::rayon, DOUBLE), diam(),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05), ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06),
            ChampReel(MNU_OUTIL_CHAMP09_DOUBLE, &O::champ09, DOUBLE),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP15, &O::champ15, REEL71);
        break;
    case 3:
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_3),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE, &O::rayon, DOUBLE), diam(),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05), ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06),
            ChampReel(MNU_OUTIL_CHAMP09_3, &O::champ09);
        break;
    case 4:
        // For a PORTE field the role is chosen from two entries, stored as 0 or 3, in place of the
        // usual role menu.
        ChampJauge(MNU_OUTIL_JAUGE_PORTE), ChampGenre(MNU_OUTIL_GENRE_PORTE), c.push_back({MNU_OUTIL_PORTE, PORTE}),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05), ChampTexte(MNU_OUTIL_CHAMP_REFERENCE, &O::reference);
        break;
    case 5:
    case 11:
        // champ05 is protected here, and FormeOutil also skips it when reading back.
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_5), role(),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05, REEL, true),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06), ChampTexte(MNU_OUTIL_CHAMP_REFERENCE, &O::reference),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP15, &O::champ15, REEL71),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE_5, &O::rayon, DOUBLE),
            ChampReel(MNU_OUTIL_CHAMP_RAYON_COIN_5, &O::rayonCoin, REEL71);
        break;
    case 6:
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_6), role(),
            ChampReel(MNU_OUTIL_DIAMETRE_6, &O::rayon, DOUBLE), diam(),
            ChampReel(MNU_OUTIL_RAYON_COIN_DOUBLE, &O::rayonCoin, DOUBLE), ChampReel(MNU_OUTIL_CHAMP05, &O::champ05),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06),
            ChampReel(MNU_OUTIL_COMPLEMENT_CHAMP09, &O::champ09, COMPLEMENT90);
        break;
    case 7:
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_7), role(),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE, &O::rayon, DOUBLE), diam(),
            ChampReel(MNU_OUTIL_CHAMP_RAYON_COIN, &O::rayonCoin),
            ChampReel(MNU_OUTIL_CHAMP09_DOUBLE, &O::champ09, DOUBLE), ChampReel(MNU_OUTIL_CHAMP13, &O::champ13),
            ChampReel(MNU_OUTIL_CHAMP05, &O::champ05), ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06),
            ChampReel(MNU_OUTIL_CHAMP14_DOUBLE, &O::champ14, DOUBLE),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP15, &O::champ15, REEL71);
        break;
    case 8:
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_8), role(),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE, &O::rayon, DOUBLE), diam(), ChampReel(MNU_OUTIL_CHAMP05, &O::champ05),
            ChampReel(MNU_OUTIL_RAYON_COIN_8, &O::rayonCoin), ChampReel(MNU_OUTIL_RAYON_COIN_2, &O::rayonCoin2),
            ChampReel(MNU_OUTIL_CHAMP13, &O::champ13), ChampReel(MNU_OUTIL_CHAMP_CHAMP15, &O::champ15, REEL71);
        break;
    case 9:
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE), ChampGenre(MNU_OUTIL_GENRE_9), role(),
            ChampReel(MNU_OUTIL_DIAMETRE_6, &O::rayon, DOUBLE), diam(),
            ChampReel(MNU_OUTIL_RAYON_COIN_9, &O::rayonCoin), ChampReel(MNU_OUTIL_CHAMP05, &O::champ05),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06), ChampReel(MNU_OUTIL_CHAMP09_9, &O::champ09);
        break;
    case 10:
        ChampJauge(MNU_OUTIL_JAUGE_FRAISE, true), ChampGenre(MNU_OUTIL_GENRE_10),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05, REEL, true),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06, REEL, true),
            ChampTexte(MNU_OUTIL_CHAMP_REFERENCE, &O::reference),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP15, &O::champ15, REEL71),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE_5, &O::rayon, DOUBLE),
            ChampReel(MNU_OUTIL_CHAMP_RAYON_COIN_5, &O::rayonCoin, REEL71);
        break;
    case 31:
    case 32:
    case 33:
    case 34:
    case 38:
    case 39: {
        // Indexed by genre - 31, so genre 38 reads entry 7. The three zeros hold the places of 35,
        // 36 and 37, which have cases of their own.
        static const int textes[] = {
            MNU_OUTIL_GENRE_31, MNU_OUTIL_GENRE_32, MNU_OUTIL_GENRE_33, MNU_OUTIL_GENRE_34, 0, 0, 0,
            MNU_OUTIL_TOUR_38,  MNU_OUTIL_TOUR_39};
        tournage2(), ChampGenre(textes[genre - 31]), role(), ChampTexte(MNU_OUTIL_TOUR_REFERENCE, &O::reference),
            ChampReel(MNU_OUTIL_TOUR_CHAMP17, &O::champ17, REELF), ChampReel(MNU_OUTIL_TOUR_CHAMP_CHAMP09, &O::champ09),
            ChampReel(MNU_OUTIL_TOUR_CHAMP_CHAMP05, &O::champ05), ChampReel(MNU_OUTIL_TOUR_CHAMP_RAYON, &O::rayon),
            ChampReel(MNU_OUTIL_TOUR_CHAMP_RAYON_COIN, &O::rayonCoin);
        if (itn) c.push_back({MNU_AUCUN, ITN});
        break;
    }
    case 35:
        // rayon is entered as a diameter here, and the field labelled as a radius is champ05.
        tournage2(), ChampGenre(MNU_OUTIL_GENRE_35), role(), ChampTexte(MNU_OUTIL_TOUR_REFERENCE, &O::reference),
            ChampReel(MNU_OUTIL_TOUR_CHAMP17, &O::champ17, REELF),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE, &O::rayon, DOUBLE), ChampReel(MNU_OUTIL_TOUR_CHAMP_RAYON, &O::champ05);
        if (itn) c.push_back({MNU_AUCUN, ITN});
        break;
    case 36:
        tournage2(), ChampGenre(MNU_OUTIL_GENRE_2), ChampReel(MNU_OUTIL_CHAMP_DIAMETRE, &O::rayon, DOUBLE),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05), ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06),
            ChampReel(MNU_OUTIL_CHAMP09_DOUBLE, &O::champ09, DOUBLE);
        break;
    case 37:
        // champ05 takes the label that genres 31 to 34 use for champ09; DecritOutil prints it
        // under the matching label too.
        tournage2(), ChampGenre(MNU_OUTIL_GENRE_37_TOUR), role(), ChampTexte(MNU_OUTIL_REFERENCE, &O::reference2),
            ChampTexte(MNU_OUTIL_TOUR_REFERENCE, &O::reference), ChampReel(MNU_OUTIL_TOUR_CHAMP_CHAMP09, &O::champ05),
            ChampReel(MNU_OUTIL_TOUR_CHAMP17, &O::champ17, REELF), ChampReel(MNU_OUTIL_TOUR_CHAMP_RAYON, &O::rayon),
            ChampReel(MNU_OUTIL_TOUR_CHAMP_RAYON_COIN, &O::rayonCoin);
        if (itn) c.push_back({MNU_AUCUN, ITN});
        break;
    case 40:
        tournage2(), ChampGenre(MNU_OUTIL_GENRE_PORTE), c.push_back({MNU_OUTIL_PORTE, PORTE}),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05), ChampTexte(MNU_OUTIL_CHAMP_REFERENCE, &O::reference);
        break;
    case 61:
        // For this genre FormeOutil reads back only the gauge, the role and the texts.
        ChampJauge(MNU_OUTIL_JAUGE_61), ChampGenre(MNU_OUTIL_GENRE_61), role(),
            ChampReel(MNU_OUTIL_CHAMP_DIAMETRE, &O::rayon, DOUBLE, true),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP05, &O::champ05, REEL, true),
            ChampReel(MNU_OUTIL_CHAMP_CHAMP06, &O::champ06, REEL, true),
            ChampTexte(MNU_OUTIL_CHAMP_REFERENCE, &O::reference);
        break;
    default: break;
    }
    return c;
}

} // namespace

// Shows the form for tool i as the given genre and stores the answers. It returns 1 when accepted,
// and 0 when cancelled or when i is not a tool in use. A numeric field that can't be read as a
// number keeps its old value, except a gauge read by LitValeurAuto.
int FormeOutil(NoyauAncien& k, int i, int genre)
{
    if (i < 0 || i >= k.outils.nombre) return 0;
    OutilAncien& o = k.outils.outils[size_t(i)];
    const int ancien = o.genre;
    // Set before the form is built, since the values shown are computed from the tool itself; a
    // cancelled form puts the former genre back.
    o.genre = genre;
    const bool tournage = FamilleGenre(genre) == 30;
    const bool itn = k.commandesOutils.itn == 0;
    const FenetreNoyau& w = Fenetre(k);
    // The orientation is asked only for a turning tool in a window that has a turning angle; a
    // negative angle means none.
    const bool angle = tournage && w.angleTournage >= 0.0f;
    std::vector<ChampFormulaire> f;
    // For a value starting with "<menu>", largeur carries the rank of the entry to preselect
    // instead of a width.
    auto ajoute = [&](const char* libelle, const std::string& valeur, int largeur, int protege = 0) {
        f.emplace_back();
        ChampCree(&f.back(), libelle, valeur.c_str(), largeur);
        f.back().protection = protege;
    };
    ajoute(TexteMsgMenu(k, MNU_CHAMP_NUMERO_OUTIL), std::to_string(o.numero), 8);
    ajoute(TexteMsgMenu(k, MNU_CHAMP_NOM_OUTIL), o.nom, 20);
    if (genre != 10) ajoute(TexteMsgMenu(k, MNU_CHAMP_DESIGNATION_OUTIL), o.designation, 20);
    // Rank of the first genre field: 3 in general, 2 for genre 10, which has no designation, and
    // one more with an orientation. For a turning tool with an angle it is 4, and the orientation
    // is at rank 3.
    const size_t debut = f.size() + (angle ? 1 : 0);
    // A tool without an orientation of its own, marked by a negative value, is offered the
    // window's angle.
    if (angle)
        ajoute(TexteMsgMenu(k, MNU_OUTIL_ORIENTATION),
               F("%5.3f", o.orientation >= 0.0f ? o.orientation : w.angleTournage), 10);
    const std::vector<Champ> champs = ChampsDuGenre(genre, k.configuration.modeAffichage > 1, itn);
    for (const Champ& c : champs) {
        std::string v;
        int largeur = 10;
        switch (c.sorte) {
        case REEL:
        case JAUGE: v = F("%5.3f", o.*c.reel); break;
        // Stored as a half, shown as a whole: a radius of 6 appears as 12.000 and is halved again
        // on reading.
        case DOUBLE: v = F("%5.3f", 2.0 * o.*c.reel); break;
        case REEL71: v = F("%7.1f", o.*c.reel); break;
        case REELF: v = F("%f", o.*c.reel); break;
        // An angle of 30 is shown as 60.000, and reading 60 back gives 30 again.
        case COMPLEMENT90: v = F("%5.3f", 90.0 - o.*c.reel); break;
        case TEXTE: v = o.*c.texte, largeur = 20; break;
        case GENRE: v = TexteMsgMenu(k, c.texteGenre); break;
        case CALCULE: v = F("%5.3f", 2.0 * RayonCalcule(k, i)); break;
        case ROLE:
            v = std::string("<menu>") + TexteMsgMenu(k, MNU_ROLE_0) + "," + TexteMsgMenu(k, MNU_ROLE_1) + "," +
                TexteMsgMenu(k, MNU_ROLE_2);
            largeur = o.role;
            break;
        case PORTE:
            v = std::string("<menu>") + TexteMsgMenu(k, MNU_PORTE_0) + "," + TexteMsgMenu(k, MNU_PORTE_3);
            // Any role other than 0 selects the second entry.
            largeur = o.role != 0 ? 1 : 0;
            break;
        case ITN:
            v = "<menu>  pas d'ITN,  1,  2,  3,  4,  5,  6,  7,  8";
            // The first entry means no ITN, so the stored number is also the rank of its entry.
            largeur = o.itn;
            break;
        default: break;
        }
        ajoute(c.sorte == ITN ? "ITN" : TexteMsgMenu(k, c.cle), v, largeur, c.protege || c.sorte == GENRE);
    }
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_FORME_OUTIL), int(f.size()), f.data(), "Manuel<0-303");
    // A negative result is a cancelled form. Nothing has been stored yet, so restoring the genre
    // is enough, but the fields still have to be freed.
    if (r < 0) {
        o.genre = ancien;
        for (ChampFormulaire& c : f) ChampLibere(&c);
        return 0;
    }
    std::sscanf(f[0].valeur, "%d", &o.numero);
    o.nom = f[1].valeur;
    if (genre != 10) {
        char mot[1001] = {};
        // Reads a single word, so a designation stops at its first space; a blank field keeps the
        // old one.
        if (std::sscanf(f[2].valeur, "%1000s", mot) == 1) o.designation = mot;
    }
    if (angle) {
        // Negative angles are brought up by full turns, -90 becoming 270, because a negative
        // orientation stands for none.
        std::sscanf(f[debut - 1].valeur, "%f", &o.orientation);
        while (o.orientation < 0.0f) o.orientation += 360.0f;
        o.angleDerive = -1.0f;
    }
    for (size_t j = 0; j < champs.size(); ++j) {
        const Champ& c = champs[j];
        const char* v = f[debut + j].valeur;
        float x = 0.0f;
        const bool lu = std::sscanf(v, "%f", &x) == 1;
        // Read-only values must not be stored back, as the form shows them rounded: 12.34567 would
        // return as 12.346.
        if (genre == 61 && c.sorte != JAUGE && c.sorte != ROLE && c.sorte != TEXTE) continue;
        if ((genre == 5 || genre == 10 || genre == 11) && c.reel == &OutilAncien::champ05) continue;
        switch (c.sorte) {
        case REEL:
        case REEL71:
        case REELF:
            if (lu) o.*c.reel = x;
            break;
        case DOUBLE:
            if (lu) o.*c.reel = x / 2.0f;
            break;
        case COMPLEMENT90:
            if (lu) o.*c.reel = 90.0f - x;
            break;
        // Here the automatic gauge may read the profile file, which works with the new designation
        // because that was stored above.
        case JAUGE: o.jauge1 = tournage ? (lu ? x : o.jauge1) : LitValeurAuto(k, v, i); break;
        case TEXTE: {
            char mot[1001] = {};
            if (std::sscanf(v, "%1000s", mot) == 1) o.*c.texte = mot;
            break;
        }
        case ROLE: o.role = ChoixRole(k, v); break;
        case PORTE:
            // A text matching neither entry leaves the role unchanged.
            if (std::strcmp(v, TexteMsgMenu(k, MNU_PORTE_0)) == 0) o.role = 0;
            if (std::strcmp(v, TexteMsgMenu(k, MNU_PORTE_3)) == 0) o.role = 3;
            break;
        case ITN: o.itn = itn ? LitItn(v) : 0; break;
        default: break;
        }
    }
    if (tournage && !itn) o.itn = 0;
    // For genre 1 the sign of the corner radius is dropped: -3 is stored as 3.
    if (genre == 1) o.rayonCoin = std::fabs(o.rayonCoin);
    // Runs once all fields are stored, so that it sees the tool complete; the gauges are computed
    // last for the same reason.
    NettoieOutil(k, i);
    for (ChampFormulaire& c : f) ChampLibere(&c);
    CalculeJauges(k);
    return 1;
}

// Writes the description of the current window's chosen tool to a temporary text file, replacing
// the previous one. Without a chosen tool the file holds one line saying so, and a file that can't
// be opened is only logged.
void DecritOutil(NoyauAncien& k)
{
    std::string chemin;
    CheminTemporaire(k, chemin, "ovn4");
    FILE* f = WinFopen(chemin.c_str(), "w");
    if (!f) {
        JournalFormat(k, "%s %s", TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE), chemin.c_str());
        return;
    }
    auto Ligne = [&](int n) { std::fprintf(f, "%s\n", TexteMsgMenu(k, n)); };
    auto LigneValeur = [&](int n, double x) { std::fprintf(f, "%s %5.3f\n", TexteMsgMenu(k, n), x); };
    auto LigneDeuxValeurs = [&](int n, double x, int m, double y) {
        std::fprintf(f, "%s %5.3f  %s %5.3f\n", TexteMsgMenu(k, n), x, TexteMsgMenu(k, m), y);
    };
    auto LigneTexte = [&](int n, const std::string& t) { std::fprintf(f, "%s %s\n", TexteMsgMenu(k, n), t.c_str()); };
    auto LignePaire = [&](int n, double x, double y) {
        std::fprintf(f, "%s %5.3f , %5.3f\n", TexteMsgMenu(k, n), x, y);
    };
    const int i = Fenetre(k).outilChoisi;
    if (i < 0 || i >= k.outils.nombre) {
        Ligne(MNU_OUTIL_AUCUN);
        std::fclose(f);
        return;
    }
    const OutilAncien& o = k.outils.outils[size_t(i)];
    // The computed diameter appears under the same display setting as in the form.
    auto D = [&] {
        if (k.configuration.modeAffichage > 1) LigneValeur(MNU_OUTIL_DIAMETRE_CALCULE, 2.0 * RayonCalcule(k, i));
    };
    const double r = o.rayon, rc = o.rayonCoin, c5 = o.champ05, c6 = o.champ06, c9 = o.champ09,
                 j0 = o.jaugeEffective[0];
    // The ITN number indexes the list of stations; a number outside the list gives station 0.
    const int station =
        o.itn >= 0 && size_t(o.itn) < k.commandesOutils.stations.size() ? k.commandesOutils.stations[size_t(o.itn)] : 0;
    if (o.genre != 0)
        std::fprintf(f, "%s %d   %s %s\n", TexteMsgMenu(k, MNU_OUTIL_NUMERO), o.numero, TexteMsgMenu(k, MNU_OUTIL_NOM),
                     o.nom.c_str());
    switch (o.genre) {
    case 1:
        // The corner radius names the cutter, within 0.001. With a radius of 5, a corner of 0 is
        // flat, 5 is hemispherical and 1 is toric, the only case that prints the corner radius.
        if (std::fabs(rc) < 0.001)
            Ligne(MNU_OUTIL_FRAISE_PLATE), LigneValeur(MNU_OUTIL_DIAMETRE, 2 * r);
        else if (std::fabs(r - rc) < 0.001)
            Ligne(MNU_OUTIL_FRAISE_HEMISPHERIQUE), LigneValeur(MNU_OUTIL_DIAMETRE, 2 * r);
        else
            Ligne(MNU_OUTIL_FRAISE_TORIQUE), LigneDeuxValeurs(MNU_OUTIL_DIAMETRE, 2 * r, MNU_OUTIL_RAYON_COIN, rc);
        D(), LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_CHAMP06, c6), LigneValeur(MNU_OUTIL_JAUGE, j0),
            LigneValeur(MNU_OUTIL_CHAMP15, o.champ15);
        break;
    case 2:
        Ligne(MNU_OUTIL_DESCRIPTION_2), LigneDeuxValeurs(MNU_OUTIL_DIAMETRE, 2 * r, MNU_OUTIL_CHAMP09, 2 * c9), D(),
            LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_CHAMP06, c6), LigneValeur(MNU_OUTIL_JAUGE, j0),
            LigneValeur(MNU_OUTIL_CHAMP15, o.champ15);
        break;
    case 3:
        Ligne(MNU_OUTIL_DESCRIPTION_3), LigneDeuxValeurs(MNU_OUTIL_DIAMETRE, 2 * r, MNU_OUTIL_CHAMP09_3, c9), D(),
            LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_CHAMP06, c6), LigneValeur(MNU_OUTIL_JAUGE, j0);
        break;
    case 4:
        Ligne(MNU_OUTIL_DESCRIPTION_PORTE), LigneTexte(MNU_OUTIL_REFERENCE, o.reference),
            LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_JAUGE, j0);
        break;
    case 5:
    case 10:
    case 11:
        Ligne(MNU_OUTIL_DESCRIPTION_5), LigneValeur(MNU_OUTIL_DIAMETRE_6, 2 * r), LigneValeur(MNU_OUTIL_CHAMP05, c5),
            LigneValeur(MNU_OUTIL_CHAMP06, c6), LigneTexte(MNU_OUTIL_REFERENCE, o.reference),
            LigneValeur(MNU_OUTIL_JAUGE, j0), LigneValeur(MNU_OUTIL_CHAMP15, o.champ15);
        break;
    case 6:
        // champ09 is printed as stored, whereas the form shows 90 minus it.
        Ligne(MNU_OUTIL_DESCRIPTION_6), LigneValeur(MNU_OUTIL_DIAMETRE_6, 2 * r), D(),
            LigneValeur(MNU_OUTIL_RAYON_COIN_DOUBLE, 2 * rc), LigneValeur(MNU_OUTIL_CHAMP09, c9),
            LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_CHAMP06, c6), LigneValeur(MNU_OUTIL_JAUGE, j0);
        break;
    case 7:
        Ligne(MNU_OUTIL_DESCRIPTION_7), LigneDeuxValeurs(MNU_OUTIL_DIAMETRE, 2 * r, MNU_OUTIL_CHAMP_RAYON_COIN, rc),
            D(), LigneValeur(MNU_OUTIL_CHAMP09_DOUBLE, 2 * c9), LigneValeur(MNU_OUTIL_CHAMP13, o.champ13),
            LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_CHAMP06, c6),
            LigneValeur(MNU_OUTIL_CHAMP14_DOUBLE, 2.0 * o.champ14), LigneValeur(MNU_OUTIL_JAUGE, j0),
            LigneValeur(MNU_OUTIL_CHAMP15, o.champ15);
        break;
    case 8:
        Ligne(MNU_OUTIL_DESCRIPTION_8);
        std::fprintf(f, "%s %5.3f  %s %5.3f %5.3f\n", TexteMsgMenu(k, MNU_OUTIL_DIAMETRE), 2 * r,
                     TexteMsgMenu(k, MNU_OUTIL_RAYONS_COIN_8), rc, double(o.rayonCoin2));
        D(), LigneValeur(MNU_OUTIL_CHAMP05_8, c5), LigneValeur(MNU_OUTIL_CHAMP13, o.champ13),
            LigneValeur(MNU_OUTIL_JAUGE, j0), LigneValeur(MNU_OUTIL_CHAMP15, o.champ15);
        break;
    case 9:
        Ligne(MNU_OUTIL_GENRE_9), LigneValeur(MNU_OUTIL_DIAMETRE_6, 2 * r), D();
        std::fprintf(f, "%s %5.3f\n", "rayon bout : ", rc);
        LigneValeur(MNU_OUTIL_CHAMP09, c9), LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_CHAMP06, c6),
            LigneValeur(MNU_OUTIL_JAUGE, j0);
        break;
    case 31:
    case 32:
    case 33:
    case 34:
    case 38:
    case 39: {
        // Same layout as the table in ChampsDuGenre, with zeros at the places of 35 to 37.
        static const int textes[] = {
            MNU_OUTIL_TOUR_31, MNU_OUTIL_TOUR_32, MNU_OUTIL_TOUR_33, MNU_OUTIL_TOUR_34, 0, 0, 0,
            MNU_OUTIL_TOUR_38, MNU_OUTIL_TOUR_39};
        Ligne(textes[o.genre - 31]), LigneTexte(MNU_OUTIL_TOUR_REFERENCE, o.reference),
            LigneValeur(MNU_OUTIL_TOUR_CHAMP09, c9), LigneValeur(MNU_OUTIL_TOUR_CHAMP05, c5),
            LigneValeur(MNU_OUTIL_TOUR_RAYON, r);
        std::fprintf(f, "%s %5.3f", TexteMsgMenu(k, MNU_OUTIL_TOUR_RAYON_COIN), rc);
        std::fprintf(f, "    %s %d\n", TexteMsgMenu(k, MNU_OUTIL_STATION), station);
        // These are the gauges as entered; genres 36 and 37 print the effective ones.
        LignePaire(MNU_OUTIL_JAUGE, o.jauge1, o.jauge2);
        break;
    }
    case 35:
        Ligne(MNU_OUTIL_DESCRIPTION_35), LigneTexte(MNU_OUTIL_TOUR_REFERENCE, o.reference),
            LigneValeur(MNU_OUTIL_TOUR_RAYON, c5), LigneValeur(MNU_OUTIL_DIAMETRE, 2 * r);
        std::fprintf(f, "%s %d\n", TexteMsgMenu(k, MNU_OUTIL_STATION), station);
        LignePaire(MNU_OUTIL_JAUGE, o.jauge1, o.jauge2);
        break;
    case 36:
        Ligne(MNU_OUTIL_DESCRIPTION_2), LigneDeuxValeurs(MNU_OUTIL_DIAMETRE, 2 * r, MNU_OUTIL_CHAMP09, 2 * c9),
            LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_CHAMP06, c6),
            LignePaire(MNU_OUTIL_JAUGE, o.jaugeEffective[0], o.jaugeEffective[1]);
        break;
    case 37:
        Ligne(MNU_OUTIL_GENRE_37), LigneTexte(MNU_OUTIL_TOUR_REFERENCE, o.reference),
            LigneTexte(MNU_OUTIL_REFERENCE, o.reference2), LigneValeur(MNU_OUTIL_TOUR_CHAMP09, c5),
            LigneValeur(MNU_OUTIL_TOUR_RAYON, r), LignePaire(MNU_OUTIL_JAUGE, o.jaugeEffective[0], o.jaugeEffective[1]);
        break;
    case 40:
        Ligne(MNU_OUTIL_DESCRIPTION_PORTE), LigneTexte(MNU_OUTIL_REFERENCE, o.reference),
            LigneValeur(MNU_OUTIL_CHAMP05, c5), LignePaire(MNU_OUTIL_JAUGE, o.jauge1, o.jauge2);
        break;
    case 61:
        Ligne(MNU_OUTIL_DESCRIPTION_61), Ligne(MNU_OUTIL_DESCRIPTION_5), LigneValeur(MNU_OUTIL_DIAMETRE_6, 2 * r),
            LigneValeur(MNU_OUTIL_CHAMP05, c5), LigneValeur(MNU_OUTIL_CHAMP06, c6),
            LigneTexte(MNU_OUTIL_REFERENCE, o.reference), LigneValeur(MNU_OUTIL_JAUGE, j0);
        break;
    default: Ligne(MNU_OUTIL_GENRE_INCONNU); break;
    }
    if (!o.designation.empty()) LigneTexte(MNU_OUTIL_DESIGNATION, o.designation);
    if (k.commandesOutils.plusieursFenetres > 0)
        std::fprintf(f, "%s %d\n", TexteMsgMenu(k, MNU_FENETRE_COURANTE), k.outils.fenetreCourante);
    std::fclose(f);
}

// x and y are offsets from the centre of the sketch, not tool coordinates, since Pixel subtracts
// no centre.
void MarqueOutil(NoyauAncien& k, float e, float x, float y, float a)
{
    int p[2];
    Pixel(k, e, x, y, a, p);
    DessinePointMarque(k, p, COULEUR_ROUGE);
}

// Sketches the parametric outline and the file outline of the chosen tool together, at one scale
// that fits both in the window.
void DessineOutil(NoyauAncien& k)
{
    const int i = Fenetre(k).outilChoisi;
    if (i < 0 || i >= k.outils.nombre) return;
    const OutilAncien& o = k.outils.outils[size_t(i)];
    // Both references stay valid together: the two outlines live in separate caches, which are
    // already at full size when the second is built.
    const ContourOutil& p = ContourParametrique(k, i);
    const ContourOutil& f = ContourFichier(k, i);
    const int famille = FamilleOutil(k, i);
    if (famille != 0 && famille != 60 && famille != 30) return;
    const bool tournage = famille == 30;
    float x0, x1, z0, z1, ox = 0.0f, oz = 0.0f;
    const int c2 = tournage ? 1 : 2; // the outline's second coordinate
    if (!tournage) {
        // Offset that brings the file outline into the frame of the parametric one; a tool with a
        // role above 1 gets none.
        oz = o.role > 1 ? 0.0f : o.jaugeEffective[0] + o.champ06;
        x0 = std::min(f.min[0], p.min[0]), x1 = std::max(f.max[0], p.max[0]);
        z0 = std::min(oz + f.min[2], p.min[2]), z1 = std::max(oz + f.max[2], p.max[2]);
    } else {
        float r[2];
        PointReferenceOutil(k, i, r);
        // A turning tool is offset on both axes, by its effective gauges less its reference point.
        ox = o.jaugeEffective[0] - r[0], oz = o.jaugeEffective[1] - r[1];
        x0 = std::min(ox + f.min[0], p.min[0]), x1 = std::max(ox + f.max[0], p.max[0]);
        z0 = std::min(oz + f.min[c2], p.min[c2]), z1 = std::max(oz + f.max[c2], p.max[c2]);
    }
    const float cx = (x0 + x1) / 2, cz = (z0 + z1) / 2;
    float dx = x1 - x0, dz = z1 - z0;
    // A flat or empty outline would make the scale divide by zero, so its extent is taken as 1.
    if (dx < 0.0001f) dx = 1.0f;
    if (dz < 0.0001f) dz = 1.0f;
    // The smaller scale wins, so both directions fit. For 60 by 200 in a window of 900 by 600, the
    // width allows 7 and the height 2.1, and at 2.1 the outline is 420 pixels high.
    const float e = std::min(1.4f * float(k.largeurFenetre) / (3.0f * dx), 0.7f * float(k.hauteurFenetre) / dz);
    if (!tournage) {
        DessineContour(k, p, e, cx, cz, o.orientation, false);
        // Taking oz off the centre has the same effect as adding it to each z of the outline, so
        // the cached points need no change.
        DessineContour(k, f, e, cx, cz - oz, o.orientation, false);
        MarqueOutil(k, e, cx, cz - oz, o.orientation);
    } else {
        // Turning angles are measured from the other axis, so 30 is drawn at 60; a negative
        // orientation is passed on as it is, which Pixel takes as no rotation.
        const float a = o.orientation >= 0.0f ? 90.0f - o.orientation : o.orientation;
        DessineContour(k, p, e, cx, cz, a, true);
        DessineContour(k, f, e, cx - ox, cz - oz, a, true);
        MarqueOutil(k, e, cx - ox, cz - oz, a);
    }
}
