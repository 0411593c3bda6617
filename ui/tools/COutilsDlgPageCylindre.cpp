/*
 * Lets the user pick the kind of a holder or extension by radio and shows the matching sub-dialog.
 * A click goes through OnCommand to the derived page's ChangeType, while AfficheForme works the
 * other way and sets the radios, placement dialog and sub-dialog from a dialog id. SetFichierCAO2D
 * is a third way in, replacing the part from a drawing. Part types are tested by number as well as
 * by cast: 32 for cylinders, 52 for 3-D CAD and 53 for 2-D CAD.
 */
#include "ui/tools/COutilsDlgPageCylindre.h"

#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilStatic.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CMiseEnPositionDlg.h"
#include "ui/ressources/NumerosFenetres.h"

// The two ids are read in the initialisers because the body moves both pointers away; neither
// pointer may be null.
COutilsDlgPageCylindre::COutilsDlgPageCylindre(const Controles& controles, int groupeTextes, int modeCAO,
                                               std::unique_ptr<CFormeDlg> cylindrique,
                                               std::unique_ptr<CFormeDlg> conique)
    : COutilsDlgPageFormes(controles.cadre), m_controles(controles), m_nGroupeTextes(groupeTextes),
      m_nCylindrique(cylindrique->GetIDD()), m_nConique(conique->GetIDD()),
      m_pPosition(std::make_unique<CMiseEnPositionDlg>())
{
    m_pPosition->SetAffichePosition(false);
    AjouteForme(std::move(conique));
    AjouteForme(std::move(cylindrique));
    AjouteCAO2D(modeCAO);
    AjouteCAO3D(modeCAO);
}

COutilsDlgPageCylindre::~COutilsDlgPageCylindre() = default;

BOOL COutilsDlgPageCylindre::OnInitDialog()
{
    CDialog::OnInitDialog();
    const Controles& c = m_controles;
    const int n = m_nGroupeTextes;
    SetWindowText(GetMessage(2, n, 0, 0));
    EcritTextes(*this, {{c.groupe, 2, n, MsgPageFormeOutil::TYPE, 0},
                        {c.aucun, 2, n, MsgPageFormeOutil::AUCUNE, 0},
                        {c.cylindrique, 2, n, MsgPageFormeOutil::CYLINDRIQUE, 0},
                        {c.conique, 2, n, MsgPageFormeOutil::CONIQUE, 0},
                        {c.cache, 2, n, MsgPageFormeOutil::AUTRE, 0},
                        {c.cao2d, 2, n, MsgPageFormeOutil::CAO_2D, 0},
                        {c.cao3d, 2, n, MsgPageFormeOutil::CAO_3D, 0}});
    CreeSousDialogues();
    CreeSousDialogue(*m_pPosition, CMiseEnPositionDlg::IDD, c.cadrePosition);
    return TRUE;
}

UINT COutilsDlgPageCylindre::FormeCylindre(const NCOutil* partie) const
{
    const auto* cylindre = dynamic_cast<const NCOutilCylindrique*>(partie);
    // A null part also fails the cast and gives 0, which AfficheForme takes as "none".
    if (!cylindre || cylindre->GetType() != 32) return 0;
    return cylindre->IsChanfrein() ? m_nConique : m_nCylindrique;
}

void COutilsDlgPageCylindre::Chanfreine(NCOutil* partie, bool chanfrein)
{
    if (auto* cylindre = dynamic_cast<NCOutilCylindrique*>(partie); cylindre && cylindre->GetType() == 32)
        cylindre->SetChanfrein(chanfrein);
}

void COutilsDlgPageCylindre::AfficheForme(UINT dialogue)
{
    const Controles& c = m_controles;
    // The six radios are cleared first, so an id that matches none of them leaves the group with
    // nothing checked.
    CocheControles(*this, {c.aucun, c.cylindrique, c.conique, c.cache, c.cao2d, c.cao3d}, false);
    const int radio = dialogue == m_nConique       ? c.conique
                      : dialogue == m_nCylindrique ? c.cylindrique
                      : dialogue == FORME_CAO_2D   ? c.cao2d
                      : dialogue == FORME_CAO_3D   ? c.cao3d
                      : dialogue == 0              ? c.aucun
                                                   : 0;
    if (radio) CocheControle(*this, radio, true);
    const bool cao3d = dialogue == FORME_CAO_3D;
    NCOutil* partie = cao3d ? GetObjetForme() : nullptr;
    auto* statique = partie && partie->GetType() == 52 ? dynamic_cast<NCOutilStatic*>(partie) : nullptr;
    // Bound to the part's own placement, or to null for another kind, so the dialog does not keep
    // pointing at a part that may since have been replaced.
    m_pPosition->SetMiseEnPosition(statique ? &statique->GetMiseEnPosition() : nullptr);
    if (m_pPosition->m_hWnd) {
        if (cao3d) m_pPosition->Charge(true);
        m_pPosition->ShowWindow(cao3d ? SW_SHOW : SW_HIDE);
    }
    MontreSousDialogue(dialogue);
}

void COutilsDlgPageCylindre::SetFichierCAO2D(const CString& chemin)
{
    // Holders and extensions name their drawings in the CAD folder of holders.
    const CString nom = GetCheminRelatifUtilisateur(REPERTOIRE_MODELES_OUTILS, chemin);
    // A 2-D part with another drawing is left alone. One that already names this drawing goes on
    // and is replaced, so its layers are taken afresh.
    if (const auto* dessin = dynamic_cast<const NCOutilCAO2D*>(GetObjetForme());
        dessin && dessin->GetType() == 53 && dessin->GetNomFichier() != nom)
        return;
    if (!RemplacePartie(53)) return;
    // Fetched again, as RemplacePartie has put a new object in place of the earlier one.
    auto* partie = dynamic_cast<NCOutilCAO2D*>(GetObjetForme());
    if (!partie) return;
    // Both layer lists are emptied so that PrendCouches starts from nothing, and the file name is
    // set only if it took some layer.
    partie->GetCouchesCoupantes().RAZ();
    partie->GetCouchesNonCoupantes().RAZ();
    if (PrendCouches(*partie) && partie->SetNomFichier(nom)) {
        if (NCOutilLibElement* element = partie->GetElement()) element->MiseAJourOutil();
        return;
    }
    // The drawing has nothing of this part.
    RemplacePartie(0);
}

LRESULT COutilsDlgPageCylindre::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Runs before the base handler, so the part and its assembly are already recomputed when the
    // host rewrites its row.
    if (message == MSG_OBJET_CHANGE && wParam == 1) ApresPlacement(GetObjetForme());
    return COutilsDlgPageFormes::WindowProc(message, wParam, lParam);
}

BOOL COutilsDlgPageCylindre::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        const Controles& c = m_controles;
        const int id = LOWORD(wParam);
        struct Choix {
            int radio, type;
            bool chanfrein;
        };
        // The cylindrical and conical radios share type 32 and differ by the flag; type 0 removes
        // the part.
        const Choix choix[] = {{c.aucun, 0, false},
                               {c.cylindrique, 32, false},
                               {c.conique, 32, true},
                               {c.cao2d, 53, true},
                               {c.cao3d, 52, true}};
        for (const Choix& x : choix)
            if (x.radio == id) {
                // A radio acts only when the click left it checked.
                if (IsCoche(*this, id)) ChangeType(x.type, x.chanfrein);
                return TRUE;
            }
        // The "other" radio has no type to create, so its click is consumed here.
        if (id == c.cache) return TRUE;
    }
    return COutilsDlgPageFormes::OnCommand(wParam, lParam);
}
