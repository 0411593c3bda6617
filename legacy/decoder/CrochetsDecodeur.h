#pragma once
// The display and window hooks of the decoder: the places where an interactive front end
// would be told of texts, counters and lists, or asked for a text. Here they show nothing;
// the results are the ones the callers rely on (0 from the list, the input and the state
// hooks), so every caller takes its "nothing shown, nothing entered" branch. A front end
// gives them behaviour by replacing these bodies, keeping those results.
#include "legacy/kernel/InterfaceNoyau.h"

struct NoyauAncien;

// A value shown in a window of the program window.
void CrochetFenetreValeur(NoyauAncien& k, int fenetre, float valeur);
// A status text (the kernel's wait text).
void CrochetTexte(NoyauAncien& k, const char* texte);
// A counter of the run (112 once a trace display has been counted).
void CrochetCompteur(NoyauAncien& k, int valeur);
// Lines handed to a list window: 0 (nothing shown).
int CrochetFenetreListe(NoyauAncien& k, int fenetre, const void* liste, char* tampon, int drapeau);
// A text searched or asked in a window: 0, nothing found or entered (sortie untouched).
int CrochetSaisie(NoyauAncien& k, int fenetre, const char* texte, int* sortie, char* tampon);
// The front end's state: 0 (none).
int CrochetEtat(NoyauAncien& k);
// Records handed to a list with its event routine.
void CrochetListeRappel(NoyauAncien& k, int nombre, const void* enregistrements, RappelListe rappel);
void CrochetListeRappel2(NoyauAncien& k, int indice, const void* enregistrement, RappelListe rappel);
// The program window redrawn.
void CrochetRafraichit(NoyauAncien& k);
// The program of a level shown in the program window.
void AfficheNiveauProgramme(NoyauAncien& k, int niveau, const char* nom, const int* entiers, const char* labels);

// One line of the decoder's journal: counted, and written followed by a line feed when the
// journal file is open.
void EcritLigneJournal(NoyauAncien& k, int ignore, const char* texte);
