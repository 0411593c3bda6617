#pragma once
// Word readers of the model-entity file and its code table. The file is outside input:
// every count read from it is checked (CompteLisible) before it sizes anything, and a
// record that fails a check is marked invalid so that the model reader stops after it.
#include <cstdio>

#include "core/geometry/NCVecteur3D.h"

// The reading of one model-entity file: the file, whether its words are reversed, the model's
// format (the trimmed-surface readers depend on it), whether the record being read failed a
// check, and how deep inner entities nest. The model reader makes one for a file and clears
// the invalid mark before each record; everything it reads goes through it.
struct NCLectureEntites {
    FILE* fichier = nullptr;
    unsigned char permute = 0;
    int format = 0;
    bool invalide = false;
    int profondeur = 0;
};

// Reverses the 4 bytes of each of n consecutive words in place.
void InverseOctets(void* mots, int n);

// Reads n 32-bit words, reversed when the file's are. False on a short read (the words not
// read are zero, and the record is marked invalid).
bool LitMots(NCLectureEntites& lecture, void* mots, int n);
int LitMot(NCLectureEntites& lecture);
float LitValeur(NCLectureEntites& lecture);
void LitPoint(NCLectureEntites& lecture, NCVecteur3D& point);
// One byte, never reversed.
unsigned char LitOctet(NCLectureEntites& lecture);

// Bytes between the file position and the end of the file.
long OctetsRestants(FILE* fichier);

// True when minimum <= n <= maximum and n items of motsParItem words fit in the bytes
// left; otherwise the current record is marked invalid.
bool CompteLisible(NCLectureEntites& lecture, long n, long minimum, long maximum, long motsParItem);

// Class number and inner code of a record code; class 0 for a code not in the table.
void TypeEntiteDepuisCode(int code, int& codeInterne, int& classe);
