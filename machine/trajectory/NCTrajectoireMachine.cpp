/*
 * Builds the motion records of one channel from lists of machine positions. A caller flags the
 * moving registers and fills list 1, with list 2 as optional second values; the axis macros may
 * then derive list 3, and an emit method appends a record to the store, laid out by flagged
 * register and point. Circles take their own path: they are cut into segments, passed through the
 * macros where these apply, then recorded either by their geometry alone or as a table. The
 * methods share the lists, flags and current position, so flags must be set before macros run or a
 * record is sized. The free function at the end writes register records with none of this state.
 */
#include "machine/trajectory/NCTrajectoireMachine.h"

#include <cmath>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/trajectory/NCContexteCercle.h"

namespace {

// One table shared by all trajectories, not one per channel. Its pointers start null, so each one
// is tested before it is called.
NCFonctionsMacrosAxes s_macros;

} // namespace

void NCContexteCercle::SetCanal(const NCEtatCanal& canal)
{
    // A principal axis may give a negative register; the circle code then leaves that axis out, so
    // these values must not be used as indices untested.
    for (int i = 0; i < 3; ++i) m_registres[i] = canal.m_triedrePrincipal.GetAxe(i);
    SetCercle(canal);
    // Circular records take their motion code from here, whereas the other grouped records take it
    // from the trajectory's own m_nValeur.
    m_nValeur = canal.m_nMouvement;
    m_compRayon = canal.m_compRayon;
}

void NCTrajectoireMachine::SetFonctionsMacrosAxes(const NCFonctionsMacrosAxes& fonctions) { s_macros = fonctions; }

// With a null store or a store without a machine, everything is sized to zero registers and the
// channel and definition stay null, which the other methods test for.
NCTrajectoireMachine::NCTrajectoireMachine(NCConsult::ListeRecords* liste)
    : m_pListe(liste), m_pMachine(liste ? liste->GetMachine() : nullptr)
{
    const UINT n = m_pMachine ? UINT(m_pMachine->GetNbRegistres()) : 0;
    m_mouvants.Vide();
    m_mouvants.Dimensionne(n);
    for (UINT r = 0; r < n; ++r) m_mouvants.Set(r, false);
    // Copied while every flag is false, which gives the macro flags the same size as the moving
    // flags.
    m_macros = m_mouvants;
    m_positionCourante.SetNbRegistres(n);
    m_positionDepart.SetNbRegistres(n);
    m_positionTravail.SetNbRegistres(n);
    m_positionReserve.SetNbRegistres(n);
    if (m_pMachine) {
        // Provisional: GetControleur fetches the channel again, because the store's number may be
        // set later.
        m_pCanal = m_pMachine->GetCanal(liste->GetNumeroCanal());
        m_pDefinition = m_pMachine->GetMachine();
    }
}

NCTrajectoireMachine::~NCTrajectoireMachine()
{
    // The lists own their positions. The loop runs over the stored places, not the counts in use,
    // since a count can be lower after Vide or a shorter move.
    for (NCListeTabFixe<NCMachinePosition*>* l : {&m_points, &m_points2, &m_points3})
        for (UINT i = 0; i < l->GetNombre(); ++i) delete *l->Element(i);
}

void NCTrajectoireMachine::Vide()
{
    // Only the counts go back to 0; the moving and macro flags keep their values, so the next move
    // has to set its own.
    m_nPoints = 0;
    m_nPoints2 = 0;
    m_nPoints3 = 0;
}

void NCTrajectoireMachine::Dimensionne(NCListeTabFixe<NCMachinePosition*>& liste, UINT& nombre, UINT n)
{
    // Places that never held a position get one sized to the machine; the others are reused.
    if (n <= liste.GetNombre()) {
        // Reused places still hold the values of an earlier move, so whoever asks for n points
        // must write each one that will be read.
        nombre = n;
        return;
    }
    const UINT registres = m_pMachine ? UINT(m_pMachine->GetNbRegistres()) : 0;
    // Only the missing places are created. With 4 stored and n = 6, places 4 and 5 are allocated
    // and 0 to 3 keep their positions, so references to those stay valid.
    for (UINT i = liste.GetNombre(); i < n; ++i) {
        NCMachinePosition* p = new NCMachinePosition;
        p->SetNbRegistres(registres);
        *liste.Element(i) = p;
    }
    nombre = n;
}

NCMachinePosition* NCTrajectoireMachine::AjoutePoint3()
{
    SetNbPoints3(m_nPoints3 + 1);
    return *m_points3.Element(m_nPoints3 - 1);
}

CUlvo* NCTrajectoireMachine::GetControleur()
{
    // The store's channel number is set after the store is made, so the lookup waits for the
    // first need.
    if (!m_bControleurCherche && m_pMachine) {
        m_pControleur = m_pMachine->GetUlvo(m_pListe->GetNumeroCanal());
        m_pCanal = m_pMachine->GetCanal(m_pListe->GetNumeroCanal());
        // Marked as done only once a controller is found, so a null result is looked up again at
        // the next call.
        m_bControleurCherche = m_pControleur != nullptr;
    }
    return m_pControleur;
}

void NCTrajectoireMachine::SetPosition(const NCMachinePosition& p)
{
    // Called for its effect: it refreshes the controller and channel pointers, and its result is
    // not needed here.
    GetControleur();
    m_positionCourante = p;
    m_positionDepart = p;
}

NCConsult::Record* NCTrajectoireMachine::CreeRecord(int type)
{
    NCConsult::Record* r = m_pListe->AjouteRecord(type);
    // The RecordsCanal table guards the cast: only the kinds it marks are treated as channel
    // records and given a program and line.
    if (m_bProgrammeLigne && NCConsult::RecordsCanal[type])
        static_cast<NCConsult::RecordCanal*>(r)->SetProgrammeLigne(m_nProgramme, m_nLigne);
    return r;
}

UINT NCTrajectoireMachine::AlloueTables(NCConsult::RecordMouvementGroupe* r, const NCMachineFlag& flags, UINT n,
                                        bool secondes)
{
    const bool* f = flags.GetElements();
    const UINT nf = flags.GetNombre();
    UINT m = 0;
    // The flags are counted first because the tables must be allocated before the register list
    // can be written. Flags {1,0,1,1} give m = 3 and registers 0, 2, 3, in ascending order, which
    // is also the column order of the values.
    for (UINT i = 0; i < nf; ++i) m += f[i] ? 1 : 0;
    if (secondes)
        r->AlloueDeuxTables(m, n);
    else
        r->Alloue(m, n);
    int* registres = r->GetRegistres();
    UINT k = 0;
    for (UINT i = 0; i < nf; ++i)
        if (f[i]) registres[k++] = int(i);
    return m;
}

void NCTrajectoireMachine::Ligne(float* v, const NCMachinePosition& p, const int* r, UINT m)
{
    const float* e = p.GetElements();
    const UINT np = p.GetNombre();
    // The unsigned comparison also turns a negative register into a huge number, so it yields 0
    // instead of reading before the array.
    for (UINT k = 0; k < m; ++k) v[k] = UINT(r[k]) < np ? e[r[k]] : 0.0f;
}

void NCTrajectoireMachine::Remplit(NCConsult::RecordMouvementGroupe* r, const NCMachineFlag& flags, UINT n,
                                   Points premieres, Points secondes)
{
    // Points::Point falls back on index nombre - 1, which would wrap round for an empty list, so
    // without first values the record gets no rows.
    if (premieres.nombre == 0) n = 0;
    const UINT m = AlloueTables(r, flags, n, secondes.nombre != 0);
    // The tables are fetched after AlloueTables, which creates them and fills in the register list
    // read here.
    const int* registres = r->GetRegistres();
    float* valeurs = r->GetValeurs();
    float* corrigees = secondes.nombre ? r->GetValeursCorrigees() : nullptr;
    for (UINT j = 0; j < n; ++j) {
        // Row j starts at j * m: with 3 registers, point 2 fills values 6 to 8. A list shorter
        // than n repeats its last point.
        Ligne(valeurs + size_t(j) * m, premieres.Point(j), registres, m);
        if (corrigees) Ligne(corrigees + size_t(j) * m, secondes.Point(j), registres, m);
    }
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::Emet(int type, Points premieres, const NCMachineFlag& flags,
                                                             Points secondes)
{
    auto* r = static_cast<NCConsult::RecordMouvementGroupe*>(CreeRecord(type));
    r->m_nG = m_nValeur;
    Remplit(r, flags, premieres.nombre, premieres, secondes);
    return r;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetMouvement(int type)
{
    return Emet(type, {&m_points, m_nPoints}, m_mouvants, {nullptr, 0});
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetGroupe()
{
    if (m_nPoints == 0) return nullptr;
    // Surplus points of list 2 are cut to the length of list 1; a shorter list 2 is dropped
    // altogether rather than padded.
    const Points secondes = m_nPoints2 >= m_nPoints ? Points{&m_points2, m_nPoints} : Points{nullptr, 0};
    return Emet(NCConsult::GROUPE, {&m_points, m_nPoints}, m_mouvants, secondes);
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetPoint(const NCMachinePosition& a,
                                                                  const NCMachinePosition& b)
{
    SetNbPoints(1);
    SetNbPoints2(1);
    NCMachinePosition& seconde = GetPoint2(0);
    seconde = b;
    NCMachinePosition& premiere = GetPoint(0);
    premiere = a;
    // List 2 now holds a point, so the macros work from b, not a. They add to list 3 only, and the
    // two references above remain valid because the lists hold pointers to positions.
    AppliqueMacrosAxes();
    if (m_nPoints3) return EmetGroupeCombine();
    // EmetGroupe of one point of each list: the record's two rows straight from them.
    auto* r = static_cast<NCConsult::RecordMouvementGroupe*>(CreeRecord(NCConsult::GROUPE));
    r->m_nG = m_nValeur;
    const UINT m = AlloueTables(r, m_mouvants, 1, true);
    Ligne(r->GetValeurs(), premiere, r->GetRegistres(), m);
    Ligne(r->GetValeursCorrigees(), seconde, r->GetRegistres(), m);
    return r;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetGroupeMacros()
{
    if (m_nPoints3 == 0) return nullptr;
    return Emet(NCConsult::GROUPE, {&m_points3, m_nPoints3}, m_macros, {nullptr, 0});
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetGroupeCombine()
{
    const UINT n = m_nPoints > m_nPoints3 ? m_nPoints : m_nPoints3;
    if (n == 0) return nullptr;
    // A copy, so that merging in the macro registers leaves the flags of the move as they were.
    NCMachineFlag registres(m_mouvants);
    for (UINT i = 0; i < m_macros.GetNombre(); ++i)
        if (m_macros.Get(i)) registres.Set(i, true);
    auto* r = static_cast<NCConsult::RecordMouvementGroupe*>(CreeRecord(NCConsult::GROUPE));
    r->m_nG = m_nValeur;
    // If list 1 is empty, list 3 supplies both first and second values. With 1 point in list 1 and
    // 3 in list 3, the record has three rows whose first values are all the same.
    const Points premieres = m_nPoints ? Points{&m_points, m_nPoints} : Points{&m_points3, m_nPoints3};
    Remplit(r, registres, n, premieres, {&m_points3, m_nPoints3});
    return r;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetCirculaire(const NCContexteCercle& c)
{
    // Which lists give the first and second values, and which registers are written.
    Points premieres{&m_points, m_nPoints};
    Points secondes{nullptr, 0};
    const NCMachineFlag* flags = &m_mouvants;
    // Once macros have made points, their flags replace the moving ones. List 3 becomes the second
    // values if the move had a list 2, and otherwise takes the place of list 1.
    if (m_nPoints3) {
        flags = &m_macros;
        if (m_nPoints2)
            secondes = {&m_points3, m_nPoints3};
        else
            premieres = {&m_points3, m_nPoints3};
    } else if (m_nPoints2) {
        secondes = {&m_points2, m_nPoints2};
    }
    const UINT n = premieres.nombre > secondes.nombre ? premieres.nombre : secondes.nombre;
    auto* r = static_cast<NCConsult::RecordMouvementCirculaire*>(CreeRecord(NCConsult::CIRCULAIRE));
    r->m_nG = c.m_nValeur;
    r->SetCercle(c);
    Remplit(r, *flags, n, premieres, secondes);
    return r;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::CreeCirculaire(const NCContexteCercle& c, UINT n)
{
    auto* r = static_cast<NCConsult::RecordMouvementCirculaire*>(CreeRecord(NCConsult::CIRCULAIRE));
    r->m_nG = c.m_nValeur;
    r->SetCercle(c);
    // Sized from the moving flags with both tables, so the caller must have set those flags before
    // the call and must write n rows in each table.
    AlloueTables(r, m_mouvants, n, true);
    return r;
}

bool NCTrajectoireMachine::IsMacroSurPoints()
{
    UINT b = 0;
    return MacroSurPoints(GetControleur(), b);
}

UINT NCTrajectoireMachine::NombreSegments(float angle, float rayon, float tolerance)
{
    // The quotient is taken as unsigned: an invalid one (negative, infinite, not a number)
    // gives the maximum.
    const double q = double(angle) / std::acos(double((rayon - tolerance) / rayon));
    // Written as a negated test because comparisons with NaN are false. A zero radius or one below
    // half the tolerance takes acos out of its domain and ends here with 1000 segments.
    if (!(q >= 0.0) || q > 1000.0) return 1000;
    const UINT s = UINT(q);
    return s < 2 ? 2 : s;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::DecoupeCercle(const NCContexteCercle& c)
{
    const float tolerance = m_pListe->GetTolerances() ? m_pListe->GetTolerances()->m_fDecoupageG2G3 : 0.01f;
    const UINT s = NombreSegments(c.m_fAngle, c.m_fRayon, tolerance);
    const NCDecoupeCercle decoupe(c, s);

    // Every point is the controller's current position with the three principal registers
    // on the circle; without a controller, the trajectory's current position.
    const NCMachinePosition* courante = nullptr;
    // GetControleur also refreshes m_pCanal, which the macro decision below reads.
    if (m_pMachine && GetControleur()) courante = m_pMachine->GetPositionControleur(m_pListe->GetNumeroCanal());
    if (!courante) courante = &m_positionCourante;

    // s segments have s + 1 ends, numbered 0 to s.
    SetNbPoints(s + 1);
    // The flags are rebuilt from the circle's registers before the macro search and
    // RegistresCercle, since both read them.
    for (UINT i = 0; i < m_mouvants.GetNombre(); ++i) m_mouvants.GetElements()[i] = false;
    for (int k = 0; k < 3; ++k)
        if (c.m_registres[k] >= 0) m_mouvants.Set(UINT(c.m_registres[k]), true);
    const bool macros = c.m_compRayon.IsCutcomSansEffet() || (m_pCanal && m_pCanal->IsMacrosAxes());
    // A record kept by its circle alone reads none of the points: only the last one is read
    // then (the current position takes it), unless an axis macro runs on the points.
    UINT b = 0, m = 0;
    int registres[3], coordonnees[3];
    // This must foresee exactly when EmetCercleSeul will succeed below. If it were true in another
    // case, EmetCirculaire would read points that were never computed. Points already in list 3
    // count only when the macros are not applied, because AppliqueMacrosAxes empties that list
    // first.
    const bool dernierSeul = m_nPoints2 == 0 && (macros ? !MacroSurPoints(GetControleur(), b) : m_nPoints3 == 0) &&
                             RegistresCercle(c, registres, coordonnees, m);
    for (UINT i = dernierSeul ? s : 0; i <= s; ++i) {
        NCMachinePosition& p = GetPoint(i);
        // The copy gives registers outside the circle their current value; only the principal ones
        // are then overwritten.
        p = *courante;
        const NCVecteur3D q = decoupe.Point(i);
        const float v[3] = {q.x, q.y, q.z};
        for (int k = 0; k < 3; ++k)
            if (c.m_registres[k] >= 0) p.Set(UINT(c.m_registres[k]), v[k]);
    }
    if (macros) AppliqueMacrosAxes();
    if (m_nPoints2 == 0 && m_nPoints3 == 0)
        if (NCConsult::RecordMouvementGroupe* r = EmetCercleSeul(c)) return r;
    return EmetCirculaire(c);
}

bool NCTrajectoireMachine::RegistresCercle(const NCContexteCercle& c, int* registres, int* coordonnees, UINT& m) const
{
    m = 0;
    for (UINT i = 0; i < m_mouvants.GetNombre(); ++i) {
        if (!m_mouvants.Get(i)) continue;
        // Both output arrays have three places, so a fourth moving register is refused before
        // anything is written past them.
        if (m == 3) return false;
        // Searched from the last coordinate down, because DecoupeCercle writes them in ascending
        // order and the last write wins. With registers {0, 1, 1}, register 1 holds coordinate 2,
        // not 1.
        int k = 2;
        while (k >= 0 && c.m_registres[k] != int(i)) --k;
        if (k < 0) return false;
        registres[m] = int(i);
        coordonnees[m++] = k;
    }
    return true;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetCercleSeul(const NCContexteCercle& c)
{
    // Any register other than the circle's keeps the table.
    int registres[3], coordonnees[3];
    UINT m = 0;
    // Checked before the record is created: CreeRecord appends to the store, so a refusal after it
    // would leave an extra record behind when DecoupeCercle goes on to EmetCirculaire.
    if (!RegistresCercle(c, registres, coordonnees, m)) return nullptr;
    auto* r = static_cast<NCConsult::RecordMouvementCirculaire*>(CreeRecord(NCConsult::CIRCULAIRE));
    r->m_nG = c.m_nValeur;
    r->SetCercle(c);
    r->AlloueCercle(registres, coordonnees, m, m_nPoints);
    return r;
}

NCConsult::RecordMouvementGroupe* NCTrajectoireMachine::EmetResetPosition(const NCMachinePosition& de,
                                                                          const NCMachinePosition& a)
{
    NCMachinePosition depart(de);
    // Replaces the moving flags of any earlier move; the record's columns follow from them.
    m_mouvants.MarqueDifferences(a, depart, 0.0f);
    SetNbPoints(1);
    GetPoint(0) = a;
    return EmetMouvement(NCConsult::RESET_POSITION);
}

bool NCTrajectoireMachine::ChercheMacro(CUlvo* ulvo, UINT& b)
{
    // Also covers a missing machine, as the definition is only set along with it, so m_pMachine
    // can be used below.
    if (!m_pDefinition) return false;
    const bool principaux = s_macros.option && (s_macros.option(ulvo) & 1);
    const UINT n = UINT(m_pDefinition->GetNbRegistres());
    for (UINT g = 0; g < n; ++g) {
        // A register that does not move can still count when the option's lowest bit is set and
        // the controller marks its axis.
        bool concerne = m_mouvants.Get(g);
        if (!concerne && principaux && s_macros.axeMarque) {
            const int axe = m_pMachine->GetRegistreAxe(m_pListe->GetNumeroCanal(), int(g));
            concerne = axe >= 0 && s_macros.axeMarque(ulvo, axe);
        }
        if (!concerne) continue;
        const NCMachineEntite* e = m_pDefinition->GetEntiteRegistre(int(g));
        // A register without a macro number does not end the search. If registers 0 and 2 move and
        // only 2 has a number, that one is returned; if both have one, register 0 wins and the
        // other macro is not run.
        if (e && e->GetCallMu() != 0) {
            b = e->GetCallMu();
            return true;
        }
    }
    return false;
}

bool NCTrajectoireMachine::MacroSurPoints(CUlvo* ulvo, UINT& b)
{
    // Both the interpreter test and the execute function must be installed, so a true result means
    // execute can be called.
    const bool interpreteur = ulvo && s_macros.interpreteur && s_macros.execute && s_macros.interpreteur(ulvo);
    return interpreteur && ChercheMacro(ulvo, b);
}

void NCTrajectoireMachine::AppliqueMacrosAxes()
{
    CUlvo* ulvo = GetControleur();
    if (ulvo) {
        // Restarts from the controller's own position, so the first macro call gets the real
        // previous point. If there is none, the stored positions stay.
        if (const NCMachinePosition* p = m_pMachine->GetPositionControleur(m_pListe->GetNumeroCanal())) {
            m_positionCourante = *p;
            m_positionDepart = *p;
        }
    }
    // Cleared even when no macro will run: callers take an empty list 3 as the sign that none did.
    m_nPoints3 = 0;
    for (UINT i = 0; i < m_macros.GetNombre(); ++i) m_macros.GetElements()[i] = false;

    const bool secondes = m_nPoints2 != 0;
    const UINT n = secondes ? m_nPoints2 : m_nPoints;
    auto point = [&](UINT j) -> NCMachinePosition& { return secondes ? GetPoint2(j) : GetPoint(j); };
    UINT b = 0;
    if (MacroSurPoints(ulvo, b)) {
        for (UINT j = 0; j < n; ++j) {
            m_positionTravail = point(j);
            // The registers of the move are flagged even if the macro leaves them unchanged, so
            // the record keeps their columns.
            for (UINT i = 0; i < m_mouvants.GetNombre(); ++i)
                if (m_mouvants.Get(i)) m_macros.Set(i, true);
            m_enregistrees.clear();
            s_macros.execute(ulvo, int(b), m_positionCourante, m_positionTravail, m_enregistrees);
            // A macro that recorded nothing leaves the planned point in force, so every input
            // point yields at least one point in list 3.
            if (m_enregistrees.empty()) {
                *AjoutePoint3() = m_positionTravail;
                m_positionCourante = m_positionTravail;
                continue;
            }
            for (NCMachinePosition& q : m_enregistrees) {
                // Unwound before the comparison, so that a rotary value a whole turn away is not
                // taken for a movement.
                DerouleRotatifs(m_positionCourante, q);
                for (UINT i = 0; i < q.GetNombre(); ++i)
                    if (q.Get(i) != m_positionCourante.Get(i)) m_macros.Set(i, true);
                *AjoutePoint3() = q;
                // Each recorded point becomes the reference for the next one and, after the last,
                // the previous position of the next macro call.
                m_positionCourante = q;
            }
        }
        NCEtatCanal* canal = m_pMachine->GetEtatCanalCourant(m_pListe->GetNumeroCanal());
        // With compensation in effect, neither the programmed position nor the controller is
        // updated here.
        if (canal && !canal->m_compRayon.IsCutcomSansEffet()) return;
        // The programmed position must follow before termine runs, which relies on it. Without a
        // channel state this step is skipped but termine is still called.
        if (canal) m_pMachine->MachineVersProgramme(m_positionCourante, canal->m_position, *canal);
        if (s_macros.termine) s_macros.termine(ulvo, m_positionCourante);
        return;
    }
    // No macro ran. An empty list has no last point, and n - 1 would wrap round.
    if (n == 0) return;
    const NCMachinePosition& dernier = point(n - 1);
    for (UINT i = 0; i < m_mouvants.GetNombre(); ++i)
        if (m_mouvants.Get(i)) m_positionCourante.Set(i, dernier.Get(i));
}

void NCTrajectoireMachine::DerouleRotatifs(const NCMachinePosition& reference, NCMachinePosition& p) const
{
    // Each rotary register moves by whole turns to the value nearest the reference: with reference
    // 350, 10 becomes 370. The strict comparisons leave a tie alone, so 180 against 0 stays 180
    // and the two loops cannot undo each other.
    for (UINT i = 0; i < p.GetNombre(); ++i) {
        if (!m_pListe->IsRegistreRotatif(i)) continue;
        long double v = p.Get(i);
        const long double r = reference.Get(i);
        while (std::fabs(v - 360 - r) < std::fabs(v - r)) v -= 360;
        while (std::fabs(v + 360 - r) < std::fabs(v - r)) v += 360;
        p.Set(i, float(v));
    }
}

void EmetRegistres(NCConsult::ListeRecords* liste, const NCMachinePosition& de, const NCMachinePosition& a, int flag)
{
    const UINT n = de.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        // Exact comparison: the slightest difference produces a record.
        if (de.Get(i) == a.Get(i)) continue;
        UINT c = i;
        // Shifts the window back so that it ends on the last register. With 5 registers and a
        // difference at 4, the record starts at 2 and carries 2, 3 and 4; the unchanged ones are
        // simply rewritten with their value in a.
        if (c + 3 > n) c = n >= 3 ? n - 3 : 0;
        auto* r = static_cast<NCConsult::RecordRegistre*>(liste->AjouteRecord(NCConsult::REGISTRE));
        r->m_nRegistre = c;
        for (UINT k = 0; k < 3; ++k) r->m_valeurs[k] = c + k < n ? a.Get(c + k) : 0.0f;
        r->m_bCorrigeSeul = static_cast<unsigned char>(flag);
        // Together with the loop's own increment this resumes at i + 3. Registers i + 1 and i + 2
        // are already in the record, even when its start was shifted back.
        i += 2;
    }
}
