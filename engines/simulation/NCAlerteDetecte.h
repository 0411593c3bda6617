#pragma once
// Alerts detected during a run, each with where it happened: machine, channel, NC block
// (line and program) and the record position. A step's alerts are
// gathered in a table of the step and merged into the run's table, so an alert that repeats
// at later steps is kept once, with the position of its first occurrence.
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

class NCAlerteParam;

// The alert kind (0 to 10) from the reported detections, the first one set in their order.
int GetTypeAlerte(const NCAlerteParam& alertes);

class NCAlerteDetecte {
public:
    NCAlerteDetecte() = default;
    NCAlerteDetecte(int machine, int canal, int objet, int tete)
        : m_nMachine(machine), m_nCanal(canal), m_nObjet(objet), m_nTete(tete)
    {
    }

    void Set(int machine, int canal, int objet, int tete, int ligne, int programme, const CString& position,
             const NCAlerteParam& alertes);
    void Vide();
    void SetLigneProgramme(int ligne, int programme)
    {
        m_nLigne = ligne;
        m_nProgramme = programme;
    }
    void VideLigneProgramme() { m_nLigne = m_nProgramme = -1; }
    // The first seven members; the position is not compared.
    bool operator==(const NCAlerteDetecte& autre) const;

    int m_nMachine = 0;
    int m_nCanal = 0;
    int m_nObjet = 0;
    int m_nTete = 0;
    int m_nLigne = -1;
    int m_nProgramme = -1;
    int m_nType = 0;
    CString m_sPosition;
};

class NCTabAlerteDetecte : public NCListeTabFixe<NCAlerteDetecte> {
public:
    NCTabAlerteDetecte() : NCListeTabFixe<NCAlerteDetecte>(100) {}

    void Ajoute(int machine, int canal, int objet, int tete, int ligne, int programme, const CString& position,
                const NCAlerteParam& alertes);
    // The first equal alert of the table, null for none (or a null or empty table).
    static NCAlerteDetecte* Cherche(const NCAlerteDetecte& alerte, NCTabAlerteDetecte* table);
    // The alerts of the step that the run does not hold, copied into nouvelles (emptied
    // first); true when there is one.
    static bool ExtraitNouvelles(NCTabAlerteDetecte& etape, NCTabAlerteDetecte& course, NCTabAlerteDetecte& nouvelles);
    static void AjouteTout(NCTabAlerteDetecte& de, NCTabAlerteDetecte& vers);
};
