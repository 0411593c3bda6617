#pragma once
// One element of a machine definition: the fixed base, an axis, a table, a spindle head, a
// turret and its stations, a mounted accessory, a jack of a parallel head. It carries the
// kinematic link that moves it relative to its parent, the run of registers that drives the
// link, the geometry that shows it (the placed object set it is) and the geometry that
// collides (a second placed set), the dynamics of its axis and the bookkeeping of mounts.
// Entities form a tree through their parent identifiers; the machine's chain holds them.
#include "core/containers/NCListeS.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"
#include "machine/model/NCLiaison.h"
#include "platform/mfc/CString.h"
#include "scene/sets/NCObjetSetMep.h"

class NCCinematiqueParallele;
class NCFile;
class NCMachine;
class NCMachineEntiteIhm;

// Dynamic limits of an axis: maximum speed per minute, acceleration and deceleration as
// read, and the values derived from them.
class NCMachineEntiteTime {
public:
    float m_fVitesseMax = 6000.0f;
    float m_fAcceleration = 0.0f;
    float m_fDeceleration = 0.0f;
    float m_fVitesseSeconde = 100.0f;
    float m_fAccelerationUtile = 0.0f;
    float m_fDecelerationUtile = 0.0f;

    // The derived values from the three read ones.
    void Calcule(bool rotatif);
};

class NCMachineEntite : public NCObjetSetMep {
public:
    enum {
        ELEMENT_Axe = 0,
        ELEMENT_Table = 1,
        ELEMENT_Tete = 2,
    };
    enum {
        AXE_Serie = 0,
        AXE_Parallele = 1,
    };

    explicit NCMachineEntite(NCMachine* machine = nullptr);
    NCMachineEntite(const NCMachineEntite& autre);
    // The owner machine, the kinds, identifiers, registers, link, anchors, mounts, display
    // state, both object sets and the axis dynamics; a parallel entity gets a new unbuilt
    // head. Channel, controller, simulation, pot, master head and depth are not copied.
    NCMachineEntite& operator=(const NCMachineEntite& autre);
    // The same, keeping this entity's parallel head.
    void CopieSansParallele(const NCMachineEntite& autre);
    ~NCMachineEntite() override;

    // Scene-object part.
    NCObjetGraphique* Dupliquer() override { return Clone(); }
    // A new entity of the same machine, a copy of this one with its objects.
    virtual NCMachineEntite* Clone();
    // Carries the link and both object sets by a frame.
    void Transforme(const NCRepere3D& repere) override;
    // A plain element: every element of both sets takes the frame of its placement.
    void PlaceElements() override;
    // The display set, then the symbols of the display state that are switched on.
    void Dessiner(NCGL* scene) override;
    // Copies the display and collision objects of the other entity.
    virtual void CopieObjets(NCMachineEntite& autre);
    // Numbers the elements, then (plain element) both sets prepare their elements.
    virtual void PrepareElements(bool reconstruit);
    // Both sets move their geometry by their frames.
    virtual void AppliqueEnsembles();
    // A new element of the display set, numbered and placed in the machine's folder.
    NCObjetElement* NouvelElement();
    // Box of a plain element's display set in a frame; false when it has none.
    bool GetBoiteDans(NCBoite3D& boite, const NCRepere3D& repere);

    // File part: the entity's record inside the machine file.
    int Echange(NCFile& fichier) override;
    // An entity is only exchanged inside its machine's file.
    int EchangeFichier() override { return 4; }
    bool IsModifie() const override;
    void SetModifie(bool modifie) override;

    NCMachine* GetMachine() const { return m_pMachine; }
    void SetMachine(NCMachine* machine);
    CString GetNom() const { return m_nom; }
    void SetNom(const CString& nom) { m_nom = nom; }
    unsigned GetType() const { return m_nType; }
    void SetType(unsigned type) { m_nType = type; }
    unsigned GetTypeAxe() const { return m_nTypeAxe; }
    // Deletes the parallel head; a serial entity made parallel gets a new one.
    void SetTypeAxe(unsigned type);
    unsigned GetCallMu() const { return m_nCallMu; }
    void SetCallMu(unsigned n) { m_nCallMu = n; }
    int GetId() const { return m_nId; }
    void SetId(int id) { m_nId = id; }
    int GetParentId() const { return m_nParentId; }
    void SetParentId(int id) { m_nParentId = id; }
    // First register driven; -1 when none.
    int GetRegistre() const { return m_nRegistre; }
    void SetRegistre(int r) { m_nRegistre = r; }
    int GetCanal() const { return m_nCanal; }
    void SetCanal(int canal) { m_nCanal = canal; }
    bool IsMoteur() const { return m_bMoteur; }
    void SetMoteur(bool moteur) { m_bMoteur = moteur; }
    int GetNumUlvo() const { return m_nNumUlvo; }
    void SetNumUlvo(int n) { m_nNumUlvo = n; }
    unsigned GetSimulation() const { return m_nSimulation; }
    void SetSimulation(unsigned s) { m_nSimulation = s; }
    int GetNumPot() const { return m_nNumPot; }
    void SetNumPot(int n) { m_nNumPot = n; }
    int GetIdTeteMaitre() const { return m_nIdTeteMaitre; }
    void SetIdTeteMaitre(int id) { m_nIdTeteMaitre = id; }
    int GetAncrageId() const { return m_nAncrageId; }
    void SetAncrageId(int id) { m_nAncrageId = id; }
    NCMachineEntite* GetAncrage() const { return m_pAncrage; }
    int GetBaseId() const { return m_nBaseId; }
    void SetBaseId(int id) { m_nBaseId = id; }
    NCMachineEntite* GetBase() const { return m_pBase; }
    NCMachineEntite* GetParent() const { return m_pParent; }
    // The parent's identifier and pointers; the jacks of a parallel entity follow.
    void SetParent(NCMachineEntite* parent);
    // Parent, anchor and base resolved from their identifiers in the machine.
    void RelieEntite();
    // Pointers set by the chain, which resolves them among its own entities.
    void SetPointeurs(NCMachineEntite* parent, NCMachineEntite* ancrage, NCMachineEntite* base)
    {
        m_pParent = parent;
        m_pAncrage = ancrage;
        m_pBase = base;
    }
    void SetPointeurParent(NCMachineEntite* parent) { m_pParent = parent; }
    int GetProfondeur() const { return m_nProfondeur; }
    void SetProfondeur(int p) { m_nProfondeur = p; }
    const NCRepere3D& GetRepere() const { return m_repere; }
    void SetRepere(const NCRepere3D& r) { m_repere = r; }

    NCLiaison& GetLiaison() { return m_liaison; }
    const NCLiaison& GetLiaison() const { return m_liaison; }
    NCMachineEntiteTime* GetTime() { return m_pTime; }
    NCObjetSetMep& GetEnsembleCollision() { return m_collision; }
    NCMachineEntiteIhm* GetIhm() { return m_pIhm; }
    // Creates or deletes the display state.
    void SetIhm(bool avecIhm);

    bool IsMontage() const { return m_bMontage; }
    void SetMontage(bool montage) { m_bMontage = montage; }
    int GetMontageActif() const { return m_nMontageActif; }
    void SetMontageActif(int i) { m_nMontageActif = i; }
    NCListeS<int>& GetMontages() { return m_montages; }
    // The parent's mount list at the parent's active index holds this identifier.
    bool IsMontageActif() const;

    // Adds k to every identifier that is set.
    void DecaleIdentifiants(int k);
    // Null unless parallel; created on first use and built from the machine when unbuilt.
    NCCinematiqueParallele* GetCinematiqueParallele();
    NCCinematiqueParallele* GetCinematiqueParalleleSansConstruire() const { return m_pParallele; }
    // Takes the head (which then writes its jacks into the machine) in place of its own.
    void AttacheParallele(NCCinematiqueParallele* tete);
    // Removes its jacks from the machine, deletes them, and becomes serial.
    void DetacheParallele();
    void ReconstruitParallele();
    // In the ancestor's branch; steps: parent steps up to it, -1 when not.
    bool EstDescendant(NCMachineEntite* ancetre, int& pas);
    // Folder and numbers of the elements of both sets.
    void NumeroteElements();
    void InitialiseElement(int indice, NCObjetElement* element);
    void Init(int id, int parentId, int registre, unsigned typeAxe, const CString& nom);
    void InitTable(int id, int parentId, const CString& nom);
    void InitTete(int id, int parentId, const CString& nom);

    bool IsBase() const { return m_nId == 0 || m_nId == 9999; }
    bool IsBase0() const { return m_nId == 0; }
    bool IsBase9999() const { return m_nId == 9999; }
    bool IsAxe() const { return m_nType == ELEMENT_Axe; }
    bool IsTable() const { return m_nType == ELEMENT_Table; }
    bool IsTete() const { return m_nType == ELEMENT_Tete; }
    bool IsSerie() const { return m_nTypeAxe == AXE_Serie; }
    bool IsParallele() const { return m_nTypeAxe == AXE_Parallele; }
    bool IsPilote() const { return m_nRegistre >= 0; }
    bool IsFixeSurBase() const
    {
        return m_nParentId == 0 && m_nType == ELEMENT_Axe && m_liaison.GetType() == NCLiaison::AUCUNE;
    }

    // The machine file's folder, with its final backslash (empty without a machine file).
    CString GetRepertoireFichierMachine() const;

private:
    void Construit();
    void CopieChamps(const NCMachineEntite& autre);
    // Runs f on every element of both sets read from a model file.
    template <class F>
    void PourElementsModele(F f);

    NCMachine* m_pMachine;
    CString m_nom;
    unsigned m_nType = ELEMENT_Axe;
    unsigned m_nTypeAxe = AXE_Serie;
    unsigned m_nCallMu = 0;
    int m_nId = -1;
    int m_nParentId = -1;
    int m_nRegistre = -1;
    int m_nCanal = 0;
    bool m_bMoteur = false;
    int m_nNumUlvo = 0;
    unsigned m_nSimulation = 0;
    int m_nNumPot = 0;
    NCObjetSetMep m_collision;
    NCLiaison m_liaison;
    NCMachineEntiteTime* m_pTime;
    int m_nAncrageId = -1;
    NCMachineEntite* m_pAncrage = nullptr;
    NCRepere3D m_repere;
    int m_nBaseId = -1;
    NCMachineEntite* m_pBase = nullptr;
    NCCinematiqueParallele* m_pParallele = nullptr;
    bool m_bMontage = false;
    int m_nMontageActif = 0;
    NCListeS<int> m_montages;
    NCMachineEntite* m_pParent = nullptr;
    NCMachineEntiteIhm* m_pIhm = nullptr;
    int m_nProfondeur = 0;
    int m_nIdTeteMaitre = -1;
};
