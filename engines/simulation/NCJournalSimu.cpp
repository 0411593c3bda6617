/*
 * Builds the text of each journal line and writes it through one path: the public writers format a
 * whole line, Ecrit reopens the file by the stored path, writes and closes. A path must therefore
 * have been given by one of the opening methods before the first line. The handle and the path are
 * the shared state, and a null handle means that the file is closed. Alert lines also draw on the
 * plan and the program texts, and do without whichever is null.
 */
#include "engines/simulation/NCJournalSimu.h"

#include "core/files/TexteValeurs.h"
#include "engines/simulation/NCSimuThreadException.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/collision/NCCollision.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

NCJournalSimu::NCJournalSimu(NCGamme* gamme, NCTextesProgrammes* textes) : m_pGamme(gamme), m_pTextes(textes) {}

NCJournalSimu::~NCJournalSimu() { Ferme(); }

void NCJournalSimu::Ouverture(const CString& chemin, const char* mode)
{
    // Written, the journal is never written through a link.
    m_pFichier = mode[0] == 'r' ? OuvreFichier(chemin, mode) : OuvreEcritureSansLien(chemin, mode[0] == 'a');
    // The callers store the path before opening, so after a failure the handle is null but the
    // next line written tries that same path again.
    if (!m_pFichier) throw NCSimuThreadException();
}

void NCJournalSimu::Ouvre(const CString& chemin)
{
    m_sChemin = chemin;
    // Closing comes before opening, because Ouverture overwrites the handle and the former one
    // would be lost while still open.
    Ferme();
    Ouverture(chemin, "w");
}

void NCJournalSimu::OuvreAjout(const CString& chemin)
{
    m_sChemin = chemin;
    if (!m_pFichier) Ouverture(chemin, "a");
}

void NCJournalSimu::Rouvre()
{
    // Append mode keeps the earlier lines; reopening with "w" would leave only the latest one in
    // the file.
    if (!m_pFichier) Ouverture(m_sChemin, "a");
}

void NCJournalSimu::Ferme()
{
    if (!m_pFichier) return;
    std::fclose(m_pFichier);
    // The null handle lets Ferme run again, from the destructor for instance, without closing the
    // same file twice.
    m_pFichier = nullptr;
}

void NCJournalSimu::OuvreLecture(const CString& chemin)
{
    m_sChemin = chemin;
    Ferme();
    Ouverture(chemin, "r");
}

void NCJournalSimu::Ecrit(const CString& ligne)
{
    // Ouvre leaves its handle open, so the first line after it goes through that handle; later
    // lines find it null and reopen the file.
    Rouvre();
    std::fwrite(ligne.c_str(), 1, size_t(ligne.GetLength()), m_pFichier);
    Ferme();
}

namespace {

// Number 12 and step 3 give "12,3", which the writers put between brackets at the head of the
// line.
CString Position(const NCConsult::Indice& position)
{
    CString texte;
    texte.Format("%d,%d", int(position.GetNumero()), int(position.GetPas()));
    return texte;
}

} // namespace

void NCJournalSimu::EcritTexte(const CString& texte, const NCConsult::Indice* position)
{
    CString ligne;
    if (position)
        ligne.Format("[%s] %s\n", Position(*position).c_str(), texte.c_str());
    else
        ligne.Format("%s\n", texte.c_str());
    Ecrit(ligne);
}

void NCJournalSimu::EcritLigne(const CString& texte) { Ecrit(texte + "\n"); }

void NCJournalSimu::EcritValeur(const CString& nom, float valeur)
{
    CString ligne;
    // The value gets three decimals and at least five characters: 2.5 is written as 2.500.
    ligne.Format(
        "[%s]  %s %5.3f \n", nom.c_str(),
        GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::MESURES, MsgEtatSimulation::VALEUR).c_str(),
        double(valeur));
    Ecrit(ligne);
}

void NCJournalSimu::EcritCollision(const NCCollision& marqueur, const NCConsult::Indice& position)
{
    CString point, suite, ligne;
    FormateVecteur(point, marqueur.GetPoint1());
    suite.Format("  %s  [%s]", GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::A, 0).c_str(), point.c_str());
    ligne.Format("[%s] %s    %s\n", Position(position).c_str(), marqueur.GetLibelle().c_str(), suite.c_str());
    Ecrit(ligne);
}

CString NCJournalSimu::LibelleBloc(const NCConsult::Indice& position) const
{
    // The leading :: reaches the free function; inside the class the bare name would find this
    // method instead.
    return m_pTextes ? ::LibelleBloc(m_pTextes->GetTexteBloc(position)) : CString();
}

// The tests run in a fixed order and the first latched detection gives the whole text. With both
// the length and the rapid detections latched, only the length is reported, so moving a test
// changes which alert the journal shows.
CString NCJournalSimu::TexteAlerte(const NCAlerteParam& a) const
{
    typedef NCAlerteParam P;
    if (a.IsDetectionSignalee(P::DETECTION_LONGUEUR)) {
        CString tete;
        if (a.IsLongueurDepassee()) {
            tete = GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::SORTIE_OUTIL, MsgAlertes::SORTIE_PORTE_OUTIL) + " : ";
        } else {
            CString longueur;
            FormateReel(longueur, a.GetValeurLongueur());
            tete = GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::SORTIE_OUTIL, MsgAlertes::SORTIE_DE) + " " + longueur +
                   " " + GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::SORTIE_OUTIL, MsgAlertes::SORTIE_MM) + " : ";
        }
        CString brut;
        // The stock is looked up by the number kept with the length alert. Without a plan or a
        // matching element the name stays empty, and the line still gives the tool number.
        if (m_pGamme)
            if (NCGammeElement* e = m_pGamme->GetElement(a.GetNumeroLongueur(), NCGammeElement::TYPE_BRUT))
                brut = e->GetNom();
        CString outil;
        FormateEntier(outil, int(a.GetDernierOutil()));
        return tete + brut + " " +
               GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::SORTIE_OUTIL, MsgAlertes::SORTIE_OUTIL_MOT) + " " +
               GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::SORTIE_OUTIL, MsgAlertes::SORTIE_NUMERO) + " " + outil;
    }
    if (a.IsDetectionSignalee(P::DETECTION_RAPIDE))
        return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::RAPIDE_MATIERE, 0);
    if (a.IsDetectionSignalee(P::DETECTION_CADENCE))
        return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::AVANCE_LIMITE, 0);
    if (a.IsDetectionSignalee(P::DETECTION_BROCHE))
        return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BROCHE_ARRETEE, 0);
    if (a.IsDetectionSignalee(P::DETECTION_NON_COUPANT))
        return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::NON_COUPANT, 0);
    if (a.IsDetectionSignalee(P::DETECTION_ATTACHEMENT))
        return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::ATTACHEMENT, 0);
    if (a.IsDetectionSignalee(P::DETECTION_BRIDE)) return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BRIDE, 0);
    if (a.IsDetectionSignalee(P::DETECTION_VOLUME)) {
        CString outil;
        FormateEntier(outil, int(a.GetDernierOutil()));
        return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::VOLUME_RUPTURE, 0) + " " + outil;
    }
    if (a.IsDetectionSignalee(P::DETECTION_BRUT_DEPLACE))
        return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::DEPLACE, MsgAlertes::DEPLACE_BRUT);
    if (a.IsDetectionSignalee(P::DETECTION_BRIDE_DEPLACEE))
        return GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::DEPLACE, MsgAlertes::DEPLACE_BRIDE);
    return CString();
}

void NCJournalSimu::EcritAlertes(const NCConsult::Indice& position)
{
    if (!m_pGamme) return;
    // The plan may have no alert settings, in which case nothing is written; otherwise the other
    // overload does the work.
    if (NCAlerteParam* a = m_pGamme->GetAlerteParam()) EcritAlertes(position, *a);
}

void NCJournalSimu::EcritAlertes(const NCConsult::Indice& position, const NCAlerteParam& alertes)
{
    // Leaving here avoids a line holding only a position and a block label, since TexteAlerte
    // would return an empty text.
    if (!alertes.IsUneSignalee()) return;
    const CString texte = TexteAlerte(alertes);
    CString ligne;
    ligne.Format("[%s] %s %s\n", Position(position).c_str(), LibelleBloc(position).c_str(), texte.c_str());
    Ecrit(ligne);
}

void NCJournalSimu::EcritBrut(const NCConsult::Indice& position)
{
    EcritTexte(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BRUT, 0), &position);
}

void NCJournalSimu::EcritBrutFin(const NCConsult::Indice& position)
{
    EcritTexte(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::FIN_BRUT, 0), &position);
}
