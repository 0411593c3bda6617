/*
 * Shows a file, or lines added one at a time, in a rich edit control and prints what it holds.
 * Charge and Vide replace the contents, while the format kept by SetFormat applies only to lines
 * that AjouteLigne adds later. Imprime reads the lines back from the control and sends them out
 * under the heading set by the constructor or by Charge.
 */
#include "ui/controls/NCRichEditView.h"

#include <algorithm>
#include <cstdio>

#include "plan/current/NCGammeSelection.h"
#include "platform/mfc/CStringList.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/FonctionsChemin.h"
#include "services/printing/ImpressionListes.h"
#include "ui/programs/DessinLignes.h"
#include "ui/programs/NCFenetreTexte.h"
#include "ui/ressources/IdentifiantsCommandes.h"

IMPLEMENT_DYNCREATE(NCRichEditView, CRichEditCtrl)

BEGIN_MESSAGE_MAP(NCRichEditView, CRichEditCtrl)
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_TEXTE_IMPRIME, OnImprime)
END_MESSAGE_MAP()

NCRichEditView::NCRichEditView()
{
    const NCPolicePreferee police = NCPolicePreferee::Lit();
    m_nTaille = police.taille;
    m_sPolice = police.nom;
    m_sEntete = CatalogueMessages.GetMessage(18, 1, 0, 0) + " : test d'impression";
}

void NCRichEditView::SetLargeurLigne(int twips) { SetLargeurCible(twips); }

void NCRichEditView::SetTabulation(int twips, bool applique)
{
    m_nTabulation = twips;
    // With applique false the width is only remembered; the next Charge puts it into effect.
    if (applique) CRichEditCtrl::SetTabulation(twips);
}

void NCRichEditView::Vide()
{
    SetReadOnly(TRUE);
    StreamInTexte("");
    // Colour and styles go back to plain, but the size and font of added lines are kept.
    m_couleur = 0;
    m_bGras = m_bSouligne = m_bItalique = false;
}

bool NCRichEditView::Charge(const char* chemin)
{
    // Both early returns leave the text on show and the heading untouched.
    if (!FichierLisible(chemin)) return false;
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    CString contenu;
    char tampon[65536];
    // The byte count is passed on, as the buffer has no terminating zero.
    for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) contenu += CString(tampon, int(n));
    std::fclose(f);
    m_sNomDocument = chemin;
    if (ExtensionFichier(chemin, true) == "rtf")
        StreamInRtf(contenu);
    else
        StreamInTexte(contenu);
    // The heading names the file of the current plan, not the file just loaded; with no plan or no
    // file name it is the catalogue text alone.
    NCGamme* gamme = GetGammeCourante();
    const CString nom = gamme ? NomFichierDuChemin(gamme->GetNomFichier()) : CString();
    m_sEntete = CatalogueMessages.GetMessage(18, 1, 0, 0) + (nom.IsEmpty() ? CString() : " : " + nom);
    CRichEditCtrl::SetTabulation(m_nTabulation);
    return true;
}

void NCRichEditView::AppliquePolice() { SetPolice(NCPolicePreferee::Lit().nom); }

void NCRichEditView::AjouteTexte(const CString& texte)
{
    CRichEditCtrl::AjouteTexte(texte, 0, 0, false, false, false, "");
}

void NCRichEditView::AjouteLigne(const CString& texte, bool nouvelleLigne)
{
    // The break goes before the text, so the last line never ends in an empty one; pass false for
    // the first line.
    if (nouvelleLigne)
        CRichEditCtrl::AjouteTexte("\n", m_couleur, m_nTaille, m_bGras, m_bItalique, m_bSouligne, m_sPolice);
    CRichEditCtrl::AjouteTexte(texte, m_couleur, m_nTaille, m_bGras, m_bItalique, m_bSouligne, m_sPolice);
}

void NCRichEditView::SetFormat(COLORREF couleur, int taille, bool gras, bool italique, bool souligne)
{
    m_couleur = couleur;
    m_nTaille = taille;
    m_bGras = gras;
    m_bItalique = italique;
    m_bSouligne = souligne;
}

bool NCRichEditView::Imprime(const CString& nom, bool numeros, bool dialogue)
{
    m_bNumeros = numeros;
    m_sNomDocument = nom;
    CStringList lignes;
    for (int i = 0, n = GetLineCount(); i < n; ++i) lignes.AddTail(GetLine(i));
    return ImprimeListe(lignes, m_sEntete, m_bNumeros, dialogue, true);
}

void NCRichEditView::RetourDebut() { DefileVersLigne(0); }

int NCRichEditView::DefileVersLigne(int ligne)
{
    const int n = std::clamp(ligne, 0, std::max(0, GetLineCount() - 1));
    LineScroll(n - GetFirstVisibleLine());
    return n;
}

// The search includes the line premiere itself, so to go on after a match pass its number plus 1.
int NCRichEditView::ChercheLigne(const CString& texte, int premiere) const
{
    for (int i = std::max(0, premiere), n = GetLineCount(); i < n; ++i)
        if (GetLine(i).Find(texte) >= 0) return i;
    return -1;
}

void NCRichEditView::OnRButtonDown(UINT, CPoint point)
{
    if (m_bMenuActif) NCFenetreTexte::OffreImpression(this, point);
}
