// The dispatcher of built-in functions and of macros used as functions: the handlers of
// the dispatcher itself, then the handlers installed by code, else "not available".
#include <string>

#include "controller/expressions/DecoupeArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/ulvo/CFormat.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/TexteMacro.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The argument values of a handler: at most 10, destroyed on every way out.
struct Arguments {
    CValeur valeurs[10];
    int n = 0;
    // n stops at 10 even when the text holds more, so a count check sees 10 for twelve arguments.
    explicit Arguments(const CValeur* argument) { n = DecoupeArguments(argument, valeurs, 10); }
};

// Reports, then throws, so code after a failed count check can index the values without testing
// again.
[[noreturn]] void Nombre(CUlvo* ulvo, const char* nom, int attendu)
{
    SignaleErreurUlvo(ulvo, TexteMessageMacro(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), nom, attendu);
    throw CArret{ARRET_ERREUR};
}

[[noreturn]] void Invalide(CUlvo* ulvo, const char* nom, int position)
{
    SignaleErreurUlvo(ulvo, TexteMessageMacro(MsgInterpreteur::TYPE_ARGUMENT).c_str(), nom, position);
    throw CArret{ARRET_ERREUR};
}

[[noreturn]] void NonDisponible(CUlvo* ulvo, const char* nom)
{
    SignaleErreurUlvo(ulvo, TexteMessageMacro(MsgInterpreteur::FONCTION_INDISPONIBLE).c_str(), nom);
    throw CArret{ARRET_ERREUR};
}

// Swaps the controller's reading position with the caller's for the time of a call.
struct EchangePointeur {
    CUlvo* ulvo;
    char** curseur;
    // Without a controller or a cursor, ulvo stays null and both exchanges do nothing. Otherwise
    // the destructor swaps back, also when the call throws: the caller's cursor receives the
    // position reached and the controller regains its own.
    EchangePointeur(CUlvo* u, char** c) : ulvo(c && u ? u : nullptr), curseur(c) { Echange(); }
    ~EchangePointeur() { Echange(); }
    void Echange()
    {
        if (!ulvo) return;
        char* p = ulvo->GetPile().GetPointeur();
        ulvo->GetPile().SetPointeur(*curseur);
        *curseur = p;
    }
};

} // namespace

// Returns true or leaves by a throw; no path returns false. The codes of the switch are served
// first, so a handler installed under one of them is not reached from here.
bool CMacro::ExecuteFonction(const FonctionInterne* appel, CValeur* argument, CValeur* resultat, char** curseur)
{
    // Null pointers are replaced by local values, so the code below and the handlers can use both
    // without a test. The undefined vide counts as zero arguments.
    CValeur brouillon;
    if (!resultat) resultat = &brouillon;
    CValeur vide;
    if (!argument) argument = &vide;
    const char* nom = appel->code == FonctionInterne::CODE_MACRO ? appel->macro->GetTexteNom() : appel->nom;
    switch (appel->code) {
    case FonctionInterne::CODE_MACRO: {
        if (!m_ulvo) throw CArret{ARRET_ERREUR};
        // The positions are exchanged only for a decoded macro called with a cursor; in the other
        // cases the controller's pointer is left alone.
        if (appel->macro->IsDecode() && curseur) {
            EchangePointeur echange(m_ulvo, curseur);
            m_ulvo->AppelleMacroFonction(appel->macro, argument, *resultat);
        } else {
            m_ulvo->AppelleMacroFonction(appel->macro, argument, *resultat);
        }
        return true;
    }
    case 15: DeclareBuiltin(argument); return true;
    case 7: { // MDECODE: the text is one statement of the local context
        Arguments a(argument);
        if (a.n != 1) Nombre(m_ulvo, "MDECODE", 1);
        if (!EvalueChaine(a.valeurs[0])) Invalide(m_ulvo, "MDECODE", 1);
        // The copy gives ExecuteSimple a writable buffer, and it must outlive reste, which points
        // into it. A value holding a single character becomes a text of length one.
        std::string texte = a.valeurs[0].IsCaractere() ? std::string(1, a.valeurs[0].GetCaractere())
                                                       : std::string(a.valeurs[0].GetChaine());
        // The statement runs in the current instance of the local context when there is one,
        // otherwise in this macro.
        CMacro* local = m_ulvo ? m_ulvo->GetContexteLocal() : nullptr;
        CMacro* cible = local ? local->GetInstanceCourante() : this;
        char* reste = texte.data();
        cible->ExecuteSimple(false, texte.data(), &reste);
        while (IsBlanc(*reste)) ++reste;
        // Only blanks may follow the statement; anything else is an error, raised after the
        // statement has already run.
        if (*reste) {
            SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::TEXTE_APRES_INSTRUCTION).c_str(), reste);
            throw CArret{ARRET_ERREUR};
        }
        return true;
    }
    case 9: { // MRETURN
        Arguments a(argument);
        // Zero or one argument is accepted; with none, m_retour keeps what it held.
        if (a.n >= 2) {
            SignaleErreurUlvo(m_ulvo, TexteMessageMacro(MsgInterpreteur::ARGUMENTS_ENTRE).c_str(), "MRETURN", 0, 1);
            throw CArret{ARRET_ERREUR};
        }
        if (a.n == 1) {
            if (!EvalueValeur(a.valeurs[0])) Invalide(m_ulvo, "MRETURN", 1);
            m_retour.Libere();
            m_retour.SetValeur(a.valeurs[0]);
        }
        // The stop code carries no value, so m_retour has to be filled before this throw.
        throw CArret{ARRET_RETOUR_MACRO};
    }
    case 22: // MENU
    case 24: // DEBUG
    case 61: // STOP
    case 66: // NOOP
        return true;
    case 64: throw CArret{ARRET_FIN}; // ENDPRG
    case 108: resultat->SetValeur(m_ulvo ? m_ulvo->GetDefinition().GetNombreAxes() : 0); return true;
    case 112: { // SETFORMAT
        Arguments a(argument);
        if (a.n != 3) Nombre(m_ulvo, "SETFORMAT", 3);
        int n = 0, p = 0;
        // The && stops at the first argument that fails, and the later ones are then not
        // evaluated. A failed argument, a number below 1, a missing controller and an unobtainable
        // format all end in the same message.
        const bool lu = EvalueEntier(a.valeurs[0], n) && EvalueEntier(a.valeurs[1], p) && EvalueValeur(a.valeurs[2]);
        CFormat* f = lu && n > 0 && m_ulvo ? m_ulvo->ChangeFormat(n) : nullptr;
        if (!f) {
            SignaleErreurUlvo(m_ulvo, "%s", TexteMessageMacro(MsgInterpreteur::SETFORMAT_NUMERO).c_str());
            throw CArret{ARRET_ERREUR};
        }
        f->SetPropriete(p, a.valeurs[2]);
        return true;
    }
    case 113: { // GETFORMAT
        Arguments a(argument);
        if (a.n != 2) Nombre(m_ulvo, "GETFORMAT", 2);
        int n = 0, p = 0;
        const bool lu = EvalueEntier(a.valeurs[0], n) && EvalueEntier(a.valeurs[1], p);
        // Reading goes through the definition and a const format, where SETFORMAT asks
        // ChangeFormat for one it can modify.
        const CFormat* f = lu && n > 0 && m_ulvo ? m_ulvo->GetDefinition().GetFormat(n) : nullptr;
        if (!f) {
            SignaleErreurUlvo(m_ulvo, "%s", TexteMessageMacro(MsgInterpreteur::GETFORMAT_NUMERO).c_str());
            throw CArret{ARRET_ERREUR};
        }
        f->GetPropriete(p, *resultat);
        return true;
    }
    case 110: // MACINFO_obsolette
        SignaleErreurUlvo(m_ulvo, "%s", TexteMessageMacro(MsgMachine::GROUPE, MsgMachine::MACINFO).c_str());
        throw CArret{ARRET_ERREUR};
    case 157: // UPDATESPN_obsolette
    case 185: // AddInfo
        // NonDisponible does not return, so these codes never reach the installed handlers.
        NonDisponible(m_ulvo, nom);
    default: break;
    }
    // Reached only by codes without a case above; a null handler ends in the error, so the call
    // below has a valid pointer.
    GestionnaireFonction gestionnaire = GetGestionnaireFonction(appel->code);
    if (!gestionnaire) NonDisponible(m_ulvo, nom);
    gestionnaire(this, *appel, argument, resultat, curseur);
    return true;
}
