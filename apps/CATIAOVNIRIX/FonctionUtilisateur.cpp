#include "apps/CATIAOVNIRIX/FonctionUtilisateur.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "apps/CATIAOVN/ContexteFonction.h"
#include "platform/cad/ChampsCatia.h"
#include "platform/cad/InterfaceCatiaV4.h"

extern char** environ;

namespace {

// The current state read from CATIA; kept between calls, as CATIA keeps the library loaded.
constexpr int kFiltresTable = 80;
std::string file_ddcou, file_dscou, model_cou, filtre_cou;
std::vector<std::string> filtre_nom;
std::vector<int> filtre_adr;
int filtre_nbr = 0;
int filtre_adc = 0;
int NUM_M = 1;

const char kTypeModele[8] = "MODEL  ";

// The interface's codes for a session without a current model.
constexpr int kSansModeleCourant = 210, kSansModeleCourantLu = 211;
bool SansModeleCourant(int erreur) { return erreur == kSansModeleCourant || erreur == kSansModeleCourantLu; }

void interceptErreur(int code) { gilerr(&code); }

int list_filtre()
{
    const int erreur = ListeFiltresModele(NUM_M, kFiltresTable, filtre_nom, filtre_adr);
    filtre_nbr = int(filtre_nom.size());
    if (erreur == kFiltresTablePleine)
        std::printf(" The model has more than %d filters: it cannot be handed to CATIAOVN.\n", kFiltresTable - 1);
    return erreur;
}

int lirecourant()
{
    char ddn[8], nom[80];
    int erreur = 0;
    gimnam(&NUM_M, ddn, nom, &erreur);
    // No current model is no error: the caller opens the decoder's full window instead.
    if (SansModeleCourant(erreur)) return erreur;
    if (erreur) {
        interceptErreur(erreur);
        return erreur;
    }
    file_ddcou = TexteCatia(ddn, 8);
    model_cou = TexteCatia(nom, 80);
    gifdsn(kTypeModele, ddn, nom, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return erreur;
    }
    file_dscou = TexteCatia(nom, 80);
    erreur = list_filtre();
    if (erreur == kFiltresTablePleine) return erreur;
    if (erreur) {
        interceptErreur(erreur);
        return erreur;
    }
    int genre = 0, montrees[255] = {};
    gircfi(&NUM_M, &genre, montrees, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return erreur;
    }
    if (genre == 1) filtre_cou = "ALL";
    if (genre == 2) filtre_cou = "CURRENT";
    if (genre == 3) filtre_cou = "NONE";
    if (genre != 0) return 0;
    // The first named filter that shows exactly the layers shown.
    for (int i = 1; i < filtre_nbr; ++i) {
        int couches[255] = {};
        girfil(&NUM_M, &filtre_adr[size_t(i)], couches, &erreur);
        if (erreur) {
            interceptErreur(erreur);
            return erreur;
        }
        bool egales = true;
        for (int c = 1; c <= 254; ++c) egales = egales && couches[c] == montrees[c];
        if (!egales) continue;
        filtre_adc = filtre_adr[size_t(i)];
        char nomFiltre[80];
        int longueur = 0;
        giride(&NUM_M, &filtre_adc, &longueur, nomFiltre, &erreur);
        if (erreur) {
            interceptErreur(erreur);
            return erreur;
        }
        filtre_cou = TexteCatia(nomFiltre, size_t(std::min(std::max(longueur, 0), 80)));
        return 0;
    }
    return 0;
}

// Starts a program with its arguments; its process, or -1 (the reason printed).
pid_t Lance(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int e = ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (e != 0) {
        std::printf("Impossible to start %s : %s\n", argv[0], std::strerror(e));
        return -1;
    }
    return pid;
}

// Waits for the program's end; its wait status, or -1 when it was not started.
int Attend(pid_t pid)
{
    int statut = 0;
    for (;;) {
        if (pid <= 0) return -1;
        if (::waitpid(pid, &statut, 0) == pid) return statut;
        if (errno != EINTR) return -1;
    }
}

// Runs the decoder and waits for it; an end other than a normal one is said, as nothing else
// would show it in CATIA (a crash prints nothing without a shell).
void LanceDecodeur(const std::vector<std::string>& arguments)
{
    const int statut = Attend(Lance(arguments));
    if (statut < 0) return;
    if (WIFSIGNALED(statut))
        std::printf("%s ended by the signal %d (%s)\n", arguments[0].c_str(), WTERMSIG(statut),
                    strsignal(WTERMSIG(statut)));
    else if (WIFEXITED(statut) && WEXITSTATUS(statut) != 0)
        std::printf("%s ended with the code %d\n", arguments[0].c_str(), WEXITSTATUS(statut));
}

// The value of a variable that names a program or folder by an absolute path; empty (the
// reason printed) otherwise.
std::string CheminAbsolu(const char* variable)
{
    const char* v = std::getenv(variable);
    if (!v || !*v) {
        std::printf("Variable $%s not defined", variable);
        return {};
    }
    if (*v != '/') {
        std::printf("Variable $%s is not an absolute path: %s\n", variable, v);
        return {};
    }
    return v;
}

void EcritContexte(const std::string& chemin, const std::string& texte)
{
    std::string raison;
    if (!EcritParTemporaire(chemin, texte, raison))
        std::printf("Impossible to create the file : %s (%s)\n", chemin.c_str(), raison.c_str());
}

void Decodeur(const std::string& dossier)
{
    catgeo();
    const std::string chemin = CheminContexteFonction();
    std::printf(" \n");
    std::printf(" fichier : %s \n", chemin.c_str());
    std::printf(" \n");
    // The file is made new (empty) before CATIA is read, so that a failure never leaves the
    // context of an earlier call.
    std::string raison;
    if (!EcritParTemporaire(chemin, std::string(), raison)) {
        std::printf("Impossible to create the file : %s\n", chemin.c_str());
        return;
    }
    const std::string programme = dossier + "/CATIAOVN";
    const int resultat = lirecourant();
    if (SansModeleCourant(resultat)) {
        std::printf("%s\n", programme.c_str());
        std::fflush(stdout);
        LanceDecodeur({programme});
        return;
    }
    if (resultat != 0) return;
    ContexteFonction c;
    c.fichier = file_dscou;
    c.modele = model_cou;
    c.filtre = filtre_cou;
    c.ddn = file_ddcou;
    c.filtres = filtre_nom;
    EcritContexte(chemin, TexteContexteFonction(c));
    std::printf("\n%s -inCATIA\n", programme.c_str());
    std::fflush(stdout);
    LanceDecodeur({programme, "-inCATIA"});
}

} // namespace

void catiaovn(int* mode)
{
    const char* variables[] = {"CATIAOVNPATH", "HOME", "USER"};
    for (const char* v : variables)
        if (!std::getenv(v)) {
            std::printf("Variable $%s not defined", v);
            std::fflush(stdout);
            return;
        }
    if (*mode == 1) {
        const std::string programme = CheminAbsolu("NCSTART");
        if (programme.empty()) return;
        // Not waited for: a thread of ours collects its end.
        const pid_t pid = Lance({programme});
        if (pid > 0) std::thread([pid] { Attend(pid); }).detach();
    } else if (*mode == 2) {
        const std::string dossier = CheminAbsolu("CATIAOVNPATH");
        if (!dossier.empty()) Decodeur(dossier);
    }
    std::fflush(stdout);
}

void copymodel_pour_ovn(char* nom)
{
    catgeo();
    char ddn[8], nouveau[80];
    ChampCatia(ddn, 8, file_ddcou);
    ChampCatia(nouveau, 80, "TMPOVN" + std::string(nom, strnlen(nom, 74)));
    int erreur = 0;
    gimwri(&NUM_M, ddn, nouveau, &erreur);
    if (erreur) interceptErreur(erreur);
}

void delmodel(char* nom)
{
    catgeo();
    char ddn[8], champ[80], courant[80];
    ChampCatia(ddn, 8, file_ddcou);
    ChampCatia(champ, 80, std::string(nom, strnlen(nom, 80)));
    int erreur = 0, taille = 0;
    gifdel(ddn, champ, &erreur);
    if (erreur) {
        interceptErreur(erreur);
        return;
    }
    ChampCatia(courant, 80, model_cou);
    gimsiz(&NUM_M, &taille, &erreur);
    gimrea(&NUM_M, ddn, courant, &erreur);
    if (erreur) interceptErreur(erreur);
}
