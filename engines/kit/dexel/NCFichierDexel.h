#pragma once
// The kit's own stream of a tri-dexel solid in a body file, and its STL output. The stream:
// "NCDX", a 32-bit version (1), the sizes of the payload before and after deflate, then the
// payload deflated: the cell, the lattice origin and counts, the solid kind, and for each of
// the three grids the count of rays with material, each with its lattice position, its count
// of entries and the entries (depth, cut number with the mark in the top bit, material).
// Little-endian throughout.
#include <cstdio>
#include <memory>

class NCSolideDexel;
struct ZBEtatNoyau;
struct NCMaillageBloc;

class NCFichierDexel {
public:
    static bool Ecrit(FILE* fichier, const NCSolideDexel& solide, int genre);
    // Reads a solid at the file's position; null (and nothing kept) for a damaged stream.
    static std::unique_ptr<NCSolideDexel> Lit(FILE* fichier, int& genre, ZBEtatNoyau& noyau);
    // Binary STL (80-byte header, count, facets) or ASCII STL whose solid is named nom.
    static bool EcritStl(FILE* fichier, const NCMaillageBloc& maillage, bool binaire, const char* nom);
};
