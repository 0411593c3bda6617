/*
 * Finds the connected groups of Z runs in a solid and can copy each group out as a solid of its
 * own. Groupe gathers the runs, joins them with a union-find and numbers the groups, and both
 * public methods start from it. Separe then shares out the rays of the three grids, with the Z
 * runs as the reference: runs along X and Y have no grouping of their own and take their piece
 * from PieceAuPoint. The solid given is only read.
 */
#include "engines/kit/dexel/NCPiecesDexel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using Entree = NCSolideDexel::Entree;

struct Runs {
    // The runs of every ray along Z, column by column, and the first run of each column.
    std::vector<Entree> bas, haut;
    // Column c = i + j * nx owns runs debuts[c] up to but not including debuts[c + 1]; columns
    // with 2, 0 and 1 runs give 0, 2, 2, 3.
    std::vector<int> debuts;
    std::vector<int> parent;
    // Halves the path as it climbs, so later searches are shorter; this writes to parent even
    // though it looks like a plain lookup.
    int Cherche(int r)
    {
        while (parent[size_t(r)] != r) {
            parent[size_t(r)] = parent[size_t(parent[size_t(r)])];
            r = parent[size_t(r)];
        }
        return r;
    }
    // The lower index becomes the root, so a group's root is its first run in column order.
    void Joint(int a, int b)
    {
        a = Cherche(a);
        b = Cherche(b);
        if (a != b) parent[size_t(std::max(a, b))] = std::min(a, b);
    }
};

// Groups the runs; the piece of each run (-1 for dust) and the number of pieces.
int Groupe(const NCSolideDexel& s, Runs& runs, std::vector<int>& piece)
{
    const NCReseauDexel& R = s.Reseau();
    const int nx = R.n[0], ny = R.n[1];
    runs.debuts.assign(size_t(nx) * size_t(ny) + 1, 0);
    std::vector<Entree> rayon;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            s.LitRayon(2, i, j, rayon);
            for (size_t e = 0; e + 1 < rayon.size(); e += 2) {
                runs.bas.push_back(rayon[e]);
                runs.haut.push_back(rayon[e + 1]);
            }
            // Written for empty columns too. The loops must visit columns in increasing i + j *
            // nx, or the offsets would not line up with the runs.
            runs.debuts[size_t(i + j * nx) + 1] = int(runs.bas.size());
        }
    runs.parent.resize(runs.bas.size());
    std::iota(runs.parent.begin(), runs.parent.end(), 0);
    auto joint = [&](int c1, int c2) {
        int a = runs.debuts[size_t(c1)], b = runs.debuts[size_t(c2)];
        const int fa = runs.debuts[size_t(c1) + 1], fb = runs.debuts[size_t(c2) + 1];
        // Walks both columns upwards together, which needs their runs in rising order. The
        // comparisons are strict, so runs that only touch at one level stay apart.
        while (a < fa && b < fb) {
            if (runs.haut[size_t(a)].profondeur > runs.bas[size_t(b)].profondeur &&
                runs.haut[size_t(b)].profondeur > runs.bas[size_t(a)].profondeur)
                runs.Joint(a, b);
            // The run that ends first can meet nothing further. With [0,5] and [8,12] against
            // [4,9], the last overlaps both, so all three end in one group.
            if (runs.haut[size_t(a)].profondeur < runs.haut[size_t(b)].profondeur)
                ++a;
            else
                ++b;
        }
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            // Looking back along i and j covers each adjacent pair once; columns that touch only
            // at a corner are not joined.
            if (i > 0) joint(i - 1 + j * nx, i + j * nx);
            if (j > 0) joint(i + (j - 1) * nx, i + j * nx);
        }
    // Each run stands for one cell's cross-section, so summed lengths count cells: runs of 0.6 and
    // 0.3 total 0.9 and are dust. Only the entries at roots are filled.
    std::vector<double> volumes(runs.bas.size(), 0.0);
    for (size_t r = 0; r < runs.bas.size(); ++r)
        volumes[size_t(runs.Cherche(int(r)))] += double(runs.haut[r].profondeur - runs.bas[r].profondeur);
    std::vector<int> numero(runs.bas.size(), -1);
    int nombre = 0;
    piece.assign(runs.bas.size(), -1);
    for (size_t r = 0; r < runs.bas.size(); ++r) {
        const int racine = runs.Cherche(int(r));
        if (volumes[size_t(racine)] < 1.0) continue; // less than one cell
        if (numero[size_t(racine)] < 0) numero[size_t(racine)] = nombre++;
        piece[r] = numero[size_t(racine)];
    }
    return nombre;
}

// The piece of the run of column (i, j) that holds level k, or of the nearest run.
int PieceAuPoint(const Runs& runs, const std::vector<int>& piece, int nx, int i, int j, double k)
{
    const int c = i + j * nx;
    int meilleur = -1;
    double distance = 1e300;
    for (int r = runs.debuts[size_t(c)]; r < runs.debuts[size_t(c) + 1]; ++r) {
        const double b = runs.bas[size_t(r)].profondeur, h = runs.haut[size_t(r)].profondeur;
        // Zero inside the run, otherwise the gap to its nearer end. For k = 6, runs [0,4] and
        // [9,12] give 2 and 3, so the first wins; on a tie the lower run is kept. The result is -1
        // for an empty column or when the nearest run is dust.
        const double d = k < b ? b - k : (k > h ? k - h : 0.0);
        if (d < distance) {
            distance = d;
            meilleur = piece[size_t(r)];
        }
    }
    return meilleur;
}

} // namespace

int NCPiecesDexel::Compte(const NCSolideDexel& solide)
{
    if (!solide.IsDimensionne()) return 0;
    Runs runs;
    std::vector<int> piece;
    return Groupe(solide, runs, piece);
}

std::vector<std::unique_ptr<NCSolideDexel>> NCPiecesDexel::Separe(const NCSolideDexel& solide)
{
    std::vector<std::unique_ptr<NCSolideDexel>> pieces;
    if (!solide.IsDimensionne()) return pieces;
    Runs runs;
    std::vector<int> piece;
    const int nombre = Groupe(solide, runs, piece);
    const NCReseauDexel& R = solide.Reseau();
    for (int p = 0; p < nombre; ++p) {
        pieces.push_back(std::make_unique<NCSolideDexel>(solide.Noyau()));
        // One piece that cannot be sized abandons the whole split, and the caller gets an empty
        // list rather than some of the pieces.
        if (!pieces.back()->Dimensionne(R)) return {};
    }
    std::vector<std::vector<Entree>> parPiece(static_cast<size_t>(nombre));
    // Rays along Z: their runs by piece.
    for (int j = 0; j < R.n[1]; ++j)
        for (int i = 0; i < R.n[0]; ++i) {
            const int c = i + j * R.n[0];
            if (runs.debuts[size_t(c)] == runs.debuts[size_t(c) + 1]) continue;
            for (auto& v : parPiece) v.clear();
            for (int r = runs.debuts[size_t(c)]; r < runs.debuts[size_t(c) + 1]; ++r) {
                if (piece[size_t(r)] < 0) continue;
                parPiece[size_t(piece[size_t(r)])].push_back(runs.bas[size_t(r)]);
                parPiece[size_t(piece[size_t(r)])].push_back(runs.haut[size_t(r)]);
            }
            for (int p = 0; p < nombre; ++p)
                if (!parPiece[size_t(p)].empty()) pieces[size_t(p)]->EcritRayon(2, i, j, parPiece[size_t(p)]);
        }
    // Rays along X and Y: each run goes to the piece of a lattice point it holds.
    std::vector<Entree> rayon;
    for (int axe = 0; axe < 2; ++axe) {
        const int u = AxeU(axe), v = AxeV(axe);
        for (int iv = 0; iv < R.n[v]; ++iv)
            for (int iu = 0; iu < R.n[u]; ++iu) {
                solide.LitRayon(axe, iu, iv, rayon);
                if (rayon.empty()) continue;
                for (auto& w : parPiece) w.clear();
                for (size_t e = 0; e + 1 < rayon.size(); e += 2) {
                    const double a = rayon[e].profondeur, b = rayon[e + 1].profondeur;
                    // First lattice level at or above the start: 3 for a run from 2.3 to 5.1. A
                    // run from 2.1 to 2.4 holds no level, so the one nearest its middle, 2, is
                    // used.
                    int l = int(std::ceil(a));
                    if (double(l) > b) l = int(std::lround((a + b) / 2));
                    // Rounding can land past the last level, and the value may index a column in
                    // PieceAuPoint.
                    l = std::clamp(l, 0, R.n[axe] - 1);
                    // The lattice point (i, j, k) of the run.
                    int q[3];
                    q[axe] = l;
                    q[u] = iu;
                    q[v] = iv;
                    const int p = PieceAuPoint(runs, piece, R.n[0], q[0], q[1], double(q[2]));
                    if (p < 0) continue;
                    parPiece[size_t(p)].push_back(rayon[e]);
                    parPiece[size_t(p)].push_back(rayon[e + 1]);
                }
                for (int p = 0; p < nombre; ++p)
                    if (!parPiece[size_t(p)].empty()) pieces[size_t(p)]->EcritRayon(axe, iu, iv, parPiece[size_t(p)]);
            }
    }
    for (auto& p : pieces) {
        p->Resume();
        p->NoteToutModifie();
    }
    return pieces;
}
