#include <vector>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/sweep/ZBBalayageTour.h"
#include "geometry/profiles/NCProfil2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilTournage.h"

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
    const NCProfilEvolue* profil = outil.outil ? outil.outil->GetProfilOutil() : nullptr;
    if (!profil) return;
    NCProfil2D section, region;
    if (!SectionOutilFermee(*profil, *outil.outil, mvt.GetRepereFin(), section)) return;
    NCVecteur2D a, b;
    PositionsTour(mvt.GetRepereDebut().GetOrigine(), mvt.GetRepereFin().GetOrigine(), a, b);
    if (!BalaieSectionTour(section, a, b, rapide, 0.001f, region)) return;
    std::vector<float> points;
    UINT n = region.GetNombre();
    if (n >= 2 && region.At(0).x == region.At(n - 1).x && region.At(0).y == region.At(n - 1).y) --n;
    for (UINT i = 0; i < n; ++i) {
        points.push_back(region.At(i).x);
        points.push_back(region.At(i).y);
    }
    const auto* insert = dynamic_cast<const NCOutilTournage*>(outil.outil);
    outil.prisme = !pieceTournante && insert;
    if (!outil.prisme) {
        outil.sectionsTour[0] = ZBCoupeSection(points, 1);
        outil.sectionsTour[1] = ZBCoupeSection(points, -1);
        return;
    }
    // The plane through the axis and the tool's origin, in the grids' space; the insert's
    // thickness along the tool's Y.
    outil.sectionsTour[0] = points;
    const NCVecteur3D o = mvt.GetRepereFin().GetOrigine();
    NCVecteur3D radial(o.x, o.y, 0.0f);
    if (radial.Normalise() != 0) radial = mvt.GetRepereFin().GetAxeX();
    const float epaisseur = insert->IsVueInverse() ? -insert->GetEpaisseur() : insert->GetEpaisseur();
    const NCVecteur3D origine = m_repereBrut.TransformePoint(NCVecteur3D(0, 0, 0));
    const NCVecteur3D ex = m_repereBrut.TourneVecteur(NCVecteur3D(0, 0, 1));
    const NCVecteur3D er = m_repereBrut.TourneVecteur(radial);
    const NCVecteur3D profondeur = m_repereBrut.TourneVecteur(mvt.GetRepereFin().GetAxeY() * epaisseur);
    const NCVecteur3D* vecteurs[4] = {&origine, &ex, &er, &profondeur};
    float* cibles[4] = {outil.planPrisme.origine, outil.planPrisme.ex, outil.planPrisme.er,
                        outil.planPrisme.profondeur};
    for (int i = 0; i < 4; ++i) {
        cibles[i][0] = vecteurs[i]->x;
        cibles[i][1] = vecteurs[i]->y;
        cibles[i][2] = vecteurs[i]->z;
    }
}
