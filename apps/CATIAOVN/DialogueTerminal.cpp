/*
 * Leads the user, or a command file, from an output name to a CATIA file, a model and filters,
 * then has the model decoded into that output. Each turn of the loop in oldMain opens an output,
 * works through the shared SessionCatia record and closes the output again. Choices travel as
 * indexes: quel_choix returns a position in a table of names, which oldMain also uses in the
 * parallel table of addresses. The output is kept only if a model was read, and a failure in one
 * turn stays in the exit status of the whole run.
 */
#include "apps/CATIAOVN/DialogueTerminal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "apps/CATIAOVN/AccesModele.h"
#include "apps/CATIAOVN/EcrivainCatia.h"
#include "platform/cad/InterfaceCatiaV4.h"
#include "platform/win32/WinFile.h"

namespace {

// Longest line accepted in a command file: 79 characters pass, 80 are refused.
constexpr size_t kLigneMax = 79;

// A line of the standard input, without its newline; empty at the end.
std::string LitLigne(size_t maximum)
{
    std::string ligne;
    // An empty result can also be a blank line, so callers test std::cin afterwards to recognise
    // the end. A last line without a newline is still returned, because getline then sets eofbit
    // but not failbit.
    if (!std::getline(std::cin, ligne)) return {};
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // The whole line has already been consumed, so the part cut off cannot turn up as the answer
    // to the next question.
    if (ligne.size() > maximum) ligne.resize(maximum);
    return ligne;
}

// Looks at the first character alone: an empty answer, or one that starts with a space, counts as
// yes.
bool Non(const std::string& reponse) { return !reponse.empty() && (reponse[0] == 'n' || reponse[0] == 'N'); }

std::string SansBlancs(std::string t)
{
    // Inner spaces go too, so "A B" becomes "AB"; tabs stay.
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

// The command file: output name, CATIA file name, model name; false (and the status) when it
// cannot be read.
struct Commandes {
    std::string sortie, fichier, modele;
};

bool LitCommandes(SessionCatia& s, const std::string& nom, Commandes& c)
{
    std::ifstream f(CheminHote(nom.c_str()).c_str());
    if (!f) {
        std::printf(" %s : %s \n", s.Texte(10), CheminHote(nom.c_str()).c_str());
        return false;
    }
    // All four lines must be present: the output name, two lines for the CATIA file name, then the
    // model name. A missing line is reported by the message at its own index.
    std::string lignes[4];
    const int messages[4] = {11, 12, 12, 13};
    for (int i = 0; i < 4; ++i) {
        if (!std::getline(f, lignes[i])) {
            std::printf(" %s \n", s.Texte(messages[i]));
            return false;
        }
        if (!lignes[i].empty() && lignes[i].back() == '\r') lignes[i].pop_back();
        // A field longer than the line the dialogue reads is refused, not cut.
        if (lignes[i].size() > kLigneMax) {
            std::printf(" %s : %s (%d)\n", s.Texte(10), nom.c_str(), i + 1);
            return false;
        }
    }
    c.sortie = SansBlancs(lignes[0]);
    // The second turn overwrites the first, so fichier ends up with the third line. It is put in
    // capitals because oldMain compares it with the listed names case by case.
    for (int i : {1, 2}) {
        c.fichier = SansBlancs(lignes[i]);
        for (char& x : c.fichier)
            if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
    }
    // Unlike the other fields, the model name keeps its spaces and its case.
    c.modele = lignes[3];
    return true;
}

} // namespace

// Entries are shown from 1 but returned from 0: typing 3 returns 2, and typing 0 returns -1, which
// means none. Any other answer asks again.
int quel_choix(SessionCatia& s, const std::vector<std::string>& table, const char* titre)
{
    std::printf("\n       %s  \n\n", titre);
    for (size_t i = 0; i < table.size(); ++i) std::printf("%3d : %s \n", int(i + 1), table[i].c_str());
    std::printf("\n");
    for (;;) {
        std::printf("  %s :", s.Texte(20));
        std::fflush(stdout);
        if (!std::cin) return -1;
        const std::string r = LitLigne(80);
        char* fin = nullptr;
        const long n = std::strtol(r.c_str(), &fin, 10);
        // The test on fin rejects a line without a number, which strtol would otherwise turn into
        // 0, the answer for none. A number too large for a long comes back as LONG_MAX and fails
        // the range test.
        if (fin != r.c_str() && n >= 0 && n <= long(table.size())) {
            std::printf("\n");
            return int(n) - 1;
        }
        // At the end of the input LitLigne returns at once with nothing, so without this exit the
        // question would repeat for ever.
        if (!std::cin) return -1;
    }
}

int oldMain(SessionCatia& s, int argc, char** argv)
{
    std::string commandes;
    // The bound leaves room for the value: "-x" as the last argument is ignored. If the option is
    // repeated, the last one counts.
    for (int i = 0; i + 1 < argc; ++i)
        if (std::strncmp(argv[i], "-x", 2) == 0) commandes = CheminArgument(argv[i + 1]).str();
    const bool batch = !commandes.empty();
    Commandes c;
    if (batch && !LitCommandes(s, commandes, c)) return 1;
    OuvreSessionCatia(true);
    std::printf("\n\n\n %s \n\n\n", s.Texte(1));
    // Set to 1 by a failure and not cleared by a later model that succeeds.
    int statut = 0;
    for (;;) {
        // 1 to 4: the output file.
        std::string nom = c.sortie;
        if (!batch) {
            std::printf("\n\n\n %s :", s.Texte(2));
            std::fflush(stdout);
            nom = LitLigne(80);
            if (!std::cin) return statut;
        }
        const std::string chemin = model_dir() + i_extension(nom, ".bin", 1);
        std::printf(" %s :  %s \n", s.Texte(14), chemin.c_str());
        // Must come before CreeSortie, while refusing still costs nothing; a refusal goes back to
        // the output name. A batch run replaces the file without asking.
        if (!batch && SortieExiste(chemin)) {
            std::printf(" %s ", s.Texte(15));
            std::fflush(stdout);
            if (Non(LitLigne(10))) continue;
        }
        // Decides at the end of the turn whether the new file takes the output's name.
        bool lu = false;
        if (!CreeSortie(s, chemin)) {
            // The loader goes by the status: no output is a failure.
            std::printf(" %s \n", s.Texte(16));
            statut = 1;
        } else {
            EcritEntete(s);
            // 6 and 7: the CATIA file.
            list_file(s);
            int choix = -1;
            if (batch) {
                // Matches on the beginning of the name and does not stop at the first hit: with
                // PART1 and PART2 listed in that order, "PART" selects PART2.
                for (int i = 0; i < s.file_nbr; ++i)
                    if (s.file_nom[size_t(i)].compare(0, c.fichier.size(), c.fichier) == 0) choix = i;
                if (choix < 0) {
                    std::printf(" File %s %s\n", c.fichier.c_str(), s.Texte(17));
                    // This return skips the common close below, so the output has to be dropped
                    // here.
                    FermeSortie(s, false);
                    return 1;
                }
            } else {
                choix = quel_choix(s, s.file_nom, s.Texte(3));
            }
            if (choix >= 0) {
                std::printf(" %s : %s \n", s.Texte(7), s.file_nom[size_t(choix)].c_str());
                s.file_ddcou = s.file_ddn[size_t(choix)];
                s.file_dscou = s.file_nom[size_t(choix)];
                // 8: the model.
                bool modele = true;
                if (batch) {
                    // Taken as given, without a look at a list of models; lire_model reports
                    // whether it can be read.
                    s.model_cou = c.modele;
                } else {
                    list_model(s);
                    if (s.model_nbr == 0) {
                        std::printf(" %s\n", s.Texte(18));
                        modele = false;
                    } else {
                        const int m = quel_choix(s, s.model_nom, s.Texte(4));
                        modele = m >= 0;
                        if (modele) s.model_cou = s.model_nom[size_t(m)];
                    }
                }
                if (modele) {
                    std::printf(" %s %s \n", s.Texte(19), s.model_cou.c_str());
                    // 9 and 10: the model read, its planes and the chosen filters.
                    int erreur = 0;
                    lire_model(s, erreur);
                    if (erreur == 0) {
                        // Set before any filter is chosen: leaving the filter question at once
                        // still keeps the file, with what was written up to there.
                        lu = true;
                        lect_axis(s);
                        EcritEntete(s);
                        list_filtre(s);
                        if (batch) {
                            // A batch run applies just the first filter of the list.
                            s.filtre_cou = s.filtre_nom[0];
                            s.filtre_adc = s.filtre_adr[0];
                            std::printf(" %s : %s \n", s.Texte(7), s.filtre_cou.c_str());
                            app_filtre(s);
                            lect_entity(s);
                        } else {
                            // At most filtre_nbr filters are applied, each followed by a header
                            // record. Typing 0 gives f = -1 and stops before anything is applied;
                            // typing 1 gives f = 0, which is applied and then ends the loop.
                            for (int k = 1; k <= s.filtre_nbr; ++k) {
                                char titre[128];
                                std::snprintf(titre, sizeof titre, "%s : %d ", s.Texte(6), k);
                                const int f = quel_choix(s, s.filtre_nom, titre);
                                if (f < 0) break;
                                s.filtre_cou = s.filtre_nom[size_t(f)];
                                s.filtre_adc = s.filtre_adr[size_t(f)];
                                std::printf(" %s : %s \n", s.Texte(7), s.filtre_cou.c_str());
                                app_filtre(s);
                                lect_entity(s);
                                EcritEntete(s);
                                if (f == 0) break;
                            }
                        }
                    } else {
                        // The model could not be read: the file holds only its head.
                        statut = 1;
                    }
                }
            }
            // 11: the model out of the session.
            if (lu) {
                int erreur = 0;
                gimdel(&s.NUM_M, &erreur);
                s.mnum = 0;
            }
            // Without a model read the file of that name stays as it was: a file of heads
            // would replace it.
            FermeSortie(s, lu);
            // A file that could not be written whole is said so.
            if (EcritureEchouee(s)) {
                // Tested after FermeSortie because the close itself can fail and raise the same
                // mark.
                std::printf(" %s %s\n", s.Texte(16), chemin.c_str());
                statut = 1;
            }
        }
        // 12: another model?
        if (batch) return statut;
        std::printf(" %s ?", s.Texte(9));
        std::fflush(stdout);
        const std::string r = LitLigne(10);
        if (!std::cin || Non(r)) return statut;
    }
}
