#include "engines/kit/dexel/NCPrimitiveDexel.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unordered_map>

#include "geometry/polyhedra/CalculParallele.h"

size_t NCPrimitiveDexel::Octets(const NCMaillageBloc& m)
{
    // A map node's share too.
    return 64 + m.sommets.capacity() * sizeof(float) + m.cles.capacity() * sizeof(int64_t) +
           m.triangles.capacity() * sizeof(int) + m.coupes.capacity() * sizeof(uint32_t) + m.materiaux.capacity() +
           m.marques.capacity() + m.aretes.capacity() * sizeof(int64_t);
}

bool NCPrimitiveDexel::MetAJourMaillages(size_t limite, size_t coutTriangle,
                                         const std::function<void(const int*, size_t)>& prets)
{
    if (!dexel || !dexel->IsDimensionne()) return true;
    std::vector<uint8_t>& modifies = dexel->BlocsModifies();
    const int nx = dexel->NombreBlocs(0), ny = dexel->NombreBlocs(1), nz = dexel->NombreBlocs(2);
    // The blocks to mesh again, in order; the marks are read eight at a time, as a refresh
    // finds few among many.
    std::vector<int> blocs;
    const size_t nombre = std::min(modifies.size(), size_t(nx) * size_t(ny) * size_t(nz));
    for (size_t huit = 0; huit < nombre; huit += 8) {
        uint64_t marques = 0;
        std::memcpy(&marques, modifies.data() + huit, std::min<size_t>(8, nombre - huit));
        while (marques) {
            const int octet = __builtin_ctzll(marques) / 8;
            marques &= ~(uint64_t(0xFF) << (8 * octet));
            const int b = int(huit) + octet;
            const int i = b % nx, j = (b / nx) % ny, k = b / (nx * ny);
            if (dexel->IsBlocAMailler(i, j, k)) {
                blocs.push_back(b);
            } else {
                dexel->BlocMaille(b);
            }
        }
    }
    // Blocks are meshed on several threads a batch at a time, each thread taking the next
    // block of the batch; the meshes are then taken in order, as one thread would. A refresh
    // after one move has some fifteen blocks, which this thread meshes alone: the cut has just
    // left their rays in its caches, and other threads would read them from afar and wait for
    // their turn to run, slower on the whole than this thread by itself. Past four threads a
    // larger batch gains nothing more.
    const int fils = blocs.size() < size_t(BLOCS_PARALLELES)
                         ? 1
                         : std::max(1, std::min({NCPolyTool::NombreFilsCalcul(), 4, int(blocs.size())}));
    // With prets on several threads, this thread gives the batch before to prets while the
    // others mesh the batch, then meshes with them what is left of it.
    const bool relais = prets && fils > 1;
    const int parts = relais ? fils + 1 : fils;
    while (int(brouillons.size()) < parts) brouillons.push_back(std::make_unique<NCBrouillonMaillage>());
    const size_t lot = size_t(16 * fils);
    std::vector<NCMaillageBloc> lots(std::min(lot, blocs.size()));
    std::vector<uint8_t> etats(lots.size());
    const std::vector<NCSolideDexel::ZoneCubes>& zones = dexel->ZonesModifiees();
    const NCMaillageBloc vide;
    // The blocks of the last batch whose meshes changed, not yet given to prets.
    size_t aDonner = blocsAEnvoyer.size();
    const auto donne = [&] {
        if (prets && blocsAEnvoyer.size() > aDonner)
            prets(blocsAEnvoyer.data() + aDonner, blocsAEnvoyer.size() - aDonner);
        aDonner = blocsAEnvoyer.size();
    };
    for (size_t debut = 0; debut < blocs.size(); debut += lot) {
        const size_t n = std::min(lot, blocs.size() - debut);
        std::atomic<size_t> suivant{0};
        auto maille = [&](int part) {
            for (size_t q = suivant++; q < n; q = suivant++) {
                const int b = blocs[debut + q];
                const int i = b % nx, j = (b / nx) % ny, k = b / (nx * ny);
                // Only the quads around the cubes that changed are made again.
                const auto ancien = maillages.find(b);
                etats[q] = uint8_t(NCMaillageDexel::MetAJourBloc(*dexel, i, j, k, zones[size_t(b)],
                                                                 ancien != maillages.end() ? ancien->second : vide,
                                                                 lots[q], *brouillons[size_t(part)]));
            }
        };
        if (relais && n > 1) {
            if (!equipe) equipe = std::make_unique<ZBEquipeCoupe>();
            equipe->Execute(int(std::min<size_t>(size_t(parts), n + 1)), [&](int part) {
                if (part == 0) donne();
                maille(part);
            });
        } else if (fils > 1 && n > 1) {
            if (!equipe) equipe = std::make_unique<ZBEquipeCoupe>();
            equipe->Execute(int(std::min<size_t>(size_t(fils), n)), maille);
        } else {
            donne();
            maille(0);
        }
        for (size_t q = 0; q < n; ++q) {
            const int b = blocs[debut + q];
            if (CoutMaillages(coutTriangle) > limite) return false;
            dexel->BlocMaille(b);
            if (etats[q] == NCMaillageDexel::INCHANGE) continue;
            NCMaillageBloc& m = lots[q];
            const bool plein = etats[q] == NCMaillageDexel::PLEIN;
            const auto ancien = maillages.find(b);
            // A cut near the block may leave its surface as it was: its list and bands stand.
            if (plein && ancien != maillages.end() && ancien->second.Egal(m)) continue;
            bandesDessin.blocs.erase(b);
            if (!plein && ancien == maillages.end()) continue;
            if (ancien != maillages.end()) {
                octetsMaillages -= Octets(ancien->second);
                trianglesMaillages -= ancien->second.NombreTriangles();
            }
            if (plein) {
                m.sommets.shrink_to_fit();
                m.cles.shrink_to_fit();
                m.triangles.shrink_to_fit();
                m.aretes.shrink_to_fit();
                octetsMaillages += Octets(m);
                trianglesMaillages += m.NombreTriangles();
                maillages[b] = std::move(m);
            } else {
                maillages.erase(ancien);
            }
            blocsAEnvoyer.push_back(b);
        }
    }
    donne();
    dexel->MaillagesAJour();
    return true;
}

void NCPrimitiveDexel::Maillage(NCMaillageBloc& out)
{
    MetAJourMaillages();
    out.Vide();
    std::unordered_map<int64_t, int> index;
    for (const auto& [b, m] : maillages) {
        std::vector<int> local(m.cles.size());
        for (size_t v = 0; v < m.cles.size(); ++v) {
            const auto r = index.emplace(m.cles[v], int(out.cles.size()));
            if (r.second) {
                out.cles.push_back(m.cles[v]);
                out.sommets.insert(out.sommets.end(), &m.sommets[3 * v], &m.sommets[3 * v] + 3);
            }
            local[v] = r.first->second;
        }
        for (int t : m.triangles) out.triangles.push_back(local[size_t(t)]);
        out.coupes.insert(out.coupes.end(), m.coupes.begin(), m.coupes.end());
        out.materiaux.insert(out.materiaux.end(), m.materiaux.begin(), m.materiaux.end());
        out.marques.insert(out.marques.end(), m.marques.begin(), m.marques.end());
    }
}

void NCPrimitiveDexel::Place(const double p[3], double out[3]) const
{
    const double* m = transformation;
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[4 * i] * p[0] + m[4 * i + 1] * p[1] + m[4 * i + 2] * p[2] + m[4 * i + 3];
    out[0] = r[0];
    out[1] = r[1];
    out[2] = r[2];
}

std::vector<float> NCPrimitiveDexel::Triangles()
{
    if (!triangles.empty() || !dexel) return triangles;
    NCMaillageBloc m;
    Maillage(m);
    std::vector<float> t;
    t.reserve(m.triangles.size() * 3);
    for (int i : m.triangles) t.insert(t.end(), &m.sommets[3 * size_t(i)], &m.sommets[3 * size_t(i)] + 3);
    return t;
}
