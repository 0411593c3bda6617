/*
 * Carries a tool change through the records, the machine's head state and the channel state, then
 * recomputes radius and length corrections from the assembly now held by the channel. The
 * built-ins at the end find an assembly, by TOOL, by the current head or by name, and the tool
 * change passes it to ExecuteChangementOutil. That function sets m_pOutil before it writes NCOR
 * again, because both correction functions read the assembly from there. Each correction function
 * fills its channel structure first and calls EnregistreEtat last.
 */
#include "controller/builtins/ChangementOutil.h"

#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMachine.h"
#include "controller/ulvo/MessagesMachine.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/RecordsEtat.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/values/NCCorrector.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilTournage.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Compares component by component with a tolerance of 0.0001, so float rounding does not count as
// a change: 10 and 10.00005 are equal, 10 and 10.0002 differ.
bool Differe(const NCVecteur3D& a, const NCVecteur3D& b)
{
    auto ecart = [](float x, float y) { return x - y >= 0.0001f || y - x >= 0.0001f; };
    return ecart(a.x, b.x) || ecart(a.y, b.y) || ecart(a.z, b.z);
}

void AjouteChgTool(CUlvo& ulvo, int tete, const NCOutilTrouve& outil)
{
    // Without a record store the change still takes effect in the machine and channel states; only
    // the record is skipped. An empty assembly is recorded with zeros and m_bPresent 0.
    NCConsult::ListeRecords* store = ulvo.GetListeRecords();
    if (!store) return;
    auto* r = static_cast<NCConsult::RecordChgTool*>(store->AjouteRecord(NCConsult::CHG_TOOL));
    r->m_nTete = tete;
    r->m_bPresent = outil.element ? 1 : 0;
    r->m_nOutil = outil.element ? outil.indice : 0;
    r->m_nPorteOutil = outil.element ? outil.positionLib : 0;
    r->m_pOutil = outil.element;
}

} // namespace

NCOutilLibElement* GetOutilCourant(const CUlvo* ulvo)
{
    const NCEtatCanal* c = ulvo ? ulvo->GetEtatCanal() : nullptr;
    return c ? c->m_pOutil : nullptr;
}

// A null controller gives the default place, so callers can pass the result straight to a lookup.
NCPlaceOutil GetPlaceOutils(const CUlvo* ulvo)
{
    NCPlaceOutil place;
    if (!ulvo) return place;
    place.position = ulvo->GetEtatModal().GetPositionGamme();
    place.machine = ulvo->GetNumeroMachine();
    place.canal = ulvo->GetCanal();
    return place;
}

void ExecuteChangementOutil(CUlvo& ulvo, const NCOutilTrouve& outil, int numero)
{
    NCEtatCanal* c = ulvo.GetEtatCanal();
    const int tete = c ? c->m_nTeteTrajectoire : 0;
    AjouteChgTool(ulvo, tete, outil);
    // Only a number above 0 can be missing. Callers pass -1 when the assembly comes from the head
    // itself, and 0 also empties the head without a report. The change continues after the report,
    // with no assembly mounted.
    if (!outil.element && numero > 0) {
        SignaleErreurInterpreteur(
            &ulvo, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::OUTIL_HORS_BIBLIOTHEQUES).c_str(), numero);
        NCMachineMove* machine = ulvo.GetMachine();
        if (NCStatistiqueCanal* s = machine ? machine->GetStatistique(ulvo.GetCanal()) : nullptr)
            *s->m_outils.AjouteElement() = numero;
    }
    NCEtatMachine* etat = ulvo.GetEtatMachine();
    // The sign is tested before the cast, since a negative index would turn into a very large
    // UINT.
    if (etat && tete >= 0 && UINT(tete) < etat->GetTetes().GetNombre())
        etat->GetTetes()
            .Element(UINT(tete))
            ->SetOutil(outil.element ? outil.indice : 0, outil.element ? 1 : 0, outil.element ? outil.positionLib : 0,
                       outil.element);
    if (c) {
        c->m_pOutil = outil.element;
        // When the trajectory head and the channel's own head differ, the second gets its own
        // record; only the trajectory head's state was updated above.
        if (c->m_nTete != c->m_nTeteTrajectoire) AjouteChgTool(ulvo, c->m_nTete, outil);
    }
    // The pending correctors (NCOR[3], NCOR[4]) or the current ones are applied again.
    CMacroVar* ncor = ulvo.GetDefinition().VarSysteme(VS_NCOR);
    // Pass 1 pairs pending element 2 with current element 0, pass 2 pairs element 3 with element
    // 1. A defined pending value wins over the current one; when neither is defined nothing is
    // written.
    for (int i = 1; i <= 2 && ncor; ++i) {
        CValeur* attente = ncor->GetElement(i + 1);
        CValeur* courant = ncor->GetElement(i - 1);
        if (!attente || !courant) continue;
        CValeur valeur;
        if (attente->IsDefinie())
            valeur = *attente;
        else if (courant->IsDefinie())
            valeur = *courant;
        // Goes through the system-variable write even if the value is unchanged, because the same
        // corrector number can give another correction with the new assembly.
        if (valeur.IsDefinie()) ulvo.EcritVariableSysteme(VS_NCOR, i - 1, courant, valeur, "NCOR");
        // Emptied once used, so the next tool change does not apply the same pending corrector
        // again.
        attente->Libere();
    }
    // The length correction moves the programmed position.
    ulvo.RafraichitCurpos();
}

void MetAJourCorrectionRayon(CUlvo& ulvo)
{
    NCEtatCanal* c = ulvo.GetEtatCanal();
    if (!c) return;
    NCCompRayon& comp = c->m_compRayon;
    if (ulvo.GetDrapeaux().IsEnregistrement()) {
        const CValeur* mode = ulvo.GetDefinition().ElementSysteme(VS_TCOR_MODE);
        const CValeur* type = ulvo.GetDefinition().ElementSysteme(VS_TCOR);
        const CValeur* numero = ulvo.GetDefinition().ElementSysteme(VS_NCOR, 1);
        // An undefined mode or type becomes 9, the type also used below for no compensation.
        comp.m_nMode = mode && mode->IsDefinie() ? mode->GetEntier() : 9;
        comp.m_nType = type && type->IsDefinie() ? type->GetEntier() : 9;
        // A mirrored circular plane swaps left and right.
        if (ulvo.GetEtatModal().IsMiroirCirculaire() && (comp.m_nType == 10 || comp.m_nType == 11))
            comp.m_nType = comp.m_nType == 10 ? 11 : 10;
        // Type 12 is split into mode 12 and type 10. This comes after the mirror swap, so the 10
        // set here is not turned into 11.
        if (comp.m_nType == 12) {
            comp.m_nMode = 12;
            comp.m_nType = 10;
        }
        comp.m_nNumero = numero && numero->IsDefinie() ? numero->GetEntier() : 0;
        float valeur = 0.0f;
        // Corrector 0 leaves the value at 0, whatever the assembly's own radius correction is.
        if (comp.m_nNumero != 0) {
            const NCOutilLibElement* assemblage = c->m_pOutil;
            if (assemblage) valeur = assemblage->GetCorrectionRayon();
            const int outil = ulvo.GetNumeroOutilCourant(true);
            double v = 0.0;
            // The first lookup replaces the assembly's value and the second adds to the result.
            // With 5 from the assembly, 6 from lookup 4 and 0.5 from lookup 8, the value is 6.5;
            // if only lookup 8 succeeds it is 5.5.
            if (ulvo.ChercheCorrecteur(4, outil, comp.m_nNumero, v)) valeur = float(v);
            if (ulvo.ChercheCorrecteur(8, outil, comp.m_nNumero, v)) valeur += float(v);
        }
        comp.m_fValeur = valeur;
    } else {
        comp.m_nType = 9;
    }
    ulvo.EnregistreEtat(NCConsult::CUTCOM);
}

// When the controller is not recording, the corrector number and m_v3 keep their last values and
// only the comparison at the end runs. The change flag forces m_bMemesVecteurs to 0 even if the
// vectors turn out equal.
void MetAJourCorrectionLongueur(CUlvo& ulvo, bool change)
{
    NCEtatCanal* c = ulvo.GetEtatCanal();
    if (!c || !c->m_pCorrLongueur) return;
    // Current (th), reference (val), computed (v3) and second reference (v4) vectors.
    NCCorrLongueur& corr = *c->m_pCorrLongueur;
    const NCVecteur3D zero(0.0f, 0.0f, 0.0f);
    if (ulvo.GetDrapeaux().IsEnregistrement()) {
        const CValeur* ncor = ulvo.GetDefinition().ElementSysteme(VS_NCOR, 0);
        if (ncor && ncor->IsDefinie()) {
            corr.m_nNumero = ncor->GetEntier();
            if (corr.m_nNumero > 0) {
                const NCOutilLibElement* assemblage = c->m_pOutil;
                NCVecteur3D v = assemblage ? assemblage->GetCorrectionLongueur() : zero;
                const int outil = ulvo.GetNumeroOutilCourant(true);
                // Lets the loop reach x, y and z by index: k = 0 uses lookups 1 and 5 for x, k = 2
                // uses 3 and 7 for z. As for the radius, the first replaces and the second adds.
                float* composantes[3] = {&v.x, &v.y, &v.z};
                double x = 0.0;
                for (int k = 0; k < 3; ++k) {
                    if (ulvo.ChercheCorrecteur(k + 1, outil, corr.m_nNumero, x)) *composantes[k] = float(x);
                    if (ulvo.ChercheCorrecteur(k + 5, outil, corr.m_nNumero, x)) *composantes[k] += float(x);
                }
                // A turning insert index of the corrector moves the vector by the tool's own
                // nose offset (after its reference offset in length mode 0).
                const auto* tour = assemblage ? dynamic_cast<const NCOutilTournage*>(assemblage->GetOutil()) : nullptr;
                // Only the success of lookup 9 matters here; the number it reads is not used. A
                // non-null tour implies a non-null assembly, so the next line can use it directly.
                if (tour && ulvo.ChercheCorrecteur(9, outil, corr.m_nNumero, x)) {
                    if (assemblage->GetModeCorrectionLongueur() == 0) v = v + tour->GetDecalage();
                    v = v - tour->GetVecteurNez();
                }
                corr.m_v3 = v;
                if (change) corr.m_bMemesVecteurs = 0;
            } else if (change) {
                corr.m_th = zero;
                corr.m_v3 = zero;
                corr.m_bMemesVecteurs = 0;
            }
        } else {
            // An undefined NCOR clears all four vectors, so the comparisons below find no
            // difference and m_bMemesVecteurs stays 1.
            corr.m_nNumero = 0;
            corr.m_th = corr.m_val = corr.m_v3 = corr.m_v4 = zero;
            corr.m_bMemesVecteurs = 1;
        }
    }
    // The current vector must take the computed one before the comparison, or it would be tested
    // with the previous correction. The comparison can only lower m_bMemesVecteurs, never raise
    // it.
    corr.m_th = corr.m_v3;
    if (Differe(corr.m_val, corr.m_th) || Differe(corr.m_v4, corr.m_v3)) corr.m_bMemesVecteurs = 0;
    ulvo.EnregistreEtat(NCConsult::CORR_LONGUEUR);
}

namespace {

// TOOLCHG: to the tool TOOL holds, or ("cur_head") to the tool already on the current head.
void Toolchg(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "TOOLCHG", argument);
    CUlvo* ulvo = cadre.GetUlvo();
    if (!ulvo) return;
    if (cadre.Nombre() == 1) {
        CString texte;
        if (!cadre.LitChaine(0, texte) || texte != "cur_head") {
            // Reported; no tool change follows.
            SignaleErreurUlvo(ulvo, "%s", "_KQ_TOOLCHG : Possible avec 0 arguments, ou avec la chaine \"cur_head\" ");
            return;
        }
        // Stays empty when the trajectory head index is out of range, and the change then unmounts
        // the tool.
        NCOutilTrouve outil;
        NCEtatCanal* c = ulvo->GetEtatCanal();
        NCEtatMachine* etat = ulvo->GetEtatMachine();
        if (c && etat && c->m_nTeteTrajectoire >= 0 && UINT(c->m_nTeteTrajectoire) < etat->GetTetes().GetNombre()) {
            const NCAttributHead* h = etat->GetTetes().Element(UINT(c->m_nTeteTrajectoire));
            outil.element = h->GetOutil();
            outil.indice = h->GetReferenceOutil();
            outil.positionLib = h->GetReferenceOutil2();
        }
        // TOOL is brought in line with what the head holds, or set to 0 when it holds no tool.
        if (CValeur* tool = ulvo->GetDefinition().ElementSysteme(VS_TOOL))
            tool->SetValeur(outil.element && outil.element->GetOutil() ? int(outil.element->GetOutil()->GetNum()) : 0);
        ExecuteChangementOutil(*ulvo, outil, -1);
        return;
    }
    const CValeur* tool = ulvo->GetDefinition().ElementSysteme(VS_TOOL);
    const int numero = tool ? tool->GetEntier() : 0;
    ExecuteChangementOutil(*ulvo, ChercheOutilLibElement(GetPlaceOutils(ulvo), numero), numero);
}

void Headchg(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "HEADCHG", argument);
    CUlvo* ulvo = cadre.GetUlvo();
    if (!ulvo) return;
    int option = 0;
    // The option is optional and defaults to 0. An unreadable one is reported without a throw, and
    // no head state is recorded.
    if (cadre.Nombre() == 1 && !cadre.LitEntier(0, option)) {
        SignaleErreurUlvo(ulvo, "%s", "_HEADCHG : Ya une couille dans le potage. opt==0 ou 1");
        return;
    }
    ulvo->EnregistreEtat(NCConsult::HEAD, option);
}

void Toolexist(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "TOOLEXIST", argument);
    cadre.Exige(2);
    const int genre = cadre.Entier(0, 1);
    CUlvo* ulvo = cadre.GetUlvo();
    NCOutilTrouve trouve;
    // The second argument is read as a number for kind 0 and as text for kind 1, so it is
    // evaluated only in the matching branch. Any other kind leaves the result 0.
    if (genre == 0) trouve = ChercheOutilLibElement(GetPlaceOutils(ulvo), cadre.Entier(1, 2));
    if (genre == 1) trouve = ChercheOutilLibElementNom(GetPlaceOutils(ulvo), cadre.Chaine(1, 2).c_str());
    if (resultat) resultat->SetValeur(trouve.element ? 1 : 0);
}

// Shared by two function numbers whose calls are accepted and change nothing, neither a state nor
// the result value.
void Rien(CMacro*, const FonctionInterne&, CValeur*, CValeur*, char**) {}

} // namespace

void InstalleFonctionsOutils()
{
    InstalleFonctionInterne(62, Toolchg);
    InstalleFonctionInterne(84, Headchg);
    InstalleFonctionInterne(122, Toolexist);
    InstalleFonctionInterne(99, Rien);  // TOFRAME
    InstalleFonctionInterne(124, Rien); // SAVTOOL
}
