#pragma once
// Code resolution: several rows of the code table may share an address name, each with its
// mode mask; after a block is read, each word's row is chosen again among its namesakes by the
// block's run flags. Chained rows split the digits of one written number into several words.
struct NoyauAncien;

int ResoutCodesMots(NoyauAncien& k, int premier, int masque);
void DecomposeMotsComposes(NoyauAncien& k);
// The number of the digit window of a row's format: 0 when the word has no value for it.
int ExtraitChiffres(NoyauAncien& k, int rangee, int entier, int avecPoint, int decimales, float* valeur);
