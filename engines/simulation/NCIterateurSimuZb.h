#pragma once
// The Z-buffer engine (kind 4): stocks held as view-aligned depth grids of the Z-buffer
// kernel, one session of grids per simulated view, material removed move by move along the
// volume the tool's own profile sweeps. It owns its kernel; every step and every display
// operation runs under its display lock. Alerts come from the kernel's marked cuts (rapid
// moves, a stopped spindle, non-cutting parts, the fixture, the holder and extension swept
// after the tool when the holder check is on), the stock and fixture moves of the set-up
// records; the volume each move removes is counted per machine, channel, tool and program.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "core/system/NCObjetCritical.h"
#include "engines/simulation/NCAttributChgPos.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuZBSession.h"
#include "engines/zbuffer/sweep/ZBBalayageTour.h"
#include "engines/zbuffer/sweep/ZBCoupeLot.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

class CGL;
class NCOutil;
class NCObjetCol;
class NCOutilLibElement;
class ZBSolid;

// What a pick along a view ray hit: the correspondence of the grid, the cell and the cell's
// first entry.
struct NCPriseZb {
    int grille = -1;
    int x = 0, y = 0;
    ZBEntree entree{};
};

// A section the scene's cut planes give the screens: point and normal in the grids' model
// space; kind 0 cuts the material away on the normal's side, kinds 1 and 2 colour the faces
// they meet, other kinds are not drawn.
struct NCSectionZb {
    NCVecteur3D point, normale;
    int type = 0;
    // A cutting section along a surface in place of the plane: the facets of the object, in the
    // grids' model space, cut away what lies in front of them as the view sees it.
    NCObjetCol* surface = nullptr;
};

// The facets of a collision object, carried by a frame, appended to a faceted stock.
struct ZBFacettes;
void FacettesObjet(NCObjetCol* objet, const NCRepere3D& repere, ZBFacettes& facettes);

struct ZBImage;

// A measure marker of the screens, in global coordinates: mode 0 none, 1 a cross at the
// point, 2 the oriented mark of the point and its direction.
struct NCMarqueZb {
    int mode = 0;
    NCVecteur3D point, direction;
};

class NCIterateurSimuZb : public NCIterateurSimu {
public:
    // Correspondences a run gives grids to; the eighth object has none.
    static constexpr int NB_CORRESPONDANCES = 7;
    // Colour bases of the grids.
    enum { BASE_BRUT = 200, BASE_BRIDE = 230 };

    NCIterateurSimuZb(NCGammeSelection* gamme, CGL* vue);
    ~NCIterateurSimuZb() override;

    void Avance() override;
    bool Initialise() override;
    void MetAJourAffichage() override;
    void Interruption() override {}
    void RestaureAffichage() override;

    void Verrouille() { m_verrou.Verrouille(); }
    void Deverrouille() { m_verrou.Deverrouille(); }
    // Every session's grids visible again and marked for a full refresh.
    void RedessineTout();
    bool MetAJourVisibilite(NCSimuZBSession& session);
    // Grid c of a session is drawn and picked: its object active and not hidden in the
    // session's view.
    bool IsGrilleMontree(const NCSimuZBSession& session, size_t c) const;

    // Z-buffer windows the start command opened (20 or more refuse the run).
    void SetNombreFenetres(int n) { m_nFenetres = n; }
    // The view its sessions are made for when no view list is given (a zoom window's).
    void SetVue(CGL* vue) { m_pVue = vue; }
    // Threads that cut a run of moves together (ZBCoupeLot); 0 cuts each move in its own
    // step. The grids, volumes and alerts are the same either way: only consecutive moves of
    // one tool under which no grid can raise an alert wait (up to 2,048), and they are cut
    // before the step of any other record, the volume count, a redraw and every service that
    // reads the grids (CoupeLot); a view's picture of the grids must call CoupeLot first.
    void SetFilsCoupe(int fils) { m_nFilsCoupe = fils < 0 ? 0 : fils; }
    int GetFilsCoupe() const { return m_nFilsCoupe; }
    // Cuts the moves that wait, in every session.
    void CoupeLot();
    // The moves of the run cut together with others so far.
    long long GetMouvementsEnLot() const { return m_nMouvementsEnLot; }
    // Grid cells per pixel of the view (at least 1).
    void SetResolution(int resolution) { m_nResolution = resolution < 1 ? 1 : resolution; }
    int GetResolution() const { return m_nResolution; }
    // Grid cells per model unit in a session seen in the view: its pixels over its extent,
    // times the resolution; 0 for a view without an extent. A run with a window and one without
    // (its own view of the stock) both size their cells by it.
    float EchelleVue(const CGL& vue) const;
    // The cell edge of the main session's grids in model units; 0 before they are built.
    double GetCellule() const;

    ZBEtatNoyau& GetNoyau() { return *m_pNoyau; }
    int GetNombreSessions() const { return int(m_sessions.size()); }
    NCSimuZBSession& GetSession(int i) { return *m_sessions[size_t(i)]; }
    void SelectionneSession(int i);
    // The session of the run's own view, and whether grid c of a session is a fixture's.
    int GetSessionPrincipale() const { return m_nSessionPrincipale; }
    bool IsGrilleBride(int c) const { return c >= 0 && size_t(c) < m_brides.size() && m_brides[size_t(c)]; }
    void SauveSession();
    const std::vector<NCAttributCorrespondance>& GetCorrespondances() const { return m_correspondances; }
    const NCRepere3D& GetRepereBrut() const { return m_repereBrut; }
    // The material volume of a grid of a session, in cubic model units.
    double VolumeGrille(int session, int grille);
    // The volume removed since the start of the run (model units, summed over the stocks of
    // the main session), as of the last BilanVolumes.
    double GetVolumeEnleve() const { return m_dVolumeEnleve; }
    // What the moves since the last count removed goes to its machine, channel, tool and
    // program. Counted when that key changes, and by the loop at its pauses and its end: a
    // tile is measured once a count, not once a move.
    void BilanVolumes();
    // The material volume of the stock grids of the main session when the scene was built.
    double GetVolumeInitial() const { return m_dVolumeInitial; }

    // Picture, picking and export services of the current session, each under the display
    // lock. A pick is a model point of the grids' space (the first stock's initial placement)
    // on the view ray: every active grid is read at the cell of that ray, and the first entry
    // nearest the viewer (largest depth times the view's depth sign) wins; stocksSeuls leaves
    // the fixtures out. False when nothing is hit.
    bool Choisit(const NCVecteur3D& point, NCPriseZb& prise, bool stocksSeuls = false);
    // The record whose cut made the surface hit (low 24 bits of its tag), 0 for none.
    int ChoisitTag(const NCVecteur3D& point);
    // The correspondence hit, -1 for none; the engine's attribute of the object hit, or null.
    int IndexGrille(const NCVecteur3D& point);
    NCAttribut* ChoisitObjet(const NCVecteur3D& point);
    // The surface point hit (model space), its normal towards the viewer from the depths of
    // the four diagonal neighbours, the object and the tag; false without a hit, a neighbour
    // or a normal.
    bool ChoisitPointNormale(const NCVecteur3D& point, NCAttribut*& objet, NCVecteur3D& surface, NCVecteur3D& normale,
                             int& tag);
    // The same along a view ray of the grids' model space, from any direction: every active
    // grid is walked cell by cell along the ray's track, and the first point where the ray
    // enters the material of a cell wins. Entering through a cell's face, the surface is that
    // face and the tag its entry's; entering through the side of a cell (a wall), the normal
    // points back to the cell the ray came from and the tag is that of the surface the ray
    // passed over there. The surface point is the ray's own.
    bool ChoisitRayon(const NCVecteur3D& origine, const NCVecteur3D& direction, NCAttribut*& objet,
                      NCVecteur3D& surface, NCVecteur3D& normale, int& tag);
    // The thickness of material under the surface hit, along its normal turned inwards (or
    // outwards): the far point reached, both in model space. Along the view axis it is the
    // next face of the same cell; otherwise a walk cell by cell along the normal keeps the
    // entry nearest the line. False when nothing is found.
    bool MesureEpaisseur(const NCVecteur3D& point, bool interieur, NCVecteur3D& depart, NCVecteur3D& loin);
    // Offcut removal: the grid hit is split into its pieces and the piece under the point is
    // removed, or kept alone. What the moves removed before is counted first, and the grid's
    // tiles are measured again, so the offcut is not counted as machined. False without a hit
    // or when the pieces cannot be labelled.
    bool SupprimeChute(const NCVecteur3D& point, bool garder);
    // The grid hit written as a stored Z-buffer stock file with its trailer; false without a
    // hit or when the file cannot be written.
    bool ExporteGrille(const NCVecteur3D& point, const char* chemin);
    // The first stock's grid of the first session seen in a Z-buffer view (display mode 15
    // or 16, not the all-views key) written the same way; false without one.
    bool ExporteGrilleVueZ(const char* chemin);
    // The frame taking the grids' model space to global coordinates, the first stock where
    // it stands in the display state (a measure's picked point is global).
    NCRepere3D RepereGlobalGrilles() const;
    // The number of stock correspondences, and the correspondence of the n-th (-1 for none).
    int NombreStocks() const;
    int CorrespondanceStock(int stock) const;
    // The n-th stock's correspondence becomes the current object; false for none.
    bool SelectionneStock(int stock);
    // The frame taking model points into the grid of correspondence c (columns, rows
    // downwards, depth towards the viewer), as ZBVersGrille does; identity without a grid.
    NCRepere3D RepereVersGrille(int correspondance);
    // The frame taking the coordinates of the grid of correspondence c (the first stock's for
    // -1) to global ones; false without that grid. The same in the session of a view.
    bool RepereGrille(int correspondance, NCRepere3D& repere);
    bool RepereGrilleVue(NCRepere3D& repere, int vue);
    // Every entry of the n-th stock's grid into the solid, at the pixel and depth its model
    // point takes through the solid's frame, coloured in the object's colour and shaded by the
    // cut's shade; the solid is then rendered again. False when there is no such stock.
    bool ExporteVersSolide(int stock, ZBSolid& solide);

    // The screens of the current session. The palette: the kernel's named colours, thirteen
    // ramps dark to light (stock, fixture, ten tool colours, sections) and the special
    // colours (objects, tool display colours, background, marks); the kernel's ramps, its
    // tool-ramp table and its background, alert and cutting colours follow it.
    void ConstruitPalette();
    // The sections of the screens (at most ten), applied at the next redraw; true.
    bool MarqueSections(const std::vector<NCSectionZb>& sections);
    // How the screens of every session colour the stocks from the next redraw on: shaded
    // (ZB_AFFICHAGE_OMBRE), by thickness (ZB_AFFICHAGE_EPAISSEUR: material thinner than the
    // tool tolerance left out) or by the deviation from the part (the part's facets, in the
    // grids' model space, carried by the frame): in the entries of the band layout
    // (ZB_AFFICHAGE_ECART) or in the bands and colours of the plan's comparison
    // (ZB_AFFICHAGE_COMPARAISON). Fixtures stay shaded. False, nothing changed, for a
    // deviation without a part or for another mode.
    bool SetAffichageEcarts(int mode, NCObjetCol* piece = nullptr, const NCRepere3D& repere = NCRepere3D());
    // The current session's screens drawn whole at that size (a pixel every resolution
    // cells), centred on the first stock's grid, with the tool of the last move over them;
    // false without a stock or when the picture cannot be made.
    bool RedessineImage(int largeur, int hauteur);
    // The frame taking the grids' model space to the pixels of the screens drawn last (x to
    // the right, y downwards, z the depth towards the viewer in cells); false before the
    // current session's screens were drawn or without a stock.
    bool RepereEcran(NCRepere3D& repere);
    // The screens drawn last (RedessineImage) brought up to date: the tiles the moves changed
    // since, then the tool where the last move left it; the session's changed ranges are
    // taken. Nothing before a first redraw.
    void MetAJourZones();
    // The picture film of the main session's screens (drawn by RedessineImage first): the
    // film named after the name without its extension with ".pic", its colours and a first
    // whole picture; a frame of a kind (256: the rectangle the last display update changed,
    // nothing when it changed none) numbered by the record shown; the end frame, numbered by
    // the record shown or the run's end when earlier, and the film closed. False, or 1, when
    // the film cannot be written.
    bool DebutFilm(const char* nom);
    int ImageFilm(int genre);
    bool FinFilm();
    // A rectangle of a kernel picture, from (x, y) of that size, copied into the picture shown
    // at (xc, yc), row by row and clipped to both; the screens copied whole into it over the
    // smaller of both sizes.
    void CopieRectangle(const ZBImage* image, int x, int y, int largeur, int hauteur, int xc, int yc);
    void CopieImage();
    // The picture shown: the screens with the tool over them, or the screens alone.
    const ZBImage* GetImage() const;
    // That picture in red, green and blue, rows from the top; false without one.
    bool ImageRGB(std::vector<uint8_t>& rgb, int& largeur, int& hauteur) const;
    // The record that cut the surface picked becomes the plan's stop position, and the plan's
    // views follow; false when nothing cut there.
    bool ChoisitRecord(const NCVecteur3D& point);
    static constexpr int NB_MARQUES = 3;
    // Marker i (0 or 1) of a pair takes the mode and, when given, its point and direction; the
    // markers are drawn over the screens by the next redraw while no run goes, a line joining
    // the pair when both are set. A pair's marker takes the place of the points below.
    void PoseMarque(int i, int mode, const NCVecteur3D* point = nullptr, const NCVecteur3D* direction = nullptr);
    // Crosses at up to NB_MARQUES points that stand alone (a circle's picks: no line), in
    // place of every marker.
    void PoseMarquesPoints(const NCVecteur3D* points, int nombre);
    void EffaceMarques();
    const NCMarqueZb& GetMarque(int i) const { return m_marques[std::clamp(i, 0, NB_MARQUES - 1)]; }
    bool IsMarquesSeules() const { return m_bMarquesSeules; }

    // The engine's current object: the correspondence last picked or switched, -1 for none.
    int GetObjetCourant() const { return m_nObjetCourant; }
    // The correspondence of an attribute, the plan's or the engine's; -1 for none.
    int Correspondance(const NCAttribut* objet) const;
    // The object (the plan's or the engine's attribute) becomes the current object and its
    // shown flag in that view (in every session's view for TOUTES_VUES) is inverted; every
    // session is redrawn. False, nothing changed, for an object without a grid.
    bool BasculeAffichageObjet(NCAttribut* objet, int vue);
    // The same for the current object.
    bool BasculeAffichageCourant(int vue);
    // Every entry of the object's grid in every session loses its alert marks and takes the
    // stock's ramp; the screens are redrawn. False for an object without a grid.
    bool RecoloreObjet(NCAttribut* objet);
    // The session whose view has that number, -1 for none.
    int SessionVue(int vue) const;
    // The picture of the session of that view redrawn at the view's size, the session
    // becoming the current one; false without such a session.
    bool RafraichitVue(int vue);
    // The engine's display state rebuilt from the plan's current one.
    void SynchroniseEtat();
    // The assembly of the last move cut and its frame where the move ended (tip and axis in
    // the grids' model space); false before any cut.
    bool GetDernierOutil(NCOutilLibElement*& assemblage, NCRepere3D& repere) const;
    // The view of the session the engine works for, or null.
    CGL* GetVueCourante() const;

    // The packed colour of the object of an engine attribute (a stock or a fixture).
    static uint32_t CouleurAttribut(NCAttribut* attribut, uint32_t defaut);

private:
    // The grid of correspondence c of session s written as a stored stock file.
    bool EcritGrille(int session, int correspondance, const char* chemin);

    struct Outil {
        ZBOutilBalaye balayage;
        int ligne = -1;  // the kernel tool row
        int famille = 0; // the kernel family of the row
        NCOutilIndice reference{0, 0, 0};
        int numero = 0;
        bool valide = false;
        // A turning tool: its tool, and the region of the current move on each side of the
        // axis (x, r pairs), which the turning cut revolves.
        NCOutil* outil = nullptr;
        std::vector<float> sectionsTour[2];
        // The assembly, whose tool, holder and extension are outlined over the screens.
        const NCOutilLibElement* assemblage = nullptr;
        // The holder and extension, swept after the tool when the holder check is on.
        ZBOutilBalaye attachement;
        bool avecAttachement = false;
    };

    void ChargeOutilsNoyau();
    void CreeSessions(const std::vector<CGL*>& vues);
    void ConstruitScene();
    // The swept record of an assembly, built on first use; null for none.
    Outil* DefinitOutil(NCOutilLibElement* assemblage);
    int IndexOutilGlobal(const NCOutilLibElement* assemblage) const;
    // A turning tool is mounted somewhere in the run's records.
    bool IsPlanTournage() const;
    // The region a turning tool sweeps over the move, kept in the tool's record; none where
    // the part does not turn, as a turning tool removes nothing there.
    void PrepareTournage(Outil& outil, const NCMvtTool& mouvement, bool rapide, bool pieceTournante);
    void PrepareAlertes(const NCVecteur3D& debut, const NCVecteur3D& fin, const NCVecteur3D& axeDebut,
                        const NCVecteur3D& axeFin);
    // Cuts the moves from every mounted grid of the session: one move under the grids' alert
    // modes, or a run of moves that raise none together (lot); the tiles cut are noted for
    // the volume count when compte is set.
    void AppliqueMouvements(NCSimuZBSession& session, Outil& outil, const ZBMouvementLot* mouvements, int nombre,
                            bool compte, bool lot);
    // The holder pass of a move: the holder and extension swept through every mounted grid of
    // the session under the holder's alert mode, their contact reported as a holder alert.
    void AppliqueAttachement(NCSimuZBSession& session, Outil& outil, const ZBMouvementLot& mouvement, bool compte);
    // A grid's range cut by a move joins the session's changed range, its tiles noted for the
    // volume count when compte is set.
    void NotePlage(NCSimuZBSession& session, size_t correspondance, const ZBPlageModifiee& plage, bool compte);

    // Whether a move of the step can raise an alert in some active grid.
    bool IsAlertePossible() const;
    void AvanceMouvement();
    void AvanceMontage(const NCConsult::Record* record);
    void AvanceChgPos(const NCConsult::Record* record);
    void AlerteObjet(int detection, int objet);
    // The pick and the outward normal of its cell in grid coordinates; the grid hit, or null
    // without a hit or a normal.
    const ZBGrilleTuiles* ChoisitNormale(const NCVecteur3D& point, NCPriseZb& prise, NCVecteur3D& normale);
    // The depth sign of the session's view block.
    int SensProfondeur() const;
    // The measured volume of every tile of a grid of the main session taken again.
    // A warning when the cells of the session are coarser than the finest tolerance of the
    // stocks the run cuts: the cells follow the view, whatever the stock's size.
    void SignaleCellulesGrossieres(NCSimuZBSession& session);
    void MesureTuiles(size_t correspondance);
    double VolumeTuile(const ZBTuile& tuile) const;
    CGL* VueSansFenetre();

    // The tool of the last move cut and where it ended (the grids' model space), for the tool
    // over the screens.
    struct DerniereCoupe {
        Outil* outil = nullptr;
        float position[6] = {};
    };
    DerniereCoupe m_dernier;
    NCMarqueZb m_marques[NB_MARQUES];
    bool m_bMarquesSeules = false; // the markers are points, not a pair to join
    int m_nObjetCourant = -1;
    // Over the picture shown while no run goes: the outline of the last tool and the markers.
    void DessineSurcouches();
    bool m_bPalette = false;
    int m_nSessionEcran = -1;                 // the session whose screens the kernel holds
    int m_rectangleImage[4] = {0, 0, -1, -1}; // what the last display update changed

    NCObjetCritical m_verrou;
    std::unique_ptr<ZBEtatNoyau> m_pNoyau;
    std::vector<std::unique_ptr<NCSimuZBSession>> m_sessions;
    std::vector<NCSimuCorrespondance> m_vuesSessions;
    int m_nSession = 0;
    int m_nSessionPrincipale = 0;
    CGL* m_pVue;
    std::unique_ptr<CGL> m_pVuePropre; // the view of a run without one
    int m_nFenetres = 0;
    int m_nResolution = 2;
    int m_nGrilleChargee = -1;
    std::vector<NCAttributCorrespondance> m_correspondances;
    std::vector<bool> m_brides; // correspondence i is a fixture
    NCListeChgPos m_chgPos;
    NCRepere3D m_repereBrut;
    bool m_bTousObjets = true;
    // The moving head of the step.
    int m_nTete = 0, m_nMachine = 0, m_nCanal = 0;
    // The kernel's alert mode of the move and whether the spindle or rapid check raised it.
    int m_nModeAlerte = 0;
    bool m_bControleBride = false;
    bool m_bControleAttachement = false; // the holder pass runs after each move
    std::map<const NCOutilLibElement*, std::unique_ptr<Outil>> m_outils;
    // The volume of each tile of each stock grid of the main session at the last count, and
    // the tiles cut since (flags and list), against which the removal is counted.
    std::vector<std::vector<double>> m_volumesTuiles;
    std::vector<std::vector<uint8_t>> m_tuilesCoupees;
    std::vector<std::vector<int>> m_listeCoupees;
    // The machine, channel, tool and program of the moves since the last count.
    struct CleVolume {
        int machine = 0, canal = 0, programme = 0, numero = 0;
        NCOutilIndice outil{0, 0, 0};
        bool valide = false;
    };
    CleVolume m_cleVolume;
    double m_dVolumeEnleve = 0.0;
    double m_dVolumeInitial = 0.0;
    NCTabAlerteDetecte m_alertesEtape;
    // The moves waiting to be cut together, all of one tool: the cut's threads wait for each
    // other once a run, so a run is long (a display or a film frame cuts it first).
    static constexpr size_t TAILLE_LOT = 16384;
    struct LotMouvements {
        Outil* outil = nullptr;
        bool compte = false;
        std::vector<ZBMouvementLot> mouvements;
    };
    LotMouvements m_lot;
    // The working grid of the turning cut, and whether a tool moved yet in the run.
    ZBGrilleTuiles m_grilleTour;
    bool m_bMouvementOutil = false;
    int m_nFilsCoupe;
    long long m_nMouvementsEnLot = 0;
};
