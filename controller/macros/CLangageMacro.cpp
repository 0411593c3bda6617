/*
 * Routes a controller's macro requests to CMacro objects: an evaluation goes to the macro the
 * caller gives, else to the running one, else to the root. Reinitialise builds the local context
 * and the root; until it has run, configuration and declarations are refused or ignored. Configure
 * then adjusts the words and operators of the local context. Evaluations that need writable text
 * run on a private copy, and the place where reading stopped is turned back into a pointer into
 * the caller's text.
 */
#include "controller/macros/CLangageMacro.h"

#include <string>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"

CLangageUlvo* CreeLangageMacro(CUlvo* ulvo) { return new CLangageMacro(ulvo); }

CLangageMacro::CLangageMacro(CUlvo* ulvo) : m_ulvo(ulvo) {}

CLangageMacro::~CLangageMacro()
{
    delete m_racine;
    delete m_local;
}

void CLangageMacro::Reinitialise(const std::vector<CMacroVar*>& variablesSysteme)
{
    delete m_racine;
    m_racine = nullptr;
    delete m_local;
    m_local = new CMacro(m_ulvo, "local");
    m_local->SetLocal(true);
    m_local->PrendVariables(variablesSysteme);
    m_racine = new CMacro(m_ulvo, "lvo");
    // A fast macro runs in itself instead of in a copied instance, and its destructor leaves its
    // variables alone.
    m_racine->SetFast(true);
    m_racine->AjouteVariable(nullptr);
}

CMacro* CLangageMacro::GetMacroCourante() { return m_ulvo ? m_ulvo->GetMacroCourante() : m_local; }

CMacro* CLangageMacro::Evaluateur(CMacro* macro)
{
    if (macro) return macro;
    if (CMacro* m = GetMacroCourante()) return m;
    // The evaluation methods use this result untested, so when no macro is given or running,
    // Reinitialise must have run before them.
    return m_racine;
}

bool CLangageMacro::Configure(Option option, const char* texte)
{
    if (!m_local) return false;
    switch (option) {
    case COMMENT:
        if (!texte || !*texte) return false;
        m_local->SetCommentaire(texte[0]);
        return true;
    case TESTTOL: return m_local->SetToleranceTest(texte);
    case TEST: return m_local->SetTests(texte);
    case OPS: return m_local->SetOperateurs(texte);
    case USROP: return m_local->AjouteOperateurUtilisateur(texte);
    case EQUALS: return m_local->SetEgal(texte);
    case WHILE: return m_local->SetMotsWhile(texte);
    case FOR: return m_local->SetMotsFor(texte);
    case REPEAT: return m_local->SetMotsRepeat(texte);
    case IF: return m_local->SetMotsIf(texte);
    case IF_LINE: return m_local->SetMotsIfLine(texte);
    case GOTO: return m_local->SetMotsGoto(texte);
    case NOCONTROL: {
        std::string mot;
        // Words are cut at commas with their blanks kept, and the terminating null is handled like
        // a comma so that the last word is added too: "A,,B" passes A, an empty word and B, and
        // AjouteNoControl drops the empty one.
        for (const char* p = texte ? texte : "";; ++p) {
            if (*p == ',' || !*p) {
                m_local->AjouteNoControl(mot.c_str());
                mot.clear();
                if (!*p) break;
            } else {
                mot += *p;
            }
        }
        return true;
    }
    // Only the first character counts: "1" and "yes" switch debugging on, while "0", "01", empty
    // and null switch it off.
    case DEBUG: m_local->SetDebug(texte && *texte && *texte != '0'); return true;
    }
    return false;
}

int CLangageMacro::ReconnaitMotCle(const char* texte, const char** reste)
{
    return m_racine ? m_racine->ReconnaitMotCle(texte, reste) : 0;
}

namespace {

// The macro readers work in place on their own texts: a copy of the caller's, with the
// rest mapped back onto the caller's text.
struct Copie {
    std::string texte;
    const char* origine;
    // Null is read as an empty text, and origine then points at a valid empty string so that
    // Origine still works.
    explicit Copie(const char* t) : texte(t ? t : ""), origine(t ? t : "") {}
    char* Debut() { return texte.data(); }
    // Carries the offset over: a reader that stopped 5 characters into the copy gives the caller's
    // text plus 5.
    const char* Origine(const char* p) const { return origine + (p - texte.data()); }
};

} // namespace

bool CLangageMacro::EvalueCondition(CMacro* macro, const char* texte, const char** reste, bool& vrai)
{
    Copie c(texte);
    char* r = c.Debut();
    vrai = Evaluateur(macro)->EvalueCondition(c.Debut(), &r);
    if (reste) *reste = c.Origine(r);
    return true;
}

bool CLangageMacro::SauteCondition(CMacro* macro, const char* texte, const char** reste)
{
    Copie c(texte);
    char* r = c.Debut();
    Evaluateur(macro)->SauteCondition(c.Debut(), &r);
    if (reste) *reste = c.Origine(r);
    return true;
}

bool CLangageMacro::EvalueExpression(CMacro* macro, const char* texte, const char** reste, CValeur& v)
{
    Copie c(texte);
    char* r = c.Debut();
    const bool lu = Evaluateur(macro)->EvalueExpression(c.Debut(), &r, v);
    if (reste) *reste = c.Origine(r);
    return lu;
}

bool CLangageMacro::EvalueEntier(CMacro* macro, const char* texte, const char** reste, int& n)
{
    CValeur v;
    if (!EvalueExpression(macro, texte, reste, v)) return false;
    // A result that is not numeric fails with n untouched, though reste may already have moved.
    if (!v.IsNumerique()) return false;
    n = v.IsEntier() ? v.GetEntier() : CValeur::Tronque(v.GetReel());
    return true;
}

bool CLangageMacro::IsOperateurCalcul(CMacro* macro, const char* texte)
{
    return Evaluateur(macro)->IsOperateurCalcul(texte);
}

bool CLangageMacro::TrouveVariable(CMacro* macro, const char* texte, const char** reste, CValeur*& element)
{
    Copie c(texte);
    char* r = c.Debut();
    CValeur* e = nullptr;
    // A negative result means not found; element and reste then keep what the caller had in them.
    if (Evaluateur(macro)->TrouveVariable(c.Debut(), &r, &e) < 0) return false;
    element = e;
    if (reste) *reste = c.Origine(r);
    return true;
}

void CLangageMacro::ExecuteSimple(const char* texte, const char** reste)
{
    if (!m_racine) return;
    m_racine->AjouteVariable(nullptr);
    Copie c(texte);
    char* r = c.Debut();
    m_racine->ExecuteSimple(true, c.Debut(), &r);
    if (reste) *reste = c.Origine(r);
}

void CLangageMacro::Declare(const char* texte)
{
    if (!m_local) return;
    m_local->Declare(false, texte);
    // Sorts the local table by name and rebuilds its index, giving up the order PrendVariables
    // kept.
    m_local->IndexeVariables(true);
}

bool CLangageMacro::SupprimeVariable(const char* nom)
{
    if (!m_local) return false;
    CValeur v;
    v.SetValeur(nom ? nom : "");
    v.SetMajuscules(m_ulvo && m_ulvo->GetDefinition().IsNoCase());
    return m_local->SupprimeVariable(v);
}

bool CLangageMacro::AppelleMacro(const char* nom, const CValeur* arguments, int n, CValeur& resultat)
{
    CMacro* m = m_ulvo ? m_ulvo->TrouveMacro(nom, false) : nullptr;
    // A fast macro has no separate instance per call, so calling it while it runs would reuse the
    // state of the run in progress.
    if (!m || (m->IsFast() && m->IsEnMarche())) return false;
    // At least one value for each parameter, so missing arguments are passed as default values: 1
    // argument for 3 parameters gives 3 values, the last two unset.
    std::vector<CValeur> valeurs(size_t(std::max(n, m->GetNombreParametres())));
    for (int i = 0; i < n; ++i) valeurs[size_t(i)].SetValeur(arguments[i]);
    if (!m->AppelleAvecArguments(valeurs.data())) return false;
    resultat.Libere();
    resultat.SetValeur(m->GetValeurRetour());
    return true;
}

CMacro* CLangageMacro::CreeMacro(const char* nom, const char* entete)
{
    CMacro* m = new CMacro(m_ulvo, nom);
    m->SetTexteDefinition(entete ? entete : "");
    return m;
}

void CLangageMacro::DetruitMacro(CMacro* macro) { delete macro; }

const char* CLangageMacro::GetNomMacro(const CMacro* macro) { return macro ? macro->GetTexteNom() : ""; }

int CLangageMacro::GetNiveauRecherche(const CMacro* macro) { return macro ? macro->GetNiveauRecherche() : 1; }

void CLangageMacro::VideMacro(CMacro* macro)
{
    macro->LibereLignes();
    macro->LibereVariables();
}

void CLangageMacro::DeclareParametre(CMacro* macro, const char* nom) { macro->Declare(true, nom); }

void CLangageMacro::SetDrapeau(CMacro* macro, Drapeau drapeau, int valeur)
{
    const bool on = valeur != 0;
    switch (drapeau) {
    case RECORD: macro->SetRecord(on); break;
    case RECORDONCE: macro->SetRecordOnce(on); break;
    case DRAPEAU_DEBUG: macro->SetDebug(on); break;
    case FAST: macro->SetFast(on); break;
    case NOSEP: macro->SetNoSep(on); break;
    case DECODE: macro->SetDecode(on); break;
    // The one setting that takes the number itself; the others only see zero or not zero.
    case SEARCH: macro->SetNiveauRecherche(valeur); break;
    case CROCHETS: macro->SetCrochets(on); break;
    }
}

bool CLangageMacro::ChargeMacro(CMacro* macro, CLecteurDefinition& lecteur, bool vide)
{
    return macro->Charge(lecteur, vide);
}

bool CLangageMacro::SupprimeBloc(CMacro* macro, const CValeur& a, const CValeur& b)
{
    return macro->SupprimeBloc(a, b);
}

void CLangageMacro::FinChargement()
{
    if (m_local) m_local->TrieRacinesAuto();
}

void CLangageMacro::GetVariablesContexte(std::vector<CMacroVar*>& variables)
{
    // Emptied first, so a missing local context gives an empty list; the pointers still belong to
    // that context.
    variables.clear();
    if (!m_local) return;
    for (int i = 0; i < m_local->GetNombreVariables(); ++i) variables.push_back(m_local->GetVariable(i));
}
