#include "legacy/decoder/MacrosFichiers.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/RapportDecodeur.h"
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
    if (ligne.size() > TAILLE_LIGNE) ligne.resize(TAILLE_LIGNE);
    const size_t p = ligne.find_first_not_of(" \t");
    ligne.erase(0, p == std::string::npos ? ligne.size() : p);
    return true;
}

bool Commence(const std::string& ligne, const char* mot) { return ligne.compare(0, std::strlen(mot), mot) == 0; }

// A quoted text from p: blanks and an opening quote passed, up to a quote or the line end.
std::string TexteQuote(const std::string& ligne, size_t& p, size_t limite)
{
    while (p < ligne.size() && ligne[p] == ' ') ++p;
    if (p < ligne.size() && ligne[p] == '\'') ++p;
    std::string t;
    while (p < ligne.size() && ligne[p] != '\'' && ligne[p] != '\r' && ligne[p] != '\n') {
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
        d.lignesInserees.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) break;
        debut = fin + 1;
        if (debut == texte.size()) break;
    }
}

} // namespace

void DossierMacros(NoyauAncien& k, std::string& out)
{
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
        ++n;
        bool fin = false;
        while (Ligne(f, ligne))
            if (Commence(ligne, "ENDMACRO")) {
                fin = true;
                break;
            }
        if (!fin) break;
    }
    std::clearerr(f);
    std::fseek(f, position, SEEK_SET);
    return n;
}

int LitMacro(NoyauAncien& k, FILE* f, MacroCommande& e)
{
    std::string ligne;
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
            if (e.nbVariables >= NB_VARIABLES_MACRO) {
                SignaleMessageTxt(k, 3, TXT_MACRO_TROP_DE_VARIABLES);
                return 0;
            }
            VariableMacro& v = e.variables[e.nbVariables];
            v = VariableMacro{};
            char lettre = 0, code[32] = {}, defaut[32] = {};
            int genre = 0;
            const int lus = std::sscanf(ligne.c_str(), " VAR %c %31s %d %31s", &lettre, code, &genre, defaut);
            if (lus < 1) continue;
            v.lettre = lettre;
            v.format = lus >= 2 ? FormatParLettres(k, code) : 0;
            v.genreSaisie = genre;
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
        FILE* f = OuvreFichier(chemin.c_str(), "rb");
        if (!f) {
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
        if (!commentaire && c >= 'a' && c <= 'z') {
            const VariableMacro* v = nullptr;
            for (int j = 0; j < e.nbVariables && !v; ++j)
                if (e.variables[j].lettre == c) v = &e.variables[j];
            if (!v) {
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
            if (fin && *fin && ligne.compare(i, std::strlen(fin), fin) == 0) {
                out += "\n";
                return;
            }
            continue;
        }
        out += c;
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
    if (!e.commande.empty()) {
        DevelopLigneMacro(k, e, e.commande, out);
        Insere(k, out);
    } else {
        // The file is one of the channel's folder: a name that leaves it is refused.
        const bool nomSimple =
            e.fichier.find_first_of("/\\:") == std::string::npos && e.fichier.find("..") == std::string::npos;
        const std::string chemin = d.cfg.canaux[d.cfg.canalCourant].texte1 + e.fichier;
        FILE* f = nomSimple && !e.fichier.empty() ? OuvreFichier(chemin.c_str(), "rb") : nullptr;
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
    e.marque = -1;
    for (float& r : e.reels) r = 0.0f;
}

void LitValeurVariable(VariableMacro& v, const std::string& texte)
{
    const size_t p = texte.find_first_not_of(' ');
    const std::string t = p == std::string::npos ? "" : texte.substr(p);
    const bool nombre = !t.empty() && t.find_first_not_of("+-.0123456789E") == std::string::npos;
    if (nombre) {
        v.valeur = std::strtof(t.c_str(), nullptr);
        v.numerique = 1;
    } else {
        v.texte = t.substr(0, 16);
        v.numerique = 0;
    }
}
