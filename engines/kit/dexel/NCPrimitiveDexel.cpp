#include "engines/kit/dexel/NCPrimitiveDexel.h"

#include <unordered_map>

size_t NCPrimitiveDexel::Octets(const NCMaillageBloc& m)
{
    // A map node's share too.
    return 64 + m.sommets.capacity() * sizeof(float) + m.cles.capacity() * sizeof(int64_t) +
           m.triangles.capacity() * sizeof(int) + m.coupes.capacity() * sizeof(uint32_t) + m.materiaux.capacity() +
           m.marques.capacity();
}

bool NCPrimitiveDexel::MetAJourMaillages(size_t limite, size_t coutTriangle)
{
    if (!dexel || !dexel->IsDimensionne()) return true;
    std::vector<uint8_t>& modifies = dexel->BlocsModifies();
    const int nx = dexel->NombreBlocs(0), ny = dexel->NombreBlocs(1), nz = dexel->NombreBlocs(2);
    NCBrouillonMaillage brouillon;
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const int b = dexel->IndexBloc(i, j, k);
                if (!modifies[size_t(b)]) continue;
                if (!dexel->IsBlocAMailler(i, j, k)) {
                    modifies[size_t(b)] = 0;
                    continue;
                }
                if (CoutMaillages(coutTriangle) > limite) return false;
                modifies[size_t(b)] = 0;
                NCMaillageBloc m;
                const bool plein = NCMaillageDexel::MailleBloc(*dexel, i, j, k, m, brouillon);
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
                    octetsMaillages += Octets(m);
                    trianglesMaillages += m.NombreTriangles();
                    maillages[b] = std::move(m);
                } else {
                    maillages.erase(ancien);
                }
                blocsAEnvoyer.push_back(b);
            }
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
