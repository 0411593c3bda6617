#include <vector>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/sweep/ZBBalayageTour.h"
#include "geometry/profiles/NCProfil2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/model/NCOutil.h"

void NCIterateurSimuZb::PrepareTournage(Outil& outil, const NCMvtTool& mvt, bool rapide)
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
    outil.sectionsTour[0] = ZBCoupeSection(points, 1);
    outil.sectionsTour[1] = ZBCoupeSection(points, -1);
}
