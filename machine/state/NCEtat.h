#pragma once
// The whole simulated world at one point of a run: one machine state per running machine,
// one attribute per stock, fixture and part, the semaphores of the channels, the record
// filter and flat tables over every attribute. States are rebuilt at any record by copying
// a saved state (CopieEtat) and replaying the following records into it.
#include "core/containers/NCTab.h"
#include "core/system/NCObjetCritical.h"
#include "machine/state/ListeSemaphore.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCFiltreRecords.h"
#include "machine/state/NCTabAttributs.h"

class NCEtatMesure;
class NCEtatObjet;
class NCMachineMove;
class NCMachine;
class NCObjet;
class NCObjetElement;

class NCEtatEnsembleMachine final : public NCTab<NCEtatMachine> {
public:
    NCEtatEnsembleMachine() : NCTab<NCEtatMachine>(0, 0) {}
    // Element and head attributes over all machine states.
    UINT CompteAttributs();
    // The element's attribute in the first machine state of that definition; null when none.
    NCAttributEntite* ChercheAttribut(const NCMachine* machine, const NCMachineEntite* entite);
    // The element's attribute in the first machine state that has one.
    NCAttributEntite* ChercheAttribut(const NCMachineEntite* entite);
};

class NCEtatBrut final : public NCTabAttributs<NCAttributBrut> {
public:
    int m_nBrutCourant = 0;
};

class NCEtatBride final : public NCTabAttributs<NCAttributBride> {};

class NCEtatPiece final : public NCTabAttributs<NCAttributPiece> {
public:
    virtual void CopieEtat(const NCEtatPiece& autre);
};

class NCGL;
namespace NCConsult {
class PointsCercle;
}

class NCEtat {
public:
    NCEtat();
    NCEtat(const NCEtat& autre);
    ~NCEtat();

    // The whole state into a state of any shape: time, machine states, stocks, fixtures and
    // parts. Filter, semaphores and flat tables are not copied (MiseAJourListes must follow).
    NCEtat& operator=(const NCEtat& autre);
    // The changing values into a state of the same shape: time, machine states, objects and
    // semaphores; the structure, filter and flat tables stay.
    void CopieEtat(const NCEtat& autre);
    void CopieEtatSansSemaphores(const NCEtat& autre);

    // Machine state i; null past the table.
    NCEtatMachine* GetEtatMachine(UINT i)
    {
        return i < m_pMachines->GetNombre() ? m_pMachines->GetElements() + i : nullptr;
    }
    NCEtatMachine* GetEtatMachine(const NCMachineMove* machine);
    NCEtatMachine* GetEtatMachine(const NCMachine* machine);
    // Channel state c of machine state m, both taken as bytes; null without that machine.
    // Every record a replay applies looks its channel up: inline.
    NCEtatCanal* GetEtatCanal(int machine, int canal)
    {
        NCEtatMachine* m = GetEtatMachine(UINT(machine & 0xFF));
        return m ? m->GetEtatCanal(UINT(canal & 0xFF)) : nullptr;
    }
    UINT GetNombreMachines() const { return m_pMachines->GetNombre(); }
    NCEtatEnsembleMachine& GetMachines() { return *m_pMachines; }

    // Appends a machine state for the running machine; null without one.
    NCEtatMachine* AjouteMachine(NCMachineMove* machine);
    void DimensionneMachines(UINT n);
    void DimensionneBruts(UINT n);
    void DimensionneBrides(UINT n);
    void DimensionnePieces(UINT n);
    // Element i of the stocks (2), fixtures (3) or parts (4); null otherwise.
    NCAttributMep* GetAttribut(int type, UINT i);
    // A stock attribute appended for the object (null without one): carried by the attribute
    // of the running machine's table of that number when there is one, active, with the
    // plan element as data and the object's display placement; the plan then gives it its
    // relative frame, ordinal and active flag.
    NCAttributBrut* AjouteBrut(NCObjet* objet, void* element, int table, NCMachineMove* machine);
    NCAttributBride* AjouteBride(NCObjet* objet, void* element, int table, NCMachineMove* machine);
    NCAttributPiece* AjoutePiece(NCObjetElement* objet, void* element, int table, NCMachineMove* machine);
    NCEtatBrut& GetBruts() { return *m_pBruts; }
    NCEtatBride& GetBrides() { return *m_pBrides; }
    NCEtatPiece& GetPieces() { return *m_pPieces; }

    // A new filter (every kind enabled) linked into every channel state.
    NCFiltreRecords* CreeFiltreRecords();
    NCFiltreRecords* GetFiltreRecords() const { return m_pFiltre; }
    // The arc points an executor's state shares with the next executor (not owned, not
    // copied); null for other states.
    NCConsult::PointsCercle* GetPointsCercle() const { return m_pPointsCercle; }
    void SetPointsCercle(NCConsult::PointsCercle* points) { m_pPointsCercle = points; }

    // The list in use: the shared one when set, else the state's own.
    NCConsult::ListeSemaphore& GetSemaphores()
    {
        return m_pSemaphoresPartages ? *m_pSemaphoresPartages : *m_pSemaphores;
    }
    void SetSemaphoresPartages(NCConsult::ListeSemaphore* liste) { m_pSemaphoresPartages = liste; }
    // The semaphore of that name in the list in use, made unset when missing.
    NCConsult::Semaphore* ChercheSemaphore(const char* nom) { return GetSemaphores().Cherche(nom); }

    float GetTemps() const { return m_fTemps; }
    void SetTempsEtat(float temps) { m_fTemps = temps; }
    // The state's time and every machine state's time.
    void SetTemps(float temps);

    // Rebuilds the flat tables (every attribute, heads, tables); the state becomes valid.
    void MiseAJourListes();
    bool IsValide() const { return m_bValide; }
    NCTab<NCAttribut*>& GetAttributs() { return m_attributs; }
    NCTab<NCAttributHead*>& GetTetes() { return m_tetes; }
    NCTab<NCAttributEntite*>& GetTables() { return m_tables; }
    // Recomputes every frame: the machine elements and heads from the driven positions, then
    // every carried object; with tool frames asked, the programming frame of each machine's
    // first channel and the head frame at the zero position for the two markers.
    void PlaceObjets();
    // Clears the collision partner of every attribute of the main table.
    void EffaceCollisions();

    // Empties stocks, fixtures and parts, then MiseAJourListes.
    void VideObjets();
    // Empties machines, objects and flat tables; not valid.
    void Vide();

    NCObjetCritical& GetVerrou() { return m_verrou; }

    // The frame through which a scene shows the state, from what its current view follows:
    // the table of its machine (references 3 and 5) or its stock (4) brought to the origin;
    // in a kit display class the current stock's relative frame is undone too.
    NCRepere3D GetRepereVue(NCGL* scene);
    // Draws the state into the scene under the state's lock, through GetRepereVue: placed
    // objects of kind 9 first in the pre-pass of the full render, every attribute shown in
    // the scene's view (in mode 24 only machine elements; those in collision forced red),
    // then the other placed objects except in modes 24 and 25. Nothing when not valid.
    void Dessiner(NCGL* scene);
    // Every attribute of the main table follows the display properties of its object again.
    void MetAJourProprietes();
    // The box of what Dessiner shows, in the scene's view frame (in a kit display class only
    // the current stock among the stocks); false when not valid or nothing is shown.
    bool GetBoite(NCGL* scene, NCVecteur3D& min, NCVecteur3D& max);

    // The placed objects (toolpaths, floors, machine zeros, markers); none until made. The
    // table lives with the state and is never copied with it.
    NCEtatObjet* GetEtatObjet() const { return m_pEtatObjet; }
    NCEtatObjet* CreeEtatObjet();
    // The measures of the state, made on first use; they live with the state.
    NCEtatMesure* GetEtatMesure();

private:
    void CopieObjets(const NCEtat& autre, bool dynamique);
    void CopieDynamique(const NCEtat& autre, bool semaphores);

    bool m_bValide = false;
    NCEtatEnsembleMachine* m_pMachines;
    NCEtatBrut* m_pBruts;
    NCEtatBride* m_pBrides;
    NCEtatPiece* m_pPieces;
    float m_fTemps = 0.0f;
    NCConsult::ListeSemaphore* m_pSemaphores;
    NCConsult::ListeSemaphore* m_pSemaphoresPartages = nullptr;
    NCTab<NCAttribut*> m_attributs;
    NCTab<NCAttributHead*> m_tetes;
    NCTab<NCAttributEntite*> m_tables;
    NCFiltreRecords* m_pFiltre = nullptr;
    NCConsult::PointsCercle* m_pPointsCercle = nullptr;
    NCObjetCritical m_verrou;
    NCEtatObjet* m_pEtatObjet = nullptr;
    NCEtatMesure* m_pEtatMesure = nullptr;
};
