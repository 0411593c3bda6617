#pragma once
// What the process plan reports while it loads and saves its elements' files: each line goes
// to the journal the application installs, or to the log while none is installed (tests,
// batch runs without a window).
typedef void (*NCCrochetJournalGamme)(const char* texte);
void SetCrochetJournalGamme(NCCrochetJournalGamme crochet);
NCCrochetJournalGamme GetCrochetJournalGamme();

void EcritJournalGamme(const char* texte);
// The catalogue text [3,30,c,0], a blank and the detail.
void SignaleGamme(int c, const char* detail);
// "Not loaded:" with what was not; false.
bool SignaleNonCharge(const char* detail);
// A write refused because the path lies outside the user's folders; false.
bool SignaleEcritureRefusee(const char* chemin);
// A write that failed; false.
bool SignaleEcritureEchouee(const char* chemin);
