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
#include <unordered_map>
#include <vector>

#include "engines/kit/dexel/NCSolideDexel.h"

struct NCMaillageBloc {
    std::vector<float> sommets;     // x, y, z in the solid's frame
    std::vector<int64_t> cles;      // the lattice cube of each vertex, the same in every block (-1: free)
    std::vector<int> triangles;     // three vertex indices each, counter-clockwise seen from outside
    std::vector<uint32_t> coupes;   // the cut number of each triangle
    std::vector<uint8_t> materiaux; // the material index of each triangle
    std::vector<uint8_t> marques;   // 1 where a non-cutting part of a tool made the face
    // The lattice edge of each quad (its two triangles, one after the other): in the order
    // blocks emit their quads after a whole meshing, in the places updates left them after
    // an update in place (NCMaillageDexel::MetAJourBloc).
    std::vector<int64_t> aretes;
    // What changed since the mesh was last sent (Envoye): everything, or the triangles and
    // vertices marked 1, the others being as they were at the same numbers (free vertices
    // included). While toutChange is false the marks have one entry a triangle and a vertex.
    // The counts of triangles and vertices the mesh had when it was last sent.
    bool toutChange = true;
    std::vector<uint8_t> trianglesChanges, sommetsChanges;
    int facesEnvoyees = 0, sommetsEnvoyes = 0;
    void Vide()
    {
        sommets.clear();
        cles.clear();
        triangles.clear();
        coupes.clear();
        materiaux.clear();
        marques.clear();
        aretes.clear();
        toutChange = true;
        trianglesChanges.clear();
        sommetsChanges.clear();
    }
    // The mesh as sent: nothing changed since.
    void Envoye()
    {
        toutChange = false;
        facesEnvoyees = int(NombreTriangles());
        sommetsEnvoyes = int(cles.size());
        trianglesChanges.assign(NombreTriangles(), 0);
        sommetsChanges.assign(cles.size(), 0);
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
    // The block's mesh brought up to date in place after the cubes of the zone changed: the
    // quads around those cubes made again, each in the place of the one of its edge, or of
    // one gone, or last; the places left over take the last quads. The vertices keep their
    // numbers, a new one taking a free number (its key -1, its position that of a vertex in
    // use, so that the points' box is the surface's) or coming last. What changed is marked.
    // The quads are those a whole meshing gives, not in its order (AjouteSoude puts them in
    // it); a block meshed whole instead (most of it changed, or many numbers free) has that
    // order and everything changed. INCHANGE when the mesh is as it was (the zone misses the
    // block's cubes, or the surface there did not change), VIDE when no surface is left.
    static Etat MetAJourBloc(const NCSolideDexel& solide, int bi, int bj, int bk, const NCSolideDexel::ZoneCubes& zone,
                             NCMaillageBloc& maillage, NCBrouillonMaillage& brouillon);
    // The whole surface, its vertices welded.
    static void Maille(const NCSolideDexel& solide, NCMaillageBloc& out);
    // Appends a block's mesh, its quads in edge order and its vertices welded by key to those
    // the index holds (their numbers in out) in the order the quads first use them: as a
    // whole meshing gives them, whatever order and numbers updates in place left.
    static void AjouteSoude(NCMaillageBloc& out, const NCMaillageBloc& bloc, std::unordered_map<int64_t, int>& index);
};
