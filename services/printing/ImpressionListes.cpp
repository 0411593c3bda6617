/*
 * Lays out text lists and pictures on a printer, or in a PDF file when no printer hook is
 * installed. ImprimeFichierTexte and ImprimeListeChaines build a CStringList and hand it to
 * ImprimeListe, while ImprimeImage draws its single page itself. Both drawing paths ask the dialog
 * hook first, then take a printer from Imprimante, own it until they return, and from StartDoc on
 * pass their result through FinImpression. The wrapping relies on the printer's own text
 * measurements, so the font has to be selected before CoupeLignes runs.
 */
#include "services/printing/ImpressionListes.h"

#include <algorithm>

#include <cstdlib>
#include <memory>

#include "core/containers/NCListeS.h"
#include "platform/print/ImprimantePdf.h"
#include "platform/print/NCImprimante.h"
#include "services/application/CrochetsApplication.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/paths/CheminsUtilisateur.h"
#include "core/files/NombresTexte.h"
#include "services/paths/OperationsFichier.h"
#include "services/registry/NCRegistre.h"

NCCrochetImprimante CrochetImprimante = nullptr;
NCCrochetDialogueImpression CrochetDialogueImpression = nullptr;

namespace {

// The PDF file of the work folder a print without an installed printer goes to; empty when
// the folder is not there or every name is taken.
CString FichierParDefaut()
{
    const CString dossier = GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL);
    NCFileSystem fs(true);
    if (dossier.IsEmpty() || !fs.IsRepertoire(dossier)) return CString();
    CString chemin = dossier + "impression.pdf";
    // Tries impression.pdf, then impression1.pdf and so on; n is tested only after a name was
    // found taken, so impression10000.pdf is the last one tried. The name is joined straight to
    // the folder, which has to end with a separator.
    for (int n = 1; fs.Existe(chemin); ++n) {
        if (n > 10000) return CString();
        chemin.Format("%simpression%d.pdf", dossier.c_str(), n);
    }
    return chemin;
}

// The printer of a print: the installed one, else a PDF file of the work folder (its path
// in fichier); null when there is none, which the person is told for the PDF file.
NCImprimante* Imprimante(CString& fichier)
{
    fichier.Empty();
    // With a hook the path stays empty, even when the hook gives null; FinImpression takes an
    // empty path as the sign to say nothing.
    if (CrochetImprimante) return CrochetImprimante();
    fichier = FichierParDefaut();
    if (!fichier.IsEmpty()) return new ImprimantePdf(fichier);
    BoiteMessageApplication(GetMessage(1, MsgImprimer::GROUPE, MsgImprimer::RIEN_IMPRIME, 0) + " " +
                                GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL),
                            MB_OK | MB_ICONWARNING);
    return nullptr;
}

// The end of a print: the person reads where a PDF file went, or that it could not be made.
bool FinImpression(bool imprime, const CString& fichier)
{
    if (fichier.IsEmpty()) return imprime;
    if (imprime)
        AfficheMessageEtat(GetMessage(1, MsgImprimer::GROUPE, MsgImprimer::IMPRIME_DANS, 0) + " " + fichier);
    else
        BoiteMessageApplication(GetMessage(1, MsgImprimer::GROUPE, MsgImprimer::RIEN_IMPRIME, 0) + " " + fichier,
                                MB_OK | MB_ICONWARNING);
    return imprime;
}

int Largeur(NCImprimante& imprimante, const char* texte)
{
    int l = 0, h = 0;
    return imprimante.GetTextExtent(texte, l, h) ? l : 0;
}

// The height of a text, 100 when it cannot be measured.
int Hauteur(NCImprimante& imprimante, const char* texte)
{
    int l = 0, h = 0;
    return imprimante.GetTextExtent(texte, l, h) ? h : 100;
}

// Centred 150 below hauteurPage, which ImprimeListe has already reduced by 300: a page 1300 high
// has its number at 1150. The alignment stays on TA_CENTER, so text drawn afterwards must set its
// own.
void NumeroDePage(NCImprimante& imprimante, int page, int largeur, int hauteurPage)
{
    CString numero;
    numero.Format("%d", page);
    imprimante.SetTextAlign(TA_CENTER);
    imprimante.TextOut(largeur / 2, hauteurPage + 150, numero);
}

} // namespace

bool CoupeLigne(CString& ligne, CString& reste, int largeur, NCImprimante& imprimante)
{
    if (Largeur(imprimante, ligne) <= largeur) return false;
    const CString origine = ligne;
    CString coupe = ligne;
    int debutReste = -1;
    // Drops the last word until the text fits. With characters 10 wide and a width of 100, "aa bb
    // cc dd ee" loses "ee" (110 left), then "dd" (80 left), and debutReste is 9: the blank at 8
    // goes to neither part.
    while (Largeur(imprimante, coupe) > largeur) {
        int blanc = coupe.ReverseFind(' ');
        if (blanc < 0) break;
        coupe = coupe.Left(blanc);
        debutReste = blanc + 1;
    }
    if (Largeur(imprimante, coupe) > largeur) {
        // A word wider than the page: as many of its characters as fit, one at least.
        int n = 1;
        while (n < coupe.GetLength() && Largeur(imprimante, coupe.Left(n + 1)) <= largeur) ++n;
        coupe = coupe.Left(n);
        debutReste = n;
    }
    ligne = coupe;
    reste = origine.Mid(debutReste);
    return true;
}

int CoupeLignes(CStringList& liste, int largeur, NCImprimante& imprimante)
{
    CStringList nouvelles;
    int ajoutees = 0;
    for (POSITION p = liste.GetHeadPosition(); p;) {
        CString ligne = liste.GetNext(p);
        CString reste;
        while (CoupeLigne(ligne, reste, largeur, imprimante)) {
            nouvelles.AddTail(ligne);
            ++ajoutees;
            ligne = reste;
        }
        nouvelles.AddTail(ligne);
    }
    liste.RemoveAll();
    liste.AddTail(&nouvelles);
    return ajoutees;
}

bool ImprimeListe(CStringList& liste, const char* titre, bool numeros, bool dialogue, bool policeRegistre)
{
    if (dialogue && CrochetDialogueImpression && !CrochetDialogueImpression()) return false;
    CString fichier;
    std::unique_ptr<NCImprimante> imprimante(Imprimante(fichier));
    if (!imprimante) return false;
    NCImprimante& dc = *imprimante;
    if (!dc.StartDoc("_print test")) return FinImpression(false, fichier);
    const int largeur = dc.GetDeviceCaps(HORZRES);
    const int hauteurPage = dc.GetDeviceCaps(VERTRES) - 300;
    // Must come before any measuring, since line heights and wrapping depend on the selected font.
    // A SIZE of 12 asks for a height of 120, and a longer FONT name is cut to 31 characters.
    if (policeRegistre) {
        CString taille = RegistreProgramme.LitValeur("SIZE", GetCleRegistre(), HKEY_CURRENT_USER);
        CString police = RegistreProgramme.LitValeur("FONT", GetCleRegistre(), HKEY_CURRENT_USER);
        dc.SelectFont(police.Left(31), 10 * int(EntierTexte(taille)));
    }
    CoupeLignes(liste, largeur - 150, dc);

    CString t(titre);
    dc.StartPage();
    int page = 1, n = 0, y = 0, bas = 0;
    for (POSITION p = liste.GetHeadPosition(); p;) {
        const CString& ligne = liste.GetNext(p);
        const int h = Hauteur(dc, ligne);
        bas = y + h;
        // bas is where this line would end. Without numbers a page is full once bas reaches
        // hauteurPage, with numbers 200 sooner to keep room above the number: for a hauteurPage of
        // 1000 the limits are 1000 and 800.
        if (bas >= hauteurPage && !numeros) {
            dc.EndPage();
            dc.StartPage();
            n = 0;
            ++page;
            y = 0;
        }
        if (bas >= hauteurPage - 200 && numeros) {
            NumeroDePage(dc, page, largeur, hauteurPage);
            dc.EndPage();
            dc.StartPage();
            n = 0;
            ++page;
            y = 0;
        }
        // n is 0 only at the top of a page. Three line heights are skipped there even without a
        // title, so the text starts at the same place either way.
        if (n == 0) {
            if (!t.IsEmpty()) {
                dc.SetTextAlign(TA_CENTER);
                dc.TextOut(largeur / 2, y + 150, t);
            }
            n = 3;
            y += 3 * h;
        }
        dc.SetTextAlign(TA_LEFT);
        dc.TextOut(75, y + 150, ligne);
        ++n;
        y += h;
    }
    // No page break has numbered the last page yet. For an empty list bas is still 0, so its one
    // blank page gets number 1.
    if (numeros && bas < hauteurPage) NumeroDePage(dc, page, largeur, hauteurPage);
    dc.SelectDefaultFont();
    dc.EndPage();
    return FinImpression(dc.EndDoc(), fichier);
}

bool ImprimeImage(const unsigned char* rgb, int largeur, int hauteur, int pas, const char* titre, bool dialogue)
{
    // A row may be longer than its 3 bytes per pixel, as padding, but not shorter, or the pixels
    // of one row would run into the next.
    if (!rgb || largeur <= 0 || hauteur <= 0 || pas < 3 * largeur) return false;
    if (dialogue && CrochetDialogueImpression && !CrochetDialogueImpression()) return false;
    CString fichier;
    std::unique_ptr<NCImprimante> imprimante(Imprimante(fichier));
    if (!imprimante) return false;
    NCImprimante& dc = *imprimante;
    if (!dc.StartDoc(titre && *titre ? titre : "_print test")) return FinImpression(false, fichier);
    const int page = dc.GetDeviceCaps(HORZRES), pageHaut = dc.GetDeviceCaps(VERTRES);
    dc.StartPage();
    int haut = 150;
    if (titre && *titre) {
        dc.SetTextAlign(TA_CENTER);
        dc.TextOut(page / 2, haut, titre);
        dc.SetTextAlign(TA_LEFT);
        haut += 3 * Hauteur(dc, titre);
    }
    // The picture fitted into the page's margins, its proportions kept.
    const double l = page - 150.0, h = pageHaut - haut - 150.0;
    // The tighter direction decides. On a page of 1000 x 1300 with a title 100 high, haut is 450
    // and the room 850 x 700; a 400 x 200 picture gets min(2.125, 3.5) and is drawn 850 x 425 from
    // x 75.
    const double echelle = std::min(l / largeur, h / hauteur);
    // When the title leaves no room the scale is 0 or less: nothing is drawn and the result is
    // false, but the page and the document are still closed.
    bool ok = echelle > 0;
    if (ok) {
        const int lp = std::max(1, int(largeur * echelle)), hp = std::max(1, int(hauteur * echelle));
        ok = dc.DessineImage((page - lp) / 2, haut, lp, hp, rgb, largeur, hauteur, pas);
    }
    dc.EndPage();
    const bool fini = dc.EndDoc();
    return FinImpression(fini && ok, fichier);
}

bool ImprimeFichierTexte(const char* chemin, const char* titre, bool numeros, bool dialogue, bool policeRegistre)
{
    CStringList liste;
    if (!LitFichierTexte(chemin, &liste)) return false;
    return ImprimeListe(liste, titre, numeros, dialogue, policeRegistre);
}

bool ImprimeListeChaines(NCListeS<CString>* liste, const char* titre, bool numeros, bool dialogue, bool policeRegistre)
{
    if (!liste) return false;
    // ImprimeListe wraps its list in place, so it works on a copy and the caller's lines stay
    // whole.
    CStringList copie;
    for (auto* n = liste->GetPremier(); n; n = n->Suivant()) copie.AddTail(n->valeur);
    return ImprimeListe(copie, titre, numeros, dialogue, policeRegistre);
}
