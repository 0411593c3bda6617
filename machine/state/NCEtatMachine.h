#pragma once
// State of one running machine in a simulation state: its register tables, coupled
// registers, one attribute per machine element and per spindle head, one state per channel.
//
// Registers: the programmed position holds the values as programmed, the driven position
// the values after the coupled registers (what the machine shows and the frames use); the
// two pending positions are what register records write and what a motion then makes
// current.
#include "core/containers/NCTab.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCCopieAxes.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCMachinePosition.h"

class NCEtat;
class NCMachineMove;

// Element attributes of a machine state, in the machine's element order.
class NCEtatEntite final : public NCTab<NCAttributEntite> {
public:
    NCEtatEntite() : NCTab<NCAttributEntite>(0, 0) {}
    // Each attribute's CopieEtat from the other's at the same position (storage kept when
    // large enough).
    virtual void CopieEtat(const NCEtatEntite& autre);
    // The first attribute of that element; null for a null element or when none.
    NCAttributEntite* ChercheAttribut(const NCMachineEntite* entite);
    // The first attribute whose element has that identifier.
    NCAttributEntite* ChercheAttributId(int id);
    // Position of an attribute of this table; -1 when it is not one of them.
    int Indice(const NCAttribut* attribut) const;
};

// Spindle-head attributes of a machine state.
class NCEtatHead final : public NCTab<NCAttributHead> {
public:
    NCEtatHead() : NCTab<NCAttributHead>(0, 0) {}
    virtual void CopieEtat(const NCEtatHead& autre);
    // Every head of that machine and channel: current for the one at position i only.
    void SetTeteCourante(int i, int machine, int canal);
};

class NCEtatMachine {
public:
    explicit NCEtatMachine(NCMachineMove* machine = nullptr);
    NCEtatMachine(const NCEtatMachine& autre);
    virtual ~NCEtatMachine();

    // Machine, positions, time, flag, heads and channels; not the element attributes nor the
    // coupled registers.
    NCEtatMachine& operator=(const NCEtatMachine& autre);
    // The changing values of a machine state of the same machine into this one: machine,
    // positions, time, attributes, channel states and coupled registers.
    virtual void CopieEtat(const NCEtatMachine& autre);

    // The four positions sized to n registers (at least 1), all 0.
    void DimensionnePositions(UINT n);
    // Empties the element attributes and reserves n.
    void DimensionneEntites(UINT n);
    // The n-th element attribute whose element is a table (type 1); null when none.
    NCAttributEntite* GetTable(int n);
    // The n-th element attribute whose element is a head element (type 2); null when none.
    NCAttributEntite* GetTete(int n);
    // The first head attribute carried by the element attribute of identifier id.
    NCAttributHead* ChercheTete(int id);
    // The first head element (type 2) of identifier id / of tool-pot number n.
    NCAttributEntite* GetTeteId(int id);
    NCAttributEntite* GetTetePot(int n);
    // Head attribute i; null past the table.
    NCAttributHead* GetAttributTete(int i);
    int GetNumeroMachine() const;
    // Empties the element and head attributes.
    void VideAttributs();

    // ---- frames at a position ----
    // L(a) . L(carrier(a)) ... : the motion frames of the links up from the attribute.
    static NCRepere3D GetRepereEntite(const NCAttribut* attribut, NCMachinePosition& position);
    // The head's relative frame (the tool mounting), then the links of its carriers.
    static NCRepere3D GetRepereTete(const NCAttributHead* tete, NCMachinePosition& position);
    // An element attribute as GetRepereEntite; any other kind from its carrier up (after its
    // relative frame for a head).
    static NCRepere3D GetRepereAttribut(const NCAttribut* attribut, NCMachinePosition& position);
    // The tool point (v from the head frame) in the coordinates of table `table`:
    // Trans(-v) . H . T^-1; the identity when a frame is missing or singular.
    NCRepere3D CalculeRepere(NCMachinePosition& position, const NCVecteur3D& v, int tete, int table);
    // Trans(-v) . H: the tool point in machine coordinates.
    NCRepere3D CalculeRepereOutil(NCMachinePosition& position, const NCVecteur3D& v, int tete);
    // Relative and global frames of every element and head attribute for the driven
    // position (parents before children).
    void PlaceEntites();
    // Flags (all cleared first) of the first registers of the elements from the head's and
    // the table's attributes up to the root.
    void MarqueRegistresChaine(int tete, int table, NCTab<bool>& drapeaux);
    // The angle pairs of registers r1 and r2 that orient the head's tool axis along t in the
    // table's frame: (a1, a2) and (b1, b2), nombre 0, 1 or 2. Throws NCMachineException when
    // the registers are not both rotary axes of the table-to-head chain.
    void CalculeAnglesOrientation(NCMachinePosition& position, int tete, int table, int r1, int r2,
                                  const NCVecteur3D& t, float& a1, float& a2, float& b1, float& b2, int& nombre);
    // Blend by time between a and b into this state's driven and programmed positions.
    void Interpole(const NCEtatMachine& a, const NCEtatMachine& b);

    // Attributes that PlaceObjets puts at the head frame and at the tool frame (not owned).
    NCAttribut* GetMarqueTete() const { return m_pMarqueTete; }
    void SetMarqueTete(NCAttribut* marque) { m_pMarqueTete = marque; }
    NCAttribut* GetMarqueOutil() const { return m_pMarqueOutil; }
    void SetMarqueOutil(NCAttribut* marque) { m_pMarqueOutil = marque; }

    NCEtatCanal* GetEtatCanal(UINT canal)
    {
        return canal < m_canaux.GetNombre() ? m_canaux.GetElements() + canal : nullptr;
    }
    NCTab<NCEtatCanal>& GetCanaux() { return m_canaux; }
    NCEtatEntite& GetEntites() { return *m_pEntites; }
    NCEtatHead& GetTetes() { return *m_pTetes; }
    NCCopieAxes& GetCopieAxes() { return m_copieAxes; }
    const NCCopieAxes& GetCopieAxes() const { return m_copieAxes; }

    NCMachinePosition& GetPositionProgrammee() { return m_positionProgrammee; }
    NCMachinePosition& GetPosition() { return m_position; }
    NCMachinePosition& GetPositionProgrammeeAttente() { return m_positionProgrammeeAttente; }
    NCMachinePosition& GetPositionAttente() { return m_positionAttente; }
    const NCMachinePosition& GetPositionProgrammee() const { return m_positionProgrammee; }
    const NCMachinePosition& GetPosition() const { return m_position; }
    const NCMachinePosition& GetPositionProgrammeeAttente() const { return m_positionProgrammeeAttente; }
    const NCMachinePosition& GetPositionAttente() const { return m_positionAttente; }

    // The pending positions become current, then the coupled registers follow their sources.
    void ValidePositions();
    // Driven registers follow their sources (current and pending), then, when asked, the
    // programmed ones too.
    void AppliqueCopieAxes(bool programmee);

    NCMachineMove* GetMachineMove() const { return m_pMachine; }
    void SetMachineMove(NCMachineMove* machine) { m_pMachine = machine; }
    NCEtat* GetEtat() const { return m_pEtat; }
    void SetEtat(NCEtat* etat) { m_pEtat = etat; }
    void* GetElementGamme() const { return m_pElementGamme; }
    void SetElementGamme(void* element) { m_pElementGamme = element; }

    float m_fTemps = 0.0f;
    unsigned char m_flag = 0;
    unsigned char m_nArrosage = 0; // coolant state

private:
    NCEtat* m_pEtat = nullptr;
    NCEtatEntite* m_pEntites;
    NCEtatHead* m_pTetes;
    NCAttribut* m_pMarqueTete = nullptr;
    NCAttribut* m_pMarqueOutil = nullptr;
    NCTab<NCEtatCanal> m_canaux;
    NCMachineMove* m_pMachine;
    void* m_pElementGamme = nullptr;
    NCMachinePosition m_positionProgrammee;
    NCMachinePosition m_position;
    NCMachinePosition m_positionProgrammeeAttente;
    NCMachinePosition m_positionAttente;
    NCCopieAxes m_copieAxes;
};

// Copies the storage shape of a table: when this one has no array or a smaller one it is
// reallocated with the other's capacity (and step when asked); then the count is the
// other's. The elements themselves are not assigned.
template <class T>
void PrepareStockage(NCTab<T>& cible, const NCTab<T>& source, bool copiePas)
{
    if (!cible.GetElements() || cible.Capacite() < source.Capacite()) {
        cible.Vide();
        if (source.Capacite()) cible.Dimensionne(source.Capacite());
    }
    if (copiePas) cible.SetPas(source.GetPas());
    cible.RAZ();
    if (source.GetNombre()) cible.Acces(source.GetNombre() - 1);
}
