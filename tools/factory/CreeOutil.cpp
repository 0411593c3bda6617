/*
 * Turns a numeric type code into a concrete tool object in two stages. A switch picks the class
 * and runs the dimension set-up that class needs, then the public function stamps family, type
 * code and role on the result through the common base. Several codes share one class, so the
 * stamped code, not the class, is what tells such tools apart. Codes that yield no tool come back
 * as null, and every tool returned is a raw allocation that the caller must delete.
 */
#include "tools/factory/CreeOutil.h"

#include "tools/kinds/NCFraiseAleserObsolette.h"
#include "tools/kinds/NCOutil3T.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/kinds/NCOutilTourCAO2D.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/kinds/NCOutilApt5.h"
#include "tools/kinds/NCOutilChanfrein.h"
#include "tools/kinds/NCOutilConique.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilPlaquette.h"
#include "tools/kinds/NCOutilProfil.h"
#include "tools/kinds/NCOutilProfilV8.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/NCOutilTaraud.h"
#include "tools/kinds/NCOutilTourAttachementCylindrique.h"
#include "tools/kinds/NCOutilTourAttachementPrismatique.h"
#include "tools/kinds/NCOutilTourForet.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/kinds/NCOutilTourRallongeStandard.h"
#include "tools/kinds/NCOutilTourRond.h"
#include "tools/model/TypesOutil.h"

namespace {

// T needs a default constructor and an InitDefaut() callable on T itself, since the call is made
// before the pointer is converted to the base.
template <class T>
NCOutil* CreeDimensions()
{
    T* outil = new T;
    outil->InitDefaut();
    return outil;
}

NCOutil* CreeNCotes(unsigned int nombreCotes)
{
    auto* outil = new NCOutilTourNCotes(nombreCotes);
    outil->InitDefaut();
    return outil;
}

// The angle, in degrees, is the only thing that separates the codes built here: 16 passes 80 and
// 17 passes 55.
NCOutil* CreeLosange(float degres)
{
    auto* outil = new NCOutilTourLosange;
    outil->InitAngle(degres);
    return outil;
}

NCOutil* CreeParallelogramme(float degres)
{
    auto* outil = new NCOutilTourParall;
    outil->InitAngle(degres);
    outil->SetAngle(degres);
    return outil;
}

// The flag goes to the constructor, so it is already set when InitDefaut() runs. Codes 33 and 34
// differ only by it, as do 36 and 37.
template <class T>
NCOutil* CreeCote(bool sens)
{
    T* outil = new T(sens);
    outil->InitDefaut();
    return outil;
}

// Codes without a case fall to null. Some cases build identical objects, such as 20 and 50 (35
// degrees) or 10 and 58, and differ only once the caller stores the code.
NCOutil* CreeClasse(int type)
{
    switch (type) {
    case 1: return CreeDimensions<NCOutilStandard>();
    case 2: return CreeDimensions<NCOutilForet>();
    case 3: return CreeDimensions<NCOutilTaraud>();
    case 6: return CreeDimensions<NCOutilChanfrein>();
    case 7: return CreeDimensions<NCOutilApt5>();
    case 8: return CreeDimensions<NCOutil3T>();
    case 9: return CreeDimensions<NCOutilConique>();
    case 10: return CreeDimensions<NCOutilProfil>();
    case 13: return CreeDimensions<NCOutilPlaquette>();
    case 14: return CreeNCotes(4);
    case 15: return CreeNCotes(3);
    case 16: return CreeLosange(80.0f);
    case 17: return CreeLosange(55.0f);
    case 18: return CreeLosange(75.0f);
    case 19: return CreeLosange(86.0f);
    case 20: return CreeLosange(35.0f);
    case 22: return CreeDimensions<NCOutilTourRond>();
    case 23: return CreeParallelogramme(90.0f);
    case 24: return CreeNCotes(8);
    case 25: return CreeNCotes(5);
    case 28: return CreeNCotes(6);
    case 29: return CreeParallelogramme(85.0f);
    case 30: return CreeParallelogramme(82.0f);
    case 31: return CreeParallelogramme(55.0f);
    case 32: return CreeDimensions<NCOutilCylindrique>();
    case 33: return CreeCote<NCOutilTourAttachementPrismatique>(false);
    case 34: return CreeCote<NCOutilTourAttachementPrismatique>(true);
    case 35: return CreeDimensions<NCOutilTourAttachementCylindrique>();
    case 36: return CreeCote<NCOutilTourRallongeStandard>(false);
    case 37: return CreeCote<NCOutilTourRallongeStandard>(true);
    case 48: return CreeDimensions<NCOutilTourForet>();
    case 58: return CreeDimensions<NCOutilProfil>();
    case 59: return CreeDimensions<NCOutilProfilV8>();
    case 50: return CreeLosange(35.0f);
    case 51: return CreeParallelogramme(90.0f);
    case 49: return CreeDimensions<NCFraiseAleserObsolette>();
    case 12:
    case 52:
    // This class receives the code at construction, because three codes share it. No InitDefaut()
    // is called here, nor for 46, 47 and 60.
    case 57: return new NCOutilCAO3D(type);
    case 46: return new NCOutilTourRallongeCao3D;
    case 47: return new NCOutilTourAttachementCao3D;
    case 60: return new NCOutilAccessoire;
    case 11:
    case 53: return CreeDimensions<NCOutilCAO2D>();
    case 26: return CreeDimensions<NCOutilTourCAO2D>();
    default: return nullptr;
    }
}

} // namespace

NCOutil* CreeOutil(int type, int role)
{
    if (IsTypeOutilReserve(type)) return nullptr;
    NCOutil* outil = CreeClasse(type);
    // Catches codes that pass the reserved check but have no case in the switch.
    if (!outil) return nullptr;
    outil->SetFamille(GetFamilleTypeOutil(type));
    outil->SetType(type);
    outil->SetRole(role);
    // Must come after creation, to replace the tolerance kind the class set for itself. Code 33
    // keeps its 5 with role 2 but ends with 0 as a cutting tool.
    if (role == NCOutil::ROLE_Outil) outil->SetTypeTolerance(0);
    return outil;
}
