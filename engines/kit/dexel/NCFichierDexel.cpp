/*
 * Packs a tri-dexel solid into one zlib-compressed record, reads it back, and writes meshes as
 * STL. Ecrit gathers the whole payload in a Tampon first, because the header carries both sizes,
 * then compresses and writes it. Lit takes the same fields in the same order through a Lecteur, so
 * a change to one side has to be made to the other, and to VERSION. Rays are stored sparsely, each
 * with its position, and empty ones are left out.
 */
#include "engines/kit/dexel/NCFichierDexel.h"

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engines/kit/dexel/NCMaillageDexel.h"
#include "engines/kit/dexel/NCSolideDexel.h"

namespace {

constexpr uint32_t VERSION = 1;
class Tampon {
public:
    std::vector<uint8_t> octets;
    template <class T>
    void Met(const T& v)
    {
        // The bytes go in as they lie in memory, without padding between values, so T has to be a
        // plain type of fixed width.
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        octets.insert(octets.end(), p, p + sizeof v);
    }
};

class Lecteur {
public:
    Lecteur(const uint8_t* d, size_t n) : m_d(d), m_n(n) {}
    template <class T>
    bool Prend(T& v)
    {
        // A short read fails without moving on and leaves v untouched, so the caller must test the
        // result before it uses v.
        if (m_i + sizeof v > m_n) return false;
        std::memcpy(&v, m_d + m_i, sizeof v);
        m_i += sizeof v;
        return true;
    }

private:
    const uint8_t* m_d;
    size_t m_n, m_i = 0;
};

} // namespace

bool NCFichierDexel::Ecrit(FILE* f, const NCSolideDexel& s, int genre)
{
    if (!f || !s.IsDimensionne()) return false;
    const NCReseauDexel& R = s.Reseau();
    Tampon t;
    t.Met(R.cellule);
    for (double o : R.origine) t.Met(o);
    for (int n : R.n) t.Met(int32_t(n));
    t.Met(int32_t(genre));
    std::vector<NCSolideDexel::Entree> rayon;
    for (int axe = 0; axe < 3; ++axe) {
        const int u = AxeU(axe), v = AxeV(axe);
        // The count of rays is known once the grid has been walked, so a zero holds its place. Its
        // index is kept rather than its address, because the vector may move as it grows.
        const size_t position = t.octets.size();
        t.Met(uint32_t(0));
        uint32_t rayons = 0;
        for (int iv = 0; iv < R.n[v]; ++iv)
            for (int iu = 0; iu < R.n[u]; ++iu) {
                s.LitRayon(axe, iu, iv, rayon);
                if (rayon.empty()) continue;
                ++rayons;
                t.Met(uint32_t(iu));
                t.Met(uint32_t(iv));
                t.Met(uint16_t(rayon.size()));
                for (const auto& e : rayon) {
                    t.Met(e.profondeur);
                    // The mark shares the word with the cut number: cut 5 with a mark is stored as
                    // 0x80000005, and Lit takes the two apart again.
                    t.Met(uint32_t(e.identifiant | (e.marque ? 0x80000000u : 0u)));
                    t.Met(e.materiau);
                }
            }
        std::memcpy(&t.octets[position], &rayons, sizeof rayons);
    }
    // taille goes into the compression as the room available and comes out as the bytes used; it
    // is that second value which the header and the write need.
    uLongf taille = compressBound(uLong(t.octets.size()));
    std::vector<uint8_t> comprime(taille);
    if (compress2(comprime.data(), &taille, t.octets.data(), uLong(t.octets.size()), 6) != Z_OK) return false;
    const uint32_t entete[4] = {0x5844434E, VERSION, uint32_t(t.octets.size()), uint32_t(taille)}; // "NCDX"
    return std::fwrite(entete, sizeof entete, 1, f) == 1 && std::fwrite(comprime.data(), 1, taille, f) == taille;
}

std::unique_ptr<NCSolideDexel> NCFichierDexel::Lit(FILE* f, int& genre, ZBEtatNoyau& noyau)
{
    // The kind stays 0 on a failure; it is given to the caller once the whole stream has been
    // accepted.
    genre = 0;
    uint32_t entete[4];
    if (!f || std::fread(entete, sizeof entete, 1, f) != 1) return nullptr;
    if (entete[0] != 0x5844434E || entete[1] != VERSION) return nullptr;
    // The sizes must fit the file and what deflate can give (at most about 1032 to 1).
    const long ici = std::ftell(f);
    if (ici < 0 || std::fseek(f, 0, SEEK_END) != 0) return nullptr;
    const long fin = std::ftell(f);
    if (fin < ici || std::fseek(f, ici, SEEK_SET) != 0) return nullptr;
    // Checked before the buffers are made, so that a damaged header does not ask for absurd
    // memory. With 100 compressed bytes, a payload of up to 111,024 bytes is let through.
    if (uint64_t(entete[3]) > uint64_t(fin - ici) || uint64_t(entete[2]) > 1100 * uint64_t(entete[3]) + 1024)
        return nullptr;
    std::vector<uint8_t> comprime(entete[3]);
    if (std::fread(comprime.data(), 1, comprime.size(), f) != comprime.size()) return nullptr;
    std::vector<uint8_t> octets(entete[2]);
    uLongf taille = uLongf(octets.size());
    // The inflated data must fill the announced size exactly; a shorter result is refused as
    // damage too.
    if (uncompress(octets.data(), &taille, comprime.data(), uLong(comprime.size())) != Z_OK || taille != octets.size())
        return nullptr;
    Lecteur l(octets.data(), octets.size());
    NCReseauDexel R;
    int32_t n[3], g;
    if (!l.Prend(R.cellule) || !l.Prend(R.origine[0]) || !l.Prend(R.origine[1]) || !l.Prend(R.origine[2]) ||
        !l.Prend(n[0]) || !l.Prend(n[1]) || !l.Prend(n[2]) || !l.Prend(g))
        return nullptr;
    for (int a = 0; a < 3; ++a) R.n[a] = n[a];
    // A lattice past the grids' 16-bit coordinates, or a cell that is not a length, is damage.
    if (!(R.cellule > 1e-6 && R.cellule < 1e6) || n[0] <= 0 || n[1] <= 0 || n[2] <= 0 || n[0] > 32767 || n[1] > 32767 ||
        n[2] > 32767)
        return nullptr;
    auto s = std::make_unique<NCSolideDexel>(noyau);
    if (!s->Dimensionne(R)) return nullptr;
    std::vector<NCSolideDexel::Entree> rayon;
    for (int axe = 0; axe < 3; ++axe) {
        const int u = AxeU(axe), v = AxeV(axe);
        uint32_t rayons;
        if (!l.Prend(rayons)) return nullptr;
        for (uint32_t r = 0; r < rayons; ++r) {
            uint32_t iu, iv;
            uint16_t compte;
            if (!l.Prend(iu) || !l.Prend(iv) || !l.Prend(compte)) return nullptr;
            // A ray must stand on the lattice and have an even number of entries, since they go in
            // pairs, where material starts and where it ends.
            if (iu >= uint32_t(R.n[u]) || iv >= uint32_t(R.n[v]) || (compte & 1)) return nullptr;
            rayon.resize(compte);
            float precedente = -INFINITY;
            for (auto& e : rayon) {
                uint32_t id;
                if (!l.Prend(e.profondeur) || !l.Prend(id) || !l.Prend(e.materiau)) return nullptr;
                // Depths may repeat but not go back. The comparison is written as a negation so
                // that a NaN fails it as well.
                if (!(e.profondeur >= precedente) || !std::isfinite(e.profondeur)) return nullptr;
                precedente = e.profondeur;
                // The low 24 bits are the cut number, the width LiCutNumberSet keeps.
                e.identifiant = id & 0x00FFFFFFu;
                e.marque = (id & 0x80000000u) ? 1 : 0;
            }
            if (!s->EcritRayon(axe, int(iu), int(iv), rayon)) return nullptr;
        }
    }
    s->Resume();
    s->NoteToutModifie();
    genre = g;
    return s;
}

bool NCFichierDexel::EcritStl(FILE* f, const NCMaillageBloc& m, bool binaire, const char* nom)
{
    if (!f) return false;
    const size_t n = m.NombreTriangles();
    // The unit normal by the right-hand rule over the three corners; a face without area keeps a
    // zero normal instead of being divided by zero.
    auto normale = [&](size_t t, float* out) {
        const float* a = &m.sommets[3 * size_t(m.triangles[3 * t])];
        const float* b = &m.sommets[3 * size_t(m.triangles[3 * t + 1])];
        const float* c = &m.sommets[3 * size_t(m.triangles[3 * t + 2])];
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        out[0] = u[1] * v[2] - u[2] * v[1];
        out[1] = u[2] * v[0] - u[0] * v[2];
        out[2] = u[0] * v[1] - u[1] * v[0];
        const float l = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        if (l > 0)
            for (int i = 0; i < 3; ++i) out[i] /= l;
    };
    if (binaire) {
        char entete[80] = {};
        // A longer name is cut to 79 characters and a null one leaves the header blank.
        std::snprintf(entete, sizeof entete, "%s", nom ? nom : "");
        const uint32_t compte = uint32_t(n);
        if (std::fwrite(entete, 80, 1, f) != 1 || std::fwrite(&compte, 4, 1, f) != 1) return false;
        // A facet takes 50 bytes: twelve floats, the normal and three corners, make 48, and a
        // two-byte attribute count of zero ends it. Two triangles make a file of 84 + 100 bytes.
        std::vector<uint8_t> facettes(50 * n);
        for (size_t t = 0; t < n; ++t) {
            float v[12];
            normale(t, v);
            for (int s = 0; s < 3; ++s)
                std::memcpy(v + 3 + 3 * s, &m.sommets[3 * size_t(m.triangles[3 * t + size_t(s)])], 12);
            std::memcpy(&facettes[50 * t], v, 48);
            facettes[50 * t + 48] = facettes[50 * t + 49] = 0;
        }
        return std::fwrite(facettes.data(), 1, facettes.size(), f) == facettes.size();
    }
    const std::string solide = nom ? nom : "";
    if (std::fprintf(f, "solid %s\n", solide.c_str()) < 0) return false;
    for (size_t t = 0; t < n; ++t) {
        float v[3];
        normale(t, v);
        std::fprintf(f, "  facet normal %e %e %e\n    outer loop\n", double(v[0]), double(v[1]), double(v[2]));
        for (int s = 0; s < 3; ++s) {
            const float* p = &m.sommets[3 * size_t(m.triangles[3 * t + size_t(s)])];
            std::fprintf(f, "      vertex %e %e %e\n", double(p[0]), double(p[1]), double(p[2]));
        }
        std::fprintf(f, "    endloop\n  endfacet\n");
    }
    return std::fprintf(f, "endsolid %s\n", solide.c_str()) >= 0;
}
