/*
 * Lists the plan's parts, fixtures and stocks, and on OK points the edited element at the chosen
 * one. OnInitDialog() and GetCandidat() walk the plan with the same iterator and the same
 * EstCandidat() filter, which lets a list row be turned back into a plan element. Derived dialogs
 * plug in their texts, and their own data before or after the reference is stored.
 */
#include "ui/simulation/CFctReferenceDlg.h"

#include "plan/elements/NCGammeReference.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CListBox.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

bool EstCandidat(int type)
{
    return type == NCGammeElement::TYPE_PIECE || type == NCGammeElement::TYPE_BRIDE ||
           type == NCGammeElement::TYPE_BRUT;
}

} // namespace

IMPLEMENT_DYNAMIC(CFctReferenceDlg, CDialog)

CFctReferenceDlg::CFctReferenceDlg(UINT modele, int listeId, NCGamme* gamme, int position, CWnd* pParent)
    : CDialog(modele, pParent), m_pGamme(gamme), m_nListe(listeId)
{
    // Null when there is no plan or the element found is not a reference; OnOK() then closes
    // without storing anything.
    m_pElement = gamme ? dynamic_cast<NCGammeReference*>(gamme->GetElementPosition(position)) : nullptr;
}

CListBox* CFctReferenceDlg::GetListe() const { return dynamic_cast<CListBox*>(GetDlgItem(m_nListe)); }

NCGammeElement* CFctReferenceDlg::GetCandidat(const NCGamme& gamme, int n)
{
    if (n < 0) return nullptr;
    for (NCIterateurGamme it(gamme, false); !it.EstFini(); it.Suivant())
        if (EstCandidat(it.GetType()) && n-- == 0) return it.GetElement();
    return nullptr;
}

BOOL CFctReferenceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this);
    EcritTextesDialogue();
    CListBox* liste = GetListe();
    if (liste && m_pGamme) {
        for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant()) {
            if (!EstCandidat(it.GetType())) continue;
            // Rows must stay in plan order, since OnOK() passes the row index to GetCandidat().
            const int i = liste->AddString(it.GetNom());
            if (m_pElement && it.GetNumero() == m_pElement->GetPosition()) liste->SetCurSel(i);
        }
        if (liste->GetCurSel() < 0 && liste->GetCount() > 0) liste->SetCurSel(0);
    }
    return TRUE;
}

void CFctReferenceDlg::OnOK()
{
    CListBox* liste = GetListe();
    const int choix = liste ? liste->GetCurSel() : -1;
    if (m_pElement && choix < 0) {
        m_pElement->SetNom(
            GetMessage(9, MsgArmoire::GROUPE, MsgArmoire::RUBRIQUE_AUCUN_ELEMENT, MsgArmoire::AUCUN_ELEMENT));
    } else if (m_pElement) {
        AvantReference();
        if (NCGammeElement* cible = m_pGamme ? GetCandidat(*m_pGamme, choix) : nullptr) {
            m_pElement->SetReference(m_pGamme->GetNumeroElement(cible));
            m_pElement->SetNom(cible->GetNom());
        }
        ApresReference();
        GetServicesVues().RafraichitArbresGamme(false);
    }
    CDialog::OnOK();
}
