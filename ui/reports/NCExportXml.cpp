/*
 * Writes the report of the current plan as a folder of XML pages, each with its XSL model.
 * ExporteXml makes its checks, copies the models into a work folder and builds the report there.
 * ChoisitModeles reduces and renumbers the copied files, then EcritPages fills them and lists the
 * pages made, and that list feeds the index. The steps find each other's files by the numbered
 * names Mod and Pag, so their order matters. The work folder takes the report's place at the very
 * end.
 */
#include "ui/reports/NCExportXml.h"

#include <vector>

#include <memory>

#include "core/containers/NCListeDEvolue.h"
#include "core/files/UtilitairesTexte.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"
#include "services/documents/IndexPages.h"
#include "services/documents/NomFichier.h"
#include "services/filesystem/NCFileSystem.h"
#include "ui/reports/NCFileXsl.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/reports/NCVariablesRapport.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// A folder in its stored form with its final backslash; empty stays empty.
CString Dossier(CString dossier) { return NCFileSystem::NormaliseRepertoire(dossier); }

// No separator is added, so the folder must end with a backslash: "D:\out\", "Mod", 3 and ".xsl"
// give "D:\out\Mod3.xsl".
CString Nom(const CString& dossier, const char* prefixe, int k, const char* extension)
{
    CString t;
    t.Format("%s%s%d%s", LPCTSTR(dossier), prefixe, k, extension);
    return t;
}

// Tells whether a file can be used by reading it; the lines read are dropped.
bool Lisible(const CString& chemin)
{
    NCListeDEvolue<CString> lignes;
    return lignes.Lit(chemin);
}

typedef std::vector<std::shared_ptr<NCFileXsl>> ModelesChoisis;

// The chosen models kept and renumbered in the order of the chosen names; the others go.
// Each model is read once; the chosen ones come back read, in their new order (a model
// whose page name is chosen twice comes twice).
ModelesChoisis ChoisitModeles(const CString& p, const NCListeTabFixe<CString>& choix)
{
    ModelesChoisis gardes;
    // The numbering must be unbroken: with Mod1, Mod2 and Mod4 the loop ends at the missing 3.
    for (int k = 1; Lisible(Nom(p, "Mod", k, ".xsl")); ++k) {
        auto modele = std::make_shared<NCFileXsl>();
        modele->SetNomFichier(Nom(p, "Mod", k, ".xsl"));
        modele->Charge();
        NCFileXml page;
        page.SetNomFichier(Nom(p, "Pag", k, ".xml"));
        if (modele->IsPageChoisie(choix)) {
            const int kept = int(gardes.size()) + 1;
            modele->Renomme(Nom(p, "fMod", kept, ".xsl"));
            // The object takes the new name too, since the copy made further down starts from it.
            modele->SetNomFichier(Nom(p, "fMod", kept, ".xsl"));
            page.Renomme(Nom(p, "fPag", kept, ".xml"));
            gardes.push_back(modele);
        } else {
            modele->SupprimeFichier();
            page.SupprimeFichier();
        }
    }
    auto& noms = const_cast<NCListeTabFixe<CString>&>(choix);
    ModelesChoisis ordre;
    // With models A, B, C and the choice C, A: A is now fMod1 and C fMod2; C is copied to tmp_Mod1
    // and A to tmp_Mod2, which end as Mod1 and Mod2. These are copies, not renames, because a name
    // chosen twice needs its files twice.
    for (UINT c = 0; c < noms.GetNombre(); ++c)
        for (size_t j = 0; j < gardes.size(); ++j) {
            if (gardes[j]->GetNomPage() != *noms.Element(c)) continue;
            const int t = int(ordre.size()) + 1;
            gardes[j]->CopieVers(Nom(p, "tmp_Mod", t, ".xsl"));
            NCFileXml page;
            page.SetNomFichier(Nom(p, "fPag", int(j) + 1, ".xml"));
            page.CopieVers(Nom(p, "tmp_Pag", t, ".xml"));
            ordre.push_back(gardes[j]);
        }
    for (size_t j = 1; j <= gardes.size(); ++j) {
        NCFileSystem().SupprimeFichier(Nom(p, "fMod", int(j), ".xsl"));
        NCFileSystem().SupprimeFichier(Nom(p, "fPag", int(j), ".xml"));
    }
    for (size_t t = 1; t <= ordre.size(); ++t) {
        NCFileSystem().RenommeFichier(Nom(p, "tmp_Mod", int(t), ".xsl"), Nom(p, "Mod", int(t), ".xsl"));
        NCFileSystem().RenommeFichier(Nom(p, "tmp_Pag", int(t), ".xml"), Nom(p, "Pag", int(t), ".xml"));
    }
    return ordre;
}

// Every page of every model, follow-on pages included; then the page numbers.
void EcritPages(const CString& p, const ModelesChoisis& modeles, NCImagesRapport& images, int machine, int canal,
                NCListeTabFixe<NomFichier>& pages)
{
    int total = 0;
    NCContexteRapport contexte(GetGammeCourante(), images, machine, canal);
    for (size_t rang = 0; rang < modeles.size(); ++rang) {
        const int k = int(rang) + 1;
        const CString fichierModele = Nom(p, "Mod", k, ".xsl");
        const CString fichierPage = Nom(p, "Pag", k, ".xml");
        NCFileXsl& modele = *modeles[rang];
        // The object still bears its fMod name and may stand twice in the list, so it is pointed
        // at the file of this rank before use.
        modele.SetNomFichier(fichierModele);
        NCListeXslVariables variables(100);
        modele.ListeVariables(variables);
        const int suivantes = modele.CalculeVariables(variables, contexte);
        // The model's own page plus its follow-on pages: two models with 0 and 2 follow-on pages
        // make a total of 4.
        total += 1 + suivantes;
        modele.CreePagesSuivantes(fichierPage, fichierModele, suivantes);
        modele.LitNomPage();
        for (int j = 0; j <= suivantes; ++j) {
            CString page = fichierPage, modeleSuivant = fichierModele;
            // The first page keeps the plain name and the follow-on pages count from 2: model 2
            // gives Pag2.xml, then Pag2_2.xml and Pag2_3.xml.
            if (j > 0) {
                page.Format("%sPag%d_%d.xml", LPCTSTR(p), k, j + 1);
                modeleSuivant.Format("%sMod%d_%d.xsl", LPCTSTR(p), k, j + 1);
            }
            *pages.AjouteElement() = NomFichier(page, modeleSuivant, modele.GetNomPage());
            NCFileXml document;
            document.SetNomFichier(page);
            document.EcritPage(variables, j);
        }
    }
    // The total is known only after the last model, so the page numbers cannot be written inside
    // the loop.
    NCFileXml::EcritNumerosDePage(pages, total);
}

// The result is false in each case, so a check can give its reason and leave in one statement. A
// null erreur only loses the text.
bool Echec(CString* erreur, const CString& raison)
{
    if (erreur) *erreur = raison;
    return false;
}

} // namespace

CString DossierRapport(const CString& destination)
{
    NCGamme* gamme = GetGammeCourante();
    CString plan = gamme ? gamme->GetNomFichier() : CString();
    plan.Replace('/', '\\');
    CString nom = ExtraitNomFichier(plan);
    // The last four characters are taken for the extension: "part1.xyz" gives "part1". The length
    // is kept from going below 0.
    nom = nom.Left(nom.GetLength() > 4 ? nom.GetLength() - 4 : 0);
    return Dossier(destination) + nom + "\\";
}

bool ExporteXml(const CString& modelesDossier, const CString& destinationDossier, const NCListeTabFixe<CString>& choix,
                NCImagesRapport& images, int machine, int canal, CString* erreur)
{
    if (erreur) erreur->Empty();
    NCGamme* gamme = GetGammeCourante();
    if (!gamme)
        return Echec(erreur, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                        MsgErreursFenetres::AUCUNE_GAMME_OUVERTE));
    // The records and the plan must stay as they are while the report reads them.
    if (gamme->GetThreadSimulation())
        return Echec(erreur, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                        MsgErreursFenetres::SIMULATION_COURS_ARRETEZ_AVANT));
    const CString dossierModeles = Dossier(modelesDossier);
    const CString destination = Dossier(destinationDossier);
    NCFileSystem fs;
    if (!fs.IsRepertoire(dossierModeles))
        return Echec(erreur, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                        MsgErreursFenetres::MODELE_PAGE_NE_PEUT) +
                                 " " + dossierModeles);
    // No folder is no place for a report (not the current folder).
    if (destination.IsEmpty())
        return Echec(erreur, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                        MsgErreursFenetres::DOSSIER_RAPPORT_NE_PEUT));
    const CString p = DossierRapport(destination);
    if (fs.IsRepertoire(p)) {
        const CString question = GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT, 0) + p +
                                 GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                            MsgErreursFenetres::EXISTE_DEJA_REMPLACER) +
                                 "\n" +
                                 GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                            MsgErreursFenetres::TOUT_CONTIENT_SERA_PERDU);
        // A refusal returns false with erreur left empty, which tells it from a failure.
        if (AfxMessageBox(question, MB_YESNO) != IDYES) return false;
    }
    // Built beside its place, then renamed into it.
    const CString chantier = p.Left(p.GetLength() - 1) + ".tmp\\";
    // A work folder left from before must go first: an old Mod4.xsl in it could be read as one of
    // the models.
    if (fs.IsRepertoire(chantier)) fs.SupprimeRepertoire(chantier, true);
    if (!fs.CreeArborescence(chantier) || !fs.IsRepertoire(chantier))
        return Echec(erreur, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                        MsgErreursFenetres::DOSSIER_RAPPORT_NE_PEUT) +
                                 " " + p);
    if (!fs.CopieFichiers(dossierModeles + "*.*", chantier, false, NCFileSystem::MasqueFichiers)) {
        // From here on a failure that ends the export removes the work folder; a report already in
        // place is not touched before the swap at the end.
        fs.SupprimeRepertoire(chantier, true);
        return Echec(erreur, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                        MsgErreursFenetres::MODELE_PAGE_NE_PEUT) +
                                 " " + dossierModeles);
    }
    // The choice comes before the pages, because EcritPages finds its files by the rank in this
    // list.
    const ModelesChoisis modeles = ChoisitModeles(chantier, choix);
    NCListeTabFixe<NomFichier> pages(100);
    EcritPages(chantier, modeles, images, machine, canal, pages);

    NCListeDEvolue<CString> controle;
    controle.SetNomFichier(chantier + "ShoplaneControl.htm");
    // The control page is optional: its index is updated only if the models brought the file.
    if (Lisible(controle.GetNomFichier())) MetAJourIndexPages(controle, pages);
    NCListeDEvolue<CString> visu;
    // Also optional: the page is read under one name, written under the other, and the first file
    // is then deleted.
    if (visu.Lit(chantier + "ShoplaneVisu.htm")) {
        visu.Ecrit(chantier + "NCLaunch.htm");
        fs.SupprimeFichier(chantier + "ShoplaneVisu.htm");
    }
    images.CopieImages(chantier);

    // The old report goes only now, with the new one complete. If it cannot be deleted, the rename
    // is not tried; if there was none, only the rename is done.
    if ((fs.IsRepertoire(p) && !fs.SupprimeRepertoire(p, true)) || !fs.RenommeRepertoire(chantier, p)) {
        fs.SupprimeRepertoire(chantier, true);
        return Echec(erreur, GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                                        MsgErreursFenetres::DOSSIER_RAPPORT_NE_PEUT) +
                                 " " + p);
    }
    return true;
}
