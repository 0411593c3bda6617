// GETTOOLDEF, GETTOOLDEF_FR and GETTOOLDEF_TR: the definition of a tool of the plan's tool
// libraries copied into an array variable, the tool named by number, name or row.
#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMachine.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/ulvo/MessagesMachine.h"
#include "controller/builtins/VariablesArguments.h"
#include "controller/builtins/ValeursParametresOutil.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "services/messages/NumerosInterpreteur.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// Finds one tool and copies its parameters into the caller's array, one element per parameter. The
// three handlers share Definition and differ only in the Liste they pass, which carries the name
// for messages, the element count, the function that yields a parameter and the message for an
// assembly without a cutting tool. The tool is looked up before the array argument is checked, and
// the array is the last argument in both call forms. No function result is set; the outcome is
// read from the array.
typedef CValeur (*ValeurParametre)(const NCOutilLibElement&, int);

// One row describes one built-in. nombre is both the smallest array size accepted and the number
// of elements written, and valeur is called with every index from 1 to nombre, so the two must
// agree.
struct Liste {
    const char* nom;
    int nombre;
    ValeurParametre valeur;
    int sansOutil; // the message for an assembly without a cutting tool, as the system variable's
};

enum { PAR_NUMERO, PAR_NOM, PAR_RANG };

// Accepts two forms: key and array, where the type of the key decides the search, or a word, key
// and array, where the word decides it.
void Definition(CMacro* macro, CValeur* argument, const Liste& liste)
{
    CadreFonction cadre(macro, liste.nom, argument);
    CUlvo* u = cadre.GetUlvo();
    // Any other count is handed to Exige(2), which then deals with the mismatch.
    if (cadre.Nombre() != 2 && cadre.Nombre() != 3) cadre.Exige(2);
    int genre = PAR_NUMERO;
    int cle = 0;
    CString nom;
    if (cadre.Nombre() == 2) {
        // The argument's written form is taken before the evaluation because v refers to the
        // argument itself, and the error message below needs the text as it was given.
        const CString ecrit =
            cadre.Valeur(0).IsTexte() ? CString(cadre.Valeur(0).GetChaine()) : cadre.Valeur(0).FormateLitteral();
        CValeur& v = cadre.Valeur(0);
        const bool evaluee = macro && macro->EvalueValeur(v);
        // A string is searched as a name and a number as a tool number: 7 looks for tool number 7,
        // while the string "7" looks for a tool of that name. A row can only be asked for through
        // the three-argument form.
        if (evaluee && v.IsChaine()) {
            genre = PAR_NOM;
            nom = v.GetChaine();
        } else if (evaluee && v.IsNumerique()) {
            cle = v.GetEntier();
        } else {
            ErreurFatale(u, TexteMessageFonctions(MsgInterpreteur::ARGUMENT_SANS_VARIABLE).c_str(), liste.nom, 1,
                         ecrit.c_str());
        }
    } else {
        CValeur& mot = cadre.Valeur(0);
        if (!macro || !macro->EvalueValeur(mot) || !mot.IsChaine())
            ErreurFatale(u, "_KQ_%s : Le premier param doit etre une chaine", liste.nom);
        const CString m = mot.GetChaine();
        // The words are compared exactly, in lower case. "num" and "row" both need an integer key,
        // "name" a string.
        if (m == "num" || m == "row") {
            genre = m == "num" ? PAR_NUMERO : PAR_RANG;
            cle = cadre.Entier(1, 2);
        } else if (m == "name") {
            genre = PAR_NOM;
            nom = cadre.Chaine(1, 2);
        } else {
            ErreurFatale(u, "_KQ_%s : Le 2 eme argument doit etre une des chaines : \"num\", \"name\", \"row\" ",
                         liste.nom);
        }
    }
    const NCPlaceOutil place = GetPlaceOutils(u);
    const NCOutilTrouve outil = genre == PAR_NOM    ? ChercheOutilLibElementNom(place, nom.c_str())
                                : genre == PAR_RANG ? ChercheOutilLibElementRang(place, cle)
                                                    : ChercheOutilLibElement(place, cle);
    // The argument count doubles as the one-based position of the array: with three arguments it
    // is at index 2, position 3.
    const int position = cadre.Nombre();
    CMacroVar* tableau = VariableArgument(cadre, position - 1, position);
    // A longer array is accepted, and its elements beyond nombre are left alone.
    ExigeTableauMinimum(cadre, *tableau, position, liste.nombre);
    // An assembly without a cutting tool counts as no tool, as for TOOLDEF: every element
    // 0.0, and it is said. A tool no library holds leaves the elements undefined.
    const bool coupant = outil.element && outil.element->GetOutil();
    if (outil.element && !coupant)
        SignaleErreurUlvo(u, "%s", TexteMessageMachine(MsgMachine::GROUPE, liste.sansOutil).c_str());
    // Elements count from 0 and parameters from 1, so for GETTOOLDEF elements 0 to 12 receive
    // parameters 1 to 13.
    for (int i = 0; i < liste.nombre; ++i) {
        CValeur* e = tableau->GetElement(i);
        if (coupant)
            e->SetValeur(liste.valeur(*outil.element, i + 1));
        else if (outil.element)
            e->SetValeur(0.0);
        else
            e->Libere();
    }
}

// Needs an array of at least 13 elements; the milling and turning variants need 10.
void GETTOOLDEF(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Definition(macro, argument, {"GETTOOLDEF", 13, ValeurParametreOutil, MsgMachine::TOOLDEF_SANS_OUTIL});
}

void GETTOOLDEF_FR(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Definition(macro, argument, {"GETTOOLDEF_FR", 10, ValeurParametreFraisage, MsgMachine::TOOLDEF_FR_SANS_OUTIL});
}

void GETTOOLDEF_TR(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Definition(macro, argument, {"GETTOOLDEF_TR", 10, ValeurParametreTournage, MsgMachine::TOOLDEF_TR_SANS_OUTIL});
}

} // namespace

void InstalleFonctionsDefinitionOutil()
{
    InstalleFonctionInterne(134, GETTOOLDEF);
    InstalleFonctionInterne(210, GETTOOLDEF_FR);
    InstalleFonctionInterne(211, GETTOOLDEF_TR);
}
