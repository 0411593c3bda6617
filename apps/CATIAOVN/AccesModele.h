#pragma once
// The CATIA V4 decoder's access to CATIA models: the CATIA files and their models, the model
// read into the session, its filters, and the passes that write its coordinate planes and
// the geometry of the current filter.
#include <string>
#include <vector>

#include "platform/cad/ChampsCatia.h"

// The CATIA files of type MODEL: names (44 characters), DD names (8), count.
extern std::vector<std::string> file_nom, file_ddn;
extern int file_nbr;
// The current document: DD name and name.
extern std::string file_ddcou, file_dscou;
// The models of the current document (at most 9999) and the current model.
extern std::vector<std::string> model_nom;
extern int model_nbr;
extern std::string model_cou;
// The filters of the current model (at most 999, entry 0 "ALL" with handle 0) and the
// current one.
extern std::vector<std::string> filtre_nom;
extern std::vector<int> filtre_adr;
extern int filtre_nbr;
extern std::string filtre_cou;
extern int filtre_adc;
// The number of coordinate planes of the current model.
extern int CONT_NCPL_VAL;

constexpr int kModelesMax = 9999;
constexpr int kFiltresMax = 999;

int nbre_file();
void list_file();
void list_model();
// Reads the current model into session slot 1; 0 on success, else the interface's code.
void lire_model(int& erreur);
void list_filtre();
void app_filtre();
void lect_axis();
void lect_entity();
void extract_skd();
void extract_skin();
