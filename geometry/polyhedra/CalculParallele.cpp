#include "geometry/polyhedra/CalculParallele.h"

#include <cstdlib>

namespace NCPolyTool {

namespace {

// ORVANIX_THREADS when set, else the machine's threads up to the cap.
int FilsMachine(int plafond)
{
    if (const char* v = std::getenv("ORVANIX_THREADS"); v && *v) return std::max(1, std::atoi(v));
    return std::clamp(int(std::thread::hardware_concurrency()), 1, plafond);
}

} // namespace

int NombreFilsCalcul()
{
    static const int fils = FilsMachine(8);
    return fils;
}

int NombreFilsCalculLarge()
{
    static const int fils = FilsMachine(FilsCalculLarge);
    return fils;
}

} // namespace NCPolyTool
