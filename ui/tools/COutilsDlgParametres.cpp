/*
 * Edits the number, pot, reference, phase, feed, colour, lengths and break volume of the selected
 * tool and its assembly. Edits arrive through OnCommand, spin clicks through OnNotify and a chosen
 * colour through WindowProc; Courants first fetches the tool and assembly from the host. m_pOutil
 * and m_pElement are thus good for the event in hand and are looked up again at the next. Both
 * length fields and both spins end in DecaleJauge, which works on shifts and not on absolute
 * lengths.
 */
#include "ui/tools/COutilsDlgParametres.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/colours/NCCouleur.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/NCChoixCouleur.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

float LitChamp(const CWnd& page, int id)
{
    CString texte;
    page.GetDlgItemText(id, texte);
    return LitReelSaisi(texte);
}

} // namespace

BOOL COutilsDlgParametres::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this,
                {{2078, 2, MsgParametres::GROUPE, MsgParametres::ASSEMBLAGE, MsgParametres::LONGUEUR_SOUS_BROCHE},
                 {2079, 2, MsgParametres::GROUPE, MsgParametres::ASSEMBLAGE, MsgParametres::LONGUEUR_SOUS_ATTACHEMENT},
                 {2082, 2, MsgParametres::GROUPE, MsgParametres::ASSEMBLAGE, MsgParametres::PAS},
                 {IDC_BLOQUE, 2, MsgParametres::GROUPE, MsgParametres::ASSEMBLAGE, MsgParametres::BLOQUER},
                 {1856, 2, MsgForme::GROUPE, MsgForme::VOLUME_RUPTURE_MM3, 0}});
    // The step of one spin click until the user types another; OnNotify reads it from the field
    // each time.
    SetDlgItemText(IDC_PAS, "10");
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_BROCHE)))
        spin->SetBuddy(GetDlgItem(IDC_LONG_BROCHE));
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_ATTACHEMENT)))
        spin->SetBuddy(GetDlgItem(IDC_LONG_ATTACHEMENT));
    InitialiseCommun();
    CocheControle(*this, IDC_BLOQUE, false);
    SetDlgItemText(IDC_LONG_BROCHE, "0");
    return TRUE;
}

void COutilsDlgParametres::InitialiseCommun()
{
    // The test lets this method run again without subclassing the same window twice.
    if (!m_temoin.GetSafeHwnd()) m_temoin.SubclassDlgItem(IDC_TEMOIN, this);
    EcritTextes(*this, {{3127, 2, MsgParametres::GROUPE, MsgParametres::GENERAL, 0},
                        {3130, 2, MsgParametres::GROUPE, MsgParametres::GENERAL, MsgParametres::NUMERO_APPEL},
                        {3131, 2, MsgParametres::GROUPE, MsgParametres::GENERAL, MsgParametres::NUMERO_POSTE},
                        {3132, 2, MsgParametres::GROUPE, MsgParametres::GENERAL, MsgParametres::REFERENCE},
                        {1131, 2, MsgParametres::GROUPE, MsgParametres::PHASE, 0},
                        {1205, 2, MsgParametres::GROUPE, MsgParametres::COULEUR_USINAGE, 0},
                        {1213, 2, MsgParametres::GROUPE, MsgParametres::DEFAUT, 0},
                        {2983, 2, MsgParametres::GROUPE, MsgParametres::ASSEMBLAGE, 0},
                        {2982, 2, MsgParametres::GROUPE, MsgParametres::RUPTURE, 0},
                        {2076, 2, MsgParametres::GROUPE, MsgParametres::AVANCE_MAXIMALE_MM_MIN, 0}});
    if (CComboBox* phase = ListeControle(*this, IDC_PHASE)) {
        phase->ResetContent();
        for (int c = 1; c <= 3; ++c) phase->AddString(GetMessage(2, MsgParametres::GROUPE, MsgParametres::PHASE, c));
    }
    COutilsDlg* hote = GetHote();
    NCOutilLibElement* element = hote ? hote->GetElementCourant() : nullptr;
    // With no assembly selected the colour starts from palette entry 15, the default of a tool
    // numbered 0.
    m_couleur = element ? element->GetCouleurUsinage().GetCouleurBase().GetPacked()
                        : NCCouleur::CouleurPalette(15).GetCouleurBase().GetPacked();
    CocheControle(*this, IDC_COULEUR_DEFAUT, element && m_couleur == CouleurDefaut(*element));
}

// Must return true before m_pOutil or m_pElement is used: a missing host or selection leaves one
// or both null.
bool COutilsDlgParametres::Courants()
{
    COutilsDlg* hote = GetHote();
    m_pOutil = hote ? hote->GetOutilCourant() : nullptr;
    m_pElement = hote ? hote->GetElementCourant() : nullptr;
    return m_pOutil && m_pElement;
}

COLORREF COutilsDlgParametres::CouleurDefaut(const NCOutilLibElement& element)
{
    const NCOutil* outil = element.GetOutil();
    const unsigned int numero = outil ? outil->GetNum() : 0;
    // The default colour follows the last digit of the tool number: number 27 gives 15 + 7, entry
    // 22, and number 7 shares it.
    return NCCouleur::CouleurPalette(int(15 + numero % 10)).GetCouleurBase().GetPacked();
}

void COutilsDlgParametres::SelectionnePhase(int type)
{
    if (type < 0 || type > 2) return;
    CComboBox* phase = ListeControle(*this, IDC_PHASE);
    if (!phase) return;
    // Looked up by text, not by position, so the order of the rows does not matter. The search
    // needs a row that begins with text 6, 7 or 8 of MsgForme for types 0 to 2; if there is none,
    // the selection stays as it was.
    const int i = phase->FindString(-1, GetMessage(2, MsgForme::GROUPE, 6 + type, 0));
    if (i >= 0) phase->SetCurSel(i);
}

void COutilsDlgParametres::MetAJourLongueurs()
{
    if (!m_pElement) return;
    EcritSiDifferent(*this, IDC_LONG_BROCHE, TexteReel(m_pElement->GetLongueurSousBroche().z));
    EcritSiDifferent(*this, IDC_LONG_ATTACHEMENT, TexteReel(m_pElement->GetLongueurSortie()));
    ActiveControles(*this, {IDC_LONG_BROCHE, IDC_LONG_ATTACHEMENT}, true);
}

void COutilsDlgParametres::MetAJourCouleur(bool temoin)
{
    if (!m_pElement) return;
    m_couleur = m_pElement->GetCouleurUsinage().GetCouleurBase().GetPacked();
    // Whether the colour is the default is worked out by comparing it with the one for the tool's
    // number, so a chosen colour equal to that one also shows as default.
    const bool defaut = m_couleur == CouleurDefaut(*m_pElement);
    CocheControle(*this, IDC_COULEUR_DEFAUT, defaut);
    CocheControle(*this, IDC_COULEUR_PROPRE, !defaut);
    ActiveControle(*this, IDC_PUIT, !defaut);
    if (CWnd* puit = GetDlgItem(IDC_PUIT)) puit->Invalidate(TRUE);
    if (temoin && m_temoin.GetSafeHwnd()) m_temoin.SetCouleurFond(CouleurDefaut(*m_pElement));
}

void COutilsDlgParametres::MetAJour()
{
    if (!Courants()) return;
    EcritSiDifferent(*this, IDC_AVANCE, TexteEntier(m_pOutil->GetAvance()));
    SelectionnePhase(m_pOutil->GetTypeTolerance());
    ActiveControle(*this, IDC_BLOQUE, m_pElement->GetAccessoire() != nullptr);
    MetAJourLongueurs();
    EcritSiDifferent(*this, IDC_NUMERO, TexteEntier(int(m_pOutil->GetNum())));
    EcritSiDifferent(*this, IDC_POT, TexteEntier(int(m_pOutil->GetPot())));
    EcritSiDifferent(*this, IDC_REFERENCE, m_pOutil->GetReference());
    MetAJourCouleur(true);
    EcritSiDifferent(*this, IDC_VOLUME, TexteReel(float(m_pElement->GetVolumeRupture())));
    MetAJourHote();
}

// A lighter refresh than MetAJour: number, pot, reference, feed and the default swatch are left
// alone, and the host is not called back.
void COutilsDlgParametres::MetAJourJauges()
{
    if (!Courants()) return;
    SelectionnePhase(m_pOutil->GetTypeTolerance());
    MetAJourLongueurs();
    MetAJourCouleur(false);
    EcritSiDifferent(*this, IDC_VOLUME, TexteReel(float(m_pElement->GetVolumeRupture())));
}

void COutilsDlgParametres::MetAJourHote()
{
    if (COutilsDlg* hote = GetHote()) hote->MetAJourLigne(0);
}

// Adds d to the stored offsets; Courants must have succeeded first. For the spindle length, the
// lock decides which of the two offsets takes the shift. For the attachment length, with the lock,
// an attachment and an accessory, offset 0 gains d and offset 1 loses it, so their sum holds: 5
// and 2 with d = 3 become 8 and -1, still 7.
void COutilsDlgParametres::DecaleJauge(float d, bool attachement)
{
    const bool bloque = IsCoche(*this, IDC_BLOQUE);
    if (!attachement) {
        if (bloque)
            m_pElement->SetDiffAccroche1(m_pElement->GetDiffAccroche1() + d);
        else
            m_pElement->SetDiffAccroche0(m_pElement->GetDiffAccroche0() + d);
    } else if (bloque && m_pElement->GetAttachement() && m_pElement->GetAccessoire()) {
        m_pElement->SetDiffAccroche0(m_pElement->GetDiffAccroche0() + d);
        m_pElement->SetDiffAccroche1(m_pElement->GetDiffAccroche1() - d);
    } else {
        m_pElement->SetDiffAccroche0(m_pElement->GetDiffAccroche0() + d);
    }
    // Offsets first, then the computed length and the placement, then the fields, which read the
    // result.
    m_pElement->CalculeLongueurSousBroche();
    m_pElement->PlaceObjetsGraphiques();
    m_pElement->SetModifie(true);
    MetAJourLongueurs();
}

BOOL COutilsDlgParametres::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    COutilsDlg* hote = GetHote();
    if (code == EN_KILLFOCUS) {
        if (!Courants()) return TRUE;
        CString texte;
        GetDlgItemText(id, texte);
        switch (id) {
        case IDC_NUMERO:
            // atoi gives 0 for an empty or non-numeric text, so clearing the field sets number 0.
            m_pOutil->SetNum(unsigned(std::atoi(texte.c_str())));
            m_pOutil->SetModifie(true);
            // A full refresh, because the default colour depends on the number just set.
            MetAJour();
            return TRUE;
        case IDC_POT:
            m_pOutil->SetPot(unsigned(std::atoi(texte.c_str())));
            m_pOutil->SetModifie(true);
            MetAJour();
            return TRUE;
        case IDC_REFERENCE:
            m_pOutil->SetReference(texte);
            MetAJour();
            return TRUE;
        case IDC_AVANCE:
            // A feed past an int's range is held at its bound (the conversion would be undefined).
            m_pOutil->SetAvance(int(std::clamp(double(LitReelSaisi(texte)), double(INT_MIN), double(INT_MAX))));
            return TRUE;
        case IDC_LONG_BROCHE:
            DecaleJauge(LitReelSaisi(texte) - m_pElement->GetVecteurOutil().z, false);
            if (hote) hote->MetAJourVue(0);
            return TRUE;
        case IDC_LONG_ATTACHEMENT:
            // The field holds a length but a shift is wanted: with 40 current, typing 55 gives d =
            // 15.
            DecaleJauge(LitReelSaisi(texte) - m_pElement->GetLongueurSortie(), true);
            if (hote) hote->MetAJourVue(0);
            return TRUE;
        case IDC_VOLUME: {
            const double v = LitReelSaisi(texte);
            // An equal value does not mark the assembly as modified.
            if (v != m_pElement->GetVolumeRupture()) {
                m_pElement->SetVolumeRupture(v);
                m_pElement->SetModifie(true);
            }
            return TRUE;
        }
        default: break;
        }
    }
    if (code == CBN_SELCHANGE && id == IDC_PHASE) {
        CComboBox* phase = ListeControle(*this, IDC_PHASE);
        CString texte;
        if (phase && phase->GetCurSel() >= 0) phase->GetLBText(phase->GetCurSel(), texte);
        // The reverse of SelectionnePhase: the row's text is compared with texts 6 to 8, and 6 + k
        // gives type k. A text that matches none leaves the tool unchanged.
        if (Courants())
            for (int k = 0; k < 3; ++k)
                if (texte == GetMessage(2, MsgForme::GROUPE, 6 + k, 0)) {
                    m_pOutil->SetTypeTolerance(k);
                    m_pOutil->SetModifie(true);
                    break;
                }
        MetAJourHote();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_COULEUR_DEFAUT:
            if (IsCoche(*this, IDC_COULEUR_DEFAUT) && Courants()) {
                // GetCouleurUsinage returns a reference, so the assignment writes straight into
                // the assembly.
                m_pElement->GetCouleurUsinage() = NCCouleur::CouleurPalette(int(15 + m_pOutil->GetNum() % 10));
                m_pElement->SetModifie(true);
                MetAJour();
            }
            ActiveControle(*this, IDC_PUIT, false);
            return TRUE;
        // This just opens the colour well; the assembly keeps its colour until one is chosen
        // there.
        case IDC_COULEUR_PROPRE: ActiveControle(*this, IDC_PUIT, true); return TRUE;
        case IDC_PUIT: {
            // A copy goes to the chooser, so a cancelled choice cannot disturb m_couleur. An
            // accepted one is sent as WM_COULEUR_CHOISIE and stored by WindowProc.
            DWORD couleur = m_couleur;
            if (ChoisitCouleur(this, couleur)) SendMessage(WM_COULEUR_CHOISIE, IDC_PUIT, LPARAM(couleur));
            return TRUE;
        }
        default: break;
        }
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

BOOL COutilsDlgParametres::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* entete = reinterpret_cast<NMHDR*>(lParam);
    if (!entete || entete->code != UDN_DELTAPOS ||
        (int(entete->idFrom) != IDC_SPIN_BROCHE && int(entete->idFrom) != IDC_SPIN_ATTACHEMENT))
        return COutilsDlgPage::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    // The 0 just stored lets the spin control make its move; for UDN_DELTAPOS a non-zero result
    // would stop it.
    if (!Courants()) return TRUE;
    float pas = LitChamp(*this, IDC_PAS);
    // A step of 10 gives -10 when iDelta is positive and +10 otherwise.
    if (reinterpret_cast<NMUPDOWN*>(lParam)->iDelta > 0) pas = -pas;
    DecaleJauge(pas, int(entete->idFrom) == IDC_SPIN_ATTACHEMENT);
    MetAJourHote();
    return TRUE;
}

LRESULT COutilsDlgParametres::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COULEUR_CHOISIE) return COutilsDlgPage::WindowProc(message, wParam, lParam);
    // A colour meant for another control is dropped without going to the base class.
    if (int(wParam) != IDC_PUIT) return 0;
    m_couleur = COLORREF(lParam);
    if (CWnd* puit = GetDlgItem(IDC_PUIT)) puit->Invalidate(TRUE);
    if (Courants()) {
        m_pElement->GetCouleurUsinage() = NCCouleur(1, unsigned(m_couleur));
        m_pElement->SetModifie(true);
        // Picking exactly the default colour leaves the box as it is.
        if (m_couleur != CouleurDefaut(*m_pElement)) CocheControle(*this, IDC_COULEUR_DEFAUT, false);
    }
    return 0;
}
