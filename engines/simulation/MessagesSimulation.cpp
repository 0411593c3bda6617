/*
 * Maps a message to its reply event, first by single cases, then by ranges where the distance from
 * the range's first message is added to a base index.
 */
#include "engines/simulation/MessagesSimulation.h"

int IndexReponseSimulation(UINT message, WPARAM variante)
{
    switch (message) {
    case MSG_SIMU_SCENES: return 0;
    case MSG_SIMU_VUES_PROGRAMME: return 1;
    case MSG_SIMU_FILM:
        // Start, frame and stop give 12, 13 and 14; the film view, variant 4, falls outside and
        // gets -1.
        if (variante >= FILM_DEBUT && variante <= FILM_ARRET) return 12 + int(variante) - FILM_DEBUT;
        return -1;
    case MSG_SIMU_ETAT: return 18;
    case MSG_SIMU_POSITION: return 19;
    default: break;
    }
    // 1027 to 1035 take 2 to 10, 1037 takes 11, 1039 to 1041 take 15 to 17, 1047 to 1050
    // take 20 to 23.
    if (message >= MSG_SIMU_EVENEMENT && message <= MSG_SIMU_ISOMETRIQUE) return 2 + int(message - MSG_SIMU_EVENEMENT);
    if (message == MSG_SIMU_PROGRES_PAUSE) return 11;
    if (message >= MSG_SIMU_ETAT_ZBUFFER && message <= MSG_SIMU_VOLUME_LIMITE)
        return 15 + int(message - MSG_SIMU_ETAT_ZBUFFER);
    if (message >= MSG_SIMU_TOURNAGE && message <= MSG_SIMU_RAPPORT) return 20 + int(message - MSG_SIMU_TOURNAGE);
    return -1;
}
