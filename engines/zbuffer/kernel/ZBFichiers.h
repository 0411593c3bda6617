#pragma once
// The Z-buffer kernel's block file, memory and byte-order routines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Write and read blocks; the count transferred.
size_t ZBEcrit(const void* donnees, size_t taille, size_t nombre, FILE* fichier);
size_t ZBLit(void* tampon, size_t taille, size_t nombre, FILE* fichier);
// Mode above 0 appends the extension unless the path ends with it (case ignored); mode 0 or
// below removes it when the path ends with it. Always 0.
int ZBExtension(std::string& chemin, const char* extension, int mode);
// size bytes, null when they cannot be had.
void* ZBAlloue(size_t taille);
// Frees the block and sets the pointer to null.
void LibererPtr(void** pointeur);
// Reverses the byte order of n 4-byte or 2-byte values in place.
void ZBInverseOctets32(void* valeurs, size_t n);
void ZBInverseOctets16(void* valeurs, size_t n);
