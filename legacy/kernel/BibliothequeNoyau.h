#pragma once
// The older kernel driven as a library ("OVNLIB") by a host that owns a window: started on the
// window, its raster view drawn into it, an NC file decoded into its path table, a Z-buffer
// run on the slots' objects with a tool moved by the host, the names of its scratch files and
// its messages; and the pending-command flag that the entry points clear.
#include <string>

struct NoyauAncien;
struct NCContexteGdi;
struct EnregistrementTrajet;

struct EtatBibliotheque {
    void* fenetre = nullptr;
    int erreursChargement = 0;
    std::string derniereErreur;
    int runOuvert = 0;
    std::string fichierNC;
    int modeDecodage = 0;
    int etatDecodage = 0;
    std::string texteStocke;
    bool texteAlloue = false;
    int messagesConsole = 0;
};

int OvnLibDemarre(NoyauAncien& k, void* fenetre);
int OvnLibConfigure(NoyauAncien& k);
void CommandeSignale(NoyauAncien& k);
void CommandeEfface(NoyauAncien& k);
std::string FichierTrace(NoyauAncien& k);
std::string FichierTrace7(NoyauAncien& k);
std::string FichierConsultation(NoyauAncien& k);
int SimulationZBDebut(NoyauAncien& k, int outil);
int SimulationZBOutil(NoyauAncien& k, int outil);
int SimulationZBMouvement(NoyauAncien& k, int mode, float x, float y, float z);
int SimulationZBFin(NoyauAncien& k);
int ObjetBoite(NoyauAncien& k, int slot, const float* coins);
int VueRedimensionne(NoyauAncien& k, int a, int largeur, int hauteur);
void VuePeint(NoyauAncien& k);
// Paints the raster view into a device context (its palette applied); nothing without a window.
void VuePeintDC(NoyauAncien& k, NCContexteGdi* dc);
void TexteStocke(NoyauAncien& k, const char* texte);
void TexteLibere(NoyauAncien& k);
int DecodeFichierNC(NoyauAncien& k, const char* nom);
int DecodeFichierNC2(NoyauAncien& k, const char* nom);
// The records of the decoded path table (null when it is empty).
const EnregistrementTrajet* TablePas(NoyauAncien& k);
void MessagesConsole(NoyauAncien& k);
void OvnLibArrete(NoyauAncien& k);
int MotCleLit(NoyauAncien& k, const char* ligne, int cle, int* position);
const char* MessageLit(NoyauAncien& k, int cle);
int OVN_GetErreurChargement(NoyauAncien& k, char* tampon, size_t taille);
void OVN_ResetErreurChargement(NoyauAncien& k);
