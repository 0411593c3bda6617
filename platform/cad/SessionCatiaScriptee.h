#pragma once
// The scripted back end of our CATIA V4 geometry interface: a session that serves the CATIA
// files, models and elements of a text description, keeps the model read into slot 1, and
// makes, changes and erases elements in it as the interface routines ask.
//
// Description, one statement a line ('#' begins a comment; names in double quotes):
//   file "NAME" DDNAME                  a CATIA file (document) of type MODEL
//   model "NAME"                        a model of the last file
//   tolerances T1 T2 T3 T4 T5           what girtol gives for the last model
//   set ID "NAME"                       a set of the last model
//   filter ID "NAME" layers L ...       a named filter and the layers it shows
//   shown ALL | CURRENT | NONE | FILTER ID | LAYERS L ...   the filter on screen (gircfi)
//   element ID TYPE [subtype S] [layer L] [name "N"] [hidden] [dit] [support ID]
//           [limits ID ...] [components ID ...] [slots VALUE ...]
//   + VALUE ...                         more slots of the last element
//   current DDNAME "MODEL"              the model on CATIA's screen (gimnam)
//   fail ROUTINE CODE [TIMES]           the routine answers the error code (every call, or
//                                       that many calls)
//   message CODE "SHORT" ["LINE" ...]   the texts of an error code (guersm, guerlm)
// A VALUE is a real, or up to four integers in brackets packed into one slot: [1 4].
// Hidden elements (the supports and edges of faces) are never selected by type.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/cad/InterfaceCatiaV4.h"

struct ElementCatiaScripte {
    int id = 0;
    int type = 0;
    int soustype = 0;
    int couche = 0;
    std::string nom;
    std::vector<EmplacementCatia> bloc;
    int support = 0;
    std::vector<int> limites;
    std::vector<int> composants;
    bool cache = false;
    bool dit = false;
    bool temporaire = false;
    bool efface = false;
};

struct FiltreCatiaScripte {
    int id = 0;
    std::string nom;
    std::set<int> couches;
};

struct ModeleCatiaScripte {
    std::string nom;
    double tolerances[5] = {0.001, 0.001, 1000.0, 0.01, 0.01};
    std::vector<std::pair<int, std::string>> ensembles;
    std::vector<FiltreCatiaScripte> filtres;
    int genreAffiche = 1; // 0 a set of layers, 1 ALL, 2 CURRENT, 3 NONE
    std::set<int> couchesAffichees;
    std::map<int, ElementCatiaScripte> elements;
};

struct FichierCatiaScripte {
    std::string nom;
    std::string ddn;
    std::vector<ModeleCatiaScripte> modeles;
};

// A frame of the model: origin and orthonormal axes.
struct AxesCatiaScriptes {
    double o[3] = {0, 0, 0};
    double x[3] = {1, 0, 0};
    double y[3] = {0, 1, 0};
    double z[3] = {0, 0, 1};
};

class SessionCatiaScriptee {
public:
    // Reads a description; false with the line of the first error in erreur.
    bool Charge(const std::string& texte, std::string& erreur);

    // Error codes of the back end.
    enum : int {
        ErreurElement = 1,
        ErreurFichier = 2,
        ErreurModele = 3,
        ErreurSession = 4,
        ErreurListe = 5,
        ErreurSelection = 6,
        ErreurOperation = 7,
        ErreurPasDeModele = 210,
    };

    // The scripted failure of a routine, when it has one left (0 otherwise).
    int Echec(const char* routine);

    std::vector<FichierCatiaScripte> fichiers;
    std::map<int, std::vector<std::string>> messages; // code: short text, then long lines
    std::string courantDdn, courantModele;
    // Session state.
    bool connecte = false;
    bool lu = false;
    ModeleCatiaScripte modele; // slot 1
    int filtreCourant = 0;     // 0 all layers
    int coucheCourante = 0;
    int modeBrp = 1;
    bool modeAxes = false;
    bool modeTemporaire = false;
    int axesCourants = 0; // 0: the model's own frame
    std::map<int, AxesCatiaScriptes> axes;
    std::map<int, std::vector<int>> listes; // open lists and selections of element ids or file indexes
    std::map<int, std::vector<std::string>> listesNoms;
    int prochainElement = 100000;
    int prochaineListe = 1;
    std::map<std::string, std::pair<int, int>> echecs; // routine: code, remaining (-1 always)
    // The routines called, in order, for the tests.
    std::vector<std::string> appels;

    ElementCatiaScripte* Element(int id);
    ElementCatiaScripte& Nouveau(int type);
    bool Visible(const ElementCatiaScripte& e) const;
    // The frame that coordinates are given in (the current axis system while the mode is on).
    AxesCatiaScriptes Repere() const;
};

// The session of the process: the one installed, else the description named by the setting
// ORVANIX_CATIA_SESSION, read when catgeo binds the interface and again when the setting
// names another file (none, or one that cannot be read: every routine fails).
SessionCatiaScriptee* GetSessionCatia();
void InstalleSessionCatia(std::unique_ptr<SessionCatiaScriptee> session);
