/*
 * Turns a trihedron into its text and back, compares trihedrons and builds the frame that its axis
 * numbers describe. Signs count in the text and in equality, but the axis tests and the frame look
 * at the axis numbers alone.
 */
#include "machine/records/Triedre.h"

#include <cstdio>

namespace NCConsult {

void Triedre::LitValeur(const CString& texte)
{
    int v[6] = {m_axes[0], m_axes[1], m_axes[2], m_signes[0], m_signes[1], m_signes[2]};
    std::sscanf(texte, "%d,%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    for (int i = 0; i < 3; ++i) {
        m_axes[i] = v[i];
        // A sign of 0 is kept, while 5 or -3 becomes 1.
        m_signes[i] = v[i + 3] < -1 || v[i + 3] > 1 ? 1 : v[i + 3];
    }
}

void Triedre::EcritValeur(CString& texte)
{
    texte.Format("%d,%d,%d,%d,%d,%d", m_axes[0], m_axes[1], m_axes[2], m_signes[0], m_signes[1], m_signes[2]);
}

bool Triedre::operator==(const Triedre& autre) const
{
    for (int i = 0; i < 3; ++i)
        if (m_axes[i] != autre.m_axes[i] || m_signes[i] != autre.m_signes[i]) return false;
    return true;
}

bool Triedre::IsDefini() const { return m_axes[0] >= 0 && m_axes[1] >= 0 && m_axes[2] >= 0; }

bool Triedre::IsMemesAxes(const Triedre& autre) const
{
    // The test goes one way: axes 0, 0, 1 are all among 0, 1, 2, but not the reverse.
    for (int i = 0; i < 3; ++i)
        if (m_axes[i] != autre.m_axes[0] && m_axes[i] != autre.m_axes[1] && m_axes[i] != autre.m_axes[2]) return false;
    return true;
}

NCRepere3D Triedre::GetRepere(int registreX, int registreY, int registreZ) const
{
    NCRepere3D r;
    NCVecteur3D lignes[3];
    // With registers 0, 1, 2, axes 1, 2, 0 give the rows Y, Z, X.
    for (int i = 0; i < 3; ++i) {
        if (m_axes[i] == registreX)
            lignes[i] = NCVecteur3D(1, 0, 0);
        else if (m_axes[i] == registreY)
            lignes[i] = NCVecteur3D(0, 1, 0);
        else if (m_axes[i] == registreZ)
            lignes[i] = NCVecteur3D(0, 0, 1);
        else
            return NCRepere3D();
    }
    r.SetAxes(lignes[0], lignes[1], lignes[2]);
    return r;
}

} // namespace NCConsult
