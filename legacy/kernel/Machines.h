#pragma once
// The machine list of the older kernel (at most 50 machines that the set-up declares), the
// classes of machine kinds, the origins a machine offers, the set-up description file and the
// small text routines of the set-up readers.
#include <string>

struct NoyauAncien;

constexpr int NB_MACHINES_LISTE = 50;
constexpr int NB_SLOTS_MODES = 17;

struct EntreeMachine {
    std::string nom;
    std::string controleur; // at most 39 characters
    std::string dossier;
    int genre = 3;
    int numerotation = 1; // 4: origins of three digits
    int codeControleur = 1;
    std::string chemin1;
    std::string chemin2;
    std::string fichierVariables;
    std::string dossierMacros;
    int nbOrigines = 0; // declared origin count
};

struct MachineListe {
    EntreeMachine entrees[NB_MACHINES_LISTE];
    int nombre = 0;
    int courante = 0;
    int modes[NB_SLOTS_MODES] = {};
};

void InitialiseMachine(NoyauAncien& k, int n);
void AjouteMachine(NoyauAncien& k, const char* ligne, int genre);
void LibereMachines(NoyauAncien& k);
int ClasseMachine(NoyauAncien& k);
int TypeMachine(NoyauAncien& k);
int TypeMachineAutre(NoyauAncien& k);
EntreeMachine& MachineCourante(NoyauAncien& k);
int ModeAffichageDeTexte(NoyauAncien& k, const char* texte);
int ModeAffichageTous(NoyauAncien& k, int valeur);
// Texts are written into the caller's strings (one per value).
int ListeOrigines(NoyauAncien& k, int mode, int* nombre, int* valeurs, std::string* textes);
int EcritDescriptionReglage(NoyauAncien& k);
void DossierMacros(NoyauAncien& k);
int SigneAxeDeTexte(const char* texte);
// The next comma field of a set-up line from *position, at most 20 characters: sortie holds
// 21 bytes; *position passes the comma.
void LitChampCourt(const char* texte, int* position, char* sortie);
int TronqueChiffres(char* texte, int n);
int LitPositionStation(NoyauAncien& k, const char* texte);
int EchangeValeursObjets(NoyauAncien& k);
