// The links of a simulation to the CAD selection (link instances owned by the selected
// components and coordinate systems) and the capture of the selected components and frames.
#include "apps/Wendrel/CSimulationAttributes.h"
#include "apps/Wendrel/SC_Simulation.h"

namespace {

// The two selection types handled by the callbacks below; objects of another type are passed over
// without an error.
const int TypeComposant = 20;
const int TypeRepere = 61;

// Host length units to the add-in's codes: millimetres 0, inches 1, anything else -1.
int CodeUnite(int unite) { return unite == 0 ? 0 : unite == 3 ? 1 : -1; }

// Calls f(document, type, mark, object) for each object of the active document's selection;
// false when there is no document or nothing is selected.
template <class F>
bool ParcourtSelection(HoteApplication* hote, F f)
{
    // Selected objects are numbered from 1, and null ones are skipped. True means that something
    // was selected, not that f made use of it.
    HoteDocument* document = hote ? hote->GetDocumentActif() : nullptr;
    HoteGestionnaireSelection* selection = document ? document->GetGestionnaireSelection() : nullptr;
    if (!selection) return false;
    const int nombre = selection->GetNombre();
    if (nombre == 0) return false;
    for (int i = 1; i <= nombre; ++i)
        if (HoteObjet* objet = selection->GetObjet(i))
            f(document, selection->GetType(i), selection->GetMarque(i), objet);
    return true;
}

} // namespace

// The name is the only key to a link: writing, finding and deleting each rebuild it from the same
// four numbers, for instance "KVRDTX_LO_[3][2][4][1]". Changing the format would cut off links
// already stored in documents.
CString SC_Simulation::LinkName(int identifiant, int release, int marque, int sequence)
{
    CString nom;
    nom.Format("KVRDTX_LO_[%i][%i][%i][%i]", identifiant, release, marque, sequence);
    return nom;
}

bool SC_Simulation::LinkSelection()
{
    // The new links take a new release number, so their names cannot meet those of the previous
    // release, which DeleteOldLinks removes afterwards.
    ++m_nRelease;
    // Indexed by the mark itself, so slots 0 and 3 stay unused; the test on the marks below keeps
    // the index inside the array.
    int compteurs[5] = {0, 0, 0, 0, 0}; // marks 1, 2, 4
    const bool lie =
        ParcourtSelection(m_attributs.GetHote(), [&](HoteDocument* document, int type, long marque, HoteObjet* objet) {
            if (type == TypeComposant) {
                HoteComposant* composant = objet->CommeComposant();
                if (!composant || (marque != MarquePieces && marque != MarqueBruts && marque != MarqueBrides)) return;
                // Counted from 1 separately for each mark, because the loops that search or delete
                // start at 1 and stop at the first missing name. Two components of mark 1 and one
                // of mark 4 end in [1][1], [1][2] and [4][1].
                const CString nom = LinkName(m_nId, m_nRelease, int(marque), ++compteurs[marque]);
                m_attributs.WriteLink(nom, nom, composant, nullptr, document);
            } else if (type == TypeRepere) {
                HoteEntite* entite = objet->CommeEntite();
                if (!objet->CommeFonction() || !entite) return;
                // The sequence is fixed at 1, as SelectLinked looks up a single coordinate system
                // per mark.
                const CString nom = LinkName(m_nId, m_nRelease, int(marque), 1);
                m_attributs.WriteLink(nom, nom, nullptr, entite, document);
            }
        });
    if (!lie) return false;
    Save();
    return true;
}

void SC_Simulation::DeleteOldLinks()
{
    HoteApplication* hote = m_attributs.GetHote();
    HoteDocument* document = hote ? hote->GetDocumentActif() : nullptr;
    if (!document) return;
    // The selection is lost here, so LinkSelection and CaptureSelection, which read it, have to
    // run before.
    document->EffaceSelection(true);
    // Works on the release before the current one: at release 5 it removes the names carrying 4.
    // Each inner loop has no body, since the deletion is its own condition and ends it when it
    // fails.
    for (int marque : {1, 2, 4, 8, 16})
        for (int n = 1; m_attributs.DeleteAttribute(document, LinkName(m_nId, m_nRelease - 1, marque, n)); ++n) {}
}

// Rebuilds the selection from the links of the current release with the marks they were written
// under, so that CaptureSelection can sort the objects again. True only says that there was a
// document; links may have been missing.
bool SC_Simulation::SelectLinked()
{
    HoteApplication* hote = m_attributs.GetHote();
    HoteDocument* document = hote ? hote->GetDocumentActif() : nullptr;
    if (!document) return false;
    for (int marque : {1, 2, 4})
        for (int n = 1;; ++n) {
            HoteAttribut* lien = m_attributs.FindInstance(LinkName(m_nId, m_nRelease, marque, n), document);
            if (!lien) break;
            // A link that no longer gives a component is skipped without ending the search,
            // because later sequence numbers may still be good.
            if (HoteComposant* composant = lien->GetComposant()) composant->Selectionne(true, marque);
        }
    for (int marque : {8, 16}) {
        HoteAttribut* lien = m_attributs.FindInstance(LinkName(m_nId, m_nRelease, marque, 1), document);
        HoteEntite* entite = lien ? lien->GetEntite() : nullptr;
        HoteFonction* fonction = entite ? entite->CommeFonction() : nullptr;
        if (fonction) fonction->Selectionne(true, marque);
    }
    return true;
}

bool SC_Simulation::CaptureSelection()
{
    // Cleared before the selection is examined, so a false result leaves both frames marked as
    // absent. The flags decide whether a frame counts, as the placements themselves are not reset.
    m_bMachineFrame = false;
    m_bCamFrame = false;
    DeleteElements();
    return ParcourtSelection(
        m_attributs.GetHote(), [&](HoteDocument* document, int type, long marque, HoteObjet* objet) {
            if (type == TypeComposant) {
                HoteComposant* composant = objet->CommeComposant();
                std::vector<std::unique_ptr<SC_PartElement>>* liste = marque == MarquePieces   ? &m_parts
                                                                      : marque == MarqueBruts  ? &m_stock
                                                                      : marque == MarqueBrides ? &m_fixtures
                                                                                               : nullptr;
                if (!composant || !liste) return;
                double transformation[16], boite[6];
                // A component lacking its transform or its box is left out whole, so no
                // half-filled element reaches the lists; the other components are still taken.
                if (!composant->GetTransformation(transformation) || !composant->GetBoite(false, false, boite)) return;
                auto element = std::make_unique<SC_PartElement>();
                element->SetPath(composant->GetCheminModele());
                element->SetPlacement(transformation, CodeUnite(composant->GetUniteDocument()));
                element->SetBox(boite);
                liste->push_back(std::move(element));
            } else if (type == TypeRepere) {
                HoteFonction* fonction = objet->CommeFonction();
                double transformation[16];
                if (!fonction || !document->GetTransformationRepere(fonction->GetNom(), transformation)) return;
                if (marque == MarqueRepereMachine) {
                    // When several coordinate systems carry the same mark, the last one in the
                    // selection wins.
                    m_machineFrame = CPlacement::FromTransform(transformation);
                    m_bMachineFrame = true;
                } else if (marque == MarqueRepereCam) {
                    m_camFrame = CPlacement::FromTransform(transformation);
                    m_bCamFrame = true;
                }
            }
        });
}
