/*
 * Wraps C block input and output and heap calls with null checks, edits a path's extension and
 * swaps bytes in place. A null file or buffer transfers 0 blocks. Memory from ZBAlloue goes back
 * through LibererPtr, both using the C heap. No state is kept between calls.
 */
#include "engines/zbuffer/kernel/ZBFichiers.h"

#include <cstdlib>
#include <strings.h>
#include <utility>

size_t ZBEcrit(const void* donnees, size_t taille, size_t nombre, FILE* fichier)
{
    if (!fichier || !donnees) return 0;
    return std::fwrite(donnees, taille, nombre, fichier);
}

size_t ZBLit(void* tampon, size_t taille, size_t nombre, FILE* fichier)
{
    if (!fichier || !tampon) return 0;
    return std::fread(tampon, taille, nombre, fichier);
}

int ZBExtension(std::string& chemin, const char* extension, int mode)
{
    const std::string e(extension ? extension : "");
    // The length test comes first so that the tail pointer stays inside the path.
    const bool finit = !e.empty() && chemin.size() >= e.size() &&
                       strcasecmp(chemin.c_str() + chemin.size() - e.size(), e.c_str()) == 0;
    if (mode > 0) {
        if (!finit) chemin += e;
    } else if (finit) {
        chemin.erase(chemin.size() - e.size());
    }
    return 0;
}

// malloc may return null for 0 bytes, so 1 is asked for instead.
void* ZBAlloue(size_t taille) { return std::malloc(taille ? taille : 1); }

void LibererPtr(void** pointeur)
{
    if (!pointeur) return;
    std::free(*pointeur);
    *pointeur = nullptr;
}

void ZBInverseOctets32(void* valeurs, size_t n)
{
    auto* o = static_cast<unsigned char*>(valeurs);
    for (size_t i = 0; i < n; ++i, o += 4) {
        std::swap(o[0], o[3]);
        std::swap(o[1], o[2]);
    }
}

void ZBInverseOctets16(void* valeurs, size_t n)
{
    auto* o = static_cast<unsigned char*>(valeurs);
    for (size_t i = 0; i < n; ++i, o += 2) std::swap(o[0], o[1]);
}
