#pragma once
// One element of a machine definition (base, axis, table, spindle head, accessory): its
// place in the machine's tree, the registers that drive its link and the dynamics of its
// axis.
#include "machine/model/NCLiaison.h"
#include "platform/mfc/CString.h"
#include "scene/sets/NCObjetSetMep.h"

class NCMachine;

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
    explicit NCMachineEntite(NCMachine* machine = nullptr);
    NCMachineEntite(const NCMachineEntite&) = delete;
    NCMachineEntite& operator=(const NCMachineEntite&) = delete;
    ~NCMachineEntite() override;

    NCMachine* GetMachine() const { return m_pMachine; }
    void SetMachine(NCMachine* machine) { m_pMachine = machine; }
    CString GetNom() const { return m_nom; }
    void SetNom(const CString& nom) { m_nom = nom; }
    // 0 a plain element, 1 a table, 2 a spindle head.
    unsigned GetType() const { return m_nType; }
    void SetType(unsigned type) { m_nType = type; }
    unsigned GetTypeAxe() const { return m_nTypeAxe; }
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
    int GetIdTeteMaitre() const { return m_nIdTeteMaitre; }
    bool IsBase() const { return m_nId == 0 || m_nId == 9999; }

    // The coarse envelope of the element for collision tests (chapter
    // "definition_objet_collision" of the machine file); owned, empty at construction.
    NCObjetSetMep* GetObjetsCollision() { return m_pObjetsCollision; }

    NCLiaison& GetLiaison() { return m_liaison; }
    const NCLiaison& GetLiaison() const { return m_liaison; }
    NCMachineEntiteTime* GetTime() { return m_pTime; }
    NCMachineEntite* GetParent() const { return m_pParent; }
    void SetParent(NCMachineEntite* parent) { m_pParent = parent; }
    int GetProfondeur() const { return m_nProfondeur; }
    void SetProfondeur(int p) { m_nProfondeur = p; }

private:
    NCMachine* m_pMachine;
    CString m_nom;
    unsigned m_nType = 0;
    unsigned m_nTypeAxe = 0;
    unsigned m_nCallMu = 0;
    int m_nId = -1;
    int m_nParentId = -1;
    int m_nRegistre = -1;
    int m_nCanal = 0;
    NCLiaison m_liaison;
    NCMachineEntiteTime* m_pTime;
    NCMachineEntite* m_pParent = nullptr;
    int m_nProfondeur = 0;
    int m_nIdTeteMaitre = -1;
    NCObjetSetMep* m_pObjetsCollision;
};
