/*
 * Writes a machined body to a file in the results folder, by a route that depends on the
 * simulation type and the save kind. SauveCorps finds the target through the inherited reference,
 * checks that there is something to write, builds and checks the path, and only then writes. STL
 * and body files go through functions installed with SetEcrituresCorps, while VRML and turning
 * profiles are written by the model and stock classes.
 */
#include "plan/elements/NCGammeSauvegarde.h"

#include "core/containers/NCTab.h"
#include "core/files/NCFile.h"
#include "geometry/models/parts/NCModel.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/process/JournalGamme.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "services/paths/FonctionsChemin.h"

namespace {

// Shared by all save elements; its pointers stay null until the kit layer installs them, so they
// are tested before each call.
NCEcrituresCorps Ecritures;

enum { SIMULATION_KIT = 1, SIMULATION_MULTICOUPE = 2, SIMULATION_COUPE_RAPIDE = 3 };

const char* ExtensionSauvegarde(int typeSimulation, int typeSauvegarde)
{
    // The cut engines ignore the save kind: kind 4 gives ".arbel" for simulation 1 but ".stl" for
    // 2 and 3.
    if (typeSimulation == SIMULATION_MULTICOUPE || typeSimulation == SIMULATION_COUPE_RAPIDE) return ".stl";
    switch (typeSauvegarde) {
    case NCGammeSauvegarde::SAUVE_STL:
    case NCGammeSauvegarde::SAUVE_STL2: return ".stl";
    case NCGammeSauvegarde::SAUVE_CORPS: return ".arbel";
    case NCGammeSauvegarde::SAUVE_VRML: return ".wrl";
    case NCGammeSauvegarde::SAUVE_TOURNAGE: return ".ovnsav";
    default: return "";
    }
}

} // namespace

void SetEcrituresCorps(const NCEcrituresCorps& ecritures) { Ecritures = ecritures; }

int NCGammeSauvegarde::Echange(NCFile& fichier)
{
    int resultat = NCGammeReference::Echange(fichier);
    fichier.EchangeChaine("nom sauvegarde", m_sNomSauvegarde);
    unsigned int type = unsigned(m_nTypeSauvegarde);
    if (fichier.EchangeNonSigne("type sauvegarde", type) == 4) m_nTypeSauvegarde = int(type);
    return resultat;
}

CString NCGammeSauvegarde::GetCheminSauvegarde(int typeSimulation) const
{
    return AjouteExtension(CheminGamme(REPERTOIRE_SAUVEGARDES, m_sNomSauvegarde),
                           ExtensionSauvegarde(typeSimulation, m_nTypeSauvegarde));
}

bool NCGammeSauvegarde::SauveCorps(int typeSimulation, bool objetTrouve, NCObjetGraphique* objetAffiche)
{
    NCGammeElement* cible = GetElementReference();
    // The reference must resolve for the cut engines too, although they write their own body and
    // not the target's.
    if (!cible) return false;
    const bool kit = typeSimulation == SIMULATION_KIT;
    const bool coupe = typeSimulation == SIMULATION_MULTICOUPE || typeSimulation == SIMULATION_COUPE_RAPIDE;
    if (!kit && !coupe) return false;
    // Only the kit needs the state object; the cut engines use neither objetTrouve nor
    // objetAffiche.
    if (kit && !objetTrouve) return false;
    const bool forme = m_nTypeSauvegarde == SAUVE_STL2;

    // What the kind writes, decided before the path is checked: nothing to write is no write.
    NCBrutEvolueHistorique* tournage = nullptr;
    if (kit) {
        switch (m_nTypeSauvegarde) {
        case SAUVE_STL:
        case SAUVE_STL2:
        case SAUVE_CORPS:
        case SAUVE_VRML:
            if (!objetAffiche) return false;
            break;
        case SAUVE_TOURNAGE:
            // The type test must come before the cast, which is valid only for a stock element.
            if (cible->GetType() != TYPE_BRUT) return false;
            tournage = static_cast<NCGammeBrut*>(cible)->GetEtatTournage();
            if (!tournage) return false;
            break;
        default: return false;
        }
    }

    const CString chemin = GetCheminSauvegarde(typeSimulation);
    // From here on a false result is also reported; the returns above are silent because they mean
    // there was nothing to write.
    if (!IsEcritureAutorisee(chemin)) return SignaleEcritureRefusee(chemin);
    bool ecrit = false;
    if (coupe) {
        // Index 0 is the first cut body. A null function gives false, which ends in the same
        // report as a failed write.
        ecrit = Ecritures.stlCourant && Ecritures.stlCourant(0, chemin, forme);
    } else {
        switch (m_nTypeSauvegarde) {
        case SAUVE_STL:
        case SAUVE_STL2: ecrit = Ecritures.stl && Ecritures.stl(objetAffiche, chemin, forme); break;
        case SAUVE_CORPS: ecrit = Ecritures.corps && Ecritures.corps(objetAffiche, chemin); break;
        case SAUVE_VRML: {
            // The VRML export takes a list of objects, so a temporary model and a list of one
            // carry the displayed object.
            NCModel modele(8);
            modele.SetNomFichier(chemin);
            NCTab<NCObjetGraphique*> objets(1, 1);
            *objets.AjouteElement() = objetAffiche;
            ecrit = modele.ExporteVrml(objets);
            break;
        }
        case SAUVE_TOURNAGE: ecrit = tournage->EcritProfil(chemin); break;
        default: break;
        }
    }
    return ecrit || SignaleEcritureEchouee(chemin);
}
