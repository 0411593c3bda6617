#pragma once
// The command record of CL statements and of translated blocks, and its execution: the
// argument matcher every handler uses, the dispatch of a command code to its handler, the
// handlers of feed, dwell, spindle, coolant, numbering, origins, rotary axes, tool selection
// and tool axis, the point and arc moves of CL statements, the part name and the resets of
// the interpreter and of the motion state. The geometry and APT motion codes go to the
// kernel's statement handlers.
#include "legacy/decoder/CodesCl.h"

struct NoyauAncien;

// Matches the words of the current command to the declared slots (EtatDecodeur::arguments,
// nbArguments) and clears the declaration.
void LitArguments(NoyauAncien& k);
// Declares a slot (keyword, most values) at the next free place.
void DeclareArgument(NoyauAncien& k, int motCle, int nbMax);
// Executes the current command and clears it, also after a code without handler.
void ExecuteCommande(NoyauAncien& k);
void LibereCommande(NoyauAncien& k);
void SignaleCommandeInconnue(NoyauAncien& k, int code);

// The code-name table of command codes (a name of at most 15 characters and a class: 2 the
// arguments are one text, 3 the first argument is a text word, else 1) and the keyword-name
// table; 0 found, 1 not (reported with post-processor message 38 or 39).
int NomCode(NoyauAncien& k, int code, char* texte, int* classe);
int NomMotCle(NoyauAncien& k, int motCle, char* texte);

// True when the turning spindle is the one a spindle command concerns.
bool BrocheTournage(NoyauAncien& k);
// The turning spindle's frame (origin, axis) from the machine type and the tool in use.
void RepereBroche(NoyauAncien& k);

void TraiteNomPiece(NoyauAncien& k);
// The interpreter's and the motion state's defaults before a program is run.
void InitInterpreteur(NoyauAncien& k);
// The ISO output's own state: no motion mode, feed or value written yet, absolute values.
void InitSortieIso(NoyauAncien& k);
void InitEtatMouvement(NoyauAncien& k);

// Origin transforms of CL points and vectors: from the current origin to program coordinates
// and back (count 3 or 4: a point without tool axis, through the programmed frame), and the
// composition of the origin's orientation (post-processor message 70 when it cannot be
// inverted).
void VecteurOrigine(NoyauAncien& k, const float* v, float* out, int nombre);
void PointOrigine(NoyauAncien& k, const float* v, float* out, int nombre);
void VecteurInverseOrigine(NoyauAncien& k, const float* v, float* out, int nombre);
void PointInverseOrigine(NoyauAncien& k, const float* v, float* out, int nombre);
void ComposeOrientation(NoyauAncien& k, float* m, const float* q, float* inverse);
