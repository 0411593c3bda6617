#pragma once
// A position in a record store: a record by its sequence number and a sub-step within it.
// A small value: copied freely, owns nothing. Its text form is "%d,%d".
#include "core/files/NCObjetFile.h"
#include "platform/win32/WinTypes.h"

class NCEtat;

namespace NCConsult {

class ListeRecords;
class Record;

class Indice : public NCObjetFile {
public:
    Indice() = default;
    Indice(ListeRecords* liste, UINT numero, UINT pas) : m_pListe(liste), m_nNumero(numero), m_nPas(pas) {}

    // Sequence number and sub-step from the text form; the store stays.
    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;

    bool operator==(const Indice& autre) const { return m_nNumero == autre.m_nNumero && m_nPas == autre.m_nPas; }
    bool operator!=(const Indice& autre) const { return !(*this == autre); }
    bool operator<(const Indice& autre) const
    {
        return m_nNumero < autre.m_nNumero || (m_nNumero == autre.m_nNumero && m_nPas < autre.m_nPas);
    }
    bool operator>(const Indice& autre) const { return autre < *this; }
    bool operator<=(const Indice& autre) const { return !(autre < *this); }
    bool operator>=(const Indice& autre) const { return !(*this < autre); }

    ListeRecords* GetListe() const { return m_pListe; }
    void SetListe(ListeRecords* liste) { m_pListe = liste; }
    UINT GetNumero() const { return m_nNumero; }
    UINT GetPas() const { return m_nPas; }
    void Set(UINT numero, UINT pas)
    {
        m_nNumero = numero;
        m_nPas = pas;
    }

    // The record at the cursor; null at or after the end (or without a store).
    Record* GetRecord() const;
    // At or after the store's end.
    bool IsFin() const;
    // Simulated time at the cursor.
    float GetTemps() const;
    // A new text holding the text form.
    CString* GetTexte() const;
    int GetLigne(int machine, int canal) const;
    int GetProgramme(int machine, int canal) const;

    // Tests on the record at the cursor; a cursor at the end answers false, true and false.
    bool IsMouvement() const;
    bool IsUtile() const;
    bool IsPositionArret() const;

    void Suivant();
    void SuivantArret();
    void RecordSuivant() { ++m_nNumero, m_nPas = 0; }
    void SauteNeutres();
    void Precedent();
    Indice Plus(UINT n) const;
    Indice Moins(UINT n) const;
    void Recherche(int programme, int ligne, int machine, int canal);

    // Rebuilds the state at the cursor.
    void CalculeEtat(NCEtat& etat) const;

private:
    ListeRecords* m_pListe = nullptr;
    UINT m_nNumero = 0;
    UINT m_nPas = 0;
};

} // namespace NCConsult
