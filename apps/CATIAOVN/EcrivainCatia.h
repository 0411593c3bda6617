#pragma once
// The model-entity writer of the CATIA V4 decoder: one output file, every word big-endian
// (32-bit integers, reals as 32-bit singles), written at once with unbuffered writes.
//
// XHMVER = "2000" selects the newer record variant, read again at each record. A write that
// fails is kept (EcritureEchouee), so that a run can say its file is short.
#include <cstdint>
#include <string>

#include "apps/CATIAOVN/SessionDecodeur.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

// Creates the output (a new file: mode 0666 less the creation mask, its owner's only in a
// private folder; one it replaces keeps its mode); false when it cannot be created. It is
// written as a new file beside the output's name, which takes its place when it is closed and
// kept: a run that fails, writes it short or is stopped by a signal leaves the file of that
// name as it was and nothing beside it. A device or the standard output (/dev/stdout,
// /dev/fd/N) is written in place.
bool CreeSortie(SessionCatia& s, const std::string& chemin);
// Whether a file stands at the output's name, that a run would replace (asked before it is
// overwritten). Only looked at: a pipe there is not opened, which would wait for a writer.
bool SortieExiste(const std::string& chemin);
// Closes the output: kept (garde) and written whole, it takes the output's name (a failure to
// do so counts as a failed write); otherwise it is removed.
void FermeSortie(SessionCatia& s, bool garde = true);
bool EcritureEchouee(SessionCatia& s);
bool VarianteRecente();

// The header record: 0x5600 and this decoder's identifier 0x6810.
void EcritEntete(SessionCatia& s);
void EcritMots(SessionCatia& s, const int32_t* mots, int nombre);
void EcritReels(SessionCatia& s, const double* valeurs, int nombre);

// A pole arc: up to 22 poles on [t0, t1] (Part of the entity reader's in-memory records).
constexpr int kPolesMax = kPasGrillePatch;
struct pole_arc {
    int n = 0;
    double t0 = 0.0, t1 = 1.0;
    double poles[kPolesMax][3] = {};
};
// A pole patch: na x nb poles (row j holds the na poles of second-direction index j).
struct pole_patch {
    int na = 0, nb = 0;
    double boite[4] = {0, 0, 1, 1};
    double poles[kPolesMax][kPolesMax][3] = {};
};
// An axis system as the plane pass writes it: a name and a 3 x 4 matrix by rows.
struct axis_record {
    char nom[81] = {};
    double m[3][4] = {};
};

void write_point(SessionCatia& s, int couche, const double p[3]);
void write_line(SessionCatia& s, int couche, const double p[6]);
void write_conic(SessionCatia& s, int couche, const double c[3], const double a[3], const double b[3], double t0,
                 double t1);
void write_cpole(SessionCatia& s, int couche, const pole_arc& arc);
void write_spole(SessionCatia& s, int couche, const pole_patch& patch, bool composite);
void write_plan(SessionCatia& s, int couche, const double o[3], const double u[3], const double v[3]);
void write_ncpl(SessionCatia& s, int nombre);
void write_cpl(SessionCatia& s, const axis_record& axes);
void write_cpl_defaut(SessionCatia& s);
void write_nspline(SessionCatia& s, int couche, int premier, int nbNoeuds, const double* noeuds, int nbPoles,
                   const double* poles, const double intervalle[2]);
void write_nsurf(SessionCatia& s, int couche, int genre, int a, int b, int nbNoeudsU, const double* noeudsU,
                 int nbNoeudsV, const double* noeudsV, int polesU, int polesV, const double* poles);

// The file position (for the segment count of a contour, rewritten later), and a rewrite of
// one word there.
long PositionSortie(SessionCatia& s);
void ReecritMot(SessionCatia& s, long position, int32_t mot);
