// The kit motion steps: the body of a stock set, the clash test of a step, and one step
// handed to the kit's cuts by its motion class. A milling step is cut here by the bodies of its
// tool's record, the rapid copy before the tool body, and the placement record learns the
// stage the cut reached.
#include <functional>
#include <memory>

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/MWTool.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/UtilitairesKit.h"
#include "engines/simulation/NCMvtTool.h"
#include "machine/state/NCAttributHead.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/sets/NCObjetSet.h"

namespace {

constexpr float TOLERANCE_AXE = 1e-5f;

// The record of a step of kind 7 (a turning tool milling) is the tool's alternate one.
bool IsPasType7(const NCTypeMvtTool& type) { return type.IsOutilTourEnFraisage(); }

// The machined object turns with its spindle while the step runs.
bool IsModeTournant(const NCTypeMvtTool& type) { return type.m_nEtatMoteurPiece == 1; }

} // namespace

int MWFuncsLib::RAZChocs()
{
    RazDiagnostic();
    return 0;
}

LtPrimitive MWFuncsLib::CorpsEnsembleKit(NCObjetSet* set, NCObjetLw& corps)
{
    if (!set || set->GetNbElements() == 0) return nullptr;
    m_corpsBrutCourant = corps.CreeCorpsKit(set);
    return m_corpsBrutCourant;
}

bool MWFuncsLib::TesteChocPas(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options,
                              const NCOutilIndice& reference)
{
    return m_pOutils->TesteChoc(reference, [&] {
        RAZChocs();
        bool fait = false;
        TraitePasGeneral(k, pas, type, options, fait);
        return m_bAbandon;
    }) == 0;
}

int MWFuncsLib::TraitePas(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool collisionSeule,
                          bool& fait)
{
    fait = false;
    if (type && type->GetClasse() == 2 && !collisionSeule) return TraitePasTournant(k, pas, type, options, fait);
    return TraitePasGeneral(k, pas, type, options, fait);
}

int MWFuncsLib::TraitePasGeneral(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool& fait)
{
    int statut = 0;
    CoupeClash(k, pas, type, options, statut, fait);
    return statut;
}

int MWFuncsLib::TraitePasTournant(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool& fait)
{
    fait = false;
    RAZChocs();
    if (!pas || !type) return 0;
    const NCOutilIndice reference = ReferenceOutilTete(pas->GetTete());
    if (!m_pOutils->GetCorps(reference)) return 0;
    const int selecteur = IsPasType7(*type) ? 1 : 0;
    const bool tournant = IsModeTournant(*type);
    const NCRepere3D& f0 = pas->GetRepereDebut();
    const NCRepere3D& f1 = pas->GetRepereFin();
    LiKit& kit = Kit();

    // The cut of the step's kind on one body.
    std::function<LtStatus(LtPrimitive)> coupe;
    if (tournant) {
        // The spindle's turn over the step, about its axis at the step's end.
        const NCRepere3D& b0 = pas->GetRepere(NCMvtTool::BROCHE);
        const NCRepere3D& b1 = pas->GetRepere(NCMvtTool::BROCHE_FIN);
        const double angle = AngleOrienteDegres(b0.GetAxeX(), b1.GetAxeX(), b1.GetAxeZ());
        const LtPoint centre = Point(b1.GetOrigine()), axe = ConvertitDirection(b1.GetAxeZ());
        coupe = [&kit, centre, axe, angle](LtPrimitive c) { return kit.LiViSolidRotate(c, centre, axe, angle); };
    } else if (pas->IsArc()) {
        const NCRepere3D& f2 = pas->GetRepere(NCMvtTool::ARC);
        const LtPoint centre = Point(f2.GetOrigine()), axe = ConvertitDirection(f2.GetAxeZ());
        const double angle =
            AngleOrienteDegres(f1.GetOrigine() - f2.GetOrigine(), f0.GetOrigine() - f2.GetOrigine(), f2.GetAxeZ());
        coupe = [&kit, centre, axe, angle](LtPrimitive c) { return kit.LiViSolidRotate(c, centre, axe, angle); };
    } else if (type->m_nCode == 3 || !f0.GetAxeZ().EgalAvecTolerance(f1.GetAxeZ(), TOLERANCE_AXE)) {
        const LtPoint S = Point(f0.GetOrigine()), A = ConvertitDirection(f0.GetAxeZ());
        coupe = [&kit, S, A](LtPrimitive c) { return kit.LiViToolDo5AxisLinearCut(c, S, A); };
    } else {
        const LtPoint S = Point(f0.GetOrigine());
        coupe = [&kit, S](LtPrimitive c) { return kit.LiViToolDoLinearCut(c, S); };
    }
    const bool rotation = tournant || pas->IsArc();

    // The placement of the step, then the bodies handed to the kit in the step's rapid state.
    const bool detectionRapide = options && options->IsDetection(NCAlerteParam::DETECTION_RAPIDE);
    const int rapide = detectionRapide ? 1 : 0;
    MWOutSel* placement = nullptr;
    if (m_pOutils->PlaceOutil(pas, &placement, type, rapide, k, m_listesCoupe) != 0) return 0;
    RapideOutil(reference, selecteur, rapide, k);
    MWCorpsOutil* corps = m_pOutils->GetCorps(reference);
    MWCorpsOutil* record = corps ? corps->GetAlterne(selecteur) : nullptr;
    if (!record || !record->outil) return 0;

    // The copy first in a rapid move, then the tool body while no clash was met.
    LtStatus statut;
    int etape;
    {
        std::unique_ptr<GardeCoupeClash> garde(detectionRapide ? nullptr : new GardeCoupeClash(m_bCoupeClash));
        if (record->rapide && record->copie) {
            statut = coupe(record->copie);
            etape = 0;
            if (!m_bAbandon) {
                statut = coupe(record->outil);
                etape = 2;
            }
        } else {
            statut = coupe(record->outil);
            etape = 1;
        }
    }
    fait = true;
    if (statut == LI_OK) {
        if (rotation)
            m_pOutils->EnregistreCoupe(reference, placement, selecteur, f0, etape, record->rapide, k);
        else if (placement)
            placement->SetRepere(f0, etape);
    }
    return m_bAbandon ? 2 : 0;
}

int MWFuncsLib::CoupePasSimple(NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool collisionSeule,
                               bool& fait)
{
    fait = false;
    RAZChocs();
    int statut = 0;
    if (type && type->GetClasse() == 2 && !collisionSeule)
        CoupeClashRapide(pas, type, options, statut, fait);
    else
        CoupeSessionUnique(pas, type, options, fait);
    return statut;
}
