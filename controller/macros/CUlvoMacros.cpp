// The controller's side of the macro language: finding macros (and loading ".mac" files),
// the call stack of programs and macros, macros used as functions, and the variables bound
// to built-in ids.
#include <cstring>
#include <string>

#include "controller/expressions/DecoupeArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CLangageUlvo.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "controller/values/TexteMacro.h"
#include "services/messages/NumerosInterpreteur.h"

// Both hooks are class-wide and start null, so they are shared by whatever controllers exist.
ServicesUlvo::LectureInterne ServicesUlvo::s_lectureInterne = nullptr;
ServicesUlvo::EcritureInterne ServicesUlvo::s_ecritureInterne = nullptr;

namespace {
} // namespace

TableFonctionsInternes& CUlvo::GetFonctionsInternes()
{
    // The copy is made at the first request, and m_def keeps ownership of it, so the returned
    // reference lasts only as long as that table does.
    if (!m_def.fonctionsInternes) {
        m_def.fonctionsInternes = std::make_unique<TableFonctionsInternes>();
        ++m_def.versionMacros; // what a text may call has changed
    }
    return *m_def.fonctionsInternes;
}

CMacro* CUlvo::GetContexteLocal() const { return m_langage ? m_langage->GetContexteLocal() : nullptr; }

CMacro* CUlvo::GetRacine() const { return m_langage ? m_langage->GetRacine() : nullptr; }

// The context on top of the call stack wins. With an empty stack, or a top entry without a
// context, the answer is the local context's current instance, and null when there is no local
// context.
CMacro* CUlvo::GetMacroCourante() const
{
    if (m_pile.nbAppels > 0 && m_pile.appels[m_pile.nbAppels - 1].contexte)
        return m_pile.appels[m_pile.nbAppels - 1].contexte;
    CMacro* local = GetContexteLocal();
    return local ? local->GetInstanceCourante() : nullptr;
}

// With fin null, the whole text must be the macro's name. With fin set, the name only has to start
// the text, but what follows must allow a call, and *fin receives the place where reading goes on.
CMacro* CUlvo::TrouveMacroTexte(const char* texte, const char** fin, int niveau)
{
    if (!texte || !*texte || m_def.nbMacros == 0) return nullptr;
    // The first-letter index read below is only valid for a sorted table, so the sort is caught up
    // here.
    if (!m_def.macrosTriees) TrieMacros();
    // The unsigned cast keeps characters above 127 from becoming negative indexes.
    const unsigned char c = static_cast<unsigned char>(m_def.noCase ? Majuscule(*texte) : *texte);
    const int premier = m_def.premiereMacro[c];
    if (premier < 0) return nullptr;
    CMacro* local = GetContexteLocal();
    const CValeur* egal = local ? &local->GetSymboleEgal(0) : nullptr;
    const char premierEgal = egal && egal->IsTexte() && egal->Longueur() ? egal->GetChaine()[0] : 0;
    const char ouvrante = local ? local->GetOuvrante() : '(';
    for (int i = premier, n = premier + m_def.nombreMacrosLettre[c]; i < n; ++i) {
        CMacro* m = m_def.macros[i];
        // A macro above the asked level does not end the search: a later one with the same first
        // letter may still match.
        if (m->GetNiveauRecherche() > niveau) continue;
        const char* apres = nullptr;
        if (!m->GetNom().Correspond(texte, &apres, false)) continue;
        if (!fin) {
            if (!*apres) return m;
            continue;
        }
        const char* f = apres;
        bool pris = m->IsDecode() || m->IsNoSep();
        // A bracket macro without parameters is taken whatever follows; one with parameters needs
        // "[" directly after its name.
        if (!pris && m->IsCrochets()) pris = m->GetNombreParametres() == 0 || *apres == '[';
        // premierEgal is 0 when there is no assignment symbol. Without the test on it, the zero
        // ending the text would compare equal and a bare name would pass as a call.
        if (!pris && (*apres == '(' || *apres == ouvrante || (premierEgal && *apres == premierEgal))) pris = true;
        // Blanks are passed over only if a call opener follows them: for "M  (2)" *fin points at
        // "(". For a macro already accepted above, *fin stays right behind the name, blanks
        // included.
        if (!pris && IsBlanc(*apres)) {
            const char* q = apres;
            while (IsBlanc(*q)) ++q;
            if (*q == '(' || *q == ouvrante || (premierEgal && *q == premierEgal)) {
                pris = true;
                f = q;
            }
        }
        if (pris) {
            *fin = f;
            return m;
        }
    }
    return nullptr;
}

CMacro* CUlvo::TrouveMacro(const char* nom, bool signale)
{
    if (!nom || !*nom) return nullptr;
    if (CMacro* m = TrouveMacroNom(nom)) return m;
    // With the macro table full no file is tried, and the name is treated as unknown.
    CMacro* m = m_def.nbMacros < DefinitionUlvo::MACROS_MAX ? m_langage->CreeMacro(nom, "") : nullptr;
    if (m) {
        // The folder is put before the name as it stands, with no separator added: "D:\mac\" and
        // "FOO" give "D:\mac\FOO.mac".
        const CString dossier =
            m_def.repertoireMacros.IsTexte() ? CString(m_def.repertoireMacros.GetChaine()) : CString(".\\");
        const CString chemin = dossier + nom + ".mac";
        if (m->ChargeFichier(chemin.c_str(), true)) {
            // The macro enters the table only once its file has loaded, and the index is rebuilt
            // at once so that the next search finds it. A failed load destroys it instead.
            m_def.macros[m_def.nbMacros++] = m;
            TrieMacros();
            return m;
        }
        m_langage->DetruitMacro(m);
    }
    if (signale) SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::MACRO_INCONNUE).c_str(), nom);
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Call stack

void CUlvo::EmpileAppel(CMacro* contexte, bool finAuDepilement)
{
    // Checked before anything is written, so the stack is unchanged when the stop is thrown.
    if (m_pile.nbAppels >= PileProgrammes::APPELS_MAX) {
        SignaleErreurUlvo(this, "The call stack is full (%d programs and macros)", int(PileProgrammes::APPELS_MAX));
        throw CArret{ARRET_ERREUR};
    }
    m_pile.appels[m_pile.nbAppels].contexte = contexte;
    m_pile.appels[m_pile.nbAppels].fin = finAuDepilement;
    ++m_pile.nbAppels;
    TraceAppel('/', contexte);
    // A debugged macro steps from its first statement; the resume code comes back after it.
    if (m_debug && contexte && !contexte->IsLocal() && contexte->IsDebug()) {
        // Saved before the next line overwrites it; FermeVueSource puts it back when DepileAppel
        // removes the entry.
        contexte->SetRepriseSauvee(m_debug->GetModeMarche());
        m_debug->SetModeMarche(CFenetreDebug::REPRISE_PAS);
    }
}

// "/ CALL PRG:{...}" or "/ CALL MAC:{...}" (with "\" when the entry goes) for the debugger.
void CUlvo::TraceAppel(char sens, CMacro* contexte)
{
    if (!m_debug || !contexte) return;
    CString texte;
    if (contexte->IsLocal() && contexte->GetProgramme())
        texte.Format("%c CALL PRG:{%s}", sens, contexte->GetProgramme()->GetIdentifiant().c_str());
    else
        texte.Format("%c CALL MAC:{%s}", sens, contexte->GetTexteNom());
    m_debug->Trace(1, texte.c_str());
}

// The trace and the closing of the source tab use the context, so they come before FinInstance. An
// empty stack is left alone.
void CUlvo::DepileAppel()
{
    if (m_pile.nbAppels <= 0) return;
    // A copy, because the slot is reset below while the context and its end flag are still needed.
    const PileProgrammes::Appel haut = m_pile.appels[m_pile.nbAppels - 1];
    CMacro* c = haut.contexte;
    TraceAppel('\\', c);
    FermeVueSource(c);
    --m_pile.nbAppels;
    m_pile.appels[m_pile.nbAppels] = PileProgrammes::Appel();
    if (haut.fin && c) {
        // Fetched while c is still usable, but deleted only after the instance has ended. A
        // program of kind FICHIER is not deleted here.
        CProgram* texteProgramme =
            c->IsLocal() && c->GetProgramme() && c->GetProgramme()->m_genreInterne != CProgram::FICHIER
                ? c->GetProgramme()
                : nullptr;
        c->GetDefinition()->FinInstance(true);
        delete texteProgramme;
    }
    if (CMacro* racine = GetRacine()) racine->AjouteVariable(nullptr);
}

// Entries go from the top down, and the return work of a program or of a recording macro runs
// while its entry is still on the stack. A program with no saved resume point is simply removed.
void CUlvo::DepileTout()
{
    while (m_pile.nbAppels > 0) {
        CMacro* c = m_pile.appels[m_pile.nbAppels - 1].contexte;
        if (c && c->IsLocal() && c->GetProgramme() && !m_pile.reprises.empty())
            RetourAppel();
        else if (c && !c->IsLocal() && c->GetDefinition()->IsRecord())
            EnregistreRetourProgramme();
        DepileAppel();
    }
}

// ---------------------------------------------------------------------------------------
// Macros used as functions

bool CUlvo::AppelleMacroFonction(const char* nom, CValeur* argument, CValeur& resultat)
{
    CMacro* m = TrouveMacro(nom, false);
    if (!m) return false;
    AppelleMacroFonction(m, argument, resultat);
    return true;
}

void CUlvo::AppelleMacroFonction(CMacro* macro, CValeur* argument, CValeur& resultat)
{
    // A null macro stops without a message, as there is no name to report.
    if (!macro) throw CArret{ARRET_ERREUR};
    CValeur valeurs[10];
    // The count must equal the macro's parameters before any argument is evaluated, so a wrong
    // call has no partial effect here.
    const int n = DecoupeArguments(argument, valeurs, 10);
    if (n != macro->GetNombreParametres()) {
        SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::ARGUMENTS_MACRO).c_str(), macro->GetTexteNom(),
                          macro->GetNombreParametres());
        throw CArret{ARRET_ERREUR};
    }
    // Taken before the call, so arguments are evaluated in the caller's context and not in the
    // called macro's.
    CMacro* courante = GetMacroCourante();
    for (int i = 0; i < n; ++i) {
        // References go through unevaluated, and so does every argument when there is no current
        // context.
        if (valeurs[i].IsReference() || !courante) continue;
        if (!courante->EvalueValeur(valeurs[i])) {
            SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::TYPE_ARGUMENT).c_str(), macro->GetTexteNom(),
                              i + 1);
            throw CArret{ARRET_ERREUR};
        }
    }
    // Emptied first, so that a call that yields nothing does not leave the caller an old value.
    resultat.Libere();
    if (macro->AppelleAvecArguments(valeurs)) resultat.SetValeur(macro->GetValeurRetour());
}

// ---------------------------------------------------------------------------------------
// Built-in variables

// The built-in variables' default handling (the system variables) is in
// controller/builtins/CUlvoVariablesSysteme.cpp.
