#pragma once
// Printing of text lists: lines laid out top to bottom on pages, long lines wrapped at
// blanks, an optional title at the top of every page and optional page numbers.
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringList.h"

class NCImprimante;
template <class T>
class NCListeS;

// The printer to print on, or null when none is available (the caller deletes it). The
// application may install its own; without one, a PDF file in the current user's work
// folder ("impression.pdf", or the first free "impression<N>.pdf").
typedef NCImprimante* (*NCCrochetImprimante)();
extern NCCrochetImprimante CrochetImprimante;

// The print dialog: true for OK. Without a hook (no window) the dialog answers OK.
typedef bool (*NCCrochetDialogueImpression)();
extern NCCrochetDialogueImpression CrochetDialogueImpression;

// Prints the list (wrapped in place to the page width). True when the document was sent
// to the printer; false when the dialog was cancelled or no printer is available.
bool ImprimeListe(CStringList& liste, const char* titre, bool numeros, bool dialogue, bool policeRegistre);
bool ImprimeFichierTexte(const char* chemin, const char* titre, bool numeros, bool dialogue, bool policeRegistre);
bool ImprimeListeChaines(NCListeS<CString>* liste, const char* titre, bool numeros, bool dialogue, bool policeRegistre);

// Prints a picture (rows of RGB bytes, top row first, each `pas` bytes long) on one page,
// as large as the page allows keeping its proportions, under the title. True when the
// document was sent to the printer; false when the dialog was cancelled, no printer is
// available or the printer cannot draw pictures.
bool ImprimeImage(const unsigned char* rgb, int largeur, int hauteur, int pas, const char* titre, bool dialogue);

// Wraps every line wider than the width; the number of lines added.
int CoupeLignes(CStringList& liste, int largeur, NCImprimante& imprimante);
// Cuts a line wider than the width before its last blank that makes it fit; rest receives
// the text after that blank. A first word wider than the width is itself cut, so that every
// cut makes progress. False, and nothing changed, when the line fits.
bool CoupeLigne(CString& ligne, CString& reste, int largeur, NCImprimante& imprimante);
