/*
 * Resets a channel's run statistics, counts its circular records and writes a short report. Ecrit
 * prints only the fourth counter and the record size, so both must be filled beforehand.
 */
#include "machine/records/NCStatistiqueCanal.h"

#include <cstdio>

#include "machine/records/ListeRecords.h"
#include "platform/win32/FichierSortie.h"
#include "services/application/CrochetsApplication.h"

void NCStatistiqueCanal::RAZ()
{
    m_nErreurs = 0;
    m_nErreurs2 = 0;
    m_outils.Vide();
    // The array has no initialiser in the class: the constructor's call to RAZ gives it defined
    // values.
    for (int& c : m_compteurs) c = -1;
    m_nAppelsMacro = -1;
    m_nCirculaires = 0;
    m_nPointsCirculaires = 0;
    m_fTempsDecodage = 0.0f;
    m_fTempsMacro = 0.0f;
    m_fTempsFiltre = 0.0f;
}

void NCStatistiqueCanal::CompteCirculaires(NCConsult::ListeRecords& liste)
{
    // Restarting from zero lets a repeated call replace the totals; circles of 10 and 20 steps
    // give 2 and 30.
    m_nCirculaires = 0;
    m_nPointsCirculaires = 0;
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        const NCConsult::Record* r = liste.GetRecord(i);
        if (r->GetType() != NCConsult::CIRCULAIRE) continue;
        ++m_nCirculaires;
        m_nPointsCirculaires += int(r->GetNombrePas());
    }
}

bool NCStatistiqueCanal::Ecrit(const char* nomFichier) const
{
    FichierSortie f;
    if (f.Ouvre(nomFichier)) {
        std::fprintf(f.GetFlux(), "\nStatistique records\n\n\n\nnombre records : %d\ntaille records : %d\n",
                     m_compteurs[3], m_nTailleRecords);
        if (f.Termine()) return true;
    }
    SignaleEchecEcriture(nomFichier, f.GetErreur());
    return false;
}
