// SETCORR, GETCORR, SetCorrTool and GetCorrTool: a macro's access to the corrector table;
// reading falls back to the tool's own geometry.
#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMachine.h"
#include "controller/ulvo/MessagesMachine.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/values/NCCorrector.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilTournage.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The field of each corrector kind of SETCORR and GETCORR: "Length", "Radius",
// "X (lathe)", "Z (lathe)", "ITN".
int ChampDuGenre(int genre)
{
    // Kinds 1 to 5 index the table from zero, so kind 2 reads kChamps[1] and gives field 4. Kinds
    // 1 and 4 share field 3. Any other kind gives 0, which the callers take as "no field".
    static const int kChamps[5] = {3, 4, 1, 3, 9};
    return genre >= 1 && genre <= 5 ? kChamps[genre - 1] : 0;
}

// The ITN of a turning tool; false for any other tool.
bool ItnOutil(const NCOutilLibElement* assemblage, int& itn)
{
    // A null assembly, an assembly without a tool and a tool of another type all end as a null
    // pointer, because dynamic_cast of null is null. One test therefore covers the three cases.
    const auto* tour = assemblage ? dynamic_cast<const NCOutilTournage*>(assemblage->GetOutil()) : nullptr;
    if (!tour) return false;
    itn = int(tour->GetItn());
    return true;
}

// Writes one corrector value for the channel's current tool. All three arguments are read before
// the controller is tested, so a wrong argument is noticed even when nothing gets written.
void Setcorr(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SETCORR", argument);
    cadre.Exige(3);
    const int genre = cadre.Entier(0, 1);
    const int numero = cadre.Entier(1, 2);
    const double valeur = cadre.Reel(2, 3);
    CUlvo* ulvo = cadre.GetUlvo();
    if (!ulvo) return;
    // During a debug evaluation the tool number is replaced by -1 instead of being asked of the
    // channel.
    const int outil = ulvo->GetDrapeaux().IsEvaluationDebug() ? -1 : ulvo->GetNumeroOutilCourant(false);
    // An unknown kind gives field 0 and the write is skipped without a message.
    if (const int champ = ChampDuGenre(genre)) ulvo->EcritCorrecteur(champ, outil, numero, valeur);
}

// Takes the field number directly, without the kind table of SETCORR: the length is kind 1 there
// but field 3 here. The tool is also given by the caller rather than taken from the channel.
void SetCorrTool(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SETCORRTOOL", argument);
    cadre.Exige(4);
    const int champ = cadre.Entier(0, 1);
    int outil = cadre.Entier(1, 2);
    const int numero = cadre.Entier(2, 3);
    const double valeur = cadre.Reel(3, 4);
    CUlvo* ulvo = cadre.GetUlvo();
    if (!ulvo) return;
    // The debug case is tested first so that the -1 it sets does not raise the message meant for a
    // negative tool number given by the macro.
    if (ulvo->GetDrapeaux().IsEvaluationDebug())
        outil = -1;
    else if (outil < 0)
        SignaleErreurUlvo(ulvo, "%s",
                          TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::CORRECTEUR_SANS_OUTIL).c_str());
    ulvo->EcritCorrecteur(champ, outil, numero, valeur);
}

// Looks in the corrector table first and turns to the geometry of the current assembly only when
// the table has no value for that field, tool and number.
void Getcorr(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GETCORR", argument);
    cadre.Exige(2);
    const int genre = cadre.Entier(0, 1);
    const int numero = cadre.Entier(1, 2);
    CUlvo* ulvo = cadre.GetUlvo();
    if (!ulvo || !resultat) return;
    double valeur = 0.0;
    if (const int champ = ChampDuGenre(genre))
        if (ulvo->ChercheCorrecteur(champ, ulvo->GetNumeroOutilCourant(true), numero, valeur)) {
            resultat->SetValeur(valeur);
            return;
        }
    const NCOutilLibElement* assemblage = GetOutilCourant(ulvo);
    // Cleared before the remaining exits, so a missing assembly or an unknown kind leaves the
    // result without a value rather than with 0.
    resultat->Libere();
    if (!assemblage) return;
    const NCVecteur3D jauge = assemblage->GetCorrectionLongueur();
    int itn = 0;
    // The fallback follows the same pairing as the field table: kinds 1 and 4 both read the z
    // gauge, just as they share field 3.
    switch (genre) {
    case 1:
    case 4: resultat->SetValeur(double(jauge.z)); break;
    case 2: resultat->SetValeur(double(assemblage->GetCorrectionRayon())); break;
    case 3: resultat->SetValeur(double(jauge.x)); break;
    // The ITN is stored as an integer, and a tool that is not a turning tool gives 0.
    case 5: resultat->SetValeur(ItnOutil(assemblage, itn) ? itn : 0); break;
    default: break;
    }
}

// Reads a field by its number, 1 to 9, for a given tool. Once the controller and result are known
// to exist, the answer is a real in every case, 0.0 when neither the corrector nor the tool
// supplies one, where GETCORR would leave the result empty.
void GetCorrTool(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GETCORRTOOL", argument);
    cadre.Exige(3);
    const int champ = cadre.Entier(0, 1);
    int outil = cadre.Entier(1, 2);
    const int numero = cadre.Entier(2, 3);
    CUlvo* ulvo = cadre.GetUlvo();
    if (!ulvo || !resultat) return;
    // In debug evaluation the tool argument gives way to the channel's current tool, whereas
    // SetCorrTool uses -1 in that case.
    if (ulvo->GetDrapeaux().IsEvaluationDebug()) outil = ulvo->GetNumeroOutilCourant(false);
    const NCOutilLibElement* assemblage = ChercheOutilLibElement(GetPlaceOutils(ulvo), outil).element;
    const NCCorrector* c = ulvo->TrouveCorrecteur(outil, numero);
    double valeur = 0.0;
    if (champ >= 1 && champ <= 4) {
        // Fields 1 to 4 map to m_valeurs[0] to [3]. A missing corrector and one whose value is not
        // valid are treated alike: both fall back to the assembly.
        const NCFloatV* v = c ? &c->m_valeurs[champ - 1] : nullptr;
        if (v && v->IsValide()) {
            valeur = double(v->GetValeur());
        } else if (assemblage) {
            const NCVecteur3D jauge = assemblage->GetCorrectionLongueur();
            // The order must match the field numbers: field 4 reads composantes[3], the radius.
            const float composantes[4] = {jauge.x, jauge.y, jauge.z, assemblage->GetCorrectionRayon()};
            valeur = double(composantes[champ - 1]);
        }
    } else if (champ >= 5 && champ <= 8) {
        // Fields 5 to 8 have no counterpart in the tool's geometry, so without a valid corrector
        // value they stay 0.0.
        if (c && c->m_valeurs[champ - 1].IsValide()) valeur = double(c->m_valeurs[champ - 1].GetValeur());
    } else if (champ == 9) {
        int itn = 0;
        // Field 9 is held in m_entier, apart from the array of reals, and falls back to the ITN of
        // a turning tool.
        if (c && c->m_entier.IsValide())
            valeur = double(c->m_entier.GetValeur());
        else if (ItnOutil(assemblage, itn))
            valeur = double(itn);
    }
    resultat->SetValeur(valeur);
}

} // namespace

void InstalleFonctionsCorrecteurs()
{
    InstalleFonctionInterne(98, Setcorr);
    InstalleFonctionInterne(95, Getcorr);
    InstalleFonctionInterne(189, SetCorrTool);
    InstalleFonctionInterne(199, GetCorrTool);
}
