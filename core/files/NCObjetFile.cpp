/*
 * Supplies the defaults an object keeps when it overrides no exchange.
 */
#include "core/files/NCObjetFile.h"

NCObjetFile::~NCObjetFile() = default;

void NCObjetFile::LitValeur(const CString&) {}

void NCObjetFile::EcritValeur(CString&) {}

// Answers 4, handled, though no key is exchanged; Echange below answers 0.
int NCObjetFile::EchangeValeurs(NCFile&) { return 4; }

int NCObjetFile::Echange(NCFile&) { return 0; }
