// Running macros: calls and their arguments, the line loop with its block statements
// (IF, WHILE, REPEAT, FOR, BREAK), jumps, simple statements, assignments and calls.
#include <climits>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "controller/ulvo/CBloc.h"
#include "controller/macros/CMacro.h"
#include "controller/macros/PlacesLignes.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "controller/values/TexteMacro.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

char* FinDuTexte(char* p) { return p + std::strlen(p); }

// The number of subscripts a reference gave, at most the variable's dimensions.
int IndicesDonnes(const CMacroVar* v, const int* positions)
{
    // Capped so that the caller's subtraction cannot go below zero: with two dimensions, one
    // subscript given returns 1, and a count of 5 would return 2.
    return positions[0] < v->GetNombreDimensions() ? positions[0] : v->GetNombreDimensions();
}

// Copies between a parameter and the variable an "&name" argument refers to, in either
// direction; false when their shapes do not fit.
bool CopieReference(CMacroVar* parametre, CMacroVar* variable, CValeur* element, const int* positions,
                    bool versParametre)
{
    // dv counts the dimensions that the reference leaves open, and the shape test compares it with
    // the parameter's own. For a two-dimensional T, "&T[2,3]" leaves 0 and fits a scalar, "&T[2]"
    // leaves 1 and fits a one-dimensional parameter, and "&T" leaves 2.
    const int dp = parametre->GetNombreDimensions();
    const int dv = variable->GetNombreDimensions() - IndicesDonnes(variable, positions);
    if (dp == 0 && dv == 0) {
        if (versParametre)
            parametre->GetElement(0)->SetValeur(*element);
        else
            element->SetValeur(*parametre->GetElement(0));
        return true;
    }
    // No subscript was given, so whole arrays are exchanged. The number of dimensions is not
    // enough: every size must agree too, or nothing is copied and false goes back.
    if (dv == variable->GetNombreDimensions() && dp == dv) {
        if (!parametre->MemesDimensions(*variable)) return false;
        if (versParametre)
            parametre->CopieElements(*variable);
        else
            variable->CopieElements(*parametre);
        return true;
    }
    if (dp == 1 && dv == 1) {
        // One row of the array: the given subscripts, then the last one running.
        const int d = variable->GetNombreDimensions();
        const int taille = variable->GetDimension(d - 1);
        if (taille != parametre->GetDimension(0)) return false;
        // Positions count from 1, and slot d - 1 is overwritten by the running index. For a 3 by 4
        // array referred to as "&T[2]", d is 2 and taille is 4, so the loop visits (2,1) to (2,4)
        // and pairs them with linear elements 0 to 3 of the parameter, whose size must be 4.
        int index[3] = {positions[1], positions[2], positions[3]};
        for (int k = 1; k <= taille; ++k) {
            index[d - 1] = k;
            CValeur* e = variable->GetElement(variable->IndexLineaire(index));
            CValeur* p = parametre->GetElement(k - 1);
            if (!e || !p) return false;
            if (versParametre)
                p->SetValeur(*e);
            else
                e->SetValeur(*p);
        }
        return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Calls

namespace {

// The parameter of index i of a macro's table.
CMacroVar* Parametre(CMacro* m, int i)
{
    // The owner is compared as well as the index, because a table can also hold variables lent by
    // another macro (PrendVariables), and one of those may carry the same parameter index.
    for (int k = 0; k < m->GetNombreVariables(); ++k) {
        CMacroVar* v = m->GetVariable(k);
        if (v->GetIndiceParametre() == i && v->GetMacro() == m) return v;
    }
    return nullptr;
}

void CopieParametres(CMacro* de, CMacro* vers, bool avecReference)
{
    for (int i = 0; i < de->GetNombreParametres(); ++i) {
        CMacroVar* a = Parametre(de, i);
        CMacroVar* b = Parametre(vers, i);
        if (!a || !b) continue;
        // The names of referenced variables travel only towards the instance that will run. On the
        // way back the copy is made with avecReference false, so just the element values return.
        if (avecReference) {
            b->GetNomReference().Libere();
            b->GetNomReference().SetValeur(a->GetNomReference());
        }
        if (a->MemesDimensions(*b)) b->CopieElements(*a);
    }
}

} // namespace

bool CMacro::Execute()
{
    ++m_nbAppels;
    CMacro* instance = NouvelleInstance(nullptr);
    // The lines below use instance without testing it, so they count on ErreurMacro leaving by an
    // exception when no instance could be obtained.
    if (!instance) ErreurMacro(m_ulvo, MsgInterpreteur::MACRO_REENTREE, GetTexteNom());
    // The callers place the argument values in this object's own table. When the call runs in a
    // separate instance they must be carried over before its first line; when the instance is this
    // object they are already in place.
    if (instance != this) CopieParametres(this, instance, true);
    instance->PrepareExecution();
    if (m_ulvo) {
        try {
            m_ulvo->EmpileAppel(instance, true);
        } catch (...) {
            // The push did not succeed, so there is nothing to pop: the instance is given back
            // directly, then the exception goes on to the caller.
            FinInstance(false);
            throw;
        }
    }
    const bool record = m_ulvo && GetDefinition()->IsRecord();
    if (record) instance->OuvreFichierRecord();
    bool resultat = false;
    try {
        resultat = instance->ExecuteLignes();
    } catch (const CArret& arret) {
        const int code = arret.code;
        // This test must stay ahead of the clean-up below. A suspended instance keeps its record
        // file open and its place on the stack, and Reprend does the closing and popping once the
        // lines have really ended.
        if (code == ARRET_APPEL) throw; // suspended: the instance stays on the call stack
        if (record) instance->FermeFichierRecord();
        if (m_ulvo)
            m_ulvo->DepileAppel();
        else
            FinInstance(true);
        throw;
    }
    // Results are taken from the instance before the call is popped or the instance ended. A run
    // that stops by an exception does not get here, so neither the return value nor the parameters
    // are copied back then.
    if (instance != this) {
        m_retour.Libere();
        m_retour.SetValeur(instance->m_retour);
        CopieParametres(instance, this, false);
    }
    if (record) instance->FermeFichierRecord();
    if (m_ulvo)
        m_ulvo->DepileAppel();
    else
        FinInstance(true);
    return resultat;
}

bool CMacro::AppelleAvecArguments(CValeur* arguments)
{
    // A fast macro that is already running is not entered a second time: the call yields an empty
    // return value and false, and the arguments are left as they were.
    if (m_fast && m_enMarche) {
        m_retour.Libere();
        return false;
    }
    CMacro* appelant = m_ulvo ? m_ulvo->GetMacroCourante() : nullptr;
    struct Lien {
        CMacroVar* variable = nullptr;
        CValeur* element = nullptr;
        int positions[5] = {};
    };
    // One link for each parameter remembers what its "&" argument resolved to, so that after the
    // run the value is written back to that same element or row without resolving the text again.
    // A link whose variable stays null marks an argument passed by value.
    std::vector<Lien> liens(static_cast<size_t>(m_nbParametres));
    for (int i = 0; i < m_nbParametres; ++i) {
        CMacroVar* p = Parametre(this, i);
        if (!p) continue;
        CValeur& a = arguments[i];
        if (a.IsReference()) {
            std::string nom = a.GetChaine() + 1;
            Lien& l = liens[size_t(i)];
            char* reste = nullptr;
            // A whole variable by its name, else any reference (an element, a row).
            CValeur nomVariable;
            nomVariable.SetValeur(nom.c_str());
            // When the bare name is found, positions keeps its zeros, which CopieReference reads
            // as no subscript given, that is, the whole variable. Otherwise the text is resolved
            // in the caller's table, not in this macro's, and anything but blanks after the
            // reference is refused.
            if (appelant && appelant->ChercheParNom(nomVariable, &l.variable) >= 0) {
                l.element = l.variable->GetElement(0);
            } else if (!appelant ||
                       appelant->ResoutVariable(nom.data(), &reste, &l.variable, &l.element, l.positions) < 0 ||
                       *SauteBlancs(reste)) {
                SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::ARGUMENT_NON_VARIABLE).c_str(),
                                  GetTexteNom(), a.GetChaine());
                throw CArret{ARRET_ERREUR};
            }
            p->GetNomReference().Libere();
            p->GetNomReference().SetValeur(nom.c_str());
            if (!CopieReference(p, l.variable, l.element, l.positions, true)) {
                SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::DIMENSIONS_PARAMETRE).c_str(),
                                  GetTexteNom(), p->GetTexteNomComplet());
                throw CArret{ARRET_ERREUR};
            }
        } else {
            // A plain value can only fill a scalar, so an array parameter requires an "&"
            // argument. The error is thrown before Execute, and no call has been pushed at that
            // point.
            if (p->GetNombreDimensions() > 0) {
                SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::DIMENSIONS_PARAMETRE).c_str(),
                                  GetTexteNom(), p->GetTexteNomComplet());
                throw CArret{ARRET_ERREUR};
            }
            // A previous call may have passed this parameter by reference. Its name is cleared so
            // that the parameter does not still appear tied to that variable.
            p->GetNomReference().Libere();
            p->GetElement(0)->Libere();
            p->GetElement(0)->SetValeur(a);
        }
    }
    const bool resultat = Execute();
    // Reached only when Execute returns normally: after an exception the caller's variables keep
    // the values they had. References are written back through their links, while for an argument
    // by value the parameter's final value replaces the entry in arguments, which the caller can
    // then read.
    for (int i = 0; i < m_nbParametres; ++i) {
        CMacroVar* p = Parametre(this, i);
        if (!p) continue;
        const Lien& l = liens[size_t(i)];
        if (l.variable) {
            CopieReference(p, l.variable, l.element, l.positions, false);
        } else {
            arguments[i].Libere();
            arguments[i].SetValeur(*p->GetElement(0));
        }
    }
    return resultat;
}

bool CMacro::Appelle()
{
    if (m_fast && m_enMarche) {
        m_retour.Libere();
        return false;
    }
    // A call without arguments empties every element of every parameter first, otherwise the
    // values of an earlier call would be seen again.
    for (int i = 0; i < m_nbParametres; ++i)
        if (CMacroVar* p = Parametre(this, i))
            for (int k = 0; k < p->GetNombreElements(); ++k) p->GetElement(k)->Libere();
    return Execute();
}

void CMacro::DemarreSurAppel(CProgram* programme, bool debug)
{
    CMacro* instance = NouvelleInstance(programme);
    if (!instance) ErreurMacro(m_ulvo, MsgInterpreteur::MACRO_REENTREE, GetTexteNom());
    instance->PrepareExecution();
    instance->m_programme = programme;
    // Set after PrepareExecution, which resets the current line itself (to null for a local macro,
    // to the first line for another). In the opposite order the program's first line would be
    // lost. No line is run here: the instance is only prepared and pushed.
    instance->m_ligneCourante = programme ? programme->m_premier : nullptr;
    instance->m_position = instance->m_ligneCourante ? instance->m_ligneCourante->m_courant : nullptr;
    instance->m_debug = debug;
    if (m_ulvo) {
        try {
            m_ulvo->EmpileAppel(instance, true);
        } catch (...) {
            FinInstance(false);
            throw;
        }
    }
}

bool CMacro::Reprend()
{
    // The suspension left ExecuteLignes by an exception, before the step to the next line, so the
    // current line is still the one that made the call. Resuming without this step would run that
    // call again.
    m_ligneCourante = m_ligneCourante ? m_ligneCourante->m_suivant : nullptr;
    const bool record = m_ulvo && GetDefinition()->IsRecord();
    try {
        ExecuteLignes();
    } catch (const CArret& arret) {
        const int code = arret.code;
        // The macro may be suspended again by another call. The record file and the stack entry
        // then stay as they are for the next Reprend; any other stop closes and pops.
        if (code != ARRET_APPEL && record) FermeFichierRecord();
        if (code != ARRET_APPEL && m_ulvo) m_ulvo->DepileAppel();
        throw;
    }
    if (record) FermeFichierRecord();
    // The same hand-over as at the end of Execute: an instance separate from its definition
    // returns its result and parameter values to it, before the call is popped.
    if (m_definition) {
        m_definition->m_retour.Libere();
        m_definition->m_retour.SetValeur(m_retour);
        CopieParametres(this, m_definition, false);
    }
    if (m_ulvo) m_ulvo->DepileAppel();
    return true;
}

void CMacro::PrepareExecution()
{
    if (m_local) {
        m_ligneCourante = nullptr;
    } else {
        CMacro* local = m_ulvo ? m_ulvo->GetContexteLocal() : nullptr;
        CMacro* instance = local ? local->GetInstanceCourante() : nullptr;
        // The variables of the local context's running instance become visible here. A fast macro
        // works directly in that instance's table, so what it declares goes there; another macro
        // keeps its own table and has the variables added to it.
        if (instance && instance != this) {
            if (m_fast)
                m_vars = instance->m_vars;
            else
                PrendVariables(*instance);
        }
        m_ligneCourante = m_premiereLigne;
        m_position = m_ligneCourante ? m_ligneCourante->m_courant : nullptr;
    }
    // The counters and flags only: the entries of a level are written when its block opens
    // and read only while it is open.
    m_etat.profIf = m_etat.profFor = m_etat.profWhile = m_etat.profRepeat = 0;
    m_etat.nbBlocs = 0;
    m_etat.interruption = false;
    // Not 0, because 0 is the index of the outermost block. With -1 the test in FermeBloc cannot
    // succeed while no BREAK is pending.
    m_etat.blocInterrompu = -1;
    m_etat.whileLigneUnique = false;
    m_blocDeclaration = false;
}

void CMacro::PrendVariables(CMacro& instance)
{
    const bool avait = !m_table.variables.empty();
    // Pointers are added, not copies: an assignment made by this macro changes the very variable
    // of the lending instance.
    for (CMacroVar* v : instance.m_vars->variables) m_table.variables.push_back(v);
    IndexeVariables(avait);
}

// ---------------------------------------------------------------------------------------
// The line loop

bool CMacro::ExecuteLignes()
{
    try {
        while (m_ligneCourante) {
            CBloc* ligne = m_ligneCourante;
            // Cleared before each line and set by whatever moves the execution itself (a jump, the
            // end of a loop, a skipped branch). It is needed besides the comparison of lines
            // below: a GOTO to its own line leaves m_ligneCourante unchanged, yet that line must
            // run again rather than be passed.
            m_deplace = false;
            m_position = SauteBlancs(ligne->m_courant);
            // Counted before the test for blank and comment lines, so those count as well.
            // SauteBranche reports the lines it jumps over through CompteInstructions to keep the
            // same total.
            if (m_ulvo) m_ulvo->CompteInstruction(this, ligne->m_ligne);
            if (m_ulvo && m_ulvo->GetFenetreDebug()) m_ulvo->PauseInstruction(this, ligne);
            if (*m_position && *m_position != m_commentaire) ExecuteLigne();
            if (!m_deplace && m_ligneCourante == ligne) m_ligneCourante = ligne->m_suivant;
        }
    } catch (const CArret& arret) {
        const int code = arret.code;
        // A return from the macro travels as an exception and ends the loop as a normal end would.
        // Every other stop code goes on to the caller.
        if (code != ARRET_RETOUR_MACRO) throw;
    }
    return true;
}

void CMacro::SignaleErreurLigne(int code)
{
    if (!m_ulvo || !m_ligneCourante) return;
    CString nom = GetTexteNom();
    if (m_local && m_programme) nom = m_programme->GetIdentifiant();
    if (code == ARRET_ERREUR)
        SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::ERREUR_MACRO_LIGNE).c_str(), nom.c_str(),
                          m_ligneCourante->m_ligne);
    else
        SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::ERREUR_VALEUR_LIGNE).c_str(), GetTexteNom(),
                          m_ligneCourante->m_ligne);
    SignaleErreurUlvo(m_ulvo, "%s", m_ligneCourante->m_texte);
}

void CMacro::ExecuteLigne()
{
    CBloc* ligne = m_ligneCourante;
    try {
        char* p = SauteBlancs(m_position ? m_position : ligne->m_courant);
        const bool actif = RegionActive(false);
        // True when the enclosing blocks are active and only the innermost one is not, as after an
        // IF whose condition was false. An ELSEIF or ELSE may then switch its branch on. Inside a
        // branch that is itself skipped both tests are false, so a nested ELSE stays inactive.
        const bool seulInterieur = !actif && m_etat.nbBlocs > 0 && RegionActive(true);
        const char* r = nullptr;
        const int code = MotCleLigne(p, &r);
        // execute tells ExecuteMotCle whether the line may act, not whether it is read: block
        // words are handled even in an inactive region, to keep openings and closings paired. The
        // words that end a loop also get true during a BREAK, and ExecuteMotCle then closes the
        // block instead of looping.
        bool execute;
        switch (code) {
        case MC_ELSEIF:
        case MC_ELSE:
        case MC_ENDIF: execute = (actif || seulInterieur) && !m_etat.interruption; break;
        case MC_ENDW:
        case MC_UNTIL:
        case MC_ENDF: execute = actif || m_etat.interruption; break;
        default: execute = actif && !m_etat.interruption; break;
        }
        // Compared after the line has run, to tell an IF that opened a block from a one-line IF,
        // which leaves the count unchanged and has no branch to skip.
        const int ouverts = m_etat.nbBlocs;
        ExecuteMotCle(code, code ? const_cast<char*>(r) : p, execute, actif);
        if ((code == MC_ELSEIF || code == MC_ELSE || (code == MC_IF && m_etat.nbBlocs == ouverts + 1)) && !m_local &&
            !m_debug && m_ulvo && !m_deplace && m_ligneCourante == ligne)
            SauteBranche(ligne);
    } catch (const CArret& arret) {
        const int code = arret.code;
        if (code == ARRET_ERREUR || CValeur::IsErreurValeur(code)) {
            CBloc* courante = m_ligneCourante;
            // The statement may already have moved the current line, by a jump for instance. The
            // report must name and quote the line that was started, so it is put back for the
            // message and the moved one restored afterwards.
            m_ligneCourante = ligne;
            SignaleErreurLigne(code);
            m_ligneCourante = courante;
        }
        // A division or a remainder by zero, once reported, goes on as the controller's error.
        if (code == CValeur::ERREUR_DIVISION) throw CArret{ARRET_ERREUR};
        throw;
    }
}

void CMacro::SauteBranche(CBloc* ligne)
{
    // Only an inactive branch of an IF that is the innermost block is skipped. The result of the
    // search is kept for each line, so a loop that meets the same false IF again does not search
    // for the branch's end each time.
    if (BlocInterieur() != MC_IF || m_etat.ifActif[NiveauInterieur()]) return;
    CMacro* d = GetDefinition();
    if (!d->m_branchesCompilees) d->m_branchesCompilees.reset(new BrancheCompilee[COMPILEES]);
    // The line's entry, in one of its two places (an empty one, else the second, when the
    // line has none).
    BrancheCompilee* entrees = d->m_branchesCompilees.get();
    const size_t h = PlaceLigne(nullptr, ligne, COMPILEES), h2 = (h + 1) % COMPILEES;
    // The second place is used when the first does not hold this line and either the second does
    // or the first is occupied. With both empty the first is taken; with both held by other lines
    // the second is overwritten. The modulo wraps the last place to place 0.
    const bool seconde = entrees[h].ligne != ligne && (entrees[h2].ligne == ligne || entrees[h].ligne);
    BrancheCompilee& b = entrees[seconde ? h2 : h];
    const uint64_t versionMacros = m_ulvo->GetDefinition().GetVersionMacros();
    // The kept result depends on how the words and conditions of the branch were read, so a change
    // of variable table, of its version or of the macro table discards it.
    const bool valable =
        b.ligne == ligne && b.table == m_vars && b.version == m_vars->version && b.versionMacros == versionMacros;
    // A search that met an IF not read yet is made again, a few times.
    if (!valable || (!b.fin && b.essais > 0 && b.essais < 4)) {
        if (!valable) b.essais = 0;
        b.ligne = ligne;
        b.table = m_vars;
        b.version = m_vars->version;
        b.versionMacros = versionMacros;
        bool inconnu = false;
        b.fin = FinBranche(ligne, b.lignes, b.profondeur, inconnu);
        // Each search that met an unread IF adds one: essais goes 1, 2, 3, 4 and then the
        // searching stops, which makes four in all while the entry stays valid. A search that
        // failed for another reason sets 0 and is not repeated.
        b.essais = inconnu ? b.essais + 1 : 0;
    }
    // The blocks the lines between would open must fit, and the count of statements must
    // not reach a look at the limits among them.
    if (!b.fin || m_etat.nbBlocs + b.profondeur > BLOCS_MAX || m_etat.profIf + b.profondeur > NIVEAUX_MAX ||
        !m_ulvo->CompteInstructions(b.lignes))
        return;
    // The jump lands on the ELSEIF, ELSE or ENDIF itself, not after it: that line must still run,
    // with the IF block open, to choose the next branch or close the block.
    m_ligneCourante = b.fin;
    m_deplace = true;
}

// Recomputed from the open blocks at every line, from the outermost inwards; one inactive block is
// enough for false. A REPEAT has no entry condition and does not make its body inactive.
bool CMacro::RegionActive(bool saufInterieur) const
{
    const int n = m_etat.nbBlocs - (saufInterieur ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        const int l = m_etat.niveaux[i];
        switch (m_etat.blocs[i]) {
        case MC_IF:
            if (!m_etat.ifActif[l]) return false;
            break;
        case MC_WHILE:
            if (!m_etat.whileCondition[l]) return false;
            break;
        case MC_FOR: {
            const CValeur* v = m_etat.forVariable[l];
            // A FOR met in an inactive region is opened without a variable, and its body must not
            // run.
            if (!v) return false;
            const int x = v->GetEntier();
            // A step of 1 or more counts up, any other counts down. This test is also what skips a
            // loop that should not start: FOR I = 5 TO 3 opens its block, 5 > 3 makes the body
            // inactive, and ENDF closes it. The variable is read afresh, so a body that pushes it
            // past the limit deactivates its own remaining lines.
            if (m_etat.forPas[l] >= 1 ? x > m_etat.forLimite[l] : x < m_etat.forLimite[l]) return false;
            break;
        }
        default: break;
        }
    }
    return true;
}

void CMacro::OuvreBloc(int code)
{
    int* profondeur = code == MC_IF       ? &m_etat.profIf
                      : code == MC_WHILE  ? &m_etat.profWhile
                      : code == MC_REPEAT ? &m_etat.profRepeat
                                          : &m_etat.profFor;
    if (m_etat.nbBlocs >= BLOCS_MAX || *profondeur >= NIVEAUX_MAX) {
        SignaleErreurUlvo(m_ulvo, "Too many nested blocks: %d open blocks, %d of one kind at most", int(BLOCS_MAX),
                          int(NIVEAUX_MAX));
        throw CArret{ARRET_ERREUR};
    }
    m_etat.blocs[m_etat.nbBlocs] = code;
    // The level stored is the count before the increment, hence an index from 0 into the arrays of
    // that kind of block. An IF holding a WHILE holding an IF gives the levels 0, 0 and 1.
    m_etat.niveaux[m_etat.nbBlocs] = (*profondeur)++;
    ++m_etat.nbBlocs;
}

void CMacro::FermeBloc()
{
    if (m_etat.nbBlocs == 0) return;
    const int code = m_etat.blocs[--m_etat.nbBlocs];
    // blocInterrompu is the index of the loop being left. With a BREAK in an IF (index 1) inside a
    // WHILE (index 0), closing the IF leaves one block and 0 >= 1 fails; closing the WHILE leaves
    // none, 0 >= 0 holds, and statements run again.
    if (m_etat.blocInterrompu >= m_etat.nbBlocs) {
        // The loop that BREAK leaves has ended.
        m_etat.interruption = false;
        m_etat.blocInterrompu = -1;
    }
    switch (code) {
    case MC_IF: --m_etat.profIf; break;
    case MC_WHILE: --m_etat.profWhile; break;
    case MC_REPEAT: --m_etat.profRepeat; break;
    default: --m_etat.profFor; break;
    }
}

void CMacro::ExecuteMotCle(int code, char* reste, bool execute, bool actif)
{
    EtatExecution& e = m_etat;
    char* r = reste;
    switch (code) {
    case MC_IF: ExecuteLigneIf(reste, execute); return;
    case MC_IF_LINE: {
        const bool vrai = LitCondition(reste, r, execute);
        MotRequis(m_motsIfLine[1], r, MsgInterpreteur::THEN_ATTENDU);
        if (*r && vrai) ExecuteTexteLigne(r);
        return;
    }
    case MC_ELSEIF: {
        // Misplaced words are checked before execute is looked at, so they are reported in regions
        // that do not run too.
        if (BlocInterieur() != MC_IF) ErreurMacro(m_ulvo, MsgInterpreteur::ELSEIF_HORS_IF);
        const int l = NiveauInterieur();
        if (e.ifElse[l]) ErreurMacro(m_ulvo, MsgInterpreteur::ELSEIF_APRES_ELSE);
        if (!execute) return;
        // Once a branch has been taken the later conditions are only passed over: they are not
        // evaluated, and LitCondition gives false, which keeps this branch inactive.
        e.ifActif[l] = LitCondition(reste, r, !e.ifPris[l]);
        if (e.ifActif[l]) e.ifPris[l] = true;
        MotRequis(m_motsIf[1], r, MsgInterpreteur::THEN_ELSEIF_ATTENDU);
        if (*r && e.ifActif[l]) ExecuteTexteLigne(r);
        return;
    }
    case MC_ELSE: {
        if (BlocInterieur() != MC_IF) ErreurMacro(m_ulvo, MsgInterpreteur::ELSE_HORS_IF);
        const int l = NiveauInterieur();
        if (e.ifElse[l]) ErreurMacro(m_ulvo, MsgInterpreteur::ELSE_DOUBLE);
        // Marked even when the ELSE is not executed, so that a second ELSE or a later ELSEIF of
        // the same block is still detected.
        e.ifElse[l] = true;
        e.ifActif[l] = execute && !e.ifPris[l];
        return;
    }
    case MC_ENDIF:
        if (BlocInterieur() != MC_IF) ErreurMacro(m_ulvo, MsgInterpreteur::ENDIF_HORS_IF);
        FermeBloc();
        return;
    case MC_WHILE: {
        char* place = reste;
        bool condition = LitCondition(reste, r, execute);
        MotRequis(m_motsWhile[1], r, MsgInterpreteur::DO_ATTENDU);
        if (!*r) {
            // The block is opened even when the condition was only passed over, in which case it
            // is false: the ENDW further down needs a WHILE block to close.
            OuvreBloc(MC_WHILE);
            const int l = NiveauInterieur();
            e.whileCondition[l] = condition;
            e.whilePlace[l] = place;
            // The loop returns to the first body line and not to the WHILE line, which would open
            // a second block. The WHILE line itself is kept apart, for the evaluation that ENDW
            // makes of its condition.
            e.whileLigne[l] = m_ligneCourante->m_suivant;
            e.whileDebut[l] = m_ligneCourante;
            return;
        }
        // A loop on one line.
        e.whileLigneUnique = true;
        while (condition) {
            ExecuteTexteLigne(r);
            // A jump made by the statement has chosen another line; going on would repeat the
            // statement although the macro has already left this one.
            if (m_deplace) break;
            char* fin = place;
            condition = EvalueCondition(place, &fin);
        }
        e.whileLigneUnique = false;
        return;
    }
    case MC_ENDW: {
        if (BlocInterieur() != MC_WHILE) ErreurMacro(m_ulvo, MsgInterpreteur::ENDW_HORS_WHILE);
        const int l = NiveauInterieur();
        if (!execute || e.interruption) {
            FermeBloc();
            return;
        }
        char* fin = e.whilePlace[l];
        bool condition;
        {
            // The condition is a text of the WHILE line.
            const CBloc* avant = m_ligneTexte;
            // Compiled conditions are kept under the line that holds their text, and a text
            // outside that line is refused. While m_ligneCourante is the ENDW line, m_ligneTexte
            // supplies the right one. It must be put back on the exception path too, or later
            // texts would be looked up under the WHILE line.
            m_ligneTexte = e.whileDebut[l];
            try {
                condition = EvalueCondition(e.whilePlace[l], &fin);
            } catch (...) {
                m_ligneTexte = avant;
                throw;
            }
            m_ligneTexte = avant;
        }
        if (condition) {
            m_ligneCourante = e.whileLigne[l];
            m_deplace = true;
        } else {
            FermeBloc();
        }
        return;
    }
    case MC_REPEAT:
        OuvreBloc(MC_REPEAT);
        e.repeatLigne[NiveauInterieur()] = m_ligneCourante->m_suivant;
        return;
    case MC_UNTIL: {
        if (BlocInterieur() != MC_REPEAT) ErreurMacro(m_ulvo, MsgInterpreteur::UNTIL_HORS_REPEAT);
        const int l = NiveauInterieur();
        if (!execute || e.interruption) {
            FermeBloc();
            return;
        }
        if (EvalueCondition(reste, &r)) {
            m_ligneCourante = e.repeatLigne[l];
            m_deplace = true;
        } else {
            FermeBloc();
        }
        return;
    }
    case MC_FOR: ExecuteFor(reste, actif && !e.interruption); return;
    case MC_ENDF: {
        if (BlocInterieur() != MC_FOR) ErreurMacro(m_ulvo, MsgInterpreteur::ENDF_HORS_FOR);
        const int l = NiveauInterieur();
        CValeur* v = e.forVariable[l];
        if (!execute || e.interruption || !v) {
            FermeBloc();
            return;
        }
        // Computed in 64 bits, because the value plus the step may leave the range of int. The
        // test uses the exact sum and only the stored value is clamped: with both value and limit
        // at 2147483647 and a step of 1, 2147483648 exceeds the limit and the loop ends instead of
        // wrapping round.
        const long long n = (long long)v->GetEntier() + e.forPas[l];
        const bool encore = e.forPas[l] >= 1 ? n <= e.forLimite[l] : n >= e.forLimite[l];
        v->SetValeur(int(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n));
        if (encore) {
            m_ligneCourante = e.forLigne[l];
            m_deplace = true;
        } else {
            FermeBloc();
        }
        return;
    }
    case MC_BREAK: {
        int boucle = -1;
        // The nearest loop going outwards is the one left, and IF blocks in between are passed
        // over.
        for (int i = e.nbBlocs - 1; i >= 0 && boucle < 0; --i)
            if (e.blocs[i] == MC_WHILE || e.blocs[i] == MC_REPEAT || e.blocs[i] == MC_FOR) boucle = i;
        if (boucle < 0) ErreurMacro(m_ulvo, MsgInterpreteur::BREAK_HORS_BOUCLE);
        if (execute) {
            // Only flags are set. The lines up to the end of the loop are still read without being
            // run, so the blocks between are opened and closed in pairs until FermeBloc closes the
            // loop and clears the flags.
            e.interruption = true;
            e.blocInterrompu = boucle;
        }
        return;
    }
    default:
        if (execute) ExecuteTexteLigne(reste);
        return;
    }
}

// The condition at texte, evaluated or only passed over; r after it.
bool CMacro::LitCondition(char* texte, char*& r, bool evalue)
{
    if (evalue) return EvalueCondition(texte, &r);
    SauteCondition(texte, &r);
    return false;
}

// When the word is defined it must follow (else message n); r after it and its blanks.
void CMacro::MotRequis(const MotCleMacro& mot, char*& r, int message)
{
    const char* t = nullptr;
    if (IsTexteDefini(mot.mot)) {
        if (!MotSuit(mot, r, &t)) ErreurMacro(m_ulvo, message);
        r = const_cast<char*>(t);
    }
    r = SauteBlancs(r);
}

void CMacro::ExecuteLigneIf(char* reste, bool execute)
{
    char* r = reste;
    const char* t = nullptr;
    bool vrai = false;
    if (execute)
        vrai = EvalueCondition(reste, &r);
    else
        r = SauteConditionLigne(reste);
    char* apres = r;
    bool unLigne = false;
    const MotCleMacro& alors = m_motsIf[1];
    const MotCleMacro& alorsLigne = m_motsIfLine[1];
    if (IsTexteDefini(alors.mot)) {
        if (MotSuit(alors, r, &t)) {
            apres = const_cast<char*>(t);
        } else if (m_ifLigneConfigure && m_local && (!IsTexteDefini(alorsLigne.mot) || MotSuit(alorsLigne, r, &t))) {
            unLigne = true;
            if (IsTexteDefini(alorsLigne.mot)) apres = const_cast<char*>(t);
        } else {
            ErreurMacro(m_ulvo, MsgInterpreteur::THEN_ATTENDU);
        }
    } else if (m_ifLigneConfigure && m_local && IsTexteDefini(alorsLigne.mot) && MotSuit(alorsLigne, r, &t)) {
        unLigne = true;
        apres = const_cast<char*>(t);
    }
    apres = SauteBlancs(apres);
    const bool finIf = IsTexteDefini(m_motsIf[4].mot);
    auto ouvre = [&](bool actif) {
        OuvreBloc(MC_IF);
        const int l = NiveauInterieur();
        m_etat.ifActif[l] = actif;
        // For an IF that is not executed the branch counts as already taken, so none of its ELSEIF
        // conditions is evaluated and its ELSE stays inactive.
        m_etat.ifPris[l] = execute ? actif : true;
        m_etat.ifElse[l] = false;
    };
    if (!*apres) {
        // A block is opened only if the word tested by finIf is defined; otherwise an IF with
        // nothing after it has no effect on the lines that follow.
        if (finIf) ouvre(vrai);
        return;
    }
    const bool bloc = m_local && !unLigne;
    if (vrai) {
        if (bloc && (!m_ifLignePartage || *apres == m_commentaire)) {
            if (finIf) ouvre(true);
            if (*apres == m_commentaire) return;
            char* fin = apres;
            ExecuteSimple(false, apres, &fin);
            if (*SauteBlancs(fin)) ErreurMacro(m_ulvo, MsgInterpreteur::NI_CODE_NI_INSTRUCTION, fin);
            return;
        }
        ExecuteTexteLigne(apres);
        return;
    }
    if (bloc && *apres == m_commentaire && finIf) ouvre(false);
}

void CMacro::ExecuteFor(char* reste, bool actif)
{
    // The rest of the line is not read, so its variable and expressions are neither resolved nor
    // evaluated. The null variable makes RegionActive answer false for the body and makes ENDF
    // close the block without looping.
    if (!actif) {
        OuvreBloc(MC_FOR);
        m_etat.forVariable[NiveauInterieur()] = nullptr;
        return;
    }
    char* p = SauteBlancs(reste);
    CValeur* variable = nullptr;
    char* r = p;
    if (TrouveVariable(p, &r, &variable) < 0 || !variable) ErreurMacro(m_ulvo, MsgInterpreteur::FOR_VARIABLE, p);
    p = SauteBlancs(r);
    if (*p != '=') ErreurMacro(m_ulvo, MsgInterpreteur::FOR_EGAL, p);
    ++p;
    CValeur debut;
    if (!EvalueExpression(p, &r, debut) || !debut.IsDefinie()) ErreurMacro(m_ulvo, MsgInterpreteur::FOR_DEBUT, p);
    // The start value is assigned before the limit is evaluated, so a limit that uses the loop
    // variable sees it: FOR I = 2 TO I + 3 has the limit 5.
    variable->SetValeur(debut);
    const char* t = nullptr;
    const int sens = ReconnaitMotCle(r, &t);
    if (sens != MC_TO && sens != MC_DOWNTO) ErreurMacro(m_ulvo, MsgInterpreteur::FOR_TO);
    p = const_cast<char*>(t);
    CValeur limite;
    if (!EvalueExpression(p, &r, limite) || !limite.IsNumerique()) ErreurMacro(m_ulvo, MsgInterpreteur::FOR_LIMITE, p);
    int pas = sens == MC_TO ? 1 : -1;
    const bool motBy = IsTexteDefini(m_motsFor[3].mot), motDo = IsTexteDefini(m_motsFor[4].mot);
    if (motBy || motDo) {
        const int mot = ReconnaitMotCle(r, &t);
        if (mot == 0) ErreurMacro(m_ulvo, MsgInterpreteur::FOR_DO);
        if (mot == MC_BY) {
            p = const_cast<char*>(t);
            CValeur valeurPas;
            if (!EvalueExpression(p, &r, valeurPas) || !valeurPas.IsNumerique())
                ErreurMacro(m_ulvo, MsgInterpreteur::FOR_VARIABLE, p);
            pas = valeurPas.GetEntier();
            // BY gives the size of the step and the direction word its sense: DOWNTO with BY 2
            // stores -2.
            if (sens == MC_DOWNTO) pas = -pas;
            if (motDo && !MotSuit(m_motsFor[4], r, &t)) ErreurMacro(m_ulvo, MsgInterpreteur::FOR_DO);
        } else if (mot != MC_DO) {
            ErreurMacro(m_ulvo, MsgInterpreteur::FOR_BY, r);
        }
    }
    // Opened only once the whole line has been read, so a faulty FOR leaves no open block. The
    // limit and step are evaluated here once for the whole loop; the variable is kept by address,
    // so changes made by the body do count.
    OuvreBloc(MC_FOR);
    const int l = NiveauInterieur();
    m_etat.forVariable[l] = variable;
    m_etat.forLimite[l] = limite.GetEntier();
    m_etat.forPas[l] = pas;
    m_etat.forLigne[l] = m_ligneCourante->m_suivant;
}

// The statement of a line (or the text after a one-line form), which must use it whole.
void CMacro::ExecuteTexteLigne(char* texte) { ExecuteSimple(false, texte, nullptr); }

// ---------------------------------------------------------------------------------------
// Simple statements

void CMacro::ExecuteSimple(bool aChargement, char* texte, char** reste)
{
    if (!m_local)
        if (const Compilee* c = Compilation(texte, 1)) {
            // An assignment kept compiled (no statement word begins it).
            ExecuteCompilee(*c);
            if (reste) *reste = texte + c->fin;
            return;
        }
    const char* r = nullptr;
    const int code = ReconnaitInstruction(texte, &r);
    char* apres = const_cast<char*>(r);
    switch (code) {
    case MI_GOTO:
    case MI_GOTOAR:
    case MI_GOTOAV:
        if (aChargement) ErreurMacro(m_ulvo, MsgInterpreteur::SAUT_DANS_DEFINITION, texte);
        if (reste) *reste = FinDuTexte(apres);
        // The third value is the direction of the search: 0 from the first line on, -1 backwards
        // and 1 forwards from the current line.
        Saut(apres, code == MI_GOTO ? 0 : (code == MI_GOTOAR ? -1 : 1));
        return;
    case MI_DECLARE:
        if (reste) *reste = FinDuTexte(apres);
        if (!m_blocDeclaration) Declare(false, apres);
        return;
    case MI_PDECLARE: {
        if (reste) *reste = FinDuTexte(apres);
        // The declaration goes into the table of the local context's running instance, where it is
        // not tied to this macro's own run; without a local context this macro's table takes it.
        CMacro* local = m_ulvo ? m_ulvo->GetContexteLocal() : nullptr;
        (local ? local->GetInstanceCourante() : this)->Declare(false, apres);
        return;
    }
    case MI_EQUIV:
        if (reste) *reste = FinDuTexte(apres);
        ExecuteEquiv(aChargement, apres);
        return;
    case MI_DEBUT_DEC:
        if (reste) *reste = apres;
        m_blocDeclaration = true;
        return;
    case MI_FIN_DEC:
        if (reste) *reste = apres;
        m_blocDeclaration = false;
        IndexeVariables(true);
        return;
    default: break;
    }
    if (m_local && m_ulvo) {
        // A block of the NC program: the block decoder reads it from here.
        m_ulvo->GetPile().SetPointeur(texte);
        try {
            m_ulvo->DecodeBloc();
        } catch (...) {
            // The position reached is passed on even when decoding throws, so the caller still
            // learns where reading stopped.
            if (reste) *reste = m_ulvo->GetPile().GetPointeur();
            throw;
        }
        if (reste) *reste = m_ulvo->GetPile().GetPointeur();
        return;
    }
    char* fin = texte;
    try {
        ExecuteInstruction(texte, &fin);
    } catch (...) {
        if (reste) *reste = fin;
        throw;
    }
    // A caller that gives reste receives the unread text and must deal with it. Without reste the
    // statement has to use the whole text, and anything but blanks after it is an error.
    if (reste) {
        *reste = fin;
        return;
    }
    fin = SauteBlancs(fin);
    if (*fin) ErreurMacro(m_ulvo, MsgInterpreteur::TEXTE_APRES_INSTRUCTION, fin);
}

void CMacro::ExecuteEquiv(bool aChargement, char* texte)
{
    std::vector<CValeur*> elements;
    char dernier = 0;
    char* p = SauteBlancs(texte);
    while (*p) {
        CValeur* element = nullptr;
        char* r = p;
        // A declared name that only begins the word read (N of NOPE) is not the variable named.
        if (TrouveVariable(p, &r, &element) < 0 || !element || IsLettre(*r) || IsChiffre(*r) || *r == '_')
            ErreurMacro(m_ulvo, MsgInterpreteur::EQUIV_VARIABLE, p);
        elements.push_back(element);
        p = SauteBlancs(r);
        if (!*p) break;
        if (*p != ',' && *p != '=') ErreurMacro(m_ulvo, MsgInterpreteur::EQUIV_SEPARATEUR);
        dernier = *p;
        p = SauteBlancs(p + 1);
    }
    if (elements.size() < 2) return;
    // The elements are linked in a ring: for A, B, C, A leads to B, B to C, and the line after
    // closes it from C to A. Fewer than two names leave everything unlinked.
    for (size_t i = 0; i + 1 < elements.size(); ++i) elements[i]->SetEquiv(elements[i + 1]);
    elements.back()->SetEquiv(elements.front());
    // Only the last separator read counts, and only outside loading: A, B = C assigns C its own
    // value, while A = B, C ends with a comma and assigns nothing.
    if (dernier == '=' && !aChargement) elements.back()->SetValeur(*elements.back());
}

void CMacro::Ecrit(CMacroVar* variable, CValeur* element, const int* positions, const CValeur& valeur,
                   const char* texte)
{
    // A built-in goes through the controller and its triggers are not consulted here. For another
    // variable a true result from DeclencheEcriture means the trigger has dealt with the write,
    // and the element is then not set directly.
    if (variable->GetIdBuiltin() > 0 && m_ulvo)
        m_ulvo->EcritVariableInterne(variable->GetIdBuiltin(), positions, element, valeur, texte);
    else if (!variable->DeclencheEcriture(*element, valeur))
        element->SetValeur(valeur);
}

void CMacro::ExecuteInstruction(char* texte, char** reste, bool formatNombre)
{
    if (!formatNombre)
        if (const Compilee* c = Compilation(texte, 1)) {
            ExecuteCompilee(*c);
            *reste = texte + c->fin;
            return;
        }
    LitInstruction(texte, reste, formatNombre);
}

void CMacro::LitInstruction(char* texte, char** reste, bool formatNombre)
{
    char* p = SauteBlancs(texte);
    CValeur arguments;
    FonctionInterne appel;
    char* r = p;
    // The order of recognition decides what a name means: a function or macro call first, then a
    // variable, and last the macros that are looked up only after variables.
    const FonctionInterne* f = ReconnaitFonction(p, &r, arguments, appel);
    CMacroVar* variable = nullptr;
    CValeur* element = nullptr;
    int positions[5] = {};
    if (!f) {
        int id;
        {
            // The flag marks that a target is being looked for, during which compiled operands do
            // not read built-ins through the controller. The previous state is restored instead of
            // false, because this search can happen inside another one, and it is restored on an
            // exception too.
            const bool avant = m_ulvo && m_ulvo->GetDrapeaux().IsRechercheAffectation();
            if (m_ulvo) m_ulvo->GetDrapeaux().SetRechercheAffectation(true);
            try {
                id = ResoutVariable(p, &r, &variable, &element, positions);
            } catch (...) {
                if (m_ulvo) m_ulvo->GetDrapeaux().SetRechercheAffectation(avant);
                throw;
            }
            if (m_ulvo) m_ulvo->GetDrapeaux().SetRechercheAffectation(avant);
        }
        if (id < 0) {
            f = ReconnaitAppelMacro(p, &r, arguments, RECHERCHE_APRES_VARIABLES, appel);
            if (!f) {
                *reste = p;
                return;
            }
        }
    }
    if (f) {
        // A call; name[...] = expression calls the macro's ":SET" twin with the value.
        if (f->code == FonctionInterne::CODE_MACRO && f->macro->IsCrochets() && m_ulvo) {
            // A bracketed macro name followed by an equals word is a write, not a call. When no
            // ":SET" twin exists, f is left alone and the macro is called in the ordinary way.
            char* q = SauteBlancs(r);
            bool egal = false;
            for (int i = 0; i < 3 && !egal; ++i)
                egal = IsTexteDefini(m_mots[MOT_EGAL + i]) && *q == m_mots[MOT_EGAL + i].GetChaine()[0];
            if (egal) {
                const std::string nom = std::string(f->macro->GetTexteNom()) + ":SET";
                if (CMacro* set = m_ulvo->TrouveMacro(nom.c_str(), true)) {
                    appel.macro = set;
                    appel.nom = set->GetTexteNom();
                    f = &appel;
                    CValeur valeur;
                    Affecte(q + 1, &r, valeur, formatNombre);
                    std::string texteArguments = arguments.IsTexte() ? arguments.GetChaine() : "";
                    // The value becomes the last argument: T[3] = 7 calls T:SET with the text "3,"
                    // followed by the formatted value. The comma is left out when the twin has a
                    // single parameter, since no subscript then precedes the value.
                    if (set->GetNombreParametres() > 1) texteArguments += ",";
                    texteArguments += valeur.Formate().c_str();
                    arguments.Libere();
                    arguments.SetValeur(texteArguments.c_str());
                }
            }
        }
        CValeur brouillon;
        ExecuteFonction(f, &arguments, &brouillon, &r);
        *reste = SauteBlancs(r);
        return;
    }

    // An assignment.
    char* finReference = r;
    const int ligneType = variable->GetLigneType();
    if (ligneType >= 0 && m_ulvo && ligneType < m_ulvo->GetDefinition().GetNombreTypes()) {
        const DefinitionUlvo::LigneType& ligne = m_ulvo->GetDefinition().GetLigneType(ligneType);
        const int d = variable->GetNombreDimensions();
        // One subscript fewer than the dimensions designates a whole item: T[2] for a
        // two-dimensional T, or the bare name for a one-dimensional one.
        if (d > 0 && positions[0] == d - 1) {
            // A whole item of the type: the type's macro assigns it from the text.
            char* q = SauteBlancs(r);
            const int n = IsSymboleEgal(q);
            if (!n)
                ErreurMacro(m_ulvo, MsgInterpreteur::SYMBOLE_AFFECTATION,
                            ligne.valeurs[0].IsTexte() ? ligne.valeurs[0].GetChaine() : "");
            char* valeur = SauteBlancs(q + n);
            // The value is handed over as raw text, without being evaluated here: T[2] = abc
            // becomes the arguments &T[2],"abc". Everything up to the end of the text belongs to
            // it, which is why reste is then set to the end.
            const std::string texteArguments = "&" + std::string(p, finReference) + ",\"" + valeur + "\"";
            CValeur argumentsType, resultat;
            argumentsType.SetValeur(texteArguments.c_str());
            if (!ligne.valeurs[1].IsTexte() ||
                !m_ulvo->AppelleMacroFonction(ligne.valeurs[1].GetChaine(), &argumentsType, resultat))
                ErreurMacro(m_ulvo, MsgInterpreteur::MACRO_AFFECTATION,
                            ligne.valeurs[0].IsTexte() ? ligne.valeurs[0].GetChaine() : "");
            *reste = FinDuTexte(valeur);
            return;
        }
    }
    if (m_debug) Trace(false, "assignation de la variable %s", element->GetNom() ? element->GetNom() : "");
    char* q = SauteBlancs(r);
    CValeur valeur;
    const int n = IsSymboleEgal(q);
    if (n) {
        Affecte(q + n, &r, valeur, formatNombre);
    } else if (!m_ulvo || !m_ulvo->GetDefinition().IsImpliciteEgal()) {
        SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::TEXTE_APRES_INSTRUCTION).c_str(), q);
        *reste = q;
        return;
    } else {
        bool paire = false;
        for (int i = 0; i < 3 && !paire; ++i) {
            const CValeur& ouvrante = m_ulvo->GetDefinition().GetExpressionOuvrante(i);
            if (!IsTexteDefini(ouvrante)) break;
            const char* debut = nullptr;
            if (!ouvrante.Correspond(q, &debut, false)) continue;
            paire = true;
            char* e = const_cast<char*>(debut);
            if (!EvalueExpression(e, &r, valeur, formatNombre)) {
                // With IsBexp0 an expression that cannot be read counts as 0 instead of stopping
                // the macro.
                if (!m_ulvo->GetDefinition().IsBexp0()) ErreurMacro(m_ulvo, MsgInterpreteur::EXPRESSION_INVALIDE, q);
                valeur.SetValeur(0);
            }
            const CValeur& fermante = m_ulvo->GetDefinition().GetExpressionFermante(i);
            if (IsTexteDefini(fermante)) {
                const char* apres = nullptr;
                char* s = SauteBlancs(r);
                if (!fermante.Correspond(s, &apres, false))
                    ErreurMacro(m_ulvo, MsgInterpreteur::PARENTHESE_FERMANTE, q);
                r = const_cast<char*>(apres);
            }
        }
        if (!paire) Affecte(q, &r, valeur, formatNombre);
    }
    Ecrit(variable, element, positions, valeur, texte);
    *reste = SauteBlancs(r);

    // The type's macro after an assignment of one of its elements.
    if (ligneType >= 0 && m_ulvo && ligneType < m_ulvo->GetDefinition().GetNombreTypes()) {
        const CValeur& nomMacro = m_ulvo->GetDefinition().GetLigneType(ligneType).valeurs[3];
        CMacro* m = nomMacro.IsTexte() ? m_ulvo->TrouveMacroNom(nomMacro.GetChaine()) : nullptr;
        const int d = variable->GetNombreDimensions();
        // The macro is not called while it is running or has instances: an element it assigns
        // itself would otherwise start it again without end. A reference to a whole item does not
        // qualify either, since all d subscripts must have been given.
        if (m && !m->IsEnMarche() && m->GetNombreInstances() == 0 && d > 0 && positions[0] >= d) {
            std::string texteArguments = "&" + std::string(variable->GetTexteNomComplet());
            if (d > 1) {
                texteArguments += "[";
                for (int k = 0; k < d - 1; ++k) {
                    if (k) texteArguments += ",";
                    // Positions count from 1 and are turned back into the subscripts the variable
                    // uses: position 3 is written 2 when its first subscript is 0, and 3 when it
                    // is 1.
                    texteArguments += std::to_string(positions[1 + k] - 1 + variable->GetPremierIndice());
                }
                texteArguments += "]";
            }
            // The last subscript is passed as an argument of its own: an assignment to T[2,3]
            // calls the macro with &T[2],3.
            texteArguments += "," + std::to_string(positions[d] - 1 + variable->GetPremierIndice());
            CValeur argumentsType, resultat;
            argumentsType.SetValeur(texteArguments.c_str());
            m_ulvo->AppelleMacroFonction(m, &argumentsType, resultat);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Jumps

namespace {

// The label begins the text and ends at a blank, the end or the comment character.
bool EtiquetteEn(const CValeur* etiquette, const char* texte, char commentaire)
{
    if (!etiquette || !etiquette->IsTexte()) return false;
    const char* e = etiquette->GetChaine();
    const size_t n = std::strlen(e);
    // An empty label is rejected first, because comparing zero characters would match any text.
    if (n == 0 || std::strncmp(e, texte, n) != 0) return false;
    const char c = texte[n];
    // The character after the label must end the word, otherwise the label N10 would be found for
    // the text N100.
    return c == 0 || IsBlanc(c) || c == commentaire;
}

} // namespace

void CMacro::Saut(char* etiquette, int sens)
{
    std::string texte = SauteBlancs(etiquette);
    // Bounded because names can lead to each other in a circle: A giving B and B giving A would go
    // round for ever, and the test on suivant below only catches a value that names itself
    // directly.
    for (int indirection = 0; indirection < 16; ++indirection) {
        CBloc* premier = (m_local && m_programme) ? m_programme->m_premier : m_premiereLigne;
        // A directed search includes the current line, so a jump can find the label of the line it
        // stands on.
        CBloc* l = sens == 0 ? premier : m_ligneCourante;
        for (; l; l = sens < 0 ? l->m_precedent : l->m_suivant) {
            if (!EtiquetteEn(l->m_etiquette, texte.c_str(), m_commentaire)) continue;
            m_ligneCourante = l;
            m_position = l->m_courant;
            m_deplace = true;
            return;
        }
        // Not a label: an expression whose text value names the label.
        CValeur valeur;
        // Evaluated in a copy, so texte stays intact for the comparison with the value found.
        std::string copie = texte;
        char* r = copie.data();
        if (!EvalueExpression(copie.data(), &r, valeur) || !valeur.IsTexte()) break;
        if (*r && !IsBlanc(*r) && *r != m_commentaire) break;
        const std::string suivant =
            valeur.IsCaractere() ? std::string(1, valeur.GetCaractere()) : std::string(valeur.GetChaine());
        if (suivant == texte) break; // a value that names itself leads nowhere
        texte = suivant;
    }
    // The message quotes the text as written in the jump, not the last name reached through
    // expressions.
    ErreurMacro(m_ulvo, MsgInterpreteur::ETIQUETTE_INTROUVABLE, SauteBlancs(etiquette));
}

// ---------------------------------------------------------------------------------------
// Debugger

void CMacro::Trace(bool, const char* format, ...)
{
    if (!m_ulvo || !m_debug || !m_ulvo->GetFenetreDebug()) return;
    char texte[2001];
    va_list args;
    va_start(args, format);
    // The size given bounds the output: a longer message is cut to 2000 characters and its
    // terminating zero.
    std::vsnprintf(texte, sizeof texte, format, args);
    va_end(args);
    m_ulvo->GetFenetreDebug()->Trace(8, texte);
}

int CMacro::GetModeDebug() const { return 2; }
