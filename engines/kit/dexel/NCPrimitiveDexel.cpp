#include "engines/kit/dexel/NCPrimitiveDexel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <unordered_map>

#include "geometry/polyhedra/CalculParallele.h"

size_t NCPrimitiveDexel::Octets(const NCMaillageBloc& m)
{
    // A map node's share too.
    return 64 + m.sommets.capacity() * sizeof(float) + m.cles.capacity() * sizeof(int64_t) +
           m.triangles.capacity() * sizeof(int) + m.coupes.capacity() * sizeof(uint32_t) + m.materiaux.capacity() +
           m.marques.capacity() + m.aretes.capacity() * sizeof(int64_t) + m.trianglesChanges.capacity() +
           m.sommetsChanges.capacity();
}

void NCPrimitiveDexel::BlocsAMailler(std::vector<int>& blocs, std::vector<NCSolideDexel::ZoneCubes>& zones)
{
    blocs.clear();
    zones.clear();
    if (!dexel || !dexel->IsDimensionne()) return;
    std::vector<uint8_t>& modifies = dexel->BlocsModifies();
    const int nx = dexel->NombreBlocs(0), ny = dexel->NombreBlocs(1), nz = dexel->NombreBlocs(2);
    // The blocks to mesh again, in order; the marks are read eight at a time, as a refresh
    // finds few among many.
    const size_t nombre = std::min(modifies.size(), size_t(nx) * size_t(ny) * size_t(nz));
    const std::vector<NCSolideDexel::ZoneCubes>& modifiees = dexel->ZonesModifiees();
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
                zones.push_back(modifiees[size_t(b)]);
            } else {
                dexel->BlocMaille(b);
            }
        }
    }
}

bool NCPrimitiveDexel::MetAJourMaillages(size_t limite, size_t coutTriangle,
                                         const std::function<void(const int*, size_t)>& prets)
{
    if (!dexel || !dexel->IsDimensionne()) return true;
    std::vector<int> blocs;
    std::vector<NCSolideDexel::ZoneCubes> zones;
    BlocsAMailler(blocs, zones);
    if (!MailleBlocs(*dexel, blocs, zones, limite, coutTriangle, prets, true)) return false;
    dexel->MaillagesAJour();
    return true;
}

bool NCAideMaillage::Aide()
{
    int libre = 0;
    if (!occupe.compare_exchange_strong(libre, 1)) return false;
    const std::function<bool()>* f = tache.load();
    const bool fait = f && (*f)();
    occupe.store(0);
    return fait;
}

void NCAideMaillage::Retire()
{
    tache.store(nullptr);
    while (occupe.load() != 0) std::this_thread::yield();
}

bool NCPrimitiveDexel::MailleBlocs(const NCSolideDexel& grilles, const std::vector<int>& blocs,
                                   const std::vector<NCSolideDexel::ZoneCubes>& zones, size_t limite,
                                   size_t coutTriangle, const std::function<void(const int*, size_t)>& prets,
                                   bool marque, NCAideMaillage* attente)
{
    const int nx = grilles.NombreBlocs(0), ny = grilles.NombreBlocs(1);
    // Blocks are meshed on several threads a batch at a time, each thread taking the next
    // block of the batch; the meshes are then taken in order, as one thread would. Each
    // block's meshing reads the grids and writes its own mesh alone. A refresh after one
    // move has some ten blocks, about two a thread: the others start late on a loaded
    // machine, and this thread has the rays the cut just left in its caches, so the way is
    // chosen by the time it took. Past four threads a large batch gains nothing more.
    const int filsMachine = NCPolyTool::NombreFilsCalcul();
    bool aide = blocs.size() >= size_t(BLOCS_PARALLELES);
    const bool choisi = !aide && blocs.size() >= 2 && filsMachine > 1;
    if (choisi) {
        ChoixEquipe& c = choixEquipe;
        const bool essai = ++c.rafraichissements % 64 == 0;
        if (c.equipeForcee)
            aide = c.equipeForcee == 2;
        else if (c.seul == 0.0 || c.equipe == 0.0)
            aide = c.seul != 0.0;
        else
            aide = (c.equipe < 0.9 * c.seul) != essai;
    }
    const int fils = !aide ? 1
                     : blocs.size() < size_t(BLOCS_PARALLELES)
                         ? std::max(1, std::min(filsMachine, int((blocs.size() + 1) / 2)))
                         : std::max(1, std::min({filsMachine, 4, int(blocs.size())}));
    const auto debutMesure = std::chrono::steady_clock::now();
    // A first display of many blocks keeps this thread for prets, the others meshing.
    const int parts = prets && fils > 1 && blocs.size() >= size_t(BLOCS_PARALLELES) ? fils + 1 : fils;
    // A thread that helps has the buffers after the parts'.
    const int partAide = parts;
    while (int(brouillons.size()) < parts + (attente ? 1 : 0))
        brouillons.push_back(std::make_unique<NCBrouillonMaillage>());
    const size_t lot = size_t(16 * fils);
    // A block's mesh is brought up to date in place; a block without one gets it in a mesh
    // of the batch, taken in while the meshes cost no more than the limit.
    std::vector<NCMaillageBloc> lots(std::min(lot, blocs.size()));
    std::vector<uint8_t> etats(lots.size());
    std::unique_ptr<std::atomic<bool>[]> faits(new std::atomic<bool>[lots.size()]);
    std::vector<NCMaillageBloc*> garde(lots.size());
    std::vector<size_t> octetsAvant(lots.size()), trianglesAvant(lots.size());
    for (size_t debut = 0; debut < blocs.size(); debut += lot) {
        const size_t n = std::min(lot, blocs.size() - debut);
        for (size_t q = 0; q < n; ++q) {
            const auto ancien = maillages.find(blocs[debut + q]);
            garde[q] = ancien != maillages.end() ? &ancien->second : nullptr;
            octetsAvant[q] = garde[q] ? Octets(*garde[q]) : 0;
            trianglesAvant[q] = garde[q] ? garde[q]->NombreTriangles() : 0;
            faits[q].store(false, std::memory_order_relaxed);
        }
        std::atomic<size_t> suivant{0};
        // Meshes the next block not taken yet; false when none is left.
        const auto mailleUn = [&](int part) {
            const size_t q = suivant++;
            if (q >= n) return false;
            const int b = blocs[debut + q];
            const int i = b % nx, j = (b / nx) % ny, k = b / (nx * ny);
            // Only the quads around the cubes that changed are made again.
            NCMaillageBloc& m = garde[q] ? *garde[q] : lots[q];
            if (!garde[q]) m.Vide();
            etats[q] = uint8_t(
                NCMaillageDexel::MetAJourBloc(grilles, i, j, k, zones[debut + q], m, *brouillons[size_t(part)]));
            faits[q].store(true, std::memory_order_release);
            return true;
        };
        // A thread that waits for this refresh meshes blocks of the batch too.
        const std::function<bool()> tacheAide = [&] { return mailleUn(partAide); };
        if (attente) attente->tache.store(&tacheAide);
        // The calling thread takes the meshes in order as they are done, and gives each block
        // whose mesh changed to prets at once; it meshes the next block itself while the one
        // it waits for is not done, and the other threads mesh the rest of the batch. The map
        // of meshes changes on this thread alone: the others write the mesh each was given.
        bool depasse = false;
        auto prend = [&] {
            for (size_t q = 0; q < n; ++q) {
                while (!faits[q].load(std::memory_order_acquire))
                    if (!mailleUn(0)) std::this_thread::yield();
                const int b = blocs[debut + q];
                // A new mesh waits past the limit; one changed in place is taken in whatever it costs.
                if (!garde[q] && (depasse || CoutMaillages(coutTriangle) > limite)) {
                    depasse = true;
                    continue;
                }
                if (marque) dexel->BlocMaille(b);
                // A cut near the block may leave its surface as it was: its list and bands stand.
                if (etats[q] == NCMaillageDexel::INCHANGE) continue;
                bandesDessin.blocs.erase(b);
                const bool plein = etats[q] == NCMaillageDexel::PLEIN;
                if (!plein && !garde[q]) continue;
                octetsMaillages -= octetsAvant[q];
                trianglesMaillages -= trianglesAvant[q];
                if (plein) {
                    NCMaillageBloc& m = garde[q] ? *garde[q] : (maillages[b] = std::move(lots[q]));
                    // The arrays keep little more room than they need.
                    const auto ajuste = [](auto& v) {
                        if (v.capacity() > v.size() + v.size() / 4 + 64) v.shrink_to_fit();
                    };
                    ajuste(m.sommets);
                    ajuste(m.cles);
                    ajuste(m.triangles);
                    ajuste(m.coupes);
                    ajuste(m.materiaux);
                    ajuste(m.marques);
                    ajuste(m.aretes);
                    ajuste(m.trianglesChanges);
                    ajuste(m.sommetsChanges);
                    octetsMaillages += Octets(m);
                    trianglesMaillages += m.NombreTriangles();
                } else {
                    maillages.erase(b);
                }
                blocsAEnvoyer.push_back(b);
                if (prets) prets(&blocsAEnvoyer.back(), 1);
            }
        };
        if (parts > 1 && n > 1) {
            if (!equipe) equipe = std::make_unique<ZBEquipeCoupe>();
            equipe->Execute(int(std::min<size_t>(size_t(parts), n)), [&](int part) {
                if (part == 0) {
                    prend();
                } else {
                    while (mailleUn(part)) {}
                }
            });
        } else {
            prend();
        }
        if (attente) attente->Retire();
        if (depasse) return false;
    }
    if (choisi && !choixEquipe.equipeForcee) {
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - debutMesure).count() /
                         double(blocs.size());
        // A refresh the machine held up counts as four times the mean at most.
        double& moyenne = fils > 1 ? choixEquipe.equipe : choixEquipe.seul;
        moyenne = moyenne == 0.0 ? t : 0.875 * moyenne + 0.125 * std::min(t, 4.0 * moyenne);
    }
    return true;
}

void NCPrimitiveDexel::Maillage(NCMaillageBloc& out)
{
    MetAJourMaillages();
    out.Vide();
    std::unordered_map<int64_t, int> index;
    for (const auto& [b, m] : maillages) NCMaillageDexel::AjouteSoude(out, m, index);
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
