#pragma once
// The tool commands of the older kernel: the tool menu (load, pick the window, modify, add,
// delete, save, the automatic tool mode), the tool list of the table in which the current
// window's tool is picked, the kind pickers, the tool parameter form whose fields follow the
// tool's kind, and the description and sketch of the current window's tool.
#include <string>
#include <vector>

struct NoyauAncien;
struct ItemCommande;

// An outline of a tool (x, y, z points as polylines of one run), with its box.
struct ContourOutil {
    bool construit = false;
    std::vector<float> points;
    float min[3] = {0, 0, 0}, max[3] = {0, 0, 0};
};

struct EtatCommandesOutils {
    int liste = -1; // the list handle
    int imbrication = 0;
    std::string titre;
    std::vector<std::string> entrees;
    int modeAuto = 0;
    std::string defautsAuto;
    int redessins = 0;
    std::vector<ContourOutil> parametriques, fichiers; // per tool of the table
    int itn = 0;                                       // the kernel's ITN switch (0: the ITN is in use)
    int plusieursFenetres = 0;
    std::vector<int> stations = std::vector<int>(9, 0); // station of each ITN number
};

int CommandeOutils(NoyauAncien& k, ItemCommande* item);
int ListeOutils(NoyauAncien& k, int outil);
int ClicListeOutils(NoyauAncien& k, int liste, int commande, int evenement);
void MemoriseOutil(NoyauAncien& k);
int SupprimeOutil(NoyauAncien& k);
int ChoixGenreOutil(NoyauAncien& k, int i);
int ChoixGenreFraisage(NoyauAncien& k, int i);
int ChoixGenreTournage(NoyauAncien& k, int i);

int FormeOutil(NoyauAncien& k, int i, int genre);
int ChoixRole(NoyauAncien& k, const char* texte);
float LitValeurAuto(NoyauAncien& k, const char* texte, int i);

void DecritOutil(NoyauAncien& k);
void DessineOutil(NoyauAncien& k);
void MarqueOutil(NoyauAncien& k, float echelle, float x, float y, float angle);
// The parametric outline of tool i and the outline of the file its designation names.
const ContourOutil& ContourParametrique(NoyauAncien& k, int i);
const ContourOutil& ContourFichier(NoyauAncien& k, int i);
void LibereContours(NoyauAncien& k, int i);
