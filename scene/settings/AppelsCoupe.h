#pragma once
// The entry points through which the cut-plane display and the simulation engines section the
// machined solid by a cut plane and finish or release that section. The sectioning itself
// belongs to the engines (the running Z-buffer engine and the solid kit's section object);
// they install their entries at start-up. An entry that is not installed sections nothing.
class NCGL;
class NCPlansCoupe;

struct NCSectionneurs {
    // The running Z-buffer engine sections its solid; false when no such engine runs.
    bool (*zbuffer)(NCPlansCoupe* plan, bool global) = nullptr;
    // The kit's section object sections the solid for a display mode.
    bool (*kit)(int mode, NCPlansCoupe* plan) = nullptr;
    // The kit's section object brings its section up to date, or releases its state.
    void (*metAJour)() = nullptr;
    void (*libere)() = nullptr;
};

void InstalleSectionneurs(const NCSectionneurs& sectionneurs);

// Sections by the plane with the engine of the scene's display mode; the scene is redrawn
// when the section succeeded.
bool SectionneCourante(NCGL* scene, NCPlansCoupe* plan);
// The section brought up to date, then its state released.
void MetAJourCoupe();
void LibereCoupe();
