/*
 * Adapts an imported plan: remaps its simulation type, gives it two default lights and turns its
 * objects onto the Z axis. Prepare chooses the frame F and the old axis from an orientation code,
 * and ConvertitOrientation works from that result. Placements go from E to F·E·F⁻¹. The part,
 * fixture and stock files that the import installed are rewritten when their whole geometry can be
 * turned; otherwise the placement takes an extra term. Parts, fixtures and stocks whose file was
 * not installed stay unchanged.
 */
#include "plan/exchange/ConversionGamme2000.h"

#include <cmath>
#include <memory>

#include "core/files/NCFile.h"
#include "core/geometry/ErreursRepere.h"
#include "core/geometry/NCRepere3D.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammeLight.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/elements/NCLightParam.h"
#include "plan/process/NCGamme.h"
#include "plan/process/TypesElementGamme.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/users/CUser.h"

namespace {

bool Proche(const NCVecteur3D& a, const NCVecteur3D& b)
{
    return std::fabs(a.x - b.x) <= 1e-5f && std::fabs(a.y - b.y) <= 1e-5f && std::fabs(a.z - b.z) <= 1e-5f;
}

// A cylinder must have its base at the origin and match the axis in sign too: for code 3, (0, 1,
// 0) passes and (0, -1, 0) does not. One refused element keeps its whole file from being turned.
bool EstConvertible(const NCObjetElement& e, const ConversionOrientation& c)
{
    switch (e.GetType()) {
    case NCObjetElement::TYPE_BOITE: return true;
    case NCObjetElement::TYPE_PIECE: return e.GetOffset() == 3 && int(e.GetRevolutionAxeRotation()) == c.indiceAxe;
    case NCObjetElement::TYPE_CYLINDRE: {
        NCVecteur3D base, axe;
        float lmin, lmax, rmin, rmax;
        e.GetParametres(base, axe, lmin, lmax, rmin, rmax);
        return Proche(base, NCVecteur3D(0, 0, 0)) && Proche(axe, c.axe);
    }
    default: return false;
    }
}

void TourneVersZ(NCObjetElement& e)
{
    if (e.GetType() == NCObjetElement::TYPE_PIECE) {
        e.SetRevolutionAxes(e.GetRevolutionAxeModele(), 2);
    } else if (e.GetType() == NCObjetElement::TYPE_CYLINDRE) {
        NCVecteur3D base, axe;
        float lmin, lmax, rmin, rmax;
        e.GetParametres(base, axe, lmin, lmax, rmin, rmax);
        // The base is not passed on: EstConvertible has already required it to be the origin.
        e.SetCylindreAxe(2, lmin, lmax, rmin, rmax);
    }
}

// The placement's frame E becomes F·E·F⁻¹; a frame that is no rotation keeps its values.
void Conjugue(NCMiseEnPosition& mep, const NCRepere3D& f, const NCRepere3D& inverse)
{
    // Read from the right: F⁻¹ takes a point from the new axes to the old, E places it there, and
    // F brings the result to the new axes.
    const NCRepere3D repere = f * mep.GetRepere() * inverse;
    if (mep.IsRepereExplicite()) {
        mep.SetRepereExplicite(repere);
        return;
    }
    // Only an int is caught; an exception of another type leaves the function.
    try {
        mep.SetRepereZYX(repere);
    } catch (int) {
    }
}

bool EstInstalle(const std::vector<CString>& installes, const CString& chemin)
{
    for (const CString& c : installes)
        if (c.CompareNoCase(chemin) == 0) return true;
    return false;
}

// The object of a part, fixture or stock file: turned onto Z and saved when every one of its
// elements allows it; whether it did.
bool TourneObjet(int type, const CString& chemin, const ConversionOrientation& c)
{
    if (type == NCGammeElement::TYPE_PIECE) {
        NCObjetElement element;
        if (element.Charge(chemin) != 0 || !EstConvertible(element, c)) return false;
        TourneVersZ(element);
        return element.SauveSous(chemin) == 0;
    }
    std::unique_ptr<NCObjetSet> ensemble;
    if (type == NCGammeElement::TYPE_BRIDE)
        ensemble = std::make_unique<NCBride>();
    else
        ensemble = std::make_unique<NCBrut>();
    if (ensemble->Charge(chemin) != 0) return false;
    // The elements are all checked before the first is turned, so a set with one unsuitable
    // element is left whole, in memory and on disk.
    for (UINT i = 0; i < ensemble->GetNbElements(); ++i)
        if (!EstConvertible(*ensemble->GetElement(i), c)) return false;
    for (UINT i = 0; i < ensemble->GetNbElements(); ++i) TourneVersZ(*ensemble->GetElement(i));
    // A failed save gives false too, and the caller then adjusts the placement as for an object
    // that was not turned.
    return ensemble->SauveSous(chemin) == 0;
}

} // namespace

// The reset comes first, so a second call keeps nothing of the former code. Codes other than 2 and
// 3 return before active is set. Code 3 has Y as the old axis and code 2 has X, each held as a
// vector to compare with cylinders and as an index to compare with revolution parts.
void ConversionOrientation::Prepare(int code)
{
    *this = ConversionOrientation();
    orientation = code;
    if (code == 3) {
        placement.SetRotation(0, -90.0f);
        axe = NCVecteur3D(0, 1, 0);
        indiceAxe = 1;
    } else if (code == 2) {
        placement.SetRotation(1, 90.0f);
        placement.SetRotation(2, 90.0f);
        axe = NCVecteur3D(1, 0, 0);
        indiceAxe = 0;
    } else {
        return;
    }
    active = true;
}

// Reads the type again from the source file, because loading an element turns a value above 5 into
// 0 and the number written there is then lost. When the section or the key does not give the
// expected return code, the plan keeps its type.
void CorrigeTypeSimulation(NCGamme& plan, const CString& source)
{
    NCGammeSimulation* simulation = plan.GetGammeSimulation();
    if (!simulation) return;
    NCFile fichier;
    unsigned int type = 0;
    if (fichier.LitChapitres(source, 0) != 0 ||
        fichier.EchangeSection(NomChapitreElementGamme(NCGammeElement::TYPE_SIMULATION)) != 2 ||
        fichier.EchangeNonSigne("Type de simulation", type) != 4)
        return;
    // 5 becomes 4, 6 and above become 1, and 0 to 4 stay.
    simulation->SetTypeSimulation(type == 5 ? 4 : type > 4 ? 1 : type);
}

// A plan with two lights or more is left alone. With one, a second is added and both take the
// settings below, the existing one included.
void AjouteLumieresDefaut(NCGamme& plan)
{
    auto* lumieres = static_cast<NCGammeLight*>(plan.GetPremierElement(NCGammeElement::TYPE_LIGHT));
    if (!lumieres) {
        lumieres = static_cast<NCGammeLight*>(plan.InsereElement(CString(), NCGammeElement::TYPE_LIGHT, 0));
        if (!lumieres) return;
        // A new element comes with lights of its own: the plan takes exactly the two below.
        while (lumieres->GetNbLumieres() > 0) lumieres->SupprimeLumiere(lumieres->GetNbLumieres() - 1);
    }
    if (lumieres->GetNbLumieres() >= 2) return;
    const struct {
        float pourcentage, angle1, angle2;
    } reglages[2] = {{80, 75, 75}, {30, 25, 75}};
    while (lumieres->GetNbLumieres() < 2) lumieres->AjouteLumiere();
    for (int i = 0; i < 2; ++i) {
        NCLightParam* l = lumieres->GetLumiere(i);
        l->SetDiffus(reglages[i].pourcentage);
        l->SetAngles(reglages[i].angle1, reglages[i].angle2);
    }
}

void ConvertitOrientation(NCGamme& plan, CUser& utilisateur, const std::vector<CString>& installes,
                          const ConversionOrientation& conversion)
{
    if (!conversion.active) return;
    const NCRepere3D f = conversion.placement.GetRepere();
    const NCRepere3D inverse = f.InverseOrthonorme();
    // B: the rotations and translation of F's inverse.
    NCMiseEnPosition retour;
    retour.SetRepereZYX(inverse);
    for (NCIterateurGamme it(plan, false); !it.EstFini(); it.Suivant()) {
        NCGammeElement* e = it.GetElement();
        if (!e) continue;
        const int type = e->GetType();
        // A change of position has no object file to turn here, so its frame alone is converted.
        if (type == NCGammeElement::TYPE_CHG_POSITION) {
            Conjugue(static_cast<NCGammeChgPosition*>(e)->GetMiseEnPosition(), f, inverse);
            continue;
        }
        if (type != NCGammeElement::TYPE_PIECE && type != NCGammeElement::TYPE_BRIDE &&
            type != NCGammeElement::TYPE_BRUT)
            continue;
        const CString chemin = utilisateur.GetCheminComplet(GetRepertoireTypeElement(type), e->GetNomPropre());
        if (!EstInstalle(installes, chemin)) continue;
        // The file comes first, since its outcome decides whether the placement also needs retour.
        const bool tourne = TourneObjet(type, chemin, conversion);
        NCMiseEnPosition& mep = static_cast<NCGammeElementMep*>(e)->GetMiseEnPosition();
        Conjugue(mep, f, inverse);
        if (!tourne) {
            // The sum replaces the whole placement, so the table and machine numbers are read
            // before it and set again after.
            int table = 0, machine = 0;
            mep.GetNumeros(table, machine);
            mep = mep + retour;
            mep.SetNumeros(table, machine);
        }
    }
}
