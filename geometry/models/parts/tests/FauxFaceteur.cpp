// A faceter for the tests: arguments "-in" part file "-out" facet file. It reads the part
// file's tolerance ("TolPiece = t") and writes a facet file of one triangle with the corners
// (0, 0, 0), (t, 0, 0) and (0, t, 0). Exit 4 when the part file holds no tolerance.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Entier(FILE* f, int32_t v) { std::fwrite(&v, 4, 1, f); }
void Reel(FILE* f, float v) { std::fwrite(&v, 4, 1, f); }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::strcmp(argv[1], "-in") != 0 || std::strcmp(argv[3], "-out") != 0) return 9;
    FILE* piece = std::fopen(argv[2], "rb");
    if (!piece) return 8;
    char ligne[512];
    float t = 0.0f;
    bool trouve = false;
    while (!trouve && std::fgets(ligne, sizeof ligne, piece)) trouve = std::sscanf(ligne, "TolPiece = %f", &t) == 1;
    std::fclose(piece);
    if (!trouve) return 4;
    FILE* f = std::fopen(argv[4], "wb");
    if (!f) return 6;
    Entier(f, 8);
    for (int i = 0; i < 5; ++i) Entier(f, 0);
    const unsigned char zeros[257] = {};
    std::fwrite(zeros, 1, sizeof zeros, f);
    Entier(f, 1);
    Entier(f, 1);
    std::fputc(3, f);
    Entier(f, 3);
    for (int i = 0; i < 3; ++i) Entier(f, i);
    Entier(f, 3);
    const float p[9] = {0, 0, 0, t, 0, 0, 0, t, 0};
    for (float v : p) Reel(f, v);
    Entier(f, 0);
    Entier(f, 3);
    for (int i = 0; i < 3; ++i) Entier(f, 0);
    Entier(f, 1);
    Reel(f, 0), Reel(f, 0), Reel(f, 1);
    Entier(f, 0);
    return std::fclose(f) == 0 ? 0 : 5;
}
