#pragma once
// The definition of one machine tool: the tree of its entities held in one kinematic chain,
// and what is derived from it (entities ordered from the base, tables, spindle heads,
// register count, rotary flags, axis times, machine zero, channel names), with the frame
// computations that the running machine and the record stores use.
#include "core/containers/NCListeS.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCTab.h"
#include "core/geometry/NCRepere3D.h"
#include "machine/kinematics/NCCinematique.h"
#include "machine/kinematics/NCTableCollision.h"
#include "machine/state/NCMachinePosition.h"
#include "platform/mfc/CString.h"

class NCMachineEntite;
class NCMachineEntiteTime;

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

class NCMachine {
public:
    NCMachine();
    NCMachine(const NCMachine&) = delete;
    NCMachine& operator=(const NCMachine&) = delete;
    virtual ~NCMachine();

    // Deletes every entity and empties the derived lists.
    void Vide();
    // A new entity of this machine appended to the main chain, carried by the base entity.
    NCMachineEntite* NouvelleEntite();
    // Recomputes the derived data after a change of the entities.
    void MiseAJour();

    NCCinematique& GetCinematique() { return *m_pCinematique; }
    int GetNbEntites() const { return int(m_pCinematique->GetNombre()); }
    NCMachineEntite* GetEntite(int id) { return m_pCinematique->GetEntite(id); }
    // The entity that drives register r, or null.
    NCMachineEntite* GetEntiteRegistre(int r) { return m_pCinematique->GetEntiteRegistre(r); }
    // The first entity of the main chain whose identifier is 0 or 9999.
    NCMachineEntite* GetEntiteBase();
    int GetNbRegistres() const { return m_nRegistreMax + 1; }
    int GetNbCanaux() const { return m_nNbCanaux; }
    NCCinematique& GetChaineOrdonnee() { return m_chaineOrdonnee; }
    UINT GetNbTables() const { return m_tables.GetNombre(); }
    UINT GetNbTetes() const { return m_tetes.GetNombre(); }
    NCMachineEntite* GetTable(int i);
    NCMachineEntite* GetTete(int i);
    // Per register: driven by a rotary link.
    bool IsRotatif(int r) const { return r >= 0 && UINT(r) < m_rotatifs.GetNombre() && m_rotatifs.GetElements()[r]; }
    // The axis time of register r, null when no entity drives it.
    NCMachineEntiteTime* GetTempsAxe(int r);
    NCMachineTime& GetTemps() { return *m_pTemps; }
    NCMachinePosition& GetZeroMachine() { return m_zero; }
    // Name of channel i ("_Canal %d" with i + 1 stored when it is empty).
    CString GetNomCanal(int i);

    // Frame of an entity at a position: L(e) . L(parent) ... L(root).
    NCRepere3D GetRepereEntite(const NCMachineEntite* entite, NCMachinePosition& position);
    // Direction of the axis of register r at the position, for links of that kind (0
    // linear, 1 rotary); false when no serial entity of that kind drives r.
    bool GetDirectionAxe(NCMachinePosition& position, int r, int type, NCVecteur3D& direction);
    // Table i, its ancestors to the root, then the head's ancestors from the root, head
    // last; false when an index is out of range or the chain is not a table-to-head path.
    bool GetChaineTable2Head(int table, int tete, NCCinematique& chaine);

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

    // The collision pair table: rebuilt from the entities (every flag 0), set and asked by
    // entity identifiers; the special parts are k = 1 stock, 2 fixture, 3 part, 4 tool, named
    // GetIdMax + k at the time of the call.
    void InitialiseTableCollision() { m_tableCollision.Initialise(*this); }
    NCTableCollision& GetTableCollision() { return m_tableCollision; }
    void SetCollision(int id1, int id2, bool teste) { m_tableCollision.SetCollision(id1, id2, teste); }
    bool IsCollision(int id1, int id2) { return m_tableCollision.IsCollision(id1, id2); }
    void SetCollisionSpeciale(int k, int id, bool teste);
    bool IsCollisionSpeciale(int k, int id);
    bool IsCollisionEntites(int id1, int id2) { return IsCollision(id1, id2); }
    bool IsCollisionBrut(int id) { return IsCollisionSpeciale(1, id); }
    bool IsCollisionBride(int id) { return IsCollisionSpeciale(2, id); }
    bool IsCollisionPiece(int id) { return IsCollisionSpeciale(3, id); }
    bool IsCollisionOutil(int id) { return IsCollisionSpeciale(4, id); }

private:
    void AppliqueZeroMachine();

    NCCinematique* m_pCinematique;
    int m_nRegistreMax = 0;
    int m_nNbCanaux = 0;
    NCCinematique m_chaineOrdonnee;
    NCListeTabFixe<NCMachineEntite*> m_tables{100};
    NCListeTabFixe<NCMachineEntite*> m_tetes{100};
    NCMachinePosition m_zero;
    NCListeS<CString> m_nomsCanaux;
    NCTab<bool> m_rotatifs{0, 0};
    NCMachineTime* m_pTemps;
    NCMachinePosition m_positionTravail;
    NCTableCollision m_tableCollision;
};
