// Report page models read as text: the page marker, the variable references and their
// indices, the imported pictures; then the pages written from the variables found, with
// values enough for follow-on pages, and read back for their page numbers.
#include "fuzz/OutilsFuzz.h"
#include "platform/win32/WinFile.h"
#include "services/documents/NomFichier.h"
#include "ui/reports/NCFileXsl.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/reports/NCVariablesRapport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("modele", donnees, taille, ".xsl");
    if (chemin.empty()) return 0;
    NCFileXsl modele;
    modele.SetNomFichier(CheminWindows(chemin.c_str()));
    if (!modele.Charge()) return 0;
    modele.LitNomPage();
    NCListeXslVariables variables;
    modele.ListeVariables(variables);
    NCImagesRapport images;
    modele.MarqueImages(images);
    int somme = modele.GetIndiceMax("NCOutilNom") + modele.CompteLignes("<xsl");
    modele.CalculeVariables(variables, images, 0, 0);
    for (UINT i = 0; i < variables.GetNombre() && i < 50; ++i)
        for (int k = 0; k < 7; ++k) variables.Element(i)->AjouteValeur("a&<b>%s");

    // Pages written from them, and the input itself read back as a page.
    const std::string page = FichierEntree("page", donnees, 0, ".xml");
    NCFileXml document;
    document.SetNomFichier(CheminWindows(page.c_str()));
    for (int p = 0; p < 3; ++p) document.EcritPage(variables, p);
    NCListeTabFixe<NomFichier> pages;
    *pages.AjouteElement() = NomFichier(CheminWindows(page.c_str()), "", modele.GetNomPage());
    *pages.AjouteElement() = NomFichier(CheminWindows(chemin.c_str()), "", "");
    NCFileXml::EcritNumerosDePage(pages, 2);
    return somme & 0;
}
