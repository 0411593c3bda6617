/*
 * Answers a parameter code with an integer, a text or a real read from a tool assembly and its
 * cutting tool. The general list is one switch on the code. The milling and turning lists work in
 * two passes: a switch on the code sets the value shared by the family, or 0.0, then a switch on
 * the tool type may replace it. The second pass leaves the value alone when it has no match, so
 * 0.0 is what remains for a code that neither pass knows.
 */
#include "controller/builtins/ValeursParametresOutil.h"

#include "tools/kinds/NCOutil3T.h"
#include "tools/kinds/NCOutilApt5.h"
#include "tools/kinds/NCOutilChanfrein.h"
#include "tools/kinds/NCOutilConique.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilPlaquette.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/kinds/NCOutilTourRond.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/NCOutilTournage.h"
#include "tools/model/TypesOutil.h"

namespace {

// Radians to degrees in single precision.
constexpr float kDegres = 57.2957763671875f;

// Widening to double is exact, so the single-precision rounding stays visible: 0.1f comes out as
// about 0.100000001.
CValeur Reel(float x)
{
    CValeur v;
    v.SetValeur(double(x));
    return v;
}

CValeur Entier(int n)
{
    CValeur v;
    v.SetValeur(n);
    return v;
}

CValeur Texte(const CString& texte)
{
    CValeur v;
    v.SetValeur(texte.c_str());
    return v;
}

float Degres(float radians) { return radians * kDegres; }

// The result is always true, so a case can assign the value and signal the match in one return
// statement.
bool Pose(CValeur& v, const CValeur& valeur)
{
    v = valeur;
    return true;
}

// The type-specific milling values; false when the pair keeps the first value.
bool ValeurTypeFraisage(const NCOutil& outil, int code, CValeur& v)
{
    // A failed cast reaches the final false through the break, so a tool whose class does not fit
    // its type number keeps the value of the first pass.
    switch (outil.GetType()) {
    case 2:
        if (const auto* f = dynamic_cast<const NCOutilForet*>(&outil); f && code == 6)
            return Pose(v, Reel(Degres(f->GetAnglePointe())));
        break;
    case 6:
        if (const auto* c = dynamic_cast<const NCOutilChanfrein*>(&outil)) {
            if (code == 7) return Pose(v, Reel(Degres(c->GetAngle())));
            if (code == 8) return Pose(v, Reel(2.0f * c->GetRayonMin()));
        }
        break;
    case 7:
        if (const auto* a = dynamic_cast<const NCOutilApt5*>(&outil)) {
            // Doubled here and for type 9, but not for type 2: a stored 0.5236 rad gives about 60
            // degrees here and 30 there.
            if (code == 6) return Pose(v, Reel(2.0f * Degres(a->GetAnglePointe())));
            if (code == 7) return Pose(v, Reel(Degres(a->GetAngleDepouille())));
            if (code == 9) return Pose(v, Reel(2.0f * a->GetRayonQueue()));
        }
        break;
    case 8:
        if (const auto* t = dynamic_cast<const NCOutil3T*>(&outil)) {
            if (code == 3) return Pose(v, Reel(t->GetRayonSup()));
            if (code == 7) return Pose(v, Reel(Degres(t->GetAngleDepouille())));
        }
        break;
    case 9:
        if (const auto* c = dynamic_cast<const NCOutilConique*>(&outil); c && code == 6)
            return Pose(v, Reel(2.0f * Degres(c->GetAngle())));
        break;
    case 10:
    case 11:
    case 58:
        // The file name is read through the base class, so no cast is needed. This is the only
        // milling code that answers with a text.
        if (code == 10) return Pose(v, Texte(outil.GetNomFichierExterne()));
        break;
    case 13:
        if (const auto* p = dynamic_cast<const NCOutilPlaquette*>(&outil); p && code == 9)
            return Pose(v, Reel(2.0f * p->GetRayonCorps()));
        break;
    default: break;
    }
    return false;
}

// The type-specific turning values; false when the pair keeps the first value.
bool ValeurTypeTournage(const NCOutil& outil, int code, CValeur& v)
{
    switch (outil.GetType()) {
    case 14:
    case 15:
    case 24:
    case 25:
    case 28:
        if (const auto* n = dynamic_cast<const NCOutilTourNCotes*>(&outil)) {
            if (code == 2 || code == 3) return Pose(v, Reel(n->GetCote()));
            // A full turn divided by the number of sides: 5 sides give 72 degrees. The count test
            // prevents a division by zero and leaves 0.0 for a tool without sides.
            if (code == 5 && n->GetNombreCotes() > 0) return Pose(v, Reel(360.0f / float(n->GetNombreCotes())));
        }
        break;
    case 22:
        if (const auto* r = dynamic_cast<const NCOutilTourRond*>(&outil); r && (code == 2 || code == 3))
            return Pose(v, Reel(r->GetDiametre() / 2.0f));
        break;
    case 26:
        if (code == 10) return Pose(v, Texte(outil.GetNomFichierExterne()));
        break;
    case 50:
        if (const auto* l = dynamic_cast<const NCOutilTourLosange*>(&outil)) {
            if (code == 2 || code == 3) return Pose(v, Reel(l->GetCote()));
            if (code == 5) return Pose(v, Reel(Degres(l->GetAngleSommet().GetRadians())));
        }
        break;
    case 51:
        if (const auto* p = dynamic_cast<const NCOutilTourParall*>(&outil)) {
            // The two sides are separate values for this type, while the types above answer codes
            // 2 and 3 with the same length.
            if (code == 2) return Pose(v, Reel(p->GetCote1()));
            if (code == 3) return Pose(v, Reel(p->GetCote2()));
            if (code == 5) return Pose(v, Reel(Degres(p->GetAngleSommet().GetRadians())));
        }
        break;
    default: break;
    }
    return false;
}

} // namespace

CValeur ValeurParametreOutil(const NCOutilLibElement& assemblage, int code)
{
    const NCOutil* outil = assemblage.GetOutil();
    // Tested before the code is looked at, so without a cutting tool even an unlisted code answers
    // 0.0 and not an undefined value.
    if (!outil) return Reel(0.0f);
    switch (code) {
    case 1: return Entier(outil->GetFamille());
    case 2: return Texte(GetIdentifiantTypeOutil(outil->GetType()));
    case 3: return Entier(int(outil->GetPot()));
    case 4: return Entier(int(outil->GetNum()));
    case 5: return Texte(outil->GetReference());
    case 6: return Reel(assemblage.GetVecteurOutil().x);
    case 7: return Reel(assemblage.GetVecteurOutil().y);
    case 8: return Reel(assemblage.GetVecteurOutil().z);
    case 9: {
        const int t = outil->GetTypeTolerance();
        // Tolerance types 0, 1 and 2 become 1, 2 and 3; any other number, negative ones included,
        // becomes 0.
        return Entier(t >= 0 && t <= 2 ? t + 1 : 0);
    }
    case 10: return Reel(float(outil->GetAvance()));
    case 11: return Reel(assemblage.GetCorrectionLongueur().x);
    case 12: return Reel(assemblage.GetCorrectionLongueur().y);
    case 13: return Reel(assemblage.GetCorrectionLongueur().z);
    default: return CValeur();
    }
}

CValeur ValeurParametreFraisage(const NCOutilLibElement& assemblage, int code)
{
    const NCOutil* outil = assemblage.GetOutil();
    if (!outil) return Reel(0.0f);
    const auto* fraise = dynamic_cast<const NCOutilFraisage*>(outil);
    // The family number and the class must both match, because the switch below dereferences the
    // cast pointer.
    if (outil->GetFamille() != 1 || !fraise) return CValeur();
    CValeur v;
    switch (code) {
    case 1: v = Reel(2.0f * fraise->GetRayon()); break;
    case 2: v = Reel(fraise->GetRayonBout()); break;
    case 4: v = Reel(fraise->GetLongueurCoupe()); break;
    case 5: v = Reel(fraise->GetLongueurTotale()); break;
    default: v = Reel(0.0f); break;
    }
    // The boolean result can be ignored: v already holds the fallback. The type-specific codes (3
    // and 6 to 10) do not overlap the shared ones (1, 2, 4 and 5), so no shared value is
    // overwritten. A new type numbered above 58 would also need this bound raised.
    if (outil->GetType() >= 1 && outil->GetType() <= 58) ValeurTypeFraisage(*outil, code, v);
    return v;
}

CValeur ValeurParametreTournage(const NCOutilLibElement& assemblage, int code)
{
    const NCOutil* outil = assemblage.GetOutil();
    if (!outil) return Reel(0.0f);
    const auto* tour = dynamic_cast<const NCOutilTournage*>(outil);
    if (outil->GetFamille() != 2 || !tour) return CValeur();
    CValeur v;
    switch (code) {
    case 1: v = Reel(tour->GetRayonBout()); break;
    // The sign carries the viewing side: a thickness of 4 is answered as -4 when the view is
    // inverted.
    case 4: v = Reel(tour->IsVueInverse() ? -tour->GetEpaisseur() : tour->GetEpaisseur()); break;
    case 6: v = Entier(int(tour->GetItn())); break;
    default: v = Reel(0.0f); break;
    }
    // Replaces only codes 2, 3, 5 and 10, which the switch above leaves at 0.0.
    ValeurTypeTournage(*outil, code, v);
    return v;
}
