#pragma once
// The older kernel's description of a machine: three tables of 50 elements (the axis elements
// of the chain that carries the tool, each fixed or moved by one linear axis; the rotary table
// axes on the part side; the rotary head axes), 42 tool stations, and what the assembly makes
// of them (bounds of the tool-side and table chains, coefficient rows, relative positions,
// bodies, orientation). The kinematic transforms read the same tables.
#include <map>

#include "legacy/kernel/MaillageNoyau.h"

struct ObjetNoyau;

constexpr int NB_ELEMENTS_MACHINE = 50;
constexpr int NB_STATIONS = 42;
constexpr int NB_REGISTRES_CHAINE = 30;

struct ElementMachine {
    int present = 0;
    int type = -1;      // register that moves it (0 none: a body or the tool end; 1-3 X, Y, Z; 7-9 U, V, W;
                        // 4-6 rotary); -1 in an empty record
    int composante = 0; // coordinate of a linear move
    int signe = 1;
    float axe[3] = {0.0f, 0.0f, 1.0f}; // the rotation axis of a rotary element
    float position[3] = {};
    float positionLue[3] = {};
    int coefficients[12] = {};
    int lien = -1; // 0 parent an axis element, 1 a table axis, negative none
    int parent = -1;
    int audela = 0; // beyond the end of its chain
    float direction[3] = {};
    ZBMaillage geometrie;
    int genre = 0;        // 1: not a rotary axis (skipped by the head transforms)
    float rapport = 1.0f; // multiplies the axis value (rotary elements)
    bool aCoefficients = false;
};

struct StationOutil {
    int present = 0;
    float orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float origine[3] = {};
    int porteur = 0;
    float angle = 0.0f;
    ZBMaillage geometrie;
    int registrePropre = 0;
    int composantePropre = 0;
    int signePropre = 1;
    ZBMaillage geometriePropre;
    int familleOutil = 0;
    float origineSauvee[3] = {};
    int fixe = 0;
    float origineFixe[3] = {};
};

struct CorpsMachine {
    int id = 0;
    float valeur = 0.0f;
    float axe[3] = {};
    int hors = 0;
};

struct AxeLineaireNoyau {
    int registre = 0;     // 1 to 3 (the register it moves), or 7-9
    int couplage[3] = {}; // on registers 3, 4, 5 (from 0: the rotary values)
    float rapport = 1.0f;
    float decalage = 0.0f;
    int verrou = 1; // the lock flag of the linear correction
};

struct DescriptionMachineNoyau {
    ElementMachine axes[NB_ELEMENTS_MACHINE];
    ElementMachine tables[NB_ELEMENTS_MACHINE];
    ElementMachine tetes[NB_ELEMENTS_MACHINE];
    StationOutil stations[NB_STATIONS];

    int premiereTable = 0, derniereTable = -1;
    int premierOutil = 0, dernierOutil = -1;
    int chaineTable = 0;
    int nbElements = 0;
    int chargee = 0;
    int elementPiece = 0; // the kernel's current part element

    float zeroMachine[3] = {};
    int idCorpsOutil = 0;
    ZBMaillage geometrieOutil;
    float pointOutil[3] = {};
    int registreTourelle = 0;
    int nbPots = 0;
    int orientationPerso = 0;
    float matricePerso[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int stationCourante = 0;

    float positionsTetes[NB_ELEMENTS_MACHINE][3] = {};
    float positionsAxes[NB_ELEMENTS_MACHINE][3] = {};
    float positionsStations[NB_ELEMENTS_MACHINE][3] = {};
    float positionsTables[NB_ELEMENTS_MACHINE][3] = {};

    CorpsMachine corps[NB_ELEMENTS_MACHINE];
    int nbCorps = 0;
    std::map<int, ZBMaillage*> geometries; // by identifier
    int signesXYZ[10] = {};
    int signesUVW[9] = {};
    float orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float orientationInverse[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int idsRevolution[10] = {};
    std::map<int, ObjetNoyau*> objetsRevolution; // owned
    int fonctionsAxes1[30] = {};
    int fonctionsAxes2[30] = {};
    float rectangleContact[4] = {};

    // Kinematics.
    AxeLineaireNoyau lineaires[3];
    float matrices[2][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    float decalageMachine[3] = {};
    int genreCinematique = 0; // 2 to 5: kinematics by macros
    int optionTete = 0;
    float limitesMin[NB_REGISTRES_CHAINE] = {};
    float limitesMax[NB_REGISTRES_CHAINE] = {};
    int modesAxes[NB_REGISTRES_CHAINE] = {};
    int axeLineaireChaine[3] = {0, 0, 1}; // register index (0 none), component, sign
    int polaire = 0;
    int registresPolaires[3] = {1, 2, 4};
    float liens[NB_REGISTRES_CHAINE] = {};
    float decalages1[NB_REGISTRES_CHAINE] = {};
    float decalages2[NB_REGISTRES_CHAINE] = {};
    float bases[NB_REGISTRES_CHAINE] = {};
    float originesEsclaves[NB_REGISTRES_CHAINE] = {};
    int registresEsclaves = 0;
    float diametreRouleau = 100.0f;
    int sensRotation = 0;
    int angleSimple = 0;
    int angleAbsolu = 0;
    int decalagesActifs = 1;
    float decalagesAngulaires[2] = {};
    float toleranceCorde = 0.01f;

    ~DescriptionMachineNoyau();
};
