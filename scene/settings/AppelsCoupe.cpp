/*
 * Keeps one table of engine callbacks and forwards section requests to it, choosing the Z-buffer
 * entry in image mode and the kit entry otherwise.
 */
#include "scene/settings/AppelsCoupe.h"

#include "scene/gl/NCGL.h"

namespace {

NCSectionneurs& Sectionneurs()
{
    // Built on first use, so entries can be installed even during static initialisation.
    static NCSectionneurs s;
    return s;
}

} // namespace

// Replaces the whole table: an entry left null removes the earlier one.
void InstalleSectionneurs(const NCSectionneurs& sectionneurs) { Sectionneurs() = sectionneurs; }

bool SectionneCourante(NCGL* scene, NCPlansCoupe* plan)
{
    if (!scene) return false;
    const NCSectionneurs& s = Sectionneurs();
    bool resultat = false;
    if (scene->IsModeImage())
        resultat = s.zbuffer && s.zbuffer(plan, false);
    else
        resultat = s.kit && s.kit(scene->GetModeAffichage(), plan);
    if (resultat) scene->Redessine();
    return resultat;
}

void MetAJourCoupe()
{
    const NCSectionneurs& s = Sectionneurs();
    if (s.metAJour) s.metAJour();
    if (s.libere) s.libere();
}

void LibereCoupe()
{
    if (Sectionneurs().libere) Sectionneurs().libere();
}
