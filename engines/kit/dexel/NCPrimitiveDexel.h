#pragma once
// A primitive of the depth-grid kit: a solid (triangles until it is machined, then depth
// grids with a mesh of each block kept for display, sections and picking), a moving body
// (tool, rapid copy, holder, turning insert, polygon tool), or a section (contours).
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engines/kit/dexel/NCMaillageDexel.h"
#include "engines/kit/dexel/NCOutilDexel.h"
#include "engines/kit/dexel/NCSectionDexel.h"
#include "engines/kit/dexel/NCSolideDexel.h"
#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"
#include "platform/kit/LiTypes.h"

// Lets a thread that waits for a refresh mesh the refresh's blocks beside the thread that runs
// it: the meshing publishes, a batch at a time, a task that meshes the next block not taken
// (false when none is left). One helper at a time; the meshing waits for it before it leaves
// the batch.
struct NCAideMaillage {
    std::atomic<const std::function<bool()>*> tache{nullptr};
    std::atomic<int> occupe{0};
    // Meshes the next block of the batch under way, if any: whether it meshed one.
    bool Aide();
    // The batch is over: no helper takes its task from now on.
    void Retire();
};

struct NCPrimitiveDexel {
    enum Sorte { SOLIDE, CORPS, TRANCHE };

    Sorte sorte = SOLIDE;
    int genre = LI_SOLIDE_BRUT;
    LtMaterial materiau = nullptr;
    LtMaterial materiauCoupe = nullptr;
    LtMaterial materiauChoc = nullptr;

    // Solids: the triangles they were made of, in their own frame, until grids are made.
    std::vector<float> triangles;
    bool ferme = true;
    std::unique_ptr<NCSolideDexel> dexel;
    double volumeInitial = 0.0;
    bool actif = true;
    bool visible = true;
    // The placement for comparisons and display (4 x 4, column vectors).
    double transformation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    double tolerance = 0.0;
    // The mesh of each block and the blocks whose mesh changed since the polygon lists got
    // them; the polygon list of each block.
    std::map<int, NCMaillageBloc> maillages;
    // What the meshes hold: their bytes and their triangles.
    size_t octetsMaillages = 0;
    size_t trianglesMaillages = 0;
    std::vector<int> blocsAEnvoyer;
    // The threads that mesh blocks with the calling one, and the buffers of each, kept from
    // one update to the next (made when first needed).
    std::unique_ptr<ZBEquipeCoupe> equipe;
    std::vector<std::unique_ptr<NCBrouillonMaillage>> brouillons;
    // A refresh's few blocks are meshed by this thread alone or with the others, whichever
    // took less real time a block of late (means over the recent refreshes of each way, the
    // others' by a tenth at least; the other way is taken again every 64 refreshes, as the
    // machine's load changes which wins).
    // The meshes are the same either way. equipeForcee: 1 alone, 2 with the others, 0 chosen.
    struct ChoixEquipe {
        double seul = 0.0, equipe = 0.0; // seconds a block
        unsigned rafraichissements = 0;
        int equipeForcee = 0;
    };
    ChoixEquipe choixEquipe;
    std::map<int, void*> listes;
    bool toutAEnvoyer = true;
    // A refresh run beside the next cut (NCKitDexel::PrepareMiseAJour): the grids as the
    // blocks were noted, kept from one refresh to the next and brought up to date with the
    // tiles that changed, and the blocks to mesh from them with their changed cubes.
    std::unique_ptr<NCSolideDexel> ombre;
    struct MiseAJourPreparee {
        bool active = false;
        std::vector<int> blocs;
        std::vector<NCSolideDexel::ZoneCubes> zones;
    };
    MiseAJourPreparee preparee;
    // The refreshes in a row whose copy had to be made whole although it had followed the grids.
    int suivisRompus = 0;
    // The pieces of the last split.
    std::vector<NCPrimitiveDexel*> morceaux;
    // Faces painted in planes: point, normal, material.
    struct PlanPeint {
        double point[3], normale[3];
        LtMaterial materiau;
    };
    std::vector<PlanPeint> plansPeints;
    // The comparison bands: the part, the thresholds and one material a band.
    NCPrimitiveDexel* piece = nullptr;
    std::vector<double> seuils;
    std::vector<LtMaterial> bandes;
    // The band of each block's faces in the kit's own drawing, for the part, thresholds and
    // placement they were found with.
    struct BandesDessin {
        NCPrimitiveDexel* piece = nullptr;
        std::vector<double> seuils;
        double transformation[16] = {};
        std::map<int, std::vector<int8_t>> blocs;
    };
    BandesDessin bandesDessin;

    // Moving bodies.
    std::unique_ptr<NCOutilDexel> outil;
    NCPoseDexel pose;
    // The section's plane axes of a turning insert, in the lathe's XZ plane.
    double axeX[2] = {1, 0}, axeY[2] = {0, 1};
    bool selectionne = false;
    std::vector<NCPrimitiveDexel*> porteOutils;
    NCPrimitiveDexel* porteur = nullptr;
    // Interactions with stocks; the interaction with the stock of a one-stock session.
    std::map<NCPrimitiveDexel*, int> interactions;
    int interactionSession = LI_INTERACTION_COUPE;
    NCPrimitiveDexel* brutTournage = nullptr;

    // Sections.
    std::vector<NCSectionDexel::Contour> contours;

    bool IsSolide() const { return sorte == SOLIDE; }
    // Meshes the blocks that changed and notes them for the polygon lists. With a limit,
    // stops once the meshes cost more (their bytes and their triangles at coutTriangle bytes
    // each more): false, the blocks not meshed left to a later call. With prets, each block
    // whose mesh changed is given to it, in order, as soon as its mesh is kept, while other
    // threads mesh the blocks after it (prets runs on the calling thread, and must leave the
    // grids and the other blocks' meshes as they are).
    bool MetAJourMaillages(size_t limite = SIZE_MAX, size_t coutTriangle = 0,
                           const std::function<void(const int* blocs, size_t nombre)>& prets = {});
    // The blocks marked changed whose mesh must be made again, in order, with their changed
    // cubes; the marks of the others are cleared.
    void BlocsAMailler(std::vector<int>& blocs, std::vector<NCSolideDexel::ZoneCubes>& zones);
    // The meshes of those blocks brought up to date from the grids given (the solid's, or a copy
    // of them as they were), with the limit and prets as above; marque clears each kept
    // block's mark on the solid's grids as it is taken. With attente, a waiting thread may mesh
    // blocks too.
    bool MailleBlocs(const NCSolideDexel& grilles, const std::vector<int>& blocs,
                     const std::vector<NCSolideDexel::ZoneCubes>& zones, size_t limite, size_t coutTriangle,
                     const std::function<void(const int* blocs, size_t nombre)>& prets, bool marque,
                     NCAideMaillage* attente = nullptr);
    // Fewer blocks to mesh than this take a thread for every two blocks when the others help
    // (choixEquipe); this many or more, at most four threads.
    static constexpr int BLOCS_PARALLELES = 48;
    // The cost of the meshes at coutTriangle more bytes a triangle.
    size_t CoutMaillages(size_t coutTriangle) const { return octetsMaillages + trianglesMaillages * coutTriangle; }
    // The bytes a block's mesh holds.
    static size_t Octets(const NCMaillageBloc& m);
    // Forgets every block's mesh.
    void OublieMaillages()
    {
        ombre.reset();
        maillages.clear();
        octetsMaillages = trianglesMaillages = 0;
    }
    // The whole surface, welded.
    void Maillage(NCMaillageBloc& out);
    // The surface as triangles (nine floats each, own frame): those it was made of while they
    // describe it, else its grids' mesh.
    std::vector<float> Triangles();
    // The point through the placement.
    void Place(const double p[3], double out[3]) const;
};
