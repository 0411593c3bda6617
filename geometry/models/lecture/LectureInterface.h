#pragma once
// Word readers of the model-entity file and its code table. The file is outside input:
// every count read from it is checked (CompteLisible) before it sizes anything, and a
// record that fails a check is marked invalid so that the model reader stops after it.
#include <cstdio>

#include "core/geometry/NCVecteur3D.h"

// Reverses the 4 bytes of each of n consecutive words in place.
void InverseOctets(void* mots, int n);

// Reads n 32-bit words, reversed when permute is set. False on a short read (the words not
// read are zero).
bool LitMots(FILE* fichier, unsigned char permute, void* mots, int n);
int LitMot(FILE* fichier, unsigned char permute);
float LitValeur(FILE* fichier, unsigned char permute);
void LitPoint(FILE* fichier, unsigned char permute, NCVecteur3D& point);
// One byte, never reversed.
unsigned char LitOctet(FILE* fichier);

// Bytes between the file position and the end of the file.
long OctetsRestants(FILE* fichier);

// True when minimum <= n <= maximum and n items of motsParItem words fit in the bytes
// left; otherwise the current record is marked invalid.
bool CompteLisible(FILE* fichier, long n, long minimum, long maximum, long motsParItem);

// State of the record being read, reset by the model reader before each record.
void SignaleEnregistrementInvalide();
bool IsEnregistrementInvalide();
void EffaceEnregistrementInvalide();

// Model format of the file being read; the trimmed-surface readers depend on it.
void SetFormatLecture(int format);
int GetFormatLecture();

// Class number and inner code of a record code; class 0 for a code not in the table.
void TypeEntiteDepuisCode(int code, int& codeInterne, int& classe);
