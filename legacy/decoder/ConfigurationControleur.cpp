/*
 * Loads the controller's configuration text into the decoder's state. Each line is stripped of
 * blanks and comments, matched to a keyword, then read field by field by the LitChamp functions,
 * which advance a shared position past one comma at a time. The fields fill the number formats,
 * the code table, the G functions, the variable declarations and the controller's settings, or
 * select a whole built-in syntax. Line order matters, because some lines act on rows that earlier
 * ones defined. The resolutions are computed once, after the last line.
 */
#include "legacy/decoder/ConfigurationControleur.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/files/LignesTexte.h"
#include "engines/zbuffer/kernel/ZBMessages.h"
#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/Compagnons.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/Syntaxes.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// Passes over one comma at the position.
void PasseVirgule(const char* ligne, int& p)
{
    // Only one comma is passed, so an empty field keeps its place: ",,5" reads as two empty fields
    // and then 5.
    if (ligne[p] == ',') ++p;
}

// The variable declaration of keyword 372.
void DeclareVariable(NoyauAncien& k, std::string nom, const std::string& acces, int n, const std::string& type,
                     std::string& horsPlage)
{
    // A table's bounds, read before anything is set: a bound no int holds declares nothing.
    bool tableau = false;
    // The name "TAB[2,3]" gives the bounds 2 and 3 and leaves "TAB" as the name.
    std::vector<int> bornes;
    if (!nom.empty() && nom.back() == ']') {
        nom.pop_back();
        const size_t crochet = nom.rfind('[');
        if (crochet != std::string::npos) {
            const std::string liste = nom.substr(crochet + 1);
            nom.resize(crochet);
            tableau = true;
            int p = 0, valeur = 0;
            while (LitChampEntier(liste.c_str(), p, valeur, horsPlage)) bornes.push_back(valeur);
            if (!horsPlage.empty()) return;
        }
    }
    if (n < 0 || n >= NB_DECLARATIONS) return;
    DeclarationVariable& v = Dec(k).cfg.declarations[n];
    // An access or type text that is not recognised leaves the value the declaration already had.
    if (acces == "R") v.acces = 0;
    if (acces == "W") v.acces = 1;
    if (acces == "RW") v.acces = 2;
    static const char* types[] = {"FLOAT", "REAL", "INT", "CHAR", "STRING", "AXIS", "FRAME", "BOOL"};
    static const int valeurs[] = {0, 0, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 8; ++i)
        if (type == types[i]) v.type = valeurs[i];
    v.nbElements = 0;
    for (int& d : v.dimensions) d = 0;
    int utilisees = 0;
    // A table whose size no int holds declares nothing, and says so.
    auto Refuse = [&]() {
        // The whole declaration is put back to its defaults, so no half-set dimensions remain
        // after an overflow.
        v = DeclarationVariable{};
        SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_INDICE_HORS_LIMITES), nom.c_str());
    };
    // A name ending in '&' stands for nine elements under one prefix: "A&" becomes "A" with prefix
    // length 1 and a first dimension of 9.
    auto Esperluette = [&]() {
        if (nom.empty() || nom.back() != '&') return false;
        nom.pop_back();
        v.longueurPrefixe = int(nom.size());
        v.dimensions[0] = 9;
        v.nbElements = 9;
        utilisees = 1;
        return true;
    };
    if (tableau) {
        // The prefix is handled before the bounds so that its 9 is the first dimension: "A&[4]"
        // gives dimensions 9 and 5, 45 elements in all.
        Esperluette();
        for (int valeur : bornes) {
            int taille = 0;
            if (utilisees < 8) {
                // A bound is the highest index, counted from 0, so the size is one more: bounds 2
                // and 3 give 3 times 4, 12 elements. Both operations are checked because the
                // bounds come from the file.
                if (!SommeTient(valeur, 1, taille) ||
                    !ProduitTient(v.nbElements == 0 ? 1 : v.nbElements, taille, v.nbElements))
                    return Refuse();
                v.dimensions[utilisees++] = taille;
            }
        }
    }
    // Type 5, FRAME, adds its own dimensions of 10 and 3 after those declared; a plain FRAME
    // therefore holds 1 x 10 x 3 = 30 elements.
    if (v.type == 5) {
        if (v.nbElements == 0) v.nbElements = 1;
        if (utilisees < 8 && v.dimensions[utilisees] == 0) {
            v.dimensions[utilisees++] = 10;
            if (!ProduitTient(v.nbElements, 10, v.nbElements)) return Refuse();
        }
        if (utilisees < 8) {
            v.dimensions[utilisees++] = 3;
            if (!ProduitTient(v.nbElements, 3, v.nbElements)) return Refuse();
        }
    }
    if (utilisees == 0) Esperluette();
    if (nom.size() > 19) nom.resize(19);
    v.nom = nom;
}

// Keyword 233: a word of the code table.
void DefinitCode(NoyauAncien& k, const char* ligne, int p, const std::string& brute, std::string& horsPlage)
{
    TablesDecodeur& t = k.decodeur;
    EtatDecodeur& d = Dec(k);
    std::string nom, lettres, groupes, chaine;
    LitChampTexte(ligne, p, nom, 30);
    const int fonction = CodeFonctionParNom(k, nom.c_str());
    // -2 is also the mark of a free row, so a name that yields it must not be stored.
    if (fonction == -2) return;
    LitChampTexte(ligne, p, lettres, 10);
    int format = 0, parametre = 0, nombre = 0;
    LitChampEntier(ligne, p, format, horsPlage);
    LitChampEntier(ligne, p, parametre, horsPlage);
    // An absent count becomes 1 further down, but an empty field closed by a comma counts as read
    // and gives 0.
    const bool nombreLu = LitChampEntier(ligne, p, nombre, horsPlage);
    LitChampTexte(ligne, p, groupes, 30);
    LitChampTexte(ligne, p, chaine, 30);
    if (!horsPlage.empty()) return;
    // Functions 2 to 10 have the fixed rows 1 to 9; another function takes again the row that
    // already defines it. NOACT and APPEL get a new row for each line, so several words can share
    // them.
    int slot = fonction >= 2 && fonction <= 10 ? fonction - 1 : SlotCodeFonction(k, fonction);
    if (slot < 0 || nom == "NOACT" || nom == "APPEL") {
        slot = -1;
        // The search starts at 10 to keep the fixed rows out of reach. A freed row is reused
        // before the table grows.
        for (int i = 10; i < t.nbCodes; ++i)
            if (t.codes[i].fonction == -2) {
                slot = i;
                break;
            }
        if (slot < 0) slot = t.nbCodes;
        if (slot >= NB_CODES_DECODEUR) {
            SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_TABLE_CODES_PLEINE), brute.c_str());
            return;
        }
        if (slot == t.nbCodes) ++t.nbCodes;
        t.codes[slot].fonction = fonction;
    }
    EntreeCode& e = t.codes[slot];
    e.fonction = fonction;
    // A comma would end the field, so a word that begins with one is written in the file with byte
    // 181 in its place.
    if (!lettres.empty() && static_cast<unsigned char>(lettres[0]) == 181) lettres[0] = ',';
    std::snprintf(e.lettres, sizeof e.lettres, "%s", lettres.c_str());
    e.nbLettres = int(std::strlen(e.lettres));
    // A word without letters is remembered by its row.
    if (lettres.empty()) d.cfg.codeSansLettres = slot;
    // Format numbers start at -10 while rows start at 0: format 3 is row 13. The test avoids an
    // int overflow in the addition.
    e.format = format <= INT_MAX - 10 ? format + 10 : -1; // past the table either way
    e.parametre = parametre;
    e.nombre = nombreLu ? nombre : 1;
    std::string g = groupes;
    e.groupesG = g.empty() ? 0 : MasqueGroupesG(k, g.data());
    // The row is chained last, once it is filled; the function named in the chain must already
    // have a row, otherwise nothing is linked.
    EnchaineCode(k, slot, chaine.c_str());
}

// The keyword that begins a cleaned line, tried in the reader's order (0: none), and the
// position after it.
int CleLigne(NoyauAncien& k, const char* ligne, int& p)
{
    // The first keyword that matches wins, so the order decides whenever two of them could begin
    // the same line.
    static const int clesOrdre[] = {DAT_CONTROLEUR,
                                    DAT_VARIANTE,
                                    DAT_LETTRES_CAPITALES,
                                    DAT_AVERTIT_SANS_POINT,
                                    DAT_SANS_AVERTISSEMENT_POINT,
                                    DAT_REGLAGE_693,
                                    DAT_LISTE_MOTS,
                                    DAT_COMMENTAIRES,
                                    DAT_CARACTERE_DEBUT_BANDE,
                                    DAT_CARACTERE_BANDE_2,
                                    DAT_CARACTERES_EXPRESSION,
                                    DAT_CARACTERES_APPEL,
                                    DAT_VALEURS_NULLES,
                                    DAT_FORMAT,
                                    DAT_FORMAT_X,
                                    DAT_CODE,
                                    DAT_SUPPRIME_CODE,
                                    DAT_FONCTION_NUMEROTEE,
                                    DAT_COMPAGNONS,
                                    DAT_TRIPLET,
                                    DAT_LIEN_FONCTIONS,
                                    DAT_NUMERO_FONCTION_M,
                                    DAT_REGLAGE_ENTIER,
                                    DAT_DECLARATION_VARIABLE,
                                    DAT_LIMITES_COMPENSATION};
    for (int n : clesOrdre) {
        int position = 0;
        if (MotCleCompare(k, ligne, n, &position) == 0) {
            p = position;
            return n;
        }
    }
    return 0;
}

// The fields of a line after its keyword, read from the position on. horsPlage keeps the first
// whole number that no int holds: the line then sets nothing.
struct ChampsLigne {
    // This points into the caller's cleaned text, which must outlive the structure.
    const char* ligne;
    int p;
    std::string horsPlage;
    bool Entier(int& x) { return LitChampEntier(ligne, p, x, horsPlage); }
    void Reel(float& x) { LitChampReel(ligne, p, x); }
    void Texte(std::string& t, size_t taille) { LitChampTexte(ligne, p, t, taille); }
};

// The controller type line: its type (an unknown name said, the type kept), then its syntax.
void LitControleur(NoyauAncien& k, const char* nom)
{
    ConfigurationControleur& c = Dec(k).cfg;
    const int type = TypeControleurParNom(nom);
    if (type >= 0)
        c.canaux[c.canalCourant].typeControleur = type;
    else
        SignaleMessageTxt(k, 2, TXT_CONTROLEUR_INCONNU);
    // For an unknown name the syntax is asked for with -1, not with the type kept in the channel.
    LitSyntaxeControleur(k, type < 0 ? -1 : type);
}

// The variant line: the variants cleared, a controller type the line begins with, then the
// variant it names.
void LitVariante(NoyauAncien& k, ChampsLigne& l)
{
    ConfigurationControleur& c = Dec(k).cfg;
    c.varianteCincinnati = c.varianteOkuma = c.varianteSiemens840d = c.varianteTigre = c.varianteDixi =
        c.varianteHeller = c.varianteBosch220 = 0;
    // The name is looked up without moving the position, so the same text is then read again as
    // the variant's name.
    const int type = TypeControleurParNom(l.ligne + l.p);
    if (type >= 0) c.canaux[c.canalCourant].typeControleur = type;
    std::string nom;
    l.Texte(nom, 30);
    int* drapeaux[] = {&c.varianteCincinnati, &c.varianteOkuma,  &c.varianteSiemens840d, &c.varianteTigre,
                       &c.varianteDixi,       &c.varianteHeller, &c.varianteBosch220};
    static const char* noms[] = {"cincinnati", "okuma", "siemens840d", "tigre", "dixi", "heller", "Bosch220"};
    for (int i = 0; i < 7; ++i)
        if (nom == noms[i]) {
            *drapeaux[i] = 1;
            break;
        }
}

// The word list: up to 20 words; two or more set its mode.
void LitListeMots(ConfigurationControleur& c, ChampsLigne& l)
{
    int lus = 0;
    for (std::string& m : c.motsListe) m.clear();
    while (lus < 20) {
        const int avant = l.p;
        l.Texte(c.motsListe[lus], 10);
        // The position stays still only at the end of the line, so an empty word followed by a
        // comma still counts as read.
        if (l.p == avant) break;
        ++lus;
    }
    // A single word is kept in the list but leaves the mode at 0.
    c.modeListe = lus >= 2 ? 2 : 0;
}

// The comment characters, then up to 20 pairs of comment words.
void LitCommentaires(ConfigurationControleur& c, ChampsLigne& l)
{
    // The file's first character goes to place 4, the next four to places 0 to 3 and the last to
    // place 5.
    static const int places[6] = {4, 0, 1, 2, 3, 5};
    for (int i : places) LitChampCaractere(l.ligne, l.p, c.caracteresCommentaires[i]);
    c.nbMotsCommentaires = 0;
    while (c.nbMotsCommentaires < 20) {
        std::string a, b;
        l.Texte(a, 18);
        // An empty opening word ends the list, whereas an empty closing word is accepted.
        if (a.empty()) break;
        l.Texte(b, 18);
        c.motsCommentaires[c.nbMotsCommentaires][0] = a;
        c.motsCommentaires[c.nbMotsCommentaires][1] = b;
        ++c.nbMotsCommentaires;
    }
}

// A number format by its number (-10 to 9), its words in the file's order; or, without the
// number, the format of the X word (its first seven words).
void LitFormat(NoyauAncien& k, ChampsLigne& l, bool formatX)
{
    TablesDecodeur& t = k.decodeur;
    int n = 0;
    if (!formatX) l.Entier(n);
    int w[9] = {};
    // Words missing at the end of the line are read as 0, so a short line resets the rest of the
    // format.
    for (int j = 0; j < (formatX ? 7 : 9); ++j) l.Entier(w[j]);
    // The X format is the one that code row 1 uses at this moment, so a line that changes that
    // row's format must come first. Otherwise number -10 is row 0 and 9 is row 19.
    const int i = formatX ? t.codes[1].format : (n >= -10 && n < NB_FORMATS_DECODEUR - 10 ? n + 10 : -1);
    if (!l.horsPlage.empty() || i < 0 || i >= NB_FORMATS_DECODEUR) return;
    FormatMot& f = t.formats[i];
    f.point = w[0], f.zerosTete = w[1], f.zerosQueue = w[2], f.chiffresEntiers = w[3], f.chiffresDecimaux = w[4];
    f.zeroEntier = w[5], f.signePlus = w[6];
    if (!formatX) f.premierChiffre = w[7], f.dernierChiffre = w[8];
}

// A code function's first row freed.
void SupprimeCode(NoyauAncien& k, ChampsLigne& l)
{
    std::string nom;
    l.Texte(nom, 30);
    const int s = SlotCodeFonction(k, CodeFonctionParNom(k, nom.c_str()));
    if (s < 0) return;
    EntreeCode& e = k.decodeur.codes[s];
    // The letters stay in the row; the -2 is what hides it from the word search and, from row 10
    // on, offers it to the next new code.
    e.fonction = -2, e.nombre = 1, e.groupesG = 0, e.suivant = -1;
}

// A numbered G function: its number, action and link (-1 without one).
void LitFonctionNumerotee(NoyauAncien& k, ChampsLigne& l)
{
    int n = 0, action = 0, lien = 0;
    float numero = 0.0f;
    l.Entier(n);
    l.Reel(numero);
    l.Entier(action);
    // "1,54,2" ends before the link, which becomes -1; "1,54,2,7" sets it to 7.
    if (!l.Entier(lien)) lien = -1;
    if (!l.horsPlage.empty() || n < 0 || n >= NB_FONCTIONS_G) return;
    FonctionG& g = k.decodeur.fonctionsG[n];
    g.numero = numero;
    g.action = action;
    g.lien = lien;
}

// The link given to every numbered function of the numbers listed.
void LitLienFonctions(NoyauAncien& k, ChampsLigne& l)
{
    int valeur = 0, numero = 0;
    l.Entier(valeur);
    // The whole list is read before any link changes, so a number out of range late in the line
    // leaves the functions untouched.
    std::vector<int> numeros;
    while (l.Entier(numero)) numeros.push_back(numero);
    if (!l.horsPlage.empty()) return;
    for (int x : numeros)
        for (FonctionG& g : k.decodeur.fonctionsG)
            if (EntierEgal(g.numero, x)) g.lien = valeur;
}

// The settings of one line (a keyword's fields), by the keyword.
void LitReglage(NoyauAncien& k, int cle, ChampsLigne& l, const std::string& brute)
{
    ConfigurationControleur& c = Dec(k).cfg;
    int n = 0, v = 0;
    float r = 0.0f;
    switch (cle) {
    case DAT_CONTROLEUR: LitControleur(k, l.ligne + l.p); break;
    case DAT_VARIANTE: LitVariante(k, l); break;
    case DAT_LETTRES_CAPITALES: c.lettresEnCapitales = 1; break;
    case DAT_AVERTIT_SANS_POINT: c.avertitLongueurSansPoint = 1; break;
    case DAT_SANS_AVERTISSEMENT_POINT: c.avertitLongueurSansPoint = 0; break;
    case DAT_REGLAGE_693:
        l.Entier(n);
        if (l.horsPlage.empty()) c.reglageCompagnons = n;
        break;
    case DAT_LISTE_MOTS: LitListeMots(c, l); break;
    case DAT_COMMENTAIRES: LitCommentaires(c, l); break;
    case DAT_CARACTERE_DEBUT_BANDE: LitChampCaractere(l.ligne, l.p, c.caractereDebutBande); break;
    case DAT_CARACTERE_BANDE_2: LitChampCaractere(l.ligne, l.p, c.caractereFinBande); break;
    case DAT_CARACTERES_EXPRESSION:
        for (char& ch : c.caracteresExpression) LitChampCaractere(l.ligne, l.p, ch);
        break;
    case DAT_CARACTERES_APPEL:
        for (char& ch : c.crochetsAppel) LitChampCaractere(l.ligne, l.p, ch);
        break;
    case DAT_VALEURS_NULLES: c.valeursVidesNulles = 1; break;
    case DAT_FORMAT: LitFormat(k, l, false); break;
    case DAT_FORMAT_X: LitFormat(k, l, true); break;
    case DAT_CODE: DefinitCode(k, l.ligne, l.p, brute, l.horsPlage); break;
    case DAT_SUPPRIME_CODE: SupprimeCode(k, l); break;
    case DAT_FONCTION_NUMEROTEE: LitFonctionNumerotee(k, l); break;
    case DAT_COMPAGNONS: LitDefinition586(k, l.ligne + l.p, l.horsPlage); break;
    case DAT_TRIPLET: {
        int a = 0, b = 0;
        l.Entier(n);
        l.Entier(a);
        l.Entier(b);
        if (!l.horsPlage.empty() || n < 0 || n >= NB_TRIPLETS) break;
        c.triplets[n][0] = 3, c.triplets[n][1] = a, c.triplets[n][2] = b;
        break;
    }
    case DAT_LIEN_FONCTIONS: LitLienFonctions(k, l); break;
    case DAT_NUMERO_FONCTION_M:
        l.Entier(n);
        l.Reel(r);
        if (l.horsPlage.empty() && n >= 0 && n < NB_FONCTIONS) c.reelsM[n] = r;
        break;
    case DAT_REGLAGE_ENTIER:
        l.Entier(n);
        l.Entier(v);
        if (l.horsPlage.empty() && n >= 0 && n < NB_FONCTIONS) c.entiers[n] = v;
        break;
    case DAT_DECLARATION_VARIABLE: {
        std::string nom, acces, type;
        l.Texte(nom, 30);
        l.Texte(acces, 30);
        l.Entier(n);
        l.Texte(type, 30);
        if (l.horsPlage.empty()) DeclareVariable(k, nom, acces, n, type, l.horsPlage);
        break;
    }
    case DAT_LIMITES_COMPENSATION:
        // A real field left out reads as 0, so a line with fewer values sets the remaining limits
        // to 0.
        for (float& x : c.limitesCompensation) l.Reel(x);
        break;
    default:
        // A line opening with a single '#' is cleaned to nothing and never gets this far; one
        // opening with a doubled '#' does, and is passed over without a message.
        if (brute.empty() || brute[0] != '#')
            SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_LIGNE_INCONNUE), brute.c_str());
        break;
    }
}

void LitLigne(NoyauAncien& k, const std::string& brute)
{
    const std::string propre = NettoieLigneConfiguration(brute);
    if (propre.empty()) return;
    // The fields point into the cleaned text, while messages quote the raw line so that the user
    // can find it in the file.
    ChampsLigne l{propre.c_str(), 0, std::string()};
    const int cle = CleLigne(k, l.ligne, l.p);
    LitReglage(k, cle, l, brute);
    if (!l.horsPlage.empty())
        SignaleMessageFormat(k, 3, "%s %s : %s", TexteMsgMenu(k, MNU_INDICE_HORS_LIMITES), l.horsPlage.c_str(),
                             brute.c_str());
}

} // namespace

std::string NettoieLigneConfiguration(const std::string& ligne)
{
    std::string s;
    for (size_t i = 0; i < ligne.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(ligne[i]);
        if (c < 32 || c == ' ') continue;
        if (c == '#') {
            size_t j = i + 1;
            while (j < ligne.size() && (static_cast<unsigned char>(ligne[j]) < 32 || ligne[j] == ' ')) ++j;
            // A doubled '#', even with blanks between the two, is one literal '#'; a single one
            // starts a comment that runs to the end of the line.
            if (j < ligne.size() && ligne[j] == '#') {
                s += '#';
                i = j;
                continue;
            }
            break;
        }
        s += char(c);
    }
    return s;
}

void LitLignesConfiguration(NoyauAncien& k, const std::string& texte)
{
    for (std::string_view l : DecoupeLignes(texte)) {
        std::string ligne(l);
        while (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        LitLigne(k, ligne);
    }
    CalculeResolutions(k);
}

void LitConfigurationControleur(NoyauAncien& k)
{
    ConfigurationControleur& c = Dec(k).cfg;
    // This setting has a keyword to turn it on but none to turn it off, so it is cleared before
    // each load, even when the file then cannot be read.
    c.valeursVidesNulles = 0;
    // The folder and the name are joined as they are, so the folder must end with its separator.
    const std::string chemin = c.dossierConfiguration + c.canaux[c.canalCourant].configuration;
    // Only a regular file is read: a device such as /dev/zero would make one endless line, and a
    // pipe would hold the reading.
    FILE* f = FichierBandeLisible(chemin.c_str()) ? OuvreFichier(chemin.c_str(), "rt") : nullptr;
    if (!f) {
        NotifieMessage(k, MNU_LECTURE_IMPOSSIBLE, chemin.c_str());
        EnregistreErreurChargement((std::string(TexteMsgMenu(k, MNU_LECTURE_IMPOSSIBLE)) + chemin).c_str());
        return;
    }
    std::string ligne;
    while (LitLigneFichier(f, ligne)) LitLigne(k, ligne);
    std::fclose(f);
    // The resolutions follow the formats the file gave.
    CalculeResolutions(k);
}

bool LitChampEntier(const char* ligne, int& position, int& destination, std::string& horsPlage)
{
    destination = 0;
    int p = position;
    std::string chiffres;
    while (ligne[p] == '+' || ligne[p] == '-' || (ligne[p] >= '0' && ligne[p] <= '9')) chiffres += ligne[p++];
    if (LitEntierEcrit(chiffres.c_str(), destination) == EntierEcrit::HorsPlage && horsPlage.empty())
        horsPlage = chiffres;
    PasseVirgule(ligne, p);
    // False means that nothing was consumed, which is what ends the loops over a list. A lone
    // comma returns true with the value 0.
    if (p == position) return false;
    position = p;
    return true;
}

void LitChampReel(const char* ligne, int& position, float& destination)
{
    destination = 0.0f;
    int p = position;
    std::string chiffres;
    while (ligne[p] == '+' || ligne[p] == '-' || ligne[p] == '.' || (ligne[p] >= '0' && ligne[p] <= '9')) {
        // Characters past the 79th are dropped from the number but still passed over, so the next
        // field begins in the right place.
        if (chiffres.size() < 79) chiffres += ligne[p];
        ++p;
    }
    if (!chiffres.empty()) destination = std::strtof(chiffres.c_str(), nullptr);
    PasseVirgule(ligne, p);
    position = p;
}

void LitChampCaractere(const char* ligne, int& position, char& destination)
{
    destination = 0;
    int p = position;
    for (;;) {
        const unsigned char c = static_cast<unsigned char>(ligne[p]);
        // Bytes below 31 or from 128 up are skipped. A comma always ends the field, so it cannot
        // itself be the character read, and an empty field gives 0.
        if (c == 0 || c == ',' || (c >= 31 && c < 128)) break;
        ++p;
    }
    if (ligne[p] && ligne[p] != ',') destination = ligne[p++];
    PasseVirgule(ligne, p);
    position = p;
}

void LitChampTexte(const char* ligne, int& position, std::string& destination, size_t taille)
{
    destination.clear();
    int p = position, crochets = 0;
    while (ligne[p]) {
        const char c = ligne[p];
        // A comma inside brackets belongs to the text: "T[2,3],R" gives "T[2,3]" and leaves the
        // position on "R".
        if (c == ',' && crochets <= 0) break;
        if (c == '[') ++crochets;
        if (c == ']') --crochets;
        // The size counts a terminator, as for a C buffer: 10 keeps at most 9 characters. The
        // excess is skipped up to the comma.
        if (static_cast<unsigned char>(c) >= 32 && destination.size() + 1 < taille) destination += c;
        ++p;
    }
    PasseVirgule(ligne, p);
    position = p;
}

void DefinitEntreeCode(NoyauAncien& k, int slot, int fonction, const char* lettres, int format, int parametre,
                       int nombre, int groupesG, int suivant)
{
    // A slot outside the table is ignored. nbCodes is not raised here, and the searches stop at
    // it, so a row beyond it stays unseen until the count covers it.
    if (slot < 0 || slot >= NB_CODES_DECODEUR) return;
    EntreeCode& e = k.decodeur.codes[slot];
    e.fonction = fonction;
    std::snprintf(e.lettres, sizeof e.lettres, "%s", lettres ? lettres : "");
    e.nbLettres = int(std::strlen(e.lettres));
    e.format = format;
    e.parametre = parametre;
    e.nombre = nombre;
    e.groupesG = groupesG;
    e.suivant = suivant;
}

void EnchaineCode(NoyauAncien& k, int slot, const char* nomFonction)
{
    if (!nomFonction || !*nomFonction) return;
    int s = SlotCodeFonction(k, CodeFonctionParNom(k, nomFonction));
    if (s < 0) return;
    // The walk stops at a slot met twice: a chain never closes on itself.
    bool vus[NB_CODES_DECODEUR] = {};
    EntreeCode* codes = k.decodeur.codes;
    while (s >= 0 && s < NB_CODES_DECODEUR && !vus[s]) {
        vus[s] = true;
        // A slot already in the chain is not added a second time.
        if (s == slot) return;
        if (codes[s].suivant < 0) {
            // The new slot goes at the tail: with 12 leading to 14, adding 20 makes 14 lead to 20.
            codes[s].suivant = slot;
            return;
        }
        s = codes[s].suivant;
    }
}

int SlotCodeFonction(NoyauAncien& k, int fonction) { return FonctionDefinie(k, fonction); }

void LitSyntaxeControleur(NoyauAncien& k, int type)
{
    switch (type) {
    // This type loads no built-in syntax, so the tables stay as they are for the configuration
    // lines to fill.
    case CTRL_CNTEXT: break;
    case CTRL_FIDIA: SyntaxeFidia(k); break;
    case CTRL_FANUC:
    case CTRL_MAZAK: SyntaxeFanuc(k); break;
    case CTRL_MAHO: SyntaxeMaho(k); break;
    case CTRL_HEIDEN: SyntaxeHeiden(k); break;
    case CTRL_SINUMERIK_SANS_NOM:
    case CTRL_SINUMERIK: SyntaxeSinumerik(k); break;
    case CTRL_PLASMA: SyntaxePlasma(k); break;
    case CTRL_GENELEC: SyntaxeGenelec(k); break;
    case CTRL_SINUM8M: SyntaxeSinum8M(k); break;
    default: SyntaxeParDefaut(k); break;
    }
}
