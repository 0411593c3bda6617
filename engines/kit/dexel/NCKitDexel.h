#pragma once
// The solid-machining kit of our own: the kit interface over tri-dexel solids. Sessions
// gather the solids a run machines; tools, rapid copies and holders move and sweep through
// the stocks as their interaction with each stock says (cut, look for contact, nothing);
// contacts come back as diagnostics 450 (a body) and 451 (a holder). Meshes, pieces,
// sections, distances and volumes are derived from the depth grids when they are asked for.
// Materials, shaders, lights, views and drivers are records that the OpenGL renderer reads
// when it draws the session into the current context.
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engines/kit/dexel/NCDistanceDexel.h"
#include "engines/kit/dexel/NCFilMiseAJour.h"
#include "engines/kit/dexel/NCNoyauDexel.h"
#include "engines/kit/dexel/NCPrimitiveDexel.h"
#include "platform/kit/LiKit.h"

// The planes of faces debut to fin of a mesh (a, b, c, d of each in single precision), and
// their unit normals in double where normales is given; a degenerate face (a cross product
// shorter than 1e-12) keeps its product undivided, with 1 in z. avx takes 256-bit lanes, on a
// processor that has them: the same bits.
void PlansFacesDexel(const float* sommets, const int* triangles, size_t debut, size_t fin, float* plans,
                     double* normales, bool avx);
// The same for the faces a list names (each written at its own place in plans and normales),
// four at a time in either lane width whatever their order.
void PlansFacesListeDexel(const float* sommets, const int* triangles, const int* faces, size_t nombre, float* plans,
                          double* normales, bool avx);
// The processor has 256-bit lanes of doubles.
bool ProcesseurAvx();

class NCKitDexel : public LiKit {
public:
    NCKitDexel();
    ~NCKitDexel() override;

    // The cell edge a new grid gets: the control LI_CONTROL_VI_CELLULE (0.1 by default), or
    // for RealVision the box's largest extent (the region's, for a box cut to the session's
    // region) over its resolution, made larger where the grids of the box and the display of
    // their surface would not fit three quarters of the memory budget (LI_CONTROL_VI_MEMOIRE
    // megabytes, 2048 by default); the rest is left for what the cuts add.
    double Cellule(const double min[3], const double max[3], const LtBornes* region = nullptr) const;
    // The memory budget, in bytes.
    double Budget() const;
    // What the kit holds for its solids, in bytes: their grids, the grids of saved
    // environments, the meshes of their blocks and the polygon lists made from them (at what
    // a triangle costs the lists' owner). The kit refuses, with diagnostic LI_DIAG_MEMOIRE,
    // grids and meshes that would take it beyond its budget.
    size_t Occupation() const;
    // Bytes a triangle of a polygon list costs its owner (the display objects), measured.
    static constexpr size_t OCTETS_TRIANGLE_LISTE = 68;
    // The kit's record of a handle (null for a handle it did not make).
    NCPrimitiveDexel* Primitive(LtPrimitive p) const;
    // The grids of a solid, made from its triangles when it has none yet; in a session with
    // a region they cover the region only.
    NCSolideDexel* Dexel(NCPrimitiveDexel* p);
    // The region the current session machines in, or null.
    const LtBornes* RegionSession() const;
    // Grids of a solid that already has some laid again over the session's region, at its
    // resolution, from the surface of the grids it had.
    void RegrilleRegion(NCPrimitiveDexel* p);

    // A refresh of a solid's polygon lists run beside the next cut. PrepareMiseAJour notes now
    // the blocks the refresh meshes and brings the solid's copy of its grids up to date with
    // the tiles that changed; the refresh itself (LiViUpdatePolygons with every list kept, from
    // the job given to Differe) then meshes them from that copy on the kit's refresh thread
    // while the grids are cut again. Only a solid whose lists hold its surface, without
    // comparison bands or painted planes, on a machine with more than one thread, while the
    // budget leaves room for the copy and for the meshes the refresh may make, and while the
    // copy follows its grids (not made anew at each refresh): false otherwise, nothing noted,
    // for a refresh of its own.
    bool PrepareMiseAJour(LtPrimitive solide);
    // Runs the job on the refresh thread, once the one under way is done.
    void Differe(std::function<void()> tache);
    // Waits for the refresh under way. Every entry of the kit waits so, except those a cut
    // calls (moves, tool poses, the cut number, the removed volume), which read and write what
    // the refresh leaves alone: the grids and the bodies' poses. The waiting thread meshes
    // blocks of the refresh with it while there are some left to take.
    void AttendsMiseAJour() const;
    // The worst a block's mesh and its polygon list may cost, in bytes: every owned edge of
    // the block's 32 x 32 x 32 cubes a quad.
    static constexpr double OCTETS_BLOC_MAX =
        2.0 * 3.0 * 33 * 33 * 33 * double(OCTETS_TRIANGLE_LISTE + 3 * sizeof(int) + sizeof(uint32_t) + 8 + 4);

    // The kit.
    LtStatus LiSystemInitialise() override;
    LtStatus LiSystemTerminate() override;
    LtStatus LiInstallModule(const char* nom) override;
    LtStatus LiModulesInitialise() override;
    LtStatus LiControlSet(int32_t controle, const LtDonnee& valeur) override;
    LtStatus LiControlGet(int32_t controle, LtDonnee& valeur) override;
    LtStatus LiCallBackSet(int32_t rappel, LtRappel fonction) override;
    LtRappel LiCallBackGet(int32_t rappel) override;
    LtFichier LiFileOpen(const char* chemin, int mode) override;
    LtStatus LiFileClose(LtFichier fichier) override;
    size_t LiFileRead(LtFichier fichier, void* octets, size_t taille) override;
    size_t LiFileWrite(LtFichier fichier, const void* octets, size_t taille) override;
    LtStatus LiDiagnosticReport(uint32_t severite, int numero, const char* texte) override;
    LtReference LiPrimitiveReferenceCreate(LtPrimitive primitive) override;
    LtReference LiPrimitiveReferenceAppend(LtReference liste, LtReference reference) override;
    LtStatus LiPrimitiveReferenceDestroy(LtReference liste, int detruit) override;
    LtReference LiPrimitiveReferenceRemove(LtReference liste, LtPrimitive primitive) override;
    LtPrimitive LiPrimitiveReferenceGetPrimitive(LtReference reference) override;
    LtReference LiPrimitiveReferenceNext(LtReference reference) override;
    LtStatus LiPrimitiveDestroy(LtPrimitive primitive) override;
    LtPrimitive LiPrimitiveCreateBoxSolid(const LtBornes& bornes, int genre) override;
    LtPrimitive LiPrimitiveCreateTriangleSolid(int genre) override;
    LtStatus LiTriangleSolidAddFace(LtPrimitive solide, const double sommets[9]) override;
    LtStatus LiTriangleSolidEnd(LtPrimitive solide, int repare) override;
    LtPrimitive LiPrimitiveCreateSolid(const LtSolideIndexe& faces, int genre) override;
    int LiPrimitiveGetSolidClosure(LtPrimitive solide) override;
    int LiPrimitiveGetSolidType(LtPrimitive solide) override;
    LtStatus LiPrimitiveGetSolidBounds(LtPrimitive solide, LtBornes& bornes) override;
    LtStatus LiPrimitiveSolidUnion(LtPrimitive solide, LtPrimitive autre) override;
    LtStatus LiPrimitiveSolidIntersect(LtPrimitive solide, LtPrimitive autre) override;
    LtStatus LiPrimitiveSolidTransform(LtPrimitive solide, LtTransform transform) override;
    LtPrimitive LiPrimitiveSolidExtract(LtPrimitive solide) override;
    LtStatus LiPrimitiveSetMaterial(LtPrimitive primitive, LtMaterial materiau) override;
    LtStatus LiPrimitiveSetCutMaterial(LtPrimitive primitive, LtMaterial materiau) override;
    LtStatus LiPrimitiveSetClashMaterial(LtPrimitive primitive, LtMaterial materiau) override;
    LtStatus LiPrimitiveSetInteractType(LtPrimitive primitive, int classe, int type) override;
    LtStatus LiPrimitiveListSet(LtReference liste) override;
    LtTransform LiTransformCreate() override;
    LtStatus LiTransformDestroy(LtTransform transform) override;
    LtStatus LiTransformReset(LtTransform transform) override;
    LtStatus LiTransformRotate(LtTransform transform, const LtPoint& axe, double angle) override;
    LtStatus LiTransformTranslate(LtTransform transform, const LtPoint& translation) override;
    LtPoint LiTransformPoint(LtTransform transform, const LtPoint& point) override;
    LtStatus LiSolidOpsOpen(LtReference reference) override;
    LtStatus LiSolidOpsClose() override;
    int LiSolidOpsTestConsistency(LtPrimitive solide) override;
    LtStatus LiSolidOpsMakeConsistent(LtPrimitive solide) override;
    LtProfile LiProfileCreate(double x, double y) override;
    LtStatus LiProfileAddLine(LtProfile profil, double x, double y) override;
    LtStatus LiProfileAddArc(LtProfile profil, double x, double y, double angle) override;
    LtStatus LiProfileDestroy(LtProfile profil) override;
    LtPrimitive LiPrimitiveCreateBallEndTool(double longueur, double rayon) override;
    LtPrimitive LiPrimitiveCreateFlatEndTool(double longueur, double rayon) override;
    LtPrimitive LiPrimitiveCreateBullNodeTool(double longueur, double rayon, double rayonCoin) override;
    LtPrimitive LiPrimitiveCreateTool(LtProfile profil) override;
    LtPrimitive LiPrimitiveCreateTurningTool(LtProfile profil, int drapeau, double debut, double fin) override;
    LtPrimitive LiPrimitiveCreatePolygonTool(LtPrimitive solide) override;
    LtPrimitive LiPrimitiveCreateToolHolder(LtProfile profil) override;
    LtStatus LiRegionOfInterestSet(int actif, const LtBornes* bornes) override;
    LtSession LiMachiningSessionCreate(LtReference liste, int mode) override;
    LtStatus LiMachiningSessionDestroy(LtSession session) override;
    LtStatus LiMachiningSessionSet(LtSession session) override;
    LtStatus LiSolidsAdd(LtReference liste) override;
    LtStatus LiCutNumberSet(uint32_t numero) override;
    LtStatus LiMuSessionHintSet(int32_t conseil, const LtDonnee& valeur) override;
    LtStatus LiMWViewportSetProperty(void* vue, int32_t propriete, const LtDonnee& valeur) override;
    LtEnvironment LiMWEnvironmentSave() override;
    LtStatus LiMWEnvironmentRestore(LtEnvironment environnement) override;
    LtStatus LiMWEnvironmentDestroy(LtEnvironment environnement) override;
    LtStatus LiViSolidReset(LtPrimitive solide) override;
    LtStatus LiViSolidSetEnabled(LtPrimitive solide, bool actif) override;
    LtStatus LiViSolidSetVisibility(LtPrimitive solide, bool visible) override;
    LtStatus LiViUpdatePolygons(LtPrimitive solide, int tout) override;
    LtStatus LiViSolidGetRemovedVolume(LtPrimitive solide, double& volume) override;
    LtStatus LiViSolidGetVolume(LtPrimitive solide, double& volume) override;
    int LiViSolidGetNumParts(LtPrimitive solide) override;
    LtStatus LiViSolidSplit(LtPrimitive solide, std::vector<LtPrimitive>& pieces) override;
    LtStatus LiViSolidUnsplit(LtPrimitive solide) override;
    LtAttributeClass LiViGetPredefinedAttributeClass(int numero) override;
    LtStatus LiViSolidSetAttribute(LtPrimitive solide, int numero, LtAttributeClass classe, LtMaterial valeur) override;
    LtStatus LiViSolidSetPlaneAttributes(LtPrimitive solide, const LtPoint& point, const LtPoint& normale, int nombre,
                                         const LtAttributeClass* classes, const LtMaterial* valeurs) override;
    LtStatus LiViSolidSetFacetTolerance(LtPrimitive solide, double tolerance) override;
    LtStatus LiViSolidPairSetInteractType(LtPrimitive corps, LtPrimitive brut, int type) override;
    LtPrimitive LiViSolidCreateSlice(LtPrimitive solide, const LtPoint& point, const LtPoint& normale) override;
    LtStatus LiViSolidSetPosition(LtPrimitive solide, const LtPoint& origine) override;
    LtStatus LiViSolidSetOrientation(LtPrimitive solide, const LtPoint& x, const LtPoint& z) override;
    LtStatus LiViSolidRotate(LtPrimitive corps, const LtPoint& centre, const LtPoint& axe, double angle) override;
    LtStatus LiViDefineComparison(LtPrimitive brut, LtPrimitive piece, int nombre, const double* seuils,
                                  const LtMaterial* couleurs, int drapeau) override;
    LtStatus LiViToolSelect(LtPrimitive outil, int actif) override;
    LtStatus LiViToolSetPosition(LtPrimitive outil, const LtPoint& position) override;
    LtStatus LiViToolSetAxis(LtPrimitive outil, const LtPoint& axe) override;
    LtStatus LiViToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau) override;
    LtStatus LiViToolDoLinearCut(LtPrimitive outil, const LtPoint& position) override;
    LtStatus LiViToolDo5AxisLinearCut(LtPrimitive outil, const LtPoint& position, const LtPoint& axe) override;
    LtStatus LiViTurningToolSelect(LtPrimitive outil, LtPrimitive brut, LtLathe tour, int actif) override;
    LtStatus LiViTurningToolSetPosition(LtPrimitive outil, const LtPoint& position) override;
    LtStatus LiViTurningToolDoSmoothLinearCut(LtPrimitive outil, const LtPoint& position) override;
    LtStatus LiViTurningToolDoSmoothArcCut(LtPrimitive outil, const LtPoint& centre, double angle) override;
    LtStatus LiViWireToolSelect(LtPrimitive outil, int actif) override;
    LtStatus LiViWireToolSetPosition(LtPrimitive outil, const LtPoint& bas, const LtPoint& haut) override;
    LtStatus LiViWireToolDo2AxisCut(LtPrimitive outil, const LtPoint& position) override;
    LtStatus LiViWireToolDo4AxisCut(LtPrimitive outil, const LtPoint& position, const LtPoint& axe) override;
    LtStatus LiViWireToolDefineArcCut(LtPrimitive outil, const LtPoint& centre, double angle) override;
    LtLathe LiViLatheCreate(LtReference brut) override;
    LtStatus LiViLatheStart(LtLathe tour) override;
    LtStatus LiViLatheStop(LtLathe tour) override;
    LtStatus LiViLatheSetAxes(LtLathe tour, const LtPoint& origine, const LtPoint& axe, const LtPoint& radial) override;
    LtStatus LiViLatheGetAxes(LtLathe tour, LtPoint& origine, LtPoint& axe, LtPoint& radial) override;
    LtStatus LiMuToolSelect(LtPrimitive outil) override;
    LtStatus LiMuToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau) override;
    LtStatus LiMuToolSetPosition(const LtPoint& position) override;
    LtStatus LiMuToolSetAxis(const LtPoint& axe) override;
    LtStatus LiMuToolDoLinearCut(const LtPoint& position, const LtPoint& axe) override;
    LtStatus LiMuGetRemovedVolume(double& volume) override;
    LtStatus LiMuDefineComparison(int nombre, const double* seuils, const LtMaterial* couleurs) override;
    LtStatus LiMuSectionPlaneCreate(const LtPoint& point, const LtPoint& normale, LtMaterial materiau) override;
    LtStatus LiMuSectionPlaneDestroy(void* plan) override;
    LtStatus LiRvToolSelect(LtPrimitive outil) override;
    LtStatus LiRvToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau) override;
    LtStatus LiRvToolSetPosition(const LtPoint& position) override;
    LtStatus LiRvToolDoLinearCut(const LtPoint& position) override;
    LtStatus LiRvSolidGetCutInfo(LtPrimitive solide, LtInfoCoupe& info, int drapeau) override;
    LtStatus LiRvDefineComparison(int drapeau, int nombre, const double* seuils, const LtMaterial* couleurs) override;
    LtStatus LiRvStockSection(const LtPoint& point, const LtPoint& normale, LtMaterial materiau) override;
    LtStatus LiRayQuery(int module, const LtPoint& origine, const LtPoint& direction, int& touche) override;
    LtStatus LiRayHitData(int module, int code, double* donnees, int taille) override;
    LtStatus LiSampleWindowDefine(const double rectangle[4], double& pasX, double& pasY, int& nombre) override;
    LtStatus LiSampleWindow(const double rectangle[4], float* hauteurs, float* normales) override;
    LtStatus LiMWUViSolidSaveToFile(LtFichier fichier, int drapeau1, int drapeau2, LtPrimitive solide) override;
    LtPrimitive LiMWUViSolidLoadFromFile(LtFichier fichier) override;
    LtStatus LiMWUSolidSaveToSTLFile(LtFichier fichier, int binaire, LtPrimitive solide, const char* nom) override;
    LtBRep LiBRepBegin(LtReference reference) override;
    LtStatus LiBRepEnd(LtBRep acces) override;
    LtTopo LiBRepFirstBody(LtBRep acces) override;
    LtTopo LiBRepNextBody(LtBRep acces, LtTopo corps) override;
    LtTopo LiBRepFirstFace(LtBRep acces, LtTopo corps) override;
    LtTopo LiBRepNextFace(LtBRep acces, LtTopo face) override;
    LtTopo LiBRepFirstLoop(LtBRep acces, LtTopo face) override;
    LtTopo LiBRepNextLoop(LtBRep acces, LtTopo boucle) override;
    LtTopo LiBRepFirstEdgeUse(LtBRep acces, LtTopo boucle) override;
    LtTopo LiBRepNextEdgeUse(LtBRep acces, LtTopo utilisation) override;
    LtTopo LiBRepEdgeOfUse(LtBRep acces, LtTopo utilisation) override;
    LtStatus LiBRepEdgeUseVertices(LtBRep acces, LtTopo utilisation, LtTopo& debut, LtTopo& fin) override;
    LtStatus LiBRepEdgeGetAttribute(LtBRep acces, LtTopo arete, int32_t classe, uint32_t mots[4]) override;
    LtStatus LiBRepVertexPosition(LtBRep acces, LtTopo sommet, LtPoint& position) override;
    LtStatus LiBRepVertices(LtBRep acces, std::vector<LtTopo>& sommets) override;
    LtMaterial LiMaterialCreate() override;
    LtStatus LiMaterialDestroy(LtMaterial materiau) override;
    LtStatus LiMaterialSetShader(LtMaterial materiau, LtShader shader) override;
    LtShader LiMaterialGetShader(LtMaterial materiau, int32_t classe) override;
    LtStatus LiMaterialSetShaderByPrototype(LtMaterial materiau, int32_t classe, const char* prototype) override;
    LtShader LiShaderCreate(int32_t classe, const char* nom) override;
    LtStatus LiShaderDestroy(LtShader shader) override;
    LtStatus LiShaderSetArg(LtShader shader, const char* argument, const LtDonnee& valeur) override;
    LtStatus LiShaderSetColour(LtShader shader, const LtCouleur& couleur) override;
    LtStatus LiShaderGetArg(LtShader shader, const char* argument, LtDonnee& valeur) override;
    LtShaderList LiShaderListCreate(int nombre, const LtShader* shaders) override;
    LtStatus LiShaderReferenceDestroy(LtShaderList liste, int detruit) override;
    LtStatus LiBackgroundSet(LtShader fond) override;
    LtShader LiBackgroundGet() override;
    LtStatus LiLightListSet(LtShaderList liste) override;
    LtShaderList LiLightListGet() override;
    LtStatus LiLightCreateShadow(LtShader lumiere) override;
    LtStatus LiLightDestroyShadow(LtShader lumiere) override;
    LtView LiViewCreate() override;
    LtStatus LiViewDestroy(LtView vue) override;
    LtView LiViewGet() override;
    LtStatus LiViewSet(LtView vue) override;
    LtStatus LiViewSetPinhole(LtView vue, const LtPoint& oeil, const LtPoint& centre, const LtPoint& haut,
                              int projection, double angle) override;
    LtStatus LiViewSetOpenGLMatrices(LtView vue, int drapeau, const float matrice[16]) override;
    LtStatus LiViewSetResolution(LtView vue, int largeur, int hauteur, double rapport) override;
    LtStatus LiViewAutoClipping(LtView vue) override;
    LtStatus LiBoundsGet(LtBornes& bornes) override;
    LtDriver LiDriverFindFromName(const char* nom) override;
    LtStatus LiDriverSet(LtDriver pilote) override;
    LtStatus LiDriverSetControl(LtDriver pilote, int32_t controle, const LtDonnee& valeur) override;
    LtStatus LiDriverGetControl(LtDriver pilote, int32_t controle, LtDonnee& valeur) override;
    LtStatus LiDriverSetCallBack(LtDriver pilote, int32_t rappel, LtRappel fonction) override;
    LtStatus LiDriverRefresh(LtDriver pilote) override;
    LtStatus LiOGLBindWindow(void* fenetre) override;
    LtStatus LiOGLSelectWindow(void* fenetre) override;
    LtStatus LiOGLSetMode(int mode) override;
    LtStatus LiOGLSetView(LtView vue) override;
    LtStatus LiOGLSetPrimitiveList(LtReference liste) override;
    LtStatus LiExecute(int32_t renduId) override;

private:
    struct Reference {
        NCPrimitiveDexel* primitive = nullptr;
        Reference* suivant = nullptr;
    };
    struct Session {
        int mode = 1;
        std::vector<NCPrimitiveDexel*> solides;
        NCPrimitiveDexel* outil = nullptr; // the selected tool of a one-stock session
        std::vector<std::array<double, 6>> sections;
        // A RealVision session made with a region of interest machines its solids inside the
        // region only, at the region's resolution (xmin, xmax, ymin, ymax, zmin, zmax).
        bool region = false;
        LtBornes bornes;
    };
    struct Shader {
        int32_t classe = 0;
        std::string nom;
        std::map<std::string, LtDonnee> arguments;
        LtCouleur couleur{1, 1, 1};
        bool ombre = false;
    };
    struct Materiau {
        std::map<int32_t, Shader*> shaders;
        std::string prototype;
    };
    struct Vue {
        LtPoint oeil, centre, haut{0, 0, 1};
        double angle = 50.0;
        float matrices[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        bool matricesDonnees = false;
        int largeur = 0, hauteur = 0;
    };
    struct Tour {
        NCPrimitiveDexel* brut = nullptr;
        NCTourDexel axes;
        bool marche = false;
    };
    struct Transformation {
        double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    };
    struct Environnement {
        std::map<NCPrimitiveDexel*, std::shared_ptr<NCSolideDexel>> solides;
    };
    struct Pilote {
        std::string nom;
        std::map<int32_t, LtDonnee> controles;
    };
    struct Acces; // a walk over a boundary

    template <class T>
    T* Cree(std::deque<std::unique_ptr<T>>& liste)
    {
        liste.push_back(std::make_unique<T>());
        return liste.back().get();
    }
    NCPrimitiveDexel* NouvellePrimitive(NCPrimitiveDexel::Sorte sorte);
    NCPrimitiveDexel* NouveauCorps(std::unique_ptr<NCOutilDexel> outil);
    void DetruitPrimitive(NCPrimitiveDexel* p);
    Reference* Ref(LtReference r) const;
    Session* SessionCourante() const { return m_session; }
    std::vector<NCPrimitiveDexel*> Bruts() const;
    uint8_t IndexMateriau(LtMaterial m);
    LtMaterial MateriauIndex(uint8_t i) const;
    LtCouleur CouleurMateriau(LtMaterial m, const LtCouleur& defaut) const;
    void Diagnostic(uint32_t severite, int numero, const char* texte);
    bool Controle(int32_t controle, double& valeur) const;
    // False, with diagnostic LI_DIAG_MEMOIRE, when that many more bytes would take the kit
    // beyond its budget; what names what was refused.
    bool Place(double octets, const char* quoi);
    void Refuse(double total, const char* quoi);
    double Tolerance(const NCPrimitiveDexel* corps, const NCSolideDexel& brut) const;
    // Sweeps a body and its holders from their pose to the new one through the stocks they
    // meet; false for a failed sweep.
    LtStatus Deplace(NCPrimitiveDexel* corps, const NCPoseDexel& fin, int interactionParDefaut);
    // The stocks kept at the start of a clash test, and given back at its end.
    void EssaiChoc(bool debut);
    void BalaieCorps(NCPrimitiveDexel* corps, const NCPoseDexel& debut, const NCPoseDexel& fin, bool porteOutil,
                     int interactionParDefaut);
    LtStatus Rotation(NCPrimitiveDexel* corps, const LtPoint& centre, const LtPoint& axe, double angle);
    LtStatus Tournage(NCPrimitiveDexel* outil, const double fin[3]);
    // Fills a block's polygon list from its mesh, which is then as sent; suite when the list
    // got the mesh this one was updated from. False for a list left without the mesh (no
    // callback to fill it).
    bool Envoie(NCPrimitiveDexel* solide, int bloc, NCMaillageBloc& maillage, bool suite);
    // The faces' counts, planes and materials as a block's polygon list gets them; with
    // changes, those of the faces the mesh marks changed alone, which go to m_facesChangees
    // with the vertices marked to m_sommetsChanges (their first m_nombreFacesChangees and
    // m_nombreSommetsChanges), unless so many changed that the whole mesh goes: whether the
    // changes go.
    bool FacesEnvoyees(const NCPrimitiveDexel* solide, const NCMaillageBloc& maillage,
                       const std::vector<int8_t>& bandes, bool changes);
    void Dessine(NCPrimitiveDexel* solide);
    // The comparison bands given to every stock of the current session of that mode, against
    // its last part.
    LtStatus ComparaisonSession(int mode, int nombre, const double* seuils, const LtMaterial* couleurs);
    // After a boolean: the solid is its grids alone.
    void FinBooleen(NCPrimitiveDexel* solide);
    // The comparison band of each face of a block of a compared stock (-1 where none applies;
    // empty when the stock is not compared); the part's distance is prepared once.
    void BandesComparaison(NCPrimitiveDexel* solide, const NCMaillageBloc& maillage, NCDistanceDexel& distance,
                           std::vector<int8_t>& bandes);
    // The same kept on the solid for its drawing; null when no band applies.
    const std::vector<int8_t>* BandesBloc(NCPrimitiveDexel* solide, int bloc, const NCMaillageBloc& maillage,
                                          NCDistanceDexel& distance);
    double PremierContact(NCPrimitiveDexel* solide, const double o[3], const double d[3], double tmax) const;

    // The kernel outlives the solids and bodies that run on it.
    NCNoyauDexel m_noyau;
    std::deque<std::unique_ptr<NCPrimitiveDexel>> m_primitives;
    std::set<const NCPrimitiveDexel*> m_vivantes;
    std::deque<std::unique_ptr<Reference>> m_references;
    std::deque<std::unique_ptr<Session>> m_sessions;
    std::deque<std::unique_ptr<Shader>> m_shaders;
    std::deque<std::unique_ptr<std::vector<Shader*>>> m_listesShaders;
    std::deque<std::unique_ptr<Materiau>> m_materiaux;
    std::deque<std::unique_ptr<Vue>> m_vues;
    std::deque<std::unique_ptr<Tour>> m_tours;
    std::deque<std::unique_ptr<Transformation>> m_transformations;
    std::deque<std::unique_ptr<Environnement>> m_environnements;
    std::deque<std::unique_ptr<NCContourDexel>> m_profils;
    std::deque<std::unique_ptr<Pilote>> m_pilotes;
    std::deque<std::unique_ptr<Acces>> m_acces;
    std::deque<std::unique_ptr<int>> m_classesAttributs;
    std::map<LtFichier, FILE*> m_fichiers;

    Session* m_session = nullptr;
    std::map<int32_t, LtDonnee> m_controles;
    // A clash test's stocks as they were, with the blocks then waiting for their mesh.
    struct Essai {
        std::unique_ptr<NCSolideDexel> dexel;
        std::vector<uint8_t> modifies;
        std::vector<NCSolideDexel::ZoneCubes> zones;
    };
    std::map<NCPrimitiveDexel*, Essai> m_essai;
    std::map<int32_t, LtRappel> m_rappels;
    std::vector<LtMaterial> m_indexMateriaux; // index 0 stands for a solid's own material
    std::map<uint8_t, LtMaterial> m_chocs;    // the clash material of each cut material
    // What the polygon lists are sent, kept from one block to the next.
    std::vector<int> m_comptes;
    std::vector<float> m_plans;
    std::vector<LtMaterial> m_materiauxEnvoyes;
    // The faces' unit normals in double, while the solid has painted planes.
    std::vector<double> m_normalesEnvoyees;
    std::vector<int> m_facesChangees, m_sommetsChanges;
    size_t m_nombreFacesChangees = 0, m_nombreSommetsChanges = 0;
    // The lists' owner answered that it keeps the faces it is given.
    bool m_listesGardees = false;
    // The faces' planes in 256-bit lanes.
    const bool m_avx = ProcesseurAvx();
    uint32_t m_numeroCoupe = 1;
    bool m_demarre = false;
    LtBornes m_region;
    bool m_regionActive = false;
    Shader* m_fond = nullptr;
    std::vector<Shader*>* m_lumieres = nullptr;
    Vue* m_vue = nullptr;
    Pilote* m_pilote = nullptr;
    int m_modeOGL = 0;
    // The last hit of a ray: distance, cut number, normal.
    double m_toucheDistance = 0.0;
    uint32_t m_toucheCoupe = 0;
    double m_toucheNormale[3] = {0, 0, 1};
    // The solids prepared for the refresh under way.
    std::vector<NCPrimitiveDexel*> m_preparees;
    // What a thread waiting for the refresh takes of its meshing.
    mutable NCAideMaillage m_aide;
    // The refresh thread, ended first: its job reads the rest.
    mutable NCFilMiseAJour m_fil;
};

// Makes the depth-grid kit the installed kit (at start-up).
void InstalleKitDexel();
// The program's depth-grid kit, made on first use.
LiKit& KitDexel();
