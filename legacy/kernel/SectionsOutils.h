#pragma once
// Tool sections for the Z-buffer sweep: a tool described as a section of revolution, a list of
// profile points (radius, height) with their outward normals (the engine's tool profile points),
// a number of angular steps and the heights and radius of the section. Built from a tool's wire
// mesh, from a turning tool's profile, or for a whole assembly.
#include <vector>

#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

struct NoyauAncien;

struct SectionOutil {
    int outil = -1;
    int genre = 0; // 4 a turning tool, 5 type 36, 0 otherwise
    int modulo = 0;
    std::vector<ZBPointProfil> items;
    std::vector<float> travail;
    int pas = 0; // angular steps, at most 49
    float hauteurMin = 0.0f, hauteurMax = 0.0f, rayonMax = 0.0f;
    int nbFacettes = 0, capaciteFacettes = 0;
    float valeurMax = 0.0f;
};

void ZBLibereSlot(SectionOutil* section);
// Prepares the sweep of a section: closed to the axis, heights, radius, angular steps (at most
// 49) and facet room; non-zero when ready.
int BalayageOutil(NoyauAncien& k, int outil, float tolerance, SectionOutil* section, int mode);
// The section items of a tool (and of its whole assembly) from its definition; empty on failure.
std::vector<ZBPointProfil> ItemsOutil(NoyauAncien& k, int outil, float tolerance);
std::vector<ZBPointProfil> ItemsAssemblage(NoyauAncien& k, int outil, float tolerance);

int SectionOutilFil(NoyauAncien& k, int outil, float tolerance, SectionOutil* section);
int SectionsAssemblage(NoyauAncien& k, int outil, float tolerance, std::vector<SectionOutil>& sections);
int SectionTournage(NoyauAncien& k, int outil, float tolerance, SectionOutil* section);
int HauteurCompare(const void* a, const void* b);
