// The text, value and variable built-ins of the language: tests and changes of variables,
// strings taken apart, conversions, the operator's dialogs and the reports of programs.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "controller/ulvo/DialoguesOperateur.h"
#include "controller/ulvo/MessagesDecodage.h"
#include "controller/values/CFstrtok.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/functions/FonctionsGenerales.h"
#include "controller/functions/OutilsFonctions.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "core/files/NombresTexte.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/values/CodesUlvo.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

using Args = ArgumentsFonction<10>;

bool Blanc(char c) { return c == ' ' || c == '\t'; }
// True when only spaces and tabs remain, or nothing at all; a line break counts as content. It
// lets the parsers below accept trailing blanks but refuse trailing text.
bool FinBlancs(const char* p)
{
    while (Blanc(*p)) ++p;
    return !*p;
}

// The build stops if the constant table searched by CNST does not have exactly 60 entries, so
// adding or removing one means updating this number too.
static_assert(sizeof CodeNC::kTable / sizeof CodeNC::kTable[0] == 60);

CUlvo* U(CMacro* m) { return Controleur(m); }

void Compte(CMacro* m, const Args& a, const char* nom, int attendu)
{
    if (a.n != attendu) ErreurNombre(U(m), nom, attendu);
}

// ---------------------------------------------------------------------------------------
// Variables

void DEFINED(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "DEFINED", 1);
    // The argument is resolved as a reference, not evaluated, because the question is about the
    // element itself and it may have no value to read.
    const ReferenceVariable r = Reference(m, a.v[0], "DEFINED", 1);
    resultat->SetValeur(r.element->IsDefinie() ? 1 : 0);
}

void VARSET(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    Compte(m, a, "VARSET", 2);
    // EvalueValeur replaces a.v[0] with its value, so the argument is copied first to let the
    // error show what the program wrote.
    const CValeur ecrit(a.v[0]);
    if (!Evaluateur(m)->EvalueValeur(a.v[0])) ErreurVariable(U(m), "VARSET", 1, ecrit);
    // The value just obtained is resolved as a variable in its turn: if A holds the text B,
    // VARSET(A, 5) writes 5 to B and leaves A alone.
    const ReferenceVariable r = Reference(m, a.v[0], "VARSET", 1);
    Evalue(m, a.v[1], "VARSET", 2);
    r.element->SetValeur(a.v[1]);
}

void ISVAR(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "ISVAR", 1);
    CValeur nom;
    // The name comes from the argument's value, so a program can build it at run time. A name that
    // is not found answers 0 and raises no error.
    nom.SetValeur(EvalueTexte(m, a.v[0], "ISVAR", 1).c_str());
    CMacroVar* v = nullptr;
    if (Evaluateur(m)->ChercheParNom(nom, &v) < 0 || !v) {
        resultat->SetValeur(0);
        return;
    }
    const bool global = v->GetPortee() == CMacroVar::PORTEE_GLOBAL || v->GetPortee() == CMacroVar::PORTEE_CGLOBAL;
    // The size gives the scope, 2 for both global scopes and 1 for the others, and the sign gives
    // the shape, negative for an array. A global array answers -2, a local scalar 1.
    const int n = global ? 2 : 1;
    resultat->SetValeur(v->GetNombreDimensions() > 0 ? -n : n);
}

void COPYVAR(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 2 && a.n != 3) ErreurNombre(u, "COPYVAR", 3);
    // With two arguments the whole of the first variable is copied to the second, and their
    // dimensions must match. With three, the first is a count and the others name the starting
    // elements of source and target.
    if (a.n == 2) {
        CMacroVar* v2 = VariableNommee(m, a.v[1], "COPYVAR", 2);
        CMacroVar* v1 = VariableNommee(m, a.v[0], "COPYVAR", 1);
        if (!v1->MemesDimensions(*v2)) ErreurForme(u, "COPYVAR", 3, "3");
        v2->CopieElements(*v1);
        return;
    }
    int nombre = 0;
    if (!Evaluateur(m)->EvalueEntier(a.v[0], nombre)) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::SORTE_VARIABLE).c_str(), "COPYVAR", 1);
        throw CArret{ARRET_ERREUR};
    }
    CMacroVar* variables[2] = {};
    int indices[2] = {};
    for (int k = 0; k < 2; ++k) {
        CValeur nom;
        nom.SetValeur(TexteEcrit(a.v[k + 1]).c_str());
        if (Evaluateur(m)->ChercheElement(nom, &variables[k], &indices[k]) < 0 || !variables[k])
            ErreurVariable(u, "COPYVAR", k + 2, a.v[k + 1]);
        // Both ranges are checked before anything is copied, so a refused call changes neither
        // variable. In a variable of 10 elements, starting at index 7, a count of 3 reaches 10 and
        // passes, while 4 reaches 11 and is refused.
        if (nombre < 0 || nombre + indices[k] > variables[k]->GetNombreElements()) {
            SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::COPYVAR_HORS_VARIABLE).c_str(), nombre);
            throw CArret{ARRET_ERREUR};
        }
    }
    for (int i = 0; i < nombre; ++i) {
        const CValeur* source = variables[0]->GetElement(indices[0] + i);
        CValeur* cible = variables[1]->GetElement(indices[1] + i);
        cible->Libere();
        cible->SetValeur(*source);
    }
}

void ARGNAME(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "ARGNAME", 1);
    // The program counts arguments from 1 and ChercheArgument from 0. The result is cleared first,
    // so it stays undefined when there is no such argument or it was not given by name.
    const int n = EvalueEntier(m, a.v[0], "ARGNAME", 1);
    resultat->Libere();
    CMacroVar* p = m->ChercheArgument(n - 1);
    if (p && p->GetNomReference().IsDefinie()) resultat->SetValeur(p->GetNomReference());
}

// ---------------------------------------------------------------------------------------
// Texts and values

void ISNUM(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "ISNUM", 1);
    Evalue(m, a.v[0], "ISNUM", 1);
    const char* t = a.v[0].GetChaine(); // a number is a value error
    const char* fin = nullptr;
    // The integer reading is tried first and fin shows where it stopped. The text 12 followed by
    // blanks gives 1; for 12.5 the integer leaves .5 unread, so the real reading decides and gives
    // 2; 12abc fails both and gives 0.
    LitEntierTexte(t, &fin);
    if (FinBlancs(fin)) return resultat->SetValeur(1);
    LitReelTexte(t, &fin);
    resultat->SetValeur(fin != t && FinBlancs(fin) ? 2 : 0);
}

void LEN(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "LEN", 1);
    // The argument's source text is kept before Evalue replaces it, so the error can quote the
    // expression instead of its value.
    const std::string ecrit = TexteEcrit(a.v[0]);
    Evalue(m, a.v[0], "LEN", 1);
    // A single character is a separate kind of value from a string, so it is answered before the
    // string test that would refuse it.
    if (a.v[0].IsCaractere()) return resultat->SetValeur(1);
    if (!a.v[0].IsChaine()) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::LEN_TEXTE).c_str(), ecrit.c_str());
        throw CArret{ARRET_ERREUR};
    }
    // The length is a number of bytes up to the terminator, so a character encoded on several
    // bytes counts several times.
    resultat->SetValeur(int(std::strlen(a.v[0].GetChaine())));
}

void UPPER(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "UPPER", 1);
    const std::string ecrit = TexteEcrit(a.v[0]);
    Evalue(m, a.v[0], "UPPER", 1);
    if (!a.v[0].IsTexte()) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::UPPER_TEXTE).c_str(), ecrit.c_str());
        throw CArret{ARRET_ERREUR};
    }
    std::string t = TexteEcrit(a.v[0]);
    // Only a to z are changed, whatever the locale; accented letters and other bytes pass through
    // as they are.
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    // The result keeps the argument's kind: a character gives a character, a string gives a
    // string.
    if (a.v[0].IsCaractere())
        resultat->SetValeur(t[0]);
    else
        resultat->SetValeur(t.c_str());
}

void ASCII(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "ASCII", 1);
    Evalue(m, a.v[0], "ASCII", 1);
    a.v[0].ConvertitEnChaine();
    resultat->Libere();
    resultat->SetValeur(a.v[0]);
}

void INTVAL(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "INTVAL", 1);
    Evalue(m, a.v[0], "INTVAL", 1);
    if (a.v[0].IsNumerique()) return resultat->SetValeur(a.v[0].GetEntier());
    // A text gives the code of its first character. The unsigned char step keeps codes above 127
    // positive: byte 0xE9 gives 233, where a signed char would give -23.
    if (a.v[0].IsTexte()) return resultat->SetValeur(int(static_cast<unsigned char>(TexteEcrit(a.v[0])[0])));
    ErreurMessage(U(m), MsgInterpreteur::INTVAL_VALEUR);
}

void FT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "FT", 1);
    resultat->SetValeur(EvalueEntier(m, a.v[0], "FT", 1));
}

void CNST(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "CNST", 1);
    // The argument is not evaluated: its written form is the constant's name, compared exactly,
    // including case.
    const std::string nom = TexteEcrit(a.v[0]);
    for (const CodeNC::Constante& c : CodeNC::kTable)
        if (nom == c.nom) return resultat->SetValeur(c.valeur);
    SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::CNST_INCONNUE).c_str(), nom.c_str());
    throw CArret{ARRET_ERREUR};
}

void CONDITION(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "CONDITION", 1);
    std::string texte = EvalueTexte(m, a.v[0], "CONDITION", 1);
    CUlvo* u = U(m);
    CMacro* local = u ? u->GetContexteLocal() : nullptr;
    // The condition is evaluated in the current instance of the controller's local context when
    // there is one, so its names are looked up there; otherwise the calling macro's own evaluator
    // is used.
    CMacro* instance = local ? local->GetInstanceCourante() : Evaluateur(m);
    // The evaluator works on a writable buffer, which is why the text is held in a local,
    // non-const string.
    char* reste = texte.data();
    resultat->SetValeur(instance->EvalueCondition(texte.data(), &reste) ? 1 : 0);
}

// One evaluation of EXPR: the whole text an expression.
void EvalueTexteEntier(CMacro* m, std::string texte, CValeur& v)
{
    // The text is taken by value because the evaluator needs a writable buffer; reste points into
    // this copy and is moved to the first character not consumed.
    char* reste = texte.data();
    v.Libere();
    if (!Evaluateur(m)->EvalueExpression(texte.data(), &reste, v)) ErreurValeur(U(m), "EXPR", 1);
    // Success alone is not enough, since the evaluator may stop early: 1+2 followed by blanks is
    // accepted, 1+2 x is refused as having text left over.
    if (!FinBlancs(reste)) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::EXPR_TEXTE_EN_TROP).c_str(), texte.c_str());
        throw CArret{ARRET_ERREUR};
    }
}

void EXPR(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "EXPR", 1);
    // The argument is evaluated twice: first as written, then the result as an expression of its
    // own. If A holds the text 1+2, the first pass gives that text and the second gives 3.
    CValeur premier, second;
    EvalueTexteEntier(m, TexteEcrit(a.v[0]), premier);
    EvalueTexteEntier(m, TexteEcrit(premier), second);
    resultat->Libere();
    resultat->SetValeur(second);
}

void SUBSTR(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    if (a.n != 2 && a.n != 3) ErreurNombres(U(m), "SUBSTR", 2, 3);
    const std::string texte = EvalueTexte(m, a.v[0], "SUBSTR", 1);
    const int debut = EvalueEntier(m, a.v[1], "SUBSTR", 2);
    const int taille = int(texte.size());
    // Without a third argument the length is that of the whole text, and substr cuts it at the
    // end.
    int longueur = a.n == 3 ? EvalueEntier(m, a.v[2], "SUBSTR", 3) : taille;
    // Positions count from 1, and the start must lie inside the text, so an empty text has no
    // valid start.
    if (debut < 1 || debut > taille) ErreurMessage(U(m), MsgInterpreteur::SUBSTR_DEBUT);
    // A negative or excessive length means up to the end instead of being an error. From ABCDE,
    // start 2 and length 3 give BCD, while start 4 and length 5 give DE.
    if (longueur < 0 || longueur > taille) longueur = taille;
    resultat->SetValeur(texte.substr(size_t(debut - 1), size_t(longueur)).c_str());
}

void STRSUBS(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "STRSUBS", 3);
    for (int i = 0; i < 3; ++i) Evalue(m, a.v[i], "STRSUBS", i + 1);
    const std::string texte = TexteEcrit(a.v[0]);
    // An empty pattern matches everywhere without consuming: the text is given back.
    if (!a.v[1].IsTexte() || TexteEcrit(a.v[1]).empty()) {
        resultat->Libere();
        resultat->SetValeur(texte.c_str());
        return;
    }
    CValeur r;
    r.SetValeur("");
    const char* p = texte.c_str();
    while (*p) {
        const char* apres = nullptr;
        // The match must also consume something: a pattern that can match zero characters would
        // otherwise leave p in place and the loop would not end.
        if (a.v[1].Correspond(p, &apres, false) && apres > p) {
            // Scanning resumes after the matched text in the source, so the replacement is not
            // searched again: replacing A with AA in BA gives BAA and stops.
            r += a.v[2];
            p = apres;
        } else {
            r.Concatene(*p);
            ++p;
        }
    }
    resultat->Libere();
    resultat->SetValeur(r);
}

void TOKEN(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 2 && a.n != 3) ErreurNombres(u, "TOKEN", 2, 3);
    ReferenceVariable source;
    // Whether the first argument is a variable decides more than how it is read: a variable is
    // also shortened by the token taken, whereas the value of an expression is only read.
    const bool variable = TrouveReference(m, a.v[0], source);
    std::string texte;
    if (variable) {
        texte = TexteEcrit(*source.element);
    } else {
        Evalue(m, a.v[0], "TOKEN", 1);
        texte = TexteEcrit(a.v[0]);
    }
    const std::string separateurs = EvalueTexte(m, a.v[1], "TOKEN", 2);
    ReferenceVariable troisieme;
    // The third argument is resolved before any text is cut, ahead of the point where the source
    // variable is changed.
    if (a.n == 3) troisieme = Reference(m, a.v[2], "TOKEN", 3);
    CFstrtok lecteur;
    if (!lecteur.SetChaine(texte.c_str())) ErreurMessage(u, MsgInterpreteur::TOKEN_ILLISIBLE);
    const char* jeton = lecteur.Suivant(separateurs.c_str());
    // When no token is left the result is undefined, and both the source and the third variable
    // keep their values.
    if (!jeton) {
        resultat->Libere();
        return;
    }
    // The token and its separator are copied out before the reader is asked for the rest and the
    // variable is rewritten.
    const std::string mot = jeton;
    const char separateur = lecteur.m_dernierSeparateur;
    // The variable keeps only what follows the token and becomes undefined when nothing is left,
    // so a program can loop on TOKEN and test the variable with DEFINED.
    if (variable) {
        const char* reste = lecteur.Reste();
        if (reste && *reste)
            source.element->SetValeur(reste);
        else
            source.element->Libere();
    }
    resultat->Libere();
    resultat->SetValeur(mot.c_str());
    // With two arguments the separator that ended the token is appended to the result. With three,
    // the token comes back alone and the separator goes to the third variable, which becomes
    // undefined when the token ended without one.
    if (a.n == 2) {
        if (separateur) resultat->Concatene(separateur);
    } else if (separateur) {
        const char s[2] = {separateur, 0};
        troisieme.element->SetValeur(s);
    } else {
        troisieme.element->Libere();
    }
}

void FORMATE(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    if (a.n != 2) ErreurNombre(U(m), "FORMAT", 2);
    // The format, although second in the call, is evaluated before the value.
    const int format = EvalueEntier(m, a.v[1], "FORMAT", 2);
    Evalue(m, a.v[0], "FORMAT", 1);
    U(m)->FormateNumero(a.v[0], format, *resultat);
}

void FEXIST(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "FEXIST", 2);
    Evalue(m, a.v[0], "FEXIST", 1);
    const int choix = EvalueEntier(m, a.v[1], "FEXIST", 2);
    std::string chemin;
    // Choices 1 and 2 put the program folder of index 0 or 1 before the name; any other choice
    // uses the name as given. Nothing is inserted between the two, so the folder text has to end
    // with its own separator.
    if (choix == 1 || choix == 2) {
        const CValeur& dossier = U(m)->GetPile().GetDossierProgrammes(choix - 1);
        if (dossier.IsTexte()) chemin = dossier.GetChaine();
    }
    chemin += a.v[0].Formate().c_str();
    // Mode 0, as in the C runtime's access, asks about existence only, not about permission to
    // read or write.
    resultat->SetValeur(WinAccess(chemin.c_str(), 0) == 0 ? 1 : 0);
}

// ---------------------------------------------------------------------------------------
// The operator and the reports

void OPMESS(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    Compte(m, a, "OPMESS", 2);
    const int mode = EvalueEntier(m, a.v[0], "OPMESS", 1);
    Evalue(m, a.v[1], "OPMESS", 2);
    const std::string message = TexteEcrit(a.v[1]);
    // Mode 1 shows the message and mode 2 asks for an answer; other modes do nothing. The result
    // is assigned only when the operator confirms mode 2, so after a cancel it stays as it was on
    // entry.
    if (mode == 1) {
        BoiteMessage(message.c_str(), "Message Operateur", MB_OK);
    } else if (mode == 2) {
        COpeMessage dialogue;
        dialogue.m_message = message.c_str();
        if (dialogue.DoModal() == IDOK) resultat->SetValeur(dialogue.m_reponse.c_str());
    }
}

void SAISIE(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    Compte(m, a, "SAISIE", 2);
    const ReferenceVariable r = Reference(m, a.v[0], "SAISIE", 1);
    Evalue(m, a.v[1], "SAISIE", 2);
    CSaisieOp dialogue;
    dialogue.m_invite = TexteEcrit(a.v[1]).c_str();
    // The dialog opens with the variable's current value written as a literal, so confirming it
    // unchanged enters an expression for the same value.
    dialogue.m_valeur = r.element->FormateLitteral();
    // The dialog returns until the entry is a complete expression or the operator cancels;
    // cancelling leaves the variable as it was.
    while (dialogue.DoModal() == IDOK) {
        std::string texte = dialogue.m_valeur.c_str();
        CValeur v;
        char* reste = texte.data();
        bool ok = false;
        try {
            ok = Evaluateur(m)->EvalueExpression(texte.data(), &reste, v) && FinBlancs(reste);
        } catch (const CArret&) {
            dialogue.m_valeur = "???";
            continue;
        }
        if (!ok) {
            dialogue.m_valeur = "?";
            continue;
        }
        // The write is outside the try block, so a stop raised while storing the value reaches the
        // program instead of prompting again.
        Ecrit(m, r, v, "SAISIE");
        return;
    }
}

void PRINT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    Compte(m, a, "PRINT", 1);
    // The written form labels the report line: with X at 5, PRINT(X) gives MAC:X=5. It has to be
    // taken before Evalue replaces the argument.
    const std::string ecrit = TexteEcrit(a.v[0]);
    Evalue(m, a.v[0], "PRINT", 1);
    CUlvo* u = U(m);
    FILE* f = u ? u->GetFichierEnregistrement() : nullptr;
    // The argument has already been evaluated by now, so an error in it appears whether or not
    // recording is on.
    if (!f || !m->GetDefinition()->IsRecord()) return;
    a.v[0].ConvertitEnChaine();
    std::fprintf(f, "MAC:%s=%s\n", ecrit.c_str(), TexteEcrit(a.v[0]).c_str());
    // The controller counts the lines of the recording file, so each line written there has to be
    // matched by one call.
    u->CompteLigneEnregistrement();
}

void ERROR(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 1 && a.n != 2) ErreurNombre(u, "ERROR", 2);
    Evalue(m, a.v[0], "ERROR", 1);
    std::string texte;
    // An integer is the number of a message in the channel's settings; anything else is taken as
    // the message text itself.
    if (a.v[0].IsEntier()) {
        NCMachineCanal* canal = u->GetReglagesCanal();
        texte = canal ? canal->GetMessage(a.v[0].GetEntier()).c_str() : "";
    } else {
        texte = a.v[0].GetChaine(); // a real is a value error
    }
    // The kind defaults to 0, which reports an error; 1 reports the error and then stops the
    // program with ARRET_STOP; 2 gives a warning instead. Other values act like 0.
    const int genre = a.n == 2 ? EvalueEntier(m, a.v[1], "ERROR", 2) : 0;
    if (genre == 2)
        u->SignaleAvertissement(TexteMessageDecodage(MsgInterpreteur::MESSAGE).c_str(), texte.c_str());
    else
        SignaleErreurInterpreteur(u, TexteMessageDecodage(MsgInterpreteur::TEXTE).c_str(), texte.c_str());
    if (genre == 1) throw CArret{ARRET_STOP};
}

} // namespace

// This handler is outside the unnamed namespace, so it has external linkage, unlike the others
// here.
void UNDEFVariable(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    Compte(m, a, "UNDEF", 1);
    const ReferenceVariable r = Reference(m, a.v[0], "UNDEF", 1);
    // A built-in takes the undefined value as a write, with what its write does (TCOR: the
    // compensation ends), and its check.
    if (r.variable && r.variable->GetIdBuiltin() > 0 && Controleur(m)) {
        Ecrit(m, r, CValeur(), "UNDEF");
        return;
    }
    // An ordinary variable has no write action to trigger, so its element is cleared directly.
    r.element->Libere();
}

void InstalleFonctionsTexte()
{
    const struct {
        int code;
        GestionnaireFonction g;
    } table[] = {
        {1, DEFINED},  {2, UNDEFVariable}, {3, PRINT},    {5, TOKEN},   {8, SUBSTR},     {13, SAISIE},
        {14, ASCII},   {16, OPMESS},       {17, EXPR},    {18, INTVAL}, {19, CONDITION}, {21, CNST},
        {28, LEN},     {29, UPPER},        {63, FORMATE}, {67, ERROR},  {79, ARGNAME},   {107, VARSET},
        {115, FEXIST}, {125, STRSUBS},     {126, ISNUM},  {133, ISVAR}, {137, COPYVAR},  {225, FT},
    };
    // Only free codes are filled, so a handler that must replace one of these has to be installed
    // before this function runs.
    for (const auto& e : table)
        if (!GetGestionnaireFonction(e.code)) InstalleFonctionInterne(e.code, e.g);
}
