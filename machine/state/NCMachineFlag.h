#pragma once
// One byte per axis register: which registers differ between two positions, which a move
// drives, which a configuration touches.
#include "core/containers/NCTab.h"

class NCMachinePosition;

class NCMachineFlag final : public NCTab<bool> {
public:
    NCMachineFlag() : NCTab<bool>(5, 5) {}
    NCMachineFlag(const NCMachineFlag& autre) : NCTab<bool>(5, 5) { *this = autre; }
    // Reallocates (autre's preset size and step, 100 for a step of 0) only when this table
    // has no storage or less capacity; then autre's count flags and its count.
    NCMachineFlag& operator=(const NCMachineFlag& autre);

    // Flag of register i, read without growing; false past the count.
    bool Get(UINT i) const { return i < GetNombre() && GetElements()[i]; }
    // Writes flag i, growing the table.
    void Set(UINT i, bool v)
    {
        if (i < GetNombre())
            GetElements()[i] = v;
        else
            Pose(i, v);
    }

    // flag[i] = |a[i] - b[i]| > tol (or not comparable), for i below a's count; b grows to i.
    void MarqueDifferences(const NCMachinePosition& a, NCMachinePosition& b, float tol);
    // Sets flag[i] where |a[i] - b[i]| > tol, for i below the capacity; never clears a flag.
    void AjouteDifferences(const NCMachinePosition& a, const NCMachinePosition& b, float tol);

private:
    // Set past the count: the storage grows to i when needed, the count to i + 1.
    void Pose(UINT i, bool v);
};
