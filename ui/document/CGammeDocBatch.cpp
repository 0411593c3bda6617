// The batch run of the process-plan document.
#include <algorithm>
#include <utility>
#include <vector>

#include "engines/batch/NCLanceurBatch.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/ui/CWinApp.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "ui/batch/FichiersBatchUtilisateur.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/document/NCDefilClass.h"
#include "ui/scene/CScene.h"
#include "ui/scene/CSceneView.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The plans every user's batch names: the range of the run's progress.
size_t PlansDesBatchs()
{
    size_t n = 0;
    if (ListeUsersGlobal)
        for (auto* u = ListeUsersGlobal->GetListe().GetPremier(); u; u = u->Suivant())
            n += PlansBatchUtilisateur(u->valeur).size();
    return n;
}

// The display types of the plan's objects in each scene window (its number, then a type for
// each object of the plan's state, in their order).
using TypesAffichage = std::vector<std::pair<int, std::vector<int>>>;

TypesAffichage NoteTypesAffichage(NCGamme& gamme)
{
    TypesAffichage notes;
    NCEtat* etat = gamme.GetEtat(0);
    if (!etat) return notes;
    std::vector<CSceneView*> vues;
    GetListeSceneViews(vues);
    for (CSceneView* v : vues) {
        const int vue = v->GetScene().GetNumeroVue();
        std::vector<int> types;
        for (UINT i = 0; i < etat->GetAttributs().GetNombre(); ++i)
            types.push_back(etat->GetAttributs().GetElements()[i]->GetTypeAff(vue));
        notes.emplace_back(vue, std::move(types));
    }
    return notes;
}

// The same plan read again has the same objects in the same order: each takes its type back.
void RemetTypesAffichage(const TypesAffichage& notes, NCGamme& gamme)
{
    NCEtat* etat = gamme.GetEtat(0);
    if (!etat) return;
    for (const auto& [vue, types] : notes) {
        if (types.size() != etat->GetAttributs().GetNombre()) continue;
        for (UINT i = 0; i < etat->GetAttributs().GetNombre(); ++i)
            etat->GetAttributs().GetElements()[i]->SetTypeAff(vue, types[i]);
    }
}

} // namespace

void CGammeDoc::LanceBatch()
{
    // One run at a time: a second one would wait for ever for the work folder this one holds.
    if (m_bBatch) return;
    m_bBatch = true;
    m_bArretBatch = false;
    // The windows stay as they are: the plan's windows show it again once it is reloaded, its
    // objects drawn as they were (a scene window shades them when it opens, not the reload).
    const TypesAffichage types = NoteTypesAffichage(*m_pGamme);
    FermeVuesProgramme();
    NCLanceurBatch::Reglages reglages;
    reglages.pompe = AfxPompeMessages;
    // The status bar's progress follows the run, a step a plan, with the plan on its text.
    const size_t total = PlansDesBatchs();
    NCDefilClass progression;
    reglages.progression = [&](const CString& utilisateur, const CString& plan, size_t rang) {
        CString texte;
        texte.Format("%s %u: %s (%s)", GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BATCH_GAMME, 0).c_str(),
                     unsigned(rang + 1), plan.c_str(), utilisateur.c_str());
        progression.DemarreTexte(texte, 0, int(std::max(total, rang + 1)));
        progression.Avance(int(rang));
        AfficheMessageEtat(texte);
    };
    // A wait for another run's work folder is said on the status line, or the run would seem
    // not to start.
    reglages.attente = [](const CString& dossier) {
        AfficheMessageEtat(
            GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BATCH_GAMME, MsgJournalBatch::BATCH_ATTENTE) +
            " " + CheminHote(dossier));
    };
    // The plan trees let go of the plan's elements before it is emptied to be read again.
    reglages.vide = [this](NCGammeSelection&) { VideArbres(); };
    // Reloaded as an opening reloads it, with its display settings (rendering, speed).
    reglages.recharge = [this, &types](NCGammeSelection&) {
        ChargeGamme(true, 0, false);
        m_pGamme->LitAffichage();
        RemetTypesAffichage(types, *m_pGamme);
        MetAJourBarreAffichageSimulation();
    };
    // The rewind (Simulation > Start) stops the run, the plans not run left in their batch.
    reglages.interruption = [this] { return m_bArretBatch; };
    NCLanceurBatch lanceur(reglages);
    lanceur.Lance(m_pGamme);
    m_bBatch = false;
    m_bArretBatch = false;
    progression.Termine();
    // The end, with the plans simulated and those that failed.
    unsigned simules = 0, echecs = 0;
    for (const NCLanceurBatch::ResultatPlan& r : lanceur.GetResultats()) ++(r.reussi ? simules : echecs);
    CString fin;
    fin.Format(
        "%s: %u %s, %u %s",
        GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BATCH_GAMME,
                   lanceur.IsInterrompu() ? MsgJournalBatch::BATCH_ARRETE : MsgJournalBatch::BATCH_TERMINE)
            .c_str(),
        simules,
        GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BATCH_GAMME, MsgJournalBatch::BATCH_SIMULES).c_str(),
        echecs,
        GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BATCH_GAMME, MsgJournalBatch::BATCH_ECHECS).c_str());
    AfficheMessageEtat(fin);
    RafraichitArbreUtilisateur(false);
    UpdateAllViews(nullptr);
}
