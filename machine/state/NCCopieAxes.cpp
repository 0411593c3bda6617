#include "machine/state/NCCopieAxes.h"

namespace {

template <class T>
void Ecrit(NCTab<T>& t, UINT i, T v)
{
    if (i >= t.Capacite()) {
        UINT n = t.Capacite() ? t.Capacite() : 1;
        while (n <= i) n *= 2;
        if (!t.GetElements())
            t.Dimensionne(n);
        else
            t.Redimensionne(n);
    }
    *t.Acces(i) = v;
}

} // namespace

void NCCopieAxes::SetCopie(UINT i, int source, float facteur, float decalage)
{
    // Registers below i keep their entries; new ones start as not copied.
    for (UINT k = m_copie.GetNombre(); k < i; ++k) Ecrit(m_copie, k, false);
    Ecrit(m_copie, i, true);
    Ecrit(m_source, i, source);
    Ecrit(m_facteur, i, facteur);
    Ecrit(m_decalage, i, decalage);
}
