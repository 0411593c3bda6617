#pragma once
// The variable space of the older NC decoder that shares the kernel's state, as far as the
// kernel's radius compensation reaches it: register families, declared variables, per-class
// variable records, its record list and block table. Only its controller configuration
// would fill the families and declare variables, and nothing loads one here, so every
// lookup finds none unless a caller stores a variable first.
#include <string>
#include <vector>

struct ZBEtatNoyau;

constexpr int ZB_NB_AXES_DECODEUR = 9;
constexpr int ZB_NB_CLASSES_VARIABLES = 8;
constexpr int ZB_NB_NUMEROS_DECODEUR = 249;
// Records of one class at the most; one more reports kernel message 105.
constexpr int ZB_MAX_VARIABLES_CLASSE = 4096;

struct ZBVariableDeclaree {
    int numero = 0;
    char type = '?'; // '?': declared without a value
    const float* valeurFloat = nullptr;
    const int* valeurEntier = nullptr;
    float valeur = 0.0f;
};

// One variable record of a class: its value through a float, else an int, else stored; a
// record of class 7 also holds a block condition (0 always, 1 the current block, 2 below it).
struct ZBVariableNCAncienne {
    int classe = 0;
    int numero = 0;
    const float* valeurFloat = nullptr;
    const int* valeurEntier = nullptr;
    float valeur = 0.0f;
    int condition = 0;
};

// A record of the older decoder's list; its header takes the current block, line, tool and
// feed.
struct ZBEnregistrementAncien {
    int genre = 0, sousGenre = 0;
    int bloc = 0, ligne = 0;
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    int outil = -1;
    float avance = 0.0f;
    int code = 0;
};

struct ZBDecodeurAncien {
    // Register families: base numbers, negative when the family is absent.
    int axes[ZB_NB_AXES_DECODEUR] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int basePositionsProgramme = -1, basePositionsMachine = -1;
    int baseOriginesProgramme = -1, baseOriginesMachine = -1;
    int baseDecalagesProgramme = -1, baseDecalagesMachine = -1;
    int baseUsure = -1, baseCorrecteurs = -1; // the two corrector families
    int baseGeometrieOutil = -1;
    int registreBloc = -1;
    float valeursProgramme[ZB_NB_AXES_DECODEUR] = {};
    float valeursMachine[ZB_NB_AXES_DECODEUR] = {};
    int milliemes = 0; // the machine works in thousandths

    std::vector<ZBVariableDeclaree> declarees;
    std::vector<ZBVariableNCAncienne> variables[ZB_NB_CLASSES_VARIABLES];
    int numeros[ZB_NB_NUMEROS_DECODEUR] = {};

    std::vector<ZBEnregistrementAncien> enregistrements;
    std::vector<int> indexEnregistrements, blocs; // record index to block number
    int blocCourant = -1;
    int ligneCourante = 0;
    float avanceCourante = 0.0f;

    // The declared-variable name, flag and index, and the texts of the decoder's forms.
    std::string nomDeclare;
    int drapeauDeclare = 0, indexDeclare = -1;
    std::vector<std::string> textes;
};

// The value of corrector n for a tool row, by the compensation mode; 0 for n = 0. The
// opposite is the same value negated when a corrector is found (the compensation that takes
// the corrector off the radius).
float ZBValeurCorrecteur(const ZBEtatNoyau& k, int ligne, int n);
float ZBValeurCorrecteurOpposee(const ZBEtatNoyau& k, int ligne, int n);
// The variable record of a class and number (kind 1 the program side, else the machine
// side), made on first demand for a known variable; none for an unknown one.
const ZBVariableNCAncienne* ZBVariableNC(ZBEtatNoyau& k, int genre, int classe, int numero);
float ZBValeurVariable(const ZBVariableNCAncienne* variable);
// A stored value given to a variable of a class (its record made when there is none); false
// when the class's table is full (kernel message 105, a status record added).
bool ZBFixeVariable(ZBEtatNoyau& k, int classe, int numero, float valeur);
// The position from 1 of a number in the decoder's table of numbers; 0 when absent or for 0.
int ZBIndexNumero(const ZBEtatNoyau& k, int numero);
// The index of the declared variable of a number; -2 when it has no value, -1 when none.
int ZBIndexVariableDeclaree(const ZBEtatNoyau& k, int numero);
// The block number of the last block-table entry whose record index is at most the given;
// -1 for a negative index or without a table.
int ZBNumeroBloc(const ZBEtatNoyau& k, int index);
// A record appended to the list with the current block's header.
ZBEnregistrementAncien* ZBNouvelEnregistrement(ZBEtatNoyau& k, int genre, int sousGenre);
// The reset of the start of a kernel run: the nose-position map the identity, the decoder's
// tables and texts emptied, its bases absent.
void ZBRemiseAZeroDecodeur(ZBEtatNoyau& k);
