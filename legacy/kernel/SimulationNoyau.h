#pragma once
// The older kernel's own simulation over its path record table: the records replayed from a
// start record, each motion cut into short steps whose tool sweeps remove material from the
// Z-buffer screens, the changed parts of the screen picture recorded into a picture film
// (".pic"), alerts into the alert file (".alt"), and snapshots of the stock saved as numbered
// material files (base name, "_000", ".mat", ...). The film and each snapshot are written under
// a temporary name and renamed when whole, so that a run that stops or fails keeps what it
// wrote. A second set of entry points lets an outside caller move a tool itself.
#include <string>

#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/SectionsOutils.h"

struct NoyauAncien;
struct EnregistrementTrajet;

struct EtatSimulation {
    int debut = 0, fin = 0, courant = 0;
    int mode = 1; // 0 picture-only run, otherwise every step is drawn
    int images = 1, imagesObjets = 1;
    float depart[3] = {0, 0, 0}, cible[3] = {0, 0, 0};
    float orientationDepart[3] = {0, 0, 1}, orientationCible[3] = {0, 0, 1};
    float decalage[3] = {0, 0, 0};
    float orientation[3] = {0, 0, 1};
    int outil = -1, indiceOutil = -1;
    SectionOutil section, porte, reserve;
    int positionConnue = 0;
    int dernierBloc = -1, dernierCanal = -1;
    int pasDepuisImage = 1;
    long pasTotal = 0;
    int arret = 0, pickEnAttente = 0, genreAlerte = 0, imageForcee = 0;
    int compteurMatiere = 0;
    std::string nomMatiere;
    // Settings.
    int affichageCanal = 0;
    int imagesTousN = 0, imagesApresM = 0;
    float pasMax = 1.0f;
    int arretChangementOutil = 0, matiereChangementOutil = 0, imagesChangementOutil = 1;
    int controlePorte = 0;
    int reglagesCharges = 0, sansFilm = 0, modeObjets = 1;
    // The film and the alert file.
    std::string film, filmTemporaire, alertes;
    int filmOuvert = 0;
    int enCours = 0, stoppe = 0, bibliotheque = 0;
    int images256 = 0; // step pictures recorded
    ZBPlageModifiee plages[8];
    // The replay of function and variable records into the modal state and its reset at the
    // start of a replay (the decoder's, installed when it starts); null: none.
    int (*appliqueFonction)(NoyauAncien& k, const EnregistrementTrajet& e) = nullptr;
    void (*debutRejeu)(NoyauAncien& k) = nullptr;
    RepereDessinOutil repereOutil; // the tool's drawing frame
    int valeurMachine = 0;         // the value of the last machine refresh
};

int ZBSimule(NoyauAncien& k, int dernier, int mode);
void ZBSimulePas(NoyauAncien& k);
int ZBSauveMatiere(NoyauAncien& k);
void ZBFinSimulation(NoyauAncien& k);
int ZBDebutSimulationBibliotheque(NoyauAncien& k, int outil, float x, float y, float z);
int ZBOutilBibliotheque(NoyauAncien& k, int outil);
int ZBMouvementBibliotheque(NoyauAncien& k, int mode, float x, float y, float z);
void ZBFinSimulationBibliotheque(NoyauAncien& k);
// The number of steps of a move: 1 when the orientation changes, else length / step + 1.
int NombrePasMouvement(const float* a, const float* b, const float* oa, const float* ob, float pasMax);
