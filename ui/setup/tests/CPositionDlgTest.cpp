// The positioning dialog on the sample plan, under the window layer's test display: a typed
// value and a spin step move the fixture at once (element, placement record, state and
// picture), a clamped step stops at the stock, a machine's base follows its placement, and
// Cancel puts everything back.
#include <gtest/gtest.h>

#include <cmath>

#include <QTest>

#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/Triedre.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/NCOriginesInitiales.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammeMachine.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/WinControles.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/document/CCommandesElement.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/CSceneView.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/setup/CPositionDlg.h"

namespace {

// Drives a CPositionDlg through its own controls, with typed text, spin steps and WM_COMMAND
// messages, then reads the outcome back from the plan, the scene and the origin table. Tests start
// from a plan and its first TYPE_BRIDE and TYPE_BRUT elements, and open the dialog through
// CCommandesElement, the application or the scene view's menu command. The lookup helpers search
// again on every call, so values taken before and after a step both reflect the current state.
// CCadrePosition only joins the frame window and the document frame into one type, as
// PlanSceneEssai takes a single frame class.
class CCadrePosition : public SECMDIFrameWnd, public NCCadreDocument {};

// The document, view and application used here come from the base fixture. The three pointers are
// borrowed from the plan and never deleted by this class.
class Positionnement : public PlanSceneEssai<CCadrePosition> {
protected:
    // The base SetUp has to run first, since it supplies the document read on the next line. A
    // failed ASSERT here keeps the test body from running, so tests can use bride and brut without
    // checking them again.
    void SetUp() override
    {
        PlanSceneEssai<CCadrePosition>::SetUp();
        gamme = document->GetGamme();
        bride = static_cast<NCGammeElementMep*>(gamme->GetPremierElement(NCGammeElement::TYPE_BRIDE));
        brut = static_cast<NCGammeElementMep*>(gamme->GetPremierElement(NCGammeElement::TYPE_BRUT));
        ASSERT_NE(bride, nullptr);
        ASSERT_NE(brut, nullptr);
    }
    // The search hands its result back through the reference argument; starting from null lets
    // callers see that nothing was found.
    NCAttribut* Attribut(NCGammeElement* element)
    {
        NCAttribut* attribut = nullptr;
        ChercherAttribut(gamme, element, attribut);
        return attribut;
    }
    // Reads the global frame held by the scene attribute, not the element's placement, so it shows
    // whether a move really reached the scene. An element without an attribute gives a default
    // vector.
    NCVecteur3D Origine(NCGammeElement* element)
    {
        NCAttribut* attribut = Attribut(element);
        return attribut ? attribut->GetRepereGlobal().GetOrigine() : NCVecteur3D();
    }
    // The placement of the element's placement record; null when it has none.
    NCMiseEnPosition* Record(NCGammeElement* element)
    {
        NCConsult::ListeRecords* records = gamme->GetListeRecordsCourante();
        int genre = 0;
        bool objet = false;
        // Records name an element by kind, so the element's type is first translated into that
        // numbering. The second output is required by the call but not used here.
        TypeAttributElement(element->GetType(), genre, objet);
        // A null list ends the loop before its first pass, which leads to the null return.
        for (UINT i = 0; records && i < records->GetNombre(); ++i) {
            auto* r = records->GetRecord(i);
            // The type test must come before the cast: only ELEMENT_CHGPOS records are read as
            // RecordChgPos.
            if (r->GetType() != NCConsult::ELEMENT_CHGPOS) continue;
            auto* c = static_cast<NCConsult::RecordChgPos*>(r);
            // Kind and rank are both needed, because the rank counts within one type and the first
            // element of each type would otherwise match. The returned address points into the
            // record itself, so a caller that keeps it sees later changes, but only as long as
            // that record lives.
            if (c->m_nTypeElement == genre && c->m_nElement == gamme->GetRangDansType(element)) return &c->m_position;
        }
        return nullptr;
    }
    // Reduces the rendered scene to one number, so two pictures can be compared for equality
    // without storing them.
    long Image() { return SommeImage(vue->GetScene()); }
    // Replaces the whole text of a field. Position fields are expected to apply at once, whereas
    // the tests follow a typed step with an explicit EN_KILLFOCUS.
    static void Tape(CPositionDlg& dialogue, int id, const char* texte) { dialogue.GetEdit(id).SetWindowText(texte); }
    static bool Visible(CPositionDlg& dialogue, int id) { return dialogue.GetDlgItem(id)->IsWindowVisible(); }

    NCGammeSelection* gamme = nullptr;
    NCGammeElementMep* bride = nullptr;
    NCGammeElementMep* brut = nullptr;
};

// The steps build on one another: X stays at 50 while the rotation and the Y step are checked, so
// the final Cancel has several changes to undo at once.
TEST_F(Positionnement, TypedValuesAndSpinStepsMoveTheFixtureLiveAndCancelPutsItBack)
{
    CCommandesElement commandes;
    CPositionDlg* dialogue = commandes.MiseEnPosition(bride, vue);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(application.GetPanneauPositionnement(), dialogue);
    EXPECT_TRUE(dialogue->IsWindowVisible());
    ASSERT_EQ(dialogue->GetSelection().GetNombre(), 1u);
    EXPECT_EQ(dialogue->GetSelection().GetPremier()->valeur, bride);
    // Stock, fixture and machine are listed; the fixture's item is the selected one.
    EXPECT_EQ(dialogue->GetPlacementsCourants().GetNombre(), 3u);
    const int item = dialogue->GetPremiereSelection();
    ASSERT_GE(item, 0);
    auto* liste = static_cast<CListBox*>(dialogue->GetDlgItem(CPositionDlg::IDC_ELEMENTS));
    EXPECT_EQ(reinterpret_cast<NCGammeElement*>(liste->GetItemData(item)), bride);
    NCMiseEnPosition* record = Record(bride);
    ASSERT_NE(record, nullptr);

    // Origin and picture are taken before the first edit, and serve both to prove the move and to
    // prove its undoing after Cancel.
    const NCVecteur3D avant = Origine(bride);
    const long imageAvant = Image();
    Tape(*dialogue, CPositionDlg::IDC_TX, "50");
    EXPECT_FLOAT_EQ(bride->GetMiseEnPosition().GetTranslation(0), 50.0f);
    EXPECT_FLOAT_EQ(record->GetTranslation(0), 50.0f);
    // The list index also indexes the dialog's own placements, so this is a third copy of the
    // value, beside those of the element and the record.
    EXPECT_FLOAT_EQ(dialogue->GetPlacementsCourants().Element(UINT(item))->GetTranslation(0), 50.0f);
    // The length of the difference is compared rather than its X part, so the check does not
    // depend on which global direction the move takes.
    EXPECT_NEAR((Origine(bride) - avant).Norme(), 50.0f, 0.01f);
    EXPECT_NE(Image(), imageAvant);

    // Degrees typed, radians stored.
    Tape(*dialogue, CPositionDlg::IDC_RY, "90");
    float angle = 0;
    // Index 1 goes with IDC_RY, as index 2 goes with IDC_RZ in the next test. The angle comes back
    // through the first argument: 90 degrees is pi/2, about 1.5707963.
    bride->GetMiseEnPosition().GetRotation(angle, 1);
    EXPECT_NEAR(angle, 1.5707963f, 1e-6f);
    record->GetRotation(angle, 1);
    EXPECT_NEAR(angle, 1.5707963f, 1e-6f);

    // A spin click without clamping moves by the step of its group.
    Tape(*dialogue, CPositionDlg::IDC_PAS_T, "5");
    // Setting the text does not move the focus, so the notice that commits the step is sent by
    // hand: control identifier in the low word, notification code in the high word, window handle
    // in LPARAM.
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionDlg::IDC_PAS_T, EN_KILLFOCUS),
                          LPARAM(dialogue->GetEdit(CPositionDlg::IDC_PAS_T).GetSafeHwnd()));
    // One step down from 0 with a step of 5 gives -5 on Y.
    dialogue->GetSpin(CPositionDlg::IDC_TY).Pas(-1);
    EXPECT_FLOAT_EQ(bride->GetMiseEnPosition().GetTranslation(1), -5.0f);
    EXPECT_FLOAT_EQ(dialogue->GetEdit(CPositionDlg::IDC_TY).GetValeur(), -5.0f);

    dialogue->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    EXPECT_EQ(application.GetPanneauPositionnement(), nullptr);
    EXPECT_TRUE(bride->GetMiseEnPosition() == NCMiseEnPosition());
    // The record is looked up again instead of going through the earlier pointer, so the check
    // does not rely on Cancel keeping the same record object.
    EXPECT_TRUE(*Record(bride) == NCMiseEnPosition());
    EXPECT_NEAR((Origine(bride) - avant).Norme(), 0.0f, 0.001f);
    EXPECT_EQ(Image(), imageAvant);
}

// A figure typed that is no finite number ("nan", "inf", one past a float's range) reads 0, as
// a text that is no number: the placement, its record and the scene never take it.
TEST_F(Positionnement, AFigureTypedThatIsNoFiniteNumberPlacesAtZero)
{
    CCommandesElement commandes;
    CPositionDlg* dialogue = commandes.MiseEnPosition(bride, vue);
    ASSERT_NE(dialogue, nullptr);
    // 1e400 is beyond even a double's range, which ends near 1.8e308, while the other texts name
    // non-finite values directly.
    for (const char* texte : {"nan", "inf", "-inf", "1e400"}) {
        SCOPED_TRACE(texte);
        // One translation and one rotation field, since the latter also goes through the
        // conversion from degrees.
        for (const int id : {CPositionDlg::IDC_TX, CPositionDlg::IDC_RZ}) {
            // A valid 12 goes in first, so that reading 0 afterwards is a real change and not just
            // the opening value left in place.
            Tape(*dialogue, id, "12");
            QWidget* edit = dialogue->GetEdit(id).GetWidget();
            edit->setFocus();
            // Ctrl+A selects the 12 so that the keys replace it; otherwise they would be added to
            // the existing text. Keys arrive one at a time, so 1e400 passes through finite texts
            // such as 1e4, and only the final state is checked.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, texte);
        }
        // Starts at a value other than 0, so a GetRotation that wrote nothing would fail the test.
        float angle = -1;
        bride->GetMiseEnPosition().GetRotation(angle, 2);
        EXPECT_EQ(bride->GetMiseEnPosition().GetTranslation(0), 0.0f);
        EXPECT_EQ(angle, 0.0f);
        ASSERT_NE(Record(bride), nullptr);
        EXPECT_EQ(Record(bride)->GetTranslation(0), 0.0f);
        const NCVecteur3D origine = Origine(bride);
        EXPECT_TRUE(std::isfinite(origine.x) && std::isfinite(origine.y) && std::isfinite(origine.z));
    }
    dialogue->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
}

TEST_F(Positionnement, AClampedStepStopsAtTheReferenceAndAFreeOneTakesTheWholeStep)
{
    CCommandesElement commandes;
    CPositionDlg* dialogue = commandes.MiseEnPosition(bride, vue);
    ASSERT_NE(dialogue, nullptr);
    // The fixture is taken well away along X, then brought back by one clamped step that
    // would end with the two centres aligned.
    NCVecteur3D minB, maxB, minS, maxS;
    ASSERT_TRUE(Attribut(bride)->GetBoiteVue(0, minB, maxB, true));
    ASSERT_TRUE(Attribut(brut)->GetBoiteVue(0, minS, maxS, true));
    // Distance along X between the two box centres, measured before the fixture is moved. With
    // centres at 40 and 30 it is 10, and a translation of -10 would align them.
    const float ecart = (minB.x + maxB.x) * 0.5f - (minS.x + maxS.x) * 0.5f;
    Tape(*dialogue, CPositionDlg::IDC_TX, "1000");

    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionDlg::IDC_AVEC_CALAGE, BN_CLICKED),
                          LPARAM(dialogue->GetDlgItem(CPositionDlg::IDC_AVEC_CALAGE)->GetSafeHwnd()));
    // With clamping on but no reference chosen yet, the position fields are locked; choosing one
    // below unlocks them.
    EXPECT_FALSE(dialogue->GetEdit(CPositionDlg::IDC_TX).IsWindowEnabled());
    auto* reference = static_cast<CComboBox*>(dialogue->GetDlgItem(CPositionDlg::IDC_REFERENCE));
    const int choix = reference->FindStringExact(-1, brut->GetNom().c_str());
    ASSERT_GE(choix, 0);
    // The element being moved is not offered as its own reference: -1 means the name was not
    // found.
    EXPECT_EQ(reference->FindStringExact(-1, bride->GetNom().c_str()), -1);
    reference->SetCurSel(choix);
    // SetCurSel changes the choice without notifying the parent, so the selection notice has to
    // follow for the dialog to take the reference.
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionDlg::IDC_REFERENCE, CBN_SELCHANGE),
                          LPARAM(reference->GetSafeHwnd()));
    EXPECT_EQ(dialogue->GetPositionReference(), gamme->GetNumeroElement(brut));
    EXPECT_TRUE(dialogue->GetEdit(CPositionDlg::IDC_TX).IsWindowEnabled());

    CString pas;
    // The step that would take X from 1000 to -ecart: with a distance of 10 it is 1010, ending at
    // -10. %g keeps six significant digits, and that small rounding does not matter as the stop is
    // expected well before the end.
    pas.Format("%g", 1000.0f + ecart);
    Tape(*dialogue, CPositionDlg::IDC_PAS_T, pas.c_str());
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionDlg::IDC_PAS_T, EN_KILLFOCUS),
                          LPARAM(dialogue->GetEdit(CPositionDlg::IDC_PAS_T).GetSafeHwnd()));
    dialogue->GetSpin(CPositionDlg::IDC_TX).Pas(-1);
    float x = bride->GetMiseEnPosition().GetTranslation(0);
    EXPECT_TRUE(Visible(*dialogue, CPositionDlg::IDC_CONTACT));
    EXPECT_FALSE(Visible(*dialogue, CPositionDlg::IDC_LIBRE));
    // Stopped on the way, short of the whole step; the edit shows the clamped value.
    EXPECT_LT(x, 1000.0f);
    // An unclamped step would end at -ecart, so being more than 1 above it proves that the stock
    // stopped the move before the centres met.
    EXPECT_GT(x, -ecart + 1.0f);
    EXPECT_NEAR(dialogue->GetEdit(CPositionDlg::IDC_TX).GetValeur(), x, 1e-3f);
    EXPECT_FLOAT_EQ(Record(bride)->GetTranslation(0), x);
    // At the contact, a further step towards the stock moves by less than the precision.
    Tape(*dialogue, CPositionDlg::IDC_PAS_T, "1");
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionDlg::IDC_PAS_T, EN_KILLFOCUS),
                          LPARAM(dialogue->GetEdit(CPositionDlg::IDC_PAS_T).GetSafeHwnd()));
    dialogue->GetSpin(CPositionDlg::IDC_TX).Pas(-1);
    EXPECT_TRUE(Visible(*dialogue, CPositionDlg::IDC_CONTACT));
    // Unclamped, this step would have moved the fixture by 1, so the narrow tolerance tells a held
    // step from a free one.
    EXPECT_NEAR(bride->GetMiseEnPosition().GetTranslation(0), x, 0.011f);
    // The stopping point depends on the sample geometry, so it is written to the test report and
    // not compared with a fixed number.
    RecordProperty("arret", std::to_string(x));

    // Moving away meets nothing: the whole step, and the free picture.
    Tape(*dialogue, CPositionDlg::IDC_PAS_T, "10");
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionDlg::IDC_PAS_T, EN_KILLFOCUS),
                          LPARAM(dialogue->GetEdit(CPositionDlg::IDC_PAS_T).GetSafeHwnd()));
    // Read again because the previous step may have shifted the fixture slightly within its
    // tolerance.
    x = bride->GetMiseEnPosition().GetTranslation(0);
    dialogue->GetSpin(CPositionDlg::IDC_TX).Pas(1);
    EXPECT_NEAR(bride->GetMiseEnPosition().GetTranslation(0), x + 10.0f, 1e-3f);
    EXPECT_TRUE(Visible(*dialogue, CPositionDlg::IDC_LIBRE));
    EXPECT_FALSE(Visible(*dialogue, CPositionDlg::IDC_CONTACT));

    // OK keeps the placement and marks the plan modified.
    gamme->SetModifie(false);
    dialogue->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    EXPECT_FALSE(dialogue->IsWindowVisible());
    EXPECT_NEAR(bride->GetMiseEnPosition().GetTranslation(0), x + 10.0f, 1e-3f);
    EXPECT_TRUE(gamme->IsModifie());
}

TEST_F(Positionnement, AMachineMovesItsBaseAndIsNeverClamped)
{
    NCGammeElement* machine = gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE);
    CCommandesElement commandes;
    CPositionDlg* dialogue = commandes.MiseEnPosition(machine, vue);
    ASSERT_NE(dialogue, nullptr);
    // No clamping reference is offered with a machine selected.
    EXPECT_EQ(static_cast<CComboBox*>(dialogue->GetDlgItem(CPositionDlg::IDC_REFERENCE))->GetCount(), 0);
    NCAttribut* entite = nullptr;
    NCEtat* etat = gamme->GetEtat(0);
    // Takes the first ENTITE attribute of state 0. Entries may be null, hence the test on the
    // pointer before its type is read.
    for (UINT i = 0; i < etat->GetAttributs().GetNombre() && !entite; ++i)
        if (NCAttribut* a = *etat->GetAttributs().Element(i); a && a->GetType() == NCAttribut::ENTITE) entite = a;
    ASSERT_NE(entite, nullptr);
    const NCVecteur3D avant = entite->GetRepereGlobal().GetOrigine();
    Tape(*dialogue, CPositionDlg::IDC_TZ, "30");
    // Two values in a row tell an absolute move from an accumulated one: adding both would put the
    // base at 130 instead of 100.
    Tape(*dialogue, CPositionDlg::IDC_TZ, "100");
    // The base moved by the difference with the opening placement, not the sum of the steps.
    const NCVecteur3D apres = entite->GetRepereGlobal().GetOrigine();
    EXPECT_NEAR(apres.z - avant.z, 100.0f, 0.01f);
    EXPECT_NEAR(apres.x - avant.x, 0.0f, 0.01f);

    dialogue->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    EXPECT_NEAR((entite->GetRepereGlobal().GetOrigine() - avant).Norme(), 0.0f, 0.001f);
    EXPECT_TRUE(machine && static_cast<NCGammeElementMep*>(machine)->GetMiseEnPosition() == NCMiseEnPosition());
}

TEST_F(Positionnement, OkShiftsTheChosenOriginsByTheTranslation)
{
    // The machine gets a controller environment with its origin table.
    auto* machine = static_cast<NCGammeMachine*>(gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE));
    NCMachineMove* installation = machine->GetMachineMove();
    ASSERT_NE(installation, nullptr);
    {
        // The block writes an environment file with origins switched on, then destroys the
        // temporary object before the machine is pointed to that file by name. Saving must
        // succeed, shown by 0, or there would be nothing to load.
        NCMachineEnviron environnement(installation);
        environnement.SetUseOrigines(true);
        ASSERT_EQ(environnement.SauveSous(GetCheminUtilisateur(REPERTOIRE_INITIALISATIONS, "origines.var")), 0);
    }
    installation->SetFichierVariable("origines.var");
    NCMachineEnviron* environnement = installation->GetEnvironnement();
    ASSERT_NE(environnement, nullptr);
    NCOriginesInitiales& origines = environnement->GetOrigines();
    const int lignes = origines.GetNbOrigines(), colonnes = origines.GetNbRegistres();
    // The last row is not offered in the list, so at least four are needed for index 2 to be
    // selectable, with row 1 left as an untouched neighbour.
    ASSERT_GE(lignes, 4);
    // The table is flat, row after row. A start value of 1 in each cell distinguishes a shift from
    // an overwrite: adding 10 gives 11, whereas storing the translation would give 10.
    for (int i = 0; i < lignes * colonnes; ++i) origines.SetValeur(i, 1.0);

    CPositionDlg* dialogue = application.OuvrePositionnement(gamme, gamme->GetNumeroElement(bride), nullptr);
    ASSERT_NE(dialogue, nullptr);
    // The fixture is the element opened, yet the dialog must find the environment of the plan's
    // machine.
    EXPECT_EQ(dialogue->GetEnvironnement(), environnement);
    auto* liste = static_cast<CListBox*>(dialogue->GetDlgItem(CPositionDlg::IDC_ORIGINES));
    // Every row but the last is offered.
    ASSERT_EQ(liste->GetCount(), lignes - 1);
    liste->SetSel(0, TRUE);
    liste->SetSel(2, TRUE);
    Tape(*dialogue, CPositionDlg::IDC_TX, "25");
    // Only the final translation may count: the origins must shift by 10, not by 25 or by the sum
    // of 35.
    Tape(*dialogue, CPositionDlg::IDC_TX, "10");
    Tape(*dialogue, CPositionDlg::IDC_TZ, "-5");
    dialogue->GetDlgItem(IDOK)->SendMessage(BM_CLICK);

    // Rows 1 and 3 of the list are origins 1 and 3: their X and Z columns moved, Y did not.
    const NCConsult::Triedre axes = installation->GetAxesPrincipaux(0);
    int colonnesX = 0;
    // Controller registers are numbered from 1, hence c + 1. The count makes sure that at least
    // one column follows X, as the loop below would otherwise pass without checking an X shift.
    for (int c = 0; c < colonnes; ++c) colonnesX += installation->GetRegistreAxeControleur(0, c + 1) == axes.GetAxe(0);
    EXPECT_GT(colonnesX, 0);
    for (int ligne = 0; ligne < lignes; ++ligne)
        for (int c = 0; c < colonnes; ++c) {
            const int registre = installation->GetRegistreAxeControleur(0, c + 1);
            float attendu = 1.0f;
            if (ligne == 0 || ligne == 2) {
                // A negative register is excluded so that it cannot match an axis number that is
                // negative too. In the chosen rows an X column goes from 1 to 11 and a Z column
                // from 1 to -4; other cells stay at 1.
                if (registre >= 0 && registre == axes.GetAxe(0)) attendu += 10.0f;
                if (registre >= 0 && registre == axes.GetAxe(2)) attendu -= 5.0f;
            }
            EXPECT_FLOAT_EQ(origines.GetValeur(ligne * colonnes + c)->GetFloat(), attendu) << ligne << " " << c;
        }
}

TEST_F(Positionnement, TheSceneObjectMenuOpensTheDialogOnThePickedElement)
{
    // The menu command carries no element, so the attribute has to be selected in the view before
    // it is sent.
    ASSERT_TRUE(vue->SelectionneAttribut(Attribut(bride)));
    vue->SendMessage(WM_COMMAND, ID_ELEMENT_MISE_EN_POSITION, 0);
    // The application returns a more general panel type; the cast gives null both when no panel is
    // open and when the open one is of another class.
    auto* dialogue = dynamic_cast<CPositionDlg*>(application.GetPanneauPositionnement());
    ASSERT_NE(dialogue, nullptr);
    ASSERT_EQ(dialogue->GetSelection().GetNombre(), 1u);
    EXPECT_EQ(dialogue->GetSelection().GetPremier()->valeur, bride);
    // Another panel replaces it.
    application.FermePanneaux();
    EXPECT_EQ(application.GetPanneauPositionnement(), nullptr);
}

TEST_F(Positionnement, TheSelectionFollowsTheListAndSameNamesAreToldApartByOrder)
{
    // Opened from the main frame: the first placeable element of the plan.
    CPositionDlg* dialogue = application.OuvrePositionnement(gamme, -1, nullptr);
    ASSERT_NE(dialogue, nullptr);
    ASSERT_EQ(dialogue->GetSelection().GetNombre(), 1u);
    EXPECT_EQ(dialogue->GetSelection().GetPremier()->valeur, gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE));
    // A position past the plan: nothing selected.
    dialogue = application.OuvrePositionnement(gamme, int(gamme->GetNombre()) + 3, nullptr);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->GetPremiereSelection(), -1);
    application.FermePanneaux();

    // Two elements of one name: the second item is the second element.
    bride->SetNom(brut->GetNom());
    dialogue = application.OuvrePositionnement(gamme, gamme->GetNumeroElement(brut), nullptr);
    ASSERT_NE(dialogue, nullptr);
    auto* liste = static_cast<CListBox*>(dialogue->GetDlgItem(CPositionDlg::IDC_ELEMENTS));
    // Items are recognised by the element pointer in their data, since the text no longer tells
    // them apart. The loop also deselects the stock, which was selected on opening.
    for (int i = 0; i < liste->GetCount(); ++i)
        liste->SetSel(i, reinterpret_cast<NCGammeElement*>(liste->GetItemData(i)) == bride);
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionDlg::IDC_ELEMENTS, LBN_SELCHANGE),
                          LPARAM(liste->GetSafeHwnd()));
    ASSERT_EQ(dialogue->GetSelection().GetNombre(), 1u);
    EXPECT_EQ(dialogue->GetSelection().GetPremier()->valeur, bride);
    // The reset gives zeros and steps of 10, applied to the selection.
    Tape(*dialogue, CPositionDlg::IDC_TY, "12");
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionDlg::IDC_RAZ, BN_CLICKED),
                          LPARAM(dialogue->GetDlgItem(CPositionDlg::IDC_RAZ)->GetSafeHwnd()));
    EXPECT_TRUE(bride->GetMiseEnPosition() == NCMiseEnPosition());
    EXPECT_FLOAT_EQ(dialogue->GetEdit(CPositionDlg::IDC_PAS_T).GetValeur(), 10.0f);
}

} // namespace
