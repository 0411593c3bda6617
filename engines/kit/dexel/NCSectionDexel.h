#pragma once
// The section of a tri-dexel solid by a plane: the surface's triangles of the blocks that the
// plane crosses are cut by it and the pieces chained into closed contours, counter-clockwise
// about the plane's normal around material.
#include <array>
#include <vector>

class NCSolideDexel;

class NCSectionDexel {
public:
    using Contour = std::vector<std::array<double, 3>>;
    static std::vector<Contour> Coupe(const NCSolideDexel& solide, const double point[3], const double normale[3]);
    // The length of a closed contour.
    static double Longueur(const Contour& contour);
};
