#pragma once
// The older decoder's own reader of one CAD entity of a model-entity file: the entity's
// words into records of 32-bit words, the arrays and nested records a word points to kept
// with that word; every word byte-reversed when the CL reader's flag is set (except in the
// offset-curve record), every length multiplied by a unit factor.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

struct NoyauAncien;

struct EnregistrementModele {
    std::vector<uint32_t> mots; // word 1 is mots[0]; a pointer word stays 0
    // What a word points to (by its 1-based number): an array of reals, or records.
    std::map<int, std::vector<float>> reels;
    std::map<int, std::vector<EnregistrementModele>> enregistrements;
    float Reel(int mot) const;
    int32_t Entier(int mot) const;
};

// The unit factor of a file's unit word, for the kernel's working unit.
float LitFacteurUnite(NoyauAncien& k, FILE* f);
// One entity of code `code` (of an outer kind 0x1000, 0x2000, 0x3000 or 0x8000 when
// `genreExterieur` is set; wrapped in a 5-word header record with `entete`). `existant`
// receives the inner entity of an 0x8000 kind instead of a new record. Null for a code of
// no table, or when the file ends or a count exceeds what the file still holds.
std::unique_ptr<EnregistrementModele> LitEntiteModele(NoyauAncien& k, FILE* f, float facteur, int code, int entete,
                                                      int genreExterieur, EnregistrementModele* existant = nullptr);
