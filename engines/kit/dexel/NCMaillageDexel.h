#pragma once
// The surface of a tri-dexel solid as triangles, block by block. Inside and outside are read
// at the lattice points from the grid along Z; every lattice edge whose ends differ carries a
// crossing, exact along the ray of the grid of its own direction; each cube of the lattice
// that holds crossings gets one vertex, their mean, and every edge with a crossing gives the
// quad of its four cubes (surface nets). The quads of all blocks close up: a vertex is a
// function of its cube alone, so neighbouring blocks build it alike. Flat faces come out flat
// and every vertex lies in its cube, within a cell of the surface.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engines/kit/dexel/NCSolideDexel.h"

struct NCMaillageBloc {
    std::vector<float> sommets;     // x, y, z in the solid's frame
    std::vector<int64_t> cles;      // the lattice cube of each vertex, the same in every block
    std::vector<int> triangles;     // three vertex indices each, counter-clockwise seen from outside
    std::vector<uint32_t> coupes;   // the cut number of each triangle
    std::vector<uint8_t> materiaux; // the material index of each triangle
    std::vector<uint8_t> marques;   // 1 where a non-cutting part of a tool made the face
    // The lattice edge of each quad (its two triangles, one after the other), keyed in the
    // order blocks emit their quads: what an update in place splices the quads by.
    std::vector<int64_t> aretes;
    // What the last update in place (NCMaillageDexel::MetAJourBloc) kept of the mesh before
    // it: runs of triangles copied whole, each its first triangle here, its first triangle in
    // the mesh before and its count, ascending on both sides. A copied triangle keeps its
    // corners' positions and keys, its cut, material and mark; only its vertex indices may
    // differ. The triangles in no run were made anew, and those of the mesh before in no run
    // are gone. Empty after a whole meshing: every triangle counts as new. A sender that saw
    // the mesh before this update writes only the triangles outside the runs.
    struct Reprise {
        int nouveau, ancien, nombre;
    };
    std::vector<Reprise> reprises;
    void Vide()
    {
        sommets.clear();
        cles.clear();
        triangles.clear();
        coupes.clear();
        materiaux.clear();
        marques.clear();
        aretes.clear();
        reprises.clear();
    }
    size_t NombreTriangles() const { return triangles.size() / 3; }
    bool Egal(const NCMaillageBloc& autre) const
    {
        return triangles == autre.triangles && sommets == autre.sommets && coupes == autre.coupes &&
               materiaux == autre.materiaux && marques == autre.marques && cles == autre.cles && aretes == autre.aretes;
    }
    // Appends another block's mesh.
    void Ajoute(const NCMaillageBloc& autre);
};

// What meshing a block works in: its buffers, kept by whoever meshes block after block so
// that they are made once.
class NCBrouillonMaillage {
public:
    NCBrouillonMaillage();
    ~NCBrouillonMaillage();
    struct Donnees;
    std::unique_ptr<Donnees> d;
};

class NCMaillageDexel {
public:
    // The triangles owned by block (bi, bj, bk) of the solid (blocks of NCSolideDexel::BLOC
    // cells). False when the block holds no surface.
    static bool MailleBloc(const NCSolideDexel& solide, int bi, int bj, int bk, NCMaillageBloc& out,
                           NCBrouillonMaillage& brouillon);
    static bool MailleBloc(const NCSolideDexel& solide, int bi, int bj, int bk, NCMaillageBloc& out)
    {
        NCBrouillonMaillage brouillon;
        return MailleBloc(solide, bi, bj, bk, out, brouillon);
    }
    enum Etat { VIDE, PLEIN, INCHANGE };
    // The block's mesh after the cubes of the zone changed, from its mesh before: the quads
    // around those cubes made again and spliced in among the others, in the order and with
    // the numbering a whole block's meshing gives. INCHANGE (out untouched) when the zone
    // misses the block's cubes, VIDE when no surface is left.
    static Etat MetAJourBloc(const NCSolideDexel& solide, int bi, int bj, int bk, const NCSolideDexel::ZoneCubes& zone,
                             const NCMaillageBloc& ancien, NCMaillageBloc& out, NCBrouillonMaillage& brouillon);
    // The whole surface, its vertices welded.
    static void Maille(const NCSolideDexel& solide, NCMaillageBloc& out);
};
