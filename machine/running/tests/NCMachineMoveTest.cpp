/*
 * Exercises a running machine as a whole: its file, its definition, copies, error logs, lookups
 * and the passage between registers and axes. Prepare writes the five-axis definition, loads it
 * and ties registers to controller axes; most tests start from that machine, and the file tests
 * open what it saved in a second one. No controller runs in these tests, so Ouvre answers 1 even
 * when the definition and the channels were read well. Lookups count registers from 0 and
 * controller axes from 1, and answer -1 or null for none.
 */
#include "machine/running/NCMachineMove.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/records/ListeRecords.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/tests/EnvironnementMachine.h"
#include "services/messages/CMessage.h"

namespace {

class NCMachineMoveFichier : public EnvironnementMachine {
protected:
    // A running machine on the five-axis folder "cinq" with its channels made; channel 0
    // drives X, Y, B, C as controller axes 1, 2, 4, 5 and channel 1 drives Z as axis 3.
    void Prepare(NCMachineMove& m)
    {
        // The order matters: the folder must exist before it is loaded by name, and the channels
        // used below exist only after ChargeMachine.
        EcritCinqAxes("cinq");
        m.SetCinematique("cinq");
        ASSERT_TRUE(m.ChargeMachine());
        ASSERT_EQ(m.GetNbCanaux(), 2);
        NCMachineCanal& c0 = *m.GetCanal(0);
        // Register 2, which is Z, is left out of channel 0 because channel 1 drives it. In both
        // channels the axis number is the register plus one.
        for (auto [r, a] : {std::pair{0, 1}, {1, 2}, {3, 4}, {4, 5}}) c0.SetAxeRegistre(r, a);
        m.GetCanal(1)->SetAxeRegistre(2, 3);
        c0.GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2, 1, 1, -1);
        c0.SetModeAvanceRapide(2);
        c0.GetTolerances()->m_fDecoupageG2G3 = 0.25f;
        // An untouched channel saves 500 here, so a 77 read back can only come from the file.
        c0.GetTolerances()->m_nNombrePointsMax = 77;
        m.GetCanal(1)->GetTolerances()->m_bFiltreTrajectoire = false;
    }
};

TEST_F(NCMachineMoveFichier, TwoChannelFileRoundTrip)
{
    NCMachineMove a;
    Prepare(a);
    m_Dossier.CreeDossier("machines/memoire/");
    // The full path lies inside the machine folder, so the file receives only "memoire".
    a.SetRepertoireMemoire(m_Dossier.Win("machines/memoire/"));
    a.SetFichierOutil("outils.lib");
    a.SetControleur("ctrl\\control.lvo");
    const CString chemin = m_Dossier.Win("machines/cinq.mch");
    ASSERT_EQ(a.SauveSous(chemin), 0);

    const std::string texte = m_Dossier.Lit("machines/cinq.mch");
    EXPECT_EQ(texte.rfind("[[Machine OrvanixXP]]", 0), 0u);
    EXPECT_EQ(Cle(texte, "Cinematique"), "cinq");
    EXPECT_EQ(Cle(texte, "Repertoire memoire"), "memoire");
    const size_t c0 = texte.find("[Canal_0:nouvelle_section]"), c1 = texte.find("[Canal_1:nouvelle_section]");
    ASSERT_NE(c0, std::string::npos);
    ASSERT_NE(c1, std::string::npos);
    EXPECT_LT(c0, c1);
    EXPECT_NE(texte.find("[Canal_1:Tolerance Machine]"), std::string::npos);
    // A third block for a two-channel definition is ignored.
    m_Dossier.Ecrit("machines/cinq.mch", texte + "\n[Canal_2:nouvelle_section]\nNumero = 9\n");

    NCMachineMove b;
    // No controller can be started here: the correspondences are not usable.
    EXPECT_EQ(b.Ouvre(chemin), 1);
    EXPECT_TRUE(b.IsMachineChargee());
    EXPECT_FALSE(b.IsControleursDemarres());
    EXPECT_EQ(b.GetControleur(), "ctrl\\control.lvo");
    EXPECT_EQ(b.GetFichierOutil(), "outils.lib");
    EXPECT_EQ(b.GetRepertoireMemoire(), "memoire");
    EXPECT_FALSE(b.IsModifie());
    ASSERT_EQ(b.GetNbCanaux(), 2);
    EXPECT_EQ(b.GetCanal(2), nullptr);
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        // Both channels are compared on all five registers, so a register given to the wrong
        // channel shows up as well as a lost one.
        EXPECT_EQ(b.GetRegistreAxe(0, r), a.GetRegistreAxe(0, r));
        EXPECT_EQ(b.GetRegistreAxe(1, r), a.GetRegistreAxe(1, r));
    }
    // Axis 3 of channel 1 is Z, register 2.
    EXPECT_EQ(b.GetRegistreAxeControleur(1, 3), 2);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(b.GetAxesPrincipaux(0).GetAxe(k), k);
    EXPECT_EQ(b.GetAxesPrincipaux(0).GetSigne(2), -1);
    EXPECT_EQ(b.GetCanal(0)->GetModeAvanceRapide(), 2);
    EXPECT_EQ(b.GetCanal(0)->GetTolerances()->m_fDecoupageG2G3, 0.25f);
    EXPECT_EQ(b.GetCanal(0)->GetTolerances()->m_nNombrePointsMax, 77);
    EXPECT_FALSE(b.GetCanal(1)->GetTolerances()->m_bFiltreTrajectoire);
    EXPECT_TRUE(b.GetCanal(0)->IsRegistrePilote(4));
    // Register 4 is driven through axis 5 of channel 0, while Z belongs to channel 1 and is not
    // driven here.
    EXPECT_FALSE(b.GetCanal(0)->IsRegistrePilote(2));

    // Opened again, the machine reads the file's names anew.
    NCMachine* definition = b.GetMachine();
    // A name changed in memory shows that the second opening really reads the file again.
    b.SetFichierOutil("autre.lib");
    EXPECT_EQ(b.Ouvre(chemin), 1);
    EXPECT_EQ(b.GetFichierOutil(), "outils.lib");
    // The definition object is the same after reopening, so a pointer to it stays good.
    EXPECT_EQ(b.GetMachine(), definition);
    EXPECT_EQ(b.GetNbCanaux(), 2);

    // Replacing the machine folder on opening marks the file modified.
    NCMachineMove c;
    const CString autre("cinq");
    EXPECT_EQ(c.Ouvre(chemin, &autre), 1);
    // Naming the folder that the file already holds is no replacement, and the machine stays
    // unmodified. The name "copie" below differs from the saved "cinq" and sets the mark.
    EXPECT_FALSE(c.IsModifie());
    EcritCinqAxes("copie");
    const CString copie("copie");
    NCMachineMove d;
    d.Ouvre(chemin, &copie);
    EXPECT_TRUE(d.IsModifie());
    EXPECT_EQ(d.GetCinematique(), "copie");
}

TEST_F(NCMachineMoveFichier, MissingDefinitionReadsNoChannelBlock)
{
    NCMachineMove a;
    Prepare(a);
    const CString chemin = m_Dossier.Win("machines/cinq.mch");
    ASSERT_EQ(a.SauveSous(chemin), 0);
    // The file itself is good: only the folder given in place of "cinq" does not exist.
    const CString absent("absent");
    NCMachineMove b;
    EXPECT_EQ(b.Ouvre(chemin, &absent), 1);
    EXPECT_FALSE(b.IsMachineChargee());
    // Channels are made from the definition, so without one there is none to receive the blocks of
    // the file.
    EXPECT_EQ(b.GetNbCanaux(), 0);
    EXPECT_EQ(b.GetCanal(0), nullptr);
    EXPECT_TRUE(b.GetErreur().IsErreur());
    // The text names the definition that did not load.
    EXPECT_EQ(b.GetErreur().GetErreur().Find(GetMessage(16, 2, 76, 0).c_str()), 0);
    EXPECT_GT(b.GetErreur().GetErreur().Find("absent\\control.kin"), 0) << b.GetErreur().GetErreur().c_str();
    // An unreadable file changes nothing.
    NCMachineMove c;
    // This file was never written; the machine keeps its empty folder name.
    EXPECT_EQ(c.Ouvre(m_Dossier.Win("machines/rien.mch")), 1);
    EXPECT_EQ(c.GetCinematique(), "");
}

TEST_F(NCMachineMoveFichier, DefinitionWithoutHeadOrTable)
{
    m_Dossier.CreeDossier("machines/nue/");
    NCMachine m;
    essai::Entite(m, "base", 0, -1, -1);
    // A single axis, a translation along x, is enough to give the definition one channel.
    essai::Entite(m, "X", 1, 0, 0)->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1, 1);
    essai::Entite(m, "table", 2, 1, -1, 1);
    m.MiseAJour();
    ASSERT_EQ(m.SauveSous(m_Dossier.Win("machines/nue/control.kin")), 0);
    NCMachineMove mm;
    mm.SetCinematique("nue");
    // The file is read, but the definition is refused with message 74, where a definition that
    // cannot be loaded gives 76.
    EXPECT_FALSE(mm.ChargeMachine());
    EXPECT_EQ(mm.GetErreur().GetErreur().Find(GetMessage(16, 2, 74, 0).c_str()), 0);
    EXPECT_GT(mm.GetErreur().GetErreur().Find("nue\\control.kin"), 0) << mm.GetErreur().GetErreur().c_str();
    // The channels are made all the same.
    EXPECT_EQ(mm.GetNbCanaux(), 1);
    EXPECT_NE(mm.GetCanal(0), nullptr);
    EXPECT_NE(mm.GetDecodageInfo(0), nullptr);
}

TEST_F(NCMachineMoveFichier, MemoryFolderIsKeptRelativeOnlyInsideTheMachineFolder)
{
    NCMachineMove m;
    m_Dossier.CreeDossier("machines/prog/");
    m.SetRepertoireMemoire(m_Dossier.Win("machines/prog/"));
    // Inside the machine folder, the path is cut to the part below it and loses its final
    // separator.
    EXPECT_EQ(m.GetRepertoireMemoire(), "prog");
    EXPECT_TRUE(m.IsModifie());
    m_Dossier.CreeDossier("ailleurs/");
    m.SetRepertoireMemoire(m_Dossier.Win("ailleurs/"));
    // A folder elsewhere keeps its full path, and only the final separator is dropped; Left
    // removes the same character from the expected text.
    EXPECT_EQ(m.GetRepertoireMemoire(), m_Dossier.Win("ailleurs/").Left(m_Dossier.Win("ailleurs/").GetLength() - 1));
}

TEST_F(NCMachineMoveFichier, ErrorLogNames)
{
    NCMachineMove m;
    Prepare(m);
    m.SetNumeroMachine(2);
    // The name is made of the machine number, then the channel.
    EXPECT_EQ(m.GetNomFichierErreurs(0), m_Dossier.Win("travail/nctape_errors_2_0.log"));
    m.SetDetache(true);
    // For a detached machine, DLG takes the place of the machine number, so its log does not share
    // a file with machine 2.
    EXPECT_EQ(m.GetNomFichierErreurs(1), m_Dossier.Win("travail/nctape_errors_DLG_1.log"));
    m.SetDetache(false);
    m.OuvreFichierErreurs(1);
    EXPECT_TRUE(m.IsFichierErreursOuvert(1));
    m.EcritErreur(1, "premiere");
    m.FermeFichiersErreurs();
    // No log is open at this point, so the line is dropped without an error and must be missing
    // from the file.
    m.EcritErreur(1, "perdue");
    // ReprendFichierErreurs continues the existing log, whereas OuvreFichierErreurs starts it
    // empty, as the end of this test shows.
    m.ReprendFichierErreurs(1);
    m.EcritErreur(1, "seconde");
    m.FermeFichiersErreurs();
    EXPECT_EQ(m_Dossier.Lit("travail/nctape_errors_2_1.log"), "premiere\nseconde\n");
    m.OuvreFichierErreurs(1);
    m.FermeFichiersErreurs();
    EXPECT_EQ(m_Dossier.Lit("travail/nctape_errors_2_1.log"), "");
}

TEST_F(NCMachineMoveFichier, NoControllerNameStartsNothing)
{
    NCMachineMove m;
    Prepare(m);
    // An empty name and the text of message 2, 4, 9 both count as no controller.
    for (const CString& nom : {CString(), GetMessage(2, 4, 9, 0)}) {
        m.SetControleur(nom);
        EXPECT_FALSE(m.DemarreControleurs());
        EXPECT_EQ(m.GetUlvoCanal(0), nullptr);
    }
}

TEST_F(NCMachineMoveFichier, CopyTakesTheDefinitionAndNamesButNoControllerOrStore)
{
    NCMachineMove a;
    Prepare(a);
    a.SetControleur("ctrl\\control.lvo");
    a.SetFichierOutil("outils.lib");
    // One call makes both stores of the channel: the decoded list is returned here and the
    // executed one is checked at the end.
    NCConsult::ListeRecords* decodee = a.CreeListesRecords(0);
    ASSERT_NE(decodee, nullptr);
    {
        NCMachineMove b;
        // A store of its own on channel 1 lets the test see that assignment also drops what the
        // target had, not just that it skips the source's store.
        b.CreeListesRecords(1);
        b = a;
        EXPECT_EQ(b.GetCinematique(), "cinq");
        EXPECT_EQ(b.GetControleur(), "ctrl\\control.lvo");
        EXPECT_EQ(b.GetMachine()->GetNbEntites(), a.GetMachine()->GetNbEntites());
        // The same number of entities in another object: the definition is duplicated, not shared,
        // so each machine can go without harming the other.
        EXPECT_NE(b.GetMachine(), a.GetMachine());
        EXPECT_EQ(b.GetListeRecordsDecodee(0), nullptr);
        EXPECT_EQ(b.GetListeRecordsDecodee(1), nullptr);
        EXPECT_EQ(b.GetNbControleurs(), 0);
    }
    // The copy is gone; the original's store is its own.
    EXPECT_EQ(a.GetListeRecordsDecodee(0), decodee);
    EXPECT_NE(a.GetListeRecordsExecutee(0), nullptr);
    NCMachineMove c;
    // CopieMachine brings the definition alone; the folder name stays empty, unlike with the
    // assignment above.
    c.CopieMachine(a);
    EXPECT_EQ(c.GetMachine()->GetNbRegistres(), 5);
    EXPECT_EQ(c.GetCinematique(), "");
}

TEST_F(NCMachineMoveFichier, LookupsPastTheTablesAnswerNone)
{
    NCMachineMove m;
    Prepare(m);
    // (channel, register) and (channel, 1-based axis) out of their tables.
    const std::pair<int, int> registres[] = {{0, -1}, {0, 5}, {0, 1000}, {-1, 7}, {2, 0}, {7, 3}};
    for (auto [i, r] : registres) {
        SCOPED_TRACE(testing::Message() << i << " " << r);
        EXPECT_EQ(m.GetRegistreAxe(i, r), -1);
        // For this call channel -1 means any channel, so the pair -1, 7 is false because register
        // 7 does not exist, not because of its channel.
        EXPECT_FALSE(m.IsRegistrePilote(i, r));
    }
    // Valid axes run from 1 to 9, so 0 and 10 are the nearest wrong values on each side.
    const std::pair<int, int> axes[] = {{0, 0}, {0, -3}, {0, 10}, {0, 1000}, {-1, 1}, {2, 1}};
    for (auto [i, a] : axes) EXPECT_EQ(m.GetRegistreAxeControleur(i, a), -1) << i << " " << a;
    // Register 3 was given axis 4 and answers the index 3, counted from 0; the lookup in the other
    // direction takes axis 5 and answers register 4.
    EXPECT_EQ(m.GetRegistreAxe(0, 3), 3);
    EXPECT_EQ(m.GetRegistreAxeControleur(0, 5), 4);
    // An axis in the table that names no register.
    EXPECT_EQ(m.GetRegistreAxeControleur(0, 9), -1);
    // A new channel names no register before its correspondence is read.
    NCMachineCanal neuf(&m, 0);
    EXPECT_EQ(neuf.GetRegistreAxeControleur(1), -1);
    // Below the two channels, just past them and far past them.
    for (int i : {-1, 2, 100}) {
        EXPECT_EQ(m.GetCanal(i), nullptr);
        EXPECT_EQ(m.GetDecodageInfo(i), nullptr);
        EXPECT_EQ(m.GetUlvo(i), nullptr);
        EXPECT_EQ(m.GetUlvoCanal(i), nullptr);
        EXPECT_EQ(m.GetListeRecordsDecodee(i), nullptr);
        EXPECT_EQ(m.CreeListesRecords(i), nullptr);
        EXPECT_EQ(m.GetEtatCanal(i), nullptr);
        EXPECT_EQ(m.GetEtatCanalAuxiliaire(i), nullptr);
        EXPECT_EQ(m.GetNbAxesControleur(i), 0);
        EXPECT_FALSE(m.IsFichierErreursOuvert(i));
    }
    EXPECT_EQ(m.GetAxesPrincipaux(5), NCConsult::Triedre(-1, -1, -1));
    EXPECT_EQ(m.GetEntiteRegistre(-1), nullptr);
    EXPECT_EQ(m.GetEntiteRegistre(5), nullptr);
    EXPECT_EQ(m.GetEntiteRegistre(4)->GetNom(), "C");
    // There is nothing to compare: the call only has to return although channel 9 does not exist.
    m.EcritErreur(9, "rien");
}

TEST_F(NCMachineMoveFichier, DrivenRegistersAndAxisValues)
{
    NCMachineMove m;
    Prepare(m);
    // Nine axes are counted although only four of them have a register.
    EXPECT_EQ(m.GetNbAxesControleur(0), 9);
    EXPECT_TRUE(m.IsRegistrePilote(0, 3));
    EXPECT_TRUE(m.IsRegistrePilote(-1, 2)); // channel 1 drives Z
    EXPECT_FALSE(m.IsRegistrePilote(0, 2));
    // The second argument is a controller axis counted from 1, while IsRegistrePilote takes a
    // register counted from 0.
    m.SetRegistrePilote(0, 4, false); // axis 4 is register 3
    EXPECT_FALSE(m.IsRegistrePilote(0, 3));
    m.RAZRegistresPilotes(0);
    EXPECT_FALSE(m.IsRegistrePilote(0, 0));
    // The reset touches channel 0 alone; channel 1 still drives Z.
    EXPECT_TRUE(m.IsRegistrePilote(1, 2));

    const double valeurs[9] = {10, 20, 30, 40, 50, 0, 0, 0, 0};
    NCMachinePosition p;
    p.SetNbRegistres(5);
    // A value that no axis holds, to show whether register 2 is overwritten.
    p.Set(2, 7);
    // The values follow the correspondence and not the driven marks, which were cleared just
    // above: axis 4, at index 3, puts 40 in register 3.
    m.GetCanal(0)->AppliqueValeursAxes(valeurs, p);
    EXPECT_EQ(p.Get(0), 10);
    EXPECT_EQ(p.Get(1), 20);
    EXPECT_EQ(p.Get(2), 7); // not an axis of channel 0
    EXPECT_EQ(p.Get(3), 40);
    EXPECT_EQ(p.Get(4), 50);
    double axes[9] = {};
    m.ConvertitRegistresEnAxes(0, p, axes);
    EXPECT_EQ(axes[3], 40);
    // Register 2 holds 7, but channel 0 has no axis for it, so the third place keeps its 0.
    EXPECT_EQ(axes[2], 0);
    NCTab<float> registres(0, 10);
    // The result comes before the source in this call. Channel 1 has only axis 3, tied to register
    // 2, so the list grows to three elements and the last one receives valeurs[2], 30.
    m.ConvertitAxesEnRegistres(1, registres, valeurs);
    ASSERT_EQ(registres.GetNombre(), 3u);
    EXPECT_EQ(registres.GetElements()[2], 30.0f);
}

} // namespace
