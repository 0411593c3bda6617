/*
 * Walks a cursor through the records of a plan's store, by line or by motion, and reports whether
 * it found a place to stop. The two line walks compare the program and line pair read for one
 * machine and channel: they leave the run of records that shares the starting pair, then look for
 * a step record as told by IsRecordPas. The motion walk goes record by record and stops on a wider
 * set of types. A cursor without a store gets false and does not move.
 */
#include "plan/current/PasGamme.h"

#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"

namespace {

using NCConsult::Indice;

struct Ligne {
    int programme = 0;
    int ligne = 0;
    bool operator==(const Ligne& autre) const { return programme == autre.programme && ligne == autre.ligne; }
    bool operator!=(const Ligne& autre) const { return !(*this == autre); }
};

Ligne LigneA(const Indice& x, int machine, int canal)
{
    return {x.GetProgramme(machine, canal), x.GetLigne(machine, canal)};
}

// GetFin lies past the last position, so one step back is needed to get a cursor that can still be
// read.
void DernierePosition(Indice& x)
{
    if (!x.GetListe()) return;
    x = x.GetListe()->GetFin();
    x.Precedent();
}

bool IsDebut(const Indice& x) { return x.GetNumero() == 0 && x.GetPas() == 0; }

bool IsDuCanal(const Indice& x, int machine, int canal)
{
    const NCConsult::Record* r = x.GetRecord();
    return r && r->IsCanal() && r->GetMachine() == machine && r->GetCanal() == canal;
}

// A position without a record gives -1, so callers compare types without a null test of their own.
int Type(const Indice& x)
{
    const NCConsult::Record* r = x.GetRecord();
    return r ? r->GetType() : -1;
}

} // namespace

bool IsRecordPas(const Indice& x)
{
    if (x.IsMouvement()) return true;
    const int k = Type(x);
    return k == NCConsult::CHG_TOOL || k == NCConsult::ELEMENT_MONTAGE || k == NCConsult::ELEMENT_DEMONTAGE ||
           k == NCConsult::ELEMENT_CHGPOS;
}

bool LigneSuivante(Indice& x, int machine, int canal, bool flag)
{
    if (!x.GetListe()) return false;
    const Ligne notee = LigneA(x, machine, canal);
    while (!x.IsFin() && LigneA(x, machine, canal) == notee) x.Suivant();
    if (x.IsFin()) {
        // There is no next line: the cursor returns to the last position rather than being left at
        // the end.
        DernierePosition(x);
        return false;
    }
    if (Type(x) == NCConsult::PROG_CALL) {
        x.Suivant();
        if (!flag)
            while (!x.IsFin() && x.GetProgramme(machine, canal) != notee.programme &&
                   x.GetLigne(machine, canal) != notee.ligne)
                x.Suivant();
    }
    if (x.IsFin()) {
        if (!flag) DernierePosition(x);
        return false;
    }
    const Ligne nouvelle = LigneA(x, machine, canal);
    // The mark starts on the line's first record, so a line without a step record still gives a
    // position. On a line of tool change, motion, motion and one other record, it ends on the
    // second motion.
    Indice marque = x;
    while (!x.IsFin() && LigneA(x, machine, canal) == nouvelle) {
        if (IsRecordPas(x) && (flag || IsDuCanal(x, machine, canal))) {
            marque = x;
            if (flag) marque.SauteNeutres();
        }
        x.Suivant();
    }
    x = marque;
    if (!flag) x.SauteNeutres();
    return !x.IsFin();
}

bool LignePrecedente(Indice& x, int machine, int canal, bool flag)
{
    if (!x.GetListe()) return false;
    const Ligne notee = LigneA(x, machine, canal);
    if (flag) {
        while (!x.IsFin() && !IsDebut(x) && LigneA(x, machine, canal) == notee) x.Precedent();
        while (!IsDebut(x) && !IsRecordPas(x)) x.Precedent();
        // Position 0 counts as nothing found, even if its record is a step record.
        if (IsDebut(x)) return false;
        if (Type(x) == NCConsult::PROG_RET) x.Precedent();
        return !IsDebut(x);
    }
    while (!IsDebut(x) && LigneA(x, machine, canal) == notee) x.Precedent();
    x.Suivant();
    if (Type(x) == NCConsult::PROG_RET) {
        x.Precedent();
        while (!IsDebut(x) && x.GetProgramme(machine, canal) != notee.programme &&
               x.GetLigne(machine, canal) != notee.ligne)
            x.Precedent();
    }
    if (!IsDebut(x)) {
        while (!IsDebut(x) && LigneA(x, machine, canal) == notee) x.Precedent();
        while (!IsDebut(x) && !IsRecordPas(x)) x.Precedent();
    }
    if (IsDebut(x)) return false;
    while (!IsDebut(x) && !IsRecordPas(x)) x.Precedent();
    return !IsDebut(x);
}

bool MouvementSuivant(Indice& x)
{
    if (!x.GetListe()) return false;
    for (;;) {
        // Moving comes before testing, so a repeated call goes on from the motion just found. On
        // false the cursor stays at the end.
        x.RecordSuivant();
        if (x.IsFin()) return false;
        if (x.IsMouvement()) return true;
        switch (Type(x)) {
        case NCConsult::CHG_TOOL:
        case NCConsult::HEAD:
        case NCConsult::MOTEUR:
        case NCConsult::ELEMENT_MONTAGE:
        case NCConsult::ELEMENT_DEMONTAGE:
        case NCConsult::ELEMENT_CHGPOS:
        case NCConsult::ACCESSOIRE_MONTAGE:
        case NCConsult::ACCESSOIRE_DEMONTAGE: return true;
        default: break;
        }
    }
}
