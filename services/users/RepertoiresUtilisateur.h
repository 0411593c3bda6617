#pragma once
// The directory slots of a user: every part of the suite names a user's folder by its slot,
// and the slot numbers are those of the users file.
enum RepertoireUtilisateur : int {
    REPERTOIRE_PRINCIPAL = 0,        // the user's main folder, with his preferences file
    REPERTOIRE_APT = 1,              // APT programs
    REPERTOIRE_CONTROLEURS = 2,      // controller definitions, a sub-folder a controller
    REPERTOIRE_MODELES_OUTILS = 3,   // CAD models of tools
    REPERTOIRE_BRIDES = 4,           // fixtures
    REPERTOIRE_BRUTS = 5,            // stocks
    REPERTOIRE_GAMMES = 6,           // process plans
    REPERTOIRE_MACHINES = 7,         // machines
    REPERTOIRE_MODELES = 8,          // CAD models of stock, fixture and part elements
    REPERTOIRE_OUTILS = 9,           // tools and tool libraries
    REPERTOIRE_PIECES = 10,          // parts
    REPERTOIRE_ISO = 11,             // ISO programs
    REPERTOIRE_SAUVEGARDES = 12,     // saved simulation states and films
    REPERTOIRE_INITIALISATIONS = 13, // controller initialisation (variable) files
    REPERTOIRE_TRAVAIL = 14,         // work folder: the simulation's temporary and output files
    REPERTOIRE_XML = 15,             // XML report pages
    REPERTOIRE_AUCUN = 16,           // no folder: files named by their bare name
    REPERTOIRE_BATCH = 17,           // batch lists
    REPERTOIRE_TEXTURES = 18,        // textures
};
