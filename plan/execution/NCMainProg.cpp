/*
 * Turns the plan's main list into the text lines of one channel's main program. Genere walks the
 * list once, decides for each element whether it belongs to the channel, and picks a call or a
 * comment through the small formatting helpers. Each pass of the loop appends exactly one line,
 * even when a program is refused or an initialisation is empty, because line numbers stand for
 * plan positions. Initialisation blocks are written to a file on the way, so generating also has
 * an effect on disk.
 */
#include "plan/execution/NCMainProg.h"

#include "machine/running/NCMachineEnviron.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeProgrammeIso.h"
#include "plan/process/NCGamme.h"
#include "services/application/CrochetsApplication.h"

namespace {

CString Appel(const CString& chemin) { return "NCTAPE/\"" + chemin + "\""; }

CString Commentaire(const CString& texte) { return "PPRINT/\"" + texte + "\""; }

CString TypeEtNom(const NCGammeElement& e) { return LibelleTypeElement(e.GetType()) + "  " + e.GetNom(); }

CString TypeEtPosition(const NCGammeElement& e, int position)
{
    CString texte;
    texte.Format("%s  %d", LibelleTypeElement(e.GetType()).c_str(), position);
    return texte;
}

// The call line of an initialisation with lines, written as "init<position>"; a comment
// without lines.
CString LigneInitialisation(NCGammeElement& e, int position)
{
    // The cast relies on the caller having checked for TYPE_INITIALISATION.
    NCMachineEnviron* environnement = static_cast<NCGammeInitialisation&>(e).GetEnvironnement();
    NCListeDEvolue<CString> lignes;
    // A missing environment gives no lines, and null blocks are skipped.
    for (int i = 0; environnement && i < environnement->GetNbBlocs(); ++i)
        if (const char* bloc = environnement->GetBloc(i)) *lignes.AjouteElement() = bloc;
    if (lignes.GetNombre() == 0) return Commentaire(LibelleTypeElement(e.GetType()));
    CString nom;
    // The plan position keeps the files of several initialisations apart: the element at position
    // 4 writes init4.
    nom.Format("init%d", position);
    const CString chemin = CheminGamme(REPERTOIRE_TRAVAIL, nom.c_str());
    CString erreur;
    // A failed write is reported, and the call line is still returned so that the element keeps
    // its line.
    if (!lignes.Ecrit(chemin.c_str(), &erreur)) SignaleEchecEcriture(chemin, erreur);
    return Appel(chemin);
}

} // namespace

void NCMainProg::Genere()
{
    // Emptied before the plan is tested, so a null plan gives an empty program and a second call
    // does not append to the first result.
    Vide();
    if (!m_pGamme) return;
    // Counts only the channel's own libraries, while position counts every element. Libraries at
    // positions 1 and 2 are therefore announced as 0 and 1.
    int librairies = 0;
    int position = 0;
    for (NCNoeudListeD<NCGammeElement*>* n = m_pGamme->GetListe().GetPremier(); n; n = n->Suivant(), ++position) {
        NCGammeElement& e = *n->valeur;
        const bool appartient = e.GetNumeroMachine() == m_nMachine && e.GetNumeroCanal() == m_nCanal;
        CString ligne;
        switch (e.GetType()) {
        case NCGammeElement::TYPE_PROGRAMME_ISO:
        case NCGammeElement::TYPE_PROGRAMME_APT: {
            // A program the user may not read is never handed to the controller.
            const CString chemin = static_cast<NCGammeProgrammeIso&>(e).CheminVersionCourante();
            CString refus;
            // The read permission is asked last, only for a program of this channel that is in
            // use; if one of the tests fails, the line names the program in a comment.
            ligne = appartient && e.IsUtilise() && IsLectureGammeAutorisee(chemin, refus) ? Appel(chemin)
                                                                                          : Commentaire(TypeEtNom(e));
            break;
        }
        case NCGammeElement::TYPE_OUTIL_LIB:
            if (appartient)
                ligne.Format("PPRINT/\"Load ToolLib = %d \"", librairies++);
            else
                ligne = Commentaire(TypeEtNom(e));
            break;
        case NCGammeElement::TYPE_INITIALISATION:
            ligne = appartient ? LigneInitialisation(e, position) : Commentaire(TypeEtNom(e));
            break;
        case NCGammeElement::TYPE_CHG_POSITION:
        case NCGammeElement::TYPE_MONTAGE:
        case NCGammeElement::TYPE_DEMONTAGE:
            ligne = Commentaire(appartient ? TypeEtPosition(e, position) : TypeEtNom(e));
            break;
        case NCGammeElement::TYPE_PIECE:
        case NCGammeElement::TYPE_BRIDE:
        case NCGammeElement::TYPE_BRUT:
        case NCGammeElement::TYPE_SAUVEGARDE: ligne = Commentaire(TypeEtPosition(e, position)); break;
        // Uses the machine and channel of this main program, not those of the element, so the line
        // differs from one channel to the next.
        case NCGammeElement::TYPE_LIGHT: ligne.Format("PPRINT/begin machine %d canal %d", m_nMachine, m_nCanal); break;
        default: ligne = Commentaire(TypeEtNom(e)); break;
        }
        *AjouteElement() = ligne;
    }
}
