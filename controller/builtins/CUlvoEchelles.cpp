// The controller's stacked axis scalings, the circular-plane mirror check that follows them,
// and NEWTOOL, which hands a tool selection to the definition's macros.
#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/ChangementOutil.h"
#include "controller/builtins/FonctionsMachine.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"

namespace {

// Switch i (from 0) of SENSON. The variables are looked up once a call, not once an axis.
bool Active(const CMacroVar* senson, int i)
{
    const CValeur* v = CUlvo::ElementDe(senson, i);
    return v && v->IsNumerique() && v->GetEntier() != 0;
}

// Element i of a per-axis variable as a real (an undefined element is the value error).
double Element(const CMacroVar* variable, int i)
{
    const CValeur* v = CUlvo::ElementDe(variable, i);
    if (!v) CValeur::Erreur(CValeur::ERREUR_INDEFINIE);
    return v->GetReel();
}

// The scalings in the order they apply: switch, factor, centre.
struct Echelle {
    int interrupteur, facteur, centre;
};
constexpr Echelle kEchelles[3] = {
    {0, VS_SENS, VS_PSENS},
    {1, VS_SENSA, VS_PSENSA},
    {2, VS_SENSB, VS_PSENSB},
};

struct Vecteur {
    double x, y, z;
};

Vecteur Produit(const Vecteur& a, const Vecteur& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Scalaire(const Vecteur& a, const Vecteur& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

} // namespace

void CUlvo::AppliqueEchelles(const double* entree, double* sortie, int n)
{
    for (int i = 0; i < n; ++i) sortie[i] = entree[i];
    const CMacroVar* senson = m_def.VarSysteme(VS_SENSON);
    for (const Echelle& e : kEchelles) {
        if (!Active(senson, e.interrupteur)) continue;
        const CMacroVar* centres = m_def.VarSysteme(e.centre);
        const CMacroVar* facteurs = m_def.VarSysteme(e.facteur);
        for (int i = 0; i < n; ++i) {
            const double centre = Element(centres, i);
            sortie[i] = centre + Element(facteurs, i) * (sortie[i] - centre);
        }
    }
}

void CUlvo::RetireEchelles(const double* entree, double* sortie, int n)
{
    for (int i = 0; i < n; ++i) sortie[i] = entree[i];
    const CMacroVar* senson = m_def.VarSysteme(VS_SENSON);
    for (int k = 2; k >= 0; --k) {
        const Echelle& e = kEchelles[k];
        if (!Active(senson, e.interrupteur)) continue;
        const CMacroVar* centres = m_def.VarSysteme(e.centre);
        const CMacroVar* facteurs = m_def.VarSysteme(e.facteur);
        for (int i = 0; i < n; ++i) {
            const double centre = Element(centres, i);
            const double facteur = Element(facteurs, i);
            // A factor of 0 cannot be written; one that is there leaves the value unscaled.
            if (facteur != 0.0) sortie[i] = centre + (sortie[i] - centre) / facteur;
        }
    }
}

void CUlvo::VerifieMiroirPlanCirculaire()
{
    const CValeur* plan = m_def.ElementSysteme(VS_CIRPLAN);
    const int p = plan && plan->IsNumerique() ? plan->GetEntier() : 0;
    // Normal, first and second direction of the three circular planes (XY, YZ, ZX); any
    // other value has no mirror to check.
    static const Vecteur kPlans[3][3] = {
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    if (p < 16 || p > 18) return;
    const Vecteur& n = kPlans[p - 16][0];
    const Vecteur& d1 = kPlans[p - 16][1];
    const Vecteur& d2 = kPlans[p - 16][2];
    double a[3] = {d2.x, d2.y, d2.z}, b[3] = {d1.x, d1.y, d1.z}, sa[3], sb[3];
    AppliqueEchelles(a, sa, 3);
    AppliqueEchelles(b, sb, 3);
    m_modal.miroirCirculaire = Scalaire(n, Produit({sa[0], sa[1], sa[2]}, {sb[0], sb[1], sb[2]})) <= 0.0;
    MetAJourCorrectionLongueur(*this, false);
    MetAJourCorrectionRayon(*this);
}

namespace {

// NEWTOOL(a, b): TOOLINFO cleared, then element 1 = b and element 2 = a.
void Newtool(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "NEWTOOL", argument);
    cadre.Exige(2);
    const int premier = cadre.Entier(0, 1);
    const int second = cadre.Entier(1, 2);
    CUlvo* ulvo = cadre.GetUlvo();
    CMacroVar* info = ulvo ? ulvo->GetDefinition().VarSysteme(VS_TOOLINFO) : nullptr;
    if (!info) return;
    for (int i = 0; i < info->GetNombreElements(); ++i) info->GetElement(i)->Libere();
    if (info->GetNombreElements() < 2) return;
    info->GetElement(0)->SetValeur(second);
    info->GetElement(1)->SetValeur(premier);
}

} // namespace

void InstalleFonctionsVariables() { InstalleFonctionInterne(123, Newtool); }
