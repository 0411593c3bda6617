/*
 * Searches the list from the front, either by whole place or by tool, channel and machine alone,
 * so the oldest match wins.
 */
#include "engines/simulation/NCLiClsbIncidence.h"

NCClsbIncidence* NCLiClsbIncidence::Cherche(const NCClsbIncidence& cle)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (*Element(i) == cle) return Element(i);
    return nullptr;
}

NCClsbIncidence* NCLiClsbIncidence::Ajoute(int programme, int ligne, int machine, int canal, int brut, int outil,
                                           float longueur)
{
    NCClsbIncidence cle;
    cle.Set(programme, ligne, machine, canal, brut, outil, longueur);
    // Equality ignores stock and length: a clash needing 60 at a place stored with 50 returns the
    // element still holding 50.
    if (NCClsbIncidence* existante = Cherche(cle)) return existante;
    NCClsbIncidence* nouvelle = AjouteElement();
    *nouvelle = cle;
    return nouvelle;
}

NCClsbIncidence* NCLiClsbIncidence::ChercheOutil(const NCClsbIncidence& cle)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCClsbIncidence* e = Element(i);
        if (e->outil == cle.outil && e->canal == cle.canal && e->machine == cle.machine) return e;
    }
    return nullptr;
}
