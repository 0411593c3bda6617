/*
 * Names a plan's batch files, counts their lines, and reads or replaces a user's batch plan. That
 * plan is an NCGamme whose TYPE_GAMME elements each carry one plan path as their name, which is
 * how the reader and the writer agree.
 */
#include "ui/batch/FichiersBatchUtilisateur.h"

#include <cstdio>
#include <unistd.h>

#include "engines/batch/FichiersBatch.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/users/CUser.h"

CString FichierBatchPlan(CUser& utilisateur, const CString& plan, const char* extension)
{
    CString nom = NomFichierDuChemin(plan);
    const int point = nom.Find('.');
    // "part.v2.gam" with ".out" gives "part.out".
    if (point >= 0) nom = nom.Left(point);
    return utilisateur.GetCheminComplet(REPERTOIRE_BATCH, nom + extension);
}

int CompteLignesFichier(const CString& chemin)
{
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return 0;
    int lignes = 0;
    // Starting as a newline makes an empty file count 0; "a\nb" has one newline and ends in b, so
    // it counts 2.
    int dernier = '\n';
    for (int c; (c = std::fgetc(f)) != EOF; dernier = c)
        if (c == '\n') ++lignes;
    std::fclose(f);
    return dernier == '\n' ? lignes : lignes + 1;
}

std::vector<CString> PlansBatchUtilisateur(CUser& utilisateur)
{
    std::vector<CString> plans;
    const CString batch = utilisateur.GetCheminBatch();
    NCGamme plan;
    if (batch.IsEmpty() || !NCFileSystem(false).Existe(batch) || plan.Charge(batch) != 0) return plans;
    for (auto* n = plan.GetListe().GetPremier(); n; n = n->Suivant())
        if (n->valeur && n->valeur->GetType() == NCGammeElement::TYPE_GAMME) plans.push_back(n->valeur->GetNom());
    return plans;
}

bool EcritBatchUtilisateur(CUser& utilisateur, const std::vector<CString>& plans)
{
    utilisateur.CreeRepertoireBatch();
    const CString batch = utilisateur.GetCheminBatch();
    if (batch.IsEmpty()) return false;
    if (plans.empty()) {
        FichiersBatch::Supprime(batch);
        // Judged by the file's absence, so having nothing to remove is a success.
        return !FichiersBatch::Existe(batch);
    }
    NCGamme gamme;
    for (const CString& plan : plans) {
        NCGammeElement* element = gamme.CreerElement(NCGammeElement::TYPE_GAMME);
        if (!element) return false;
        element->SetNom(plan);
        gamme.AjouteElement(element);
    }
    CString temporaire;
    // The process id keeps two processes from writing the same temporary file.
    temporaire.Format("%s.%d.nouveau", batch.c_str(), int(::getpid()));
    // A failed save skips the rename, so the old batch is replaced only by a completely saved one.
    if (gamme.SauveSous(temporaire) != 0 ||
        std::rename(CheminHote(temporaire).c_str(), CheminHote(batch).c_str()) != 0) {
        FichiersBatch::Supprime(temporaire);
        return false;
    }
    return true;
}
