// A decoder for the tests: arguments model, tolerance, "-out", result. The model file holds
// the exit code, or a mode above 9:
//   0   exit 0, the result a model-entity file of one point on layer 2 whose x is the
//       tolerance argument;
//   10  exit 0 without writing anything;
//   11  exit 0, the result not a model-entity file;
//   12  exit 0, a facet file beside the result ("<result>_col") holding one triangle whose
//       second corner's x is 1 plus the tolerance argument;
//   13  exit 0, the result a model-entity file of a triangle facet on layer 5 and a
//       quadrilateral facet on layer 6, in the unit square of z = 0;
//   14  as 0, then the file "<model>.ecrit" is made and the decoder waits (a second at most)
//       for a file "<model>.suite" before it ends: a run still going after its result.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

void Entier(FILE* f, int32_t v) { std::fwrite(&v, 4, 1, f); }
void Reel(FILE* f, float v) { std::fwrite(&v, 4, 1, f); }

// The collision facet file of one triangle (little-endian host assumed, as in the tests).
int EcritFacettes(const std::string& chemin, float x)
{
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return 6;
    Entier(f, 8);
    for (int i = 0; i < 5; ++i) Entier(f, 0);
    const unsigned char zeros[257] = {};
    std::fwrite(zeros, 1, sizeof zeros, f);
    Entier(f, 1); // pieces
    Entier(f, 1); // faces
    std::fputc(3, f);
    Entier(f, 3); // vertex indices
    for (int i = 0; i < 3; ++i) Entier(f, i);
    Entier(f, 3); // points
    const float p[9] = {0, 0, 0, x, 0, 0, 0, 1, 0};
    for (float v : p) Reel(f, v);
    Entier(f, 0); // texture pairs
    Entier(f, 3); // normal indices
    for (int i = 0; i < 3; ++i) Entier(f, 0);
    Entier(f, 1); // normals
    Reel(f, 0), Reel(f, 0), Reel(f, 1);
    Entier(f, 0); // contour points
    return std::fclose(f) == 0 ? 0 : 5;
}

void Point(FILE* f, float x, float y, float z) { Reel(f, x), Reel(f, y), Reel(f, z); }

int EcritFacettesModele(const char* chemin)
{
    FILE* f = std::fopen(chemin, "wb");
    if (!f) return 6;
    Entier(f, 0x0100);
    Entier(f, 5);
    Entier(f, 3);
    Point(f, 0, 0, 1);
    Point(f, 0, 0, 0), Point(f, 1, 0, 0), Point(f, 0, 1, 0);
    Entier(f, 0x0100);
    Entier(f, 6);
    Entier(f, 4);
    Point(f, 0, 0, 1);
    Point(f, 0, 0, 0), Point(f, 1, 0, 0), Point(f, 1, 1, 0), Point(f, 0, 1, 0);
    return std::fclose(f) == 0 ? 0 : 5;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 || std::strcmp(argv[3], "-out") != 0) return 9;
    FILE* modele = std::fopen(argv[1], "rb");
    if (!modele) return 8;
    int code = 7;
    if (std::fscanf(modele, "%d", &code) != 1) code = 7;
    std::fclose(modele);
    if (code == 10) return 0;
    if (code == 12) return EcritFacettes(std::string(argv[4]) + "_col", 1.0f + float(std::atof(argv[2])));
    if (code == 13) return EcritFacettesModele(argv[4]);
    if (code != 0 && code != 11 && code != 14) return code;
    FILE* sortie = std::fopen(argv[4], "wb");
    if (!sortie) return 6;
    if (code == 11) {
        std::fputs("not a model", sortie);
        return std::fclose(sortie) == 0 ? 0 : 5;
    }
    const int32_t tete[2] = {1, 2};
    const float point[3] = {static_cast<float>(std::atof(argv[2])), 0.0f, 0.0f};
    std::fwrite(tete, 4, 2, sortie);
    std::fwrite(point, 4, 3, sortie);
    if (std::fclose(sortie) != 0) return 5;
    if (code == 14) {
        const std::string modele = argv[1];
        if (FILE* ecrit = std::fopen((modele + ".ecrit").c_str(), "wb")) std::fclose(ecrit);
        for (int i = 0; i < 100; ++i) {
            if (FILE* suite = std::fopen((modele + ".suite").c_str(), "rb")) {
                std::fclose(suite);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return 0;
}
