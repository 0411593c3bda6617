// The trihedron built-ins and CALPTCIR.
#include "controller/builtins/FonctionsTriedres.h"

#include <algorithm>
#include <cmath>

#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/builtins/VariablesArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/records/Record.h"
#include "machine/records/Triedre.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

constexpr double kDeuxPi = 6.283185307179586;

NCPointEspace Moins(const NCPointEspace& a, const NCPointEspace& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Scalaire(const NCPointEspace& a, const NCPointEspace& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Norme(const NCPointEspace& a) { return std::sqrt(Scalaire(a, a)); }
NCPointEspace Vectoriel(const NCPointEspace& a, const NCPointEspace& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// A null vector comes back unchanged rather than being divided by its zero length.
NCPointEspace Unitaire(const NCPointEspace& a)
{
    const double l = Norme(a);
    return l > 0.0 ? NCPointEspace{a[0] / l, a[1] / l, a[2] / l} : a;
}

} // namespace

// The arc is measured in a frame of its own: x runs from c to s, y is n cross x, and the angle of
// e in that frame is the sweep. With c at the origin, s = (1, 0, 0), e = (0, 1, 0) and n = (0, 0,
// 1), y is (0, 1, 0) and the sweep a quarter turn. The normal must be perpendicular to s - c: only
// then is y a unit vector and the points lie at distance r.
int CalculePointsCercle(const NCPointEspace& s, const NCPointEspace& c, const NCPointEspace& e, const NCPointEspace& n,
                        double tolerance, int maximum, std::vector<NCPointEspace>& points)
{
    points.clear();
    const double r1 = Norme(Moins(s, c)), r2 = Norme(Moins(e, c));
    if (std::fabs(r1 - r2) > 0.0001) return 0;
    const double r = (r1 + r2) / 2.0;
    if (r <= 0.0) return 0;
    const NCPointEspace x = Unitaire(Moins(s, c));
    const NCPointEspace z = Unitaire(n);
    const NCPointEspace y = Vectoriel(z, x);
    const NCPointEspace ec = Moins(e, c);
    double theta = std::atan2(Scalaire(ec, y), Scalaire(ec, x));
    // atan2 answers between -pi and pi; a negative angle is brought up by a turn so that the arc
    // runs counterclockwise about n. An end point at -90 degrees is thus reached after a sweep of
    // 270.
    if (theta < 0.0) theta += kDeuxPi;
    // An end point that meets the start asks for the whole circle, not for an arc of no length.
    if (std::fabs(theta) < 0.0001) theta = kDeuxPi;
    // The step angle of a chord within the tolerance; a tolerance of nothing (or of more
    // than the diameter) takes the most points, or the fewest.
    const double pas = 2.0 * std::acos(std::clamp((r - tolerance) / r, -1.0, 1.0));
    // The quotient is capped before the conversion because a minute step would give a number an
    // int cannot hold. A step of zero cannot divide the sweep and takes the maximum directly.
    int nombre = pas > 0.0 ? int(std::min(std::fabs(theta / pas), 1e9)) : maximum;
    // The maximum is applied last and so wins over the minimum of two: a maximum of 1 leaves one
    // point, and a maximum of 0 or less leaves none, with the vector empty.
    nombre = std::max(nombre, 2);
    nombre = std::min(nombre, maximum);
    if (nombre < 1) return 0;
    points.resize(size_t(nombre));
    points[0] = s;
    // Only the inner points are computed; the two ends are copied as given, so they carry no
    // rounding. With 5 points, k runs from 2 to 4 and gives a quarter, a half and three quarters
    // of the sweep.
    for (int k = 2; k < nombre; ++k) {
        const double phi = (k - 1) * theta / (nombre - 1);
        const double a = r * std::cos(phi), b = r * std::sin(phi);
        for (int i = 0; i < 3; ++i)
            points[size_t(k - 1)][size_t(i)] = c[size_t(i)] + a * x[size_t(i)] + b * y[size_t(i)];
    }
    if (nombre > 1) points[size_t(nombre - 1)] = e;
    return nombre;
}

namespace {

using NCConsult::Triedre;

// The register of controller axis |a| of the channel (-1 when none).
int Registre(CUlvo* u, int a)
{
    NCMachineMove* m = u ? u->GetMachine() : nullptr;
    // The sign of an axis number carries only a direction and is dropped for the lookup. Axis
    // numbers start at 1, so 0 has no register.
    const int axe = a < 0 ? -a : a;
    return m && axe > 0 ? m->GetRegistreAxeControleur(u->GetCanal(), axe) : -1;
}

// Slots count from 0 here. The number -2 stores the register of axis 2 with the sign -1.
void Remplit(CUlvo* u, Triedre& t, int slot, int a)
{
    t.SetAxe(slot, Registre(u, a));
    t.SetSigne(slot, a < 0 ? -1 : 1);
}

// Register -1 with sign 0 marks a slot that nothing has filled; CorrectionLongueurBloc passes over
// such slots.
Triedre Vide() { return Triedre(-1, -1, -1, 0, 0, 0); }

// Three numbers fill slots 1 to 3, two fill 1 and 3, one fills 3.
Triedre DepuisAxes(CUlvo* u, const int* axes, int n)
{
    Triedre t = Vide();
    // The row is chosen by n - 1, so n must be 1 to 3, which the callers check first. The numbers
    // 1 and 3 go to slots 0 and 2, and the middle slot stays empty.
    static const int kSlots[3][3] = {{2}, {0, 2}, {0, 1, 2}};
    for (int k = 0; k < n; ++k) Remplit(u, t, kSlots[n - 1][k], axes[k]);
    return t;
}

[[noreturn]] void Fatal(CUlvo* u, int numero)
{
    // The text goes through "%s" so that a percent sign in it is not read as a format.
    ErreurFatale(u, "%s", TexteMessageFonctions(MsgMachine::GROUPE, numero).c_str());
}

// SETCORAXE and SETCIRAXE: the numbers in slot order, the trihedron completed with the
// principal axes that none of them is parallel to. False when it cannot be completed.
Triedre Complete(CadreFonction& cadre, int messageNombre, int messageEntier, const char* nomEntier, int messageComplete)
{
    CUlvo* u = cadre.GetUlvo();
    if (cadre.Nombre() < 2 || cadre.Nombre() > 3) Fatal(u, messageNombre);
    Triedre t = Vide();
    for (int k = 0; k < cadre.Nombre(); ++k) {
        int a = 0;
        if (!cadre.LitEntier(k, a)) {
            // The two message texts take different arguments: one wants the function's name before
            // the argument number, the other the number alone. A null nomEntier selects the second
            // form.
            if (nomEntier)
                ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, messageEntier).c_str(), nomEntier, k + 1);
            ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, messageEntier).c_str(), k + 1);
        }
        Remplit(u, t, k, a);
    }
    const NCEtatCanal* canal = u ? u->GetEtatCanal() : nullptr;
    NCMachineMove* m = u ? u->GetMachine() : nullptr;
    if (!canal || !m) Fatal(u, messageComplete);
    // candidats holds the three registers first and their three signs after them.
    // CompleteAxesParalleles works on it in place, which is why both halves are copied back into
    // the trihedron afterwards.
    int axes[3], candidats[6];
    for (int k = 0; k < 3; ++k) {
        axes[k] = canal->m_triedrePrincipal.GetAxe(k);
        candidats[k] = t.GetAxe(k);
        candidats[3 + k] = t.GetSigne(k);
    }
    if (!m->CompleteAxesParalleles(axes, candidats)) Fatal(u, messageComplete);
    for (int k = 0; k < 3; ++k) {
        t.SetAxe(k, candidats[k]);
        t.SetSigne(k, candidats[3 + k]);
    }
    return t;
}

void SETCORAXE(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SETCORAXE", argument);
    cadre.GetUlvo()->SetTriedreCorrRayon(Complete(cadre, MsgMachine::SETCORAXE_AXES, MsgMachine::SETCORAXE_ENTIER,
                                                  nullptr, MsgMachine::SETCORAXE_TRIEDRE));
}

void SETCIRAXE(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SETCIRAXE", argument);
    CUlvo* u = cadre.GetUlvo();
    u->SetTriedreCirculaire(Complete(cadre, MsgMachine::SETCIRAXE_AXES, MsgMachine::ARGUMENT_NON_ENTIER, "SETCIRAXE",
                                     MsgMachine::SETCIRAXE_TRIEDRE));
    // Called once the new circular trihedron is stored, so that the check does not run against the
    // previous one.
    u->VerifieMiroirPlanCirculaire();
}

// Unlike SETCORAXE and SETCIRAXE, the trihedron is not completed with the principal axes: slots
// without a number stay empty. A single number fills the third slot.
void SETLONAXE(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SETLONAXE", argument);
    CUlvo* u = cadre.GetUlvo();
    if (cadre.Nombre() < 1 || cadre.Nombre() > 3) Fatal(u, MsgMachine::SETLONAXE_AXES);
    int axes[3];
    for (int k = 0; k < cadre.Nombre(); ++k)
        if (!cadre.LitEntier(k, axes[k]))
            ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::SETLONAXE_ENTIER).c_str(), k + 1);
    u->SetTriedreCorrLongueur(DepuisAxes(u, axes, cadre.Nombre()));
}

// The first argument chooses the trihedron (1 principal, 2 length correction, 3 radius correction,
// 4 circular) and the one to three others are signed axis numbers. The arguments 1, 1, 2, 3 make
// axes 1, 2 and 3 the principal ones. Another first argument is reported and changes no trihedron.
void SetTriedre(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetTriedre", argument);
    CUlvo* u = cadre.GetUlvo();
    if (cadre.Nombre() < 2 || cadre.Nombre() > 4) Fatal(u, MsgMachine::SETTRIEDRE_ARGUMENTS);
    int valeurs[4];
    for (int k = 0; k < cadre.Nombre(); ++k)
        if (!cadre.LitEntier(k, valeurs[k]))
            ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::ARGUMENT_NON_ENTIER).c_str(),
                         "SetTriedre", k + 1);
    const Triedre t = DepuisAxes(u, valeurs + 1, cadre.Nombre() - 1);
    NCEtatCanal* canal = u->GetEtatCanal();
    if (!canal) {
        SignaleErreurInterpreteur(u, "%s",
                                  TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::SETTRIEDRE_SANS_ETAT).c_str());
        return;
    }
    switch (valeurs[0]) {
    case 1:
        // The principal trihedron is kept in the channel state, where the arc and profile moves
        // read it, and is also handed to SetAxesPrincipaux. Both must be given the same one before
        // the state is recorded.
        canal->m_triedrePrincipal = t;
        u->SetAxesPrincipaux(t);
        u->EnregistreEtat(NCConsult::TRIEDRE_PRINCIPAL);
        break;
    case 2: u->SetTriedreCorrLongueur(t); break;
    case 3: u->SetTriedreCorrRayon(t); break;
    case 4: u->SetTriedreCirculaire(t); break;
    default:
        SignaleErreurUlvo(u, "%s", TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::SETTRIEDRE_SORTE).c_str());
        break;
    }
}

// Answers the axis number held by one slot of a trihedron, the kinds being numbered as in
// SetTriedre. The sign of the slot is not part of the answer.
void GetTriedre(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetTriedre", argument);
    CUlvo* u = cadre.GetUlvo();
    if (cadre.Nombre() != 2)
        ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::NOMBRE_ARGUMENTS).c_str(), "GetTriedre",
                     2);
    int valeurs[2];
    for (int k = 0; k < 2; ++k)
        if (!cadre.LitEntier(k, valeurs[k]))
            ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::ARGUMENT_NON_ENTIER).c_str(),
                         "GetTriedre", k + 1);
    Triedre t(0, 0, 0);
    if (NCEtatCanal* canal = u->GetEtatCanal()) {
        switch (valeurs[0]) {
        case 1: t = canal->m_triedrePrincipal; break;
        case 2: t = canal->m_triedreLCor; break;
        case 3: t = canal->m_triedreRCor; break;
        case 4: t = canal->m_triedreCir; break;
        default:
            SignaleErreurUlvo(u, "%s", TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::GETTRIEDRE_SORTE).c_str());
            break;
        }
    } else if (NCMachineCanal* reglages = u->GetReglagesCanal()) {
        // Without a channel state only the principal axes of the settings are at hand, so they
        // answer whatever kind was asked for.
        t = reglages->GetAxesPrincipaux();
    }
    const int slot = valeurs[1];
    if (slot < 1 || slot > 3) {
        SignaleErreurUlvo(u, "%s", TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::GETTRIEDRE_SORTE).c_str());
        if (resultat) resultat->SetValeur(0);
        return;
    }
    // The language counts slots from 1, the trihedron from 0. A negative register is a slot that
    // was never filled, and it is reported with the result 0.
    const int registre = t.GetAxe(slot - 1);
    if (registre < 0) {
        SignaleErreurUlvo(u, "%s", "_GetTriedre : Le triedre utilise est incorrect");
        if (resultat) resultat->SetValeur(0);
        return;
    }
    NCMachineCanal* reglages = u->GetReglagesCanal();
    if (resultat) resultat->SetValeur(reglages ? reglages->GetAxeRegistre(registre) + 1 : 0);
}

// A vector argument of CALPTCIR: a one-dimensional array of three elements.
NCPointEspace Point(CadreFonction& cadre, int i)
{
    CMacroVar* v = VariableArgument(cadre, i, i + 1);
    // The shape is checked before the elements are read, so the three reads below stay inside the
    // array.
    if (v->GetNombreDimensions() != 1 || v->GetDimension(0) != 3)
        ErreurFatale(cadre.GetUlvo(), TexteMessageFonctions(MsgInterpreteur::TABLEAU_3).c_str(), "CALPTCIR", i + 1,
                     cadre.Valeur(i).Formate().c_str());
    NCPointEspace p;
    for (int k = 0; k < 3; ++k) p[size_t(k)] = v->GetElement(k)->GetReel();
    return p;
}

void CALPTCIR(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "CALPTCIR", argument);
    cadre.Exige(7);
    CUlvo* u = cadre.GetUlvo();
    const NCPointEspace s = Point(cadre, 0), c = Point(cadre, 1), e = Point(cadre, 2), n = Point(cadre, 3);
    const double tolerance = cadre.Reel(4, 5);
    const int maximum = cadre.Entier(5, 6);
    CMacroVar* sortie = VariableArgument(cadre, 6, 7);
    // The array must have room for the maximum, not just for the points found. As
    // CalculePointsCercle gives no more than the maximum, the writes below cannot pass its last
    // row.
    if (sortie->GetNombreDimensions() != 2 || sortie->GetDimension(0) < maximum || sortie->GetDimension(1) != 3)
        ErreurFatale(u, TexteMessageFonctions(MsgInterpreteur::TABLEAU_LIGNES_3).c_str(), "CALPTCIR", 7,
                     cadre.Valeur(6).Formate().c_str(), maximum);
    std::vector<NCPointEspace> points;
    const int nombre = CalculePointsCercle(s, c, e, n, tolerance, maximum, points);
    // The elements lie row by row: point k = 2, coordinate j = 1 is element 7. Rows beyond the
    // points found keep what they held.
    for (int k = 0; k < nombre; ++k)
        for (int j = 0; j < 3; ++j) sortie->GetElement(3 * k + j)->SetValeur(points[size_t(k)][size_t(j)]);
    // The result is 0 when the points form no arc, and the array is then left as it was.
    if (resultat) resultat->SetValeur(nombre);
    u->VerifieMiroirPlanCirculaire();
}

} // namespace

// Called from the guarded block of InstalleFonctionsMouvement, so the registrations run once. Each
// number is the key its function is installed under.
void InstalleFonctionsTriedres()
{
    InstalleFonctionInterne(117, SETCORAXE);
    InstalleFonctionInterne(116, SETCIRAXE);
    InstalleFonctionInterne(138, SETLONAXE);
    InstalleFonctionInterne(166, SetTriedre);
    InstalleFonctionInterne(167, GetTriedre);
    InstalleFonctionInterne(114, CALPTCIR);
}
