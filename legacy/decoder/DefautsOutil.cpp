/*
 * Turns a tool-default file and the comments of a program into entries of the tool table.
 * LitDefautsOutil fills the sections, ReconnaitOutil matches comments against their patterns and
 * collects values in parametresOutil, and ResoutParametresOutil works out the remaining
 * expressions before DefinitOutilParDefauts writes the tool. familleOutilReconnue carries the
 * progress: -1 nothing under way, 0 begun, 1 to 6 a family chosen. A parameter's kind is 0 unset,
 * 1 number, 2 expression, 3 quoted text, plus 10 while a value taken from a comment waits for its
 * family.
 */
#include "legacy/decoder/DefautsOutil.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/OutilsVariables.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "platform/win32/OuvreFichier.h"

namespace {

constexpr size_t LONGUEUR_LIGNE = 119;
constexpr int NB_PARAMETRES_OUTIL = 30;
constexpr int NB_SECTIONS_OUTIL = 10;
constexpr int NB_MOTIFS_OUTIL = 20;
constexpr int LONGUEUR_MOT_CLE = 7;

// The order matters: a keyword's place plus one is its parameter number, which must agree with the
// enumeration below.
const char* const MOTS_CLES[12] = {"%diamtl", "%corrad", "%cutlgt", "%totlgt", "%refetl", "%holnam",
                                   "%holhgt", "%nosean", "%sidean", "%diashk", "%tapich", "%tlnumb"};

enum Parametre {
    DIAMETRE = 1,
    RAYON_COIN,
    LONGUEUR_COUPE,
    LONGUEUR_TOTALE,
    REFERENCE,
    PORTE_OUTIL,
    HAUTEUR_PORTE,
    ANGLE_POINTE,
    ANGLE_COTE,
    DIAMETRE_QUEUE,
    PAS_TARAUD,
    NUMERO_OUTIL
};

// The section names of the families 0 to 6, two for each.
const char* const SECTIONS[7][2] = {{"[tools_default]", "[global_comments]"},
                                    {"[ball_mill_default]", "[ball_mill_comments]"},
                                    {"[flat_mill_default]", "[flat_mill_comments]"},
                                    {"[corner_radius_mill_default]", "[corner_radius_mill_comments]"},
                                    {"[apt5_default]", "[apt5_comments]"},
                                    {"[drill_default]", "[drill_comments]"},
                                    {"[tap_default]", "[tap_comments]"}};

// 11 is a number too: one taken from a comment before the family was known.
bool Nombre(int genre) { return genre == 1 || genre == 11; }

void Vide(ParametresOutil& p)
{
    for (int i = 0; i < NB_PARAMETRES_OUTIL; ++i) p.genres[i] = 0, p.valeurs[i] = 0.0f, p.textes[i].clear();
}

void VideSection(SectionDefautsOutil& s)
{
    for (int i = 0; i < NB_PARAMETRES_OUTIL; ++i) s.genres[i] = 0, s.valeurs[i] = 0.0f, s.textes[i].clear();
    s.nbMotifs = 0;
    for (std::string& m : s.motifs) m.clear();
}

// A raw line of a section: a parameter's default expression, or a recognition pattern.
void LitLigneSection(SectionDefautsOutil& s, std::string ligne)
{
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
    // A line starting with '%' is never kept as a pattern. With "%corrad=%diamtl/2" the number is
    // 2, the length 7, and "%diamtl/2" is stored unevaluated as kind 2; a line whose keyword is
    // unknown or not directly followed by '=' is dropped.
    if (!ligne.empty() && ligne[0] == '%') {
        int n = 0, l = 0;
        if (NumeroParametreOutil(ligne.c_str(), &n, &l) == 0 && ligne.size() > size_t(l) && ligne[size_t(l)] == '=') {
            s.genres[n] = 2;
            s.valeurs[n] = 0.0f;
            s.textes[n] = ligne.substr(size_t(l) + 1);
        }
        return;
    }
    // Past the twentieth pattern, lines are ignored.
    if (s.nbMotifs < NB_MOTIFS_OUTIL) s.motifs[s.nbMotifs++] = ligne;
}

// One step of an expression. Division by zero gives 0, and a code that is no operator, such as the
// 'v' left by a value just taken, lets the new value replace the old one.
float Applique(float a, char operation, float v)
{
    switch (operation) {
    case '+': return a + v;
    case '-': return a - v;
    case '*': return a * v;
    case '/': return v != 0.0f ? a / v : 0.0f;
    default: return v;
    }
}

// Fixed notation with six decimals and no exponent, because EvalueExpressionOutil reads the text
// back and its numbers consist only of digits and points after an optional sign.
std::string Reel(float v)
{
    char t[64];
    std::snprintf(t, sizeof t, "%f", double(v));
    return t;
}

// The pattern against the text from their starts: '*' any run, '%keyword' a value taken
// into the parameters; true when the whole pattern is used up.
bool Correspond(ParametresOutil& p, int famille, const std::string& motif, const std::string& texte)
{
    // The last '*' is kept as a restart point: etoile is the pattern place after it, reprise the
    // text place where its run now ends. For "*d%diamtl" against "milld10", 'd' fails at m, i, l
    // and l, matches at place 4, and the keyword then takes 10. Text left over after the pattern
    // does not matter.
    size_t i = 0, j = 0;
    size_t etoile = std::string::npos, reprise = 0;
    while (i < motif.size()) {
        const char c = motif[i];
        if (c == '*') {
            if (i + 1 == motif.size()) return true;
            etoile = ++i;
            reprise = j;
            continue;
        }
        int n = 0, l = 0;
        if (c == '%' && NumeroParametreOutil(motif.c_str() + i, &n, &l) == 0) {
            size_t fin = j;
            float v = 0.0f;
            std::string t;
            const int r = EvalueExpressionOutil(p, texte, j, &fin, &v, &t);
            if (r == 1) {
                // While no family is chosen the value gets kind 11 or 13, which keeps
                // ReconnaitOutil from replacing it with a family default.
                p.valeurs[n] = v, p.genres[n] = famille == 0 ? 11 : 1, p.textes[n].clear();
                j = fin;
            } else if (r == 3) {
                p.valeurs[n] = 0.0f, p.genres[n] = famille == 0 ? 13 : 3, p.textes[n] = t;
                j = fin;
            }
            // The keyword is passed even if no value was taken, so a comment lacking the value can
            // still match.
            i += size_t(l);
            continue;
        }
        // Any other character, a '%' that begins no keyword included, is itself.
        if (j < texte.size() && texte[j] == c) {
            ++i, ++j;
            continue;
        }
        if (etoile == std::string::npos || reprise >= texte.size()) return false;
        i = etoile;
        j = ++reprise;
    }
    return true;
}

} // namespace

void DossierGrammaire(NoyauAncien& k, std::string& out)
{
    // The XHMGRAM parameter wins when it is not empty; otherwise a root of "C:\cam" gives
    // "C:\cam\gram\".
    const auto v = k.parametres.find("XHMGRAM");
    if (v != k.parametres.end() && !v->second.empty()) {
        out = v->second;
    } else {
        out = k.racine;
        if (!out.empty() && out.back() != '\\' && out.back() != '/') out += '\\';
        out += "gram";
    }
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '\\';
}

// Quote marks themselves stay, so a quoted text can still be found later: T1 = "Ball Mill" D 10
// becomes t1="Ball Mill"d10. Control characters go even inside quotes, tabs and line ends among
// them.
std::string NormaliseLigneOutil(const std::string& ligne)
{
    std::string t;
    bool guillemets = false;
    for (const char c : ligne) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < ' ') continue;
        if (c == '"') guillemets = !guillemets;
        if (!guillemets && c == ' ') continue;
        t += guillemets ? c : char(std::tolower(u));
    }
    return t;
}

// Only the start of the text is compared, so whatever follows the seven characters is the caller's
// concern. Either output pointer may be null.
int NumeroParametreOutil(const char* texte, int* numero, int* longueur)
{
    if (numero) *numero = 0;
    if (longueur) *longueur = 0;
    if (!texte) return 1;
    for (int i = 0; i < 12; ++i)
        if (std::strncmp(texte, MOTS_CLES[i], LONGUEUR_MOT_CLE) == 0) {
            if (numero) *numero = i + 1;
            if (longueur) *longueur = LONGUEUR_MOT_CLE;
            return 0;
        }
    return 1;
}

int SansGuillemets(std::string& out, const std::string& texte)
{
    if (texte.size() < 2) {
        out.clear();
        return 0;
    }
    out = texte.substr(1, texte.size() - 2);
    return 1;
}

void RazDefautsOutil(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    d.familleOutilReconnue = -1;
    for (SectionDefautsOutil& s : d.sectionsOutil) VideSection(s);
    Vide(d.parametresOutil);
    d.defautsOutilCharges = 0;
    d.fichierDefautsOutil.clear();
}

// The new tables replace the old ones only after the file has opened, so a failed opening keeps
// what was loaded; a bad line found later empties everything.
int LitDefautsOutil(NoyauAncien& k, const char* nom)
{
    EtatDecodeur& d = Dec(k);
    const std::string n = nom ? nom : "";
    std::string chemin;
    if (!n.empty() && (n[0] == '.' || n[0] == '/' || n[0] == '\\' || (n.size() > 1 && n[1] == ':'))) {
        chemin = n;
    } else {
        DossierGrammaire(k, chemin);
        chemin += n;
    }
    FILE* f = n.empty() ? nullptr : OuvreFichier(chemin.c_str(), "rb");
    if (!f) {
        NotifieMessage(k, MNU_LECTURE_DEFAUTS_OUTIL, chemin.c_str());
        return 1;
    }
    RazDefautsOutil(k);
    int section = -1;
    std::string ligne;
    while (LitLigneBande(f, ligne)) {
        if (ligne.size() > LONGUEUR_LIGNE) ligne.resize(LONGUEUR_LIGNE);
        const std::string t = NormaliseLigneOutil(ligne);
        if (t.empty() || t[0] == '#') continue;
        int erreur = 0;
        if (t[0] == '[') {
            section = -1;
            // Both names of a family lead to the same section, whose lines are told apart by their
            // first character alone.
            for (int s = 0; s < 7 && section < 0; ++s)
                if (t == SECTIONS[s][0] || t == SECTIONS[s][1]) section = s;
            if (section < 0) erreur = MNU_SECTION_DEFAUTS_INCONNUE;
        } else if (section < 0) {
            erreur = MNU_LIGNE_HORS_SECTION;
        } else {
            LitLigneSection(d.sectionsOutil[section], ligne);
        }
        if (erreur) {
            // The whole file is refused.
            char t1[512], t2[512];
            std::snprintf(t1, sizeof t1, "'%s' %s", TexteMsgMenu(k, MNU_DEFAUTS_OUTIL), TexteMsgMenu(k, erreur));
            std::snprintf(t2, sizeof t2, "%s -> %s", TexteMsgMenu(k, erreur), ligne.c_str());
            SignaleMessage(k, 2, t1);
            SignaleMessage(k, 2, t2);
            std::fclose(f);
            RazDefautsOutil(k);
            return 1;
        }
    }
    std::fclose(f);
    d.fichierDefautsOutil = n;
    d.defautsOutilCharges = 1;
    return 0;
}

int EvalueExpressionOutil(const ParametresOutil& p, const std::string& texte, size_t debut, size_t* fin, float* valeur,
                          std::string* sortie)
{
    // A holds the running result and B the digits of the number being read. One operation between
    // two plain numbers is folded per call: "10+5*2" stops at '*', giving 15 and the text
    // "15.000000*2" with code 4, and a second call gives 30.
    float A = 0.0f;
    char attente = 0; // 0 none, an operator, or 'v' for a value taken
    std::string B;
    bool symbolique = false, suiviTexte = false;
    std::string s;
    size_t i = debut;
    auto Operateur = [](char c) { return c == '+' || c == '-' || c == '/' || c == '*'; };
    while (i < texte.size()) {
        const char c = texte[i];
        if (c == '"') {
            const size_t q = texte.find('"', i + 1);
            const size_t e = q == std::string::npos ? texte.size() : q + 1;
            if (sortie) *sortie = texte.substr(i, e - i);
            if (fin) *fin = e;
            return 3;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            if (symbolique)
                s += c;
            else
                B += c;
            ++i;
            continue;
        }
        if ((c == '+' || c == '-') && B.empty() && attente == 0 && !symbolique) {
            B += c;
            ++i;
            continue;
        }
        if (Operateur(c)) {
            if (symbolique) {
                s += c;
                ++i;
                continue;
            }
            if (!B.empty() && attente == 0) {
                A = std::strtof(B.c_str(), nullptr);
                attente = c;
                B.clear();
            } else if (attente == 'v') {
                attente = c;
            } else {
                suiviTexte = true;
                break;
            }
            ++i;
            continue;
        }
        int n = 0, l = 0;
        if (c == '%' && NumeroParametreOutil(texte.c_str() + i, &n, &l) == 0) {
            if (symbolique) {
                s += texte.substr(i, size_t(l));
            } else if (Nombre(p.genres[n])) {
                A = attente == 0 ? p.valeurs[n] : Applique(A, attente, p.valeurs[n]);
                attente = 'v';
            } else {
                // Not yet known: the rest is kept as written, after what is known.
                symbolique = true;
                // With A = 2 and '*' pending, an unknown diameter gives "2.000000*%diamtl", which
                // can be evaluated again once the diameter is known.
                if (attente != 0 && attente != 'v') s = Reel(A) + attente;
                s += texte.substr(i, size_t(l));
            }
            i += size_t(l);
            continue;
        }
        break;
    }
    if (fin) *fin = i;
    if (symbolique) {
        if (sortie) *sortie = s;
        return 2;
    }
    // No digits at the end: the result is A if the last item was a keyword's value, else there is
    // nothing to return, as after a dangling operator.
    if (B.empty()) {
        if (attente == 'v') {
            if (valeur) *valeur = A;
            return 1;
        }
        return 0;
    }
    const float nombre = std::strtof(B.c_str(), nullptr);
    const float v = attente == 0 || attente == 'v' ? nombre : Applique(A, attente, nombre);
    if (valeur) *valeur = v;
    if (suiviTexte) {
        if (sortie) *sortie = Reel(v) + texte.substr(i);
        return 4;
    }
    return 1;
}

// The first match, by section and then by pattern, decides. Until a family of 1 or more is chosen,
// later comments can still choose it; after that a match only adds the values it carries.
int ReconnaitOutil(NoyauAncien& k, const char* texte)
{
    EtatDecodeur& d = Dec(k);
    ParametresOutil& p = d.parametresOutil;
    // A new recognition starts from a full copy of the global section, which also wipes what the
    // previous tool left in the parameters.
    if (d.familleOutilReconnue == -1) {
        d.familleOutilReconnue = 0;
        const SectionDefautsOutil& g = d.sectionsOutil[0];
        for (int i = 0; i < NB_PARAMETRES_OUTIL; ++i)
            p.genres[i] = g.genres[i], p.valeurs[i] = g.valeurs[i], p.textes[i] = g.textes[i];
    }
    const std::string t = NormaliseLigneOutil(texte ? texte : "");
    for (int s = 0; s < NB_SECTIONS_OUTIL; ++s) {
        const SectionDefautsOutil& section = d.sectionsOutil[s];
        for (int m = 0; m < section.nbMotifs; ++m) {
            if (!Correspond(p, d.familleOutilReconnue, NormaliseLigneOutil(section.motifs[m]), t)) continue;
            if (d.familleOutilReconnue >= 1) return 0;
            d.familleOutilReconnue = s;
            // Family defaults override global ones but not values taken from the comment: with
            // kind 11 for a diameter of 10, the family's own diameter is skipped while its corner
            // radius is still copied.
            for (int i = 0; i < NB_PARAMETRES_OUTIL; ++i)
                if (section.genres[i] != 0 && p.genres[i] < 10)
                    p.genres[i] = section.genres[i], p.valeurs[i] = section.valeurs[i], p.textes[i] = section.textes[i];
            for (int& g : p.genres)
                if (g > 10) g -= 10;
            return 0;
        }
    }
    return 1;
}

int ResoutParametresOutil(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    if (d.familleOutilReconnue == -1) return 1;
    ParametresOutil& p = d.parametresOutil;
    // Each pass evaluates the pending expressions with what is known so far. With the diameter
    // known as 10, "%diamtl/2" becomes 5, and an expression using that result is resolved in the
    // same pass or the next.
    for (;;) {
        bool progres = false, attente = false;
        for (int i = 0; i < NB_PARAMETRES_OUTIL; ++i) {
            if (p.genres[i] != 2) continue;
            size_t fin = 0;
            float v = 0.0f;
            std::string t;
            switch (EvalueExpressionOutil(p, p.textes[i], 0, &fin, &v, &t)) {
            case 1:
                p.genres[i] = 1, p.valeurs[i] = v, p.textes[i].clear();
                progres = true;
                break;
            case 3:
                p.genres[i] = 3, p.textes[i] = t;
                progres = true;
                break;
            // Rewriting is not counted as progress: two parameters defined by each other would
            // otherwise keep the loop running forever.
            case 2:
                p.textes[i] = t;
                attente = true;
                break;
            case 4:
                p.textes[i] = t;
                attente = progres = true;
                break;
            default: attente = true; break;
            }
        }
        if (!attente) break;
        // A pass that settled nothing ends the attempt: the first unresolved parameter is reported
        // and no tool is defined.
        if (!progres) {
            for (int i = 0; i < NB_PARAMETRES_OUTIL; ++i) {
                if (p.genres[i] != 2) continue;
                SignaleMessageFormat(k, 2, "%s -> %s = %s <-", TextePp(k, PP_PARAMETRES_OUTIL_IRRESOLUS),
                                     i >= 1 && i <= 12 ? MOTS_CLES[i - 1] : "?", p.textes[i].c_str());
                break;
            }
            d.familleOutilReconnue = -1;
            return 0;
        }
    }
    // Without a number from the comment or the defaults, the tool gets the number of
    // outilProgramme.
    if (!Nombre(p.genres[NUMERO_OUTIL])) {
        p.genres[NUMERO_OUTIL] = 1;
        p.valeurs[NUMERO_OUTIL] = float(d.tr.outilProgramme);
    }
    DefinitOutilParDefauts(k);
    // Only now, since DefinitOutilParDefauts still reads the family.
    d.familleOutilReconnue = -1;
    return 0;
}

int DefinitOutilParDefauts(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    const ParametresOutil& p = d.parametresOutil;
    TableOutils& t = k.outils;
    int numero = 0;
    if (!EntierSignale(k, p.valeurs[NUMERO_OUTIL], numero)) return 0;
    int i = 0;
    while (i < t.nombre && t.outils[size_t(i)].numero != numero) ++i;
    if (i >= int(t.outils.size())) return 0;
    if (i == t.nombre) ++t.nombre;
    LibereOutil(k, i);
    PrepareOutil(k, i);
    OutilAncien& o = t.outils[size_t(i)];
    o.numero = numero;
    PrepareOutilProgramme(k, numero);
    const int famille = d.familleOutilReconnue;
    // Tool kind by family: 1 to 3, the ball, flat and corner radius mills, share kind 1, apt5 is
    // 7, drills 2 and taps 3.
    static const int genres[7] = {0, 1, 1, 1, 7, 2, 3};
    // Family 0 stops here: its entry is prepared and numbered but gets no kind or dimensions.
    if (famille < 1 || famille > 6) return 0;
    o.genre = genres[famille];
    auto V = [&](int n) { return p.valeurs[n]; };
    // The tool table's fields: radius and corner radius; cutting and total length; the
    // reference and the holder name; the holder height in both gauges; the half nose angle,
    // the side angle and the half shank diameter; the pitch field (a tap's pitch, else the
    // half nose angle).
    o.rayon = V(DIAMETRE) / 2.0f;
    o.rayonCoin = V(RAYON_COIN);
    o.champ05 = V(LONGUEUR_COUPE);
    o.champ06 = V(LONGUEUR_TOTALE);
    SansGuillemets(o.reference, p.textes[REFERENCE]);
    SansGuillemets(o.reference2, p.textes[PORTE_OUTIL]);
    o.jauge1 = o.jauge2 = V(HAUTEUR_PORTE);
    o.champ13 = V(ANGLE_POINTE) / 2.0f;
    o.champ14 = V(ANGLE_COTE);
    o.champ17 = V(DIAMETRE_QUEUE) / 2.0f;
    o.champ09 = famille == 6 ? V(PAS_TARAUD) : V(ANGLE_POINTE) / 2.0f;
    o.geometriesFaites = false;
    return 0;
}
