#include "apps/CATIAOVN/DialogueTerminal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "apps/CATIAOVN/AccesModele.h"
#include "apps/CATIAOVN/CatalogueCatia.h"
#include "apps/CATIAOVN/EcrivainCatia.h"
#include "apps/CATIAOVN/FenetreCatiaovn.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "platform/cad/InterfaceCatiaV4.h"
#include "platform/win32/WinFile.h"

namespace {

constexpr size_t kLigneMax = 79;

// A line of the standard input, without its newline; empty at the end.
std::string LitLigne(size_t maximum)
{
    std::string ligne;
    if (!std::getline(std::cin, ligne)) return {};
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.size() > maximum) ligne.resize(maximum);
    return ligne;
}

bool Non(const std::string& reponse) { return !reponse.empty() && (reponse[0] == 'n' || reponse[0] == 'N'); }

std::string SansBlancs(std::string t)
{
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

bool Lisible(const std::string& chemin)
{
    FILE* f = WinFopen(chemin.c_str(), "r");
    if (f) std::fclose(f);
    return f != nullptr;
}

// The command file: output name, CATIA file name, model name; false (and the status) when it
// cannot be read.
struct Commandes {
    std::string sortie, fichier, modele;
};

bool LitCommandes(const std::string& nom, Commandes& c)
{
    std::ifstream f(CheminHote(nom.c_str()).c_str());
    if (!f) {
        std::printf(" %s : %s \n", g_str(10), nom.c_str());
        return false;
    }
    std::string lignes[4];
    const int messages[4] = {11, 12, 12, 13};
    for (int i = 0; i < 4; ++i) {
        if (!std::getline(f, lignes[i])) {
            std::printf(" %s \n", g_str(messages[i]));
            return false;
        }
        if (!lignes[i].empty() && lignes[i].back() == '\r') lignes[i].pop_back();
        // A field longer than the line the dialogue reads is refused, not cut.
        if (lignes[i].size() > kLigneMax) {
            std::printf(" %s : %s (%d)\n", g_str(10), nom.c_str(), i + 1);
            return false;
        }
    }
    c.sortie = SansBlancs(lignes[0]);
    for (int i : {1, 2}) {
        c.fichier = SansBlancs(lignes[i]);
        for (char& x : c.fichier)
            if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
    }
    c.modele = lignes[3];
    return true;
}

} // namespace

std::string model_dir()
{
    const char* modele = std::getenv("XHMODEL");
    const char* chemin = std::getenv("XHMPATH");
    if (modele) return std::string(modele) + "/";
    if (chemin) return std::string(chemin) + "/";
    return "./";
}

std::string i_extension(const std::string& nom, const char* extension, int mode)
{
    const size_t n = std::strlen(extension);
    const bool finit = nom.size() > n && nom.compare(nom.size() - n, n, extension) == 0;
    if (mode >= 1) return finit ? nom : nom + extension;
    return finit ? nom.substr(0, nom.size() - n) : nom;
}

int OuvreSessionCatia(bool afficheErreur)
{
    catgeo();
    char blancs[3][8];
    std::memset(blancs, ' ', sizeof blancs);
    const char* groupe = std::getenv("GRP");
    const char* utilisateur = std::getenv("LOGNAME");
    int erreur = 0;
    glogon(blancs[0], blancs[1], blancs[2], groupe ? groupe : "", utilisateur ? utilisateur : "", &erreur);
    if (erreur && afficheErreur) gilerr(&erreur);
    return erreur;
}

int quel_choix(const std::vector<std::string>& table, const char* titre)
{
    std::printf("\n       %s  \n\n", titre);
    for (size_t i = 0; i < table.size(); ++i) std::printf("%3d : %s \n", int(i + 1), table[i].c_str());
    std::printf("\n");
    for (;;) {
        std::printf("  %s :", g_str(20));
        std::fflush(stdout);
        if (!std::cin) return -1;
        const std::string r = LitLigne(80);
        char* fin = nullptr;
        const long n = std::strtol(r.c_str(), &fin, 10);
        if (fin != r.c_str() && n >= 0 && n <= long(table.size())) {
            std::printf("\n");
            return int(n) - 1;
        }
        if (!std::cin) return -1;
    }
}

int oldMain(int argc, char** argv)
{
    std::string commandes;
    for (int i = 0; i + 1 < argc; ++i)
        if (std::strncmp(argv[i], "-x", 2) == 0) commandes = argv[i + 1];
    const bool batch = !commandes.empty();
    Commandes c;
    if (batch && !LitCommandes(commandes, c)) return 1;
    OuvreSessionCatia(true);
    std::printf("\n\n\n %s \n\n\n", g_str(1));
    int statut = 0;
    for (;;) {
        // 1 to 4: the output file.
        std::string nom = c.sortie;
        if (!batch) {
            std::printf("\n\n\n %s :", g_str(2));
            std::fflush(stdout);
            nom = LitLigne(80);
            if (!std::cin) return statut;
        }
        const std::string chemin = model_dir() + i_extension(nom, ".bin", 1);
        std::printf(" %s :  %s \n", g_str(14), chemin.c_str());
        if (!batch && Lisible(chemin)) {
            std::printf(" %s ", g_str(15));
            std::fflush(stdout);
            if (Non(LitLigne(10))) continue;
        }
        bool lu = false;
        if (!CreeSortie(chemin)) {
            // The loader goes by the status: no output is a failure.
            std::printf(" %s \n", g_str(16));
            statut = 1;
        } else {
            EcritEntete();
            // 6 and 7: the CATIA file.
            list_file();
            int choix = -1;
            if (batch) {
                for (int i = 0; i < file_nbr; ++i)
                    if (file_nom[size_t(i)].compare(0, c.fichier.size(), c.fichier) == 0) choix = i;
                if (choix < 0) {
                    std::printf(" File %s %s\n", c.fichier.c_str(), g_str(17));
                    FermeSortie();
                    return 1;
                }
            } else {
                choix = quel_choix(file_nom, g_str(3));
            }
            if (choix >= 0) {
                std::printf(" %s : %s \n", g_str(7), file_nom[size_t(choix)].c_str());
                file_ddcou = file_ddn[size_t(choix)];
                file_dscou = file_nom[size_t(choix)];
                // 8: the model.
                bool modele = true;
                if (batch) {
                    model_cou = c.modele;
                } else {
                    list_model();
                    if (model_nbr == 0) {
                        std::printf(" %s\n", g_str(18));
                        modele = false;
                    } else {
                        const int m = quel_choix(model_nom, g_str(4));
                        modele = m >= 0;
                        if (modele) model_cou = model_nom[size_t(m)];
                    }
                }
                if (modele) {
                    std::printf(" %s %s \n", g_str(19), model_cou.c_str());
                    // 9 and 10: the model read, its planes and the chosen filters.
                    int erreur = 0;
                    lire_model(erreur);
                    if (erreur == 0) {
                        lu = true;
                        lect_axis();
                        EcritEntete();
                        list_filtre();
                        if (batch) {
                            filtre_cou = filtre_nom[0];
                            filtre_adc = filtre_adr[0];
                            std::printf(" %s : %s \n", g_str(7), filtre_cou.c_str());
                            app_filtre();
                            lect_entity();
                        } else {
                            for (int k = 1; k <= filtre_nbr; ++k) {
                                char titre[128];
                                std::snprintf(titre, sizeof titre, "%s : %d ", g_str(6), k);
                                const int f = quel_choix(filtre_nom, titre);
                                if (f < 0) break;
                                filtre_cou = filtre_nom[size_t(f)];
                                filtre_adc = filtre_adr[size_t(f)];
                                std::printf(" %s : %s \n", g_str(7), filtre_cou.c_str());
                                app_filtre();
                                lect_entity();
                                EcritEntete();
                                if (f == 0) break;
                            }
                        }
                    }
                }
            }
            // 11: the model out of the session.
            if (lu) {
                int erreur = 0;
                gimdel(&NUM_M, &erreur);
                mnum = 0;
            }
            FermeSortie();
            // A file that could not be written whole is said so.
            if (EcritureEchouee()) {
                std::printf(" %s %s\n", g_str(16), chemin.c_str());
                statut = 1;
            }
        }
        // 12: another model?
        if (batch) return statut;
        std::printf(" %s ?", g_str(9));
        std::fflush(stdout);
        const std::string r = LitLigne(10);
        if (!std::cin || Non(r)) return statut;
    }
}

int ExecuteCatiaovn(int argc, char** argv)
{
    message_main(CatalogueDecodeur(), "catiav4.text");
    mnum = 0;
    IsIhm_g = 0;
    if (argc < 2) {
        OuvreSessionCatia(false);
        return lanceIhm(argc, argv);
    }
    if (std::strncmp(argv[1], "-0", 2) == 0) return oldMain(argc - 1, argv + 1);
    if (std::strncmp(argv[1], "-inCATIA", 8) == 0) return lanceIhmCAT(argc, argv);
    return 0;
}
