// The profile built-ins: the extent, the points, the intersections with a segment and the
// roughing passes of the plane profiles the channel captured into its slots, and THREAD.
#include <string>
#include <vector>

#include "controller/ulvo/ProfilSlot.h"
#include "controller/ulvo/MessagesDecodage.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/functions/FonctionsGenerales.h"
#include "controller/functions/OutilsFonctions.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

using Args = ArgumentsFonction<10>;

CUlvo* U(CMacro* m) { return Controleur(m); }

// The slot of value 1; null (message 135) when it is empty. A number outside 0 to 9 is
// refused.
ProfilSlot* Slot(CMacro* m, Args& a, const char* nom)
{
    const int n = EvalueEntier(m, a.v[0], nom, 1);
    ProfilSlot* s = U(m)->GetProfil(n);
    if (!s) {
        SignaleErreurUlvo(U(m), "%s: profile slot %d, 0 to 9 expected", nom, n);
        throw CArret{ARRET_ERREUR};
    }
    // An empty slot is reported but does not stop the program: the caller gets null and returns
    // early. A slot number out of range, above, throws instead.
    if (s->IsVide()) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::PROFIL_VIDE).c_str(), n);
        return nullptr;
    }
    return s;
}

// An array of the given number of columns, found by name; false when it has another shape.
CMacroVar* Tableau(CMacro* m, const CValeur& v, int colonnes, bool& forme)
{
    // The variable is looked up by the argument's text as written, not by its value. Null means no
    // such variable; forme is assigned only when one is found, so callers initialise it to false.
    CMacroVar* var = nullptr;
    CValeur nom;
    nom.SetValeur(TexteEcrit(v).c_str());
    if (!v.IsTexte() || Evaluateur(m)->ChercheParNom(nom, &var) < 0 || !var) return nullptr;
    forme = var->GetNombreDimensions() == 2 && var->GetDimension(1) == colonnes;
    return var;
}

// Rows of the output array: a result with more rows than the array holds is refused.
void VerifieLignes(CMacro* m, const char* nom, const CMacroVar* var, int lignes)
{
    // Dimension 0 is the row count, and an exact fit is accepted: 5 results pass in 5 rows, 6 do
    // not. Callers check before their first write, so a refused result leaves the array as it was.
    if (lignes <= var->GetDimension(0)) return;
    SignaleErreurUlvo(U(m), "%s: %d results for %d rows of %s", nom, lignes, var->GetDimension(0),
                      var->GetTexteNomComplet());
    throw CArret{ARRET_ERREUR};
}

void PRFEXT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 5) ErreurNombre(U(m), "PRFEXT", 5);
    ProfilSlot* s = Slot(m, a, "PRFEXT");
    if (!s) return;
    // The four output references are all resolved before the extent is computed and the first
    // value written.
    ReferenceVariable r[4];
    for (int i = 0; i < 4; ++i) r[i] = Reference(m, a.v[1 + i], "PRFEXT", 2 + i);
    double e[4];
    s->Etendue(e);
    for (int i = 0; i < 4; ++i) {
        CValeur v;
        v.SetValeur(e[i]);
        Ecrit(m, r[i], v, "PRFEXT");
    }
}

// The slot is checked before the coordinates are evaluated, so with an empty slot the two
// expressions are not evaluated at all.
void PRFSTOCK(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 3) ErreurNombre(U(m), "PRFSTOCK", 3);
    ProfilSlot* s = Slot(m, a, "PRFSTOCK");
    if (!s) return;
    const double x = EvalueReel(m, a.v[1], "PRFSTOCK", 2);
    const double y = EvalueReel(m, a.v[2], "PRFSTOCK", 3);
    s->SetBrut(x, y);
}

void PRFPNT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    if (a.n != 3) ErreurNombre(U(m), "PRFPNT", 3);
    // The result starts at 0 so that each early return reads as a failure; it becomes 1 only once
    // both coordinates are stored.
    resultat->SetValeur(0);
    ProfilSlot* s = Slot(m, a, "PRFPNT");
    if (!s) return;
    const int k = EvalueEntier(m, a.v[1], "PRFPNT", 2);
    CMacroVar* v = VariableNommee(m, a.v[2], "PRFPNT", 3);
    // The output must be a one-dimensional variable of exactly two elements, since elements 0 and
    // 1 are written without further checks.
    if (v->GetNombreDimensions() != 1 || v->GetNombreElements() != 2) ErreurForme(U(m), "PRFPNT", 3, "2");
    double x = 0, y = 0;
    // When there is no point k, the output variable is left alone and the message names both the
    // point and the slot, whose number is evaluated again for that purpose.
    if (!s->GetPoint(k, x, y)) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::PROFIL_POINT).c_str(), k,
                          EvalueEntier(m, a.v[0], "PRFPNT", 1));
        return;
    }
    v->GetElement(0)->SetValeur(x);
    v->GetElement(1)->SetValeur(y);
    resultat->SetValeur(1);
}

void PRFINTER(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    if (a.n != 6) ErreurNombre(U(m), "PRFINTER", 6);
    resultat->SetValeur(0);
    ProfilSlot* s = Slot(m, a, "PRFINTER");
    if (!s) return;
    double ligne[4];
    // The four reals are the segment's two end points as consecutive x, y pairs, which is why
    // ligne and ligne + 2 are passed on below.
    for (int i = 0; i < 4; ++i) ligne[i] = EvalueReel(m, a.v[1 + i], "PRFINTER", 2 + i);
    bool forme = false;
    CMacroVar* var = Tableau(m, a.v[5], 3, forme);
    if (!var) ErreurVariable(U(m), "PRFINTER", 6, a.v[5]);
    // A variable of the wrong shape has its own message, distinct from the one for a missing
    // variable.
    if (!forme) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::PRFINTER_COLONNES).c_str(),
                          TexteEcrit(a.v[5]).c_str());
        throw CArret{ARRET_ERREUR};
    }
    std::vector<ProfilSlot::Intersection> items;
    const int n = s->Intersections(ligne, ligne + 2, false, items);
    VerifieLignes(m, "PRFINTER", var, n);
    for (int j = 0; j < n; ++j) {
        // Elements are numbered row by row, so row j takes 3j to 3j + 2: for j = 2 these are 6, 7
        // and 8. Rows past the last result keep their old contents, and the returned count tells
        // how many are valid.
        var->GetElement(3 * j)->SetValeur(items[size_t(j)].x);
        var->GetElement(3 * j + 1)->SetValeur(items[size_t(j)].y);
        var->GetElement(3 * j + 2)->SetValeur(items[size_t(j)].parametre);
    }
    resultat->SetValeur(n);
}

void PRFROUGH(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur* resultat, char**)
{
    // One handler serves two built-ins, so its messages carry both names; the function's code
    // tells them apart further down.
    const char* nom = "PRFROUGHX()/PRFROUGHY";
    Args a(argument);
    if (a.n != 7) ErreurNombre(U(m), nom, 7);
    resultat->SetValeur(0);
    ProfilSlot* s = Slot(m, a, nom);
    if (!s) return;
    double pts[4];
    for (int i = 0; i < 4; ++i) pts[i] = EvalueReel(m, a.v[1 + i], nom, 2 + i);
    const double pas = EvalueReel(m, a.v[5], nom, 6);
    bool forme = false;
    CMacroVar* var = Tableau(m, a.v[6], 2, forme);
    // Here a missing variable and one without exactly two columns give the same error.
    if (!var || !forme) ErreurVariable(U(m), nom, 7, a.v[6]);
    std::vector<std::pair<double, double>> points;
    // Code 91 cuts along the X variant and 92, the only other code installed for this handler,
    // along the Y one. Both take the same end points and step.
    const int n = f.code == 91 ? s->EbaucheX(pts, pts + 2, pas, points) : s->EbaucheY(pts, pts + 2, pas, points);
    VerifieLignes(m, nom, var, n);
    for (int j = 0; j < n; ++j) {
        var->GetElement(2 * j)->SetValeur(points[size_t(j)].first);
        var->GetElement(2 * j + 1)->SetValeur(points[size_t(j)].second);
    }
    // A negative count passes the row check and skips the loop, so the program sees 0 rather than
    // the negative number.
    resultat->SetValeur(n > 0 ? n : 0);
}

void THREAD(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 6) ErreurNombre(U(m), "THREAD", 6);
    int n[3];
    double x[3];
    // The two loops number the arguments for error messages: the integers are 1 to 3, the reals 4
    // to 6.
    for (int i = 0; i < 3; ++i) n[i] = EvalueEntier(m, a.v[i], "THREAD", i + 1);
    for (int i = 0; i < 3; ++i) x[i] = EvalueReel(m, a.v[3 + i], "THREAD", i + 4);
    // The program counts its three integers from 1 and Filetage from 0, so 1, 2, 3 is passed as 0,
    // 1, 2. The reals go through unchanged.
    U(m)->Filetage(n[0] - 1, n[1] - 1, n[2] - 1, x[0], x[1], x[2]);
}

} // namespace

void InstalleFonctionsProfil()
{
    // Codes 91 and 92 share a handler on purpose: PRFROUGH reads the code to choose its direction,
    // so changing one of them here means changing the test there.
    const struct {
        int code;
        GestionnaireFonction g;
    } table[] = {
        {88, PRFEXT}, {89, PRFSTOCK}, {90, PRFINTER}, {91, PRFROUGH}, {92, PRFROUGH}, {93, THREAD}, {96, PRFPNT},
    };
    for (const auto& e : table)
        if (!GetGestionnaireFonction(e.code)) InstalleFonctionInterne(e.code, e.g);
}
