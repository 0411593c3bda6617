#pragma once
// A record store position held as plain values (Indice carries a virtual table): the
// compensation's look-ahead points are reset and copied by the thousand.
#include "machine/records/Indice.h"

struct NCIndicePlat {
    NCConsult::ListeRecords* liste = nullptr;
    UINT numero = 0;
    UINT pas = 0;

    NCIndicePlat() = default;
    NCIndicePlat(const NCConsult::Indice& i) : liste(i.GetListe()), numero(i.GetNumero()), pas(i.GetPas()) {}
    operator NCConsult::Indice() const { return NCConsult::Indice(liste, numero, pas); }

    NCConsult::Record* GetRecord() const { return NCConsult::Indice(*this).GetRecord(); }
    UINT GetPas() const { return pas; }
};
