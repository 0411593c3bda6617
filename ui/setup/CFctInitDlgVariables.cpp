/*
 * Shows the controller's start variables as rows of text and turns the rows back into typed
 * values. LitEnvironnement fills the grid from the sheet's environment, and EcritEnvironnement
 * rebuilds that list from the grid. In between, new, deleted and edited rows live in the grid
 * alone, so the environment changes only when EcritEnvironnement runs.
 */
#include "ui/setup/CFctInitDlgVariables.h"

#include <cmath>
#include <cstdlib>

#include "machine/running/NCMachineEnviron.h"
#include "machine/values/CValeur.h"
#include "services/messages/CMessage.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctInitDlgVariables, CPropertyPage)

BEGIN_MESSAGE_MAP(CFctInitDlgVariables, CPropertyPage)
ON_BN_CLICKED(CFctInitDlgVariables::IDC_NOUVELLE, OnNouvelle)
ON_BN_CLICKED(CFctInitDlgVariables::IDC_SUPPRIME, OnSupprime)
END_MESSAGE_MAP()

CFctInitDlgVariables::CFctInitDlgVariables(CFctInitDlg* feuille) : NCPreTranslatePropertyPage(IDD), m_pFeuille(feuille)
{
}

BOOL CFctInitDlgVariables::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    m_liste.InitStyle(0);
    CRect client;
    m_liste.GetClientRect(client);
    m_liste.InsertColumn(0, "VAR(s)", LVCFMT_LEFT, client.Width() / 2);
    // The second column takes the remainder, so an odd width loses no pixel: 301 gives 150 and
    // 151.
    m_liste.InsertColumn(1, GetMessage(2, MsgVariables::GROUPE, MsgVariables::VARIABLES, 0), LVCFMT_LEFT,
                         client.Width() - client.Width() / 2);
    LitEnvironnement();
    return TRUE;
}

void CFctInitDlgVariables::LitEnvironnement()
{
    m_liste.DeleteAllItems();
    NCMachineEnviron& env = *m_pFeuille->GetEnvironnement();
    for (int i = 0; i < env.GetNbVariables(); ++i) {
        const CValeur* v = env.GetVariable(i);
        if (!v || !v->GetNom()) continue;
        const int ligne = m_liste.InsertItem(m_liste.GetItemCount(), v->GetNom());
        m_liste.SetItemText(ligne, 1, v->Formate());
    }
}

void CFctInitDlgVariables::OnNouvelle()
{
    const int ligne = m_liste.InsertItem(m_liste.GetItemCount(), "");
    m_liste.EditeCellule(ligne, 0);
}

void CFctInitDlgVariables::OnSupprime()
{
    const int ligne = m_liste.GetLigneCourante();
    if (ligne >= 0) m_liste.DeleteItem(ligne);
}

void CFctInitDlgVariables::EcritEnvironnement(NCMachineEnviron& env) const
{
    // Emptied first, so that a deleted or renamed row leaves no old variable behind.
    env.VideVariables();
    for (int i = 0; i < m_liste.GetItemCount(); ++i) {
        CString nom = m_liste.GetItemText(i, 0);
        nom.Trim();
        if (nom.IsEmpty()) continue;
        CString texte = m_liste.GetItemText(i, 1);
        texte.Trim();
        CValeur valeur;
        valeur.SetNom(nom);
        char* fin = nullptr;
        const double nombre = std::strtod(texte.c_str(), &fin);
        // A number must use up the whole text: "12.5" is stored as a number, "12 mm" as a text
        // because strtod stops at the space. The empty test is needed since strtod also ends on
        // the terminator there, which would turn an empty cell into 0 instead of an empty text.
        if (!texte.IsEmpty() && fin && *fin == 0)
            // "nan", "inf" or a figure past a double's range would reach the controller and
            // the variable file: 0, as the other fields take a figure that is none.
            valeur.SetValeur(std::isfinite(nombre) ? nombre : 0.0);
        else {
            // A text, without the quotes it may be typed with.
            if (texte.GetLength() >= 2 && texte[0] == '"' && texte[texte.GetLength() - 1] == '"')
                texte = texte.Mid(1, texte.GetLength() - 2);
            valeur.SetValeur(texte.c_str());
        }
        env.SetVariable(valeur);
    }
}
