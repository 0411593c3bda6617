#pragma once
// Trihedron of a channel: the registers of its three axes and their signs. Its value text
// is "%d,%d,%d,%d,%d,%d" (axes, then signs).
#include "core/files/NCObjetFile.h"
#include "core/geometry/NCRepere3D.h"

namespace NCConsult {

class Triedre : public NCObjetFile {
public:
    Triedre() = default;
    Triedre(int x, int y, int z, int sx = 1, int sy = 1, int sz = 1) : m_axes{x, y, z}, m_signes{sx, sy, sz} {}

    // Reads the six integers; a sign outside -1..1 becomes 1. Fields the text lacks keep
    // their values.
    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;

    int GetAxe(int i) const { return m_axes[i]; }
    int GetSigne(int i) const { return m_signes[i]; }
    void SetAxe(int i, int registre) { m_axes[i] = registre; }
    void SetSigne(int i, int signe) { m_signes[i] = signe; }
    // Axis i times sign i.
    int GetAxeSigne(int i) const { return m_axes[i] * m_signes[i]; }

    bool operator==(const Triedre& autre) const;
    bool operator!=(const Triedre& autre) const { return !(*this == autre); }
    // No axis number is negative.
    bool IsDefini() const;
    // Every axis of this trihedron is one of the other's.
    bool IsMemesAxes(const Triedre& autre) const;
    // Permutation frame: row i has 1 in the column of the register (X, Y or Z) that axis i
    // names; the identity when an axis names none of them. Signs are not used.
    NCRepere3D GetRepere(int registreX, int registreY, int registreZ) const;

private:
    int m_axes[3] = {0, 0, 0};
    int m_signes[3] = {1, 1, 1};
};

} // namespace NCConsult
