/*
 * Turns the tools of the loaded libraries into rows of the kernel tool table. The table is reset
 * first, then each usable tool gets a row, filled by its family and named with its number, pot,
 * library index and reference. Row numbers come from positions in the libraries, not from the
 * count of rows defined.
 */
#include "engines/zbuffer/tooltable/ZBOutilsLibrairies.h"

#include <cstdio>

#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"
#include "tools/kinds/NCOutilTourForet.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/NCOutilTournage.h"

namespace {

// Defines one row by the tool's family; false when the family defines nothing.
bool Definit(ZBEtatNoyau& k, int ligne, const NCOutilLibElement& element, const NCOutil& outil)
{
    const NCVecteur3D v = element.GetVecteurOutil();
    switch (outil.GetFamille()) {
    case NCOutil::FAMILLE_Fraisage: {
        const auto* fraise = dynamic_cast<const NCOutilFraisage*>(&outil);
        if (!fraise) return false;
        return ZBDefinitFraise(k, ligne, v.z, fraise->GetRayon(), fraise->GetRayonBout()) == 1;
    }
    case NCOutil::FAMILLE_Tournage: {
        // Drills are picked out first: they pass their own radius to the drill definition, while
        // other turning tools pass a nose radius.
        if (const auto* foret = dynamic_cast<const NCOutilTourForet*>(&outil))
            return ZBDefinitForet(k, ligne, foret->GetRayon(), v.x, v.y) == 1;
        const auto* tournage = dynamic_cast<const NCOutilTournage*>(&outil);
        if (!tournage) return false;
        ZBFixePositionBec(k, ligne, int(tournage->GetItn()));
        return ZBDefinitPlaquette(k, ligne, 20.0f, tournage->GetRayonBout(), v.x, v.y) == 1;
    }
    case 3:
    case 4:
    // These families pass fixed sizes and nose position 0; only the element's x and y vary, and 3
    // stands where an insert passes its nose radius.
    case 5: ZBFixePositionBec(k, ligne, 0); return ZBDefinitPlaquette(k, ligne, 20.0f, 3.0f, v.x, v.y) == 1;
    default: return false;
    }
}

} // namespace

int ZBDefinitOutilsLibrairies(ZBEtatNoyau& k, const std::vector<const NCOutilLib*>& librairies)
{
    ZBReinitialiseOutils(k);
    int definis = 0;
    int premiere = 0;
    for (size_t l = 0; l < librairies.size(); ++l) {
        const NCOutilLib* lib = librairies[l];
        if (!lib) continue;
        const std::vector<NCOutilLibElement*>& elements = lib->GetElements();
        for (size_t i = 0; i < elements.size(); ++i) {
            const NCOutilLibElement* element = elements[i];
            const NCOutil* outil = element ? element->GetOutil() : nullptr;
            if (!outil) continue;
            // Null entries still use up a row: after a first library of 3 elements, element 1 of
            // the second gets row 4.
            const int ligne = premiere + int(i);
            if (ligne >= ZB_NB_LIGNES_OUTILS) {
                char texte[400];
                std::snprintf(texte, sizeof texte,
                              "Z-buffer: tool %u \"%.200s\" of library %d not defined: the tool table holds %d tools",
                              outil->GetNum(), static_cast<const char*>(outil->GetReference()), int(l),
                              ZB_NB_LIGNES_OUTILS);
                ZBSignale(0, texte);
                continue;
            }
            if (Definit(k, ligne, *element, *outil)) ++definis;
            // The name is set even when the family defined nothing, so a row can be named without
            // being counted.
            ZBNommeOutil(k, ligne, int(outil->GetNum()), int(outil->GetPot()), int(l), outil->GetReference());
        }
        premiere += int(elements.size());
        // A null first library is skipped above, and then no correction modes are set.
        if (l == 0) ZBFixeCorrecteurs(k, lib->GetModeCorrectionRayon(), lib->GetModeCorrectionLongueur());
    }
    return definis;
}
