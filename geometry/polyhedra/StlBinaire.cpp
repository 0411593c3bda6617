/*
 * Sizes a binary STL from the file's length, then reads its records by positioned reads split over
 * threads. Each read gives its own offset, so the stream position, which the sizing moves to the
 * end, does not matter to it. The threads share only the lowest record at which a range stopped,
 * kept under a mutex.
 */
#include "geometry/polyhedra/StlBinaire.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include <unistd.h>

#include "geometry/polyhedra/CalculParallele.h"

namespace NCPolyTool {

namespace {

// Shifts make the result independent of the machine's byte order: 00 00 80 3F gives 0x3F800000,
// which is 1.0.
float FlottantLE(const unsigned char* o)
{
    const uint32_t bits = uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

} // namespace

NCVecteur3D VecteurStlBinaire(const unsigned char* o)
{
    return NCVecteur3D(FlottantLE(o), FlottantLE(o + 4), FlottantLE(o + 8));
}

UINT NombreRecordsStlBinaire(FILE* fichier)
{
    long taille = 0;
    if (std::fseek(fichier, 0, SEEK_END) == 0) taille = std::ftell(fichier);
    // The division drops a partial last record: 84 + 120 bytes give 2.
    return taille > EnteteStlBinaire ? UINT((taille - EnteteStlBinaire) / RecordStlBinaire) : 0;
}

UINT LitRecordsStlBinaire(FILE* fichier, UINT n, const std::function<void(UINT, UINT, const unsigned char*)>& lit)
{
    // Each range reads its own part of the file.
    const int descripteur = fileno(fichier);
    std::mutex verrou;
    UINT lus = n;
    PourTranches(n, [&](UINT debut, UINT fin) {
        constexpr UINT Bloc = 8192;
        std::vector<unsigned char> bloc(size_t(RecordStlBinaire) * Bloc);
        UINT r = debut;
        while (r < fin) {
            const UINT voulus = std::min(Bloc, fin - r);
            const ssize_t recus = ::pread(descripteur, bloc.data(), size_t(RecordStlBinaire) * voulus,
                                          off_t(EnteteStlBinaire + RecordStlBinaire * long(r)));
            const UINT complets = recus > 0 ? UINT(size_t(recus) / size_t(RecordStlBinaire)) : 0;
            // Called without the lock, so lit runs on several threads at once.
            if (complets > 0) lit(r, complets, bloc.data());
            r += complets;
            if (complets < voulus) break;
        }
        if (r >= fin) return;
        std::lock_guard<std::mutex> garde(verrou);
        // The smallest stop wins: later ranges may already have delivered records beyond it.
        lus = std::min(lus, r);
    });
    return lus;
}

} // namespace NCPolyTool
