#pragma once
// Volumes per tool assembly: the rupture volume of each assembly of the plan's libraries,
// and the volume removed per machine, channel, tool and program. A tool is known by its
// reference (index in its library, set flag, plan number of the library element); two
// references match only when both are set and both numbers are equal.
#include "core/containers/NCListeTabFixe.h"
#include "tools/library/NCOutilIndice.h"

class NCOutilLib;

bool MemeOutil(const NCOutilIndice& a, const NCOutilIndice& b);

struct NCVolumeEnleveOutil {
    NCOutilIndice outil{0, 0, 0};
    int numero = 0;
    double volume = 0.0;
};

struct NCRemovedVolume : NCVolumeEnleveOutil {
    int programme = 0;
    int machine = 0;
    int canal = 0;
};

class NCLiVolumeEnleveOutil : public NCListeTabFixe<NCVolumeEnleveOutil> {
public:
    NCLiVolumeEnleveOutil();
    virtual ~NCLiVolumeEnleveOutil() = default;

    bool Contient(const NCOutilIndice& outil);
    // Appends, or overwrites every element of a matching reference.
    void Ajoute(const NCVolumeEnleveOutil& element);
    double GetVolume(const NCOutilIndice& outil);
    // Every assembly with a cutting tool: its rupture volume ("Volume de rupture", cm3) in
    // mm3 under the reference (index, set, library number).
    void ChargeOutils(int numeroLib, NCOutilLib* lib);
};

class NCLiRemovedVolume : public NCListeTabFixe<NCRemovedVolume> {
public:
    NCLiRemovedVolume();
    virtual ~NCLiRemovedVolume() = default;

    // Appends, or overwrites the element of the same machine, channel, program and tool.
    void Set(int machine, int canal, const NCOutilIndice& outil, int numero, int programme, double volume);
    double GetVolume(int machine, int canal, const NCOutilIndice& outil, int programme);
};
