// A decoder for the tests: arguments model, tolerance, "-out", result. The model file holds
// the exit code; with 0 the result is a model-entity file of one point on layer 2 whose x
// is the tolerance argument.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5) return 9;
    FILE* modele = std::fopen(argv[1], "rb");
    if (!modele) return 8;
    int code = 7;
    if (std::fscanf(modele, "%d", &code) != 1) code = 7;
    std::fclose(modele);
    if (code != 0) return code;
    FILE* sortie = std::fopen(argv[4], "wb");
    if (!sortie) return 6;
    const int32_t tete[2] = {1, 2};
    const float point[3] = {static_cast<float>(std::atof(argv[2])), 0.0f, 0.0f};
    std::fwrite(tete, 4, 2, sortie);
    std::fwrite(point, 4, 3, sortie);
    return std::fclose(sortie) == 0 ? 0 : 5;
}
