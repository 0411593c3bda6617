/*
 * Works on the model files behind a machine's elements, through one shared walk,
 * PourElementsModele, that visits them in a fixed order. Paths are made absolute and upper-cased
 * before they are compared, so two spellings of one file match. The lists filled by
 * ChercheFichiersExternes fit CopieFichiersDansMachine and ConvertitFichiersCollision, which find
 * the element again from its path and then change its file name. ChangeCheminMachine stands apart:
 * it rewrites names for a new machine path and copies no file.
 */
#include "machine/model/FichiersModeleMachine.h"

#include <functional>

#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/models/parts/NCPiece.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/sets/NCObjetElement.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/FonctionsChemin.h"
#include "services/paths/OperationsFichier.h"

namespace {

// Runs f on every model element of the machine, entity by entity in chain order, the display
// set before the collision set; f returns false to stop the walk.
void PourElementsModele(NCMachine& machine, const std::function<bool(NCMachineEntite&, NCObjetElement&)>& f)
{
    NCCinematique& c = machine.GetCinematique();
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        // An entity is itself its display set, hence the cast; its collision set comes from an
        // accessor.
        for (NCObjetSet* ensemble : {static_cast<NCObjetSet*>(e), static_cast<NCObjetSet*>(&e->GetEnsembleCollision())})
            for (UINT k = 0; k < ensemble->GetNbElements(); ++k) {
                NCObjetElement* element = ensemble->GetElement(k);
                if (element->GetType() == NCObjetElement::TYPE_PIECE && !f(*e, *element)) return;
            }
    }
}

int FormatModele(NCObjetElement& element)
{
    NCPiece* piece = element.GetPieceSansCharger();
    if (!piece) return 0;
    int format = piece->GetFormat();
    // Code 0 means the piece holds no format yet, so the extension of its file decides.
    if (format == 0) piece->GetFormatDepuisExtension(format);
    return format;
}

CString Majuscules(CString texte)
{
    // The parameter is a copy, so the caller's path keeps its case. Windows file names are matched
    // without regard to case.
    texte.MakeUpper();
    return texte;
}

// The first model element whose file, made absolute against the machine file, is the path.
NCObjetElement* ChercheElement(NCMachine& machine, const CString& chemin)
{
    NCObjetElement* trouve = nullptr;
    const CString cherche = Majuscules(chemin);
    PourElementsModele(machine, [&](NCMachineEntite&, NCObjetElement& element) {
        if (Majuscules(CheminAbsolu(machine.GetNomFichier().c_str(), element.GetNomFichier().c_str())) != cherche)
            return true;
        trouve = &element;
        return false;
    });
    return trouve;
}

} // namespace

int ChercheFichiersExternes(NCMachine& machine, NCListeS<CString>& cao, NCListeS<CString>& facettes)
{
    cao.Vide();
    facettes.Vide();
    const CString dossier = Majuscules(NCFileSystem::GetRepertoire(machine.GetNomFichier().c_str()));
    PourElementsModele(machine, [&](NCMachineEntite&, NCObjetElement& element) {
        const CString chemin = CheminAbsolu(machine.GetNomFichier().c_str(), element.GetNomFichier().c_str());
        // With no folder to compare against, the test is skipped and the file goes on to the
        // format test.
        if (!dossier.IsEmpty() && Majuscules(chemin).Find(dossier.c_str()) >= 0) return true;
        const int format = FormatModele(element);
        // Code 9 goes to facettes and 12 to cao, while 15, or 0 for an element without a piece,
        // goes to neither. A file used by two elements is listed twice.
        if (format >= 8 && format <= 11)
            *facettes.AjouteElement() = chemin;
        else if (format >= 1 && format <= 20 && !(format >= 13 && format <= 17))
            *cao.AjouteElement() = chemin;
        return true;
    });
    return int(cao.GetNombre());
}

void CopieFichiersDansMachine(NCMachine& machine, NCListeS<CString>& fichiers)
{
    for (NCNoeudListeS<CString>* n = fichiers.GetPremier(); n; n = n->Suivant()) {
        const CString& source = n->valeur;
        // A re-pointed element no longer resolves to a source outside the folder, so a second
        // entry for the same path reaches the next element that uses it.
        NCObjetElement* element = ChercheElement(machine, source);
        if (!element) continue;
        CString nom = NomFichierDuChemin(source.c_str());
        CString fin = source.Right(3);
        fin.MakeLower();
        if (fin == "_pd") {
            // A CADDS part: the file "_pd" in a folder named after the part.
            const CString partie = NomFichierDuChemin(RepertoireDuChemin(source.c_str()).c_str());
            // For "D:\parts\flange\_pd" partie is "flange" and the new name "flange\_pd". CADDS
            // parts share the leaf name "_pd", so without their folder the copies would land on
            // one another.
            if (!IsNomFeuille(partie.c_str())) continue;
            nom = partie + "\\_pd";
        } else if (!IsNomFeuille(nom.c_str())) {
            continue;
        }
        element->SetNomFichier(nom);
        const CString cible = CheminAbsolu(machine.GetNomFichier().c_str(), nom.c_str());
        // A CADDS name brings a subfolder of its own, which has to exist before the copy.
        CreeArborescence(NCFileSystem::GetRepertoire(cible.c_str()).c_str());
        CopieFichier(source.c_str(), cible.c_str());
    }
}

void ConvertitFichiersCollision(NCMachine& machine, NCListeS<CString>& fichiers, NCListeS<CString>& echecs)
{
    echecs.Vide();
    NCCinematique& c = machine.GetCinematique();
    // The element's number becomes part of the file name below, so the numbering comes before the
    // first conversion.
    for (UINT i = 0; i < c.GetNombre(); ++i) c.GetEntiteIndice(i)->NumeroteElements();
    NCFileSystem fs;
    for (NCNoeudListeS<CString>* n = fichiers.GetPremier(); n; n = n->Suivant()) {
        const CString& source = n->valeur;
        NCPiece piece(8);
        piece.SetNomFichier(source.c_str());
        NCMaillageCol objet;
        const CString base = source + "_tmp";
        // The first non-zero status stops the chain: a part that does not decode is neither built
        // nor saved. The result is saved under a temporary name because the final one needs the
        // element's number.
        if (piece.Decode() != 0 || piece.ConstruitObjet(objet, true) != 0 ||
            piece.SauveObjetCol(base.c_str(), "_col", objet, 0) != 0) {
            *echecs.AjouteElement() = source;
            continue;
        }
        NCObjetElement* element = ChercheElement(machine, source);
        if (!element) continue;
        CString nom;
        nom.Format("%s_%d_col", machine.GetNomFichier().c_str(), element->GetIndice());
        // Code 15 is in the range that ChercheFichiersExternes leaves out, so the converted
        // element is not listed again.
        element->GetPieceSansCharger()->SetFormat(15);
        element->SetNomFichier(nom);
        fs.RenommeFichier(NCPiece::GetNomCache(base.c_str(), "_col", 0).c_str(), nom.c_str());
    }
}

void ChangeCheminMachine(NCMachine& machine, const CString& nouveauChemin)
{
    // A copy, because the machine's own path is replaced during the work and put back at the end.
    const CString ancien = machine.GetNomFichier();
    machine.SetNomFichier(nouveauChemin);
    NCCinematique& c = machine.GetCinematique();
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        e->NumeroteElements();
        // The base takes the name of the folder that will hold the machine: "D:\mills\M5\m5.mch"
        // gives "M5".
        if (e->IsBase()) e->SetNom(NomFichierDuChemin(RepertoireDuChemin(nouveauChemin.c_str()).c_str()));
    }
    PourElementsModele(machine, [&](NCMachineEntite&, NCObjetElement& element) {
        // With the old machine file in "C:\a" and the new one in "D:\b", "C:\a\parts\bed.stl"
        // becomes "parts\bed.stl" and then "D:\b\parts\bed.stl".
        const CString relatif = CheminRelatif(ancien.c_str(), element.GetNomFichier().c_str());
        element.SetNomFichier(CheminAbsolu(nouveauChemin.c_str(), relatif.c_str()));
        return true;
    });
    machine.SetNomFichier(ancien);
}
