#pragma once
// The definition of one machine tool: the tree of its entities held in one kinematic chain,
// and everything derived from that tree or stored beside it (entities ordered from the base,
// tables, spindle heads, register count, rotary flags, axis times, machine zero, special
// positions, tolerances, times of the machine's own operations, channel names, RTCP
// configurations, the inverse kinematic model and the collision pairs). It reads and writes
// itself as the chapter file "control.kin" of a machine folder.
#include <utility>
#include <vector>

#include "core/containers/NCListeS.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCTab.h"
#include "core/files/NCFileListe.h"
#include "core/geometry/NCRepere3D.h"
#include "machine/kinematics/NCCinematique.h"
#include "machine/model/NCLiaison.h"
#include "machine/state/NCMachinePosition.h"
#include "platform/mfc/CString.h"

class NCCinematiqueComplexe;
class NCEtatMachine;
class NCListeRtcpConfig;
class NCMachineEntite;
class NCMachineEntiteTime;
class NCTableCollision;

// Times of the machine's own operations and the axis time of every register.
class NCMachineTime {
public:
    float m_fChgTool = 0.0f;
    float m_fBloc = 0.0f;
    float m_fChgPalette = 0.0f;
    float m_fSerrage = 0.0f;
    NCTab<NCMachineEntiteTime*> m_tempsAxes{0, 0};
    bool m_bUseAcceleration = false;
};

class NCMachine : public NCFileListe {
public:
    NCMachine();
    NCMachine(const NCMachine&) = delete;
    // New copies of the other's entities, its zero, times, link display flag, model name,
    // RTCP configurations and solver kind. Tolerances, special positions, channel names and
    // collision pairs are not copied.
    NCMachine& operator=(const NCMachine& autre);
    // The assignment, then everything else the machine file holds: tolerances, special
    // positions, channel names, collision pairs, and each entity's channel, controller number,
    // simulation, pot number and master head. A copy saved in place of the machine.
    void CopieEntiere(const NCMachine& autre);
    ~NCMachine() override;

    bool IsModifie() const override;
    void SetModifie(bool modifie) override;
    // Saves; clears the modified flags when written.
    int SauveSous(const CString& nom) override;
    // The machine file exchange.
    int EchangeFichier() override;
    // Chapters the exchange did not read are accepted unread.
    int EchangeChapitre(NCFileChapitre* chapitre) override;
    // Empties, loads, and on success prepares the entities and recomputes the derived data.
    // The status of the loader: 0, 2, 4 or 5, or 6 when the file holds values that cannot be
    // right (GetErreursLecture names each with its line).
    virtual int ChargeMachine(const CString& nom);
    // Saves and writes the collision files of the entities' model elements; 0 or 1.
    virtual int SauveMachine(const CString& nom);

    // Deletes every entity and empties the derived lists.
    void Vide();
    // An empty definition whose one entity, its root, is named after the kinematics.
    void InitialiseCinematique(const CString& nom);
    void MetAJourEntites();
    // Recomputes the derived data after a change of the entities.
    void MiseAJour();
    void AppliqueZeroMachine();

    NCCinematique& GetCinematique() { return *m_pCinematique; }
    int GetNbEntites() const { return int(m_pCinematique->GetNombre()); }
    NCMachineEntite* GetEntite(int id) { return m_pCinematique->GetEntite(id); }
    // The entity that drives register r, or null.
    NCMachineEntite* GetEntiteRegistre(int r) { return m_pCinematique->GetEntiteRegistre(r); }
    int GetDernierRegistre() { return m_pCinematique->GetDernierRegistre(); }
    int GetIdMax() { return m_pCinematique->GetIdMax(); }
    UINT GetEnfants(NCMachineEntite* e, NCCinematique& enfants) { return m_pCinematique->GetEnfants(e, enfants); }
    UINT GetDescendants(NCMachineEntite* e, NCCinematique& branche)
    {
        return m_pCinematique->GetDescendants(e, branche);
    }
    // The first entity of the main chain whose identifier is 0 or 9999.
    NCMachineEntite* GetEntiteBase();
    // A new entity of this machine appended to the main chain, carried by the base entity.
    NCMachineEntite* NouvelleEntite();
    NCMachineEntite* AjouteCopieEntite(NCMachineEntite* e) { return m_pCinematique->AjouteCopie(e); }
    NCMachineEntite* InsereBranche(NCMachineEntite* e, NCMachineEntite* parent)
    {
        return m_pCinematique->InsereBranche(e, parent, nullptr);
    }
    // Copies of the other machine's entities under attach; false when it has none.
    bool InsereCinematique(NCMachine& autre, NCMachineEntite* attache);
    // Deletes the entity and its branch.
    void SupprimeEntite(NCMachineEntite* e);

    int GetNbRegistres() const { return m_nRegistreMax + 1; }
    int GetNbCanaux() const { return m_nNbCanaux; }
    NCCinematique& GetChaineOrdonnee() { return m_chaineOrdonnee; }
    UINT GetNbTables() const { return m_tables.GetNombre(); }
    UINT GetNbTetes() const { return m_tetes.GetNombre(); }
    NCMachineEntite* GetTable(int i);
    NCMachineEntite* GetTete(int i);
    // Per register: driven by a rotary link.
    bool IsRotatif(int r) const { return r >= 0 && UINT(r) < m_rotatifs.GetNombre() && m_rotatifs.GetElements()[r]; }
    NCTab<bool>& GetRotatifs() { return m_rotatifs; }
    // The axis time of register r, null when no entity drives it.
    NCMachineEntiteTime* GetTempsAxe(int r);
    NCMachineTime& GetTemps() { return *m_pTemps; }
    NCMachinePosition& GetZeroMachine() { return m_zero; }
    NCListeS<NCMachinePosition>& GetPositionsSpeciales() { return m_positionsSpeciales; }
    // Name of channel i ("_Canal %d" with i + 1 stored when it is empty).
    CString GetNomCanal(int i);
    void SetNomCanal(int i, const CString& nom);
    UINT GetNbNomsCanaux() const { return m_nomsCanaux.GetNombre(); }
    const CString& GetNomMGI() const { return m_nomMGI; }
    void SetNomMGI(const CString& nom) { m_nomMGI = nom; }
    float GetToleranceMachine() const { return m_fToleranceMachine; }
    float GetToleranceMachineRevol() const { return m_fToleranceMachineRevol; }
    float GetToleranceCollision() const { return m_fToleranceCollision; }
    void SetTolerances(float machine, float revol, float collision)
    {
        m_fToleranceMachine = machine;
        m_fToleranceMachineRevol = revol;
        m_fToleranceCollision = collision;
    }
    bool IsAffichageLiaison() const { return m_bAffichageLiaison; }
    void SetAffichageLiaison(bool affiche) { m_bAffichageLiaison = affiche; }
    NCListeRtcpConfig& GetListeRtcpConfig() { return *m_pRtcp; }
    NCTableCollision& GetTableCollision() { return *m_pTableCollision; }
    // The machine's solver (owned); setting one deletes the previous.
    NCCinematiqueComplexe* GetCinematiqueComplexe() const { return m_pSolveur; }
    void SetCinematiqueComplexe(NCCinematiqueComplexe* solveur);
    NCMachinePosition& GetPositionTravail() { return m_positionTravail; }

    // Frame of an entity at a position: L(e) . L(parent) ... L(root).
    NCRepere3D GetRepereEntite(const NCMachineEntite* entite, NCMachinePosition& position);
    // The same; rigide (when given) tells whether every link on the way moves without deforming.
    void CalculeRepereEntite(const NCMachineEntite* entite, NCMachinePosition& position, NCRepere3D& repere,
                             bool* rigide = nullptr);
    // Direction of the axis of register r at the position, for links of that kind (0
    // linear, 1 rotary); false when no serial entity of that kind drives r.
    bool GetDirectionAxe(NCMachinePosition& position, int r, int type, NCVecteur3D& direction);
    // Table i, its ancestors to the root, then the head's ancestors from the root, head
    // last; false when an index is out of range or the chain is not a table-to-head path.
    bool GetChaineTable2Head(int table, int tete, NCCinematique& chaine);
    // The entity's link expressed in the base frame at the machine zero; a default link when
    // the entity has no attribute in the state.
    NCLiaison GetLiaisonZeroMachine(NCEtatMachine& etat, NCMachineEntite* entite);
    // The first plain serial linear entity whose direction is exactly that of the one driving r.
    NCMachineEntite* ChercheAxeParallele(int r);
    // Names of the ordered entities that drive registers.
    void GetNomsAxesPilotes(int& nombre, NCListeS<CString>& noms);

    void InitialiseTableCollision();
    void CopieTableCollision(NCMachine& autre);
    void SetCollision(int a, int b, bool test);
    bool IsCollision(int a, int b);
    // The pair (id, GetIdMax + k) for k = 1 (stock) to 4 (tool).
    void SetCollisionSpeciale(int k, int id, bool test);
    bool IsCollisionSpeciale(int k, int id);

    // The head frame moved to its point -v, expressed in the table frame.
    void GetRepereOutil(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table, NCRepere3D& repere);
    // The point -v of the head in the table frame; (0, 0, 0) when a frame is singular.
    NCVecteur3D GetPointOutil(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table);
    // Largest change of a rotary register divided by the step (radians), at least 1.
    int GetNbPasRotatifs(const NCMachinePosition& a, const NCMachinePosition& b, float pas);
    // The same over the linear registers with a length step.
    int GetNbPasLineaires(const NCMachinePosition& a, const NCMachinePosition& b, float pas);
    // Values of the linear registers rx, ry, rz that bring the tool point onto the target
    // (table frame), the other registers as in the position. Throws an NCMachineException
    // with 1 when an axis direction is missing, 2 when the registers cannot reach it.
    NCVecteur3D RecherchePosOutil2Machine(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table,
                                          int rx, int ry, int rz, const NCVecteur3D& cible);

private:
    void EchangeEntites();
    // Parents that the file does not hold or that come back to their child, reported at the
    // line of the child's parent_id.
    void VerifieParents(const std::vector<std::pair<NCMachineEntite*, int>>& entites);
    void EchangeZero();
    void EchangePositionsSpeciales();
    void EchangeNomsCanaux();

    NCCinematique* m_pCinematique;
    int m_nRegistreMax = 0;
    int m_nNbEntites = 0;
    int m_nNbCanaux = 0;
    NCCinematiqueComplexe* m_pSolveur = nullptr;
    NCCinematique m_chaineOrdonnee;
    NCListeTabFixe<NCMachineEntite*> m_tables{100};
    NCListeTabFixe<NCMachineEntite*> m_tetes{100};
    NCTableCollision* m_pTableCollision;
    float m_fToleranceCollision = 0.0f;
    float m_fToleranceMachine = 0.0f;
    float m_fToleranceMachineRevol = 0.0f;
    NCMachinePosition m_zero;
    NCListeS<CString> m_nomsCanaux;
    NCListeS<NCMachinePosition> m_positionsSpeciales;
    NCTab<bool> m_rotatifs{0, 0};
    NCMachineTime* m_pTemps;
    NCListeRtcpConfig* m_pRtcp;
    bool m_bAffichageLiaison = true;
    CString m_nomMGI;
    NCMachinePosition m_positionTravail;
};
