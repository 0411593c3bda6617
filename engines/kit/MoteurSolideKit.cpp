#include "engines/kit/MoteurSolideKit.h"

#include "engines/kit/NCObjetLw.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "scene/sets/NCMoteurSolide.h"

namespace {

class MoteurSolideKit : public NCMoteurSolide {
public:
    void* ConstruitCorps(NCObjetCol& objet, float tolerance) override
    {
        return m_corps.ConstruitCorps(&objet, tolerance, 1, 1);
    }
    bool IsErreur() override { return MessageErreurGlobal.IsErreur(); }
    // Bodies, solids and their facets exist only with a kit: without one there is nothing
    // to check, to make solid or to facet.
    bool VerifieCorps(void*, NCVecteur3D[30], int& nombre) override
    {
        nombre = 0;
        return false;
    }
    void* Solide(void*) override { return nullptr; }
    void* ConstruitApproximation(NCObjetCol& objet, float tolerance) override
    {
        return m_corps.ConstruitApproximation(&objet, tolerance);
    }
    bool FacettesSolide(void*, NCObjetCol&) override { return false; }
    bool ApproximationSimple(NCObjetCol&, NCObjetCol&) override { return false; }
    void Libere(void*, void*) override {}

private:
    NCObjetLw m_corps;
};

} // namespace

NCMoteurSolide& GetMoteurSolideKit()
{
    static MoteurSolideKit moteur;
    return moteur;
}

void InstalleMoteurSolideKit() { SetMoteurSolide(&GetMoteurSolideKit()); }
