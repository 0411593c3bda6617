#pragma once
// The interface entry points of the older kernel: form, choice and list displays, and the
// display hooks. Every routine that asks or shows something goes through them. The displays
// with an answer are virtual members of an interface object that the kernel's owner installs;
// the default one shows nothing, writes what was asked and its default answer to the kernel's
// journal, and answers as cancelled (-1). Tests install scripted answers.
#include <cstddef>
#include <string>
#include <vector>

struct NoyauAncien;
struct ChampFormulaire;
struct EntreeChoix;
struct CurseurTrajet;
struct InstantaneMachine;
struct PlacementMachine;

// The event routine of a list window: (list handle, command, event); events 2 line
// activated, 3 closed, 4 line chosen.
typedef int (*RappelListe)(NoyauAncien& k, int liste, int commande, int evenement);

class InterfaceNoyau {
public:
    virtual ~InterfaceNoyau() = default;
    // 0 or more: validated, the value texts hold the answers; negative: not validated.
    virtual int AfficheFormulaire(NoyauAncien& k, const char* titre, int nombre, ChampFormulaire* champs,
                                  const char* aide);
    // The index of the chosen entry; negative: nothing chosen.
    virtual int AfficheChoix(NoyauAncien& k, const char* titre, int nombre, EntreeChoix* entrees, const char* aide);
    // Handles of opened list windows; negative: not opened.
    virtual int AfficheListeSelection(NoyauAncien& k, const char* titre, int nombre, EntreeChoix* items,
                                      const char* aide);
    virtual int AfficheListe(NoyauAncien& k, const char* titre, const std::vector<const char*>& items);
    virtual int AfficheListeRappel(NoyauAncien& k, const char* titre, const std::vector<const char*>& items,
                                   RappelListe rappel);
    // The file dialogue: 0 with the chosen path in choisi (its size given), non-zero when
    // cancelled.
    virtual int DialogueFichier(NoyauAncien& k, const char* titre, int mode, const char* dossier, const char* nom,
                                char* choisi, size_t taille, const char* filtre);
    // The text of the chosen line of an open list; null for none.
    virtual const char* TexteChoisi(NoyauAncien& k, int liste);
    // The system's colour dialog over a packed RGB colour (red in the low byte) with a display
    // type: 0 or more when a colour was chosen (rgb then holds it); negative: cancelled.
    virtual int ChoisitCouleur(NoyauAncien& k, unsigned* rgb, int typeAffichage);
    // The display hook of the machine's pose: the axis values and the frames of every body and
    // station placed for them. The default draws nothing.
    virtual void PoseMachine(NoyauAncien& k, const float* valeurs, const PlacementMachine& pose);
};

// The entry points (through the installed interface, or the default one).
int AfficheFormulaire(NoyauAncien& k, const char* titre, int nombre, ChampFormulaire* champs, const char* aide);
int AfficheChoix(NoyauAncien& k, const char* titre, int nombre, EntreeChoix* entrees, const char* aide);
int AfficheListeSelection(NoyauAncien& k, const char* titre, int nombre, EntreeChoix* items, const char* aide);
int AfficheListe(NoyauAncien& k, const char* titre, const std::vector<const char*>& items);
int AfficheListeRappel(NoyauAncien& k, const char* titre, const std::vector<const char*>& items, RappelListe rappel);
int DialogueFichier(NoyauAncien& k, const char* titre, int mode, const char* dossier, const char* nom, char* choisi,
                    size_t taille, const char* filtre);
const char* TexteChoisi(NoyauAncien& k, int liste);
void PoseMachineInterface(NoyauAncien& k, const float* valeurs, const PlacementMachine& pose);
int ChoisitCouleur(NoyauAncien& k, unsigned* rgb, int typeAffichage);

void PrepareFormulaire(NoyauAncien& k);
void EnregistreRappel(NoyauAncien& k, RappelListe rappel);
void MontreListe(NoyauAncien& k, int liste, int montre);
void ChoisitLigneListe(NoyauAncien& k, int liste, int ligne);
int FermeListe(NoyauAncien& k, int liste, int mode);
int RafraichitListe(NoyauAncien& k, int liste);
void* ContenuListe(NoyauAncien& k, int liste);
int LigneActivee(NoyauAncien& k, int liste);
void MetAJourLigneListe(NoyauAncien& k, int liste, int drapeau, const void* a, const void* b);
int ActiveChampListe(NoyauAncien& k, int liste, int a, int b, int drapeau);
void TraceDebug(NoyauAncien& k, const char* format, int a, int b);
void MontrePoint(NoyauAncien& k, const float* point, int a, int b);
// Brings the kernel's machine state (tool point and axis, tool, motion mode) to a cursor of
// the path, so that the state read next is the one at that point; with a snapshot it is
// taken there too.
void PlaceEtatCurseur(NoyauAncien& k, const CurseurTrajet& curseur, InstantaneMachine* sortie);
void MontreTexte(NoyauAncien& k, const char* texte, const void* a, const void* b);
void NotifieOutilCourant(NoyauAncien& k, int entree);
void AvantAssemblage(NoyauAncien& k);
void NotifieCommandeBibliotheque(NoyauAncien& k, const void* commande);
int TestSortieSaisie(NoyauAncien& k, const void* enregistrement, int a, int b, int c);
int ValeurInchangee(int valeur, ...);
void PoseDeuxEntiers(NoyauAncien& k, int a, int b);
