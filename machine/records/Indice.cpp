/*
 * Moves a cursor over a list of records, where a position is a record number and a sub-step inside
 * that record. Stepping goes through the sub-steps of a record before changing record, and longer
 * jumps work on a copy. A position with no record under it is treated as the end or beyond, so
 * most methods fetch the record first and handle null apart. Searches, line numbers and state
 * computation are passed to the list. A cursor without a list does not move and counts as being at
 * the end.
 */
#include "machine/records/Indice.h"

#include <cstdio>

#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsMouvement.h"

namespace NCConsult {

void Indice::LitValeur(const CString& texte)
{
    // Starting from the current values means a field missing from the text keeps its value: "12"
    // changes the record number and leaves the sub-step.
    int numero = int(m_nNumero), pas = int(m_nPas);
    std::sscanf(texte, "%d,%d", &numero, &pas);
    m_nNumero = UINT(numero);
    m_nPas = UINT(pas);
}

void Indice::EcritValeur(CString& texte) { texte.Format("%d,%d", int(m_nNumero), int(m_nPas)); }

Record* Indice::GetRecord() const { return m_pListe ? m_pListe->GetRecord(m_nNumero) : nullptr; }

bool Indice::IsFin() const
{
    if (!m_pListe) return true;
    const Indice& fin = m_pListe->GetFin();
    // The record number decides first; sub-steps count only within the same record.
    return m_nNumero > fin.m_nNumero || (m_nNumero == fin.m_nNumero && m_nPas >= fin.m_nPas);
}

float Indice::GetTemps() const
{
    if (!m_pListe) return 0.0f;
    const Record* r = GetRecord();
    UINT pas = m_nPas;
    if (!r) {
        // At or after the end: the last record, at most at its last sub-step.
        if (m_nNumero == 0 || m_pListe->GetNombre() == 0) return 0.0f;
        // With 10 records, number 10 gives record 9, and so does number 25.
        r = m_pListe->GetRecord(m_nNumero - 1 < m_pListe->GetNombre() ? m_nNumero - 1 : m_pListe->GetNombre() - 1);
    }
    if (pas >= r->GetNombrePas()) pas = r->GetNombrePas() - 1;
    return r->GetTemps(pas);
}

CString* Indice::GetTexte() const
{
    // Allocated for the caller, who must delete it.
    CString* texte = new CString;
    texte->Format("%d,%d", int(m_nNumero), int(m_nPas));
    return texte;
}

int Indice::GetLigne(int machine, int canal) const { return m_pListe ? m_pListe->GetLigne(*this, machine, canal) : 0; }

int Indice::GetProgramme(int machine, int canal) const
{
    return m_pListe ? m_pListe->GetProgramme(*this, machine, canal) : 0;
}

bool Indice::IsMouvement() const
{
    const Record* r = GetRecord();
    if (!r) return false;
    const int k = r->GetType();
    if (k == MOUVEMENT || k == MOUVEMENT_GLOBAL) return true;
    // Excluded by its type before the virtual call is asked, as in IsUtile.
    if (k == RESET_POSITION) return false;
    return r->IsMouvement();
}

bool Indice::IsUtile() const
{
    const Record* r = GetRecord();
    if (!r) return false;
    switch (r->GetType()) {
    case MOUVEMENT:
    case MOUVEMENT_NEUTRE: return static_cast<const RecordMouvement*>(r)->m_bUtile != 0;
    case MOUVEMENT_GLOBAL: return static_cast<const RecordMouvementGlobal*>(r)->m_bUtile != 0;
    default:
        // In a group record each sub-step has its own answer. The cast needs every motion kind not
        // handled above to derive from RecordMouvementGroupe. Records that are not motions count
        // as useful.
        if (r->IsMouvement() && r->GetType() != RESET_POSITION)
            return static_cast<const RecordMouvementGroupe*>(r)->IsUtile(m_nPas);
        return true;
    }
}

bool Indice::IsPositionArret() const
{
    const Record* r = GetRecord();
    if (!r) return false;
    return r->GetType() != MOUVEMENT_NEUTRE && r->GetType() != REGISTRE;
}

void Indice::Suivant()
{
    if (!m_pListe) return;
    const Record* r = GetRecord();
    if (!r) {
        *this = m_pListe->GetFin();
        return;
    }
    // The sub-step advances while the record has another one; after the last, the cursor goes to
    // the next record.
    if (m_nPas + 1 < r->GetNombrePas())
        ++m_nPas;
    else
        RecordSuivant();
}

void Indice::SuivantArret()
{
    if (!m_pListe) return;
    Suivant();
    SauteNeutres();
}

// Skips whole records, whatever their sub-steps. The end needs its own test, because
// IsPositionArret is also false where there is no record.
void Indice::SauteNeutres()
{
    if (!m_pListe) return;
    while (!IsFin() && !IsPositionArret()) RecordSuivant();
}

void Indice::Precedent()
{
    if (!m_pListe) return;
    if (GetRecord()) {
        if (m_nPas > 0) {
            --m_nPas;
            return;
        }
        if (m_nNumero == 0) return;
        --m_nNumero;
        // Going back enters the preceding record by its last sub-step, the reverse of Suivant. At
        // record 0, sub-step 0 the cursor stays put.
        m_nPas = GetRecord()->GetNombrePas() - 1;
        return;
    }
    if (*this == m_pListe->GetFin() && m_pListe->GetNombre() > 0)
        *this = m_pListe->GetFin().Moins(1);
    else
        Set(0, 0);
}

// Takes whole records off n until the rest fits in one. With records of 4 and 3 sub-steps, 3 steps
// from (0,2) use 2 to leave record 0, then 1 more to reach (1,1). Running out of records gives the
// list's end.
Indice Indice::Plus(UINT n) const
{
    Indice q = *this;
    if (!m_pListe) return q;
    while (n > 0) {
        const Record* r = q.GetRecord();
        if (!r) return m_pListe->GetFin();
        if (q.m_nPas + n < r->GetNombrePas()) {
            q.m_nPas += n;
            return q;
        }
        n -= r->GetNombrePas() - q.m_nPas;
        q.Set(q.m_nNumero + 1, 0);
    }
    return q;
}

Indice Indice::Moins(UINT n) const
{
    Indice q = *this;
    if (!m_pListe) return q;
    if (!q.GetRecord()) {
        q.Set(q.m_nNumero ? q.m_nNumero - 1 : 0, 0);
        return q;
    }
    while (n > 0) {
        if (q.m_nPas >= n) {
            q.m_nPas -= n;
            return q;
        }
        if (q.m_nNumero == 0) {
            q.Set(0, 0);
            return q;
        }
        // Leaving a record backwards costs its current sub-step plus one: 3 steps back from (1,1)
        // use 2 to reach (0,3), then 1 to reach (0,2). A count larger than what remains stops at
        // (0,0).
        n -= q.m_nPas + 1;
        --q.m_nNumero;
        q.m_nPas = q.GetRecord()->GetNombrePas() - 1;
    }
    return q;
}

void Indice::Recherche(int programme, int ligne, int machine, int canal)
{
    if (m_pListe) *this = m_pListe->Recherche(programme, ligne, machine, canal);
}

void Indice::CalculeEtat(NCEtat& etat) const
{
    if (m_pListe) m_pListe->CalculeEtat(*this, etat);
}

} // namespace NCConsult
