/*
 * Turns a comma-separated command string into controller lines in a single pass.
 * GenereSousProgramme works on its own copy of the string with one position that NextToken moves
 * forward, so the order of calls decides whether a token is read as a command word or as an
 * argument. The first three characters of a command token choose the line format. Lines are added
 * as the pass goes, so a refusal midway leaves the earlier ones in lignes, and a caller has to
 * test the result before using them.
 */
#include "apps/Tarrow/GenerateurSousProgramme.h"

#include <cstring>

namespace {

constexpr char kParagraphe = char(0xA7);

// Parameter number of a CLS letter, 0 for any other character.
int NumeroParametre(char c)
{
    static const char kLettres[] = "GXYZBIJKFSTMRACUVW";
    static const int kNumeros[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    // strchr also matches the terminating zero, so a null character is kept out first: it would
    // give index 18, past the end of kNumeros. X stands at index 1 and gives 2.
    const char* p = c ? std::strchr(kLettres, c) : nullptr;
    return p ? kNumeros[p - kLettres] : 0;
}

} // namespace

int NextToken(std::string& texte, size_t& position, std::string& jeton, bool crochets, bool sansBlancs, size_t limite)
{
    jeton.clear();
    bool nonVide = false, guillemets = false, exclamation = false, trop = false;
    int parentheses = 0;
    // Characters past the limit are dropped but the scan goes on, so position still ends behind
    // the whole token when -1 is returned.
    auto copie = [&](char c) {
        if (jeton.size() < limite)
            jeton += c;
        else
            trop = true;
    };
    while (position < texte.size()) {
        char c = texte[position];
        // The byte is rewritten in place and position stays, so the next turn reads it as a quote.
        if (c == kParagraphe) {
            texte[position] = '"';
            continue;
        }
        ++position;
        // In bracket mode parentheses stays 0 and each comma cuts. Outside it, "A(1,2)" is held
        // together because the count is 1 at the comma.
        if (c == ',' && parentheses == 0) break;
        if (c == ' ') {
            if (!sansBlancs || guillemets || exclamation) copie(c);
        } else if (c == '!') {
            copie(c);
            exclamation = true;
        } else if (c == '"') {
            copie(c);
            guillemets = !guillemets;
        } else if (c == '(') {
            copie(crochets ? '[' : c);
            if (!crochets) ++parentheses;
        } else if (c == ')') {
            copie(crochets ? ']' : c);
            if (!crochets && parentheses > 0) --parentheses;
        } else {
            copie(c);
            nonVide = true;
        }
    }
    if (trop) return -1;
    return nonVide ? 1 : 0;
}

std::string ConvertitCls(const std::string& valeur)
{
    std::string r;
    for (char c : valeur) {
        const int n = NumeroParametre(c);
        if (n)
            r += "[P" + std::to_string(n) + "]=";
        else
            r += c;
    }
    return r;
}

bool GenereSousProgramme(std::string texte, std::string& lignes, std::string& erreur)
{
    lignes.clear();
    // Every line written is one block of the controller: a line break inside the string would
    // turn the rest of a comment or a value into a block of its own.
    if (texte.find_first_of("\r\n") != std::string::npos) {
        erreur = " ***ERREUR***  saut de ligne dans la chaine a decoder\n";
        return false;
    }
    size_t position = 0;
    std::string jeton;
    auto trop = [&](size_t limite) {
        erreur = " ***ERREUR***  mot de plus de " + std::to_string(limite) + " caracteres dans: " + texte + "\n";
        return false;
    };
    // The following tokens of a command, each through its line format, up to the first
    // that gives 0.
    auto suite = [&](bool sansBlancs, const char* avant, const char* apres) {
        // A 0 means an empty token or the end of the string. In "INV,X,,ENS" the empty token hands
        // ENS back to the outer loop as a command; in "INV,X,ENS" it would be one more G51
        // argument.
        for (;;) {
            const int r = NextToken(texte, position, jeton, true, sansBlancs);
            if (r < 0) return false;
            if (r == 0) return true;
            lignes += avant + jeton + apres;
        }
    };
    for (;;) {
        const int r = NextToken(texte, position, jeton, true, true);
        if (r < 0) return trop(kLongueurJetonMax);
        const std::string commande = jeton.substr(0, 3);
        bool ok = true;
        if (commande == "MSG") {
            ok = suite(false, "!", "\n");
        } else if (commande == "INV") {
            ok = suite(true, "G51 ", "\n");
        } else if (commande == "PGM") {
            ok = suite(true, "%\n{", "}\n");
        } else if (commande == "DFS") {
            ok = suite(true, "G75 ", "\n");
        } else if (commande == "ENS") {
            lignes += "G76 L0\n";
        } else if (commande == "CLS") {
            if (NextToken(texte, position, jeton, true, true, kLongueurClsMax) < 0) return trop(kLongueurClsMax);
            const std::string valeur = ConvertitCls(jeton);
            // A letter grows to five or six characters, so the length is tested again after
            // conversion: 51 X make 255 and pass, 52 make 260 and are refused.
            if (valeur.size() > size_t(kLongueurClsMax)) return trop(kLongueurClsMax);
            lignes += "G77 " + valeur + "\n";
        } else if (r != 0) {
            lignes += "!not decoded: " + jeton + " in (" + texte + ")\n";
        }
        // A token of spaces, quotes or brackets only is passed over.
        if (!ok) return trop(kLongueurJetonMax);
        // Tested after the token is handled, so an empty string goes round once and writes
        // nothing.
        if (position >= texte.size()) break;
    }
    return true;
}
