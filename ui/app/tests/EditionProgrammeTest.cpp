// Editing a program in place in the docked program window of a sample plan: the edit box
// over the view holds a working copy; save copies it over the program's own file, save-as
// writes another file and leaves the program whole, leaving without keeping the changes
// drops the copy, and the block-numbering dialog renumbers the program into a working copy.
#include <QApplication>
#include <QTimer>
#include <string>

#include "plan/elements/NCGammeProgrammeIso.h"
#include "platform/ui/NCPontQt.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "platform/ui/CFindReplaceDialog.h"
#include "ui/programs/EditSeqno.h"
#include "ui/programs/NCConsultView.h"

namespace {

std::string LitFichier(const char* chemin)
{
    std::string texte;
    if (FILE* f = OuvreFichier(chemin, "rt")) {
        for (int c; (c = std::fgetc(f)) != EOF;) texte += char(c);
        std::fclose(f);
    }
    return texte;
}

class EditionProgramme : public Simulateur {
protected:
    // The docked program window of the sample plan, in its fixed state, its current row on
    // the first row that lies under a program of the plan.
    void OuvreProgramme()
    {
        ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
        m_vue = dynamic_cast<NCConsultView*>(OuvreParCommande(ID_NOUVEAU_PROGRAMME));
        ASSERT_NE(m_vue, nullptr);
        m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_CADRE_FIXE, 0);
        ASSERT_TRUE(m_vue->IsFenetreFixe());
        m_vue->OuvreTout();
        const int premiere = m_vue->GetEditeur().GetPremiereLigne();
        for (UINT r = 0; r < m_vue->GetLignes().GetNombre() && !m_programme; ++r) {
            int ligne = 0;
            if ((m_programme = m_vue->ProgrammeLigne(premiere + int(r), ligne))) {
                const NCProgString& rang = *m_vue->GetLignes().Element(r);
                m_vue->SetLigneCourante(rang.lien, rang.ligne);
            }
        }
        ASSERT_NE(m_programme, nullptr);
        ASSERT_EQ(m_programme->GetVersion(), 0);
        m_original = LitFichier(m_programme->CheminVersion(0));
        ASSERT_FALSE(m_original.empty());
    }
    // Edit mode on, a text typed at the start of the box.
    NCEdit* EditeEtTape(const char* texte)
    {
        m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_EDITION, 0);
        NCEdit* boite = m_vue->GetEdition();
        if (!boite) return nullptr;
        EXPECT_EQ(boite->GetProgramme(), m_programme);
        EXPECT_EQ(m_programme->GetVersion(), 1);
        boite->SetSel(0, 0);
        boite->ReplaceSel(texte);
        EXPECT_TRUE(boite->GetModify());
        return boite;
    }

    NCConsultView* m_vue = nullptr;
    NCGammeProgrammeIso* m_programme = nullptr;
    std::string m_original;
};

TEST_F(EditionProgramme, AnEditedProgramIsSavedOverItsOwnFileAndReadsBack)
{
    ASSERT_NO_FATAL_FAILURE(OuvreProgramme());
    ASSERT_NE(EditeEtTape("(EDITED) "), nullptr);
    ASSERT_EQ(m_vue->GetEdition()->GetPremiereChargee(), 0);
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_ENREGISTRE, 0);
    EXPECT_EQ(m_programme->GetVersion(), 0);
    EXPECT_EQ(LitFichier(m_programme->CheminVersion(0)), "(EDITED) " + m_original);
    // Nothing left to keep: edit mode ends without a question.
    const size_t boites = m_boites.GetBoites().size();
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_EDITION, 0);
    EXPECT_EQ(m_vue->GetEdition(), nullptr);
    EXPECT_EQ(m_boites.GetBoites().size(), boites);
    EXPECT_EQ(m_programme->GetVersion(), 0);
}

TEST_F(EditionProgramme, LeavingTheEditorKeepsTheChangesInAWorkingCopyOrDropsThem)
{
    ASSERT_NO_FATAL_FAILURE(OuvreProgramme());
    // No: the copy made on entry is dropped and the program is as it was.
    ASSERT_NE(EditeEtTape("(DROPPED) "), nullptr);
    m_boites.AjouteReponse(IDNO);
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_EDITION, 0);
    EXPECT_EQ(m_vue->GetEdition(), nullptr);
    EXPECT_EQ(m_programme->GetVersion(), 0);
    EXPECT_EQ(LitFichier(m_programme->CheminVersion(0)), m_original);
    EXPECT_FALSE(m_vue->IsModifie());

    // Yes: the working copy holds the change, the program's own file is untouched, and the
    // plan is computed again on the copy.
    ASSERT_NE(EditeEtTape("(KEPT) "), nullptr);
    m_boites.AjouteReponse(IDYES);
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_EDITION, 0);
    EXPECT_EQ(m_vue->GetEdition(), nullptr);
    EXPECT_EQ(m_programme->GetVersion(), 1);
    EXPECT_TRUE(m_vue->IsModifie());
    EXPECT_EQ(LitFichier(m_programme->CheminVersionCourante()), "(KEPT) " + m_original);
    EXPECT_EQ(LitFichier(m_programme->CheminVersion(0)), m_original);
    EXPECT_TRUE(m_programme->IsCharge());
}

TEST_F(EditionProgramme, SaveAsWritesTheEditedTextToANewFileAndLeavesTheProgramWhole)
{
    ASSERT_NO_FATAL_FAILURE(OuvreProgramme());
    ASSERT_NE(EditeEtTape("(COPY) "), nullptr);
    const CString cible = UtilisateurCourant->GetRepertoire(REPERTOIRE_ISO) + "copie.iso";
    m_boites.AjouteFichier(cible);
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_ENREGISTRE_SOUS, 0);
    EXPECT_EQ(LitFichier(cible), "(COPY) " + m_original);
    EXPECT_EQ(LitFichier(m_programme->CheminVersion(0)), m_original);
    // Save-as onto the current file itself copies nothing (the copy would empty it).
    const std::string copie = LitFichier(m_programme->CheminVersionCourante());
    m_vue->SetCheminEnregistreSous(m_programme->CheminVersionCourante());
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_ENREGISTRE_SOUS, 0);
    EXPECT_EQ(LitFichier(m_programme->CheminVersionCourante()), copie);
}

TEST_F(EditionProgramme, TheBlockNumberingDialogRenumbersTheProgramIntoAWorkingCopy)
{
    ASSERT_NO_FATAL_FAILURE(OuvreProgramme());
    bool vu = false;
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [&, minuterie] {
        auto* dialogue = dynamic_cast<EditSeqno*>(NCPont::FenetreDeObjet(QApplication::activeModalWidget()));
        if (!dialogue || !dialogue->IsWindowVisible()) return;
        minuterie->stop();
        minuterie->deleteLater();
        vu = true;
        CString texte;
        dialogue->GetDlgItemText(EditSeqno::ID_MAXIMUM, texte);
        EXPECT_EQ(texte, "32767");
        EXPECT_FALSE(dialogue->GetDlgItem(EditSeqno::ID_DEBUT)->IsWindowEnabled());
        // Modify the numbering, from 10 by 10.
        dialogue->CheckRadioButton(EditSeqno::ID_SUPPRIMER, EditSeqno::ID_MODIFIER, EditSeqno::ID_MODIFIER);
        dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(EditSeqno::ID_MODIFIER, BN_CLICKED),
                              LPARAM(dialogue->GetDlgItem(EditSeqno::ID_MODIFIER)->m_hWnd));
        EXPECT_TRUE(dialogue->GetDlgItem(EditSeqno::ID_DEBUT)->IsWindowEnabled());
        dialogue->SetDlgItemText(EditSeqno::ID_DEBUT, "10");
        dialogue->SetDlgItemText(EditSeqno::ID_INCREMENT, "10");
        dialogue->SendMessage(WM_COMMAND, IDOK, 0);
    });
    minuterie->start(5);
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_NUMEROTATION, 0);
    ASSERT_TRUE(vu);
    EXPECT_EQ(m_programme->GetVersion(), 1);
    EXPECT_TRUE(m_vue->IsModifie());
    EXPECT_EQ(LitFichier(m_programme->CheminVersion(0)), m_original);
    // Every block of the copy carries a number of the series, in order.
    NCTextFile copie;
    ASSERT_TRUE(copie.Charge(m_programme->CheminVersionCourante()));
    NCListeProgString lignes;
    ASSERT_TRUE(copie.LitLignes(0, int(copie.GetNbLignes()), lignes));
    int attendu = 10, blocs = 0;
    for (UINT i = 0; i < lignes.GetNombre(); ++i) {
        const CString& ligne = lignes.Element(i)->texte;
        if (!IsBloc(ligne)) continue;
        CString numero;
        numero.Format("N%d ", attendu);
        EXPECT_EQ(ligne.Left(numero.GetLength()), numero) << ligne;
        attendu += 10;
        ++blocs;
    }
    EXPECT_GT(blocs, 2);
}

// Find and replace while editing work in the box: the match is selected there, a
// replacement changes the box's text and reaches the working copy when editing ends.
TEST_F(EditionProgramme, FindAndReplaceWhileEditingWorkInTheBox)
{
    ASSERT_NO_FATAL_FAILURE(OuvreProgramme());
    const size_t g1 = m_original.find("G1");
    ASSERT_NE(g1, std::string::npos);
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_EDITION, 0);
    NCEdit* boite = m_vue->GetEdition();
    ASSERT_NE(boite, nullptr);
    boite->SetSel(0, 0);
    m_vue->SendMessage(WM_COMMAND, ID_EDIT_REPLACE, 0);
    CFindReplaceDialog* dialogue = m_vue->GetDialogueRecherche();
    ASSERT_NE(dialogue, nullptr);
    dialogue->SetDlgItemText(CFindReplaceDialog::ID_TEXTE, "G1");
    dialogue->SetDlgItemText(CFindReplaceDialog::ID_REMPLACEMENT, "G01");
    dialogue->Notifie(FR_FINDNEXT);
    int debut = 0, fin = 0;
    boite->GetSel(debut, fin);
    CString texte;
    boite->GetWindowText(texte);
    texte.Replace("\r\n", "\n");
    EXPECT_EQ(texte.Mid(debut, fin - debut), "G1");
    EXPECT_EQ(size_t(debut), g1);

    // The replacement is in the box, and in the working copy once the next search wrote it.
    dialogue->Notifie(FR_REPLACE);
    std::string attendu = m_original;
    attendu.replace(g1, 2, "G01");
    EXPECT_EQ(LitFichier(m_programme->CheminVersionCourante()), attendu);
    EXPECT_FALSE(m_vue->IsRemplacements());
    dialogue->SendMessage(WM_COMMAND, IDCANCEL, 0);
    m_boites.AjouteReponse(IDYES);
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_EDITION, 0);
    EXPECT_EQ(m_vue->GetEdition(), nullptr);
    EXPECT_EQ(LitFichier(m_programme->CheminVersionCourante()), attendu);
    EXPECT_EQ(LitFichier(m_programme->CheminVersion(0)), m_original);
}

} // namespace
