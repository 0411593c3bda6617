#pragma once
// A solid as three orthogonal depth grids (tri-dexel): the Z-buffer kernel's tiled grids
// seen along X, Y and Z over one lattice. Every ray lists the depths where it crosses the
// surface; consecutive pairs bound material. Each depth entry carries the number of the cut
// that made it (0 for the first surface) and a material index. Cuts remove material from the
// three grids with the kernel's rasterisers; the mesh, the pieces, the sections and the
// volume are derived from the grids when they are asked for.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engines/kit/dexel/NCReseauDexel.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

struct ZBEtatNoyau;

class NCSolideDexel {
public:
    // One crossing of a ray with the surface.
    struct Entree {
        float profondeur;
        uint32_t identifiant; // the cut number
        uint8_t materiau;
        uint8_t marque; // cut by the non-cutting part of a tool
    };
    // The edge of a mesh block, in cells.
    static constexpr int BLOC = 32;
    // A box of lattice cubes (cube c spans points c .. c + 1 on each axis): those of a block
    // whose vertex or edges may have changed since its mesh was made. Empty when lo > hi.
    struct ZoneCubes {
        int lo[3] = {INT_MAX, INT_MAX, INT_MAX};
        int hi[3] = {INT_MIN, INT_MIN, INT_MIN};
        bool IsVide() const { return lo[0] > hi[0] || lo[1] > hi[1] || lo[2] > hi[2]; }
        void Ajoute(const ZoneCubes& z)
        {
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], z.lo[a]);
                hi[a] = std::max(hi[a], z.hi[a]);
            }
        }
        static ZoneCubes Tout()
        {
            return ZoneCubes{{INT_MIN / 4, INT_MIN / 4, INT_MIN / 4}, {INT_MAX / 4, INT_MAX / 4, INT_MAX / 4}};
        }
    };

    explicit NCSolideDexel(ZBEtatNoyau& noyau);
    ~NCSolideDexel();
    NCSolideDexel(const NCSolideDexel&) = delete;
    NCSolideDexel& operator=(const NCSolideDexel&) = delete;

    // Lays the three grids over the lattice, empty; false when their tiles cannot be had.
    bool Dimensionne(const NCReseauDexel& reseau);
    void Libere();
    const NCReseauDexel& Reseau() const { return m_reseau; }
    ZBEtatNoyau& Noyau() const { return *m_noyau; }
    bool IsDimensionne() const { return m_reseau.Valide(); }
    // The grid whose rays run along the axis (0 X, 1 Y, 2 Z).
    ZBGrilleTuiles* Grille(int axe) { return &m_grilles[axe]; }
    const ZBGrilleTuiles* Grille(int axe) const { return &m_grilles[axe]; }

    // Adds the material inside a closed surface given as triangles (nine floats each, in the
    // solid's frame); the new faces carry the material and the identifier.
    void RemplitTriangles(const float* triangles, size_t nombre, uint8_t materiau, uint32_t identifiant);

    // The entries of the ray through lattice point (iu, iv) across the grid, by ascending
    // depth; empty outside the lattice.
    void LitRayon(int axe, int iu, int iv, std::vector<Entree>& entrees) const;
    // The same entries appended to the vector.
    void AjouteRayon(int axe, int iu, int iv, std::vector<Entree>& entrees) const;
    // Replaces a ray's entries (ascending, an even count); false when the tile is full. The
    // row summaries are brought up to date by Resume.
    bool EcritRayon(int axe, int iu, int iv, const std::vector<Entree>& entrees);
    // Row summaries and depth ranges of every tile after rays were written.
    void Resume();
    // True when lattice point (i, j, k) lies in the material, by the grid along Z.
    bool Dedans(int i, int j, int k) const;

    // The material volume in cubic model units (grid along Z; each ray stands for its cell).
    double Volume();
    // The tiles of a grid whose volume must be counted again, and the mesh blocks of a box
    // (model units) that changed.
    void NoteTuilesModifiees(int axe, const ZBPlageModifiee& plage);
    void NoteBoiteModifiee(const double min[3], const double max[3]);
    // The mesh blocks that read rays u0 .. u1 at v of the grid along the axis between depths
    // bas and haut (lattice units along the axis): what a cut that moved faces there and
    // nowhere else changed. The Z grid's tiles there are counted again for the volume.
    void NoteRayonsModifies(int axe, int u0, int u1, int v, float bas, float haut);
    void NoteToutModifie();
    int NombreBlocs(int axe) const { return m_blocs[axe]; }
    int IndexBloc(int bi, int bj, int bk) const { return bi + m_blocs[0] * (bj + m_blocs[1] * bk); }
    std::vector<uint8_t>& BlocsModifies() { return m_blocsModifies; }
    // The cubes of each marked block that changed; a block's mesh made again clears its mark.
    std::vector<ZoneCubes>& ZonesModifiees() { return m_zonesModifiees; }
    void BlocMaille(int bloc)
    {
        m_blocsModifies[size_t(bloc)] = 0;
        m_zonesModifiees[size_t(bloc)] = ZoneCubes{};
    }
    // The lattice window a block's mesh reads: its points and one more on each side, within
    // the lattice (lo .. hi on each axis).
    void FenetreBloc(int bi, int bj, int bk, int lo[3], int hi[3]) const;
    // The tiles of the grid along the axis that hold its rays over lattice points u0 .. u1 of
    // the grid's first axis and v0 .. v1 of its second (a window that may reach past the
    // lattice): tile columns x0 .. x1 - 1, rows y0 .. y1 - 1; empty when the window misses the
    // grid.
    ZBPlageModifiee TuilesFenetre(int axe, int u0, int u1, int v0, int v1) const;
    // Whether a block marked changed must be meshed again: some ray it reads lies in a tile
    // changed since the meshes were last brought up to date (or everything changed). A cut
    // marks the blocks that read the rays it changed, or every block of its box when it cannot
    // say which; the tiles' display marks tell which of those it reached.
    bool IsBlocAMailler(int bi, int bj, int bk) const;
    // The meshes follow the grids: the tiles' display marks are cleared.
    void MaillagesAJour();
    // The same, and the copy made the grids as they are, for reading alone (its tiles keep no
    // free slots): only the marked tiles are copied, every tile when the copy last followed
    // another solid, or this one's marks were cleared since by another call, or everything
    // changed (entiere then). False when the copy's tiles cannot be had: the copy is left
    // empty and, if a mark was cleared already, every block marked to be meshed again.
    bool MaillagesAJour(NCSolideDexel& copie, bool& entiere);
    // The box of the material, in model units; false for an empty solid.
    bool Boite(double min[3], double max[3]) const;
    bool IsVide() const;

    // A copy of the grids.
    std::unique_ptr<NCSolideDexel> Copie() const;
    // A copy on another lattice of the same cell whose points are points of this one (as the
    // lattices of one cell are): the rays moved whole, the material outside it dropped. Null
    // when the lattices do not align or the tiles cannot be had.
    std::unique_ptr<NCSolideDexel> SurReseau(const NCReseauDexel& reseau) const;
    // Booleans with a solid on the same lattice; the solid keeps its own entries where both
    // have a face.
    void Union(const NCSolideDexel& autre);
    void Intersection(const NCSolideDexel& autre);
    // Removes pairs thinner than the length (model units).
    void SupprimeFines(float longueur);
    // Keeps only the material inside a box (model units): rays beside it are emptied, the
    // others cut at its faces.
    void Borne(const double min[3], const double max[3]);
    // Bytes held by the tiles. Every change of a tile's arrays marks it for the display, so only
    // the marked tiles are counted again; the marks are cleared once the count has taken them in.
    size_t Memoire() const;
    // The bytes as Memoire last counted them.
    size_t MemoireComptee() const { return m_octets; }

    // The grid cell of a lattice ray, or -1 outside the grid.
    int CelluleRayon(int axe, int iu, int iv, const ZBTuile*& tuile) const
    {
        tuile = nullptr;
        const ZBGrilleTuiles& g = m_grilles[axe];
        if (!g.tuiles || iu < 0 || iv < 0 || iu >= g.nx || iv >= g.ny) return -1;
        const int gx = iu, gy = g.ny - 1 - iv;
        const ZBTuile& t = g.tuiles[gx / ZB_TAILLE_TUILE + (gy / ZB_TAILLE_TUILE) * g.tuilesX];
        tuile = &t;
        return (gy - t.y0) * t.w + (gx - t.x0);
    }
    // A tile's entry as a ray's.
    static Entree EntreeDe(const ZBEntree& z)
    {
        return Entree{z.profondeur, z.identifiant & 0x00FFFFFFu, z.couleur,
                      uint8_t((z.identifiant & ZB_MARQUES_ALERTE) ? 1 : 0)};
    }

private:
    void LitCellule(const ZBTuile& tuile, int cellule, std::vector<Entree>& entrees) const;
    void AjouteCellule(const ZBTuile& tuile, int cellule, std::vector<Entree>& entrees) const;
    // Marks the blocks whose cubes hold a point of the box p0 .. p1 (lattice points).
    void NotePointsModifies(const int p0[3], const int p1[3]);
    // Marks the blocks that mesh the quads around the cubes, and notes the cubes as theirs.
    void NoteCubesModifies(const ZoneCubes& zone);
    // A tile's bytes counted again into the sum.
    void RecompteTuile(const ZBTuile& t, uint32_t& compte) const;

    ZBEtatNoyau* m_noyau;
    // Which solid this is, and how many times its tiles' display marks were cleared: what a
    // copy that follows it checks that it saw every change.
    const uint64_t m_serie;
    uint64_t m_effacements = 0;
    // The solid and the count of its clearings this one last followed.
    uint64_t m_serieSuivie = 0, m_effacementsSuivis = 0;
    NCReseauDexel m_reseau;
    ZBGrilleTuiles m_grilles[3];
    std::vector<double> m_volumesTuiles;
    std::vector<uint8_t> m_tuilesModifiees;
    int m_blocs[3] = {0, 0, 0};
    std::vector<uint8_t> m_blocsModifies;
    std::vector<ZoneCubes> m_zonesModifiees;
    bool m_bToutModifie = true;
    // The bytes of each tile of the grids as last counted, grid after grid, and their sum with
    // the tile headers; unknown (counted whole) after a change that may leave tiles unmarked.
    mutable std::vector<uint32_t> m_octetsTuiles;
    mutable size_t m_octets = 0;
    mutable bool m_bOctetsConnus = false;
};

// Interval operations on the ascending entries of a ray: union, intersection and difference
// of the materials they bound.
void UnionRayons(const std::vector<NCSolideDexel::Entree>& a, const std::vector<NCSolideDexel::Entree>& b,
                 std::vector<NCSolideDexel::Entree>& out);
void IntersectionRayons(const std::vector<NCSolideDexel::Entree>& a, const std::vector<NCSolideDexel::Entree>& b,
                        std::vector<NCSolideDexel::Entree>& out);
