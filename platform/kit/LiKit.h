#pragma once
// The solid-machining and rendering kit as the kit layer calls it. One kit is installed at
// start-up (our depth-grid kit, or a recording kit in tests); the layer reaches it only
// through this interface. Operations return LI_OK (0) or a kit status unless said otherwise;
// points and vectors are doubles; a null handle stands for "the current one" where a
// description says so.
#include <cstddef>
#include <vector>

#include "platform/kit/LiTypes.h"

class LiKit {
public:
    virtual ~LiKit() = default;

    // System, modules, controls, callbacks, files, diagnostics.
    virtual LtStatus LiSystemInitialise() = 0;
    virtual LtStatus LiSystemTerminate() = 0;
    virtual LtStatus LiInstallModule(const char* nom) = 0;
    virtual LtStatus LiModulesInitialise() = 0;
    virtual LtStatus LiControlSet(int32_t controle, const LtDonnee& valeur) = 0;
    virtual LtStatus LiControlGet(int32_t controle, LtDonnee& valeur) = 0;
    virtual LtStatus LiCallBackSet(int32_t rappel, LtRappel fonction) = 0;
    virtual LtRappel LiCallBackGet(int32_t rappel) = 0;
    // Mode 1 reads, 2 writes (binary); null when the file cannot be opened.
    virtual LtFichier LiFileOpen(const char* chemin, int mode) = 0;
    virtual LtStatus LiFileClose(LtFichier fichier) = 0;
    // The bytes read (fewer at the end of the file).
    virtual size_t LiFileRead(LtFichier fichier, void* octets, size_t taille) = 0;
    virtual size_t LiFileWrite(LtFichier fichier, const void* octets, size_t taille) = 0;
    // Sends a diagnostic of the caller's through the kit's diagnostic callback.
    virtual LtStatus LiDiagnosticReport(uint32_t severite, int numero, const char* texte) = 0;

    // Primitive references and lists.
    virtual LtReference LiPrimitiveReferenceCreate(LtPrimitive primitive) = 0;
    // Appends the reference (or the list it starts) to the list; the list's new head.
    virtual LtReference LiPrimitiveReferenceAppend(LtReference liste, LtReference reference) = 0;
    // Releases the references of the list; with detruit 1 their primitives too.
    virtual LtStatus LiPrimitiveReferenceDestroy(LtReference liste, int detruit) = 0;
    // Removes the first reference to the primitive; the list's new head.
    virtual LtReference LiPrimitiveReferenceRemove(LtReference liste, LtPrimitive primitive) = 0;
    virtual LtPrimitive LiPrimitiveReferenceGetPrimitive(LtReference reference) = 0;
    virtual LtReference LiPrimitiveReferenceNext(LtReference reference) = 0;

    // Primitives and solids.
    virtual LtStatus LiPrimitiveDestroy(LtPrimitive primitive) = 0;
    virtual LtPrimitive LiPrimitiveCreateBoxSolid(const LtBornes& bornes, int genre) = 0;
    virtual LtPrimitive LiPrimitiveCreateTriangleSolid(int genre) = 0;
    virtual LtStatus LiTriangleSolidAddFace(LtPrimitive solide, const double sommets[9]) = 0;
    // Closes the triangles into a solid; with repare 1 open edges are stitched first.
    virtual LtStatus LiTriangleSolidEnd(LtPrimitive solide, int repare) = 0;
    virtual LtPrimitive LiPrimitiveCreateSolid(const LtSolideIndexe& faces, int genre) = 0;
    // 1 when the solid's surface is closed.
    virtual int LiPrimitiveGetSolidClosure(LtPrimitive solide) = 0;
    virtual int LiPrimitiveGetSolidType(LtPrimitive solide) = 0;
    virtual LtStatus LiPrimitiveGetSolidBounds(LtPrimitive solide, LtBornes& bornes) = 0;
    // The second solid is merged into the first (union) or cuts it down (intersection) and is
    // released.
    virtual LtStatus LiPrimitiveSolidUnion(LtPrimitive solide, LtPrimitive autre) = 0;
    virtual LtStatus LiPrimitiveSolidIntersect(LtPrimitive solide, LtPrimitive autre) = 0;
    // Applies the transform to the solid; a null transform resets it to the identity.
    virtual LtStatus LiPrimitiveSolidTransform(LtPrimitive solide, LtTransform transform) = 0;
    // A copy of the solid at its current state; null when it cannot be made.
    virtual LtPrimitive LiPrimitiveSolidExtract(LtPrimitive solide) = 0;
    virtual LtStatus LiPrimitiveSetMaterial(LtPrimitive primitive, LtMaterial materiau) = 0;
    virtual LtStatus LiPrimitiveSetCutMaterial(LtPrimitive primitive, LtMaterial materiau) = 0;
    virtual LtStatus LiPrimitiveSetClashMaterial(LtPrimitive primitive, LtMaterial materiau) = 0;
    // The interaction of a body with the stocks of the current session (classe 1).
    virtual LtStatus LiPrimitiveSetInteractType(LtPrimitive primitive, int classe, int type) = 0;
    virtual LtStatus LiPrimitiveListSet(LtReference liste) = 0;

    // Transforms.
    virtual LtTransform LiTransformCreate() = 0;
    virtual LtStatus LiTransformDestroy(LtTransform transform) = 0;
    virtual LtStatus LiTransformReset(LtTransform transform) = 0;
    // Rotation about an axis through the origin, in degrees, then the transform before.
    virtual LtStatus LiTransformRotate(LtTransform transform, const LtPoint& axe, double angle) = 0;
    virtual LtStatus LiTransformTranslate(LtTransform transform, const LtPoint& translation) = 0;
    virtual LtPoint LiTransformPoint(LtTransform transform, const LtPoint& point) = 0;

    // Solid operations module.
    virtual LtStatus LiSolidOpsOpen(LtReference reference) = 0;
    virtual LtStatus LiSolidOpsClose() = 0;
    // 1 when the solid's faces are consistent (closed and oriented).
    virtual int LiSolidOpsTestConsistency(LtPrimitive solide) = 0;
    virtual LtStatus LiSolidOpsMakeConsistent(LtPrimitive solide) = 0;

    // Profiles (x radial, y along the axis).
    virtual LtProfile LiProfileCreate(double x, double y) = 0;
    virtual LtStatus LiProfileAddLine(LtProfile profil, double x, double y) = 0;
    // An arc from the profile's last point to (x, y), sweeping the angle in degrees
    // (positive counter-clockwise).
    virtual LtStatus LiProfileAddArc(LtProfile profil, double x, double y, double angle) = 0;
    virtual LtStatus LiProfileDestroy(LtProfile profil) = 0;

    // Tool bodies: the tip at the origin, the axis along +Z.
    virtual LtPrimitive LiPrimitiveCreateBallEndTool(double longueur, double rayon) = 0;
    virtual LtPrimitive LiPrimitiveCreateFlatEndTool(double longueur, double rayon) = 0;
    virtual LtPrimitive LiPrimitiveCreateBullNodeTool(double longueur, double rayon, double rayonCoin) = 0;
    virtual LtPrimitive LiPrimitiveCreateTool(LtProfile profil) = 0;
    // A turning insert: the profile in the plane of the lathe (x radial, y along the axis).
    virtual LtPrimitive LiPrimitiveCreateTurningTool(LtProfile profil, int drapeau, double debut, double fin) = 0;
    virtual LtPrimitive LiPrimitiveCreatePolygonTool(LtPrimitive solide) = 0;
    virtual LtPrimitive LiPrimitiveCreateToolHolder(LtProfile profil) = 0;

    // Machining sessions.
    virtual LtStatus LiRegionOfInterestSet(int actif, const LtBornes* bornes) = 0;
    // Mode 1 Visicut, 2 RealVision, 3 multi-cut; null when the session cannot be made.
    virtual LtSession LiMachiningSessionCreate(LtReference liste, int mode) = 0;
    virtual LtStatus LiMachiningSessionDestroy(LtSession session) = 0;
    virtual LtStatus LiMachiningSessionSet(LtSession session) = 0;
    // Adds the solids of the list to the current session.
    virtual LtStatus LiSolidsAdd(LtReference liste) = 0;
    virtual LtStatus LiCutNumberSet(uint32_t numero) = 0;
    virtual LtStatus LiMuSessionHintSet(int32_t conseil, const LtDonnee& valeur) = 0;
    virtual LtStatus LiMWViewportSetProperty(void* vue, int32_t propriete, const LtDonnee& valeur) = 0;
    virtual LtEnvironment LiMWEnvironmentSave() = 0;
    virtual LtStatus LiMWEnvironmentRestore(LtEnvironment environnement) = 0;
    virtual LtStatus LiMWEnvironmentDestroy(LtEnvironment environnement) = 0;

    // Visicut solids.
    virtual LtStatus LiViSolidReset(LtPrimitive solide) = 0;
    virtual LtStatus LiViSolidSetEnabled(LtPrimitive solide, bool actif) = 0;
    virtual LtStatus LiViSolidSetVisibility(LtPrimitive solide, bool visible) = 0;
    // Hands the solid's surface to the polygon-list callbacks: with 1 the parts changed since
    // the last update (all of it the first time), with 0 all of it into new lists (the lists
    // made before are forgotten: they belonged to another owner).
    virtual LtStatus LiViUpdatePolygons(LtPrimitive solide, int tout) = 0;
    virtual LtStatus LiViSolidGetRemovedVolume(LtPrimitive solide, double& volume) = 0;
    virtual LtStatus LiViSolidGetVolume(LtPrimitive solide, double& volume) = 0;
    // The number of separate pieces of the solid (0 for an empty one).
    virtual int LiViSolidGetNumParts(LtPrimitive solide) = 0;
    // Splits the solid into pieces (the solid keeps none until it is joined again).
    virtual LtStatus LiViSolidSplit(LtPrimitive solide, std::vector<LtPrimitive>& pieces) = 0;
    // Joins the pieces of the last split that were not destroyed.
    virtual LtStatus LiViSolidUnsplit(LtPrimitive solide) = 0;
    virtual LtAttributeClass LiViGetPredefinedAttributeClass(int numero) = 0;
    virtual LtStatus LiViSolidSetAttribute(LtPrimitive solide, int numero, LtAttributeClass classe,
                                           LtMaterial valeur) = 0;
    // Gives the faces of the solid that lie in the plane the attributes.
    virtual LtStatus LiViSolidSetPlaneAttributes(LtPrimitive solide, const LtPoint& point, const LtPoint& normale,
                                                 int nombre, const LtAttributeClass* classes,
                                                 const LtMaterial* valeurs) = 0;
    virtual LtStatus LiViSolidSetFacetTolerance(LtPrimitive solide, double tolerance) = 0;
    virtual LtStatus LiViSolidPairSetInteractType(LtPrimitive corps, LtPrimitive brut, int type) = 0;
    // A planar body whose faces are the sections of the solid by the plane; null when the
    // plane misses the solid.
    virtual LtPrimitive LiViSolidCreateSlice(LtPrimitive solide, const LtPoint& point, const LtPoint& normale) = 0;
    virtual LtStatus LiViSolidSetPosition(LtPrimitive solide, const LtPoint& origine) = 0;
    // The solid's X axis (made perpendicular to Z) and Z axis.
    virtual LtStatus LiViSolidSetOrientation(LtPrimitive solide, const LtPoint& x, const LtPoint& z) = 0;
    // Turns the body about the axis through the point by the angle (degrees), cutting.
    virtual LtStatus LiViSolidRotate(LtPrimitive corps, const LtPoint& centre, const LtPoint& axe, double angle) = 0;
    // Paints the stock by its signed distance to the part (positive outside it): colour k
    // over ascending threshold k - 1 and at or under threshold k, colour 0 at or under the
    // first, colour nombre over the last; nombre + 1 colours.
    virtual LtStatus LiViDefineComparison(LtPrimitive brut, LtPrimitive piece, int nombre, const double* seuils,
                                          const LtMaterial* couleurs, int drapeau) = 0;

    // Visicut tools.
    virtual LtStatus LiViToolSelect(LtPrimitive outil, int actif) = 0;
    virtual LtStatus LiViToolSetPosition(LtPrimitive outil, const LtPoint& position) = 0;
    virtual LtStatus LiViToolSetAxis(LtPrimitive outil, const LtPoint& axe) = 0;
    virtual LtStatus LiViToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau) = 0;
    // Moves the tool from where it is to the point, its axis kept.
    virtual LtStatus LiViToolDoLinearCut(LtPrimitive outil, const LtPoint& position) = 0;
    // Moves the tool to the point while its axis turns to the given one.
    virtual LtStatus LiViToolDo5AxisLinearCut(LtPrimitive outil, const LtPoint& position, const LtPoint& axe) = 0;
    virtual LtStatus LiViTurningToolSelect(LtPrimitive outil, LtPrimitive brut, LtLathe tour, int actif) = 0;
    virtual LtStatus LiViTurningToolSetPosition(LtPrimitive outil, const LtPoint& position) = 0;
    virtual LtStatus LiViTurningToolDoSmoothLinearCut(LtPrimitive outil, const LtPoint& position) = 0;
    // Turns the tool about the centre in the lathe's radial plane by the angle (degrees).
    virtual LtStatus LiViTurningToolDoSmoothArcCut(LtPrimitive outil, const LtPoint& centre, double angle) = 0;
    virtual LtStatus LiViWireToolSelect(LtPrimitive outil, int actif) = 0;
    virtual LtStatus LiViWireToolSetPosition(LtPrimitive outil, const LtPoint& bas, const LtPoint& haut) = 0;
    virtual LtStatus LiViWireToolDo2AxisCut(LtPrimitive outil, const LtPoint& position) = 0;
    virtual LtStatus LiViWireToolDo4AxisCut(LtPrimitive outil, const LtPoint& position, const LtPoint& axe) = 0;
    virtual LtStatus LiViWireToolDefineArcCut(LtPrimitive outil, const LtPoint& centre, double angle) = 0;

    // Visicut lathes.
    virtual LtLathe LiViLatheCreate(LtReference brut) = 0;
    virtual LtStatus LiViLatheStart(LtLathe tour) = 0;
    virtual LtStatus LiViLatheStop(LtLathe tour) = 0;
    virtual LtStatus LiViLatheSetAxes(LtLathe tour, const LtPoint& origine, const LtPoint& axe,
                                      const LtPoint& radial) = 0;
    virtual LtStatus LiViLatheGetAxes(LtLathe tour, LtPoint& origine, LtPoint& axe, LtPoint& radial) = 0;

    // Multi-cut and RealVision sessions: one selected tool cuts the session's stock.
    virtual LtStatus LiMuToolSelect(LtPrimitive outil) = 0;
    virtual LtStatus LiMuToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau) = 0;
    virtual LtStatus LiMuToolSetPosition(const LtPoint& position) = 0;
    virtual LtStatus LiMuToolSetAxis(const LtPoint& axe) = 0;
    virtual LtStatus LiMuToolDoLinearCut(const LtPoint& position, const LtPoint& axe) = 0;
    virtual LtStatus LiMuGetRemovedVolume(double& volume) = 0;
    virtual LtStatus LiMuDefineComparison(int nombre, const double* seuils, const LtMaterial* couleurs) = 0;
    virtual LtStatus LiMuSectionPlaneCreate(const LtPoint& point, const LtPoint& normale, LtMaterial materiau) = 0;
    // A null plane destroys them all.
    virtual LtStatus LiMuSectionPlaneDestroy(void* plan) = 0;
    virtual LtStatus LiRvToolSelect(LtPrimitive outil) = 0;
    virtual LtStatus LiRvToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau) = 0;
    virtual LtStatus LiRvToolSetPosition(const LtPoint& position) = 0;
    virtual LtStatus LiRvToolDoLinearCut(const LtPoint& position) = 0;
    virtual LtStatus LiRvSolidGetCutInfo(LtPrimitive solide, LtInfoCoupe& info, int drapeau) = 0;
    virtual LtStatus LiRvDefineComparison(int drapeau, int nombre, const double* seuils,
                                          const LtMaterial* couleurs) = 0;
    virtual LtStatus LiRvStockSection(const LtPoint& point, const LtPoint& normale, LtMaterial materiau) = 0;

    // Picking on the machined stock of the current session (module 0 the grid module, 1 the
    // sampling module): a ray, then the data of its hit.
    virtual LtStatus LiRayQuery(int module, const LtPoint& origine, const LtPoint& direction, int& touche) = 0;
    // Code 1: the distance along the ray in donnees[1]; 2: the cut number of the face hit in
    // donnees[0]; 4: the kind of surface (1 plane); 5: its parameters (plane: normal).
    virtual LtStatus LiRayHitData(int module, int code, double* donnees, int taille) = 0;
    virtual LtStatus LiSampleWindowDefine(const double rectangle[4], double& pasX, double& pasY, int& nombre) = 0;
    virtual LtStatus LiSampleWindow(const double rectangle[4], float* hauteurs, float* normales) = 0;

    // Body files and STL.
    virtual LtStatus LiMWUViSolidSaveToFile(LtFichier fichier, int drapeau1, int drapeau2, LtPrimitive solide) = 0;
    // Reads a solid from the file's current position; null when none can be read.
    virtual LtPrimitive LiMWUViSolidLoadFromFile(LtFichier fichier) = 0;
    virtual LtStatus LiMWUSolidSaveToSTLFile(LtFichier fichier, int binaire, LtPrimitive solide, const char* nom) = 0;

    // Walks over the boundary of a solid: bodies, faces, loops, the edge uses around a loop
    // (the next of the last is the first), their edges and vertices.
    virtual LtBRep LiBRepBegin(LtReference reference) = 0;
    virtual LtStatus LiBRepEnd(LtBRep acces) = 0;
    virtual LtTopo LiBRepFirstBody(LtBRep acces) = 0;
    virtual LtTopo LiBRepNextBody(LtBRep acces, LtTopo corps) = 0;
    virtual LtTopo LiBRepFirstFace(LtBRep acces, LtTopo corps) = 0;
    virtual LtTopo LiBRepNextFace(LtBRep acces, LtTopo face) = 0;
    virtual LtTopo LiBRepFirstLoop(LtBRep acces, LtTopo face) = 0;
    virtual LtTopo LiBRepNextLoop(LtBRep acces, LtTopo boucle) = 0;
    virtual LtTopo LiBRepFirstEdgeUse(LtBRep acces, LtTopo boucle) = 0;
    virtual LtTopo LiBRepNextEdgeUse(LtBRep acces, LtTopo utilisation) = 0;
    virtual LtTopo LiBRepEdgeOfUse(LtBRep acces, LtTopo utilisation) = 0;
    // The start and end vertices of the edge in the direction of the use.
    virtual LtStatus LiBRepEdgeUseVertices(LtBRep acces, LtTopo utilisation, LtTopo& debut, LtTopo& fin) = 0;
    // Class 0x50002: word 2 is 0 for a concave edge.
    virtual LtStatus LiBRepEdgeGetAttribute(LtBRep acces, LtTopo arete, int32_t classe, uint32_t mots[4]) = 0;
    virtual LtStatus LiBRepVertexPosition(LtBRep acces, LtTopo sommet, LtPoint& position) = 0;
    virtual LtStatus LiBRepVertices(LtBRep acces, std::vector<LtTopo>& sommets) = 0;

    // Materials, shaders, lights and background.
    virtual LtMaterial LiMaterialCreate() = 0;
    virtual LtStatus LiMaterialDestroy(LtMaterial materiau) = 0;
    virtual LtStatus LiMaterialSetShader(LtMaterial materiau, LtShader shader) = 0;
    virtual LtShader LiMaterialGetShader(LtMaterial materiau, int32_t classe) = 0;
    virtual LtStatus LiMaterialSetShaderByPrototype(LtMaterial materiau, int32_t classe, const char* prototype) = 0;
    virtual LtShader LiShaderCreate(int32_t classe, const char* nom) = 0;
    virtual LtStatus LiShaderDestroy(LtShader shader) = 0;
    virtual LtStatus LiShaderSetArg(LtShader shader, const char* argument, const LtDonnee& valeur) = 0;
    virtual LtStatus LiShaderSetColour(LtShader shader, const LtCouleur& couleur) = 0;
    // An argument as it was set ("colour" of a colour shader also by LiShaderSetColour).
    virtual LtStatus LiShaderGetArg(LtShader shader, const char* argument, LtDonnee& valeur) = 0;
    virtual LtShaderList LiShaderListCreate(int nombre, const LtShader* shaders) = 0;
    // Releases the list; with detruit 1 its shaders too.
    virtual LtStatus LiShaderReferenceDestroy(LtShaderList liste, int detruit) = 0;
    virtual LtStatus LiBackgroundSet(LtShader fond) = 0;
    virtual LtShader LiBackgroundGet() = 0;
    virtual LtStatus LiLightListSet(LtShaderList liste) = 0;
    virtual LtShaderList LiLightListGet() = 0;
    virtual LtStatus LiLightCreateShadow(LtShader lumiere) = 0;
    virtual LtStatus LiLightDestroyShadow(LtShader lumiere) = 0;

    // Views, drivers and rendering.
    virtual LtView LiViewCreate() = 0;
    virtual LtStatus LiViewDestroy(LtView vue) = 0;
    virtual LtView LiViewGet() = 0;
    virtual LtStatus LiViewSet(LtView vue) = 0;
    virtual LtStatus LiViewSetPinhole(LtView vue, const LtPoint& oeil, const LtPoint& centre, const LtPoint& haut,
                                      int projection, double angle) = 0;
    virtual LtStatus LiViewSetOpenGLMatrices(LtView vue, int drapeau, const float matrice[16]) = 0;
    virtual LtStatus LiViewSetResolution(LtView vue, int largeur, int hauteur, double rapport) = 0;
    virtual LtStatus LiViewAutoClipping(LtView vue) = 0;
    virtual LtStatus LiBoundsGet(LtBornes& bornes) = 0;
    virtual LtDriver LiDriverFindFromName(const char* nom) = 0;
    virtual LtStatus LiDriverSet(LtDriver pilote) = 0;
    virtual LtStatus LiDriverSetControl(LtDriver pilote, int32_t controle, const LtDonnee& valeur) = 0;
    virtual LtStatus LiDriverGetControl(LtDriver pilote, int32_t controle, LtDonnee& valeur) = 0;
    virtual LtStatus LiDriverSetCallBack(LtDriver pilote, int32_t rappel, LtRappel fonction) = 0;
    virtual LtStatus LiDriverRefresh(LtDriver pilote) = 0;
    // Binds a window to the kit's OpenGL driver and selects it there.
    virtual LtStatus LiOGLBindWindow(void* fenetre) = 0;
    virtual LtStatus LiOGLSelectWindow(void* fenetre) = 0;
    // The kit's OpenGL drawing in the program's own context: its mode, view and primitives.
    virtual LtStatus LiOGLSetMode(int mode) = 0;
    virtual LtStatus LiOGLSetView(LtView vue) = 0;
    virtual LtStatus LiOGLSetPrimitiveList(LtReference liste) = 0;
    // Runs a renderer (into the current OpenGL context for the OpenGL renderers).
    virtual LtStatus LiExecute(int32_t renduId) = 0;
};

// The kit installed at start-up, or null.
LiKit* LiKitCourant();
void InstalleLiKit(LiKit* kit);
