/*
 * Builds the status report as lines of rich text and drops a group that received nothing after its
 * title. Construit walks the machines and channels of the current plan and hands the document to
 * NCGammeInfo, which fills it through the methods here. Paragraphe and Complete add text and mark
 * the open group as filled. Whether a group stays is decided only when the next DebutGroupe
 * arrives, so the flags and the group's start line carry over from call to call.
 */
#include "ui/reports/NCDocumentStatut.h"

#include <optional>

#include "machine/state/NCEtat.h"
#include "plan/process/NCGamme.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/controls/ServicesApplication.h"
#include "platform/ui/CWinApp.h"
#include "ui/reports/NCGammeInfo.h"
#include "ui/ressources/NumerosFenetres.h"

void NCDocumentStatut::Construit(NCEtat* etat)
{
    if (!etat) return;
    // The wait cursor for the build, unless a film plays; it goes with the build's end.
    std::optional<CWaitCursor> attente;
    if (!GetServicesSimulation().IsFilmEnCours()) attente.emplace();
    SetStyle(POLICE_ARIAL, 10, COULEUR_AUTO, GAUCHE, 4000, false, false);
    EcritEntete();
    NCGamme* gamme = GetGammeCourante();
    NCGammeInfo info(gamme);
    // Without a plan the count is 0, so the document gets its header and its end with no page
    // between.
    const int machines = gamme ? gamme->GetNbMachines() : 0;
    for (int i = 0; i < machines; ++i) {
        const int canaux = gamme->GetNbCanaux(i);
        for (int j = 0; j < canaux; ++j) {
            // A page is headed only when there is another to tell it from: two machines with one
            // channel each give the number pairs 1, 1 and 2, 1, while a lone channel gets no
            // heading.
            if (machines > 1 || canaux > 1) {
                DebutParagraphe(POLICE_ARIAL, 12, COULEUR_BLEU, GAUCHE, 4000, true, true);
                CString titre;
                titre.Format(
                    "%s%d, %s%d", LPCTSTR(CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::MACHINE, 0)),
                    i + 1,
                    LPCTSTR(CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::MACHINE, MsgStatut::CANAL)),
                    j + 1);
                Paragraphe(titre, COULEUR_AUTO, false, false);
            }
            info.AfficheInfoProgramme(*etat, i, j, *this);
        }
    }
    EcritFin();
}

void NCDocumentStatut::Paragraphe(const CString& texte, int couleur, bool gras, bool italique)
{
    EcritLigne(texte, couleur, gras, italique, false);
    NoteEcrit();
}

void NCDocumentStatut::Complete(const CString& texte, int couleur, bool gras, bool italique)
{
    AjouteALaLigne(texte, couleur, gras, italique, false);
    NoteEcrit();
}

void NCDocumentStatut::LignesVides(int n)
{
    for (int i = 0; i < n; ++i) SauteLignes(1);
    m_bDebutLigne = true;
}

void NCDocumentStatut::DebutGroupe(const CString& libelle)
{
    m_bDebutLigne = true;
    // The previous group got nothing: its lines go.
    if (m_bGroupeVide && m_nDebutGroupe != -1) {
        // Removed from the last line down, so the indices still to come stay valid. The start was
        // noted before the separating blank line, so that line goes with the title.
        for (int i = GetNbLignes() - 1; i >= m_nDebutGroupe; --i) SupprimeLigne(i);
        // When the first group is dropped, the next one is again the first and gets no blank line
        // above it.
        m_bRienEcrit = m_bRienEcritSauve;
    }
    m_bGroupeVide = true;
    m_bRienEcritSauve = m_bRienEcrit;
    m_nDebutGroupe = GetNbLignes();
    if (!m_bRienEcrit && GetNbLignes() > 0) {
        SauteLignes(1);
        m_bDebutLigne = true;
    }
    Paragraphe(libelle, COULEUR_BLEU, true, false);
    LignesVides(1);
    // Writing the title has just marked the group as filled; the flag is set again so that only
    // what follows the title keeps the group.
    m_bGroupeVide = true;
}

void NCDocumentStatut::Titre(const CString& libelle)
{
    DebutGroupe(libelle);
    m_bGroupeVide = false;
}

void NCDocumentStatut::FinPage()
{
    Paragraphe("", COULEUR_AUTO, false, false);
    LignesVides(1);
}

void NCDocumentStatut::AjouteItem(const CString& libelle, const CString& valeur, bool garde)
{
    // A tab parts this item from the one before it on the same line. After a group title, a blank
    // line or a table there is nothing to part it from.
    if (!m_bDebutLigne) Complete("\\tab", COULEUR_AUTO, false, false);
    if (!libelle.IsEmpty()) Complete(libelle, COULEUR_BLEU, false, false);
    if (!libelle.IsEmpty() && !valeur.IsEmpty()) {
        Complete(" : ", COULEUR_BLEU, false, false);
        Complete(valeur, COULEUR_NOIR, false, false);
    } else if (libelle.IsEmpty() && !valeur.IsEmpty()) {
        Complete(valeur, COULEUR_NOIR, false, false);
    } else if (garde) {
        Complete("", COULEUR_NOIR, false, false);
    }
    m_bDebutLigne = false;
    m_bRienEcrit = false;
}

void NCDocumentStatut::AjouteRepere(const CString& nom, const float u[3], const float v[3], const float w[3],
                                    const float t[3])
{
    Complete(nom, COULEUR_BLEU, false, false);
    const struct {
        const char* lettre;
        const float* vecteur;
        const char* format;
    } vecteurs[] = {{"u", u, " (%5.3f, %5.3f, %5.3f)    "},
                    {"v", v, " (%5.3f, %5.3f, %5.3f)    "},
                    {"w", w, " (%5.3f, %5.3f, %5.3f)    "},
                    {"t", t, " (%5.3f, %5.3f, %5.3f) "}};
    for (const auto& e : vecteurs) {
        Complete(e.lettre, COULEUR_NOIR, true, false);
        CString texte;
        texte.Format(e.format, double(e.vecteur[0]), double(e.vecteur[1]), double(e.vecteur[2]));
        Complete(texte, COULEUR_NOIR, false, false);
    }
    m_bRienEcrit = false;
}

void NCDocumentStatut::AjouteTableau(const NCTableauTextes& tableau)
{
    SetStyleEntete(POLICE_ARIAL, 10, COULEUR_BLEU, CENTRE, 4000, false, false);
    SetStyle(POLICE_ARIAL, 10, COULEUR_NOIR, CENTRE, 0, false, false);
    EcritTableau(tableau, COULEUR_NOIR);
    NoteEcrit();
    // The next item starts a line of its own and so gets no tab.
    m_bDebutLigne = true;
}

bool NCDocumentStatut::Reinitialise()
{
    Vide();
    // With no open group noted, the next DebutGroupe has no lines to remove from the emptied
    // document.
    m_nDebutGroupe = -1;
    m_bGroupeVide = m_bRienEcrit = m_bRienEcritSauve = true;
    m_bDebutLigne = true;
    return true;
}
