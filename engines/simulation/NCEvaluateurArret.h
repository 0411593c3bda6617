#pragma once
// The stop evaluator of a run: armed before the run and after every pause from the stop
// settings of the simulation element (NCArretParam) and the program text views, and asked
// before every display step whether the run must stop there. The reason goes into the
// thread's status text. It also holds the run's alarm counter and the volume-limit record.
#include <vector>

#include "engines/simulation/NCPointArret.h"
#include "machine/records/Indice.h"
#include "platform/mfc/CString.h"

class NCArretParam;
class NCEtat;
class NCVueProgramme;

class NCEvaluateurArret {
public:
    explicit NCEvaluateurArret(NCArretParam* parametres = nullptr) : m_pParametres(parametres) {}

    void SetParametres(NCArretParam* parametres) { m_pParametres = parametres; }
    NCArretParam* GetParametres() const { return m_pParametres; }

    // Rebuilds the stop points from the views (in the document's order); without a position,
    // a full reset of the run's counters first. Nothing more when stop points are off.
    void Arme(const NCConsult::Indice* position, bool arrets, const std::vector<NCVueProgramme*>& vues);
    // True when the run stops at the position; the reason in texte (when given).
    bool Evalue(const NCConsult::Indice& position, NCEtat& etat, CString* texte,
                const std::vector<NCVueProgramme*>& vues);
    bool IsPasArret() const;

    int GetCompteurAlarme() const { return m_nCompteurAlarme; }
    void SetCompteurAlarme(int n) { m_nCompteurAlarme = n; }
    // A new tool reaching its rupture volume arms the volume stop; the same tool again does
    // not.
    void NoteVolumeLimite(int outil, float volume, float limite);
    bool IsVolumeAtteint() const { return m_bVolumeAtteint; }
    float GetVolumeEnleve() const { return m_fVolumeEnleve; }
    float GetVolumeRupture() const { return m_fVolumeRupture; }
    int GetOutilVolume() const { return m_nOutilVolume; }
    // The volume report of a volume-limit stop (volumes in cm3).
    CString RapportVolume() const;

    NCLiPointArret& GetPoints() { return m_points; }
    NCLiCoupleArret& GetCouples() { return m_couples; }
    bool IsPointsArretArmes() const { return m_bPointsArmes; }

private:
    NCArretParam* m_pParametres;
    NCLiPointArret m_points;
    NCLiCoupleArret m_couples;
    int m_nCompteurAlarme = 0;
    bool m_bPointsArmes = false;
    bool m_bMessageSansVue = false;
    float m_fVolumeEnleve = 0.0f;
    float m_fVolumeRupture = 0.0f;
    int m_nOutilVolume = -1;
    bool m_bVolumeAtteint = false;
};
