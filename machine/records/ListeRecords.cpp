/*
 * Keeps the ordered history of a run and answers questions about it. Records are made in the list
 * of their kind, while the sequence holds bare addresses, so a second store can list a record
 * without copying it. An append or an insertion changes the sequence first and then sets the end
 * cursor from the new count. The searches walk the sequence one record at a time, filtering by
 * kind, machine, channel or call number. Full sequence blocks can have several holders, so an
 * insertion first makes the blocks it writes its own.
 */
#include "machine/records/ListeRecords.h"

#include <cstdio>
#include <cstring>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListesType.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/trajectory/NCTrajectoireMachine.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"

namespace NCConsult {

// Called by Ajoute when no free entry is left. One allocation holds the 8-byte head, 256 entries
// of 6 bytes and 2 spare bytes, 1546 in total. The table keeps the address after the head, so
// freeing has to step back by 8.
void SequenceRecords::NouveauBloc()
{
    auto* brut = static_cast<unsigned char*>(::operator new(TAILLE_TETE + TAILLE_OCTETS_BLOC));
    unsigned char* bloc = brut + TAILLE_TETE;
    std::memset(bloc, 0, TAILLE_OCTETS_BLOC);
    Detenteurs(bloc) = 1;
    m_blocs.push_back(bloc);
    m_pLibre = bloc;
    m_nLibres = TAILLE_BLOC;
}

void SequenceRecords::Lache(unsigned char* bloc)
{
    // Decrement and test are one atomic step: of two holders letting go together, exactly one sees
    // zero and frees the block.
    if (__atomic_sub_fetch(&Detenteurs(bloc), 1u, __ATOMIC_ACQ_REL) == 0) ::operator delete(bloc - TAILLE_TETE);
}

void SequenceRecords::RendPrive(UINT b)
{
    unsigned char* bloc = m_blocs[b];
    if (__atomic_load_n(&Detenteurs(bloc), __ATOMIC_ACQUIRE) == 1) return;
    auto* brut = static_cast<unsigned char*>(::operator new(TAILLE_TETE + TAILLE_OCTETS_BLOC));
    unsigned char* copie = brut + TAILLE_TETE;
    std::memcpy(copie, bloc, TAILLE_OCTETS_BLOC);
    Detenteurs(copie) = 1;
    // A shared block is full, so m_pLibre, when it belongs to this block, stands just past the
    // last entry. It moves to the same offset in the copy, or it would point into a block this
    // sequence no longer holds.
    if (m_pLibre >= bloc && m_pLibre <= bloc + TAILLE_BLOC * TAILLE_ENTREE) m_pLibre = copie + (m_pLibre - bloc);
    m_blocs[b] = copie;
    // Let go last, since the copy above still reads it. If the other holder has released it
    // meanwhile, this call frees it.
    Lache(bloc);
}

void SequenceRecords::PartageDernierBloc(const SequenceRecords& autre)
{
    // m_nLibres is 0 in a non-empty sequence only between the append that fills a block and the
    // next one, so the comparison below runs at most once per 256 appends.
    if (&autre == this || m_nLibres != 0 || m_blocs.empty()) return;
    const size_t b = m_blocs.size() - 1;
    // The other block must be full: for b = 1, autre needs at least 512 entries. Ajoute writes
    // without checking the holders, so a block still being filled must not be shared.
    if (b >= autre.m_blocs.size() || autre.m_nNombre < (b + 1) * TAILLE_BLOC) return;
    unsigned char* sien = autre.m_blocs[b];
    unsigned char* mien = m_blocs[b];
    if (sien == mien || std::memcmp(sien, mien, TAILLE_BLOC * TAILLE_ENTREE) != 0) return;
    __atomic_add_fetch(&Detenteurs(sien), 1u, __ATOMIC_ACQ_REL);
    m_blocs[b] = sien;
    // m_nLibres stays 0, so the next append opens a new block instead of writing into the shared
    // one.
    m_pLibre = sien + TAILLE_BLOC * TAILLE_ENTREE;
    Lache(mien);
}

size_t SequenceRecords::GetTaille() const
{
    size_t taille = m_blocs.size() * sizeof(unsigned char*);
    // With two holders a block of 1546 bytes counts 773 in each sequence, and the two sizes add up
    // to the real memory.
    for (unsigned char* b : m_blocs)
        taille += (TAILLE_TETE + TAILLE_OCTETS_BLOC) / __atomic_load_n(&Detenteurs(b), __ATOMIC_ACQUIRE);
    return taille;
}

void SequenceRecords::InsereApres(UINT p, Record* r)
{
    if (p + 1 >= m_nNombre) {
        Ajoute(r);
        return;
    }
    // Every block from the insertion on is written: none of them is shared any more.
    for (UINT b = (p + 1) / TAILLE_BLOC; b < m_blocs.size(); ++b) RendPrive(b);
    // The last entry is doubled to gain a place, then the others move up from the top down so that
    // none is overwritten before it is copied. With 5 entries and p = 1, entry 4 goes to 5, 3 to
    // 4, 2 to 3, and r takes place 2.
    Ajoute(Get(m_nNombre - 1));
    for (UINT i = m_nNombre - 2; i > p + 1; --i) Ecrit(Entree(i), Get(i - 1));
    Ecrit(Entree(p + 1), r);
}

// Gives up the blocks only; the records they point to are not touched.
void SequenceRecords::Vide()
{
    for (unsigned char* b : m_blocs) Lache(b);
    m_blocs.clear();
    m_nNombre = 0;
    m_pLibre = nullptr;
    m_nLibres = 0;
}

ListeRecords::ListeRecords(NCMachineMove* machine)
{
    SetMachine(machine);
    Initialise();
    // Made last: the store it receives already has its lists, end cursor and passing buffer.
    if (machine) m_pTrajectoire = new NCTrajectoireMachine(this);
}

ListeRecords::ListeRecords() { Initialise(); }

void ListeRecords::Initialise()
{
    m_fin = Indice(this, 0, 0);
    for (int k = 0; k < NB_TYPES_RECORDS; ++k) m_listes[k] = CreeListeType(k);
    m_pPassant = new TamponPassant;
}

// Without a machine the tolerances stay null and IsRegistreRotatif answers false. The rotary flags
// are read once here and do not follow later changes of the machine.
void ListeRecords::SetMachine(NCMachineMove* machine)
{
    m_pMachine = machine;
    if (!machine) return;
    if (NCMachineCanal* canal = machine->GetCanal(0)) m_pTolerances = canal->GetTolerances();
    const UINT n = UINT(machine->GetNbRegistres());
    m_rotatifs.Vide();
    m_rotatifs.Dimensionne(n);
    // Rotary registers are those whose driving element has a rotary link.
    for (UINT r = 0; r < n; ++r) *m_rotatifs.Acces(r) = machine->GetMachine()->IsRotatif(int(r));
}

// Records appended by reference are not in these lists and stay with their owner. The sequence can
// be emptied after the lists because it never follows the addresses it holds.
ListeRecords::~ListeRecords()
{
    for (ListeTypeBase* l : m_listes) delete l;
    delete m_pPassant;
    delete m_pTrajectoire;
    delete m_pEtatsOptim;
    m_sequence.Vide();
}

void ListeRecords::Vide(int)
{
    for (ListeTypeBase* l : m_listes) l->VideRecords();
    m_sequence.Vide();
    // Saved states are tied to positions in the sequence just emptied, so they cannot outlive it.
    delete m_pEtatsOptim;
    m_pEtatsOptim = nullptr;
}

// The current time and the machine and channel numbers keep their values.
void ListeRecords::RAZCurseur()
{
    m_nCompteur = 1;
    m_fin = Indice(this, 0, 0);
    m_nLignePrincipale = 0;
    m_nNiveauAppel = 0;
    m_bFiltreFait = false;
}

// The casts hold because ListesType.cpp checks at compile time that channel kinds use a class
// derived from RecordCanal and machine kinds one derived from RecordMachine.
Record* ListeRecords::CreeRecord(int k)
{
    // The list made the record with its kind.
    Record* r = m_listes[k]->NouveauRecord();
    r->SetTemps(m_fTemps);
    if (RecordsCanal[k]) {
        RecordCanal* c = static_cast<RecordCanal*>(r);
        c->SetMachine(static_cast<unsigned char>(m_nMachine));
        c->SetCanal(static_cast<unsigned char>(m_nCanal));
        SourceRecord s;
        if (m_pMachine && m_bRechercheProgramme && m_pMachine->GetSourceControleur(m_nCanal, s)) {
            // The record keeps the controller's line less one: 12 is stored as 11.
            s.ligne -= 1;
            c->SetSourceRecord(s);
        }
    } else if (RecordsMachine[k]) {
        static_cast<RecordMachine*>(r)->SetMachine(static_cast<unsigned char>(m_nMachine));
    }
    return r;
}

Record* ListeRecords::AjouteRecord(int k)
{
    Record* r = CreeRecord(k);
    m_sequence.Ajoute(r);
    // The end cursor stands one past the last record: with records 0 to 2 it is (3, 0), where
    // GetRecord gives null.
    m_fin.Set(m_sequence.GetNombre(), 0);
    return r;
}

// The record enters the sequence but none of this store's lists, so emptying this store leaves it
// alive.
void ListeRecords::AjouteReference(Record* r, const ListeRecords& proprietaire)
{
    m_sequence.Ajoute(r);
    m_sequence.PartageDernierBloc(proprietaire.m_sequence);
    m_fin.Set(m_sequence.GetNombre(), 0);
}

// Records after p gain one in number. A cursor kept elsewhere does not follow: past p, it then
// designates the record before the one it had.
void ListeRecords::InsereRecord(UINT p, Record* r)
{
    m_sequence.InsereApres(p, r);
    m_fin.Set(m_sequence.GetNombre(), 0);
}

float ListeRecords::GetTempsFin() const
{
    // In an empty store the index GetNombre() - 1 wraps to the largest UINT, which GetRecord
    // answers with null.
    const Record* r = Dernier();
    return r ? r->GetTemps(r->GetNombrePas() - 1) : 0.0f;
}

bool ListeRecords::IsMouvement(const Record* r)
{
    return r->GetType() == MOUVEMENT || r->GetType() == MOUVEMENT_GLOBAL || r->IsMouvement();
}

UINT ListeRecords::GetTailleRecord(const Record* r) const
{
    const int k = r->GetType();
    if (k == CIRCULAIRE || k == GROUPE) {
        const RecordMouvementGroupe* g = static_cast<const RecordMouvementGroupe*>(r);
        return m_listes[k]->TailleRecord() + g->GetTailleTables();
    }
    return m_listes[k]->TailleRecord();
}

size_t ListeRecords::GetTailleMemoire() const
{
    size_t taille = sizeof(*this) + m_sequence.GetTaille();
    for (int k = 0; k < NB_TYPES_RECORDS; ++k) taille += m_listes[k]->TailleMemoire();
    for (UINT n = 0; n < GetNombre(); ++n) {
        const Record* r = GetRecord(n);
        if (r->GetType() == CIRCULAIRE || r->GetType() == GROUPE || r->GetType() == RESET_POSITION ||
            r->GetType() == PASSANT)
            taille += static_cast<const RecordMouvementGroupe*>(r)->GetTailleTables();
    }
    return taille;
}

namespace {

bool IsDuCanal(const Record* r, int machine, int canal)
{
    // The kind is tested first, as only channel kinds have a channel to read. The numbers are
    // narrowed as CreeRecord narrows them, so both sides compare alike.
    return RecordsCanal[r->GetType()] && r->GetMachine() == static_cast<unsigned char>(machine) &&
           r->GetCanal() == static_cast<unsigned char>(canal);
}

} // namespace

Indice ListeRecords::Recherche(int programme, int ligne, int machine, int canal)
{
    const UINT n = GetNombre();
    bool touche = false, repli = false, repliApres = false;
    UINT numero = 0, pas = 0, numeroRepli = 0;
    for (UINT i = 0; i < n; ++i) {
        const Record* r = GetRecord(i);
        if (!IsDuCanal(r, machine, canal)) continue;
        const RecordCanal* c = static_cast<const RecordCanal*>(r);
        if (c->GetProgramme() != programme) continue;
        const int l = c->GetLigne();
        if (touche && l > ligne) break;
        if (l == ligne) {
            touche = true;
            numero = i;
            // An ordinary motion is taken at its last sub-step, where it is complete.
            pas = r->IsMouvement() && !r->IsPassant() ? r->GetNombrePas() - 1 : 0;
        } else if (r->IsPassant() && l <= ligne && l + int(r->GetNombrePas()) > ligne) {
            touche = true;
            numero = i;
            pas = UINT(ligne - l);
        } else if (l < ligne) {
            repli = true;
            numeroRepli = i;
        } else if (!repliApres) {
            // The first record past the line becomes the fallback once.
            repliApres = true;
            repli = true;
            numeroRepli = i;
        }
    }
    if (!touche) return Indice(this, repli ? numeroRepli : 0, 0);
    Indice resultat(this, numero, pas);
    // Neutral motions and register records after the match are skipped, so the cursor may end up
    // at the store's end.
    while (!resultat.IsFin()) {
        const int k = resultat.GetRecord()->GetType();
        if (k != MOUVEMENT_NEUTRE && k != REGISTRE) break;
        resultat.RecordSuivant();
    }
    return resultat;
}

int ListeRecords::GetLigne(const Indice& indice, int machine, int canal) const
{
    if (indice.GetNumero() >= GetNombre()) return 0;
    // Visits the cursor's record and then the earlier ones down to 0; testing before the decrement
    // keeps the unsigned index from wrapping.
    for (UINT i = indice.GetNumero() + 1; i-- > 0;) {
        const Record* r = GetRecord(i);
        if (!IsDuCanal(r, machine, canal)) continue;
        const int l = static_cast<const RecordCanal*>(r)->GetLigne();
        return r->IsPassant() ? l + int(indice.GetPas()) : l;
    }
    return 0;
}

int ListeRecords::GetProgramme(const Indice& indice, int machine, int canal) const
{
    if (indice.GetNumero() >= GetNombre()) return 0;
    for (UINT i = indice.GetNumero() + 1; i-- > 0;) {
        const Record* r = GetRecord(i);
        if (IsDuCanal(r, machine, canal)) return static_cast<const RecordCanal*>(r)->GetProgramme();
    }
    return 0;
}

bool ListeRecords::EcritListe(const char* nomFichier, NCTab<int>* lignes)
{
    FichierSortie sortie;
    if (!sortie.OuvreCible(nomFichier)) return false;
    FILE* f = sortie.GetFlux();
    if (lignes) {
        lignes->Vide();
        lignes->Dimensionne(GetNombre());
    }
    int ligne = 0;
    CString texte;
    for (UINT n = 0; n < GetNombre(); ++n) {
        if (lignes) *lignes->AjouteElement() = ligne;
        ligne += GetRecord(n)->Ecrit(texte);
        std::fprintf(f, "[%u,0] : %s\n", n, texte.c_str());
    }
    return sortie.Termine();
}

int ListeRecords::GetNumeroAppelMax() const
{
    // A called program is known by the call number the controller gives it.
    int max = 0;
    for (UINT i = 0; i < GetNombre(); ++i) {
        const Record* r = GetRecord(i);
        if (r->GetType() != PROG_CALL) continue;
        const int n = static_cast<const RecordProgCall*>(r)->m_nAppel;
        if (n > max) max = n;
    }
    return max;
}

// The walk goes on after a match, so the last call wins, whereas GetRecordAppel returns the first.
void ListeRecords::ChercheAppel(int numero, int& programme, int& ligne) const
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        const Record* r = GetRecord(i);
        if (r->GetType() != PROG_CALL) continue;
        const RecordProgCall* c = static_cast<const RecordProgCall*>(r);
        if (c->m_nAppel != numero) continue;
        programme = c->GetProgramme();
        ligne = c->GetLigne();
    }
}

RecordProgCall* ListeRecords::GetRecordAppel(int numero) const
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        Record* r = GetRecord(i);
        if (r->GetType() == PROG_CALL && static_cast<RecordProgCall*>(r)->m_nAppel == numero)
            return static_cast<RecordProgCall*>(r);
    }
    return nullptr;
}

} // namespace NCConsult
