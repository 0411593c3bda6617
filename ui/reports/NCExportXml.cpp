#include "ui/reports/NCExportXml.h"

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

namespace {

CString M(int a, int b, int c, int d) { return CatalogueMessages.GetMessage(a, b, c, d); }

CString AvecSeparateur(CString dossier)
{
    if (dossier.IsEmpty() || dossier[dossier.GetLength() - 1] != '\\') dossier += '\\';
    return dossier;
}

CString Nom(const CString& dossier, const char* prefixe, int k, const char* extension)
{
    CString t;
    t.Format("%s%s%d%s", LPCTSTR(dossier), prefixe, k, extension);
    return t;
}

bool Lisible(const CString& chemin)
{
    NCListeDEvolue<CString> lignes;
    return lignes.Lit(chemin);
}

// The chosen models kept and renumbered in the order of the chosen names; the others go.
void ChoisitModeles(const CString& p, const NCListeTabFixe<CString>& choix)
{
    int kept = 0;
    for (int k = 1; Lisible(Nom(p, "Mod", k, ".xsl")); ++k) {
        NCFileXsl modele;
        modele.SetNomFichier(Nom(p, "Mod", k, ".xsl"));
        modele.Charge();
        NCFileXml page;
        page.SetNomFichier(Nom(p, "Pag", k, ".xml"));
        if (modele.IsPageChoisie(choix)) {
            ++kept;
            modele.Renomme(Nom(p, "fMod", kept, ".xsl"));
            page.Renomme(Nom(p, "fPag", kept, ".xml"));
        } else {
            modele.SupprimeFichier();
            page.SupprimeFichier();
        }
    }
    auto& noms = const_cast<NCListeTabFixe<CString>&>(choix);
    int t = 0;
    for (UINT c = 0; c < noms.GetNombre(); ++c) {
        for (int j = 1; Lisible(Nom(p, "fMod", j, ".xsl")); ++j) {
            NCFileXsl modele;
            modele.SetNomFichier(Nom(p, "fMod", j, ".xsl"));
            modele.Charge();
            modele.LitNomPage();
            if (modele.GetNomPage() != *noms.Element(c)) continue;
            ++t;
            modele.CopieVers(Nom(p, "tmp_Mod", t, ".xsl"));
            NCFileXml page;
            page.SetNomFichier(Nom(p, "fPag", j, ".xml"));
            page.CopieVers(Nom(p, "tmp_Pag", t, ".xml"));
        }
    }
    for (int j = 1; Lisible(Nom(p, "fMod", j, ".xsl")); ++j) {
        NCFileSystem().SupprimeFichier(Nom(p, "fMod", j, ".xsl"));
        NCFileSystem().SupprimeFichier(Nom(p, "fPag", j, ".xml"));
    }
    for (int j = 1; Lisible(Nom(p, "tmp_Mod", j, ".xsl")); ++j) {
        NCFileSystem().RenommeFichier(Nom(p, "tmp_Mod", j, ".xsl"), Nom(p, "Mod", j, ".xsl"));
        NCFileSystem().RenommeFichier(Nom(p, "tmp_Pag", j, ".xml"), Nom(p, "Pag", j, ".xml"));
    }
}

// Every page of every model, follow-on pages included; then the page numbers.
void EcritPages(const CString& p, NCImagesRapport& images, int machine, int canal, NCListeTabFixe<NomFichier>& pages)
{
    int total = 0;
    NCContexteRapport contexte(GetGammeCourante(), images, machine, canal);
    for (int k = 1; Lisible(Nom(p, "Mod", k, ".xsl")); ++k) {
        const CString fichierModele = Nom(p, "Mod", k, ".xsl");
        const CString fichierPage = Nom(p, "Pag", k, ".xml");
        NCFileXsl modele;
        modele.SetNomFichier(fichierModele);
        modele.Charge();
        NCListeXslVariables variables(100);
        modele.ListeVariables(variables);
        const int suivantes = modele.CalculeVariables(variables, contexte);
        total += 1 + suivantes;
        modele.CreePagesSuivantes(fichierPage, fichierModele, suivantes);
        modele.LitNomPage();
        for (int j = 0; j <= suivantes; ++j) {
            CString page = fichierPage, modeleSuivant = fichierModele;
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
    NCFileXml::EcritNumerosDePage(pages, total);
}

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
    nom = nom.Left(nom.GetLength() > 4 ? nom.GetLength() - 4 : 0);
    return AvecSeparateur(destination) + nom + "\\";
}

bool ExporteXml(const CString& modelesDossier, const CString& destinationDossier, const NCListeTabFixe<CString>& choix,
                NCImagesRapport& images, int machine, int canal, CString* erreur)
{
    if (erreur) erreur->Empty();
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return Echec(erreur, M(3, 11, 8, 4));
    // The records and the plan must stay as they are while the report reads them.
    if (gamme->GetThreadSimulation()) return Echec(erreur, M(3, 11, 8, 5));
    const CString modeles = AvecSeparateur(modelesDossier);
    const CString destination = AvecSeparateur(destinationDossier);
    const CString p = DossierRapport(destination);
    NCFileSystem fs;
    if (!fs.IsRepertoire(modeles)) return Echec(erreur, M(3, 11, 8, 7) + " " + modeles);
    if (fs.IsRepertoire(p)) {
        const CString question = M(3, 11, 8, 0) + p + M(3, 11, 8, 1) + "\n" + M(3, 11, 8, 3);
        if (AfxMessageBox(question, MB_YESNO) != IDYES) return false;
    }
    // Built beside its place, then renamed into it.
    const CString chantier = p.Left(p.GetLength() - 1) + ".tmp\\";
    if (fs.IsRepertoire(chantier)) fs.SupprimeRepertoire(chantier, true);
    if (!fs.CreeArborescence(chantier) || !fs.IsRepertoire(chantier)) return Echec(erreur, M(3, 11, 8, 6) + " " + p);
    if (!fs.CopieFichiers(modeles + "*.*", chantier, false, NCFileSystem::MasqueFichiers)) {
        fs.SupprimeRepertoire(chantier, true);
        return Echec(erreur, M(3, 11, 8, 7) + " " + modeles);
    }
    ChoisitModeles(chantier, choix);
    NCListeTabFixe<NomFichier> pages(100);
    EcritPages(chantier, images, machine, canal, pages);

    NCListeDEvolue<CString> controle;
    controle.SetNomFichier(chantier + "ShoplaneControl.htm");
    if (Lisible(controle.GetNomFichier())) MetAJourIndexPages(controle, pages);
    NCListeDEvolue<CString> visu;
    if (visu.Lit(chantier + "ShoplaneVisu.htm")) {
        visu.Ecrit(chantier + "NCLaunch.htm");
        fs.SupprimeFichier(chantier + "ShoplaneVisu.htm");
    }
    images.CopieImages(chantier);

    if ((fs.IsRepertoire(p) && !fs.SupprimeRepertoire(p, true)) || !fs.RenommeRepertoire(chantier, p)) {
        fs.SupprimeRepertoire(chantier, true);
        return Echec(erreur, M(3, 11, 8, 6) + " " + p);
    }
    return true;
}
