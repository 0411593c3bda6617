#pragma once
// The data and tools of the decoder's program window: the current line and the level shown,
// moves by lines, the search of a typed text, level changes, the box of the trace and the
// corner vectors of its corner records; the list of the variables' values at the current
// line; the button tables of the command window. The window itself belongs to the kernel's
// interface layer, which shows nothing here: these routines keep the window's state and make
// the calls (forms, lists, hooks) that a front end answers.
#include <cstdio>
#include <string>
#include <vector>

struct NoyauAncien;

constexpr int NB_NIVEAUX_FENETRE = 20;
constexpr int NB_VALEURS_DECLAREES = 200;
constexpr int TAILLE_REPERE_DECLARE = 42;

// A program level of the window: its program, where it was called from and its length.
struct NiveauFenetre {
    int programme = 0;
    int premiereLigne = 0;
    int ligneAppel = 0;
    int nbLignes = 0;
};

// The value of a declared variable at the current line (a row is in use when it has a name).
struct ValeurDeclareeLigne {
    std::string nom;
    char caractere = 0;
    std::string texte;
    bool aTexte = false;
    float repere[TAILLE_REPERE_DECLARE] = {};
    int entier = 0;
    float reel = 0.0f;
    int mode = -1;
    int type = 0; // 1 INT, 2 CHAR, 3 STRING, 4 AXIS, 5 FRAME, 6 BOOL, other REAL; 0 cleared
};

// One button of the command window: its size, state, command and label or icon file.
struct Bouton {
    int largeur = 64, hauteur = 64;
    int actif = 1;
    int tete = 0;
    int style = 0;
    int etat = 0;
    int commande = 0;
    std::string texte; // a label, or an icon file name
    int rappel = 0;    // 1: the document buttons' callback
};

struct TableBoutons {
    std::string nom;
    size_t capacite = 0; // room kept (more than the buttons for the main icon table)
    std::vector<Bouton> boutons;
};

// Settings of the legacy runtime that the button tables read (no setting file gives them
// here): the print setting, the default configuration text, the workshop text and the head
// flag of the tool grammar button.
struct ReglagesBoutons {
    int impression = 0;
    std::string configurationDefaut, atelier;
    int teteGrammaire = 0;
};

struct EtatFenetreProgramme {
    int ligneCourante = -1; // -1 none
    int niveauAffiche = 0;  // 0 the main program
    NiveauFenetre niveaux[NB_NIVEAUX_FENETRE];
    int compteRepetitions = 0;  // the passes counted on the repeat record of the current line
    int modeControle = 0;       // 1 while the check runs, 2 after it
    int formulaireEnCours = -1; // the pending form, -1 none
    std::string ligneCommande;  // the window's command-line text
    int menuEnAttente = 0;      // a menu command waits for its form
    std::string texteAllerA;    // the go-to form's field
    // The variable list window: its identifier and the lines it shows (0 lines: not open).
    int listeVariables = -1;
    std::vector<std::string> lignesVariables;
    ValeurDeclareeLigne valeursDeclarees[NB_VALEURS_DECLAREES];
    // The decoder's journal.
    FILE* journal = nullptr;
    int lignesJournal = 0;
    // The command window's buttons.
    int boutonsConstruits = 0;
    std::string dossierIcones, titre;
    std::vector<TableBoutons> tables;
    ReglagesBoutons reglages;
};

// Moves by lines: 0 when the window moved (or stayed on a repeat), 1 when it beeped.
int AvanceLignes(NoyauAncien& k, int n);
int ReculeLignes(NoyauAncien& k, int n);
// The search of a text from the line before the current one (through the input hook): 0
// when the window moved, 1 when it beeped, -1 for an empty text.
int AllerALigne(NoyauAncien& k, const char* texte);
// The window's form events: 3858 opens the go-to form, 3911 clears the answer word.
int EvenementFenetreProgramme(NoyauAncien& k, int evenement, int* reponse);
int EvenementAllerA(NoyauAncien& k, int formulaire, int item, int evenement);
// The level shown (deeper: its program from its first line; outer: back to its call line).
void ChangeNiveau(NoyauAncien& k, int niveau, int premiereLigne, int ligneAppel, int nbLignes);
// The window shows a line of the level shown.
void MontreLigne(NoyauAncien& k, int ligne);
// The box of the trace's moves and curve records.
void BoiteTrace(NoyauAncien& k, float* minimum, float* maximum);
// The corner records (kind 5) get the corner vectors between the moves around them.
void VecteursCoins(NoyauAncien& k);
bool DirectionAvant(NoyauAncien& k, int j, const float* axe, float* direction);
bool DirectionApres(NoyauAncien& k, int j, const float* axe, float* direction);
void VecteurCoin(NoyauAncien& k, const float* d1, const float* d2, float* vecteur);
// The check run over the trace when a check switch is set, between the check report's header
// and its closing line; the window back on its line. The collisions counted.
int LanceControle(NoyauAncien& k);
// A command of the window's buttons and menus: the variables menu (8704 to 8715), the macro
// commands, the colour lists (3892), the program splitter (9995) and the window's own form
// events (3858, and 3911 and 3953 when no macro-variable form is open).
void CommandeFenetre(NoyauAncien& k, int commande);
// Closes the pending form: the interface's answer, or the negative identifier when none was
// pending; no form is pending afterwards.
int FermeFormulaireEnCours(NoyauAncien& k);

// The variable list at the current line (the window's lines kept in the window state).
void ListeVariables(NoyauAncien& k);
void VideValeursDeclarees(NoyauAncien& k);
int FermetureListeVariables(NoyauAncien& k, int liste, int commande, int evenement);

// The button tables of the command window.
void ConstruitBoutons(NoyauAncien& k);
void LibereBoutons(NoyauAncien& k);
int BoutonsConstruits(NoyauAncien& k);
void InitBouton(Bouton& b, int largeur, int hauteur, int tete, int actif, int commande, int style,
                const std::string& texte);
// The button of a command in the tables, or null.
const Bouton* TrouveBouton(NoyauAncien& k, int commande);
