#pragma once
// The built-in functions of the controller language: one fixed table of 217 names, each
// with the code that selects its handler and whether it yields a value, the sorted and
// letter-indexed copy that call recognition scans, and the handlers installed by code.
//
// The handlers of the dispatcher itself are built in; every other code answers "not
// available" (message 112 with its name) until the subsystem that implements it installs
// its handler with InstalleFonctionInterne.
#include <memory>
#include <vector>

class CMacro;
class CValeur;

struct FonctionInterne {
    enum { CODE_MACRO = 999 };
    int longueur = 0;          // of the name
    const char* nom = nullptr; // as written in programs; upper case in the sorted copy
    int code = 0;              // 1 to 238, or CODE_MACRO for a macro used as a function
    int valeur = 0;            // 1: may stand in an expression
    CMacro* macro = nullptr;   // the called macro of a CODE_MACRO descriptor
};

// The class-wide table, in its fixed order, and its size (217).
const FonctionInterne* GetTableFonctionsInternes();
int GetNombreFonctionsInternes();

// A controller's copy of the table: upper-case names, sorted so that a name comes before
// every name that is its prefix, with the run of names of each first character. A copy
// may rename a built-in (REDEF) for its controller alone.
class TableFonctionsInternes {
public:
    TableFonctionsInternes();
    TableFonctionsInternes(const TableFonctionsInternes&) = delete;
    TableFonctionsInternes& operator=(const TableFonctionsInternes&) = delete;
    // The copy of the class-wide table used where there is no controller.
    static const TableFonctionsInternes& Instance();
    const FonctionInterne* Entrees() const { return m_entrees.data(); }
    int Premiere(unsigned char c) const { return m_premiere[c]; }
    int Nombre(unsigned char c) const { return m_nombre[c]; }
    int GetNombre() const { return int(m_entrees.size()); }
    // The entry of that name (case ignored); null when none.
    const FonctionInterne* Cherche(const char* nom) const;
    // The built-in of that name takes the new name; false when there is none.
    bool Renomme(const char* nom, const char* nouveau);

private:
    void Trie();
    std::vector<FonctionInterne> m_entrees;
    std::vector<std::unique_ptr<char[]>> m_noms;
    int m_premiere[256];
    int m_nombre[256];
};

// A handler: the calling macro, the entry, the argument text (a string, or undefined when
// the call has none), the result value and the caller's reading position. It reports its
// errors through the controller and throws their stop codes.
typedef void (*GestionnaireFonction)(CMacro* macro, const FonctionInterne& fonction, CValeur* argument,
                                     CValeur* resultat, char** curseur);
// Installs (or, with null, removes) the handler of a code; false for a code outside 1-238
// or one the dispatcher handles itself.
bool InstalleFonctionInterne(int code, GestionnaireFonction gestionnaire);
GestionnaireFonction GetGestionnaireFonction(int code);
