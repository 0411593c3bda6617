/*
 * Reduces the detections an alert reports to one kind number and stores it with the place it
 * occurred in tables that can be searched and merged. Equality between alerts drives the
 * searching: ExtraitNouvelles picks out the step's alerts that have no equal in the run's table,
 * while AjouteTout appends without looking. The extraction therefore has to come before the step
 * is merged into the run, since afterwards nothing of the step would count as new.
 */
#include "engines/simulation/NCAlerteDetecte.h"

#include "scene/settings/NCAlerteParam.h"

int GetTypeAlerte(const NCAlerteParam& a)
{
    typedef NCAlerteParam P;
    // Detections in their order of precedence and the kind each gives.
    static constexpr int ordre[][2] = {
        {P::DETECTION_CADENCE, 3},     {P::DETECTION_BROCHE, 1},       {P::DETECTION_RAPIDE, 2},
        {P::DETECTION_NON_COUPANT, 4}, {P::DETECTION_ATTACHEMENT, 5},  {P::DETECTION_BRIDE, 6},
        {P::DETECTION_VOLUME, 7},      {P::DETECTION_BRUT_DEPLACE, 8}, {P::DETECTION_BRIDE_DEPLACEE, 9},
        {P::DETECTION_LONGUEUR, 10},
    };
    // The first match wins, so the order of the rows matters: with both DETECTION_CADENCE and
    // DETECTION_BROCHE reported the result is 3, not 1.
    for (const auto& o : ordre)
        if (a.IsDetectionSignalee(o[0])) return o[1];
    return 0;
}

void NCAlerteDetecte::Set(int machine, int canal, int objet, int tete, int ligne, int programme,
                          const CString& position, const NCAlerteParam& alertes)
{
    m_nMachine = machine;
    m_nCanal = canal;
    m_nObjet = objet;
    m_nTete = tete;
    m_nLigne = ligne;
    m_nProgramme = programme;
    m_sPosition = position;
    m_nType = GetTypeAlerte(alertes);
}

void NCAlerteDetecte::Vide()
{
    // The machine, channel, object and head stay as they were; only what belongs to one occurrence
    // is reset.
    m_nType = 0;
    m_nLigne = m_nProgramme = -1;
    m_sPosition.Empty();
}

bool NCAlerteDetecte::operator==(const NCAlerteDetecte& b) const
{
    // The kind takes part, so one block that raises two kinds of alert gives two distinct entries.
    return m_nMachine == b.m_nMachine && m_nCanal == b.m_nCanal && m_nObjet == b.m_nObjet && m_nTete == b.m_nTete &&
           m_nLigne == b.m_nLigne && m_nProgramme == b.m_nProgramme && m_nType == b.m_nType;
}

void NCTabAlerteDetecte::Ajoute(int machine, int canal, int objet, int tete, int ligne, int programme,
                                const CString& position, const NCAlerteParam& alertes)
{
    AjouteElement()->Set(machine, canal, objet, tete, ligne, programme, position, alertes);
}

NCAlerteDetecte* NCTabAlerteDetecte::Cherche(const NCAlerteDetecte& alerte, NCTabAlerteDetecte* table)
{
    if (!table) return nullptr;
    for (UINT i = 0; i < table->GetNombre(); ++i)
        if (*table->Element(i) == alerte) return table->Element(i);
    return nullptr;
}

bool NCTabAlerteDetecte::ExtraitNouvelles(NCTabAlerteDetecte& etape, NCTabAlerteDetecte& course,
                                          NCTabAlerteDetecte& nouvelles)
{
    nouvelles.Vide();
    for (UINT i = 0; i < etape.GetNombre(); ++i) {
        const NCAlerteDetecte alerte = *etape.Element(i);
        // Only the run's table is searched, so two equal alerts within the step are both copied.
        if (!Cherche(alerte, &course)) *nouvelles.AjouteElement() = alerte;
    }
    return nouvelles.GetNombre() > 0;
}

void NCTabAlerteDetecte::AjouteTout(NCTabAlerteDetecte& de, NCTabAlerteDetecte& vers)
{
    for (UINT i = 0; i < de.GetNombre(); ++i) *vers.AjouteElement() = *de.Element(i);
}
