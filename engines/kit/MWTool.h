#pragma once
// The tool bodies of the kit: for every tool of the plan's tool libraries used by the plan's
// tool changes, a record with its cutting body, the copy used in rapid moves and up to two
// holder bodies, built once when a kit engine starts; and the selection, placement and
// switching of those bodies during the run, each step sending the kit only what changed.
#include <functional>
#include <memory>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur3D.h"
#include "engines/kit/MWOutSel.h"
#include "platform/kit/LiTypes.h"
#include "tools/library/NCOutilIndice.h"

class NCAlerteParam;
class NCLiClsbTool;
struct NCLongueursOutil;
class NCAttributHead;
class NCCouleur;
class NCGamme;
class NCMvtTool;
class NCOutil;
class NCOutilLib;
class NCOutilLibElement;
class NCProfilEvolue;
class NCTypeMvtTool;

// A colour material of the kit: a "plain" colour shader of the colour and a reflectance
// shader of the prototype.
LtMaterial CreeMateriau(const char* nom, float r, float g, float b);
void DetruitMateriau(LtMaterial materiau);
LtMaterial CreeMateriauCouleur(const NCCouleur& couleur);

struct MWCorpsOutil {
    enum { REVOLUTION = 1, TOURNAGE = 2, POLYGONE = 3, FIL = 5 };

    LtPrimitive outil = nullptr, copie = nullptr, porte1 = nullptr, porte2 = nullptr;
    double rayon = 0.0;
    double taille1 = -1.0, taille2 = -1.0;
    int rapide = 0;
    int actif = 0;
    int genre = REVOLUTION;
    NCVecteur3D decalage;
    std::unique_ptr<MWCorpsOutil> alterne;
    float tolerance = 0.0f;
    int type = 0;
    NCOutilIndice reference{0, 0, 0};
    int monte = -1;
    // The library element the bodies were built from.
    NCOutilLibElement* element = nullptr;

    MWCorpsOutil() = default;
    MWCorpsOutil(MWCorpsOutil&&) = default;
    MWCorpsOutil& operator=(MWCorpsOutil&&) = default;
    void Init();
    void Raz();
    void DetruitCorps();
    void Detruit();
    void SetCorps(int genreCorps, LtPrimitive o, LtPrimitive c, LtPrimitive p1, LtPrimitive p2);
    void SetCorpsPolygone(int genreCorps, LtPrimitive o, LtPrimitive c);
    void SetDimensions(double r, double t1, double t2);
    bool IsActif() const { return actif != 0; }
    // The record itself (0) or its alternate (1).
    MWCorpsOutil* GetAlterne(int lequel) { return lequel == 0 ? this : alterne.get(); }
};

int ChercheCorps(const NCOutilIndice& reference, std::vector<MWCorpsOutil>& corps);
// The reference of the tool mounted on a head (unset without a head).
NCOutilIndice ReferenceOutilTete(const NCAttributHead* tete);

class MWTool {
public:
    MWTool();
    virtual ~MWTool();
    MWTool(const MWTool&) = delete;
    MWTool& operator=(const MWTool&) = delete;

    // The stock bodies of the session, one per head index, and the head count.
    void SetContexte(const std::vector<LtPrimitive>* bruts, const std::vector<LtPrimitive>* brutsTete, int nombre);
    void Vide();
    void ReserveMateriaux(int n);
    // The bodies of every used tool of the plan, appended to the reference list.
    void CreeOutils(NCGamme* gamme, int moteur, LtReference& liste);
    // The build of the clash-checking engines: every tool gets a stick-out record in the list
    // (checked for the milling tools), and the holder of a milling tool is built for the
    // record's lengths as the clash search's body.
    void CreeOutilsClsb(NCGamme* gamme, int moteur, NCLiClsbTool* clsb, LtReference& liste);
    // The search's holder body for those lengths (holder 2; no holder 1); 2 when none.
    int CreeAttachementClsb(int i, NCOutilLibElement* element, const NCLongueursOutil& longueurs, LtPrimitive& porte1,
                            LtPrimitive& porte2);
    // The tool's search holder destroyed and built again for other lengths, in a list of its
    // own added to the running session; 2 when the tool has no body or no holder results.
    int RecreeAttachementClsb(const NCOutilIndice& reference, NCOutilLibElement* element,
                              const NCLongueursOutil& longueurs, std::vector<LtReference>& listes);
    // The bodies of one library's tools used by the plan, built and placed for the engine kind.
    void CreeOutilsLib(int moteur, int numeroLib, NCOutilLib* lib, NCListeTabFixe<NCOutilIndice>& utilises,
                       LtReference& liste);
    MWCorpsOutil* GetCorps(const NCOutilIndice& reference);
    // The alert settings the bodies are built for (the plan's when built from a plan).
    void SetAlertes(NCAlerteParam* alertes) { m_pAlertes = alertes; }
    // The clash test of a step of the tool: the step is run by `pas` (the engines' clash
    // path, true when the kit raised its clash flag) on stocks the kit gives back as they
    // were. 0 when it met nothing, 2 on a clash, 1 without the tool's bodies.
    int TesteChoc(const NCOutilIndice& reference, const std::function<bool()>& pas);
    int GetNombreCorps() const { return int(m_corps.size()); }
    MWCorpsOutil* GetCorpsIndex(int i) { return i >= 0 && i < int(m_corps.size()) ? &m_corps[size_t(i)] : nullptr; }
    int GetMoteur() const { return m_nMoteur; }
    LtMaterial GetMateriau(int table, int i) const;

    // Placement during the run.
    int PlaceOutil(NCMvtTool* mouvement, MWOutSel** sortie, NCTypeMvtTool* type, int rapide, int tete,
                   std::vector<LtReference>& listes);
    int PositionneOutil(const NCOutilIndice& reference, int alterne, const NCRepere3D& repere, MWOutSel* selection,
                        int rapide, int tete);
    // The cut of a step that turned the bodies (a rotation) recorded: the bodies brought to
    // the step's end frame and the placement record given it with the stage reached. 2
    // without the tool's bodies.
    int EnregistreCoupe(const NCOutilIndice& reference, MWOutSel* placement, int alterne, const NCRepere3D& repere,
                        int etape, int rapide, int tete);
    int SetRapide(const NCOutilIndice& reference, int alterne, int rapide, int tete);
    int SetRapideClsb(const NCOutilIndice& reference, int alterne, int rapide, int tete);
    void Deselectionne(const NCOutilIndice& reference);
    void DeselectionneTournage(int tete);
    void DeselectionneTous();
    int GetSelection(const NCOutilIndice& reference, MWOutSel** sortie, NCTypeMvtTool* type);
    bool GetDecalageAlterne(NCTypeMvtTool* type, NCMvtTool* mouvement, NCVecteur3D& decalage,
                            std::vector<LtReference>& listes);
    // The turning-tool selection switched for a lathe realigned on stock i.
    void ChangeTournage(int i);

    // Bodies (lines of their error reports in the comments of the source).
    int CreeFraiseHemispherique(int i, double r1, double r2, double longueur, float tolerance, bool copie);
    int CreeFraiseCylindrique(int i, double r1, double r2, double longueur, float tolerance, bool copie);
    int CreeFraiseTorique(int i, double r1, double r2, double rb, double longueur, float tolerance, bool copie);
    int CreeOutilProfil(int i, NCProfilEvolue& profil, float tolerance, bool arcsExacts, bool copie);
    int CreeOutilTournage(int i, NCProfilEvolue& profil, bool copie);
    int CreeOutilPolygonal(int i, NCOutilLibElement* element, bool copie, float tolerance);
    int CreePorteOutil(int i, NCProfilEvolue& profil, LtPrimitive& corps);
    int CreeAttachements(int i, float ecart, NCOutilLibElement* element, LtPrimitive& porte1, LtPrimitive* porte2,
                         double& taille1, double& taille2);
    // The kit profile of a tool outline's cutting part; radius, the largest reached.
    bool ConstruitProfil(NCProfilEvolue& profil, float tolerance, float toleranceArc, bool arcsExacts, LtProfile& kit,
                         double& rayon);

private:
    void Construit(NCGamme* gamme, int moteur, NCLiClsbTool* clsb, LtReference& liste);
    std::vector<MWOutSel>* Liste(int genre);
    int Selectionne(int tete, int alterne, const NCOutilIndice& reference, const NCRepere3D& repere, int rapide);
    int Deplace(MWCorpsOutil& r, MWOutSel& s, const NCVecteur3D& origine, int rapide);
    int Oriente(MWCorpsOutil& r, MWOutSel& s, const NCRepere3D& repere, int rapide);
    int Positionne(MWCorpsOutil& r, MWOutSel& s, const NCRepere3D& repere, int rapide);
    void EnvoieOrientation(MWCorpsOutil& r, LtPrimitive corps, const NCRepere3D& repere);
    void DesactiveCorps(MWCorpsOutil& r);
    int Rapide(const NCOutilIndice& reference, int alterne, int rapide, int tete, int contact);
    bool IsAlterneARefaire(int alterne, NCMvtTool* mouvement, NCTypeMvtTool* type, MWCorpsOutil& r, double& d);
    int CreeAlterne(MWCorpsOutil& r, double d, std::vector<LtReference>& listes);
    void Materiaux(int i, LtPrimitive p, LtPrimitive q);
    LtPrimitive Brut(int tete) const;
    LtPrimitive BrutTete(int tete) const;

    // The bodies the last builder made, and the largest radius of its kit profile.
    LtPrimitive m_pOutil = nullptr, m_pCopie = nullptr;
    double m_dRayonProfil = 0.0;
    bool m_bCopieAlterne = false;
    // The stick-out records of a clash-checking build, its minimum flag and guard distance.
    NCLiClsbTool* m_pClsb = nullptr;
    bool m_bMinimum = false;
    float m_fGarde = 0.0f;
    std::vector<MWCorpsOutil> m_corps;
    std::vector<LtMaterial> m_materiaux[3]; // tool, rapid copy, holder
    std::vector<MWOutSel> m_tournage, m_revolution, m_fil, m_polygone;
    int m_nMoteur = 1;
    bool m_bAttachementClsb = false;
    NCAlerteParam* m_pAlertes = nullptr;
    const std::vector<LtPrimitive>* m_pBruts = nullptr;
    const std::vector<LtPrimitive>* m_pBrutsTete = nullptr;
    int m_nTetes = 0;
};
