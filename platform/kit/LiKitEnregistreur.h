/*
 * Records the kit calls made by the layer under test and plays the kit's part in answering them. A
 * test first queues answers and diagnostics and sets the properties of solids, then runs the
 * layer, then reads the journal. Note is the common step of a call: Statut turns its answer into a
 * status, and Creation turns it into a handle. The maps below hold what later calls must find
 * again, keyed by handle, so a handle's address has to stay the same for as long as the recorder
 * lives.
 */
#pragma once
// A kit that records every call with its arguments and answers from a script, for the tests
// of the kit layer's call sequences. A call reads "Name(arg, arg)": handles as their kind and
// number (P1 a primitive, R1 a reference, S1 a session, M1 a material, H1 a shader, L1 a shader
// list, V1 a view, F1 a file, T1 a lathe, X1 a transform, E1 an environment, D1 a driver,
// A1 an attribute class, G1 a profile; 0 for null), numbers with %g, points as (x, y, z),
// texts quoted, data records as type:value.
//
// Unscripted calls succeed: statuses are LI_OK, creations give a fresh handle. A scripted
// answer of an operation is used once, in order: a status, a number, or for a creation 0
// (null) or anything else (a fresh handle). Reference lists, lathe axes, material shaders
// and solid properties are kept, so that the layer's walks over them see what it built.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/kit/LiKit.h"

// Each kit method is marked override, so a signature changed in LiKit stops the build here instead
// of leaving a method that is no longer called. A pure virtual method added to LiKit needs an
// override here too, or the recorder can no longer be instantiated.
class LiKitEnregistreur : public LiKit {
public:
    LiKitEnregistreur();
    // Fresh handles point into storage owned by the recorder, so they dangle once it is gone.
    // Whatever in the layer still holds or destroys kit handles must be finished before this runs.
    ~LiKitEnregistreur() override;

    // The journal, one text per call in the order made. Since numbers are written with %g, six
    // significant digits survive: 1234567 reads 1.23457e+06, and 1.0000001 reads 1. Two calls
    // whose arguments differ beyond that have the same text, so a test cannot tell them apart
    // here.
    std::vector<std::string> Appels;

    // The next answer of the operation.
    void Script(const std::string& operation, double valeur);
    // A diagnostic sent through the diagnostic callback the next time the operation runs.
    void ScriptDiagnostic(const std::string& operation, uint32_t severite, int numero);
    // The calls whose name starts with one of the prefixes, in order.
    std::vector<std::string> Filtre(const std::vector<std::string>& prefixes) const;
    // The calls of the operation.
    std::vector<std::string> Appels_(const std::string& operation) const;
    // Empties the journal alone. Queued answers and diagnostics, handle numbers, callbacks and
    // solid properties stay, so a test can drop the calls of its set-up and check the next phase;
    // if P2 was the last primitive made before, the next one is still P3.
    void Efface() { Appels.clear(); }

    // Properties of primitives as the kit would report them.
    void SetTypeSolide(LtPrimitive solide, int type) { m_types[solide] = type; }
    // An int rather than a bool, to match what LiPrimitiveGetSolidClosure returns. As with the
    // other setters here, a second call for the same solid replaces the first value, nothing is
    // logged, and the handle is not checked.
    void SetFerme(LtPrimitive solide, int ferme) { m_fermes[solide] = ferme; }
    // The bounds are copied, in the kit's interleaved order: a box from the origin to (10, 20, 30)
    // is 0, 10, 0, 20, 0, 30, not one corner followed by the other. They are floats, so a bound
    // such as 0.1 does not compare equal to the double 0.1.
    void SetBornes(LtPrimitive solide, const LtBornes& bornes) { m_bornes[solide] = bornes; }
    // The pieces a split of the solid gives (new primitives), and each one's volume.
    void SetPieces(LtPrimitive solide, const std::vector<double>& volumes) { m_pieces[solide] = volumes; }
    // Reads back the volume tied to a piece that a split made. With SetPieces(P1, {120, 30}),
    // splitting P1 gives two new primitives, the first of volume 120 and the second of 30. The
    // handles exist only after the split, which is why volumes are set on the solid and read on
    // the piece.
    double VolumePiece(LtPrimitive piece) const;
    // The name of a handle as the journal writes it.
    std::string Nom(const void* handle) const;
    // A fresh handle of a kind letter.
    void* Nouveau(char genre);

    // The kit.
    LtStatus LiSystemInitialise() override;
    // Ends the kit as the layer sees it, not the recorder: the journal stays readable afterwards,
    // so a test can check the shutdown calls too.
    LtStatus LiSystemTerminate() override;
    LtStatus LiInstallModule(const char* nom) override;
    LtStatus LiModulesInitialise() override;
    LtStatus LiControlSet(int32_t controle, const LtDonnee& valeur) override;
    LtStatus LiControlGet(int32_t controle, LtDonnee& valeur) override;
    // The function arrives cast to the generic LtRappel. Scripted diagnostics go to the one set
    // under LI_CALL_DIAGNOSTIC, so a test that expects one must have the layer set that callback
    // before the operation runs.
    LtStatus LiCallBackSet(int32_t rappel, LtRappel fonction) override;
    LtRappel LiCallBackGet(int32_t rappel) override;
    LtFichier LiFileOpen(const char* chemin, int mode) override;
    LtStatus LiFileClose(LtFichier fichier) override;
    size_t LiFileRead(LtFichier fichier, void* octets, size_t taille) override;
    size_t LiFileWrite(LtFichier fichier, const void* octets, size_t taille) override;
    LtStatus LiDiagnosticReport(uint32_t severite, int numero, const char* texte) override;
    LtReference LiPrimitiveReferenceCreate(LtPrimitive primitive) override;
    // A list is known by its first node, so the caller must keep the returned handle as the list
    // and not assume that it is the one passed in.
    LtReference LiPrimitiveReferenceAppend(LtReference liste, LtReference reference) override;
    LtStatus LiPrimitiveReferenceDestroy(LtReference liste, int detruit) override;
    // Taking out the first node changes the list's handle: removing the primitive of R1 from R1,
    // R2 leaves a list that is R2. The caller must go on with the returned value, which is null
    // when nothing is left.
    LtReference LiPrimitiveReferenceRemove(LtReference liste, LtPrimitive primitive) override;
    LtPrimitive LiPrimitiveReferenceGetPrimitive(LtReference reference) override;
    // Walks follow the kept links, and the last node has a null one, which ends the loop.
    LtReference LiPrimitiveReferenceNext(LtReference reference) override;
    LtStatus LiPrimitiveDestroy(LtPrimitive primitive) override;
    LtPrimitive LiPrimitiveCreateBoxSolid(const LtBornes& bornes, int genre) override;
    LtPrimitive LiPrimitiveCreateTriangleSolid(int genre) override;
    // The array bound is not checked by the language, as the parameter is a plain pointer: the
    // caller must give nine doubles, x, y, z for each of the three corners.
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
    // No member keeps a matrix for a transform. Rotations and translations can be checked in the
    // journal, but a test should not count on LiTransformPoint to apply them.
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
    // No member keeps a profile's points, so the order of the create, line and arc calls in the
    // journal is what tells the contour. A test of a tool's shape has to compare these calls in
    // sequence.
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
    // The bounds are a pointer, unlike the references used elsewhere, so a call can come without
    // them.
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
    // Gives the pieces through the vector, and the return value is only the status. How many there
    // are comes from the volumes set for this solid with SetPieces.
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
    // The axes are kept per lathe so that LiViLatheGetAxes can give them back; two lathes never
    // share them.
    LtStatus LiViLatheSetAxes(LtLathe tour, const LtPoint& origine, const LtPoint& axe, const LtPoint& radial) override;
    LtStatus LiViLatheGetAxes(LtLathe tour, LtPoint& origine, LtPoint& axe, LtPoint& radial) override;
    LtStatus LiMuToolSelect(LtPrimitive outil) override;
    LtStatus LiMuToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau) override;
    // Unlike the LiViTool calls, this one does not name its tool. Which tool moved can be told
    // only from the LiMuToolSelect before it, so a filter on the journal must keep the selections
    // along with the moves.
    LtStatus LiMuToolSetPosition(const LtPoint& position) override;
    LtStatus LiMuToolSetAxis(const LtPoint& axe) override;
    LtStatus LiMuToolDoLinearCut(const LtPoint& position, const LtPoint& axe) override;
    LtStatus LiMuGetRemovedVolume(double& volume) override;
    LtStatus LiMuDefineComparison(int nombre, const double* seuils, const LtMaterial* couleurs) override;
    LtStatus LiMuSectionPlaneCreate(const LtPoint& point, const LtPoint& normale, LtMaterial materiau) override;
    LtStatus LiMuSectionPlaneDestroy(void* plan) override;
    LtStatus LiRvToolSelect(LtPrimitive outil) override;
    LtStatus LiRvToolAttachHolder(LtPrimitive outil, LtPrimitive porteOutil, int drapeau) override;
    // Names no tool either: the LiRvToolSelect before it tells which one is placed.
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
    // Opens the walk whose handle the other boundary calls take, until LiBRepEnd closes it. The
    // walk nests: bodies, the faces of a body, the loops of a face, the edge uses of a loop. Each
    // Next call takes the element met before.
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
    // Names a prototype and gives no shader handle back, so a caller that wants to set arguments
    // on the shader has to ask LiMaterialGetShader for it with the same class.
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
    // One node of a reference list. Both fields start null, so a new node is a complete list of
    // one.
    struct Reference {
        LtPrimitive primitive = nullptr;
        LtReference suivant = nullptr;
    };

    // Logs the call, runs its scripted diagnostic, and gives its scripted answer, if any.
    bool Note(const std::string& appel, const std::string& operation, double* reponse);
    // For operations that return a status. Without a scripted answer it gives LI_OK; otherwise the
    // scripted number becomes the status.
    LtStatus Statut(const std::string& appel, const std::string& operation);
    // For operations that return a handle: a scripted 0 gives null, and any other answer, or none,
    // a fresh handle of the kind letter. The result is untyped, and the caller casts it to the
    // handle type that goes with the letter.
    void* Creation(const std::string& appel, const std::string& operation, char genre);
    // Leads from the opaque handle to the recorder's own node, since LiReferenceT has no
    // definition to read through.
    Reference* Ref(LtReference r);

    // Answers wait in a queue for each operation. With 1073741872 then 0 queued, the first call
    // fails with LI_STATUS_ECHEC (0x40000030), the second gives LI_OK, and later ones fall back to
    // the default. A double holds any 32-bit status exactly.
    std::map<std::string, std::deque<double>> m_script;
    // Kept apart from the answers, so an operation can raise a diagnostic and still succeed, or
    // fail without raising one.
    std::map<std::string, std::deque<std::pair<uint32_t, int>>> m_diagnostics;
    // One map for handles of all kinds, keyed by bare address, so no two live handles may share an
    // address whatever their kinds.
    std::map<const void*, std::string> m_noms;
    // The last number given for each kind letter. Letters count separately, so P1 and M1 can both
    // exist.
    std::map<char, int> m_compteurs;
    // A deque, because adding at its end leaves the existing nodes where they are; in a vector,
    // growth would break the links and the handles already given out.
    std::deque<Reference> m_references;
    // The stored type is only a carrier: a function must be cast back to its real type, such as
    // LtRappelDiagnostic, before it is called.
    std::map<int32_t, LtRappel> m_rappels;
    // Copying a record copies its pointer, not what it points to. A text or pointer control is
    // therefore valid only as long as the caller's own storage.
    std::map<int32_t, LtDonnee> m_controles;
    std::map<LtPrimitive, int> m_types;
    std::map<LtPrimitive, int> m_fermes;
    std::map<LtPrimitive, LtBornes> m_bornes;
    std::map<LtPrimitive, std::vector<double>> m_pieces;
    std::map<LtPrimitive, double> m_volumesPieces;
    std::map<LtLathe, std::vector<LtPoint>> m_axesTours;
    // Keyed by material and shader class together, so one material can hold a colour shader and a
    // reflectance shader at once, and setting a class again replaces only that one.
    std::map<std::pair<LtMaterial, int32_t>, LtShader> m_shaders;
    // The characters' values do not matter, only their distinct addresses, which stay fixed as the
    // deque grows at its end. A handle must never be read as a real kit object.
    std::deque<char> m_handles; // the storage a fresh handle points into
    // The current view, background and light list start null: a new recorder has none until the
    // layer sets them.
    LtView m_vue = nullptr;
    LtShader m_fond = nullptr;
    LtShaderList m_lumieres = nullptr;
};
