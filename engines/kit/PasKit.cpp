// The kit motion steps: one step handed to the kit's cuts by its motion class; the status is
// the one those cuts give (CoupeClash, CoupeClashRapide), so a step reports a clash as the
// engines' own cuts do.
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/MWTool.h"
#include "engines/simulation/NCMvtTool.h"

int MWFuncsLib::RAZChocs()
{
    RazDiagnostic();
    return 0;
}

bool MWFuncsLib::TesteChocPas(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options,
                              const NCOutilIndice& reference)
{
    return m_pOutils->TesteChoc(reference, [&] {
        RAZChocs();
        int code = 0;
        bool fait = false;
        CoupeClash(k, pas, type, options, code, fait);
        return m_bAbandon;
    }) == 0;
}

int MWFuncsLib::TraitePas(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool collisionSeule,
                          bool& fait)
{
    fait = false;
    if (type && type->GetClasse() == 2 && !collisionSeule) return TraitePasTournant(k, pas, type, options, fait);
    int statut = 0;
    CoupeClash(k, pas, type, options, statut, fait);
    return statut;
}

int MWFuncsLib::TraitePasTournant(int k, NCMvtTool* pas, NCTypeMvtTool* type, NCAlerteParam* options, bool& fait)
{
    fait = false;
    RAZChocs();
    if (!pas || !type || !m_pOutils->GetCorps(ReferenceOutilTete(pas->GetTete()))) return 0;
    int statut = 0;
    CoupeClash(k, pas, type, options, statut, fait);
    return statut;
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
