#pragma once
// The display-step record of a run: the flags and counters with which the engine's display
// step (NCIterateurSimu::Pas) and the stepping loops decide when a step point is reached and
// when the views are due. Used only by the thread that owns it.
#include <cstdint>

#include "machine/records/Indice.h"

class NCAffichageParam;

class NCEtatPas {
public:
    explicit NCEtatPas(NCAffichageParam* affichage);

    void Init(float temps);
    // Notes whether the record at the position is a useful point and a step record.
    void NoteEvenement(const NCConsult::Indice& position);
    void NoteChangement(bool change, int programme, int ligne);
    bool IsAffichageDu();
    // Clears the refresh flags and the block changes; the steps and the time stay.
    void RAZ();
    // The position ends a display step at interpolation factor k.
    bool IsPointArret(const NCConsult::Indice& position, float k) const;
    // A motion, a set-up change (kinds 34 to 36) or a tool change.
    static bool IsRecordPas(const NCConsult::Indice& position);

    void SetPasFait() { m_bPasFait = true; }
    bool IsPasFait() const { return m_bPasFait; }
    bool IsInterpolation() const { return m_bInterpolation; }
    void SetInterpolation(bool oui) { m_bInterpolation = oui; }
    bool IsForce() const { return m_bForce; }
    void SetForce(bool oui) { m_bForce = oui; }
    float GetTemps() const { return m_fTemps; }
    void SetTemps(float temps) { m_fTemps = temps; }
    void SetPasTempsAtteint(bool oui) { m_bPasTempsAtteint = oui; }
    bool IsPasTempsAtteint() const { return m_bPasTempsAtteint; }
    uint32_t GetChangementsBloc() const { return m_nChangementsBloc; }
    uint32_t GetPas() const { return m_nPas; }
    void SetPas(uint32_t n) { m_nPas = n; }
    bool IsBlocChange() const { return m_bBlocChange; }
    int GetProgramme() const { return m_nProgramme; }
    int GetLigne() const { return m_nLigne; }
    NCAffichageParam* GetAffichage() const { return m_pAffichage; }

private:
    bool m_bInterpolation = false;
    bool m_bForce = false;
    float m_fTemps = 0.0f;
    bool m_bPasFait = false;
    bool m_bPasTempsAtteint = false;
    uint32_t m_nChangementsBloc = 0;
    uint32_t m_nPas = 0;
    bool m_bBlocChange = false;
    int m_nProgramme = 0;
    int m_nLigne = 0;
    bool m_bUtile = false;
    bool m_bRecordPas = false;
    NCAffichageParam* m_pAffichage;
};
