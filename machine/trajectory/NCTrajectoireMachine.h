#pragma once
// The working area in which a move of one channel becomes machine positions before it
// becomes a motion record: the points of the move, an optional second position per point,
// the points the axis macros produce, the registers that move, and the record value (the
// motion code) copied into the records it emits. Each store of a running machine owns one.
#include "core/containers/NCListeTabFixe.h"
#include "machine/state/NCMachineFlag.h"
#include "machine/state/NCMachinePosition.h"

class NCMachineMove;
class NCMachineCanal;
class NCMachine;
namespace NCConsult {
class ListeRecords;
class Record;
class RecordMouvementGroupe;
} // namespace NCConsult

class NCTrajectoireMachine {
public:
    explicit NCTrajectoireMachine(NCConsult::ListeRecords* liste);
    NCTrajectoireMachine(const NCTrajectoireMachine&) = delete;
    NCTrajectoireMachine& operator=(const NCTrajectoireMachine&) = delete;
    ~NCTrajectoireMachine();

    // The three lists become empty (their positions are kept for reuse).
    void Vide();
    // List 1, 2 or 3 gets exactly n points.
    void SetNbPoints(UINT n) { Dimensionne(m_points, m_nPoints, n); }
    void SetNbPoints2(UINT n) { Dimensionne(m_points2, m_nPoints2, n); }
    void SetNbPoints3(UINT n) { Dimensionne(m_points3, m_nPoints3, n); }
    UINT GetNbPoints() const { return m_nPoints; }
    UINT GetNbPoints2() const { return m_nPoints2; }
    UINT GetNbPoints3() const { return m_nPoints3; }
    NCMachinePosition& GetPoint(UINT i) { return **m_points.Element(i); }
    NCMachinePosition& GetPoint2(UINT i) { return **m_points2.Element(i); }
    NCMachinePosition& GetPoint3(UINT i) { return **m_points3.Element(i); }
    NCMachinePosition* AjoutePoint3();
    NCMachineFlag& GetRegistresMouvants() { return m_mouvants; }
    NCMachineFlag& GetRegistresMacros() { return m_macros; }
    int GetValeur() const { return m_nValeur; }
    void SetValeur(int valeur) { m_nValeur = valeur; }
    // The program and line written into the records the trajectory makes, once given.
    void SetProgrammeLigne(int programme, int ligne)
    {
        m_nProgramme = programme;
        m_nLigne = ligne;
        m_bProgrammeLigne = true;
    }
    NCMachinePosition& GetPositionCourante() { return m_positionCourante; }
    void SetPosition(const NCMachinePosition& p);

    // A record of the kind appended to the store, with the trajectory's program and line.
    NCConsult::Record* CreeRecord(int type);
    // Record of the kind from list 1 and the moving registers, first values only.
    NCConsult::RecordMouvementGroupe* EmetMouvement(int type);
    // Kind 10 from list 1 (and list 2 as second values when it holds as many points); null
    // when list 1 is empty.
    NCConsult::RecordMouvementGroupe* EmetGroupe();
    // Kind 11: the registers that differ moving, list 1 the single point a.
    NCConsult::RecordMouvementGroupe* EmetResetPosition(const NCMachinePosition& de, const NCMachinePosition& a);
    // The axis macros of the machine elements on the points; without a macro runner the
    // current position only takes the last point's moving registers.
    void AppliqueMacrosAxes();
    // Unwinds the rotary registers of p towards the reference by whole turns.
    void DerouleRotatifs(const NCMachinePosition& reference, NCMachinePosition& p) const;

private:
    void Dimensionne(NCListeTabFixe<NCMachinePosition*>& liste, UINT& nombre, UINT n);
    NCConsult::RecordMouvementGroupe* Emet(int type, NCListeTabFixe<NCMachinePosition*>& liste, UINT n,
                                           NCMachineFlag& flags, NCListeTabFixe<NCMachinePosition*>* secondes);

    NCConsult::ListeRecords* m_pListe;
    NCListeTabFixe<NCMachinePosition*> m_points{50};
    NCListeTabFixe<NCMachinePosition*> m_points2{50};
    NCListeTabFixe<NCMachinePosition*> m_points3{50};
    UINT m_nPoints = 0;
    UINT m_nPoints2 = 0;
    UINT m_nPoints3 = 0;
    NCMachineFlag m_mouvants;
    NCMachineFlag m_macros;
    int m_nValeur = 0;
    NCMachinePosition m_positionCourante;
    NCMachinePosition m_positionDepart;
    NCMachineMove* m_pMachine;
    int m_nProgramme = 0;
    int m_nLigne = 0;
    bool m_bProgrammeLigne = false;
};

// Register records (kind 5) for a store without trajectory: whenever registers of the two
// positions differ, one record for the three registers from there (at most the last three),
// carrying their values in a; the two following registers are then passed over.
void EmetRegistres(NCConsult::ListeRecords* liste, const NCMachinePosition& de, const NCMachinePosition& a, int flag);
