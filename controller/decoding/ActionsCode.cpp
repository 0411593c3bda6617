/*
 * Implements the built-in functions with which a definition's actions read the block's text, jump,
 * call programs and macros, change variables and queue text for the block's end. Each handler
 * finds the controller from the calling macro, splits its argument text, evaluates the parts it
 * needs and then works on the controller. They share the reading position held by the program
 * stack, so moving it decides what the next handler reads. A change of flow or an error leaves a
 * handler as a thrown CArret, whose code names the reason. InstalleActionsCode ties the handlers
 * to function codes, and handlers that serve two codes choose by f.code.
 */
#include "controller/decoding/ActionsCode.h"

#include <cstring>
#include <string>

#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CUlvoAtEob.h"
#include "controller/ulvo/MessagesDecodage.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/functions/OutilsFonctions.h"
#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

using Args = ArgumentsFonction<10>;

bool Blanc(char c) { return c == ' ' || c == '\t'; }

// Gives the handlers a controller that is never null: without one the action stops with the error
// code, so none of them tests the pointer again.
CUlvo* U(CMacro* m)
{
    CUlvo* u = Controleur(m);
    if (!u) throw CArret{ARRET_ERREUR};
    return u;
}

// Stands in an empty text for a null reading position. Callers can then read the first character
// or take the length without a test, and see the same thing as at the end of a block.
char* Pointeur(CUlvo* u)
{
    char* p = u->GetPile().GetPointeur();
    if (!p) {
        static char vide[1] = {0};
        return vide;
    }
    return p;
}

// A name given as written, with or without double quotes.
std::string NomMacro(const CValeur& nom)
{
    std::string t = TexteEcrit(nom);
    // The quotes are taken out inside the string's own buffer, which does not change the size the
    // string knows. The resize to the new terminator brings the two back into step.
    OteGuillemets(t.data());
    t.resize(std::strlen(t.c_str()));
    return t;
}

// Moves the stored position, not a local copy, so a caller must fetch Pointeur again afterwards.
// TESTNC skips blanks by itself because it must leave the position alone.
void SauteBlancs(CUlvo* u)
{
    char* p = Pointeur(u);
    while (Blanc(*p)) ++p;
    u->GetPile().SetPointeur(p);
}

void SansArgument(CUlvo* u, const Args& a, const char* nom)
{
    if (a.n != 0) ErreurNombre(u, nom, 0);
}

// Truth is stored as the integer 1 or 0, which is what the actions see from every yes or no
// function here.
void Vrai(CValeur* resultat, bool v) { resultat->SetValeur(v ? 1 : 0); }

// A value read with a format from the reading position into LASTV; LASTDEC its text.
bool LitAvecFormat(CUlvo* u, int format, CValeur* resultat)
{
    // The value is read straight into LASTV when the definition has that variable, and into a
    // local scratch value otherwise, so the function works in both cases.
    CValeur* lastv = u->GetDefinition().ElementSysteme(VS_LASTV);
    CValeur brouillon;
    CValeur& v = lastv ? *lastv : brouillon;
    char* p = Pointeur(u);
    const char* fin = p;
    // On failure nothing has moved: the position and LASTDEC keep what they had, and the caller
    // chooses the message to report.
    if (!u->LitValeurFormat(p, &fin, format, v)) return false;
    // LASTDEC gets exactly the characters the format consumed. If the format stops after 12.5 in
    // "12.5 Y3", the text is "12.5" and the position then stands on the blank.
    if (CValeur* d = u->GetDefinition().ElementSysteme(VS_LASTDEC))
        d->SetValeur(std::string(p, size_t(fin - p)).c_str());
    u->GetPile().SetPointeur(const_cast<char*>(fin));
    resultat->Libere();
    resultat->SetValeur(v);
    return true;
}

// ---------------------------------------------------------------------------------------
// Reading words and characters

void NEXTI(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 2) ErreurNombre(u, "NEXTI", 2);
    if (!Evaluateur(m)->EvalueValeur(a.v[0]) || !a.v[0].IsTexte()) ErreurMessage(u, MsgInterpreteur::NEXTI_MOTIF);
    // The pattern is kept as text because it is needed again after the match, for TRYCODE and for
    // both error messages.
    const std::string motif = TexteEcrit(a.v[0]);
    SauteBlancs(u);
    const char* apres = nullptr;
    // The pattern has to stand at the position once blanks are skipped. The match also gives its
    // end in apres, which is where the value begins.
    if (!a.v[0].Correspond(Pointeur(u), &apres, false)) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::NEXTI_POSITION).c_str(), motif.c_str());
        throw CArret{ARRET_ERREUR};
    }
    int format = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[1], format)) ErreurValeur(u, "NEXTI", 2);
    // The position must pass the pattern before the value is read, since LitAvecFormat starts from
    // the stored position. With pattern X on "X12.5" it now stands on "12.5", and it stays there
    // if the format then fails.
    u->GetPile().SetPointeur(const_cast<char*>(apres));
    if (CValeur* t = u->GetDefinition().ElementSysteme(VS_TRYCODE)) t->SetValeur(motif.c_str());
    if (!LitAvecFormat(u, format, resultat)) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::NEXTI_FORMAT).c_str(), motif.c_str(), format);
        throw CArret{ARRET_ERREUR};
    }
}

// Looks for a code of the definition at the position, and leaves its name in LASTC and its value
// in LASTV without running its actions here. Finding none, or being at the end of the text, is an
// answer of 0 and not an error as in NEXTI. The blanks stay skipped even then.
void NEXTISO(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    SansArgument(u, a, "NEXTISO");
    SauteBlancs(u);
    char* p = Pointeur(u);
    if (!*p) return Vrai(resultat, false);
    CValeur* lastv = u->GetDefinition().ElementSysteme(VS_LASTV);
    CValeur brouillon;
    const char* fin = p;
    _CODE* code = nullptr;
    if (!u->TrouveCode(p, &fin, &code, lastv ? *lastv : brouillon)) return Vrai(resultat, false);
    if (CValeur* c = u->GetDefinition().ElementSysteme(VS_LASTC)) c->SetValeur(code->nom.c_str());
    u->GetPile().SetPointeur(const_cast<char*>(fin));
    Vrai(resultat, true);
}

// Reads a value as NEXTI does but with no pattern before it. It does not skip blanks itself, so
// what happens to leading blanks is up to the format. TRYCODE receives the function's own name in
// place of a pattern.
void NEXTV(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 1) ErreurNombre(u, "NEXTV", 1);
    int format = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[0], format)) ErreurValeur(u, "NEXTV", 1);
    if (CValeur* t = u->GetDefinition().ElementSysteme(VS_TRYCODE)) t->SetValeur("NEXTV");
    if (!LitAvecFormat(u, format, resultat)) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::NEXTV_FORMAT).c_str(), format);
        throw CArret{ARRET_ERREUR};
    }
}

void NEXTL(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    SansArgument(u, a, "NEXTL");
    // The position is fetched only after this move, so the result is the text of the block arrived
    // at and not the rest of the old one.
    u->BlocSuivant();
    char* p = Pointeur(u);
    resultat->SetValeur(p);
    // The line is taken whole: nothing of it is decoded as words.
    u->GetPile().SetPointeur(p + std::strlen(p));
}

// Argument 1 gives the part of the block already read and 2 the part still to read. In "N10 G1 X5"
// with the position on X, 1 gives "N10 G1 " and 2 gives "X5". Without a current block, 1 gives an
// empty text.
void BLOC(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 1) ErreurNombre(u, "BLOC", 1);
    int n = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[0], n) || (n != 1 && n != 2)) ErreurValeur(u, "BLOC", 1);
    char* p = Pointeur(u);
    CBloc* b = u->GetPile().GetBlocCourant();
    if (n == 2 || !b) {
        resultat->SetValeur(n == 2 ? p : "");
        return;
    }
    const char* debut = b->m_texte;
    // The length already read is a difference of two pointers, which means something only inside
    // one text. If the position lies elsewhere, the whole text of the block is returned.
    const bool dedans = p >= debut && p <= debut + std::strlen(debut);
    resultat->SetValeur(dedans ? std::string(debut, size_t(p - debut)).c_str() : debut);
}

// Serves NEXTB (code 70) and PREVB (the other code installed for it). When a block is found,
// reading resumes at that block's own m_courant. When none is found the result is 0 and the
// position is not set here.
void NEXTB(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    const bool suivant = f.code == 70;
    SansArgument(u, a, suivant ? "NEXTB" : "PREVB");
    const bool trouve = suivant ? u->BlocSuivantActif() : u->BlocPrecedentActif();
    if (trouve) u->GetPile().SetPointeur(u->GetPile().GetBlocCourant()->m_courant);
    Vrai(resultat, trouve);
}

// NEXTC, TESTC and TESTNC: the optional flag 0 skips blanks first.
bool DrapeauBlancs(CMacro* m, CUlvo* u, Args& a, int indice, const char* nom, int position)
{
    // Only an explicit 0 asks for skipping: NEXTC(0) skips blanks, while NEXTC() and NEXTC(1) take
    // the character as it stands.
    if (a.n <= indice) return false;
    int drapeau = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[indice], drapeau)) ErreurNombre(u, nom, position);
    return drapeau == 0;
}

// Code 73 (NEXTC) consumes the character it returns, while TESTC only looks at it. With flag 0,
// though, both move the stored position past the blanks.
void NEXTC(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    const bool avance = f.code == 73;
    const char* nom = avance ? "NEXTC" : "TESTC";
    if (a.n > 1) ErreurNombres(u, nom, 0, 1);
    if (DrapeauBlancs(m, u, a, 0, nom, 1)) SauteBlancs(u);
    char* p = Pointeur(u);
    resultat->SetValeur(*p);
    // At the end of the text the character is the terminator. The position stays on it, so
    // repeated calls cannot run past the block.
    if (avance && *p) u->GetPile().SetPointeur(p + 1);
}

// Returns up to n characters ahead without moving the position: the optional skipping of blanks
// works on a local pointer. Asking for 5 characters on "X1" gives "X1", and a count of zero or
// less gives an undefined result.
void TESTNC(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 1 && a.n != 2) ErreurNombres(u, "TESTNC", 1, 2);
    int n = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[0], n)) ErreurNombre(u, "TESTNC", 2);
    const char* p = Pointeur(u);
    if (DrapeauBlancs(m, u, a, 1, "TESTNC", 2))
        while (Blanc(*p)) ++p;
    resultat->Libere();
    if (n <= 0) return;
    resultat->SetValeur(std::string(p, std::min(size_t(n), std::strlen(p))).c_str());
}

// Shifts the position by a signed count, where a negative count goes back over text already read.
void DECPTR(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 1) ErreurNombre(u, "DECPTR", 1);
    int n = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[0], n)) ErreurValeur(u, "DECPTR", 1);
    char* p = Pointeur(u);
    // The position stays inside the block's text.
    CBloc* b = u->GetPile().GetBlocCourant();
    const char* debut = b ? b->m_texte : p;
    const char* fin = b ? debut + std::strlen(debut) : p + std::strlen(p);
    // A position outside the block's text cannot be measured from its start. The range then begins
    // at the position itself, so it can go forward but not back.
    if (p < debut || p > fin) debut = p, fin = p + std::strlen(p);
    long cible = long(p - debut) + n;
    // The target is held between the start and the terminator. In a text of 9 characters with the
    // position at 4, a count of -6 gives 0 and a count of 20 gives 9.
    cible = std::max(0L, std::min(cible, long(fin - debut)));
    u->GetPile().SetPointeur(const_cast<char*>(debut) + cible);
}

// ---------------------------------------------------------------------------------------
// The block's end

void EOB(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    SansArgument(u, a, "EOB");
    // The end of the block is asked for by exception, so no later line of the handler's callers
    // runs until one of them catches the stop code.
    throw CArret{ARRET_FIN_BLOC};
}

// Without a flag, or with 0, the rest of the text is skipped by going to its terminator, and the
// handler returns normally so the actions can go on. Any other flag stops with the abandon code
// instead.
void FLUSHB(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n > 1) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_FONCTION).c_str(), "FLUSHB", 1);
        throw CArret{ARRET_ERREUR};
    }
    int drapeau = 0;
    if (a.n == 1 && !Evaluateur(m)->EvalueEntier(a.v[0], drapeau)) ErreurValeur(u, "FLUSHB", 1);
    if (drapeau != 0) throw CArret{ARRET_ABANDON};
    char* p = Pointeur(u);
    u->GetPile().SetPointeur(p + std::strlen(p));
}

// Rejecting the word makes sense only while a word's actions are running, which the stack's resume
// code tells. Anywhere else the call is reported as an error.
void BACKISO(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    SansArgument(u, a, "BACKISO");
    if (u->GetPile().GetCodeReprise() == REPRISE_ACTIONS_MOT) throw CArret{ARRET_REJET};
    ErreurMessage(u, MsgInterpreteur::BACKISO_HORS_CODE);
}

// ---------------------------------------------------------------------------------------
// Ranges, calls and jumps

// A call written as a statement of the block itself: the block goes on after the statement
// when the called program returns (the reading position is the one saved by the call).
void ApresAppel(CUlvo* u, char** curseur)
{
    CBloc* b = u->GetPile().GetBlocCourant();
    // A call without a statement cursor, or with no current block, has nothing to resume after, so
    // the position is left as it is.
    if (!curseur || !*curseur || !b) return;
    const char* debut = b->m_texte;
    // The cursor may also point into an action text that is not the block's. The bounds test keeps
    // such a pointer from becoming the reading position.
    if (*curseur >= debut && *curseur <= debut + std::strlen(debut)) u->GetPile().SetPointeur(*curseur);
}

void RETURN(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    SansArgument(u, a, "RETURN");
    // One pass is taken off the count. With 3 set, the first RETURN leaves 2 and the range is run
    // again; when the count reaches 0, FinAppel is called.
    u->GetPile().SetRepetitions(u->GetPile().GetRepetitions() - 1);
    if (u->GetPile().GetRepetitions() <= 0) u->FinAppel();
    if (u->GetPile().GetFrom().IsDefinie()) {
        // The start value is copied before the search, so the search does not depend on the
        // stack's own value while it may be changing the stack.
        const CValeur de(u->GetPile().GetFrom());
        u->ChercheBloc(u->GetPile().GetTypeRecherche(), de, 3, true);
    } else if (CProgram* p = u->GetPile().GetProgrammeCourant()) {
        // With no start value the pass begins at the program's marked start or, failing that, at
        // its first block. A program without blocks gives null for both the block and the
        // position.
        CBloc* debut = p->m_debut ? p->m_debut : p->m_premier;
        u->GetPile().PoseSaut(p, debut, debut ? debut->m_courant : nullptr);
    }
    throw CArret{ARRET_SAUT};
}

// The five values of CALL and FCALL: identifier or file, type, from, to, count.
void AppelPlage(CMacro* m, CUlvo* u, CProgram* programme, Args& a, const char* nom, char** curseur)
{
    int type = 0, nombre = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[1], type)) ErreurValeur(u, nom, 2);
    Evalue(m, a.v[2], nom, 3);
    Evalue(m, a.v[3], nom, 4);
    // The count may be left undefined, which keeps it at 0. Below, zero and negative counts become
    // one pass.
    if (a.v[4].IsDefinie() && !Evaluateur(m)->EvalueEntier(a.v[4], nombre)) ErreurValeur(u, nom, 5);
    // The position after the statement has to be set before the call is made, because the call
    // saves it as the place to return to. In the other order the statement would be met again on
    // return.
    ApresAppel(u, curseur);
    if (!u->AppelleProgramme(programme, type, a.v[2], a.v[3], nombre > 0 ? nombre : 1)) throw CArret{ARRET_ERREUR};
    // A successful call also leaves by exception, so this function never returns to its caller.
    // FCALL relies on that to keep its two forms apart.
    throw CArret{ARRET_APPEL};
}

void CALL(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char** curseur)
{
    CUlvo* u = U(m);
    TraceEnregistrement(m, "CALL(%s)\n", argument && argument->IsTexte() ? argument->GetChaine() : "");
    Args a(argument);
    if (a.n != 5) ErreurNombre(u, "CALL", 5);
    if (!Evaluateur(m)->EvalueValeur(a.v[0])) ErreurValeur(u, "CALL", 1);
    CProgram* programme = nullptr;
    int genre = 0;
    // An undefined identifier means the current program, which is then looked up again by its
    // path. If the lookup gives nothing, the handler returns without a stop code and the actions
    // go on.
    if (a.v[0].IsDefinie()) {
        programme = u->TrouveProgramme(true, a.v[0], &genre);
    } else if (CProgram* courant = u->GetPile().GetProgrammeCourant()) {
        CValeur chemin;
        chemin.SetValeur(courant->GetChemin());
        programme = u->TrouveProgramme(false, chemin, &genre);
    }
    if (!programme) return;
    AppelPlage(m, u, programme, a, "CALL", curseur);
}

// Takes a file name alone, or the same five values as CALL. The name has to be defined: there is
// no fallback to the current program here.
void FCALL(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char** curseur)
{
    CUlvo* u = U(m);
    TraceEnregistrement(m, "FCALL(%s)\n", argument && argument->IsTexte() ? argument->GetChaine() : "");
    Args a(argument);
    if (a.n != 1 && a.n != 5) ErreurNombres(u, "FCALL", 1, 5);
    if (!Evaluateur(m)->EvalueValeur(a.v[0]) || !a.v[0].IsDefinie()) ErreurValeur(u, "FCALL", 1);
    int genre = 0;
    CProgram* programme = u->TrouveProgramme(false, a.v[0], &genre);
    if (!programme) return;
    // With five arguments this line does not return. What follows serves the short form only: no
    // bounds and a single pass.
    if (a.n == 5) AppelPlage(m, u, programme, a, "FCALL", curseur);
    const CValeur indefini{};
    ApresAppel(u, curseur);
    if (!u->AppelleProgramme(programme, CUlvo::RECHERCHE_SEQUENCE, indefini, indefini, 1)) throw CArret{ARRET_ERREUR};
    throw CArret{ARRET_APPEL};
}

void MCALL(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    TraceEnregistrement(m, "MCALL(%s)\n", argument && argument->IsTexte() ? argument->GetChaine() : "");
    Args a(argument);
    if (a.n < 1) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_AU_MOINS).c_str(), "MCALL", 1);
        throw CArret{ARRET_ERREUR};
    }
    CMacro* macro = u->TrouveMacro(NomMacro(a.v[0]).c_str(), true);
    if (!macro) throw CArret{ARRET_ERREUR};
    // The first argument is the macro's name, so it is left out of the count: a name and two
    // values make 3 arguments for a macro of 2 parameters.
    if (a.n - 1 != macro->GetNombreParametres()) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_MACRO).c_str(), macro->GetTexteNom(),
                          macro->GetNombreParametres());
        throw CArret{ARRET_ERREUR};
    }
    // References are passed on unevaluated, so the macro receives the variable and not its value.
    // The others are evaluated here, before the macro starts.
    for (int i = 1; i < a.n; ++i)
        if (!a.v[i].IsReference()) Evalue(m, a.v[i], "MCALL", i + 1);
    macro->AppelleAvecArguments(a.v + 1);
}

void JUMP(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 3 && a.n != 4) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_OU).c_str(), "JUMP", 3, 4);
        throw CArret{ARRET_ERREUR};
    }
    // A missing block is an error unless the fourth argument is 0, hence the default of 1.
    int type = 0, sens = 0, signale = 1;
    if (!Evaluateur(m)->EvalueEntier(a.v[0], type)) ErreurValeur(u, "JUMP", 1);
    Evalue(m, a.v[1], "JUMP", 2);
    if (!Evaluateur(m)->EvalueEntier(a.v[2], sens)) ErreurValeur(u, "JUMP", 3);
    if (a.n == 4 && !Evaluateur(m)->EvalueEntier(a.v[3], signale)) ErreurValeur(u, "JUMP", 4);
    // From a program made from text, the search is made in the program file it came from.
    CProgram* const programme = u->GetPile().GetProgrammeCourant();
    CBloc* const bloc = u->GetPile().GetBlocCourant();
    char* const pointeur = u->GetPile().GetPointeur();
    if (programme && programme->m_genreInterne != CProgram::FICHIER) {
        CProgram* fichier = nullptr;
        CBloc* blocFichier = nullptr;
        char* texteFichier = nullptr;
        if (u->CherchePositionFichier(fichier, blocFichier, texteFichier))
            u->GetPile().SetPosition(fichier, blocFichier, texteFichier);
    }
    bool trouve = false;
    // The position may have been lent to the file for the search, so it has to be put back on
    // every way out, including an exception, which is then passed on.
    try {
        trouve = u->ChercheBloc(type, a.v[1], sens, signale != 0);
    } catch (...) {
        u->GetPile().SetPosition(programme, bloc, pointeur);
        throw;
    }
    u->GetPile().SetPosition(programme, bloc, pointeur);
    // The position is already the old one again at this point; the stop code is what tells the
    // callers to take the jump. If nothing was found and signalling is off, the handler just
    // returns and the next action runs.
    if (trouve) throw CArret{ARRET_SAUT};
    if (signale) throw CArret{ARRET_ERREUR};
}

void JUMPR(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 3) ErreurNombre(u, "JUMPR", 3);
    int type = 0, sens = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[0], type)) ErreurValeur(u, "JUMPR", 1);
    Evalue(m, a.v[1], "JUMPR", 2);
    if (!Evaluateur(m)->EvalueEntier(a.v[2], sens)) ErreurValeur(u, "JUMPR", 3);
    // The place to come back to is saved before the search. The jump is then applied at once and
    // no stop code is thrown, so the remaining actions run on from the new position with 1 as the
    // result.
    u->SauveRetourSaut();
    if (!u->ChercheBloc(type, a.v[1], sens, true)) return Vrai(resultat, false);
    u->AppliqueSautRetour();
    Vrai(resultat, true);
}

// Counterpart of JUMPR: goes back by means of the place that JUMPR saved.
void RJUMP(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    SansArgument(u, a, "RJUMP");
    u->RetourSaut();
}

// Code 144 sets a mark and the other code installed, GOTOMARK, goes to one. Both accept marks from
// 1 to MARQUES_MAX inclusive. A non-zero answer from AllerMarque is reported as a mark of another
// program.
void SETMARK(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    const bool pose = f.code == 144;
    const char* nom = pose ? "SETMARK" : "GOTOMARK";
    if (a.n != 1) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_FONCTION).c_str(), nom, 1);
        throw CArret{ARRET_ERREUR};
    }
    int n = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[0], n)) ErreurValeur(u, nom, 1);
    if (n < 1 || n > PileProgrammes::MARQUES_MAX) {
        SignaleErreurUlvo(u, "%s: mark %d, 1 to %d expected", nom, n, int(PileProgrammes::MARQUES_MAX));
        throw CArret{ARRET_ERREUR};
    }
    if (pose) {
        u->PoseMarque(n);
        return;
    }
    if (u->AllerMarque(n) != 0) ErreurMessage(u, MsgInterpreteur::GOTOMARK_AUTRE_PROGRAMME);
}

// ---------------------------------------------------------------------------------------
// Motion, bits and variables

void MOVE(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n > 1) ErreurNombre(u, "MOVE", 0);
    // MOVE without an argument acts as MOVE(1).
    int drapeau = 1;
    if (a.n == 1 && !Evaluateur(m)->EvalueEntier(a.v[0], drapeau)) ErreurValeur(u, "MOVE", 1);
    u->MouvementFinBloc(drapeau);
}

void MOVED(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n > 1) ErreurNombres(u, "MOVED", 0, 1);
    int i = 0;
    if (a.n == 1 && !Evaluateur(m)->EvalueEntier(a.v[0], i)) ErreurValeur(u, "MOVED", 1);
    // Without an argument the controller is asked about index 0. An explicit index must be at
    // least 1, so MOVED(0) answers 0 and is not the same as MOVED().
    Vrai(resultat, a.n == 1 ? (i >= 1 && u->IsAxeEcrit(i)) : u->IsAxeEcrit(0));
}

// ASKBIT, SETBIT and CLRBIT: the variable and the bit number (1 to 32).
unsigned Bit(CMacro* m, CUlvo* u, Args& a, const char* nom, ReferenceVariable& r)
{
    if (a.n != 2) ErreurNombre(u, nom, 2);
    // The first argument must lead to a variable and not just a value, since SETBIT and CLRBIT
    // write their result back through the reference.
    if (!TrouveReference(m, a.v[0], r)) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::SORTE_VARIABLE).c_str(), nom, 1);
        throw CArret{ARRET_ERREUR};
    }
    if (!Evaluateur(m)->EvalueValeur(a.v[1])) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::SORTE_VARIABLE).c_str(), nom, 2);
        throw CArret{ARRET_ERREUR};
    }
    if (!a.v[1].IsNumerique()) ErreurMessage(u, MsgInterpreteur::BIT_NON_ENTIER);
    const int b = a.v[1].GetEntier();
    if (b < 1 || b > 32) ErreurMessage(u, MsgInterpreteur::BIT_HORS_LIMITES);
    // Bits count from 1: bit 1 gives the mask 1, bit 4 gives 8 and bit 32 the top bit. The limits
    // are tested first because shifting a 32-bit value by 32 or more is undefined, and the
    // unsigned type makes the top bit usable.
    return 1u << unsigned(b - 1);
}

void ASKBIT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    ReferenceVariable r;
    const unsigned masque = Bit(m, u, a, "ASKBIT", r);
    Vrai(resultat, (unsigned(r.element->GetEntier()) & masque) != 0);
}

// Code 58 sets the bit and the other code clears it. An undefined variable counts as 0. From 5,
// setting bit 2 gives 7 and clearing bit 1 gives 4.
void SETBIT(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    ReferenceVariable r;
    const unsigned masque = Bit(m, u, a, "SETBIT()/CLRBIT", r);
    const unsigned ancien = r.element->IsDefinie() ? unsigned(r.element->GetEntier()) : 0u;
    CValeur v;
    v.SetValeur(int(f.code == 58 ? ancien | masque : ancien & ~masque));
    Ecrit(m, r, v, f.nom);
}

void ADD(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 2) ErreurNombre(u, "ADD", 2);
    ReferenceVariable r;
    if (!TrouveReference(m, a.v[0], r)) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::SORTE_VARIABLE).c_str(), "ADD", 1);
        throw CArret{ARRET_ERREUR};
    }
    Evalue(m, a.v[1], "ADD", 2);
    // The sum is built in a copy, so the variable itself changes only through Ecrit, as for
    // SETBIT.
    CValeur somme(*r.element);
    somme += a.v[1];
    Ecrit(m, r, somme, "ADD");
}

// ---------------------------------------------------------------------------------------
// End-of-block lists

void ATEOB(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    const bool apres = f.code == 83;
    // A negative block level means that no block is running, so there is no block end to attach
    // the text to.
    if (u->GetEtatModal().GetNiveauBloc() < 0)
        ErreurMessage(u, apres ? MsgInterpreteur::AFTEREOB_HORS_BLOC : MsgInterpreteur::ATEOB_HORS_BLOC);
    // The argument is taken whole and is neither split nor evaluated, so commas in it belong to
    // the queued text. It is added with priority 0.
    const std::string texte = argument && argument->IsDefinie() ? TexteEcrit(*argument) : std::string();
    (apres ? u->GetAfterEob() : u->GetAtEob())->Ajoute(0, texte.c_str());
}

void ATEOBP(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    const bool apres = f.code == 224;
    const char* nom = apres ? "AFTEREOBP" : "ATEOBP";
    ArgumentsFonction<20> a(argument);
    // Arguments come as pairs of priority and text, so an odd count is refused. Together with the
    // limit of 19 below, this leaves at most 18 arguments, or nine pairs.
    if (a.n % 2) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_PAIRES).c_str(), nom);
        throw CArret{ARRET_ERREUR};
    }
    if (a.n > 19) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_19).c_str(), nom);
        throw CArret{ARRET_ERREUR};
    }
    if (u->GetEtatModal().GetNiveauBloc() < 0)
        ErreurMessage(u, apres ? MsgInterpreteur::AFTEREOB_HORS_BLOC : MsgInterpreteur::ATEOB_HORS_BLOC);
    CUlvoAtEob* liste = apres ? u->GetAfterEob() : u->GetAtEob();
    const CString format = TexteMessageDecodage(MsgInterpreteur::SORTE_VARIABLE) + ". %s";
    // Pairs are queued as they are read: if the third is wrong, the first two are already in the
    // list when the error stops the action. Messages number arguments from 1, so the second pair
    // is 3 and 4.
    for (int i = 0; i + 1 < a.n; i += 2) {
        int priorite = 0;
        if (!Evaluateur(m)->EvalueEntier(a.v[i], priorite)) {
            SignaleErreurUlvo(u, format.c_str(), nom, i + 1,
                              TexteMessageDecodage(MsgInterpreteur::PRIORITE_ENTIERE).c_str());
            throw CArret{ARRET_ERREUR};
        }
        if (!Evaluateur(m)->EvalueChaine(a.v[i + 1])) {
            SignaleErreurUlvo(u, format.c_str(), nom, i + 2,
                              TexteMessageDecodage(MsgInterpreteur::TEXTE_ATTENDU).c_str());
            throw CArret{ARRET_ERREUR};
        }
        liste->Ajoute(priorite, TexteEcrit(a.v[i + 1]).c_str());
    }
}

// ---------------------------------------------------------------------------------------
// Branches

// Runs an action list given as a text value to its end.
void ExecuteListe(CUlvo* u, CMacro* m, CValeur& liste)
{
    // The list is evaluated only here, once its branch has been chosen, so the lists of the other
    // branches are never evaluated.
    if (!Evaluateur(m)->EvalueValeur(liste) || !liste.IsTexte()) throw CArret{ARRET_ERREUR};
    if (!u->EmpileActions(TexteEcrit(liste).c_str())) throw CArret{ARRET_ERREUR};
    while (u->ActionSuivante()) {}
}

[[noreturn]] void AucuneBranche(CUlvo* u)
{
    SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::BRANCHE_CARACTERE).c_str(), *Pointeur(u));
    throw CArret{ARRET_ERREUR};
}

// Compares the first value with each case in turn and runs the list after the first one that
// matches. An even count means that the last argument is a default: value, two pairs and a default
// make 6. With 5 there is no default, and no match is an error.
void SWITCH(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    ArgumentsFonction<20> a(argument);
    if (a.n < 1) ErreurNombres(u, "SWITCH", 1, 20);
    Evalue(m, a.v[0], "SWITCH", 1);
    for (int i = 1; i + 1 < a.n; i += 2) {
        Evalue(m, a.v[i], "SWITCH", i + 1);
        // The types are compared before the values, so a case of an incompatible kind is passed
        // over and never reaches the equality test.
        if (CValeur::TypesCompatibles(a.v[i], a.v[0]) && a.v[i] == a.v[0]) return ExecuteListe(u, m, a.v[i + 1]);
    }
    if (a.n % 2 == 0) return ExecuteListe(u, m, a.v[a.n - 1]);
    AucuneBranche(u);
}

void LanceMacro(CUlvo* u, const CValeur& nom)
{
    CMacro* macro = u->TrouveMacro(NomMacro(nom).c_str(), true);
    if (!macro) throw CArret{ARRET_ERREUR};
    macro->Appelle();
}

void GONEXTC(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    ArgumentsFonction<20> a(argument);
    SauteBlancs(u);
    for (int i = 0; i + 1 < a.n; i += 2) {
        Evalue(m, a.v[i], "GONEXTC", i + 1);
        const char* apres = nullptr;
        // The end of the match is not used: the position stays on the matched text, and the macro
        // launched still has it to read. The first pattern that matches wins, so the order of the
        // pairs counts.
        if (a.v[i].IsTexte() && a.v[i].Correspond(Pointeur(u), &apres, false)) return LanceMacro(u, a.v[i + 1]);
    }
    // Patterns and macros come in pairs, so an odd count leaves a last macro as the default.
    if (a.n % 2 == 1) return LanceMacro(u, a.v[a.n - 1]);
    AucuneBranche(u);
}

void EVAL(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 2) ErreurNombre(u, "EVAL", 2);
    CMacro* local = u->GetContexteLocal();
    // The condition is evaluated by the running instance of the local context, or by the calling
    // macro's evaluator when there is no local context.
    CMacro* instance = local ? local->GetInstanceCourante() : Evaluateur(m);
    char* p = Pointeur(u);
    char* reste = p;
    const bool vrai = instance->EvalueCondition(p, &reste);
    // The condition comes from the block's text, not from the arguments. The position must pass it
    // before the macro starts, so that the macro reads what follows. The first name is launched
    // when it is true, the second when it is false.
    u->GetPile().SetPointeur(reste);
    LanceMacro(u, a.v[vrai ? 0 : 1]);
}

// ---------------------------------------------------------------------------------------
// The definition at run time

void SETMAC(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 2) ErreurNombre(u, "SETMAC", 2);
    if (!Evaluateur(m)->EvalueChaine(a.v[0])) ErreurValeur(u, "SETMAC", 1);
    // The name is evaluated as a string first, so it can be an expression, whereas MCALL takes its
    // name as written.
    CMacro* macro = u->TrouveMacro(TexteEcrit(a.v[0]).c_str(), true);
    if (!macro) throw CArret{ARRET_ERREUR};
    int etat = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[1], etat)) ErreurValeur(u, "SETMAC", 2);
    // Off: the macro refuses its calls as a running FAST macro does.
    if (etat == 0) macro->SetEnMarche(true);
    // Only 0 and 1 have an effect; any other state leaves the macro unchanged.
    if (etat == 1) macro->SetEnMarche(false);
}

// Takes both names as written, with or without quotes, and changes the name in the controller's
// own table. The handlers are installed by code, so a renamed function keeps its handler.
void REDEF(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 2) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_FONCTION).c_str(), "REDEF", 2);
        throw CArret{ARRET_ERREUR};
    }
    std::string nom = TexteEcrit(a.v[0]), nouveau = TexteEcrit(a.v[1]);
    for (std::string* t : {&nom, &nouveau}) {
        OteGuillemets(t->data());
        t->resize(std::strlen(t->c_str()));
    }
    if (!u->GetFonctionsInternes().Renomme(nom.c_str(), nouveau.c_str())) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::REDEF_FONCTION).c_str(), nom.c_str(),
                          nouveau.c_str());
        throw CArret{ARRET_ERREUR};
    }
}

void DECODE(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur*, char** curseur)
{
    CUlvo* u = U(m);
    Args a(argument);
    const bool enregistre = f.code == 6;
    if (a.n != 1) ErreurNombre(u, enregistre ? "DECODE" : "PDECODE", 1);
    Evalue(m, a.v[0], enregistre ? "DECODE" : "PDECODE", 1);
    const std::string texte = TexteEcrit(a.v[0]);
    TraceEnregistrement(m, enregistre ? "%s\n" : "<%s>P\n", texte.c_str());
    // The position is set after the statement before the text is decoded, so the block resumes
    // there. The text was copied beforehand and does not depend on the position.
    ApresAppel(u, curseur);
    u->DecodeTexte(texte.c_str(), enregistre);
}

// A code that already has a handler keeps it. Installing twice therefore changes nothing, and a
// handler put in earlier takes precedence over the one given here.
void Installe(int code, GestionnaireFonction g)
{
    if (!GetGestionnaireFonction(code)) InstalleFonctionInterne(code, g);
}

} // namespace

// The codes must agree with those the shared handlers test. DECODE, for example, records only for
// code 6, and SETBIT sets only for 58 and clears for 59; a number changed here alone would
// silently choose the other behaviour.
void InstalleActionsCode()
{
    Installe(6, DECODE);
    Installe(23, DECODE);
    Installe(51, NEXTI);
    Installe(52, NEXTV);
    Installe(53, GONEXTC);
    Installe(54, CALL);
    Installe(55, JUMP);
    Installe(56, EVAL);
    Installe(57, MCALL);
    Installe(58, SETBIT);
    Installe(59, SETBIT);
    Installe(60, ATEOB);
    Installe(65, FLUSHB);
    Installe(68, ADD);
    Installe(69, NEXTL);
    Installe(70, NEXTB);
    Installe(71, RETURN);
    Installe(72, BLOC);
    Installe(73, NEXTC);
    Installe(74, NEXTC);
    Installe(75, DECPTR);
    Installe(76, FCALL);
    Installe(77, JUMPR);
    Installe(78, RJUMP);
    Installe(81, NEXTISO);
    Installe(83, ATEOB);
    Installe(85, NEXTB);
    Installe(103, MOVED);
    Installe(104, MOVE);
    Installe(105, ASKBIT);
    Installe(106, TESTNC);
    Installe(109, SWITCH);
    Installe(111, REDEF);
    Installe(135, SETMAC);
    Installe(139, EOB);
    Installe(141, BACKISO);
    Installe(144, SETMARK);
    Installe(145, SETMARK);
    Installe(223, ATEOBP);
    Installe(224, ATEOBP);
}
