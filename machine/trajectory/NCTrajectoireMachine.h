#pragma once
// The working area in which a move of one channel becomes machine positions before it
// becomes a motion record: the points of the move, an optional second position per point,
// the points the axis macros produce, the registers that move, and the record value (the
// motion code) copied into the records it emits. Each store of a running machine owns one.
// It also discretises circles, unwinds rotary registers and runs the axis macros of the
// machine elements through the channel's controller.
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "machine/state/NCMachineFlag.h"
#include "machine/state/NCMachinePosition.h"

class CUlvo;
class NCContexteCercle;
class NCMachineMove;
class NCMachineCanal;
class NCMachine;
namespace NCConsult {
class ListeRecords;
class Record;
class RecordMouvementGroupe;
} // namespace NCConsult

// What the trajectory asks of the channel's controller to run the axis macros (the
// controller sits above the machine and installs these). Without them, or without a
// controller, no macro runs.
struct NCFonctionsMacrosAxes {
    // The controller has a macro interpreter.
    bool (*interpreteur)(CUlvo* ulvo) = nullptr;
    // The controller's macro option value (lowest bit: macros for the principal axes).
    int (*option)(CUlvo* ulvo) = nullptr;
    // The controller's per-register table marks the controller axis (0-based).
    bool (*axeMarque)(CUlvo* ulvo, int axe) = nullptr;
    // Runs user macro b for one point, the previous and next positions given, the in-axis-macro
    // flag set while it runs and the call counter incremented afterwards; an integer exception
    // of the macro ends the run. The positions the macro recorded come back in order.
    void (*execute)(CUlvo* ulvo, int b, const NCMachinePosition& precedente, const NCMachinePosition& suivante,
                    std::vector<NCMachinePosition>& enregistrees) = nullptr;
    // The macros of an uncompensated move are done (the channel's programmed position has
    // followed p): the controller's machine position becomes p and it updates its state.
    void (*termine)(CUlvo* ulvo, const NCMachinePosition& p) = nullptr;
};

class NCTrajectoireMachine {
public:
    static void SetFonctionsMacrosAxes(const NCFonctionsMacrosAxes& fonctions);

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
    NCMachinePosition& GetPositionDepart() { return m_positionDepart; }
    // Fetches the controller on first need; the current and start positions become p.
    void SetPosition(const NCMachinePosition& p);
    // The channel's controller (fetched from the running machine on first need and kept).
    CUlvo* GetControleur();

    // A record of the kind appended to the store, with the trajectory's program and line.
    NCConsult::Record* CreeRecord(int type);
    // Record of the kind from list 1 and the moving registers, first values only.
    NCConsult::RecordMouvementGroupe* EmetMouvement(int type);
    // Kind 10 from list 1 (and list 2 as second values when it holds as many points); null
    // when list 1 is empty.
    NCConsult::RecordMouvementGroupe* EmetGroupe();
    // Lists 1 and 2 become the single points a and b, the axis macros run on them, and what
    // EmetGroupe (EmetGroupeCombine when a macro made points) emits from them is emitted.
    NCConsult::RecordMouvementGroupe* EmetPoint(const NCMachinePosition& a, const NCMachinePosition& b);
    // Kind 10 from list 3 and the macro registers, first values only; null when list 3 is empty.
    NCConsult::RecordMouvementGroupe* EmetGroupeMacros();
    // Kind 10 over the moving and macro registers: first values from list 1 (its last point
    // repeated past its end), second values from list 3; null when both are empty.
    NCConsult::RecordMouvementGroupe* EmetGroupeCombine();
    // Kind 9 with the circle of the context, values from the lists that hold points.
    NCConsult::RecordMouvementGroupe* EmetCirculaire(const NCContexteCercle& c);
    // The record EmetCirculaire makes from n points in lists 1 and 2 and none in list 3, its
    // values left for the caller to write in place of the lists' points.
    NCConsult::RecordMouvementGroupe* CreeCirculaire(const NCContexteCercle& c, UINT n);
    // An axis macro runs on the points of the move, its moving registers as they stand.
    bool IsMacroSurPoints();
    // Discretises the circular move within the channel's chordal tolerance (2 to 1000
    // segments), runs the axis macros when the move is not compensated, and emits it. Points
    // that are the circle's alone (no macro, no second values) are recorded by their circle;
    // list 1 then holds only its last point (at its place), the others are not computed.
    NCConsult::RecordMouvementGroupe* DecoupeCercle(const NCContexteCercle& c);
    // Kind 9 of list 1 cut from the circle alone, kept without its values; null when a
    // moving register is not one of the circle's.
    NCConsult::RecordMouvementGroupe* EmetCercleSeul(const NCContexteCercle& c);
    // Kind 11: the registers that differ moving, list 1 the single point a.
    NCConsult::RecordMouvementGroupe* EmetResetPosition(const NCMachinePosition& de, const NCMachinePosition& a);
    // The axis macros of the machine elements on the points (list 2 when it has points, else
    // list 1) into list 3; without a macro runner the current position only takes the last
    // point's moving registers.
    void AppliqueMacrosAxes();
    // Unwinds the rotary registers of p towards the reference by whole turns.
    void DerouleRotatifs(const NCMachinePosition& reference, NCMachinePosition& p) const;

private:
    // The number of segments of a circle: angle / acos((R - t) / R), kept within [2, 1000].
    static UINT NombreSegments(float angle, float rayon, float tolerance);
    // Register g, the first that carries an axis macro and moves (or is marked by the
    // controller when its option asks); its macro number is b. False when none.
    bool ChercheMacro(CUlvo* ulvo, UINT& b);
    // An axis macro runs on the points (a macro runner and a macro found, number b).
    bool MacroSurPoints(CUlvo* ulvo, UINT& b);
    // The registers of a record cut from circle c alone, as the table would list them, each
    // with the circle coordinate written last into it (m of them); false when a moving
    // register is not one of the circle's.
    bool RegistresCercle(const NCContexteCercle& c, int* registres, int* coordonnees, UINT& m) const;
    void Dimensionne(NCListeTabFixe<NCMachinePosition*>& liste, UINT& nombre, UINT n);
    // A list of positions read up to its count, its last point standing for the places past
    // its end; none when its count is 0.
    struct Points {
        NCListeTabFixe<NCMachinePosition*>* liste;
        UINT nombre;
        NCMachinePosition& Point(UINT j) { return **liste->Element(j < nombre ? j : nombre - 1); }
    };
    // Values of the registers r[0..m) of p, 0 past its count, into v.
    static void Ligne(float* v, const NCMachinePosition& p, const int* r, UINT m);
    // The record sized to the flagged registers and n points, then filled point by point
    // with the first values and, when that list has points, the second values.
    static void Remplit(NCConsult::RecordMouvementGroupe* r, const NCMachineFlag& flags, UINT n, Points premieres,
                        Points secondes);
    // The record's tables for the flagged registers and n points (second values when asked);
    // the number of registers.
    static UINT AlloueTables(NCConsult::RecordMouvementGroupe* r, const NCMachineFlag& flags, UINT n, bool secondes);
    NCConsult::RecordMouvementGroupe* Emet(int type, Points premieres, const NCMachineFlag& flags, Points secondes);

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
    NCMachineCanal* m_pCanal = nullptr;
    NCMachine* m_pDefinition = nullptr;
    CUlvo* m_pControleur = nullptr;
    bool m_bControleurCherche = false;
    NCMachinePosition m_positionTravail;
    NCMachinePosition m_positionReserve;
    std::vector<NCMachinePosition> m_enregistrees;
    int m_nProgramme = 0;
    int m_nLigne = 0;
    bool m_bProgrammeLigne = false;
};

// Register records (kind 5) for a store without trajectory: whenever registers of the two
// positions differ, one record for the three registers from there (at most the last three),
// carrying their values in a; the two following registers are then passed over. On a
// machine of fewer than three registers the record starts at register 0 and its values past
// the last register are 0; replay writes no register past the machine's.
void EmetRegistres(NCConsult::ListeRecords* liste, const NCMachinePosition& de, const NCMachinePosition& a, int flag);
