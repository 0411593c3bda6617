/*
 * Finds tool assemblies in the current plan by tool number, name or row, and counts them. The four
 * public functions share one walk, Parcourt, and differ only in the test they hand it. Rows are
 * numbered across the accepted libraries, so a row is meaningful only with the same place and an
 * unchanged plan.
 */
#include "plan/process/OutilsGamme.h"

#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

// A library belongs to the channel when it sits in that machine's part of the plan (or
// before any machine) and outside the blocks of the machine's other channels.
bool Appartient(const NCGammeElement& e, const NCPlaceOutil& place)
{
    // A negative machine number passes for every machine, as channel 0 does for every channel. For
    // machine 1, channel 2, an element with machine 1 and channel 1 is refused.
    if (e.GetNumeroMachine() >= 0 && e.GetNumeroMachine() != place.machine) return false;
    return e.GetNumeroCanal() == 0 || e.GetNumeroCanal() == place.canal;
}

// Walks the assemblies until f answers true; the assembly it stopped at.
template <class F>
NCOutilTrouve Parcourt(const NCPlaceOutil& place, F f)
{
    // Callers must test element to know whether the search succeeded, since index 0 is also a
    // valid row.
    NCOutilTrouve trouve;
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return trouve;
    int position = 0, indice = 0;
    for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n; n = n->Suivant(), ++position) {
        // The limit is exclusive: position 3 examines elements 0 to 2, and position 0 examines
        // none.
        if (place.position >= 0 && position >= place.position) break;
        NCGammeElement* e = n->valeur;
        if (!e || e->GetType() != NCGammeElement::TYPE_OUTIL_LIB || !Appartient(*e, place)) continue;
        NCOutilLib* lib = e->GetOutilLib();
        if (!lib) continue;
        // k restarts in each library but indice does not: after a library of three, the next one
        // starts at row 3. Rejected assemblies still use up their row.
        for (int k = 0; k < lib->GetNombre(); ++k, ++indice) {
            NCOutilLibElement* element = lib->GetElement(NCOutilIndice(k));
            if (!element || !f(*element, indice)) continue;
            trouve.element = element;
            trouve.indice = indice;
            trouve.positionLib = position;
            return trouve;
        }
    }
    return trouve;
}

} // namespace

NCOutilTrouve ChercheOutilLibElement(const NCPlaceOutil& place, int numero)
{
    return Parcourt(place, [numero](const NCOutilLibElement& e, int) {
        // The sign is tested before the conversion, which would turn -1 into a very large tool
        // number.
        return e.GetOutil() && numero >= 0 && e.GetOutil()->GetNum() == unsigned(numero);
    });
}

NCOutilTrouve ChercheOutilLibElementNom(const NCPlaceOutil& place, const char* nom)
{
    const CString cherche(nom ? nom : "");
    return Parcourt(place, [&cherche](const NCOutilLibElement& e, int) {
        return e.GetOutil() && e.GetOutil()->GetReference().CompareNoCase(cherche) == 0;
    });
}

NCOutilTrouve ChercheOutilLibElementRang(const NCPlaceOutil& place, int rang)
{
    return Parcourt(place, [rang](const NCOutilLibElement&, int indice) { return indice == rang; });
}

int CompteOutilLibElements(const NCPlaceOutil& place)
{
    int nombre = 0;
    Parcourt(place, [&nombre](const NCOutilLibElement&, int) {
        ++nombre;
        // Answering false keeps the walk going to the end; the result it returns is not needed.
        return false;
    });
    return nombre;
}
