#pragma once
// Designation of one assembly of a library: its number from 0 in library order. A number at
// or past the count designates none. Callers pass the number, 1 and 0.
struct NCOutilIndice {
    int m_nNumero = 0;
    unsigned char m_bDefini = 1;
    int m_nReserve = 0;

    NCOutilIndice(int numero = 0, unsigned char defini = 1, int reserve = 0)
        : m_nNumero(numero), m_bDefini(defini), m_nReserve(reserve)
    {
    }
};
