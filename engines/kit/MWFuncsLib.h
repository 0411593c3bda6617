#pragma once
// The kit function library: the program's one way to the solid-machining kit. It starts and
// stops the kit, holds what several kit users share (rendering context, display, tool
// bodies, the stock and part solids of the run, the boxes of the machining, the sessions,
// comparison colours, the last diagnostic) and cuts one tool motion at a time. One instance
// lives from program start to exit (GetMWFuncsLib); it has no lock of its own, the
// simulation thread's protocol keeps the threads apart.
#include <atomic>
#include <memory>
#include <vector>

#include "core/containers/NCListeS.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"
#include "platform/kit/LiKit.h"
#include "platform/mfc/CString.h"

class LiKit;
class MWDisplay;
class MWRender;
class MWTool;
class NCAlerteParam;
class NCAttributBrut;
class NCAttributMep;
class NCComparParam;
class NCLiClsbTool;
class NCOutilLibElement;
struct NCLongueursOutil;
struct NCOutilIndice;
class NCCouleur;
class NCGamme;
class NCMessageErreur;
class NCMvtTool;
class NCObjetLw;
class NCObjetSet;
class NCTypeMvtTool;

class MWFuncsLibBase {
public:
    virtual ~MWFuncsLibBase();

protected:
    MWFuncsLibBase();

    std::unique_ptr<MWRender> m_pRendu;
    std::unique_ptr<MWDisplay> m_pDisplay;
    // Set by the refresh thread while it fills the pieces (MWFuncsLib::RafraichitBruts).
    std::atomic<NCObjetLw*> m_pObjetCourant{nullptr};
    // The kit body of the stock set last combined (CorpsEnsembleKit).
    LtPrimitive m_corpsBrutCourant = nullptr;
    NCListeS<NCAttributBrut*>* m_pAttributsBrut = nullptr;
    NCListeS<NCObjetLw*>* m_pObjetsLw = nullptr;
    int m_nModeSession = 0;
    int m_nRegion = 0;
    double m_boiteBrut[6] = {0, 0, 0, 0, 0, 0};
    double m_boiteInteret[6] = {0, 0, 0, 0, 0, 0};
    LtMaterial m_materiauCourant = nullptr;
    LtSession m_sessionRv = nullptr, m_sessionVi = nullptr, m_sessionMu = nullptr;
    LtSession m_sessionScene = nullptr;
    LtReference m_listeScene = nullptr;
    LtPrimitive m_boiteScene = nullptr;
    int m_nTypeSessionScene = 1;
    LtView m_vue = nullptr, m_vuePrecedente = nullptr;
    std::unique_ptr<MWTool> m_pOutils;
    std::vector<LtPrimitive> m_bruts;
    std::vector<LtLathe> m_tours;
    LtReference m_listeBruts = nullptr;
    std::vector<LtReference> m_referencesBruts;
    int m_nBruts = 0;
    std::vector<LtPrimitive> m_pieces;
    LtReference m_listePieces = nullptr;
    int m_nPieces = 0;
    int m_nPieceCourante = 0, m_nBrutCourant = 0;
    NCRepere3D m_repereCourant;
    LtReference m_listeSession = nullptr;
    // The reference lists the tool placement adds during a cut (alternate bodies).
    std::vector<LtReference> m_listesCoupe;
    LtFichier m_fichierMessages = nullptr;
    LtMaterial m_materiauCouleur = nullptr;
    std::vector<LtMaterial> m_materiauxSection;
    bool m_bNouvelleVue = false;
    std::vector<LtSession> m_sessionsVues;
    // The box of the local views in the stock's frame (minimum, maximum), while one is open.
    bool m_bVueLocale = false;
    NCVecteur3D m_coinsVueLocale[2];
    // The session made over the current body list, and the body lists that live sessions
    // keep after a new view's run released the tables: each session draws its own bodies.
    LtSession m_sessionCorps = nullptr;
    std::vector<std::pair<LtSession, LtReference>> m_corpsGardes;
    int m_nDernierDiagnostic = 0;
    bool m_bAbandon = false;
    // A clash-checking cut is running: the holders look for contacts.
    bool m_bCoupeClash = false;
    // Which contacts raised the abort flag: the tool's non-cutting part, a holder.
    bool m_bContactOutil = false, m_bContactPorteOutil = false;
    int m_nCouleursComparaison = 0;
    std::vector<LtMaterial> m_couleursComparaison;
    // The colours the band materials were made of (r, g, b each): the live displays apply the
    // comparison at every render, and the same colours keep their materials.
    std::vector<float> m_rgbComparaison;
    int m_nSeuils = 0;
    double m_seuils[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    LtShaderList m_lumieres = nullptr;
    LtShader m_fond = nullptr;
};

class MWFuncsLib : public MWFuncsLibBase {
public:
    MWFuncsLib();
    ~MWFuncsLib() override;
    MWFuncsLib(const MWFuncsLib&) = delete;
    MWFuncsLib& operator=(const MWFuncsLib&) = delete;

    // The kit reached: the one given, else the installed one (the depth-grid kit when none
    // was installed).
    void SetKit(LiKit* kit) { m_pKit = kit; }
    LiKit& Kit();
    // Where the diagnostics and failures of the run go (the global holder unless the run
    // gives its own).
    void SetErreurRun(NCMessageErreur* erreur) { m_pErreur = erreur; }
    NCMessageErreur& ErreurRun() const;

    // Start and stop.
    int Initialise();
    int Termine();
    static int CallBackDiagnostic(uint32_t severite, int numero, int module, const char* texte, const void* donnees);
    void RazDiagnostic();
    bool IsDemarre() const { return m_pDisplay != nullptr; }
    const CString& GetTitre() const { return m_sTitre; }

    // Run tables.
    void SetListeAttributsBrut(NCListeS<NCAttributBrut*>* liste) { m_pAttributsBrut = liste; }
    NCListeS<NCAttributBrut*>* GetListeAttributsBrut() const { return m_pAttributsBrut; }
    void SetListeObjetsLw(NCListeS<NCObjetLw*>* liste) { m_pObjetsLw = liste; }
    NCListeS<NCObjetLw*>* GetListeObjetsLw() const { return m_pObjetsLw; }
    void AlloueBruts(int n);
    bool SetBrut(int i, LtPrimitive solide);
    bool AllouePieces(int n);
    bool SetPiece(int i, LtPrimitive solide);
    void ConstruitListeSession();
    void OublieListeBruts() { m_listeBruts = nullptr; }
    void OublieListePieces() { m_listePieces = nullptr; }
    LtPrimitive GetBrut(int i) const { return i >= 0 && i < m_nBruts ? m_bruts[size_t(i)] : nullptr; }
    LtPrimitive GetPiece(int i) const { return i >= 0 && i < m_nPieces ? m_pieces[size_t(i)] : nullptr; }
    int GetNbBruts() const { return m_nBruts; }
    int GetNbPieces() const { return m_nPieces; }
    LtReference GetListeSession() const { return m_listeSession; }
    void LibereCorps();

    // Boxes and placement.
    int SetBoite(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax, int drapeau);
    // The stock's box held by the kit (the region of interest when one is set): x, y, z
    // minima then maxima.
    void GetBoiteBrut(double boite[6]) const;
    void SetBoiteInteret(const NCVecteur3D& min, const NCVecteur3D& max);
    NCBoite3D GetBoite() const;
    void PlaceBrut(int i, NCAttributMep* brut, int j, NCAttributMep* piece);
    void ResetBruts();
    void GetRepereBrut(NCRepere3D& repere, int i) const;
    void GetRepereCourant(NCRepere3D& repere) const { repere = m_repereCourant; }

    // Section materials.
    LtMaterial AjouteMateriauSection(const NCCouleur& couleur);
    void VideMateriauxSection() { m_materiauxSection.clear(); }
    bool ChercheMateriauSection(LtMaterial materiau, int& position) const;

    // Display: each stock object's pieces refreshed from the kit under the object's lock. With
    // differe, where the kit can, the refresh runs on the kit's refresh thread beside what the
    // caller does next (the next block's cut), the changed blocks and the grids they read
    // taken now: the pieces are then those of the stock as it is now once the refresh is
    // done, and whatever reads them, or the kit's meshes, waits for it first
    // (AttendsRafraichissement, which the kit's entries, the objects' drawing and the next
    // refresh call).
    void RafraichitBruts(bool differe = false);
    void AttendsRafraichissement();
    int CreeVue(const float matrice[16]);
    int CreeVueRepere(const NCRepere3D& repere);
    void RestaureVue();
    int SetModeRendu(int id);
    int AttacheFenetre(void* fenetre);
    MWDisplay* GetDisplay() const { return m_pDisplay.get(); }
    MWRender* GetRendu() const { return m_pRendu.get(); }

    // Sessions.
    int CreeSession(int mode);
    int DetruitSession();
    void ActiveSession();
    void ActiveSessionRapide();
    bool ASession() const { return m_sessionRv || m_sessionVi || m_sessionMu; }
    int GetModeSession() const { return m_nModeSession; }
    bool AjouteSessionVue();
    void ActiveSessionVue(int i);
    bool DetruitSessionVue(int i);
    void DetruitSessionsVues();
    bool ASessionsVues() const { return !m_sessionsVues.empty(); }
    int NbSessionsVues() const { return int(m_sessionsVues.size()); }
    void SetNouvelleVue(bool oui) { m_bNouvelleVue = oui; }
    bool IsNouvelleVue() const { return m_bNouvelleVue; }
    // Local views: a zoom window opens a scene view whose run machines the stock inside a box
    // only, at the box's own resolution, in a view session of its own. The box is in the
    // stock's frame; while it is set, the rapid-cut runs machine it instead of the stock box.
    void SetVueLocale(const NCVecteur3D& min, const NCVecteur3D& max);
    bool IsVueLocale() const { return m_bVueLocale; }
    void GetCoinsVueLocale(NCVecteur3D& min, NCVecteur3D& max) const;
    // Makes the drawing of the main body (n < 0) or of view n current; nothing for a number
    // beyond the views.
    void RafraichitVue(int n);
    // Releases view i (its session and the bodies it kept; the views behind it move down one
    // number); the box is forgotten with the last view. False for a number beyond the views.
    bool LibereVueLocale(int i);
    // Releases every view and forgets the box.
    void LibereVuesLocales();
    void CreeTours();
    void AjusteTour(int i, const NCRepere3D& broche, NCRepere3D& placement);
    int SetTypeSessionScene(int type)
    {
        m_nTypeSessionScene = type;
        return 0;
    }
    int AjouteCorpsScene(LtPrimitive solide);
    int CreeSessionScene();
    int DetruitSessionScene();
    bool BoiteSession(int& nombre, int& autres, float bornes[6]);
    bool BoiteScene(int& nombre, int& autres, float bornes[6]);

    // Comparison.
    bool DefinitCouleursComparaison(NCComparParam& parametres);
    void DefinitComparaison(NCComparParam& parametres);
    void LibereCouleursComparaison();
    void AppliqueComparaisonVisicut();
    void AppliqueComparaisonMultiCut();
    void AppliqueComparaisonRealVision();
    // The live session's stock back in its own colours: its comparison holds no band.
    void EffaceComparaison();
    int GetNbSeuils() const { return m_nSeuils; }
    const double* GetSeuils() const { return m_seuils; }
    int GetNbCouleursComparaison() const { return m_nCouleursComparaison; }
    const std::vector<LtMaterial>& GetCouleursComparaison() const { return m_couleursComparaison; }

    double GetVolumeEnleve(int i);

    // Cuts.
    int CoupeMouvement(int k, NCMvtTool* mouvement, NCTypeMvtTool* type, NCAlerteParam* alertes, bool& fait);
    // The cut of one step in a one-stock session (multi-cut or rapid cut).
    int CoupeSessionUnique(NCMvtTool* mouvement, NCTypeMvtTool* type, NCAlerteParam* alertes, bool& fait);
    // The plan's tool bodies for the engine kind; with stick-out records, the clash-checking
    // build that fills them.
    void CreeOutils(NCGamme* gamme, int moteur, NCLiClsbTool* clsb = nullptr);
    // The cut with the kit's clash detection where the step mills at feed: code 2 when the
    // kit reported a contact (the abort flag), else 0; otherwise the plain cut with code 0.
    int CoupeClash(int k, NCMvtTool* mouvement, NCTypeMvtTool* type, NCAlerteParam* alertes, int& code, bool& fait);
    // The same in a one-stock session.
    int CoupeClashRapide(NCMvtTool* mouvement, NCTypeMvtTool* type, NCAlerteParam* alertes, int& code, bool& fait);
    // The kit motion steps (PasKit.cpp). The clash flags cleared.
    int RAZChocs();
    // The kit body of a stock set: the body of each element's collision object in use,
    // combined into one, the object given holding it (its pieces and display); kept as the
    // current stock body. None for a set without elements or geometry.
    LtPrimitive CorpsEnsembleKit(NCObjetSet* set, NCObjetLw& corps);
    LtPrimitive GetCorpsBrutCourant() const { return m_corpsBrutCourant; }
    // True when the step of the tool, run through the clash path of the cuts (CoupeClash),
    // meets nothing; the stock is left as it was.
    bool TesteChocPas(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options,
                      const NCOutilIndice& reference);
    // One step by its motion class: a milling step (class 2) not limited to collision
    // checking goes to TraitePasTournant, any other to the general step. The status is 0, or
    // 2 when the kit raised the clash flag; fait tells that a cut was made.
    int TraitePas(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool collisionSeule, bool& fait);
    // The general step of any class: the cut with the kit's clash detection (CoupeClash).
    int TraitePasGeneral(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool& fait);
    // A milling step cut by the bodies of the tool's record (the alternate record for a step
    // of kind 7): the rapid copy first when the step runs in rapid, then the tool body while
    // no clash was met; the tool body alone otherwise. The cut follows the step: straight
    // (five-axis when the axis turns, kind 3), an arc's rotation, or, while the machined
    // object turns with its spindle (its motor state 1), the rotation about the spindle's axis
    // by the signed angle between the spindle's X axes at both ends of the step. After a cut
    // the kit took, the placement record holds the step's end frame and the stage reached
    // (0 the copy alone, 1 the tool body alone, 2 both); a rotation's cut is recorded by the
    // kit tool (EnregistreCoupe). Nothing without the tool's bodies. Status 2 on a clash.
    int TraitePasTournant(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool& fait);
    // The one-stock cut of a step (multi-cut or rapid cut): with clash detection for a
    // milling step not limited to collision checking, plain otherwise; the same status.
    int CoupePasSimple(NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool collisionSeule, bool& fait);
    // The tool's search holder rebuilt for the lengths; true when it was.
    bool RefaitOutil(const NCOutilIndice& reference, NCOutilLibElement* assemblage, const NCLongueursOutil& longueurs);
    MWTool* GetOutils() const { return m_pOutils.get(); }
    bool IsAbandon() const { return m_bAbandon; }
    void SetAbandon(bool oui) { m_bAbandon = oui; }
    // The contacts of the last cut as the step's detections: a holder when the step checks
    // holders, the non-cutting part when it checks that part and is no rapid move.
    void NoteContacts(NCAlerteParam& alertes) const;
    int GetDernierDiagnostic() const { return m_nDernierDiagnostic; }
    std::vector<LtReference>& GetListesCoupe() { return m_listesCoupe; }

    // Body files and STL.
    bool ExporteStlBrut(int i, const char* chemin, bool texte);

    // The object whose pieces the kit's polygon lists fill.
    // (A refresh under way is waited for first, except on the refresh thread, whose callbacks
    // read the object the refresh fills.)
    void SetObjetCourant(NCObjetLw* objet);
    NCObjetLw* GetObjetCourant();
    // Registers the polygon-list callbacks and the interrupt check with the kit.
    void InstalleCallBacksKit();

    // The 40 material names of the predefined materials, in their order.
    static const char* const NomsMateriaux[40];

private:
    // Marks a clash-checking cut for its scope: the holders look for contacts.
    struct GardeCoupeClash {
        explicit GardeCoupeClash(bool& drapeau) : d(drapeau) { d = true; }
        ~GardeCoupeClash() { d = false; }
        bool& d;
    };

    int DemarreKit();
    // The rapid state of the tool's bodies; the holders search contacts in a clash cut.
    void RapideOutil(const NCOutilIndice& reference, int alterne, int rapide, int tete);
    int ArreteKit();
    int DefinitFond();
    int DefinitLumieres();
    void LibereTables();
    // The body list of the current run stays with the session made over it.
    void GardeCorps();
    // Destroys the bodies a session kept.
    void LibereCorpsGardes(LtSession session);
    LtPoint Point(const NCVecteur3D& v) const { return LtPoint{v.x, v.y, v.z}; }

    CString m_sTitre;
    LiKit* m_pKit = nullptr;
    NCMessageErreur* m_pErreur = nullptr;
    LtRappel m_diagnosticPrecedent = nullptr;
};

MWFuncsLib& GetMWFuncsLib();
