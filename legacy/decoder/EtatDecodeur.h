#pragma once
// The legacy NC decoder's state: everything its routines share between calls, held by the
// kernel-state object that the caller owns (NoyauAncien::decodeur, its `etat`). The code and
// format tables of the controller stay in TablesDecodeur; this record holds the channels and
// the syntax of the controller, the block record, the tape stack, the variables, the
// interpreter's motion, feed, spindle, origin and tool state, the command record of CL
// statements, the CL reader and the decoder's other tables.
//
// Fixed tables keep the sizes of the formats they stand for (20 tape levels, 50 words a
// block, 200 declared variables, 50 channels); every text copied into them is bounded.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EtatModal.h"
#include "legacy/decoder/FacettesObjets.h"
#include "legacy/decoder/FenetreProgramme.h"
#include "legacy/decoder/FormulairesVariables.h"
#include "legacy/decoder/ItemsAffichage.h"
#include "legacy/decoder/MacrosFichiers.h"
#include "legacy/decoder/SessionZB.h"

class FichierSortie;

constexpr int NB_MOTS_BLOC = 50;
constexpr int NB_NIVEAUX_BANDE = 20;
constexpr int NB_ORIGINES = 250;
constexpr int NB_VARIABLES_DECLAREES = 200;
constexpr int NB_CANAUX = 50;
constexpr int NB_FONCTIONS = 200; // numbered G functions, M functions, integer settings
constexpr int NB_ARGUMENTS_NIVEAU = 99;
constexpr int NB_MOTS_COMMANDE = 100;
constexpr int NB_ARGUMENTS_ATTENDUS = 25;
constexpr int NB_PREFIXES_SAUT = 20;
constexpr int NB_LABELS = 20;
constexpr int NB_TRIPLETS = 30;
constexpr int NB_DECLARATIONS = 200;
constexpr int NB_DEFINITIONS_COMPAGNONS = 100;
constexpr int NB_ETATS_MODAUX = 10000; // the modal G and M flags, by number
constexpr int TAILLE_REPERE = 42;      // a frame value: 3 x 3 matrix, translation, scale data
constexpr int NB_VARIABLES_MAGASIN = 2500;
constexpr int NB_POINTS_PROFIL = 100;

// Lengths the formats give their texts (characters kept, without the terminator).
constexpr size_t TAILLE_COMMENTAIRE = 79;
constexpr size_t TAILLE_NON_LU = 79;
constexpr size_t TAILLE_ETIQUETTE = 24;
constexpr size_t TAILLE_MARQUE = 22;
constexpr size_t TAILLE_NOM_VARIABLE = 79;
constexpr size_t TAILLE_TEXTE_VARIABLE = 119;
constexpr size_t TAILLE_TEXTE_COMMANDE = 99;

// Appends to a bounded text: nothing beyond its limit.
inline void AjouteBorne(std::string& texte, char c, size_t limite)
{
    if (texte.size() < limite) texte += c;
}
inline void CopieBornee(std::string& texte, const std::string& source, size_t limite)
{
    texte = source.size() > limite ? source.substr(0, limite) : source;
}

// One channel of the emulated controller (texts are stored paths).
struct CanalControleur {
    std::string texte1;        // the sub-folder of the decoder's programs
    std::string configuration; // the configuration file, relative to the configuration folder
    std::string texte3;
    int typeMachine = 3;
    int typeControleur = 1;
    int mot6 = 1;
    std::string texte7;  // the memory and macro folder (ends with "\")
    std::string texte8;  // the tape folder (ends with "\")
    std::string texte9;  // the program extension (".spf" ...)
    std::string texte10; // the variable file, relative to the variables folder
};

// A variable declared by the configuration (keyword 372).
struct DeclarationVariable {
    std::string nom; // at most 19 characters
    int acces = 0;
    int type = 0;
    int reserve = 0;
    int nbElements = 0;
    int longueurPrefixe = -1;
    int dimensions[8] = {};
};

// A companion-word definition (keyword 586).
struct DefinitionCompagnons {
    int tete = -1;
    int numeroTete = -1;
    int nbCompagnons = 0;
    int compagnons[10] = {};
    int numeros[10] = {};
};

struct PrefixeSaut {
    int saute = 0;
    int utilise = 0;
    std::string texte; // at most 11 characters
};

// The controller configuration beyond the code and format tables.
struct ConfigurationControleur {
    CanalControleur canaux[NB_CANAUX];
    int canalCourant = 0;
    std::string dossierConfiguration; // ends with "\"
    int codeSansLettres = -1;
    int varianteCincinnati = 0, varianteOkuma = 0, varianteSiemens840d = 0, varianteTigre = 0, varianteDixi = 0,
        varianteHeller = 0, varianteBosch220 = 0;
    // The settings of the configuration's keywords (the keyword of each in brackets).
    int lettresEnCapitales = 0;          // [383] block letters compared in capitals
    int avertitLongueurSansPoint = 0;    // [225 sets, 226 clears] warns of a length word without a point
    int valeursVidesNulles = 0;          // [366] an empty value ("#0", "EMPTY") reads as no value
    int reglageCompagnons = 0;           // [693] kept; cleared with the companion definitions
    std::string motsListe[20];           // [544] a word list, kept
    int modeListe = 0;                   // [544] 2 when two words or more were given
    char caracteresCommentaires[6] = {}; // [227] comment pairs (1-2, 3-4), message characters (5, 6)
    std::string motsCommentaires[20][2]; // [227] comment-opening and closing words
    int nbMotsCommentaires = 0;          // [227]
    char caractereDebutBande = 0;        // [228] the tape-start character
    char caractereFinBande = 0;          // [229] a second tape character (not read)
    char caracteresExpression[3] = {};   // [230] the expression brackets and the parameter character
    char crochetsAppel[2] = {};          // [264] the call brackets
    int triplets[NB_TRIPLETS][3] = {};
    float reelsM[NB_FONCTIONS] = {}; // the M number of each M function (tabReels236)
    int entiers[NB_FONCTIONS] = {};  // the integer settings (tabEntiers237)
    // [238] cutter compensation: the corner angles (degrees) and the shortest move.
    float limitesCompensation[4] = {90.0f, 179.0f, 0.002f, 180.0f};
    DeclarationVariable declarations[NB_DECLARATIONS];
    DefinitionCompagnons definitions[NB_DEFINITIONS_COMPAGNONS];
    int nbDefinitions = 0;
    PrefixeSaut prefixes[NB_PREFIXES_SAUT];
    int prefixesPoses = 0;
    int mFin[3] = {-1, -1, -1}; // the M numbers that end the reading of a line
    int gFinFanuc = -1, mFinFanuc = -1;
    int fanucVariables = 0; // a G number given by a variable (FANUC)
    int annuleCycleParG0 = 0;
    int passageArguments = 1;
    int niveauInitialFanuc = 0;
    int ordreRotationsInverse = 0;
    int origineCanal = 0;
    float planRotatifConfigure = 1.0f; // what G66, G67 and function 26 make the rotary plane flag
    float dureeBridage = 0.0f;
    float tempsBlocMinimum = 0.0f;
    int sortieEnPouces = 0;         // the ISO output is in inches
    std::string nomRenommageOutils; // the controller name that rewrites M06T tool names
};

// One word of the block record.
struct MotBloc {
    int code = -1; // a code-table row; -1 none, -2 a "?" code, -3 an assignment target
    float valeur = 0.0f;
    short decimales = 0;
    short signe = 0; // 2, -2 number; -1 to negate; -3 undefined; -5 not to use; 1, -1 lone sign
    int entier = 0;
    int fraction = 0; // thousandths without trailing zeros
    int drapeauTexte = 0;
    std::string texte;
};

// The actions a block's words or functions leave pending for the block's move (the action
// numbers of the numbered functions of a configuration).
enum CodeAction : int {
    ACTION_AUCUNE = 0,
    ACTION_PRESELECTION_ORIGINE = 2,
    ACTION_POSITIONNEMENT = 3,
    ACTION_APPEL_NUMERO = 4,
    ACTION_CHANGEMENT_OUTIL = 5,
    ACTION_MIROIR_SIGNE = 6,
    ACTION_APPEL_SECTION_LABELS = 7,
    ACTION_SAUT = 8,
    ACTION_BOUCLE = 9,
    ACTION_ROTATION = 10,
    ACTION_ORIGINE_NUMERO = 11,
    ACTION_RIEN = 12,
    ACTION_PLAN_MOTS = 13,
    ACTION_FIN_NIVEAU = 14,
    ACTION_SELECTION_OUTIL = 15,
    ACTION_APPEL_PROGRAMME_TEXTE = 16,
    ACTION_MIROIR_POSITION = 17,
    ACTION_ANNULE_MIROIR = 18,
    ACTION_SECTION_MARQUES = 19,
    ACTION_SAUT_TEXTE = 20,
    ACTION_APPEL_RTS = 21,
    ACTION_LABEL_TEXTE = 22,
    ACTION_TRANSLATION_ROTATION = 23,
    ACTION_SOUS_PROGRAMME_LOCAL = 24,
    ACTION_SOUS_PROGRAMME_LOCAL_IMMEDIAT = 25,
    ACTION_TABLE_ROTATIVE = 26,
    ACTION_MOTS_ROTATIFS = 27,
    ACTION_ARGUMENT_NUMERIQUE = 28,
    ACTION_F_TRANS = 30,
    ACTION_F_ATRANS = 31,
    ACTION_F_ROT = 32,
    ACTION_F_AROT = 33,
    ACTION_F_SCALE = 34,
    ACTION_F_ASCALE = 35,
    ACTION_F_MIRROR = 36,
    ACTION_F_AMIRROR = 37,
    ACTION_SAUT_FIN_BRANCHE = 38,
    ACTION_SECTION_LABELS_STOCKES = 39,
    ACTION_REPETITION = 40,
    ACTION_REPETITION_2 = 41,
    ACTION_SECTION_MARQUES_ORDONNEES = 42,
};

// The pending action of the block and its three parameters.
struct ActionBloc {
    int action = 0;
    float p1 = 0.0f, p2 = 0.0f, p3 = 0.0f;
};

struct BlocDecode {
    MotBloc mots[NB_MOTS_BLOC];
    int nbMots = 0;
    int commentaire = 0;
    std::string texteCommentaire;
    std::string nonLu;
    std::string etiquette;  // the target label text; also the start marker of EPP
    std::string marqueFin;  // the end marker of EPP
    std::string etiquette2; // a second label text (the return of GOTO_LAB)
    ActionBloc action;
    float conditionBranche = 0.0f;
    int drapeauBranche = 0;
    int echec = 0;        // decoding of the block failed
    int conditionnel = 0; // the block carries a condition
    std::string ligne;    // the text of the block as read
};

// The tape stack level (with the call level of the block translation).
struct NiveauBande {
    FILE* fichier = nullptr;
    std::string chemin;
    int genre = 0; // 4: opened by a sub-program call (searches go one level down)
    long positionBloc = 0;
    // A position whose line is known (the line there), from which the report's line numbers
    // are counted on: a long tape's messages do not each read it from its start.
    long positionLigneConnue = 0;
    int ligneConnue = 1;
    std::vector<int> numeros; // the sequence index
    std::vector<long> positionsNumeros;
    int compteurBlocs = 0, copieCompteur = 0;
    int sequenceCourante = 0;
    float numeroProgramme = -1.0f, numeroDepart = -1.0f;
    int repetitions = 0;
    long positionRepetition = 0;
    int finFichier = 0;
    int retourDemande = 0;
    int argumentDonne[NB_ARGUMENTS_NIVEAU] = {};
    float arguments[NB_ARGUMENTS_NIVEAU] = {};
    int argumentsDonnes = 0;
    int entreeBoucle = -1;
    float rotations[3] = {};
    int compteurInstructions = 0;
    int derniereInstruction = 0;
    FILE* listing = nullptr;
    int enregistreFin = 0; // pop writes a function record of code 9
    std::vector<std::pair<int, float>> localesSauvees;
};

struct PileSi {
    int sommet = -1;
    int conditions[20] = {};
    int etats[20] = {};
};

// A loop being run: its level, its opening line and its number.
struct BoucleOuverte {
    int niveau = 0;
    long position = 0;
    int numero = 0;
    int code = 0;
};

// A numbered controller variable (stores 0 and 1).
struct VariableControleur {
    int genre = 0;
    int numero = -1;
    int lien = -1; // -1 none, LIEN_NUL the null variable (undefined), else a record of the store
    int* cible = nullptr;
    float valeur = 0.0f;
    float echelle = 1.0f;
    int bloc = 0;
    int mode = 0;
    int niveau = 0;
    int portee = 0;
    int dernier = 0; // 999 for an axis letter
    std::string texte;
    int marqueTexte = 0;
};
constexpr int LIEN_NUL = -2;

// A variable declared in the program text.
struct VariableDeclaree {
    std::string nom;
    char caractere = 0;
    std::string texte;
    int aTexte = 0;
    float repere[TAILLE_REPERE] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int entier = 0;
    float reel = 0.0f;
    int niveau = 0;
    int type = 0; // 0 REAL, 1 INT, 2 CHAR, 3 STRING, 4 AXIS, 5 FRAME, 6 BOOL
};

// The command record of a CL statement or of a translated block.
struct CommandeCl {
    int statut = 0;
    int drapeau = 0;
    int code = 0;
    int nbMots = 0;
    int mots[NB_MOTS_COMMANDE] = {};
    float valeurs[NB_MOTS_COMMANDE] = {};
    std::string texte;
};

struct ArgumentAttendu {
    int motCle = 0;
    int present = 0;
    int nbMax = 0;
    float valeurs[10] = {};
    int nbLues = 0;
};

// The CL file reader and its pending arc.
struct FichierCl {
    int disposition = 1;
    int inverseOctets = 0;
    int sequenceAttendue = 0;
    int type = 0, sousType = 0;
    int segment = 0;
    long resteBloc = 0, remplissage = 0;
    long tailleBloc = 0; // the block size of layouts 1 and 2 (a reader setting)
    std::vector<unsigned char> mots;
    int nbUnites = 0, indice = 0, unitesGardees = 0;
    int suite = 0;
    int etatArc = 0;
    int multiAxes = 0;
    int sortieArcs = 1;
    float rayonMin = 0.001f, rayonMax = 10000.0f;
    long debutEnregistrement = 0;
    FILE* fichier = nullptr;
    // The arc.
    float centre[3] = {}, axe[3] = {}, rayon = 0.0f, axeOutil[3] = {};
    float premier[3] = {}, second[3] = {}, dernier[3] = {};
    int secondPris = 0;
    int echoConsole = 0;
    int listingSuspendu = 0;
    FILE* listing = nullptr; // the APT listing of the file being read
    // The listing is written beside its file and renamed over it once closed whole.
    std::shared_ptr<FichierSortie> sortieListing;
    int finFichier = 0;
    int entreEnregistrements = 0; // nothing of the next record read yet: its end is the file's
    int compteurInstructions = 0, derniereInstruction = 0;
    std::string dossierAptsrc, dossierClfile;
};

// The cutter compensation state.
struct EtatCompensation {
    int etat = 0; // 0 off, 1 on, 2 cancelling, 3 cancellation written
    int cote = 1;
    float rayon = 0.0f, rayonPrecedent = 0.0f;
    int decalageEnCours = 0;  // an offset code 45 to 48 is in force
    int premierMouvement = 0; // the approach waits for the first element's offset
    float normale[3] = {}, normalePrecedente[3] = {};
    float direction[3] = {}, directionPrecedente[3] = {};
    float decalageCumule[3] = {};
    float decalageApplique[3] = {};
    float decalagePrecedent[3] = {};
    int decalageEnAttente = 0;
    int directionTenue = 0;
    int directionForcee = 0;
    int enregistrementEnAttente = 0; // 1-based record index waiting for its corner, 0 none
    int modeLongueur = 0;
    // The previous arc saved by the end of a move.
    float arcCentre[3] = {}, arcRayon = 0.0f, arcDebut[3] = {}, arcFin[3] = {}, arcAxe[3] = {};
    int arcPrecedent = 0;
    int elementOuvert = 0;
};

// The arc of the current circular move.
struct DefinitionArc {
    float centre[3] = {};
    float rayon = 0.0f;
    float debut[3] = {}, fin[3] = {}, axe[3] = {0, 0, 1};
    int tours = 0;
    int mode = 0;
};

// A spindle.
struct EtatBroche {
    int tourne = 0;
    float vitesse = 0.0f;
    int vitesseConstante = 0;
    int sens = 0;
    float minimum = 0.0f, maximum = 100000.0f;
    int vitesseSurface = 0;
};

// The canned cycle of the CL execution.
struct EtatCycle {
    int etat = 0; // 0 none, 1 modal, 2 one-shot
    int fin = 1;
    int entree = 0;
    float tableG[NB_FONCTIONS] = {};
    float valeurR = 0.0f;
    int modeR = 1;
    float profondeur = 0.0f;
    int modeProfondeur = 1;
    int profondeurDonnee = 0; // a depth word (or the cycle axis's) since the cycle started
    float retour = 0.0f;
    int modeRetour = 0;
    int forceRetour = 0;
    float valeurForceRetour = 0.0f;
    float increment1 = 0.0f, increment2 = 0.0f;
    int pecks = 0;
    float tempo = 0.0f;
    int drapeauTempo = 0;
    float degagement = 0.0f;
    int drapeauDegagement = 0;
    float diametre = 0.0f, longueurRainure = 0.0f, largeurRainure = 0.0f;
    float pourcentage = 70.0f;
    int pourcentageDonne = 0;
    int modeArcPoche = 0;
    float pointReference[3] = {};
    float axe[3] = {0, 0, 1};
    float axesDepart[9] = {};
    int drapeauxAxes[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    float valeursRetenues[9] = {};
    int phase = 0;
    float dernierePosition[3] = {};
    int drapeauDepart = 0;
    int macro71 = 0;
    float parametres[2][26] = {};
    float niveauR = 0.0f;        // the last R level (for arcs inside a cycle)
    float parametresNc[13] = {}; // the translation's cycle words (I, R, E, D ...)
    int numeroNc = 0;
    int modeAvanceCycle = 0;
    float avanceCycle = 0.0f;
};

// The turning roughing cycle between two profiles.
struct CycleTournage {
    int orientation = 1;
    float surepaisseur1 = 0.0f, surepaisseur2 = 0.0f;
    float profondeur1 = 0.0f, profondeur2 = 0.0f;
    int nb1 = 0, nb2 = 0;
    float points[NB_POINTS_PROFIL][2] = {};
    int genres[NB_POINTS_PROFIL] = {};
    float valeurs[NB_POINTS_PROFIL] = {};
    float axesDepart[9] = {};
};

// The profile capture of G functions 160 and 80.
struct CaptureProfil {
    int mode = 0;
    int indices[2] = {-1, -1};
    int nb = 0;
    int position2 = 0;
    float capture1 = 0.0f, capture2 = 0.0f;
    int drapeaux = 0;
    float point[6] = {};
    float axes[9] = {};
};

// The spline collected by the translation.
struct SplineCollectee {
    int ordre = 4;
    float depart[3] = {}; // where a new point starts from
    std::vector<float> noeuds;
    std::vector<float> points; // x, y, z, w
    int dernier = -1;
};

// The interpreter state of moves, feeds, spindles, origins and tools.
struct Interpreteur {
    int modeMouvement = 0, modePrecedent = -1, modeInitial = 0;
    float positionOutil[3] = {}, axeOutil[3] = {0, 0, 1};
    float positionPrecedente[3] = {}, axePrecedent[3] = {0, 0, 1};
    float positionOrigine[3] = {}, axeOrigine[3] = {0, 0, 1};
    float axes[31] = {}, axesPrecedents[31] = {}; // 1 to 9 the axis words, 13 to 30 the further groups
    float axesExtra[18] = {};
    int axesDonnes[10] = {};
    float deplacementMinimum[10] = {0, 0.001f, 0.001f, 0.001f, 0, 0, 0, 0.001f, 0.001f, 0.001f};
    float vitessesRapides[10] = {0, 10000, 10000, 10000, 3600, 3600, 3600, 10000, 10000, 10000};
    int strategieRapide = 0;
    int enregistrementAxes = 0, enregistrementGroupe3 = 0, enregistrementsGroupes[6] = {};
    int drapeauxSortie[10] = {};
    EtatCompensation comp;
    DefinitionArc arc;
    float derniersProgrammes[9] = {};
    float dernierDecalageCumule[3] = {}, dernierDecalageApplique[3] = {};
    int sansSortie = 0;
    // Feed.
    int modeAvance = 0;
    float avanceMinute = 0.0f, avanceTour = 0.0f;
    float avanceMin = 100000.0f, avanceMax = 0.0f;
    int uniteAvance = 1;
    int modeAvanceSortie = 0;
    float derniereAvanceSortie = -1.0f;
    // Spindles: turning and milling.
    EtatBroche brocheTour, brocheFraise;
    int arrosage = 0, genreArrosage = 1;
    // Numbering.
    int numerotation = 1, numeros[NB_CANAUX] = {}, increment = 1, pas = 1;
    // Dwell.
    float tempo = 0.0f;
    int tempoTours = 0;
    float limiteTempo = 3600.0f;
    // Origin.
    float origineM[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, origineN[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float origineT[3] = {};
    int origineOrientation = 1;
    int numeroOrigine = 1;
    float decalagesAxes[2][9] = {};
    // Tool.
    int outilCourant = 0;
    int correcteurs[2000] = {};
    int registreOutil = 0;
    int codeAxeOutil = 3;
    float geometrieOutil[7] = {};
    float facteurUnite = 1.0f;
    int bridages[3] = {};
    float vecteurReference[3] = {};
    float parametres6003[4] = {};
    int cotePositionnement = 0;
    int modeCinematique = 0;
    int incremental = 0;
    int plan = 1;
    int modeArc = 0;
    int modeCentreSortie = 0;
    float deplacementSortieMinimum = 0.02f;
    float referenceCorde = 1.0f;
    int modesRotatifs[3] = {};
    float longueurOutil = 0.0f;
    std::string nomPiece;
    long marqueTexte = -1;
    std::string dernierTexte;
    float repereBroche[6] = {0, 0, 0, 0, 0, 1};
    float matricesBroche[2][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    int drapeauNouvelAxe = 0;
    EtatCycle cycle;
    CycleTournage tour;
    float longueurSpline = 0.0f;
    float dernierEcrit[9] = {};
    int dernierEcritDonne[9] = {};
    float programmesSortie[26] = {};
    // The per-axis arrays that system variables mirror (bases 10, 11, 12, 17, 18, 13).
    float axes237[6][9] = {};
    float axes237_14[9][2] = {};
};

// The block translation of the second share (programmed values, frame, actions).
struct Traduction {
    float valeursProgrammees[32] = {}; // by code function 2 to 31 (FN_XX to FN_ZZ3)
    int motsProgrammes[32] = {};       // axis-word flags: 0, 1, -1
    float programmeSupplement[18] = {};
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, rotationInverse[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float centreRotation[3] = {};
    float translation[3] = {};
    float echelles[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    float echellesCodes[40] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                               1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; // by code function
    float decalagesOrigine[9] = {};
    float decalagesOrigine2[9] = {};
    int miroirs[3][9] = {};
    float axesPosition[9] = {};
    float anglesTable[3] = {};
    float pointRotation[3] = {};
    int modeTableRotative = 0;
    int mouvementBloc = 0;
    int modeProfilCapture = 0;          // 1 the finished profile, 2 the stock profile is captured
    int modeCycle = 0;                  // the cycle mode flag of G functions 114 to 116
    int modeOkuma2 = 0, modeOkuma3 = 0; // the mode words of M functions 105 to 109
    int modeIncremental = 0;
    int modePolaire = 0, transformationPolaire = 0;
    int modeSpline = 0;
    int sensArc = 2;
    int retourReference = 0;
    int correctionLongueur = 3;
    int niveauRetour = 0, drapeauRetour = 0;
    int retourDuBloc = -1; // the level G98 (2) or G99 (0) of the block being run asks for
    int repereLocal = 0;
    int planRotatifActif = 0;
    int modeCentre = 1;
    int rayonProgramme = 0;
    float rayon = 0.0f; // the block's radius word
    int troisPoints = 0;
    float pointsTrois[3][3] = {};
    int origineCourante = 0;
    float offsetsOrigine[4][9] = {};
    int machineUnBloc = 0; // G53: machine coordinates for the block, then back to
    int origineSauvee = 0; // the origin it left, and its offsets
    float offsetsSauves[4][9] = {};
    int outilProgramme = 0;
    int outilPrepare = -1;
    int changementOutilEnAttente = 0;
    int garderOutilZero = 0;
    int crochetT = -1;
    int correcteurCourant = 0;
    float longueurBase = 0.0f, correctionLongueurValeur = 0.0f;
    int modeLongueur = 0, modeLongueurOutil = 0;
    float decalagesOutil[3] = {};
    std::string nomSousProgramme;
    std::string nomPrecedent;
    int nomEnAttente = 0;
    int baseSousProgramme = 0; // added to the numbers of G78 calls
    std::string marquesSection[3];
    std::string lignesProgramme[2];
    std::string prefixeProgramme, suffixeProgramme;
    std::string noteTraduction;
    int drapeauNote = 0;
    int numeroSousProgramme = 0;
    int repetitionsDefaut = 1;
    int finRepetition = 0;
    int appelGenere = 0;
    int modeEtiquette = 0;
    std::string etiquetteEnAttente;
    int repereSauve = 0;
    float rotationSauvee[9] = {}, inverseSauvee[9] = {}, centreSauve[3] = {};
    float valeurLigne = 0.0f;
    int modeM20 = 0;
    int modesOkuma[3] = {};
    int etatPointSauve = 0;
    float pointSauve[3] = {};
    float axesSauves[9] = {};
    int drapeauBascule = 0;
    int compteurMode = 0, compteurValeur = 0;
    int modeAlterne = 0;
    int splineSortie = 0;
    int drapeau101 = 0;
    int familleOrigine = -1;
    float valeurGStockee = 0.0f;
    int drapeauxEntrainement[2] = {};
    int bascule10000 = 0;
    CaptureProfil profil;
    SplineCollectee spline;
    int etatsOrigine = 0;
    int entiersOrigines[250] = {};
    float originesB[250][30] = {};
    float reels334[3] = {};
    int plans[3][6] = {{0, 1, 2, 0, 1, 2}, {0, 1, 2, 0, 1, 2}, {0, 1, 2, 0, 1, 2}};
    int ignoreDecalages = 0;
    float polaire[4] = {}; // the polar angle and radius, the pole
    // The rotary working plane's frame: its origin, its first and second directions (each
    // with the count of components given).
    float planOrigine[3] = {}, planPremier[3] = {1, 0, 0}, planSecond[3] = {0, 1, 0};
    int planComposantes[3] = {};
};

// A label record of the label table.
struct Label {
    int numero = 0;
    long position = 0;
    FILE* flux = nullptr;
};

// A named heap block.
struct BlocNomme {
    std::string nom;
    int valeur = 0;
    std::vector<unsigned char> donnees;
};

// The decoder's reading state of the tape and of the current block.
struct Lecture {
    int niveau = -1; // the current tape level; -1 none open
    NiveauBande niveaux[NB_NIVEAUX_BANDE];
    int lignesPassees = 0;
    int numeroSection = 0;
    std::vector<std::string> sectionsEcrites; // the section files the run wrote, removed at its end
    std::string dossierSections;              // the run's own folder of them (host path), when the tape's refused them
    std::string macrosUtilisees;
    int nbMacrosInserees = 0;
    int bandeCommencee = 1;
    PileSi si;
    int etatDo = 0;
    int forEnAttente = 0;
    int sautEnCours = 0;
    int bouclesOuvertes = 0;
    int finBoucle = 0;     // the END of the block: its loop number, -1 the innermost loop
    int codeFinBoucle = 0; // the function of that END (COND_END, COND_ENDF)
    std::vector<BoucleOuverte> boucles;
    std::string texteAttente;
    int referenceVariable = 0; // 0 off, 1 armed, 2 a variable was read
    int etatEtiquette = 0;
    std::string texteCourant, textePrecedent;
    float sauvegardes[12] = {};
    float etatsBG[2][200] = {}, etatsBM[2][200] = {};
    float banquesIBX[2][108] = {};
    float banquesIBE[2][52] = {};
    int baseLocale = 0;
    int ecritureSousProgramme = 0;
    std::string cheminSousProgramme;
    FILE* fichierSousProgramme = nullptr;
    int niveauEcriture = 0;
    int drapeauRafale = 0;
    int sectionVariables = 0;
    int tablePleine = 0;
    int avertissementPoint = 0;
    int modeM1 = 0, modeM2 = 0;
    int macroCycle = 0;
    int conditionGoto = -1;
    int cibleAffectation = -1;
    int curseur = 0;
    int arreteEnvoye = 0;
    int notificationArret = 0;
    float repere[TAILLE_REPERE] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float vecteursRepere[10][3] = {};
    int etatAppelModal = 0;
    int modeRtcp = 0;                       // the tool-centre-point mode in force, 0 off
    float brutMin[3] = {}, brutMax[3] = {}; // the stock corners a program gives
    float rayonVitesseSurface = 0.0f;       // the radius limit of the constant surface speed
    std::string etiquetteAppelModal;
    float pendantAxe[3] = {};
    int etatAxeEnAttente = 0;
    int avanceEnAttente = 0;
    float valeurAvanceEnAttente = 0.0f;
    int compteurRedemarrage = 0;
    float tableRedemarrage[40][30] = {};
    int marqueRecalcul = 0;
    int modeContour = 0;
    float valeursContour[8] = {};
    int numeroContour[2] = {};
    int modeTable = 0, numeroTable = 0;
    int appelEnAttente = -1;
    std::string nomAppel;
    int lettreAxe = 0;
    int axesLettres[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int basculeDirection = 0;
    int directionAxeOutil = 3;
    int correcteurNumero = 0;
    float etatS = 0.0f, etatG4 = 0.0f;
    int etatT = 0, etatG80 = 0;
    int drapeauRecordDimensions = 0;
    int niveauSauve = 0;
    int debutLibere = -1;
    int report = 0;                 // the carry-back switch of variable values
    int genreCanal = 1;             // the channel's kind: 2 to 5 lathes
    float toleranceArrondi = 0.05f; // the chord tolerance of rounding arcs
    int pasArrondiMax = 150;
    int modeCanal = 0;             // the channel mode byte of trace records
    float toleranceDessin = 0.05f; // the drawing settings of display items
    int cordesMax = 150;
    int isoU = 5, isoV = 5;
    int estampille = 0;
    float decalagesSlots[250][30] = {}; // set 1 of the axis value table (shifts)
    float valeursSlots2[250][30] = {}, valeursSlots3[250][30] = {};
    int drapeauA = 0;
    float reelsTable[40] = {};
    int slotAffichage = 0;
    int modesAffichage[17] = {};
    std::string extensionAppel;
    int sectionGeneree = 0; // the generator wrote the block's sub-program
    int sectionAEntrer = 0; // the block copied a section or a macro: it is read next
    int cycleContinue = 0;
    int drapeauAxeOutil = 0;
    int mouvementRequis = 0;
    int requeteCycle = 0;
    int modeSuivant = 0;
    int axeLettreSiemens = 0;
    std::string argumentsTextes[NB_ARGUMENTS_NIVEAU];
    int genreSaisie = 1;
    std::string saisieNumero, saisieValeur;
    int modeFormulaire1 = 0, modeFormulaire2 = 0;
    int choixModes[2] = {};
    float toleranceCorde = 0.01f; // the chord tolerance of arcs cut into steps
    int pasParTour = 360;         // the most steps of a full turn
    int afficheRevolution = 0;
    float axeRevolution[6] = {0, 0, 0, 0, 0, 1};
    std::string dossierBandes, dossierMemoire, cheminA, cheminB;
};

// Tool recognition by program comments.
struct SectionDefautsOutil {
    int genres[30] = {};
    float valeurs[30] = {};
    std::string textes[30];
    int nbMotifs = 0;
    std::string motifs[20];
};
struct ParametresOutil {
    int genres[30] = {};
    float valeurs[30] = {};
    std::string textes[30];
};

// A macro of macro.iso or macro.apt.
struct VariableMacro {
    char lettre = 0;
    int format = 0;
    std::string description;
    int genreSaisie = 0;
    int numerique = 0;
    float valeur = 0.0f;
    std::string texte;
};
struct MacroCommande {
    std::string nom, fichier, commande;
    int nbVariables = 0;
    int marque = 0;
    float reels[3] = {};
    VariableMacro variables[20];
};
// A loaded macro file.
using TableMacros = std::vector<MacroCommande>;

struct EtatDecodeur {
    ConfigurationControleur cfg;
    BlocDecode bloc;
    IndexLettres lettres; // the code rows by first letter while a block is read
    Lecture lec;
    VariableDeclaree declarees[NB_VARIABLES_DECLAREES];
    std::vector<VariableControleur> magasins[2];
    VariableControleur variableNulle;
    Interpreteur in;
    Traduction tr;
    CommandeCl commande;
    ArgumentAttendu arguments[NB_ARGUMENTS_ATTENDUS];
    int nbArguments = 0;
    FichierCl cl;
    float etatsG[NB_ETATS_MODAUX] = {}, etatsM[NB_ETATS_MODAUX] = {};
    Label labels[NB_LABELS];
    int nbLabels = 0;
    std::vector<BlocNomme> blocsNommes;
    float tempsUsinage = 0.0f;
    int statutTrace = 0;
    int decodage = 0;                 // a decoding run is in progress
    std::vector<std::string> rapport; // the decoder's messages of the run, in order
    int nbErreurs = 0;
    std::string derniereErreur;
    int nbLignesNonLues = 0; // blocks with characters no reader took, reported as unknown lines
    // Tool recognition.
    SectionDefautsOutil sectionsOutil[10];
    ParametresOutil parametresOutil;
    int familleOutilReconnue = -1;
    std::string fichierDefautsOutil;
    int defautsOutilCharges = 0;
    // Macro files, and the lines their macros insert into the program being edited.
    TableMacros macros[2];
    FormesMacros formesMacros;
    FormesVariables formesVariables;
    std::vector<std::string> lignesInserees;
    // The program files the last split wrote (stored paths, in order).
    std::vector<std::string> programmesDecoupes;
    // The statement limit of a run (blocks read without a move); 0 none.
    long limiteInstructions = 0;
    long instructionsSansMouvement = 0;
    long limiteBlocs = 0; // the most blocks a run reads (a harness bound; 0 none)
    int arretLimite = 0;
    // The run report.
    int outilsUtilises[2000] = {};
    float axesMin[9] = {}, axesMax[9] = {};
    int compteurRun = 0;
    std::string cheminGenerateur; // the sub-program generator (absolute, from the installation)
    // CL runs: moves written as ISO blocks instead of traced (the simulated output), and the
    // host path of the run's text file of print and display texts (empty: none is written).
    int sortieIsoCl = 0; // the run (of a CL file or a tape) writes ISO blocks, not path records
    std::string fichierTextes;
    std::vector<ItemAffichage> items;
    EtatFenetreProgramme fenetre; // the program window's state
    // The Z-buffer session hooks; the next file dialog's answer relative to its folder.
    SessionZB sessionZB;
    int cheminRelatifDemande = 0;
    // The objects as facet sets, the clamp set and the point stores.
    EtatFacettes facettes;
    // The modal state that only the function records carry, and the report's tool marks.
    EtatModal modal;
};

// The controller type of the current channel (TypesControleur).
inline int Type(NoyauAncien& k)
{
    const ConfigurationControleur& c = Dec(k).cfg;
    return c.canaux[c.canalCourant].typeControleur;
}

// The structured syntax of the SINUMERIK 840D and Bosch 220 variants (statements, labels,
// declared variables).
inline bool Structure(NoyauAncien& k)
{
    const ConfigurationControleur& c = Dec(k).cfg;
    return c.varianteSiemens840d || c.varianteBosch220;
}
