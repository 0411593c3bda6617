// The button tables of the decoder's command window: text buttons labelled from msg.mnu and
// icon buttons whose icon files lie in the icon folder. In each icon table the commands run
// in order from the table's first number; a button whose command is named apart keeps it,
// and the run passes over the numbers named apart in its table.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FenetreProgramme.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// One icon button of a table: its icon (or the word of a text button), a command named apart
// (0: the next of the run), its size and whether it is greyed.
struct Icone {
    // For a text button this is the label itself, used as it stands; for the others ".icon" is
    // added when the button is built.
    const char* nom;
    // The tables below fill these fields by position, so a field inserted in the middle would
    // shift the values of the existing entries.
    int commande = 0;
    int largeur = 64, hauteur = 64;
    // Greyed becomes actif 0 in the built button; the settings at the end of ConstruitBoutons can
    // turn some of them active again.
    bool grise = false;
    bool texte = false;
};

// One icon table as written down, before its commands are worked out. With avecTete the first
// button is flagged as the head of the table. A capacite of 0 means that the number of icons is
// used instead.
struct TableIcones {
    const char* nom;
    int premiere;
    bool avecTete;
    std::vector<Icone> icones;
    size_t capacite = 0;
};

// Returns the icon tables by value, so the list exists just while ConstruitBoutons walks it. The
// table and icon names are also the keys that Trouve searches by: renaming one here without its
// Trouve call silently drops the setting, because a null result is skipped there.
std::vector<TableIcones> Tables()
{
    const int L = 64, C = 32, T = 30;
    // The order of the entries matters twice: it gives the unnamed buttons their commands, and it
    // decides which button TrouveBouton returns when two tables carry the same command. Inserting
    // an unnamed icon moves the commands of the unnamed ones after it, so an addition in the
    // middle needs a command of its own.
    return {
        {"icones",
         4353,
         false,
         {{"window", 4353},
          {"machine", 4354},
          {"outil", 4355},
          {"model", 4356},
          {"bride", 4360},
          {"ruban", 4357},
          {"edit", 4358},
          {"matiere", 4359},
          {"opti", 4366},
          {"affiche1", 4361},
          {"config1", 4362},
          {"zoom", 4364},
          {"vues1", 4365}},
         43},
        {"variables",
         8704,
         true,
         {{"mac-var"},
          {"var-sel"},
          {"var-long"},
          {"var-x", 0, L, L, true},
          {"var-z", 0, L, L, true},
          {"var-itn", 0, L, L, true},
          {"var-rad"},
          {"var-1", 0, L, L, true},
          {"var-2", 0, L, L, true},
          {"var-def"},
          {"var-defaut"},
          {"var-sauve"}}},
        {"modeles",
         8960,
         true,
         {{"model"}, {"model-sel"}, {"model-def"}, {"model-rep"}, {"model-lay"}, {"model-brut"}, {"model-sauve"}}},
        {"vues",
         9216,
         true,
         {{"vues"},
          {"sauve"},
          {"vue-manip"},
          {"vue-rot"},
          {"vue-XY"},
          {"vue-YZ"},
          {"vue-ZX"},
          {"vue-dessus", 0, L, L, true},
          {"vue-cote", 0, L, L, true},
          {"vue-face", 0, L, L, true},
          {"vue-ISO"},
          {"vue-initial", 0, L, T, true},
          {"vue-invers", 0, L, T, true},
          {"vue-verre", 0, L, T, true},
          {"vue-scl31", 0, L, T, true},
          {"vue-scl21", 0, L, T, true},
          {"vue-scl11", 0, L, T, true},
          {"vue-scl12", 0, L, T, true},
          {"vue-scl13", 0, L, T, true},
          {"vue-aux1", 0, L, T, true},
          {"vue-aux2", 0, L, T, true},
          {"vue-aux3", 0, L, T, true},
          {"vue-aux4", 0, L, T, true},
          {"vue-aux5", 0, L, T, true},
          {"vue-aux6", 0, L, T, true},
          {"vue-aux7", 0, L, T, true},
          {"vue-aux8", 0, L, T, true},
          {"vue-outi", 0, L, T},
          {"vue-traj", 0, L, T}}},
        {"brides", 9472, true, {{"bride"}, {"bride-sel"}, {"bride-def"}, {"bride-del"}, {"bride-ser"}}},
        {"affichage",
         9728,
         true,
         {{"affiche"},
          {"aff-rep", 0, L, T},
          {"aff-phase", 0, L, T},
          {"aff-traj", 0, L, T},
          {"aff-debut", 0, L, T},
          {"aff-cur", 0, L, T},
          {"aff-axe", 0, L, T},
          {"aff-out", 0, L, T},
          {"aff-piece", 0, L, T},
          {"aff-brut", 0, L, T},
          {"aff-bride", 0, L, T},
          {"aff-mac", 0, L, T},
          {"aff-cor", 0, L, T},
          {"aff-col", 0, L, T},
          {"aff-image", 0, L, T},
          {"aff-print", 0, L, T},
          {"aff-sens", 0, L, T},
          {"aff-option", 0, L, T}}},
        {"bande",
         9984,
         true,
         {{"ruban"},
          {"fichier"},
          {"rep-mac"},
          {"rep-piece", 0, L, L, true},
          {"pos-pos"},
          {"pos-debut", 0, L, C},
          {"arriere"},
          {"pos-pas", 0, L, C},
          {"avant"},
          {"pos-fin", 0, L, C},
          {"aff-dyn", 0, L, T},
          {"prog-in"},
          {"prog-out"},
          {"pos-dist"},
          {"var"},
          {"CONT", 10002, L, L, true, true},
          {"origine"},
          {"pos-col"},
          {"CONT1", 10005, L, L, true, true},
          {"CONT2", 10016, L, L, true, true}}},
        {"edition",
         10240,
         true,
         {{"edit"},
          {"annul"},
          {"edit-text", 0, L, C},
          {"edit-seqno", 0, L, C},
          {"edit-concat", 0, L, C},
          {"edit-param", 0, L, C},
          {"edit-del", 0, L, C},
          {"edit-trans", 0, L, C},
          {"edit-mirror", 0, L, C},
          {"edit-rotate", 0, L, C},
          {"edit-scale", 0, L, C},
          {"edit-invert", 0, L, C},
          {"edit-insert", 10245, L, C},
          {"edit-insert", 10248, L, C, true},
          {"edit-repere", 0, L, C},
          {"sauve"}}},
        {"outils",
         10496,
         true,
         {{"outil"},
          {"out-sel"},
          {"out-broche", 0, L, L, true},
          {"out-mod"},
          {"out-cre"},
          {"out-del"},
          {"out-sauve"},
          {"TOOL", 10504, L, L, true, true},
          {"out-gram", 10505}}},
        {"machine",
         10752,
         true,
         {{"machine"},
          {"mac-choi"},
          {"mac-org"},
          {"mac-man"},
          {"mac-course"},
          {"mac-pos"},
          {"mac-dnc"},
          {"mac-var"},
          {"mac-rtcp"},
          {"mac-col"},
          {"mac-opskip", 0, C, L},
          {"mac-unit", 0, C, L},
          {"mac-axis", 0, C, L}}},
        {"configuration",
         11008,
         true,
         {{"config"},
          {"conf-choi"},
          {"conf-ver"},
          {"conf-del"},
          {"conf-sauve"},
          {"conf-col", 11013},
          {"conf-col", 11014, L, L, true},
          {"conf-def", 11016, L, L, true},
          {"conf-env", 11017}}},
        {"matiere",
         11264,
         true,
         {{"matiere"},
          {"mat-brut"},
          {"mat-tol"},
          {"mat-prec", 0, L, L, true},
          {"mat-pas"},
          {"mat-alerte"},
          {"mat-usin"},
          {"mat-bloc"},
          {"mat-sauve"},
          {"prog-in", 9995},
          {"prog-out", 9996},
          {"mat-compare"},
          {"mat-section"},
          {"mat-couleur"},
          {"mat-dist"},
          {"CONT", 11278, L, L, true, true},
          {"mat-revoir"},
          {"mat-chut"},
          {"mat-detail", 0, L, L, true}}},
        {"optimisation",
         11776,
         true,
         {{"opti"},
          {"annul"},
          {"opti-atelier", 0, L, L, true},
          {"opti-mat"},
          {"opti-outil"},
          {"opti-param"},
          {"opti-param2", 11791},
          {"opti-usin"},
          {"opti-rapport"},
          {"sauve"},
          {"aff-print"},
          {"pos-debut"},
          {"arriere"},
          {"pos-pas"},
          {"avant"},
          {"pos-fin"},
          {"CONT", 11792, L, L, true, true},
          {"CONT", 11793, L, L, true, true},
          {"CONT", 11795, L, L, true, true}}},
        {"document", 11521, false, {{"doc-avant", 11521}, {"doc-arriere", 11522}}},
    };
}

// Finds a built icon button by table and icon name, or null. The table is part of the key because
// an icon can occur in several, as "aff-print" does in "affichage" and "optimisation". Text
// buttons such as "CONT" are not found, since their text has no ".icon" ending, and for an icon
// used twice in one table, such as "conf-col", the first is returned.
Bouton* Trouve(NoyauAncien& k, const char* table, const char* icone)
{
    for (TableBoutons& t : Dec(k).fenetre.tables)
        if (t.nom == table)
            for (Bouton& b : t.boutons)
                if (b.texte == std::string(icone) + ".icon") return &b;
    return nullptr;
}

} // namespace

// Sets a button from scratch: fields without a parameter go back to their defaults, so rappel has
// to be set after this call, not before it.
void InitBouton(Bouton& b, int largeur, int hauteur, int tete, int actif, int commande, int style,
                const std::string& texte)
{
    b = Bouton{};
    b.largeur = largeur, b.hauteur = hauteur;
    b.tete = tete, b.actif = actif;
    b.commande = commande, b.style = style;
    b.texte = texte;
    if (texte.empty()) b.texte.reserve(250); // room for a label set later
}

// Builds the tables in the order texts, blanks, icons, then applies the settings, which must come
// last because they look their buttons up in the finished tables. A second call replaces the first
// result, so pointers obtained earlier from TrouveBouton no longer hold. The settings are read
// during the build; a change to them shows in the buttons after another build.
void ConstruitBoutons(NoyauAncien& k)
{
    EtatFenetreProgramme& f = Dec(k).fenetre;
    // Must come before the flag is set, since it puts boutonsConstruits back to 0; it also keeps a
    // repeated build from appending the tables twice.
    LibereBoutons(k);
    f.boutonsConstruits = 1;
    f.dossierIcones = k.racine + "icons\\";
    f.titre = TexteMsgMenu(k, MNU_TITRE_FENETRE_COMMANDES);
    // The main text table.
    TableBoutons texte{"textes", 14, {}};
    texte.boutons.resize(14);
    // Entry 0 has no label and command 0; the labelled buttons start at index 1, hence the i + 1
    // in the loop below.
    InitBouton(texte.boutons[0], 64, 64, 0, 1, 0, -1, "");
    // Runs parallel to libelles: entry i of one belongs to entry i of the other, and both must
    // keep 13 entries. Commands 10007 and 10009 share the label MNU_BOUTON_TEXTE_6.
    static const int commandes[13] = {9998,  9999,  10000, 10001, 10006, 10007, 11270,
                                      11271, 11290, 10009, 11283, 11794, 10010};
    static const int libelles[13] = {MNU_BOUTON_TEXTE_1, MNU_ATTENTION,      MNU_BOUTON_TEXTE_3,   MNU_BOUTON_TEXTE_4,
                                     MNU_BOUTON_TEXTE_5, MNU_BOUTON_TEXTE_6, MNU_OPTION_AFFICHAGE, MNU_BOUTON_TEXTE_8,
                                     MNU_BOUTON_TEXTE_9, MNU_BOUTON_TEXTE_6, MNU_BOUTON_TEXTE_11,  MNU_BOUTON_TEXTE_12,
                                     MNU_BOUTON_TEXTE_13};
    for (int i = 0; i < 13; ++i)
        InitBouton(texte.boutons[size_t(i + 1)], 64, 64, 0, 1, commandes[i], 30, TexteMsgMenu(k, libelles[i]));
    f.tables.push_back(std::move(texte));
    // Four blank buttons.
    TableBoutons blancs{"blancs", 4, {}};
    blancs.boutons.resize(4);
    // The commands run from 268435456 to 268435459, far above the numbers of the other tables, so
    // a lookup by command cannot confuse a blank with another button.
    for (int i = 0; i < 4; ++i) InitBouton(blancs.boutons[size_t(i)], 64, 32, 0, 1, (1 << 28) + i, 0, "");
    f.tables.push_back(std::move(blancs));
    // The icon tables.
    for (const TableIcones& t : Tables()) {
        // The table "icones" has 13 icons but a capacity of 43; the tables that give none get
        // exactly their number of icons.
        TableBoutons b{t.nom, std::max(t.capacite, t.icones.size()), {}};
        // The named commands are gathered over the whole table first, because a named button may
        // stand after the point where the run reaches its number.
        std::vector<int> nommees;
        for (const Icone& c : t.icones)
            if (c.commande) nommees.push_back(c.commande);
        // In "edition" the run starts at 10240 and "edit-concat" gets 10244. 10245 and 10248 are
        // named by the two "edit-insert" buttons further down, so "edit-param" gets 10246,
        // "edit-del" 10247 and "edit-trans" 10249.
        int suivante = t.premiere;
        for (size_t i = 0; i < t.icones.size(); ++i) {
            const Icone& c = t.icones[i];
            while (!c.commande && std::find(nommees.begin(), nommees.end(), suivante) != nommees.end()) ++suivante;
            // A named button does not advance the run: in "bande", "var" gets 9998, "CONT" keeps
            // 10002 and "origine" goes on with 9999.
            const int commande = c.commande ? c.commande : suivante++;
            Bouton x;
            // Style 30 is the one the labelled buttons of the first table have; icon buttons get
            // 0.
            InitBouton(x, c.largeur, c.hauteur, t.avecTete && i == 0, c.grise ? 0 : 1, commande, c.texte ? 30 : 0,
                       c.texte ? c.nom : std::string(c.nom) + ".icon");
            x.rappel = t.nom == std::string("document");
            b.boutons.push_back(std::move(x));
        }
        // Reserved after filling, so "icones" can grow to 43 buttons without the vector moving
        // those it already holds.
        b.boutons.reserve(b.capacite);
        f.tables.push_back(std::move(b));
    }
    // The runtime's settings.
    const ReglagesBoutons& r = f.reglages;
    // Replaces the head flag from the table, which is 0 here because "out-gram" is not the first
    // button of "outils".
    if (Bouton* b = Trouve(k, "outils", "out-gram")) b->tete = r.teteGrammaire;
    // The print buttons are active by default and a setting of 0 greys them; the buttons handled
    // below work the other way, greyed in their tables and made active when their condition holds.
    if (r.impression == 0) {
        if (Bouton* b = Trouve(k, "affichage", "aff-print")) b->actif = 0;
        if (Bouton* b = Trouve(k, "optimisation", "aff-print")) b->actif = 0;
    }
    if (!r.configurationDefaut.empty())
        if (Bouton* b = Trouve(k, "configuration", "conf-def")) b->actif = 1;
    if (FonctionDefinie(k, FN_VAR_1) >= 0)
        if (Bouton* b = Trouve(k, "variables", "var-1")) b->actif = 1;
    if (FonctionDefinie(k, FN_VAR_2) >= 0)
        if (Bouton* b = Trouve(k, "variables", "var-2")) b->actif = 1;
    int lus = 0;
    // An empty atelier is ruled out before the comparison, and the button then stays greyed. The
    // count in lus is required by the call but not used afterwards.
    if (!r.atelier.empty() && MotCleCompare(k, r.atelier.c_str(), DAT_ATELIER, &lus) == 0)
        if (Bouton* b = Trouve(k, "optimisation", "opti-atelier")) b->actif = 1;
}

// Destroys the buttons, so pointers to them must not be kept across this call. The title and the
// icon folder stay until the next build overwrites them.
void LibereBoutons(NoyauAncien& k)
{
    EtatFenetreProgramme& f = Dec(k).fenetre;
    f.tables.clear();
    f.boutonsConstruits = 0;
}

int BoutonsConstruits(NoyauAncien& k) { return Dec(k).fenetre.boutonsConstruits; }

// Returns the first button with this command in build order, or null. Commands are not unique:
// 9998 belongs to a text button and to "var" in "bande", and the text button is returned because
// its table comes first; 9995 gives "prog-in" of "bande", not that of "matiere".
const Bouton* TrouveBouton(NoyauAncien& k, int commande)
{
    for (const TableBoutons& t : Dec(k).fenetre.tables)
        for (const Bouton& b : t.boutons)
            if (b.commande == commande) return &b;
    return nullptr;
}
