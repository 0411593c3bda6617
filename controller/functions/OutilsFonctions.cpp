/*
 * Turns the argument values of a built-in function into numbers, text or variable elements, and
 * turns a failure into a logged message followed by a thrown CArret. Handlers can therefore use a
 * returned result without testing it. Values are evaluated in the macro Evaluateur picks, while
 * errors go to the controller of the calling macro. A handler that assigns a variable first gets a
 * ReferenceVariable from Reference or TrouveReference, then passes it to Ecrit.
 */
#include "controller/functions/OutilsFonctions.h"

#include <cstdio>

#include "controller/ulvo/MessagesDecodage.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "services/messages/NumerosInterpreteur.h"

void ErreurNombre(CUlvo* ulvo, const char* nom, int attendu)
{
    // The catalogue text serves as the format, so its conversions must match the arguments in
    // order: the name first, then the number. The other reports with arguments follow the same
    // rule.
    SignaleErreurUlvo(ulvo, TexteMessageDecodage(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), nom, attendu);
    throw CArret{ARRET_ERREUR};
}

void ErreurNombres(CUlvo* ulvo, const char* nom, int minimum, int maximum)
{
    SignaleErreurUlvo(ulvo, TexteMessageDecodage(MsgInterpreteur::ARGUMENTS_ENTRE).c_str(), nom, minimum, maximum);
    throw CArret{ARRET_ERREUR};
}

void ErreurValeur(CUlvo* ulvo, const char* nom, int position)
{
    SignaleErreurUlvo(ulvo, TexteMessageDecodage(MsgInterpreteur::TYPE_ARGUMENT).c_str(), nom, position);
    throw CArret{ARRET_ERREUR};
}

void ErreurVariable(CUlvo* ulvo, const char* nom, int position, const CValeur& texte)
{
    SignaleErreurUlvo(ulvo, TexteMessageDecodage(MsgInterpreteur::ARGUMENT_SANS_VARIABLE).c_str(), nom, position,
                      TexteEcrit(texte).c_str());
    throw CArret{ARRET_ERREUR};
}

void ErreurForme(CUlvo* ulvo, const char* nom, int position, const char* elements)
{
    SignaleErreurUlvo(ulvo, TexteMessageDecodage(MsgInterpreteur::NOMBRE_ELEMENTS).c_str(), nom, position, elements);
    throw CArret{ARRET_ERREUR};
}

void ErreurMessage(CUlvo* ulvo, int numero)
{
    // The catalogue text goes through "%s", so a percent sign in it is printed and not read as a
    // conversion.
    SignaleErreurUlvo(ulvo, "%s", TexteMessageDecodage(numero).c_str());
    throw CArret{ARRET_ERREUR};
}

std::string TexteEcrit(const CValeur& v)
{
    if (v.IsCaractere()) return std::string(1, v.GetCaractere());
    if (v.IsChaine()) return v.GetChaine();
    // An undefined value gives an empty text, not an error.
    return v.IsDefinie() ? std::string(v.Formate().c_str()) : std::string();
}

CUlvo* Controleur(CMacro* macro) { return macro ? macro->GetUlvo() : nullptr; }

CMacro* Evaluateur(CMacro* macro)
{
    CUlvo* u = Controleur(macro);
    CMacro* courante = u ? u->GetMacroCourante() : nullptr;
    return courante ? courante : macro;
}

void Evalue(CMacro* macro, CValeur& v, const char* nom, int position)
{
    if (!Evaluateur(macro)->EvalueValeur(v)) ErreurValeur(Controleur(macro), nom, position);
}

int EvalueEntier(CMacro* macro, CValeur& v, const char* nom, int position)
{
    int n = 0;
    if (!Evaluateur(macro)->EvalueEntier(v, n)) ErreurValeur(Controleur(macro), nom, position);
    return n;
}

double EvalueReel(CMacro* macro, CValeur& v, const char* nom, int position)
{
    double x = 0;
    if (!Evaluateur(macro)->EvalueReel(v, x)) ErreurValeur(Controleur(macro), nom, position);
    return x;
}

std::string EvalueTexte(CMacro* macro, CValeur& v, const char* nom, int position)
{
    // The evaluation changes v in place, so the caller's value holds the evaluated text
    // afterwards.
    if (!Evaluateur(macro)->EvalueChaine(v)) ErreurValeur(Controleur(macro), nom, position);
    return TexteEcrit(v);
}

bool TrouveReference(CMacro* macro, const CValeur& v, ReferenceVariable& r)
{
    if (!v.IsTexte()) return false;
    // Works on a copy, because the trailing blanks are cut off and reste points into this buffer;
    // it must live until the last test.
    std::string texte = TexteEcrit(v);
    while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.pop_back();
    if (texte.empty()) return false;
    char* reste = nullptr;
    if (Evaluateur(macro)->ResoutVariable(texte.data(), &reste, &r.variable, &r.element, r.positions) < 0) return false;
    while (reste && (*reste == ' ' || *reste == '\t')) ++reste;
    // The reference must take up the whole text: anything but blanks left after it makes the call
    // fail. On failure r may already be partly filled, so its content counts only when the result
    // is true.
    return r.element && reste && !*reste;
}

ReferenceVariable Reference(CMacro* macro, const CValeur& v, const char* nom, int position)
{
    ReferenceVariable r;
    if (!TrouveReference(macro, v, r)) ErreurVariable(Controleur(macro), nom, position, v);
    return r;
}

CMacroVar* VariableNommee(CMacro* macro, const CValeur& v, const char* nom, int position)
{
    CMacroVar* variable = nullptr;
    CValeur texte;
    // The lookup gets its own copy of the text, and v stays as written for the error message.
    texte.SetValeur(TexteEcrit(v).c_str());
    if (!v.IsTexte() || Evaluateur(macro)->ChercheParNom(texte, &variable) < 0 || !variable)
        ErreurVariable(Controleur(macro), nom, position, v);
    return variable;
}

void Ecrit(CMacro* macro, const ReferenceVariable& r, const CValeur& valeur, const char* texte)
{
    CUlvo* u = Controleur(macro);
    // Only this branch uses texte and the positions. Otherwise the write trigger is tried first,
    // and the element is set here only when no trigger took the value. The element must not be
    // null.
    if (r.variable && r.variable->GetIdBuiltin() > 0 && u)
        u->EcritVariableInterne(r.variable->GetIdBuiltin(), r.positions, r.element, valeur, texte);
    else if (!r.variable || !r.variable->DeclencheEcriture(*r.element, valeur))
        r.element->SetValeur(valeur);
}

void TraceEnregistrement(CMacro* macro, const char* format, const char* texte)
{
    CUlvo* u = Controleur(macro);
    if (!u || !macro || macro->IsLocal() || !macro->GetDefinition()->IsRecord()) return;
    FILE* f = u->GetFichierEnregistrement();
    if (!f) return;
    // The format must hold a single string conversion and its own line end, as nothing is added
    // here. The count goes up only when a file is open.
    std::fprintf(f, format, texte);
    u->CompteLigneEnregistrement();
}
