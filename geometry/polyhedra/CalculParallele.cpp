#include "geometry/polyhedra/CalculParallele.h"

#include <cstdlib>

namespace NCPolyTool {

int NombreFilsCalcul()
{
    static const int fils = [] {
        if (const char* v = std::getenv("ORVANIX_THREADS"); v && *v) return std::max(1, std::atoi(v));
        return std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    }();
    return fils;
}

} // namespace NCPolyTool
