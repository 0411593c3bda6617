/*
 * Turns a class number into a newly allocated entity of the matching concrete type, handed back
 * through the common base NCModelEntite. The numbers come from constants held by the classes
 * themselves, so the switch has no literal of its own to keep in step. The entity is only
 * default-constructed here; its payload is read by a separate call to the virtual Lit.
 */
#include "geometry/models/entities/CreeEntite.h"

#include "geometry/models/curves/NCChaine.h"
#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCCourbeOffset.h"
#include "geometry/models/curves/NCCpole.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/curves/NCNcpole.h"
#include "geometry/models/curves/NCNspline.h"
#include "geometry/models/entities/NCCplane.h"
#include "geometry/models/entities/NCFacet.h"
#include "geometry/models/entities/NCNcplane.h"
#include "geometry/models/entities/NCPoint.h"
#include "geometry/models/surfaces/NCChaineExt.h"
#include "geometry/models/surfaces/NCNsurf.h"
#include "geometry/models/surfaces/NCPatch.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/models/surfaces/NCSurfReglee.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/models/surfaces/NCSurfRollBall.h"
#include "geometry/models/surfaces/NCSurfaceTrimmeeComplet.h"

// The object comes from a plain new, so the caller owns it and must delete it; the virtual
// destructor of NCModelEntite makes deletion through the base pointer correct.
NCModelEntite* CreeEntite(int classe)
{
    // Case labels must be distinct constants, so two classes given the same number here stop the
    // build.
    switch (classe) {
    case NCCplane::CLASSE: return new NCCplane;
    case NCNcplane::CLASSE: return new NCNcplane;
    case NCPoint::CLASSE: return new NCPoint;
    case NCFacet::CLASSE: return new NCFacet;
    case NCPlan::CLASSE: return new NCPlan;
    case NCNsurf::CLASSE: return new NCNsurf;
    case NCPatch::CLASSE: return new NCPatch;
    case NCPatch2::CLASSE: return new NCPatch2;
    // Built as its parent, it keeps the parent's class number.
    case NCPatch3::CLASSE_FICHIER: return new NCPatch3;
    case NCSpole::CLASSE: return new NCSpole;
    case NCSpole2::CLASSE: return new NCSpole2;
    case NCChaineExt::CLASSE: return new NCChaineExt;
    case NCSurfReglee::CLASSE: return new NCSurfReglee;
    case NCSurfTabulee::CLASSE: return new NCSurfTabulee;
    case NCSurfRevolution::CLASSE: return new NCSurfRevolution;
    case NCSurfOffset::CLASSE: return new NCSurfOffset;
    case NCSurfRollBall::CLASSE: return new NCSurfRollBall;
    case NCSurfaceTrimmee::CLASSE: return new NCSurfaceTrimmee;
    case NCSurfaceTrimmeeComplet::CLASSE: return new NCSurfaceTrimmeeComplet;
    case NCLine::CLASSE: return new NCLine;
    case NCConic::CLASSE: return new NCConic;
    case NCCpole::CLASSE: return new NCCpole;
    case NCCspline::CLASSE: return new NCCspline;
    case NCNspline::CLASSE: return new NCNspline;
    case NCChaine::CLASSE: return new NCChaine;
    case NCPolynome::CLASSE: return new NCPolynome;
    case NCCourbeOffset::CLASSE: return new NCCourbeOffset;
    // An unknown number is reported by null and not by an exception, so callers test the pointer
    // before using it.
    default: return nullptr;
    }
}
