/*
 * Finds tool assemblies in the libraries placed before a plan line. The public lookups share one
 * walk, Parcourt, and differ only in which libraries they accept and in the test that ends the
 * walk. Results follow plan order, then index order within a library, so the first match wins when
 * numbers or names are duplicated.
 */
#include "plan/execution/OutilsLigne.h"

#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

// Walks the assemblies of the libraries before the line that pass the test, in plan order,
// until f answers true; that assembly, with its library position and index.
template <class Test, class F>
NCOutilLibElement* Parcourt(int ligne, Test applicable, F f, int* positionLib, int* indice)
{
    // Set before any return, so a failed search also leaves 0; only the returned pointer tells
    // that apart from a match at position 0, index 0.
    if (positionLib) *positionLib = 0;
    if (indice) *indice = 0;
    NCGamme* gamme = GetGammeCourante();
    NCGammeElement* elementLigne = gamme ? gamme->GetElementPosition(ligne) : nullptr;
    if (!elementLigne) return nullptr;
    int position = 0;
    for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n && position < ligne;
         n = n->Suivant(), ++position) {
        NCGammeElement* e = n->valeur;
        NCOutilLib* lib = e ? e->GetOutilLib() : nullptr;
        if (!lib || !applicable(*e, *elementLigne)) continue;
        for (int k = 0; k < lib->GetNombre(); ++k) {
            NCOutilLibElement* assemblage = lib->GetElement(NCOutilIndice(k));
            // Empty slots never reach f, so they take no rank and are not counted.
            if (!assemblage || !f(*assemblage)) continue;
            if (positionLib) *positionLib = position;
            if (indice) *indice = k;
            return assemblage;
        }
    }
    return nullptr;
}

bool Applicable(const NCGammeElement& e, const NCGammeElement& ligne) { return IsLibrairieApplicable(e, ligne); }

} // namespace

bool IsLibrairieApplicable(const NCGammeElement& element, const NCGammeElement& elementLigne)
{
    if (element.GetNumeroMachine() == elementLigne.GetNumeroMachine() &&
        element.GetNumeroCanal() == elementLigne.GetNumeroCanal())
        return true;
    // A library at level 0 applies to a line at level 1 even on another channel; at equal levels
    // the machine and channel must match.
    return element.GetNiveau() < elementLigne.GetNiveau();
}

int CompteOutilsAvantLigne(int ligne)
{
    int nombre = 0;
    // Stricter than IsLibrairieApplicable: a library that applies only through its lower level is
    // not counted.
    auto memeCanal = [](const NCGammeElement& e, const NCGammeElement& l) {
        return e.GetNumeroMachine() == l.GetNumeroMachine() && e.GetNumeroCanal() == l.GetNumeroCanal();
    };
    Parcourt(
        ligne, memeCanal,
        [&](NCOutilLibElement&) {
            ++nombre;
            // Never accepting an assembly makes Parcourt visit them all; its null result is of no
            // use here.
            return false;
        },
        nullptr, nullptr);
    return nombre;
}

NCOutilLibElement* GetOutilParRang(int ligne, int rang)
{
    if (rang < 0) return nullptr;
    int compte = 0;
    // The counter advances after each comparison, so rank 2 refuses the first two assemblies and
    // accepts the third.
    return Parcourt(
        ligne, Applicable, [&](NCOutilLibElement&) { return compte++ == rang; }, nullptr, nullptr);
}

NCOutilLibElement* ChercheOutilParNumero(int ligne, int numero, int* positionLib, int* indice)
{
    return Parcourt(
        ligne, Applicable,
        [numero](NCOutilLibElement& a) {
            // A negative number is refused before the conversion, which would turn -1 into the
            // largest unsigned value.
            return a.GetOutil() && numero >= 0 && a.GetOutil()->GetNum() == unsigned(numero);
        },
        positionLib, indice);
}

NCOutilLibElement* ChercheOutilParNom(int ligne, const char* nom, int* positionLib, int* indice)
{
    const CString cherche(nom ? nom : "");
    return Parcourt(
        ligne, Applicable,
        [&cherche](NCOutilLibElement& a) {
            return a.GetOutil() && a.GetOutil()->GetReference().CompareNoCase(cherche) == 0;
        },
        positionLib, indice);
}
