// The developer dialogs on the sample plan, in the simulator's windows: "Depug Export" prepares
// the construction test on the plan's stock and shows its neighbour table, steps through its
// faces (shown in the scene, wrapping to 0) and runs the correction; "Search" moves the plan's
// position to the next record of the chosen kind.
#include <gtest/gtest.h>

#include <QTimer>

#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/state/NCEtatObjet.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/batch/CDebugDlg.h"
#include "ui/batch/NCObjetDebug3D.h"
#include "ui/batch/NCTestCollisionConstruct.h"
#include "ui/controls/ControlesSimulation.h"

namespace {

// Runs the dialog; the steps run once it shows, then it is closed.
template <class D>
void Execute(D& dialogue, const std::function<void()>& etapes)
{
    QTimer::singleShot(0, [&dialogue, etapes] {
        if (!AttendQue([&] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); })) {
            ADD_FAILURE() << "the dialog never showed";
            return;
        }
        etapes();
        if (dialogue.m_hWnd) dialogue.EndDialog(IDCANCEL);
    });
    dialogue.DoModal();
}

void Clique(CWnd& d, int id) { d.GetDlgItem(id)->SendMessage(BM_CLICK); }

class DialoguesDeveloppeur : public Simulateur {};

TEST_F(DialoguesDeveloppeur, DepugExportPreparesTheStockStepsThroughItsFacesAndCorrects)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    CDebugExportDlg dialogue;
    ASSERT_NE(dialogue.GetBrut(), nullptr) << "the sample plan has a stock";
    Execute(dialogue, [&] {
        Clique(dialogue, CDebugExportDlg::IDC_PREPARATION);
        NCTestCollisionConstruct* test = dialogue.GetTest();
        ASSERT_NE(test, nullptr);
        const int faces = test->GetNbFaces();
        ASSERT_GT(faces, 1);
        // The neighbour table, one line a face.
        const CString table = TexteControle(dialogue, CDebugExportDlg::IDC_TEXTE);
        EXPECT_EQ(table.Left(3), "0: ") << table.c_str();
        CString derniere;
        derniere.Format("\r\n%d: ", faces - 1);
        EXPECT_NE(table.Find(derniere), -1) << table.c_str();

        // Each step shows the next face, in the scene as an object of the plan's state.
        Clique(dialogue, CDebugExportDlg::IDC_SUIV);
        EXPECT_EQ(TexteControle(dialogue, CDebugExportDlg::IDC_TEXTE), "i_fac : 1");
        NCObjetDebug3D* objet = dialogue.GetObjetDebug();
        ASSERT_NE(objet, nullptr);
        EXPECT_NE(m_document->GetGamme()->GetEtatObjet()->ChercheObjetGraphique(objet), nullptr);
        EXPECT_EQ(objet->GetFacette().GetNombre(), 3u);
        for (int i = 2; i <= faces; ++i) Clique(dialogue, CDebugExportDlg::IDC_SUIV);
        EXPECT_EQ(dialogue.GetFace(), 0) << "past the last face it wraps";
        EXPECT_EQ(TexteControle(dialogue, CDebugExportDlg::IDC_TEXTE), "i_fac : 0");
        EXPECT_EQ(dialogue.GetObjetDebug(), objet) << "one object, refilled";

        Clique(dialogue, CDebugExportDlg::IDC_EXECUTION);
        EXPECT_TRUE(dialogue.IsExecutionReussie());
        EXPECT_EQ(test->GetResultat().GetNombreFaces(), faces);
    });
}

TEST_F(DialoguesDeveloppeur, SearchGoesToTheNextRecordOfTheChosenKind)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    NCGammeSelection* gamme = m_document->GetGamme();
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    // The tool changes of the run, in order.
    std::vector<UINT> changements;
    for (NCConsult::Indice i(liste, 0, 0); !i.IsFin(); i.RecordSuivant())
        if (i.GetRecord()->GetType() == NCConsult::CHG_TOOL) changements.push_back(i.GetNumero());
    ASSERT_GE(changements.size(), 2u);
    gamme->SetIndiceArret(NCConsult::Indice(liste, 0, 0));
    CDebugSearchDlg dialogue;
    Execute(dialogue, [&] {
        auto* genre = dynamic_cast<CComboBox*>(dialogue.GetDlgItem(CDebugSearchDlg::IDC_GENRE));
        ASSERT_NE(genre, nullptr);
        ASSERT_EQ(genre->GetCount(), int(NCConsult::NB_TYPES_RECORDS));
        // Nothing chosen: nothing moves.
        Clique(dialogue, CDebugSearchDlg::IDC_SUIVANT);
        EXPECT_EQ(gamme->GetIndiceCourant().GetNumero(), 0u);
        genre->SetCurSel(NCConsult::CHG_TOOL);
        for (UINT numero : changements) {
            Clique(dialogue, CDebugSearchDlg::IDC_SUIVANT);
            EXPECT_EQ(gamme->GetIndiceCourant().GetNumero(), numero) << "never the current record";
        }
        // No tool change after the last one: the position stays.
        Clique(dialogue, CDebugSearchDlg::IDC_SUIVANT);
        EXPECT_EQ(gamme->GetIndiceCourant().GetNumero(), changements.back());
    });
}

} // namespace
