// The program views' radius-compensation debug mode (ID_PROGRAMME_BLOC_COURANT) on the sample mill, its contour
// program compensated to the left: a click on a later line replays the records from the
// plan's position to that line, the replay ends on the clicked line with the compensation of
// the tool in force, and an earlier line is reached at once without a run.
#include <cstring>

#include "machine/records/ListeRecords.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "plan/current/NCParamPas.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/programs/DebugCorrection.h"
#include "ui/programs/NCConsultView.h"

namespace {

class DebugCorrection : public Simulateur {
protected:
    void SetUp() override
    {
        Simulateur::SetUp();
        m_dossier.Ecrit("data/users/demo/ISO/contour.iso", "(CONTOUR COMPENSE A GAUCHE - FRAISE 6)\n"
                                                           "N10 G21 G90 G17 G94\n"
                                                           "N20 T2 M6\n"
                                                           "N30 S5000 M3\n"
                                                           "N40 G0 X-20 Y-20 Z10\n"
                                                           "N50 G1 Z-1 F150\n"
                                                           "N60 G41 D2 G1 X0 Y0 F800\n"
                                                           "N70 G1 X40 Y0\n"
                                                           "N80 G1 X40 Y30\n"
                                                           "N90 G1 X0 Y30\n"
                                                           "N100 G40 G1 X-20 Y-20\n"
                                                           "N110 G0 Z20\n"
                                                           "N120 M30\n");
        ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
        ASSERT_NO_FATAL_FAILURE(OuvreScene());
        m_vue = dynamic_cast<NCConsultView*>(OuvreParCommande(ID_NOUVEAU_PROGRAMME));
        ASSERT_NE(m_vue, nullptr);
        m_vue->OuvreTout();
        m_gamme = m_document->GetGamme();
        m_liste = m_gamme->GetListeRecordsCourante();
        ASSERT_NE(m_liste, nullptr);
    }
    // The first record whose line the view shows with that text; -1 when none.
    int Record(const char* texte)
    {
        for (UINT n = 0; n < m_liste->GetNombre(); ++n) {
            NCConsult::Indice i(m_liste, n, 0);
            m_vue->SetProgrammeCourant(m_liste->GetProgramme(i, 0, 0), m_liste->GetLigne(i, 0, 0));
            const NCProgString* r = Courante();
            if (r && std::strncmp(r->texte.c_str(), texte, std::strlen(texte)) == 0) return int(n);
        }
        return -1;
    }
    const NCProgString* Courante()
    {
        NCListeProgString& lignes = m_vue->GetLignes();
        for (UINT i = 0; i < lignes.GetNombre(); ++i)
            if ((lignes.Element(i)->courante & 0xFF) == 1) return lignes.Element(i);
        return nullptr;
    }
    // A click on the text of the shown row with that text.
    bool CliqueLigne(const char* texte)
    {
        NCListeProgString& lignes = m_vue->GetLignes();
        const int h = m_vue->GetHauteurLigne();
        for (UINT i = 0; i < lignes.GetNombre(); ++i)
            if (std::strncmp(lignes.Element(i)->texte.c_str(), texte, std::strlen(texte)) == 0) {
                m_vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(300, int(i) * h + h / 2));
                return true;
            }
        return false;
    }
    NCEtatCanal* Canal() { return m_gamme->GetEtat(0)->GetEtatCanal(0, 0); }

    NCConsultView* m_vue = nullptr;
    NCGammeSelection* m_gamme = nullptr;
    NCConsult::ListeRecords* m_liste = nullptr;
};

TEST_F(DebugCorrection, AClickOnALaterLineReplaysTheCompensatedRecordsUpToIt)
{
    const int depart = Record("N60 G41");
    const int arrivee = Record("N80 G1");
    ASSERT_GE(depart, 0);
    ASSERT_GT(arrivee, depart);
    m_gamme->SetRecordArret(UINT(depart));

    EXPECT_FALSE(IsDebugCorrection());
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_BLOC_COURANT, 0);
    ASSERT_TRUE(IsDebugCorrection());
    ASSERT_TRUE(CliqueLigne("N80 G1"));
    // A replay of the range from the plan's position to the clicked line runs.
    NCSimuThread* thread = GetSimulation();
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->IsSelection());
    const NCParamPas& pas = *m_gamme->GetParamPas();
    EXPECT_EQ(pas.m_debut.GetNumero(), UINT(depart));
    EXPECT_GE(pas.m_fin.GetNumero(), UINT(arrivee));
    // The main frame ends the replay: the plan stands on the clicked line.
    ASSERT_TRUE(AttendQue([] { return GetSimulation() == nullptr; }, 30000));
    NCConsult::Indice i = m_gamme->GetIndiceCourant();
    i.SetListe(m_liste);
    EXPECT_EQ(i, pas.m_fin);
    ASSERT_NE(Courante(), nullptr);
    EXPECT_EQ(std::strncmp(Courante()->texte.c_str(), "N80 G1", 6), 0) << Courante()->texte.c_str();
    // Compensated to the left by the radius of tool 2.
    EXPECT_EQ(Canal()->m_compRayon.m_nType, 10);
    EXPECT_FLOAT_EQ(Canal()->m_compRayon.GetValeurAbsolue(), 3.0f);

    // An earlier line is reached at once.
    ASSERT_TRUE(CliqueLigne("N60 G41"));
    EXPECT_EQ(GetSimulation(), nullptr);
    EXPECT_EQ(std::strncmp(Courante()->texte.c_str(), "N60 G41", 7), 0);

    // Off again: a later line is reached at once too.
    m_vue->SendMessage(WM_COMMAND, ID_PROGRAMME_BLOC_COURANT, 0);
    EXPECT_FALSE(IsDebugCorrection());
    ASSERT_TRUE(CliqueLigne("N80 G1"));
    EXPECT_EQ(GetSimulation(), nullptr);
    EXPECT_EQ(std::strncmp(Courante()->texte.c_str(), "N80 G1", 6), 0);
}

} // namespace
