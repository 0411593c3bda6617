/*
 * Recognises turning plans and readies the turning sections of a tool for one move. The scan looks
 * for a tool change whose tool is of the turning family. The preparation closes the tool's outline
 * into a section, sweeps it between the two ends of the move and cuts the swept region once for
 * each side. The stored sections are emptied first, so every early return leaves the tool without
 * any.
 */
#include <vector>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/sweep/ZBBalayageTour.h"
#include "geometry/profiles/NCProfil2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

bool NCIterateurSimuZb::IsPlanTournage() const
{
    for (UINT i = 0; m_pListe && i < m_pListe->GetNombre(); ++i) {
        const NCConsult::Record* r = m_pListe->GetRecord(i);
        if (r->GetType() != NCConsult::CHG_TOOL) continue;
        const NCOutilLibElement* element = static_cast<const NCConsult::RecordChgTool*>(r)->m_pOutil;
        const NCOutil* outil = element ? element->GetOutil() : nullptr;
        if (outil && outil->GetFamille() == NCOutil::FAMILLE_Tournage) return true;
    }
    return false;
}

void NCIterateurSimuZb::PrepareTournage(Outil& outil, const NCMvtTool& mvt, bool rapide, bool pieceTournante)
{
    for (std::vector<float>& s : outil.sectionsTour) s.clear();
    // A turning tool removes material only where the part turns.
    if (!pieceTournante) return;
    const NCProfilEvolue* profil = outil.outil ? outil.outil->GetProfilOutil() : nullptr;
    if (!profil) return;
    NCProfil2D section, region;
    if (!SectionOutilFermee(*profil, *outil.outil, mvt.GetRepereFin(), section)) return;
    NCVecteur2D a, b;
    PositionsTour(mvt.GetRepereDebut().GetOrigine(), mvt.GetRepereFin().GetOrigine(), a, b);
    if (!BalaieSectionTour(section, a, b, rapide, 0.001f, region)) return;
    std::vector<float> points;
    UINT n = region.GetNombre();
    // The sweep may end on its first point again; five points whose last equals the first leave n
    // at 4 and give eight floats. Testing n first keeps n - 1 from wrapping on an empty region.
    if (n >= 2 && region.At(0).x == region.At(n - 1).x && region.At(0).y == region.At(n - 1).y) --n;
    for (UINT i = 0; i < n; ++i) {
        points.push_back(region.At(i).x);
        points.push_back(region.At(i).y);
    }
    outil.sectionsTour[0] = ZBCoupeSection(points, 1);
    outil.sectionsTour[1] = ZBCoupeSection(points, -1);
}
