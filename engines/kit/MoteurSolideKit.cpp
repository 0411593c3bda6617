/*
 * Builds kit solids from an element's facets, checks them and turns them back into facets behind
 * the NCMoteurSolide interface. Bodies cross it as void pointers cast back to LtPrimitive
 * unchecked, so only kit handles may be passed in. The class holds no state; the kit and the
 * current object are shared through MWFuncsLib.
 */
#include "engines/kit/MoteurSolideKit.h"

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/UtilitairesKit.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "scene/sets/NCMoteurSolide.h"

namespace {

class MoteurSolideKit : public NCMoteurSolide {
public:
    void* ConstruitCorps(NCObjetCol& objet, float tolerance) override
    {
        // The temporary's destructor leaves the body alive, so the handle passes to the caller, to
        // be given to Libere; an empty objet yields null.
        NCObjetLw corps;
        return corps.ConstruitCorps(&objet, tolerance, 1, LI_SOLIDE_COMPARAISON);
    }
    bool IsErreur() override { return MessageErreurGlobal.IsErreur(); }
    // Defects are the open or inconsistent surface; the points given are its vertices.
    bool VerifieCorps(void* corps, NCVecteur3D defauts[30], int& nombre) override
    {
        nombre = 0;
        LtPrimitive p = static_cast<LtPrimitive>(corps);
        if (!p) return false;
        LiKit& kit = GetMWFuncsLib().Kit();
        // True means defects: an open body skips the consistency test, and a null one has already
        // returned false with no points.
        if (kit.LiPrimitiveGetSolidClosure(p) && kit.LiSolidOpsTestConsistency(p)) return false;
        GetSommetsSolide(p, defauts, nombre);
        return true;
    }
    void* Solide(void* corps) override
    {
        LtPrimitive p = static_cast<LtPrimitive>(corps);
        LiKit& kit = GetMWFuncsLib().Kit();
        if (!p || !kit.LiPrimitiveGetSolidClosure(p)) return nullptr;
        return kit.LiPrimitiveSolidExtract(p);
    }
    void* ConstruitApproximation(NCObjetCol&, float) override { return nullptr; }
    bool FacettesSolide(void* solide, NCObjetCol& objet) override
    {
        LtPrimitive p = static_cast<LtPrimitive>(solide);
        if (!p) return false;
        MWFuncsLib& b = GetMWFuncsLib();
        NCObjetLw facettes;
        NCObjetLw* courant = b.GetObjetCourant();
        b.InstalleCallBacksKit();
        b.SetObjetCourant(&facettes);
        const LtStatus s = b.Kit().LiViUpdatePolygons(p, 0);
        // Put back before the status test, so that a failed update never leaves the shared pointer
        // on the local facettes; objet is then unchanged.
        b.SetObjetCourant(courant);
        if (s != LI_OK) return false;
        objet.Ajouter(facettes);
        return true;
    }
    bool ApproximationSimple(NCObjetCol&, NCObjetCol&) override { return false; }
    void Libere(void* corps, void* solide) override
    {
        LiKit& kit = GetMWFuncsLib().Kit();
        if (corps) kit.LiPrimitiveDestroy(static_cast<LtPrimitive>(corps));
        // Both arguments may be the same handle, which must be destroyed once.
        if (solide && solide != corps) kit.LiPrimitiveDestroy(static_cast<LtPrimitive>(solide));
    }
};

} // namespace

NCMoteurSolide& GetMoteurSolideKit()
{
    static MoteurSolideKit moteur;
    return moteur;
}

void InstalleMoteurSolideKit()
{
    SetMoteurSolide(&GetMoteurSolideKit());
    InstalleCorpsPieces();
}
