#pragma once
// Configurations of the older kernel: its working state saved as a set of files of one base
// name in the configuration folder (N.cnf the main file, N.out the tool table, N.var the
// variables, N.col and N.tl beside them), the paths and the current name, the configuration
// menu (choose, show, delete, save as, the check settings, the external interface program, the
// environment form), and the main file's four sections of "key = values" lines, whose keys are
// texts of the menu message file, with their writers and readers.
#include <cstdio>
#include <string>
#include <vector>

struct NoyauAncien;
struct ItemCommande;

struct EtatConfiguration {
    std::string nom = "config";     // the current configuration, relative to its folder, no extension
    std::string programmeInterface; // the external interface program (empty: none)
    int optionI = 0;
    int secondeFenetre = 0;
    float repereVue[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    struct Entree {
        int utilise = 0, valeur = 0;
    } tables[3][50];
    int mode10762 = 0; // 0, 1, or 2 (then the twenty flags)
    int drapeaux[20] = {};
    int modeAffichage = 0, itn = 0;
    float angleTournage = 0.0f;
    int limiteEntier = 0;
    float limites1570[2] = {-1, -1};
    float limites1571[4] = {};
    float limites1572[5] = {};
    float limites1573[5] = {};
    int dix[10] = {};
    // The tape.
    int basculeBande = 0, drapeauBande = 0;
    int genreBande = 0;
    std::string bande; // relative to the tape folder of its kind
    int enregistrement = 0;
    // Frames and display.
    std::string nomTexte;
    struct Repere {
        int utilise = 0;
        float f = 0.0f;
        float douze[12] = {};
    } reperes[2][14];
    int valeur762 = 0;
    int onze[11] = {};
    int deux1479[2] = {};
    int huit764[8] = {}, huit765[8] = {}, sept766[7] = {};
    std::vector<int> usages;  // the tools' usage marks (negative: listed under 769)
    std::vector<int> marques; // the kernel's list of marks (0: listed under 770)
    float valeurs810[3] = {};
    int lectures = 0; // refreshes of the readout after a frames reading
};

// Paths.
int DossierConfig(NoyauAncien& k, std::string& out);
void DossierConfigAbsolu(NoyauAncien& k, std::string& out);
void NomRelatifConfig(NoyauAncien& k, std::string& out, const char* chemin);
void CheminConfig(NoyauAncien& k, std::string& out, const char* nom);
void DossierConfigCourante(NoyauAncien& k, std::string& out);
void CheminConfigCourante(NoyauAncien& k, std::string& out, const char* nom);
int NoteNomConfig(NoyauAncien& k, const char* nom);
void NomsImage(NoyauAncien& k, const char* nom);

// Menu.
int ChoisitConfig(NoyauAncien& k, const char* titre, int mode, std::string& chemin);
int ChargeConfig(NoyauAncien& k, const char* nom);
void AfficheConfig(NoyauAncien& k);
void SupprimeConfig(NoyauAncien& k);
void SauveConfigSous(NoyauAncien& k);
void SauveConfig(NoyauAncien& k);
// Saves the configuration under a name without a message: 0, or -1 when it was not written.
int SauveConfigNom(NoyauAncien& k, const char* nom);
void CommandeConfig(NoyauAncien& k, ItemCommande* item);
int FormeEnvironnement(NoyauAncien& k);
void VideListeTextes(NoyauAncien& k);

// The main file.
void EcritConfigGeneral(NoyauAncien& k, FILE* f);
void EcritConfigBande(NoyauAncien& k, FILE* f);
void EcritConfigVues(NoyauAncien& k, FILE* f);
void EcritConfigControle(NoyauAncien& k, FILE* f);
int LitConfigGeneral(NoyauAncien& k, FILE* f);
int LitConfigVues(NoyauAncien& k, FILE* f);
int LitConfigControle(NoyauAncien& k, FILE* f);
// The value position of a line that matches key cle (the line's key before its first "=",
// blanks removed, begins with the key's menu text); 0 when it has no "=" or does not match.
int CleConfig(NoyauAncien& k, const char* ligne, int cle);
// The next whole number of a text from *position on (what comes before its first digit is
// passed): 1 with it in *valeur, 0 when no digit is left, -1 when an int cannot hold it
// (*valeur untouched); *position goes past what was read.
int LitEntierTexte(const char* texte, int* position, int* valeur);
