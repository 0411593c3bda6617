#pragma once
// The messages that the simulation and film threads post to the main frame, and which of
// the simulation thread's reply events each one waits on. The frame serves a message, then
// sets its reply; the sender blocks on the reply before it changes what the message points
// at, so pointers carried by a message stay valid while it is served.
#include "platform/win32/WinTypes.h"

enum {
    MSG_SIMU_SCENES = 1024,           // scene, 0: redraw every scene view
    MSG_SIMU_VUES_PROGRAMME = 1025,   // program text views to the plan's position
    MSG_SIMU_FIN = 1026,              // end handshake (no reply)
    MSG_SIMU_EVENEMENT = 1027,        // 0, event: sets the event, redraws
    MSG_SIMU_JOURNAL = 1028,          // journal pane reloads "alerte.out"
    MSG_SIMU_PROGRES_POSITION = 1029, // position, 0
    MSG_SIMU_PROGRES_DEBUT = 1030,    // start, end: progress over a range
    MSG_SIMU_PROGRES_FIN = 1031,      // progress ends
    MSG_SIMU_PROGRES_LIBELLE = 1032,  // caption kind 0 or 1
    MSG_SIMU_RENDU_KIT = 1033,        // kit display renderer
    MSG_SIMU_MODE_SCENE = 1034,       // scene or 0, display mode
    MSG_SIMU_ISOMETRIQUE = 1035,      // scene, mode: isometric view
    MSG_SIMU_RENDU_KIT_SIMPLE = 1036, // kit display renderer (no reply)
    MSG_SIMU_PROGRES_PAUSE = 1037,    // start, end: paused range with the status text
    MSG_SIMU_FILM = 1038,             // 1 start, 2 frame (record number), 3 stop, 4 film view
    MSG_SIMU_ETAT_ZBUFFER = 1039,     // position, display state
    MSG_SIMU_VOLUME = 1040,           // engine, 0
    MSG_SIMU_VOLUME_LIMITE = 1041,    // volume report text, 0
    MSG_SIMU_FERME_PROGRAMMES = 1042, // program frames close (no reply)
    MSG_SIMU_ETAT = 1043,             // display state, what to rebuild (1, 2, 3)
    MSG_SIMU_POSITION = 1044,         // position, 0
    MSG_FILM_FIN = 1045,              // film thread ends (no reply)
    MSG_FILM_POSITION = 1046,         // frame number, 0 (film thread's position event)
    MSG_SIMU_TOURNAGE = 1047,         // turning stocks to the current record
    MSG_SIMU_ETAT_REVOLUTION = 1048,  // display state, 0
    MSG_SIMU_SAUVEGARDE = 1049,       // plan number of a save element, 0
    MSG_SIMU_RAPPORT = 1050,          // run report
};

// Variants of MSG_SIMU_FILM (wParam).
enum { FILM_DEBUT = 1, FILM_IMAGE = 2, FILM_ARRET = 3, FILM_VUE = 4 };

// The simulation thread's reply events: one per message or variant of message 1038, then
// one that only the interface's stop sets.
constexpr int NB_REPONSES_SIMULATION = 25;
constexpr int REPONSE_ARRET_SEULEMENT = 24;

// Index of the reply event of a message (and of its variant for 1038) among the thread's
// reply events; -1 for a message that has none or that is not the simulation thread's.
int IndexReponseSimulation(UINT message, WPARAM variante);
