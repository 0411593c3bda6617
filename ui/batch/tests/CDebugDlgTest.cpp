// The developer dialogs on the sample plan, in the simulator's windows: "Depug Export" prepares
// the construction test on the plan's stock and shows its neighbour table, steps through its
// faces (shown in the scene, wrapping to 0) and runs the correction; "Search" moves the plan's
// position to the next record of the chosen kind and writes the state dumps.
#include <gtest/gtest.h>

#include <QTimer>

#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCEtatObjet.h"
#include "core/preferences/NCPreferenceDebug.h"
#include "platform/win32/OuvreFichier.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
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
    // Queued before DoModal, which blocks, so that the steps run inside the dialog's own modal
    // loop. The wait comes first because the timer may fire before the window is created.
    QTimer::singleShot(0, [&dialogue, etapes] {
        if (!AttendQue([&] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); })) {
            ADD_FAILURE() << "the dialog never showed";
            return;
        }
        etapes();
        // Steps that already closed the dialog leave no handle, so it is ended only if it still
        // has one. Without this, DoModal would not return after steps that merely look at the
        // dialog.
        if (dialogue.m_hWnd) dialogue.EndDialog(IDCANCEL);
    });
    dialogue.DoModal();
}

// The click is handled before SendMessage returns, so its result can be read on the next line. The
// identifier has to name a control of the dialog.
void Clique(CWnd& d, int id) { d.GetDlgItem(id)->SendMessage(BM_CLICK); }

class DialoguesDeveloppeur : public Simulateur {};

// Follows one dialog through preparation, stepping and correction, in that order: the steps and
// the correction work on the test object the preparation makes.
TEST_F(DialoguesDeveloppeur, DepugExportPreparesTheStockStepsThroughItsFacesAndCorrects)
{
    // A fatal check inside a helper leaves only that helper. This wrapper carries the failure up
    // and stops the test before it uses a plan that did not open.
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    // Built after the plan is opened, because the stock is already expected on the next line,
    // before the dialog is shown.
    CDebugExportDlg dialogue;
    ASSERT_NE(dialogue.GetBrut(), nullptr) << "the sample plan has a stock";
    Execute(dialogue, [&] {
        Clique(dialogue, CDebugExportDlg::IDC_PREPARATION);
        NCTestCollisionConstruct* test = dialogue.GetTest();
        ASSERT_NE(test, nullptr);
        const int faces = test->GetNbFaces();
        // With a single face the first step would wrap straight back to 0, and the checks on face
        // 1 below would mean nothing.
        ASSERT_GT(faces, 1);
        // The neighbour table, one line a face.
        const CString table = TexteControle(dialogue, CDebugExportDlg::IDC_TEXTE);
        EXPECT_EQ(table.Left(3), "0: ") << table.c_str();
        CString derniere;
        // The last line is searched with the line break before it, so that its number is not found
        // inside a longer one. With 12 faces the text looked for is a line break followed by "11:
        // ".
        derniere.Format("\r\n%d: ", faces - 1);
        EXPECT_NE(table.Find(derniere), -1) << table.c_str();

        // Each step shows the next face, in the scene as an object of the plan's state.
        Clique(dialogue, CDebugExportDlg::IDC_SUIV);
        EXPECT_EQ(TexteControle(dialogue, CDebugExportDlg::IDC_TEXTE), "i_fac : 1");
        NCObjetDebug3D* objet = dialogue.GetObjetDebug();
        ASSERT_NE(objet, nullptr);
        EXPECT_NE(m_document->GetGamme()->GetEtatObjet()->ChercheObjetGraphique(objet), nullptr);
        EXPECT_EQ(objet->GetFacette().GetNombre(), 3u);
        // Face 1 is already shown, so the loop makes faces - 1 more clicks. With 12 faces that is
        // 11 clicks: through faces 2 to 11, then back to 0.
        for (int i = 2; i <= faces; ++i) Clique(dialogue, CDebugExportDlg::IDC_SUIV);
        EXPECT_EQ(dialogue.GetFace(), 0) << "past the last face it wraps";
        EXPECT_EQ(TexteControle(dialogue, CDebugExportDlg::IDC_TEXTE), "i_fac : 0");
        EXPECT_EQ(dialogue.GetObjetDebug(), objet) << "one object, refilled";

        Clique(dialogue, CDebugExportDlg::IDC_EXECUTION);
        EXPECT_TRUE(dialogue.IsExecutionReussie());
        // The correction is expected to keep the number of faces for this stock.
        EXPECT_EQ(test->GetResultat().GetNombreFaces(), faces);
    });
}

TEST_F(DialoguesDeveloppeur, SearchGoesToTheNextRecordOfTheChosenKind)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    // The search goes through recorded moves, so the run has to be complete before the tool
    // changes are listed.
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    NCGammeSelection* gamme = m_document->GetGamme();
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    // The tool changes of the run, in order.
    std::vector<UINT> changements;
    // Lists the tool changes by walking the records directly, without the dialog, which gives an
    // independent answer to compare its search with.
    for (NCConsult::Indice i(liste, 0, 0); !i.IsFin(); i.RecordSuivant())
        if (i.GetRecord()->GetType() == NCConsult::CHG_TOOL) changements.push_back(i.GetNumero());
    // Two at least, so that one search starts on a tool change and has to leave it for the next.
    ASSERT_GE(changements.size(), 2u);
    // Back to the first record. The search skips the record it starts from, so the expected list
    // holds only if record 0 is not itself a tool change.
    gamme->SetIndiceArret(NCConsult::Indice(liste, 0, 0));
    CDebugSearchDlg dialogue;
    Execute(dialogue, [&] {
        auto* genre = dynamic_cast<CComboBox*>(dialogue.GetDlgItem(CDebugSearchDlg::IDC_GENRE));
        ASSERT_NE(genre, nullptr);
        // One entry for each record type, so that an entry's index is the type's value. The
        // selection of CHG_TOOL below relies on it.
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

// The file of the work folder, read whole.
std::string LitFichier(const CString& chemin)
{
    // A file that cannot be opened gives an empty string, the same as an empty file. A test that
    // checks for the absence of a text therefore also needs one that checks for a presence.
    FILE* f = OuvreFichier(chemin, "r");
    if (!f) return std::string();
    std::string texte;
    char tampon[4096];
    // Reads blocks of up to 4096 bytes until fread gives 0. A file of 10000 bytes comes as 4096,
    // 4096 and 1808, and only the bytes read are appended.
    for (size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) texte.append(tampon, n);
    std::fclose(f);
    return texte;
}

// Passes three doubles whatever the format uses, and surplus arguments are ignored. The format may
// hold at most three conversions, all of them for floating values.
CString Format(const char* format, double x, double y = 0.0, double z = 0.0)
{
    CString t;
    t.Format(format, x, y, z);
    return t;
}

TEST_F(DialoguesDeveloppeur, SearchWritesTheStateDumpsOfThePlansPosition)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    NCGammeSelection* gamme = m_document->GetGamme();
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    // Stops in the middle of the run, so that the dump describes a state reached by simulation,
    // not the initial one.
    gamme->SetRecordArret(liste->GetNombre() / 2);
    auto* preferences = dynamic_cast<NCPreferenceLibOVN*>(PreferencesCourantes);
    ASSERT_NE(preferences, nullptr);
    CDebugSearchDlg dialogue;
    std::string etat, sansVitesse, statistiques;
    Execute(dialogue, [&] {
        Clique(dialogue, CDebugSearchDlg::IDC_ETAT);
        // Read at once, because the next click writes the same file again.
        etat = LitFichier(CDebugSearchDlg::GetFichierEtat());
        // The spindle and feed section off: written anew without it.
        preferences->GetDebug()->m_bRecordVitesse = false;
        Clique(dialogue, CDebugSearchDlg::IDC_ETAT);
        // The preferences are shared with the rest of the program, so the section is switched back
        // on before going further.
        preferences->GetDebug()->m_bRecordVitesse = true;
        sansVitesse = LitFichier(CDebugSearchDlg::GetFichierEtat());
        Clique(dialogue, CDebugSearchDlg::IDC_STATISTIQUES);
        statistiques = LitFichier(CDebugSearchDlg::GetFichierStatistiques());
    });
    const NCConsult::Indice courant = gamme->GetIndiceCourant();
    CString position;
    position.Format("m_cour : (%d,%d)\n", int(courant.GetNumero()), int(courant.GetPas()));
    // A search from the end limited to position 0 is a test for a prefix: the dump has to begin
    // with the record and step numbers.
    EXPECT_EQ(etat.rfind(position.c_str(), 0), 0u) << etat.substr(0, 200);
    // The expected values are taken from the live state after the dialog has closed. That works
    // because writing a dump leaves the plan's position where it was.
    NCEtatMachine* machine = gamme->GetEtat(0)->GetEtatMachine(0u);
    NCEtatCanal* canal = machine->GetEtatCanal(0);
    // The machine's registers, the channel's program position, feed and corrections.
    const CString registres =
        "Etat courant machine 0 :\n  m_xyzabc :\n    " + Format(" 0: %5.3f ", machine->GetPosition().Get(0));
    EXPECT_NE(etat.find(registres.c_str()), std::string::npos) << etat;
    CString programme;
    programme.Format("    (prog, ligne) = (%d, %d)\n", canal->m_nProgramme, canal->m_nLigne);
    EXPECT_NE(etat.find(programme.c_str()), std::string::npos) << programme.c_str();
    const CString avance = Format("    F = mm/min %5.2f  3\n", canal->m_avance.m_fAvanceMode);
    EXPECT_NE(etat.find(avance.c_str()), std::string::npos) << avance.c_str();
    EXPECT_NE(etat.find("    lcor  0,1,2\n"), std::string::npos);
    EXPECT_NE(etat.find("  bruts :\n    0 : sur (0,"), std::string::npos);
    EXPECT_EQ(etat.find("ERREUR VERIF"), std::string::npos) << "the coordinates read give the machine's axes";
    EXPECT_EQ(sansVitesse.find("    F = "), std::string::npos);
    // The program line is still there, which shows that the missing feed line comes from the
    // preference and not from an empty or unread file.
    EXPECT_NE(sansVitesse.find(programme.c_str()), std::string::npos);
    // The statistics the run kept for its channel.
    const NCStatistiqueCanal* s = machine->GetMachineMove()->GetStatistique(0);
    ASSERT_NE(s, nullptr);
    CString circulaires;
    circulaires.Format("  interpo circulmaire :\n    nombre de circulaires : %d\n    nombre de points generes : %d\n",
                       s->m_nCirculaires, s->m_nPointsCirculaires);
    // Also tested as a prefix, so the statistics have to open with machine 0 and channel 0.
    EXPECT_EQ(statistiques.rfind("machine 0, canal 0\n\n  nb appels call_mu : ", 0), 0u) << statistiques;
    EXPECT_NE(statistiques.find(circulaires.c_str()), std::string::npos) << statistiques;
}

} // namespace
