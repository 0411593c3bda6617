/*
 * Lists, enters and deletes controller variables through forms, and turns a kind and number into
 * the name shown to the user. The entry form is opened first with a chosen kind kept in the
 * decoder's form state; its events then read that kind together with the number and value fields.
 * The mode list works the same way: its ticks live in that shared state and reach the reader's two
 * modes only on event 4. Form texts, help keys and number formats come from small helpers that
 * depend on the variable kind.
 */
#include "legacy/decoder/FormulairesVariables.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/CrochetsDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/ItemsAffichage.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

struct LibelleGenre {
    const char* aide;
    int libelle, titre; // menu texts; 0: the letters of VAR_1 or VAR_2
};

// A kind without its own case, such as 7, gets the texts of kind 1, so callers need no error path.
LibelleGenre Libelles(int genre)
{
    switch (genre) {
    case 1: return {"Manuel<0-213", MNU_LIBELLE_VARIABLES_NUMERO, MNU_GENRE_NUMERO};
    case 2: return {"Manuel<0-214", MNU_LIBELLE_VARIABLES_VALEUR, MNU_GENRE_VALEUR};
    case 3: return {"Manuel<0-215", 0, 0};
    case 4: return {"Manuel<0-216", 0, 0};
    case 5: return {"Manuel<0-213", MNU_LIBELLE_VARIABLES_5, MNU_TITRE_VARIABLES_5};
    case 6: return {"Manuel<0-213", MNU_LIBELLE_VARIABLES_6, MNU_TITRE_VARIABLES_6};
    case 8: return {"Manuel<0-213", MNU_LIBELLE_VARIABLES_8, MNU_TITRE_VARIABLES_8};
    default: return {"Manuel<0-213", MNU_LIBELLE_VARIABLES_NUMERO, MNU_GENRE_NUMERO};
    }
}

// A function without letters gives an empty text, because a std::string must not be built from a
// null pointer.
std::string Lettres(NoyauAncien& k, int fonction)
{
    const char* l = NomCodeFonction(k, fonction);
    return l ? l : "";
}

std::string LibelleDe(NoyauAncien& k, int genre)
{
    const LibelleGenre l = Libelles(genre);
    if (l.libelle) return TexteMsgMenu(k, l.libelle);
    return Lettres(k, genre == 3 ? FN_VAR_1 : FN_VAR_2);
}

// Kinds 3 and 4 have no title text of their own; theirs is the general word for a variable
// followed by the kind's letters.
std::string TitreDe(NoyauAncien& k, int genre)
{
    const LibelleGenre l = Libelles(genre);
    if (l.titre) return TexteMsgMenu(k, l.titre);
    return std::string(TexteMsgMenu(k, MNU_VARIABLE)) + " " + LibelleDe(k, genre);
}

// False only for a linked variable (lien of 0 or more) of a kind other than 3 and 4, which is
// shown unscaled. The list form uses this test both to show and to store, so that a value comes
// back in the unit it was shown in.
bool AffichageEchelle(const VariableControleur& v) { return !(v.lien >= 0 && v.genre != 3 && v.genre != 4); }

// Kind 8 is shown without decimals, through an int when one can hold the value and as a rounded
// float otherwise; the other kinds get three decimals, so 1.5 gives "1.500".
std::string ValeurAffichee(NoyauAncien& k, const VariableControleur& v)
{
    float valeur = ValeurVariable(k, &v);
    if (AffichageEchelle(v)) valeur *= v.echelle;
    char t[64];
    if (int n = 0; v.genre == 8 && EntierTient(valeur, n))
        std::snprintf(t, sizeof t, "%d", n);
    else if (v.genre == 8)
        std::snprintf(t, sizeof t, "%.0f", double(valeur));
    else
        std::snprintf(t, sizeof t, "%5.3f", valeur);
    return t;
}

} // namespace

void FormulaireVariables(NoyauAncien& k, int genre)
{
    // These pointers lead into store 0 and are used again after the form closes, so the variables
    // must stay in place until the values are written back.
    std::vector<VariableControleur*> variables;
    for (VariableControleur& v : Dec(k).magasins[0])
        if (v.genre == genre && v.numero >= 0) variables.push_back(&v);
    if (variables.empty()) {
        SignaleMessageTxt(k, 2, TXT_CHOIX_VARIABLES);
        return;
    }
    // The message numbers follow the kinds: the base message alone says that the list is empty,
    // and base plus kind announces the list.
    SignaleMessageTxt(k, 2, TXT_CHOIX_VARIABLES + genre);
    const std::string libelle = LibelleDe(k, genre);
    std::vector<ChampFormulaire> champs(variables.size());
    for (size_t i = 0; i < variables.size(); ++i) {
        char l[300];
        std::snprintf(l, sizeof l, " %s %d :", libelle.c_str(), variables[i]->numero);
        ChampCree(&champs[i], l, ValeurAffichee(k, *variables[i]).c_str(), 15);
    }
    // A negative result leaves every variable as it was. Field i belongs to variable i, so both
    // vectors must keep the same order; the fields are released on either path.
    if (AfficheFormulaire(k, TitreDe(k, genre).c_str(), int(champs.size()), champs.data(), Libelles(genre).aide) >= 0)
        for (size_t i = 0; i < variables.size(); ++i) {
            float valeur = 0.0f;
            // A field that does not start with a number is skipped, and its variable keeps its
            // value.
            if (std::sscanf(champs[i].valeur, "%f", &valeur) != 1) continue;
            VariableControleur& v = *variables[i];
            // Undoes the display scaling: with a scale of 2, a stored 5 is shown as 10.000, and 12
            // typed there is stored as 6. A zero scale cannot be undone, so the typed value is
            // then stored directly.
            if (AffichageEchelle(v) && v.echelle != 0.0f) valeur /= v.echelle;
            AffecteVariable(k, &v, valeur);
        }
    for (ChampFormulaire& c : champs) ChampLibere(&c);
}

// Returns 1 when no kind is chosen, leaving the entry form as it was, and 0 once the new form is
// opened.
int FormulaireSaisieVariable(NoyauAncien& k, int evenement)
{
    EtatDecodeur& d = Dec(k);
    FormesVariables& f = d.formesVariables;
    const int type = Type(k);
    std::vector<std::string> textes;
    std::vector<int> genres;
    // Texts and kinds are pushed in pairs, because the index of the chosen text is used to look up
    // the kind.
    if (type == CTRL_NUM760 || type == CTRL_HEIDEN) {
        for (int g : {5, 6, 8}) textes.push_back(TitreDe(k, g)), genres.push_back(g);
        textes.push_back(TexteMsgMenu(k, MNU_GENRE_VALEUR)), genres.push_back(2);
    } else {
        textes.push_back(TexteMsgMenu(k, MNU_GENRE_NUMERO)), genres.push_back(1);
        textes.push_back(TexteMsgMenu(k, MNU_GENRE_VALEUR)), genres.push_back(2);
    }
    if (FonctionDefinie(k, FN_VAR_1) >= 1) textes.push_back(TitreDe(k, 3)), genres.push_back(3);
    if (FonctionDefinie(k, FN_VAR_2) > 0) textes.push_back(TitreDe(k, 4)), genres.push_back(4);
    SignaleMessageTxt(k, 2, TXT_CHOIX_GENRE_VARIABLE);
    std::vector<EntreeChoix> entrees(textes.size());
    // The entries point into the strings of textes, which must not change until the choice
    // returns.
    for (size_t i = 0; i < textes.size(); ++i) entrees[i].texte = textes[i].data();
    const int choix =
        AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_GENRE_VARIABLE), int(entrees.size()), entrees.data(), "Manuel<0-217");
    if (choix < 0 || choix >= int(genres.size())) return 1;
    FermeFormulaireEnCours(k);
    FermeFormulaire(k, f.saisie);
    f.proprietaire = evenement;
    // Set before the form opens, since its events take the kind from here and not from the fields.
    f.genre = genres[size_t(choix)];
    // The number and the value, both empty.
    char libelle[300];
    std::snprintf(libelle, sizeof libelle,
                  " %s : ", NomGenreVariable(k, f.genre, 0, TexteMsgMenu(k, MNU_SAISIE_NUMERO)).c_str());
    ChampFormulaire numero, valeur;
    ChampCree(&numero, libelle, "", 15);
    ChampCree(&valeur, TexteMsgMenu(k, MNU_SAISIE_VALEUR), "", 15);
    // The order matters: the event handler reads field 0 as the number and field 1 as the value.
    f.saisie.champs = {numero, valeur};
    OuvreFormulaire(k, f.saisie, TitreDe(k, f.genre).c_str(), Libelles(f.genre).aide);
    return 0;
}

// Event 3 closes the form, event 2 on the number field looks the variable up, and event 4 applies
// the entry. Only event 4 returns 0.
int EvenementSaisieVariable(NoyauAncien& k, int champ, int evenement)
{
    EtatDecodeur& d = Dec(k);
    FormesVariables& f = d.formesVariables;
    const int genre = f.genre;
    if (evenement == 3) {
        FermeFormulaire(k, f.saisie);
        return 1;
    }
    if (f.saisie.champs.size() < 2) return 1;
    char* numero = f.saisie.champs[0].valeur;
    char* valeur = f.saisie.champs[1].valeur;
    if (evenement == 2 && champ == 0) {
        int n = 0;
        if (std::sscanf(numero, "%d", &n) == 1) {
            const VariableControleur* v = TrouveVariable(k, 0, genre, n);
            // An unknown number empties the value field, so that the value of an earlier lookup
            // does not remain beside it.
            if (v)
                std::snprintf(valeur, TAILLE_VALEUR_CHAMP, "%5.3f",
                              double(ValeurVariable(k, v) * (AffichageEchelle(*v) ? v->echelle : 1.0f)));
            else
                valeur[0] = 0;
        }
        return 1;
    }
    if (evenement == 4) {
        int n = 0;
        // Number 0 is refused here, as is an empty or unreadable number; both fields are still
        // emptied below.
        if (numero[0] && std::sscanf(numero, "%i", &n) == 1 && n != 0) {
            const std::string v = valeur;
            // An empty value deletes the variable, as the words "delete" and "non" do.
            if (v.empty() || v == "delete" || v == "non") {
                SupprimeVariable(k, genre, n);
            } else {
                float x = 0.0f;
                std::sscanf(v.c_str(), "%f", &x);
                DefinitVariable(k, 0, genre, n, x);
            }
        }
        numero[0] = valeur[0] = 0;
        return 0;
    }
    return 1;
}

namespace {

const int kTextesModes[7] = {MNU_MODE_VARIABLES_1, MNU_MODE_VARIABLES_2, MNU_MODE_VARIABLES_3, MNU_MODE_VARIABLES_4,
                             MNU_MODE_VARIABLES_5, MNU_MODE_VARIABLES_6, MNU_MODE_VARIABLES_7};
// Choices 1 to 4 stand for the first mode's values, 5 to 7 for the second's.
const int kModes1[4] = {1, 0, 2, 3};

int RappelModes(NoyauAncien& k, int, int choix, int evenement) { return EvenementModes(k, choix, evenement); }

} // namespace

void FormulaireModes(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    FormesVariables& f = d.formesVariables;
    // A negative number means that no form or list is open; the modes are offered only when all
    // three are closed.
    if (d.fenetre.formulaireEnCours >= 0 || f.modes >= 0 || f.saisie.numero >= 0) return;
    std::vector<std::string> textes;
    for (int t : kTextesModes) textes.emplace_back(TexteMsgMenu(k, t));
    // Ticks are rebuilt from the modes in force, which drops choices left by a cancelled list.
    // With modes 0 and 2, indexes 1 and 6 are ticked.
    for (int i = 0; i < 7; ++i)
        f.choix[i] = i < 4 ? kModes1[i] == d.lec.modeFormulaire1 : i - 4 == d.lec.modeFormulaire2;
    // Taken only once textes is complete, since its growth could move the strings these pointers
    // lead to.
    std::vector<const char*> items;
    for (const std::string& t : textes) items.push_back(t.c_str());
    PrepareFormulaire(k);
    f.modes = AfficheListeRappel(k, TexteMsgMenu(k, MNU_TITRE_VARIABLES), items, RappelModes);
}

int EvenementModes(NoyauAncien& k, int choix, int evenement)
{
    EtatDecodeur& d = Dec(k);
    FormesVariables& f = d.formesVariables;
    if (evenement == 2 && choix >= 0 && choix < 7) {
        // Each group keeps a single tick: choosing index 5 clears 4 and 6 but leaves 0 to 3 alone.
        const int premier = choix < 4 ? 0 : 4, dernier = choix < 4 ? 4 : 7;
        for (int i = premier; i < dernier; ++i) f.choix[i] = i == choix;
    } else if (evenement == 4) {
        for (int i = 0; i < 4; ++i)
            if (f.choix[i]) d.lec.modeFormulaire1 = kModes1[i];
        for (int i = 4; i < 7; ++i)
            if (f.choix[i]) d.lec.modeFormulaire2 = i - 4;
        VideItemsAffichage(k);
        if (!k.trajet.enregistrements.empty()) {
            ++k.trajet.affichages;
            CrochetCompteur(k, 112);
        }
    }
    if (evenement == 3 || evenement == 4) {
        if (f.modes >= 0) FermeListe(k, f.modes, 0);
        // Marks the list as closed, which lets FormulaireModes open it again.
        f.modes = -1;
    }
    return 1;
}

// Gives the index of the first declaration that covers number n, or -1. Declaration i starts at
// the configuration integer of the same index, so the two tables must stay aligned.
int DeclarationDuNumero(NoyauAncien& k, int n)
{
    const ConfigurationControleur& c = Dec(k).cfg;
    for (int i = 0; i < NB_DECLARATIONS; ++i) {
        const DeclarationVariable& v = c.declarations[i];
        // The sums of the configuration's numbers are compared wide.
        const long long b = c.entiers[i];
        if (n == b && !v.nom.empty()) return i;
        // The end is excluded: a base of 100 with 5 elements covers 100 to 104.
        if (v.nbElements != 0 && b <= n && n < b + v.nbElements) return i;
        // With an axis prefix, the base plus any of the first nine configuration integers also
        // matches; negative ones are passed over.
        if (v.longueurPrefixe != -1)
            for (int a = 0; a < 9; ++a)
                if (c.entiers[a] >= 0 && n == b + c.entiers[a]) return i;
    }
    return -1;
}

// The default text serves when the kind has no name, and a null default gives an empty text. For
// kind 3 in the 840D variant, a declared name takes precedence over the letters.
std::string NomGenreVariable(NoyauAncien& k, int genre, int numero, const char* defaut)
{
    EtatDecodeur& d = Dec(k);
    const char* t = nullptr;
    std::string nom;
    switch (genre) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 8: t = NomCodeFonction(k, FN_DD); break;
    case 3:
        t = NomCodeFonction(k, FN_VAR_1);
        if (d.cfg.varianteSiemens840d) {
            t = NomCodeFonction(k, FN_VAR_2);
            const int i = DeclarationDuNumero(k, numero);
            if (i >= 0) return d.cfg.declarations[i].nom;
        }
        break;
    case 4: t = NomCodeFonction(k, FN_VAR_2); break;
    case 7: nom = NomItemAffichage(k, numero); return nom.empty() ? std::string(defaut ? defaut : "") : nom;
    default: t = TexteMsgMenu(k, MNU_AUTRE); break;
    }
    return t ? t : (defaut ? defaut : "");
}

// For a declared kind 3 variable, the offset from its base is unfolded into an axis letter,
// indexes and a type. Otherwise the result is the plain number.
std::string NomVariableDeclaree(NoyauAncien& k, int genre, int n)
{
    EtatDecodeur& d = Dec(k);
    char texte[200];
    std::snprintf(texte, sizeof texte, "%d", n);
    std::string t = texte;
    const int i = genre == 3 && d.cfg.varianteSiemens840d ? DeclarationDuNumero(k, n) : -1;
    if (i >= 0) {
        const DeclarationVariable& v = d.cfg.declarations[i];
        const long long b = d.cfg.entiers[i];
        long long r = n - b;
        t.clear();
        bool lettre = false;
        if (v.longueurPrefixe != -1) {
            static const char lettres[] = "XYZABCUVW";
            char l = '?';
            // The remainder by 9 is compared with the axis numbers of the configuration; the
            // letter stays '?' when none matches. The quotient is left for the indexes.
            for (int a = 0; a < 9; ++a)
                if (d.cfg.entiers[a] == r % 9) l = lettres[a];
            t += l;
            r /= 9;
            lettre = true;
        }
        if (v.nbElements != 0 && (!lettre || v.dimensions[1] != 0)) {
            t += "[";
            // The first dimension varies fastest. With dimensions 3 and 4 and no letter, offset 7
            // gives 7 % 3 = 1, then 2 % 4 = 2, hence "[1,2]". An axis letter takes the place of
            // dimension 0, so indexes then start at 1.
            for (int j = lettre ? 1 : 0; j < 8; ++j) {
                if (v.dimensions[j] == 0) continue;
                char c[24];
                std::snprintf(c, sizeof c, "%01lld,", r % v.dimensions[j]);
                t += c;
                r /= v.dimensions[j];
            }
            if (!t.empty() && t.back() == ',') t.pop_back();
            t += "]";
        }
        static const char* types[] = {" (REAL)", " (INT)", " (CHAR)", " (STRING)", " (AXIS)", " (FRAME)", " (BOOL)"};
        // A type outside 1 to 6 is shown as REAL, which keeps the index within the table.
        t += v.type >= 1 && v.type <= 6 ? types[v.type] : types[0];
        return t;
    }
    if (genre == 3 || genre == 4) {
        const char* l = NomCodeFonction(k, genre == 3 && !d.cfg.varianteSiemens840d ? FN_VAR_1 : FN_VAR_2);
        // Letters ending in a digit get a number of at least two digits, so 5 becomes "05". The
        // empty text is ruled out first, as its last character does not exist.
        if (l && *l && l[std::strlen(l) - 1] >= '0' && l[std::strlen(l) - 1] <= '9') {
            std::snprintf(texte, sizeof texte, "%02d", n);
            t = texte;
        }
    }
    return t;
}
