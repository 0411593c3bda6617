/*
 * Loads macro definitions from two text files, lets the operator choose one and fill in its
 * variables, and expands it into program lines appended to the decoder's lignesInserees.
 * ChargeMacros fills the two tables; OuvreListeMacros shows the one that suits the program and
 * records it in FormesMacros, where the event handlers find it again. Selecting a row opens the
 * variables form, and validating that form stores the values in the table entry before
 * ExecuteMacro expands it. An entry therefore keeps its last values until the tables are loaded
 * again. The index ligneVariables ties the form to its entry and is -1 when there is none.
 */
#include "legacy/decoder/MacrosFichiers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/OuvreFichier.h"

namespace {

constexpr size_t TAILLE_LIGNE = 79;
constexpr int NB_VARIABLES_MACRO = 20;

// One line of a macro file, at most 79 characters, its leading blanks passed.
bool Ligne(FILE* f, std::string& ligne)
{
    if (!LitLigneBande(f, ligne)) return false;
    // The cut comes before the leading blanks are removed, so indentation counts towards the 79
    // characters.
    if (ligne.size() > TAILLE_LIGNE) ligne.resize(TAILLE_LIGNE);
    const size_t p = ligne.find_first_not_of(" \t");
    // A blank line becomes empty and then matches none of the keywords, so the readers pass over
    // it.
    ligne.erase(0, p == std::string::npos ? ligne.size() : p);
    return true;
}

bool Commence(const std::string& ligne, const char* mot) { return ligne.compare(0, std::strlen(mot), mot) == 0; }

// A quoted text from p: blanks and an opening quote passed, up to a quote or the line end.
std::string TexteQuote(const std::string& ligne, size_t& p, size_t limite)
{
    while (p < ligne.size() && ligne[p] == ' ') ++p;
    // The opening quote is optional: without it the text starts at the first character that is not
    // a blank.
    if (p < ligne.size() && ligne[p] == '\'') ++p;
    std::string t;
    while (p < ligne.size() && ligne[p] != '\'' && ligne[p] != '\r' && ligne[p] != '\n') {
        // Beyond the limit characters are dropped but p still advances, so the next call starts
        // after the closing quote and not inside a text that was too long. LitMacro relies on this
        // to read the name and then the file from one line.
        if (t.size() < limite) t += ligne[p];
        ++p;
    }
    if (p < ligne.size() && ligne[p] == '\'') ++p;
    return t;
}

void VideMacro(MacroCommande& e) { e = MacroCommande{}; }

void Insere(NoyauAncien& k, const std::string& texte)
{
    EtatDecodeur& d = Dec(k);
    size_t debut = 0;
    while (debut <= texte.size()) {
        const size_t fin = texte.find('\n', debut);
        // Text without a line feed gives one line, even when it is empty, and a final line feed
        // adds no empty line: "A\nB\n" gives A and B.
        d.lignesInserees.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) break;
        debut = fin + 1;
        if (debut == texte.size()) break;
    }
}

} // namespace

void DossierMacros(NoyauAncien& k, std::string& out)
{
    // The result ends with a separator because ChargeMacros appends the file names to its folder
    // as they are.
    out = k.racine;
    if (!out.empty() && out.back() != '\\' && out.back() != '/') out += '\\';
    out += "macro\\";
}

int CompteMacros(FILE* f)
{
    const long position = std::ftell(f);
    int n = 0;
    std::string ligne;
    while (Ligne(f, ligne)) {
        if (!Commence(ligne, "MACRO")) continue;
        // A block is counted as soon as it opens, so a last one without ENDMACRO still gets an
        // entry, which ChargeMacros blanks when LitMacro fails on it.
        ++n;
        bool fin = false;
        while (Ligne(f, ligne))
            if (Commence(ligne, "ENDMACRO")) {
                fin = true;
                break;
            }
        if (!fin) break;
    }
    // The count may have run to the end of the file. The stream is put back where it was so that
    // LitMacro can read the same blocks.
    std::clearerr(f);
    std::fseek(f, position, SEEK_SET);
    return n;
}

int LitMacro(NoyauAncien& k, FILE* f, MacroCommande& e)
{
    std::string ligne;
    // Lines before the next MACRO are skipped, which also passes over what is left of a block that
    // an earlier call gave up on. ENDMACRO does not match, as the comparison is made from the
    // start of the line.
    for (;;) {
        if (!Ligne(f, ligne)) return 0;
        if (Commence(ligne, "MACRO")) break;
    }
    size_t p = 5;
    while (p < ligne.size() && ligne[p] == ' ') ++p;
    if (p >= ligne.size() || ligne[p] != '\'') {
        SignaleMessageTxt(k, 3, TXT_MACRO_NOM_SANS_GUILLEMETS);
        return 0;
    }
    e.nom = TexteQuote(ligne, p, 80);
    e.fichier = TexteQuote(ligne, p, 50);
    e.nbVariables = 0;
    while (Ligne(f, ligne)) {
        if (Commence(ligne, "ENDMACRO")) return 1;
        if (Commence(ligne, "VAR")) {
            // A macro with more than 20 variables is rejected as a whole. The check comes before
            // the slot is touched, so the index stays in range.
            if (e.nbVariables >= NB_VARIABLES_MACRO) {
                SignaleMessageTxt(k, 3, TXT_MACRO_TROP_DE_VARIABLES);
                return 0;
            }
            VariableMacro& v = e.variables[e.nbVariables];
            v = VariableMacro{};
            char lettre = 0, code[32] = {}, defaut[32] = {};
            int genre = 0;
            // "VAR d F 3 12.5 'Diameter'" gives the letter d, the code F, the input kind 3 and the
            // default 12.5. The widths leave room for the final zero in the 32-byte buffers.
            const int lus = std::sscanf(ligne.c_str(), " VAR %c %31s %d %31s", &lettre, code, &genre, defaut);
            // A line without a letter uses up no slot: the count is unchanged and the next VAR
            // line resets the same one.
            if (lus < 1) continue;
            v.lettre = lettre;
            v.format = lus >= 2 ? FormatParLettres(k, code) : 0;
            v.genreSaisie = genre;
            // The default is kept as text even when it looks like a number; LitValeurVariable
            // makes the distinction once the form is validated.
            v.texte = std::string(defaut).substr(0, 16);
            const size_t q = ligne.find('\'');
            if (q != std::string::npos) {
                size_t r = q;
                v.description = TexteQuote(ligne, r, 52);
            }
            ++e.nbVariables;
        } else if (Commence(ligne, "COMMANDE")) {
            size_t r = 8;
            e.commande = TexteQuote(ligne, r, 50);
        }
    }
    SignaleMessageTxt(k, 3, TXT_MACRO_SANS_ENDMACRO);
    return 0;
}

void ChargeMacros(NoyauAncien& k, const std::string& dossier)
{
    EtatDecodeur& d = Dec(k);
    static const char* noms[2] = {"macro.iso", "macro.apt"};
    for (int i = 0; i < 2; ++i) {
        const std::string chemin = dossier + noms[i];
        FILE* f = OuvreFichierBande(chemin.c_str());
        if (!f) {
            // A missing file leaves the table it would have filled as it was, and a missing
            // macro.iso does not prevent macro.apt from being read.
            NotifieMessage(k, MNU_LECTURE_FICHIER_MACRO, chemin.c_str());
            if (i == 1) return;
            continue;
        }
        const int n = CompteMacros(f);
        std::vector<MacroCommande>& table = d.macros[i];
        table.assign(size_t(n), MacroCommande{});
        for (MacroCommande& e : table)
            if (!LitMacro(k, f, e)) VideMacro(e);
        std::fclose(f);
    }
}

void LibereMacros(NoyauAncien& k)
{
    for (auto& t : Dec(k).macros) t.clear();
}

bool MacrosDisponibles(NoyauAncien& k)
{
    const EtatDecodeur& d = Dec(k);
    const int genre = d.lec.niveaux[0].genre;
    return (genre >= 2 && genre <= 5 && !d.macros[0].empty()) || !d.macros[1].empty();
}

void DevelopLigneMacro(NoyauAncien& k, const MacroCommande& e, const std::string& ligne, std::string& out)
{
    const EtatDecodeur& d = Dec(k);
    const char ouvre = d.cfg.caracteresCommentaires[0], ferme = d.cfg.caracteresCommentaires[1];
    const char* fin = TexteMsgMenu(k, MNU_FIN_MACRO);
    out.clear();
    bool commentaire = false;
    for (size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        // Outside comments each lower-case letter stands for a variable. With d set to the text
        // 12.5 and brackets as the comment characters, "G0 Xd (d)" becomes "G0 X12.5 (d)".
        if (!commentaire && c >= 'a' && c <= 'z') {
            const VariableMacro* v = nullptr;
            for (int j = 0; j < e.nbVariables && !v; ++j)
                if (e.variables[j].lettre == c) v = &e.variables[j];
            if (!v) {
                // The letter is reported and left out, and the rest of the line is still expanded.
                SignaleMessageTxt(k, 3, TXT_MACRO_LETTRE_SANS_VARIABLE);
                continue;
            }
            if (v->numerique) {
                std::string n;
                FormateNombre(k, v->format, v->valeur, n);
                out += n;
            } else {
                out += v->texte;
            }
            continue;
        }
        if (!commentaire && c == '<') {
            // The end mark closes the line and drops what follows it on the line. Any other "<"
            // outside a comment is simply left out. A mark that does not begin with "<" would
            // never be found here.
            if (fin && *fin && ligne.compare(i, std::strlen(fin), fin) == 0) {
                out += "\n";
                return;
            }
            continue;
        }
        out += c;
        // The state changes after the character is copied, so both delimiters appear in the
        // output.
        if (ouvre && c == ouvre)
            commentaire = true;
        else if (ferme && c == ferme)
            commentaire = false;
    }
}

void ExecuteMacro(NoyauAncien& k, MacroCommande& e)
{
    EtatDecodeur& d = Dec(k);
    std::string out;
    // A command in the definition takes precedence, and the macro's file is then not opened.
    if (!e.commande.empty()) {
        DevelopLigneMacro(k, e, e.commande, out);
        Insere(k, out);
    } else {
        // The file is one of the channel's folder: a name that leaves it is refused.
        const bool nomSimple =
            e.fichier.find_first_of("/\\:") == std::string::npos && e.fichier.find("..") == std::string::npos;
        // Nothing is put between the two parts, so texte1 has to end with its own separator.
        const std::string chemin = d.cfg.canaux[d.cfg.canalCourant].texte1 + e.fichier;
        FILE* f = nomSimple && !e.fichier.empty() ? OuvreFichierBande(chemin.c_str()) : nullptr;
        if (!f) {
            NotifieMessage(k, MNU_LECTURE_IMPOSSIBLE, chemin.c_str());
            SignaleMessageFormat(k, 3, "%s %s %s", TexteMsgMenu(k, MNU_LE_FICHIER_MACRO), e.fichier.c_str(),
                                 TexteMsgMenu(k, MNU_ILLISIBLE));
        } else {
            std::string ligne;
            while (LitLigneBande(f, ligne)) {
                if (ligne.size() > TAILLE_LIGNE) ligne.resize(TAILLE_LIGNE);
                DevelopLigneMacro(k, e, ligne, out);
                Insere(k, out);
            }
            std::fclose(f);
        }
    }
    // These are reset after a failed read as well; the variables keep their values.
    e.marque = -1;
    for (float& r : e.reels) r = 0.0f;
}

void LitValeurVariable(VariableMacro& v, const std::string& texte)
{
    const size_t p = texte.find_first_not_of(' ');
    const std::string t = p == std::string::npos ? "" : texte.substr(p);
    // Only these characters make a number, so "1E3" is read as 1000 while "1e3" stays text. The
    // kind set here decides which of valeur and texte DevelopLigneMacro writes.
    const bool nombre = !t.empty() && t.find_first_not_of("+-.0123456789E") == std::string::npos;
    if (nombre) {
        v.valeur = std::strtof(t.c_str(), nullptr);
        v.numerique = 1;
    } else {
        v.texte = t.substr(0, 16);
        v.numerique = 0;
    }
}

namespace {

FormesMacros& Formes(NoyauAncien& k) { return Dec(k).formesMacros; }

// The table of the program's kind: macro.iso for a lathe program, macro.apt otherwise.
int TableDuProgramme(NoyauAncien& k)
{
    const int genre = Dec(k).lec.niveaux[0].genre;
    return genre >= 2 && genre <= 5 ? 0 : 1;
}

int RappelListeMacros(NoyauAncien& k, int liste, int ligne, int evenement)
{
    return EvenementListeMacros(k, liste, ligne, evenement);
}

} // namespace

int OuvreListeMacros(NoyauAncien& k)
{
    FormesMacros& f = Formes(k);
    // A list that is already open counts as success and keeps its marks.
    if (f.liste >= 0) return 0;
    const int table = TableDuProgramme(k);
    const TableMacros& t = Dec(k).macros[table];
    if (t.empty()) return 1;
    SignaleMessageTxt(k, 2, TXT_MACRO_CHOISIR);
    FermeListeMacros(k);
    // The table is remembered because the later events index it without looking at the program's
    // kind again.
    f.table = table;
    f.marques.assign(t.size(), 0);
    std::vector<const char*> items;
    // The items point into the names held by the table, so the table must not change during the
    // call below.
    for (const MacroCommande& m : t) items.push_back(m.nom.c_str());
    f.liste = AfficheListeRappel(k, TexteMsgMenu(k, MNU_TITRE_MACROS), items, RappelListeMacros);
    return f.liste >= 0 ? 0 : 1;
}

void FermeListeMacros(NoyauAncien& k)
{
    FormesMacros& f = Formes(k);
    if (f.liste >= 0) FermeListe(k, f.liste, 0);
    f.liste = -1;
    f.marques.clear();
}

int EvenementListeMacros(NoyauAncien& k, int liste, int ligne, int evenement)
{
    FormesMacros& f = Formes(k);
    TableMacros& t = Dec(k).macros[f.table];
    // Both sizes are checked, since the table and the marks are separate containers and closing
    // the list empties only the marks.
    const bool valide = ligne >= 0 && size_t(ligne) < t.size() && size_t(ligne) < f.marques.size();
    switch (evenement) {
    case 3:
        FermeVariablesMacro(k);
        FermeListeMacros(k);
        RepriseMacros(k);
        return 1;
    case 4:
        if (!valide) return 1;
        // Running a row directly adds its mark to the others and uses the entry's current values
        // without opening the form. Selecting a row, below, clears the other marks first.
        f.marques[size_t(ligne)] = 1;
        RafraichitListe(k, liste);
        ExecuteMacro(k, t[size_t(ligne)]);
        return 1;
    case 2:
        if (!valide) return 1;
        std::fill(f.marques.begin(), f.marques.end(), 0);
        f.marques[size_t(ligne)] = 1;
        RafraichitListe(k, liste);
        OuvreVariablesMacro(k, t[size_t(ligne)], ligne);
        return 1;
    case 1: return 0;
    default: return 1;
    }
}

void OuvreVariablesMacro(NoyauAncien& k, MacroCommande& e, int ligne)
{
    FormesMacros& f = Formes(k);
    SignaleMessageTxt(k, 2, TXT_MACRO_VARIABLES);
    FermeVariablesMacro(k);
    // This has to follow the closing call, which sets the index to -1.
    f.ligneVariables = ligne;
    // With no variables no form is opened, but the index stays set, so event 4 of
    // EvenementVariablesMacro can still run the macro.
    if (e.nbVariables <= 0) {
        f.controleSaisie = 50;
        return;
    }
    f.variables.champs.resize(size_t(e.nbVariables));
    for (int i = 0; i < e.nbVariables; ++i) {
        const VariableMacro& v = e.variables[i];
        char libelle[120], valeur[64];
        std::snprintf(libelle, sizeof libelle, " %c %s", v.lettre, v.description.c_str());
        std::string l = libelle;
        // Short labels are padded to 21 characters so that the colons line up: " d Diameter" has
        // 11 and gets 10 blanks. Longer labels are not cut.
        if (l.size() <= 20) l.resize(21, ' ');
        l += " : ";
        if (!v.numerique)
            std::snprintf(valeur, sizeof valeur, "%s", v.texte.c_str());
        else if (int n = 0; EntierTient(v.valeur, n) && v.valeur == float(n))
            std::snprintf(valeur, sizeof valeur, "%d", n);
        else
            std::snprintf(valeur, sizeof valeur, "%5.3f", double(v.valeur));
        ChampCree(&f.variables.champs[size_t(i)], l.c_str(), valeur, 15);
    }
    if (OuvreFormulaire(k, f.variables, TexteMsgMenu(k, MNU_TITRE_VARIABLES_MACRO), nullptr) >= 0)
        AideSaisieVariable(k, 0);
}

void FermeVariablesMacro(NoyauAncien& k)
{
    FormesMacros& f = Formes(k);
    FermeFormulaire(k, f.variables);
    f.ligneVariables = -1;
}

int EvenementVariablesMacro(NoyauAncien& k, int champ, int evenement)
{
    FormesMacros& f = Formes(k);
    TableMacros& t = Dec(k).macros[f.table];
    // Without a current entry the event is ignored, which covers menu commands that arrive when no
    // macro has been selected.
    if (f.ligneVariables < 0 || size_t(f.ligneVariables) >= t.size()) return 1;
    MacroCommande& e = t[size_t(f.ligneVariables)];
    switch (evenement) {
    case 3:
        FermeVariablesMacro(k);
        f.controleSaisie = 3;
        SignaleMessageTxt(k, 2, TXT_MACRO_CHOISIR);
        break;
    case 4: {
        const int ligne = f.ligneVariables;
        for (size_t i = 0; i < f.variables.champs.size() && int(i) < e.nbVariables; ++i) {
            const char* texte = f.variables.champs[i].valeur;
            // An empty field keeps the variable's former value. The form is not closed afterwards,
            // so the macro can be run again with other values.
            if (texte && *texte) LitValeurVariable(e.variables[i], texte);
        }
        ExecuteMacro(k, e);
        RafraichitListe(k, f.liste);
        if (size_t(ligne) < f.marques.size()) f.marques[size_t(ligne)] = 1;
        break;
    }
    // Fields may arrive as control numbers from 3300 or as plain indexes: 3302 and 2 both mean the
    // third variable.
    case 2: AideSaisieVariable(k, champ >= 3300 ? champ - 3300 : champ); break;
    default: break;
    }
    return 1;
}

void AideSaisieVariable(NoyauAncien& k, int champ)
{
    FormesMacros& f = Formes(k);
    TableMacros& t = Dec(k).macros[f.table];
    if (f.ligneVariables < 0 || size_t(f.ligneVariables) >= t.size()) return;
    const MacroCommande& e = t[size_t(f.ligneVariables)];
    if (champ < 0 || champ >= e.nbVariables) return;
    const int genre = e.variables[champ].genreSaisie;
    if (genre == 1 || (genre >= 5 && genre <= 10)) {
        f.controleSaisie = 12;
    } else if (genre == 3 || genre == 4) {
        f.controleSaisie = 50;
        SignaleMessageTxt(k, 2, genre == 3 ? TXT_SAISIE_NOMBRE : TXT_SAISIE_TEXTE);
    } else {
        f.controleSaisie = 50;
        // A VAR line that gives no input kind leaves 0, which ends up here.
        SignaleMessageFormat(k, 3, "%s %d", TexteMsgMenu(k, MNU_GENRE_SAISIE_INCONNU), genre);
    }
}

void RepriseMacros(NoyauAncien& k)
{
    Formes(k).controleSaisie = 3;
    SignaleMessage(k, 1, " ");
}

// The action is only written to the journal.
void ActionMenu(NoyauAncien& k, int action) { JournalFormat(k, "program window: menu action %d", action); }

void CommandeMenuMacros(NoyauAncien& k, int commande)
{
    EtatDecodeur& d = Dec(k);
    switch (commande) {
    case 3843:
    case 3844:
    case 3871:
        // The first three commands clear the typed command line, while the next two reset the
        // pending menu instead. The last two act on the variables form as its events 4 (run) and 3
        // (close).
        d.fenetre.ligneCommande.clear();
        ActionMenu(k, commande == 3843 ? 1 : commande == 3844 ? 2 : 45);
        break;
    case 3846:
    case 3847:
        d.fenetre.menuEnAttente = 0;
        ActionMenu(k, commande == 3846 ? 21 : 8);
        break;
    case 3911: EvenementVariablesMacro(k, 0, 4); break;
    case 3953: EvenementVariablesMacro(k, 0, 3); break;
    default: break;
    }
}
