#pragma once
// The places where a clash-checking kit engine found the tool holder in the stock, each with
// the tool length the holder needed there. One incidence is one (channel, machine, program,
// line, tool) place; a clash at the same place reuses it.
#include "core/containers/NCListeTabFixe.h"

struct NCClsbIncidence {
    float longueur = 0.0f;
    int canal = 0;
    int machine = 0;
    int programme = 0;
    int ligne = 0;
    int outil = 0; // position of the assembly's record in the engine's stick-out list
    int brut = 0;

    void Set(int p, int l, int m, int c, int b, int o, float lg)
    {
        programme = p;
        ligne = l;
        machine = m;
        canal = c;
        brut = b;
        outil = o;
        longueur = lg;
    }
    // Channel, machine, program, line and tool; not the length nor the stock.
    bool operator==(const NCClsbIncidence& b) const
    {
        return canal == b.canal && machine == b.machine && programme == b.programme && ligne == b.ligne &&
               outil == b.outil;
    }
};

class NCLiClsbIncidence : public NCListeTabFixe<NCClsbIncidence> {
public:
    explicit NCLiClsbIncidence(UINT taille = 50) : NCListeTabFixe<NCClsbIncidence>(taille) {}
    NCLiClsbIncidence(const NCLiClsbIncidence& autre) = default;
    virtual ~NCLiClsbIncidence() = default;

    NCClsbIncidence* Cherche(const NCClsbIncidence& cle);
    // The stored incidence of that place (unchanged), else a new one.
    NCClsbIncidence* Ajoute(int programme, int ligne, int machine, int canal, int brut, int outil, float longueur);
    // The first incidence of the same tool, channel and machine.
    NCClsbIncidence* ChercheOutil(const NCClsbIncidence& cle);
};
