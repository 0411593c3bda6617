/*
 * Checks the reading and writing of plan files, from the load status of malformed texts to a
 * byte-for-byte round trip of a complete workshop plan. Most tests build a text from a common head
 * and a few chapters, write it to the work folder, load it into a plan and examine the elements;
 * several then save the plan and compare the texts. Loading a plan only creates its elements, and
 * a separate call loads the files they name, reporting the missing ones in the journal. Numbering
 * and the links between elements must be complete as soon as the plan is read.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "machine/running/NCMachineEnviron.h"

#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/elements/NCGammeReference.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/process/NCGamme.h"
#include "plan/process/tests/EnvironnementGamme.h"
#include "scene/objects/NCSol.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCArretParam.h"
#include "scene/settings/NCImageParam.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "services/registry/VersionLogiciel.h"
#include "tools/library/NCOutilLib.h"

namespace {

using E = NCGammeElement;

// The head and "Version" chapter of a plan file.
std::string EnTete(const char* version = "1.2", const char* format = "0.2", const char* logiciel = "ORVANIX 8.1.0")
{
    // The parameters are not in the order of the lines: the format fills "Version ft", which comes
    // first in the text, and the version fills "Version". The defaults make a head that loads with
    // status 0 and leaves the plan unmodified.
    return std::string("[[gamme]]\n\n[Version]\n\nVersion ft = ") + format + "\nVersion = " + version +
           "\nversion orvanix = " + logiciel + "\n";
}

// The smallest useful chapter: it yields one machine element, which the status test expects at
// position 0.
const char* const ChapitreMachine = "\n[element gamme machine]\nnom = fraiseuse3\nm_use = 0\n";

class NCGammeFichier : public EnvironnementGamme {
protected:
    // Writes the text as a plan file of the work folder and loads it.
    int Charge(NCGamme& gamme, const std::string& texte, const char* nom = "travail/p.ovn")
    {
        // The file is written by its relative name but loaded by its path on the temporary drive,
        // as a user's plan would be.
        m_dossier.Ecrit(nom, texte);
        return gamme.Charge(m_dossier.Win(nom));
    }
};

TEST_F(NCGammeFichier, LoadStatusesAndTheElementsRead)
{
    struct Cas {
        const char* description;
        std::string texte;
        int statut;
        unsigned int elements;
        bool modifie;
    };
    // Status 5 means that the text does not start with the [[gamme]] header, 2 that a version is
    // refused, 4 that the version chapter is missing or a chapter is unknown. An unknown chapter
    // does not stop the reading: the machine after it still becomes an element. An element name
    // that is known but has no class, such as "armoire", is skipped with status 0. Version 1.0 is
    // accepted but marks the plan modified, while 0.9 from the older generation does not.
    const Cas cas[] = {
        {"current version", EnTete() + ChapitreMachine, 0, 1, false},
        {"other header", "[[brut]]\n[Version]\nVersion ft = 0.2\nVersion = 1.2\n", 5, 0, false},
        {"line before the header", "x = 1\n" + EnTete() + ChapitreMachine, 5, 0, false},
        {"no version chapter", "[[gamme]]\n[General]\nbatch = 1\n", 4, 0, false},
        {"format version", EnTete("1.2", "0.3") + ChapitreMachine, 2, 0, false},
        {"minor version", EnTete("1.0") + ChapitreMachine + "[element gamme brut]\nnom = b.rgh\n", 0, 2, true},
        {"unknown major version", EnTete("2.1") + ChapitreMachine, 2, 0, false},
        {"older generation", EnTete("0.9", "0.2", "Orvanix2000 V3") + ChapitreMachine, 0, 1, false},
        {"undefined element", EnTete() + "[element gamme undef]\nnom = x\n" + ChapitreMachine, 4, 1, false},
        {"unknown chapter", EnTete() + "[autre chose]\n" + ChapitreMachine, 4, 1, false},
        {"element without a class", EnTete() + "[element gamme armoire]\nnom = x\n" + ChapitreMachine, 0, 1, false},
        {"capitals", EnTete() + "[ELEMENT GAMME MACHINE]\nnom = m\n", 0, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.description);
        NCGamme gamme;
        // If it stayed, the count would be one too high and position 0 would hold a stock instead
        // of the machine.
        gamme.AjouteElement(gamme.CreerElement(E::TYPE_BRUT)); // cleared by every load
        EXPECT_EQ(Charge(gamme, c.texte), c.statut);
        EXPECT_EQ(gamme.GetNombre(), c.elements);
        EXPECT_EQ(gamme.IsModifie(), c.modifie);
        // The refused texts leave the plan empty, so there is no first element to look at.
        if (c.elements) {
            EXPECT_EQ(gamme.GetElementPosition(0)->GetType(), E::TYPE_MACHINE);
        }
    }
    NCGamme gamme;
    // An empty name and an absent file give the same status as a wrong header.
    EXPECT_EQ(gamme.Charge(""), 5);
    EXPECT_EQ(gamme.Charge(m_dossier.Win("travail/absent.ovn")), 5);
}

TEST_F(NCGammeFichier, KeysMissingFromAChapterKeepTheirDefaults)
{
    NCGamme gamme;
    // Set before the load to a value that the text does not mention. 0.125 is exact in binary and
    // comes back as "0.125000" when saved.
    gamme.GetTolerance().m_fFinition = 0.125f;
    // The stock has no "m_use" key and the finishing tolerance is absent; the fixture has both a
    // use flag and a display list.
    ASSERT_EQ(Charge(gamme, EnTete() +
                                "[General]\nbatch = 1\n[Tolerances]\nTolOutilEbauche = 0.300000\n"
                                "[element gamme brut]\nnom = b.rgh\n[element gamme bride]\nm_use = 0\n"
                                "affichage taille = 3\naffichage 0 = 1,1\naffichage 1 = 2,0\naffichage 2 = 5,1\n"),
              0);
    EXPECT_TRUE(gamme.IsBatch());
    EXPECT_FLOAT_EQ(gamme.GetTolerance().m_fEbauche, 0.3f);
    EXPECT_FLOAT_EQ(gamme.GetTolerance().m_fFinition, 0.125f) << "missing keys keep their value";
    ASSERT_EQ(gamme.GetNombre(), 2u);
    NCGammeElement* brut = gamme.GetElementPosition(0);
    EXPECT_EQ(brut->GetNom(), "b.rgh");
    // Without "m_use" an element counts as used.
    EXPECT_TRUE(brut->IsUtilise());
    // Reading the plan does not open the files its elements name, so nothing is loaded yet.
    EXPECT_FALSE(brut->IsCharge());
    auto* bride = static_cast<NCGammeBride*>(gamme.GetElementPosition(1));
    EXPECT_FALSE(bride->IsUtilise());
    // Each line "affichage i = type,visible" makes one entry: "5,1" gives entry 2 the type 5, and
    // "2,0" hides entry 1.
    ASSERT_EQ(bride->GetBride()->GetProprietes()->GetNombre(), 3u);
    EXPECT_EQ(bride->GetBride()->GetProprietes()->Element(2)->type_aff, 5);
    EXPECT_FALSE(bride->GetBride()->GetProprietes()->Element(1)->affiche);

    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/q.ovn")), 0);
    const std::string texte = m_dossier.Lit("travail/q.ovn");
    EXPECT_NE(texte.find("affichage taille = 3\naffichage 0 = 1,1\naffichage 1 = 2,0\naffichage 2 = 5,1\n"),
              std::string::npos);
    EXPECT_NE(texte.find("TolOutilFinition = 0.125000\n"), std::string::npos);
    // The saved version text is that of the running program, not the one found in the loaded head.
    EXPECT_NE(texte.find("version orvanix = " + std::string(GetVersionLogiciel().c_str()) + "\n"), std::string::npos);
}

TEST_F(NCGammeFichier, AToleranceThatIsNoFiniteNumberIsAReadErrorAndKeepsItsValue)
{
    // The third value is a valid decimal number, but it exceeds the largest float, about 3.4e38,
    // and would become infinite.
    for (const char* ligne : {"TolOutilEbauche = nan\n", "TolOutilEbauche = inf\n", "TolOutilEbauche = 1e39\n"}) {
        SCOPED_TRACE(ligne);
        NCGamme gamme;
        gamme.GetTolerance().m_fEbauche = 0.25f;
        // The status is not examined here; the list of read errors is what tells which key was
        // refused.
        Charge(gamme, EnTete() + "[General]\nbatch = 1\n[Tolerances]\n" + ligne);
        bool nommee = false;
        // The loop works on a copy because MakeLower changes the string in place. Find gives -1
        // when the key is absent, and its result can be 0, hence the comparison with 0.
        for (CString e : gamme.GetErreursLecture()) nommee |= e.MakeLower().Find("toloutilebauche") >= 0;
        EXPECT_TRUE(nommee);
        EXPECT_FLOAT_EQ(gamme.GetTolerance().m_fEbauche, 0.25f);
    }
}

TEST_F(NCGammeFichier, SimulationLightAndCutPlaneChaptersLoadAndComeBack)
{
    // The numbers carry six decimals, as saving writes them, because the same string is searched
    // for in the saved text.
    const std::string valeur = "141.000000,111.000000,0.700000,1,16777215,0.500000,0,180.000000,0.000000,"
                               "1.000000,0.000000,0.000000,-0.587521,0.358368,0.725528,1"; // directional: (v, 0)
    const std::string lumiere = "[element gamme param light]\nnom = atelier\nm_use = 1\nambiant = 0.200000\n"
                                "lumieres_v8_1 taille = 1\nlumieres_v8_1 0 = " +
                                valeur + "\n";
    // Spaces separate the numbers within a group and commas the groups; saving must give back this
    // exact form.
    const std::string plan = "0.000000 0.000000 12.500000, 0.000000 0.000000 1.000000, 4 1 0 255 2 0 1 0";
    const std::string coupe = "[element gamme plans coupe]\nnom = coupes\nliste plans taille = 1\n"
                              "liste plans 0 = " +
                              plan + "\n";
    const std::string simulation = "[element gamme simulation]\nType de simulation = 4\nCollision = 1\n"
                                   "Tps = 0.250000\narret val_code = M00\nimage nom_fichier = film.avi\n";
    NCGamme gamme;
    ASSERT_EQ(Charge(gamme, EnTete() + lumiere + simulation + coupe), 0) << "every chapter handled";
    ASSERT_EQ(gamme.GetNombre(), 3u);
    EXPECT_EQ(gamme.GetElementPosition(0)->GetNom(), "atelier");
    EXPECT_TRUE(gamme.GetElementPosition(0)->IsCharge() == false);
    // The cast checks nothing, so the type is asserted before a method of the simulation is
    // called.
    auto* simu = static_cast<NCGammeSimulation*>(gamme.GetElementPosition(1));
    ASSERT_EQ(simu->GetType(), E::TYPE_SIMULATION);
    EXPECT_EQ(simu->GetTypeSimulation(), 4u);
    EXPECT_TRUE(simu->IsCollision());
    EXPECT_FLOAT_EQ(simu->GetAffichageParam()->GetTps(), 0.25f);
    EXPECT_EQ(simu->GetArretParam()->GetCodeArret(), "M00");
    EXPECT_EQ(simu->GetImageParam()->GetNomFichier(), "film.avi");

    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/r1.ovn")), 0);
    const std::string premier = m_dossier.Lit("travail/r1.ovn");
    for (const std::string& ligne :
         {"lumieres_v8_1 0 = " + valeur + "\n", std::string("ambiant = 0.200000\n"), "liste plans 0 = " + plan + "\n",
          std::string("Type de simulation = 4\n"), std::string("image nom_fichier = film.avi\n")})
        EXPECT_NE(premier.find(ligne), std::string::npos) << ligne;
    EXPECT_EQ(premier.find("[element gamme simulation]\n\nnom"), std::string::npos) << "no base keys";
    // The first save may add keys that the hand-written text lacked. A plan read from that save
    // must then give the same text again, which shows that nothing is lost or altered between
    // writing and reading.
    NCGamme relue;
    ASSERT_EQ(relue.Charge(m_dossier.Win("travail/r1.ovn")), 0);
    ASSERT_EQ(relue.SauveSous(m_dossier.Win("travail/r2.ovn")), 0);
    EXPECT_EQ(m_dossier.Lit("travail/r2.ovn"), premier);
}

TEST_F(NCGammeFichier, MeasuresAndTheSecondListAreNotWritten)
{
    // The factory makes no element for the measure type, so the test derives one to get it into
    // the main list.
    struct Mesure : NCGammeElement {
        Mesure() : NCGammeElement(TYPE_MESURE, CATEGORIE_OBJET, false) {}
    };
    NCGamme gamme;
    gamme.AjouteElement(gamme.CreerElement(E::TYPE_SOL));
    gamme.AjouteElement(new Mesure());
    // The second argument puts the part in the second list, which is not saved.
    gamme.AjouteElement(gamme.CreerElement(E::TYPE_PIECE), true);
    // Set by hand so that the clearing of the flag by a successful save can be seen.
    gamme.SetModifie(true);
    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/m.ovn")), 0);
    EXPECT_FALSE(gamme.IsModifie());
    const std::string texte = m_dossier.Lit("travail/m.ovn");
    EXPECT_NE(texte.find("[element gamme sol]"), std::string::npos);
    EXPECT_EQ(texte.find("[element gamme mesure]"), std::string::npos);
    EXPECT_EQ(texte.find("[element gamme piece]"), std::string::npos);
    // The folder does not exist, so the file cannot be created and the save answers 1.
    EXPECT_EQ(gamme.SauveSous(m_dossier.Win("absent/m.ovn")), 1);
}

TEST_F(NCGammeFichier, VersionTestsReadTheProgramsVersionText)
{
    NCGamme gamme;
    // A plan saved by this program carries its own version text, which must be recognised as V8.
    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/v8.ovn")), 0);
    EXPECT_TRUE(EstFichierGammeV8(m_dossier.Win("travail/v8.ovn")));
    EXPECT_FALSE(EstFichierGamme2000(m_dossier.Win("travail/v8.ovn")));
    // Each pair holds the expected answers for 2000 and for V8. Capitals do not matter, "v8" and
    // "8.0" both count as V8, and a version 7 belongs to neither, so one answer is not the
    // opposite of the other.
    const std::pair<const char*, std::pair<bool, bool>> cas[] = {
        {"Orvanix2000 3.2", {true, false}},
        {"orvanix v8", {false, true}},
        {"Orvanix 8.0", {false, true}},
        {"ORVANIX 7", {false, false}},
    };
    for (const auto& [version, attendu] : cas) {
        m_dossier.Ecrit("travail/v.ovn", EnTete("1.2", "0.2", version));
        EXPECT_EQ(EstFichierGamme2000(m_dossier.Win("travail/v.ovn")), attendu.first) << version;
        EXPECT_EQ(EstFichierGammeV8(m_dossier.Win("travail/v.ovn")), attendu.second) << version;
    }
    // A file that cannot be read is simply not a V8 plan.
    EXPECT_FALSE(EstFichierGammeV8(m_dossier.Win("travail/absent.ovn")));
}

} // namespace

namespace {

// The workshop plan of the tests' data: tool library, machine, floor, stock, fixture, part,
// initialisation, two programs and the reference elements, with the version text of this
// build in place of the one it was written with.
std::string PlanAtelier()
{
    // Binary mode keeps the line ends as they are in the file; a translation would spoil the
    // comparison byte for byte.
    std::ifstream f(std::string(ORVANIX_SOURCE_DIR) + "/plan/process/tests/data/atelier.ovn", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    std::string texte = s.str();
    const std::string cle = "version orvanix = ";
    // The data file must contain the key. The replacement runs from just after it to the end of
    // that line, leaving the line end in place.
    const size_t debut = texte.find(cle) + cle.size();
    texte.replace(debut, texte.find('\n', debut) - debut, GetVersionLogiciel().c_str());
    return texte;
}

TEST_F(NCGammeFichier, AWorkshopPlanIsWrittenBackByteForByte)
{
    // The version text was already replaced by this build's own, so the save can reproduce the
    // original exactly.
    const std::string original = PlanAtelier();
    NCGamme gamme;
    ASSERT_EQ(Charge(gamme, original, "travail/atelier.ovn"), 0);
    EXPECT_FALSE(gamme.IsModifie());

    // This is the order of the chapters in the data file; the positions 1, 3, 5, 6 and 11 used
    // below depend on it.
    const int types[] = {
        E::TYPE_OUTIL_LIB,     E::TYPE_MACHINE,        E::TYPE_SOL,           E::TYPE_BRUT,    E::TYPE_BRIDE,
        E::TYPE_PIECE,         E::TYPE_INITIALISATION, E::TYPE_PROGRAMME_ISO, E::TYPE_MONTAGE, E::TYPE_CHG_POSITION,
        E::TYPE_PROGRAMME_ISO, E::TYPE_SAUVEGARDE,     E::TYPE_DEMONTAGE};
    ASSERT_EQ(gamme.GetNombre(), std::size(types));
    for (size_t i = 0; i < std::size(types); ++i) EXPECT_EQ(gamme.GetElementPosition(int(i))->GetType(), types[i]) << i;
    EXPECT_FLOAT_EQ(gamme.GetTolerance().m_fDellow, 0.005f);
    auto* brut = static_cast<NCGammeBrut*>(gamme.GetElementPosition(3));
    float angle = 0.0f;
    // The angle comes back through the first argument, for axis 2. The expected value is a quarter
    // turn in radians.
    brut->GetMiseEnPosition().GetRotation(angle, 2);
    EXPECT_FLOAT_EQ(angle, 1.570796f);
    EXPECT_FALSE(gamme.GetElementPosition(5)->IsUtilise());
    auto* init = static_cast<NCGammeInitialisation*>(gamme.GetElementPosition(6));
    // The file holds no pointer; the link to the machine before it is made during the load.
    EXPECT_EQ(init->GetElementMachine(), gamme.GetElementPosition(1));
    // Asserted, not just expected, because the next two lines dereference it.
    ASSERT_NE(init->GetEnvironnement(), nullptr);
    EXPECT_DOUBLE_EQ(init->GetEnvironnement()->GetOrigines().GetValeur(5)->GetReel(), -150.25);
    EXPECT_STREQ(init->GetEnvironnement()->GetBloc(1), "M6 T1");
    // The save element at 11 must point to the very stock object read at position 3, not to a
    // copy.
    EXPECT_EQ(static_cast<NCGammeReference*>(gamme.GetElementPosition(11))->GetElementReference(), brut);
    // The two ISO programs at positions 7 and 10 both belong to machine 0, channel 0.
    EXPECT_EQ(gamme.GetNbProgrammes(0, 0), 2);

    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/relu.ovn")), 0);
    EXPECT_EQ(m_dossier.Lit("travail/relu.ovn"), original);
}

} // namespace

namespace {

TEST_F(NCGammeFichier, LoadingTheElementsReportsEachFileMissing)
{
    NCGamme gamme;
    // Only the plan itself is in the temporary folders, so every file named by a used element is
    // missing at first.
    ASSERT_EQ(Charge(gamme, PlanAtelier(), "travail/atelier.ovn"), 0);
    // The result is true although files are missing; what could not be loaded is told by the
    // journal.
    EXPECT_TRUE(gamme.ChargeTout());
    for (const char* nom : {"outils_op10.lib", "fraiseuse3.mch", "carter_brut.rgh", "etau_150.clp", "G54 broche"})
        EXPECT_TRUE(JournalContient(nom)) << nom;
    EXPECT_FALSE(JournalContient("carter.prt")) << "the part is not used";
    EXPECT_FALSE(JournalContient("op10_ebauche.iso")) << "programs are read when the plan runs";

    // The files given, the elements still missing load.
    NCBrut stock;
    stock.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(100, 80, 40));
    ASSERT_EQ(stock.SauveSous(m_dossier.Win("bruts/carter_brut.rgh")), 0);
    NCBride etau;
    ASSERT_EQ(etau.SauveSous(m_dossier.Win("brides/etau_150.clp")), 0);
    // The library lies in a sub-folder of the tools folder, which must exist before the file can
    // be saved there.
    m_dossier.CreeDossier("outils/fraisage/");
    ASSERT_EQ(NCOutilLib().SauveSous(m_dossier.Win("outils/fraisage/outils_op10.lib")), 0);
    // Without this, the messages of the first load would remain and the check that the stock is no
    // longer reported would fail.
    Journal().clear();
    EXPECT_TRUE(gamme.ChargeManquants());
    // These are the library, the stock and the fixture, whose files were just written. The machine
    // at position 1 still has none and is reported again.
    for (int i : {0, 3, 4}) EXPECT_TRUE(gamme.GetElementPosition(i)->IsCharge()) << i;
    EXPECT_FALSE(JournalContient("carter_brut.rgh"));
    EXPECT_TRUE(JournalContient("fraiseuse3.mch"));
}

} // namespace

namespace {

TEST_F(NCGammeFichier, ElementsReadAreNumberedAsTheWholePlanWouldBe)
{
    std::string texte = EnTete();
    // The end chapters are written with three blanks after "fin", which are part of their names.
    // The list has a machine outside a block, a machine block with two channels, an activation and
    // a last machine.
    for (const char* type : {"machine", "debut machine", "machine", "debut canal", "programme iso", "fin   canal",
                             "debut canal", "initialisation", "programme iso", "fin   canal", "fin   machine",
                             "activation machine", "programme iso", "machine", "initialisation"})
        texte += std::string("[element gamme ") + type + "]\nnom = x\n";
    NCGamme gamme;
    ASSERT_EQ(Charge(gamme, texte), 0);
    ASSERT_EQ(gamme.GetNombre(), 15u);
    // The numbers given by the load are kept before NumeroteElements() computes them again over
    // the same elements.
    std::vector<std::array<int, 3>> lus;
    for (NCIterateurGamme it(gamme, false); !it.EstFini(); it.Suivant())
        lus.push_back(
            {it.GetElement()->GetNumeroMachine(), it.GetElement()->GetNumeroCanal(), it.GetElement()->GetNiveau()});
    gamme.NumeroteElements();
    size_t i = 0;
    // Numbering while reading must agree with numbering the finished plan, element by element;
    // otherwise a plan would behave differently after its first renumbering.
    for (NCIterateurGamme it(gamme, false); !it.EstFini(); it.Suivant(), ++i) {
        EXPECT_EQ(lus[i][0], it.GetElement()->GetNumeroMachine()) << i;
        EXPECT_EQ(lus[i][1], it.GetElement()->GetNumeroCanal()) << i;
        EXPECT_EQ(lus[i][2], it.GetElement()->GetNiveau()) << i;
    }
    // Position 8 is the program in the second channel block of the machine, and channels count
    // from 0.
    EXPECT_EQ(gamme.GetElementPosition(8)->GetNumeroCanal(), 1);
    auto* init = static_cast<NCGammeInitialisation*>(gamme.GetElementPosition(7));
    // Position 7 lies in the block whose machine is at position 2, the second of the plan and so
    // of rank 1.
    EXPECT_EQ(init->GetElementMachine(), gamme.GetMachine(1)) << "bound to its block's machine";
    auto* derniere = static_cast<NCGammeInitialisation*>(gamme.GetElementPosition(14));
    // The last initialisation follows the machine at position 13, of rank 2; the activation at 11
    // has no effect on it.
    EXPECT_EQ(derniere->GetElementMachine(), gamme.GetMachine(2));
}

} // namespace
