#pragma once
// The legacy decoder's code and format tables as the kernel reads them, and the ISO block
// output: the controller's code table (a code function number, the word's letters, a number
// format, how often it may be written in a block, an order key), its 20 number formats, the
// word queue of the block being written and the line it becomes. The decoder defaults give the
// G word, the axis words X to W, I J K and the secondary axis words.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct NoyauAncien;
struct EtatDecodeur;

constexpr int NB_CODES_DECODEUR = 200;
constexpr int NB_FORMATS_DECODEUR = 20;
// The format table's place of a code's format number; a negative one (a configuration's
// number out of the table) is the first format.
constexpr int IndiceFormat(int format) { return format >= 0 ? format % NB_FORMATS_DECODEUR : 0; }

struct EntreeCode {
    int fonction = -2;     // the code function the word writes (-2 none)
    char lettres[12] = {}; // the word's letters
    int nbLettres = 0;
    int format = 0;
    int nombre = 1; // times the word may be written in one block
    int ecrits = 0; // times it was written in the current block
    int groupesG = 0;
    int parametre = 0; // order key in a block (0 to 999 written)
    int suivant = -1;
};

// A number format: its ten words w1 to w10 (w8 the real). Read as a value, w1 tells whether
// it carries a point, w4 and w5 the digits before and after it, w7 whether a whole number
// is taken as written, w9 and w10 the window of digits of a chained word.
struct FormatMot {
    int point = 1; // below 1 no point (integer count of the resolution), 1 ".", 2 ","
    int zerosTete = 0;
    int zerosQueue = 0;
    int chiffresEntiers = 4;
    int chiffresDecimaux = 3;
    int signePlus = 0;
    int zeroEntier = 0;
    float resolution = 1000.0f;
    int premierChiffre = 0;
    int dernierChiffre = 99;
};

struct MotFile {
    int code = 0;
    float valeur = 0.0f;
    int genre = 0;
};

// A numbered G function: the G number that calls it (-2 none), its action (0 not modal, 1
// modal, 2 and 3 variants), its G-group mask and its link to a variable triple (-1 none).
struct FonctionG {
    float numero = -2.0f;
    int action = 0;
    int groupesG = 0;
    int lien = -1;
};
constexpr int NB_FONCTIONS_G = 200;

struct SortieIso {
    int active = 1;
    std::vector<MotFile> file, vidage;
    std::string ligne;
    std::vector<std::string> lignes; // the written lines (the ISO output), kept in order
    FILE* fichier = nullptr;         // when open, lines are written there too
    int nbLignes = 0;
    int mouvementBloc = 1;
    // Numbering.
    // The last number written is kept wide: a first number and an increment read from a CL
    // file may sit anywhere in an int.
    int numerotation = 0, increment = 10, pas = 1, compteurBlocs = 0;
    long long numero = 0;
    std::string sauts[20];
    int sautsActifs[20] = {};
};

// The code table's rows by the first byte of their letters, each byte's rows in the table's
// order: rows debut[c] to debut[c + 1] - 1 of `lignes`. Checked when a block's reading starts
// against the first letters it was made from (and made again when they changed), and used while
// one is under way (the table does not change while a block is read), so that a word's address
// and its resolution compare only the rows of its first letter.
struct IndexLettres {
    int lectures = 0; // the block readings under way
    int nombre = -1;  // the rows it was made from (-1: not made)
    char premieres[NB_CODES_DECODEUR] = {};
    int16_t debut[257] = {};
    int16_t lignes[NB_CODES_DECODEUR] = {};
};

struct TablesDecodeur {
    TablesDecodeur();
    ~TablesDecodeur();
    TablesDecodeur(const TablesDecodeur&) = delete;
    TablesDecodeur& operator=(const TablesDecodeur&) = delete;
    EntreeCode codes[NB_CODES_DECODEUR];
    int nbCodes = 0;
    FormatMot formats[NB_FORMATS_DECODEUR];
    FonctionG fonctionsG[NB_FONCTIONS_G];
    SortieIso sortie;
    int typeControleur = 1;
    int etatDecodeur = 0; // the decoder's state (3, 6 ...)
    int gCourant = 0;     // the current G value
    // Origins: the current origin number (-1 none), six origin slots of four floats, the
    // 249-entry origin number table, the origin records (30 floats: X, Y, Z, then the rest).
    int origineCourante = -1;
    int origineSelection = -1;
    float slotsOrigines[6][4] = {{-2, 0, 0, 0}, {-2, 0, 0, 0}, {-2, 0, 0, 0},
                                 {-2, 0, 0, 0}, {-2, 0, 0, 0}, {-2, 0, 0, 0}};
    int numerosOrigines[249] = {};
    float origines[250][30] = {};
    int origineUtilisee[250] = {};
    // Axis resolutions (per register 1 to 30).
    float resolutions[31] = {};
    int derniersComptes[31] = {};
    float uniteLongueur = 1.0f;
    // The per-row table of ten-word entries the set-up description reads.
    int lignesDix[NB_CODES_DECODEUR][10] = {};
    int optionReglage[2] = {0, 0};
    int reglageSpecial = 0;
    // The rest of the decoder's state (channels, syntax, block, tapes, variables, moves).
    std::unique_ptr<EtatDecodeur> etat;
};

// The decoder's state of a kernel.
EtatDecodeur& Dec(NoyauAncien& k);

// The decoder defaults of every configuration table (InitDefautsDecodeur).
void DefautsCodesDecodeur(NoyauAncien& k);
// The index of the code table's rows by first letter, made again when the table's first
// letters are not those it was made from.
void IndexeLettres(const TablesDecodeur& t, IndexLettres& x);
// The resolution of every format (10 to the power of its decimals).
void CalculeResolutions(NoyauAncien& k);
// The row index of the first row of a code function; -2 when its name begins with "?"; -1
// when none.
int FonctionDefinie(NoyauAncien& k, int fonction);
const char* NomCodeFonction(NoyauAncien& k, int fonction);
int FonctionCode(NoyauAncien& k, int ligne);
int FonctionLettre(char lettre);
void LongueursNomsMots(NoyauAncien& k);

// ISO output.
void EcritMot(NoyauAncien& k, int code, float valeur, int genre);
// EcritMotBloc of the kernel's writers: register or code index, value, flag (2 first).
void EcritMotBloc(NoyauAncien& k, int index, float valeur, int drapeau);
int FinBlocIso(NoyauAncien& k);
void TexteMot(NoyauAncien& k, int slot, float valeur, std::string& out);
void FormateNombre(NoyauAncien& k, int format, float valeur, std::string& out);
int FormateValeur(NoyauAncien& k, int code, float valeur, float* resolution);
void DebutLigneIso(NoyauAncien& k);
void EcritLigneIso(NoyauAncien& k);
// The feed word of the current move (code function FF, 957): queued in a move at feed when
// the feed differs from the previous one.
void EcritAvanceMouvement(NoyauAncien& k);
// The words of a circular move from the kernel's circle data (centre, start, end, normal) and
// its arc direction: the plane from the normal (a component above 0.999 in size; none gives
// menu message 403 and no arc), G2 or G3, the end point and the centre from the start.
void EcritArc(NoyauAncien& k);
// The axis value in whole steps of its resolution (halves away from zero); the factor out.
int ValeurEnPas(NoyauAncien& k, int registre, float valeur, float* facteur);
