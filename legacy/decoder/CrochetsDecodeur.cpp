/*
 * Gives the display hooks bodies that ignore their arguments, so decoding runs on without a
 * window; the journal writer alone touches the decoder's state.
 */
#include "legacy/decoder/CrochetsDecodeur.h"

#include <cstdio>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"

void CrochetFenetreValeur(NoyauAncien&, int, float) {}

void CrochetTexte(NoyauAncien&, const char*) {}

void CrochetCompteur(NoyauAncien&, int) {}

// The buffer is left unwritten, so it holds no text after the call.
int CrochetFenetreListe(NoyauAncien&, int, const void*, char*, int) { return 0; }

int CrochetSaisie(NoyauAncien&, int, const char*, int*, char*) { return 0; }

int CrochetEtat(NoyauAncien&) { return 0; }

// The event routine is never called from here.
void CrochetListeRappel(NoyauAncien&, int, const void*, RappelListe) {}

void CrochetListeRappel2(NoyauAncien&, int, const void*, RappelListe) {}

void CrochetRafraichit(NoyauAncien&) {}

void AfficheNiveauProgramme(NoyauAncien&, int, const char*, const int*, const char*) {}

void EcritLigneJournal(NoyauAncien& k, int, const char* texte)
{
    EtatFenetreProgramme& f = Dec(k).fenetre;
    // Counted before the test, so null texts and lines met with no open journal count too.
    ++f.lignesJournal;
    // Passed as an argument, not as the format, so a % in the text prints as it stands.
    if (f.journal && texte) std::fprintf(f.journal, "%s\n", texte);
}
