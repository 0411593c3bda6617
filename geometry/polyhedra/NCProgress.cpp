/*
 * Reports a repair's progress to its window and ends the repair by exception when asked to stop.
 * DebutEtape has to open a step first, since it sets the interval and span Element computes with.
 */
#include "geometry/polyhedra/NCProgress.h"
#include "geometry/polyhedra/ErreursReparation.h"

namespace NCPolyTool {

void NCProgress::Avance()
{
    if (!Rapporte()) return;
    while (fenetre->TraiteMessageEnAttente())
        if (fenetre->abandonReparation) throw REPARATION_ABANDONNEE;
    // Step count in the high word, one-based step in the low: step 0 of 5 packs as 0x00050001.
    const UINT wParam = (UINT(nombreEtapes) << 16) | (UINT(etape + 1) & 0xFFFFu);
    fenetre->EnvoieMessage(NCMessageProgressionReparation, wParam, position);
}

void NCProgress::DebutEtape(int nombre, int span)
{
    if (!Rapporte()) return;
    // The + 1 keeps the interval above zero for small counts: 250 items at span 20 give 51, so
    // Element reports at 0, 51, 102.
    DebutEtape(nombre, span, nombre * span / 100 + 1);
}

void NCProgress::DebutEtape(int nombre, int span, int intervalleFixe)
{
    if (!Rapporte()) return;
    total = nombre;
    portee = span;
    position = 0;
    intervalle = intervalleFixe;
    Avance();
}

void NCProgress::Element(int i)
{
    if (!Rapporte() || intervalle <= 0 || i % intervalle != 0) return;
    position = portee + portee * i / intervalle;
    Avance();
}

} // namespace NCPolyTool
