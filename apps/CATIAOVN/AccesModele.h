#pragma once
// The CATIA V4 decoder's access to CATIA models: the CATIA files and their models, the model
// read into the session, its filters, and the passes that write its coordinate planes and
// the geometry of the current filter. Each keeps what it finds in the run's record.
#include <string>
#include <vector>

#include "apps/CATIAOVN/SessionDecodeur.h"
#include "platform/cad/ChampsCatia.h"

constexpr int kModelesMax = 9999;
constexpr int kFiltresMax = 999;

int nbre_file(SessionCatia& s);
void list_file(SessionCatia& s);
void list_model(SessionCatia& s);
// Reads the current model into session slot 1; 0 on success, else the interface's code.
void lire_model(SessionCatia& s, int& erreur);
void list_filtre(SessionCatia& s);
void app_filtre(SessionCatia& s);
void lect_axis(SessionCatia& s);
void lect_entity(SessionCatia& s);
void extract_skd();
void extract_skin();
