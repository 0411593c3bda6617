// The kernel's state, its interface entry points, forms and menus.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "legacy/kernel/AssemblageMachine.h"
#include "legacy/kernel/Brides.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/tests/NoyauEssai.h"

// Covers the kernel's life cycle and messages, the fixed answers of the default interface, the
// forms built on it, and command lookup, permission and queuing. Forms reach the user through the
// kernel's interface pointer: when it is null they get the default, cancelled answers, and tests
// that need real ones point it at a scripted object. Such an object is declared after the kernel
// and destroyed before it, so the pointer is reset to null at the end of the test. Each test
// builds its own kernel.
TEST(NoyauAncien, OuvertSurLInstallationLitSesMessagesEtRefuseUnAutreFil)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    EXPECT_TRUE(k.ouvert);
    EXPECT_STREQ(TexteMsgMenu(k, 1060), "Yes");
    EXPECT_STREQ(TexteMsgMenu(k, 99999), "99999 empty file msg.mnu");
    EXPECT_STREQ(TexteMsgMenu(k, 0), " ");
    int p = -1;
    // The comparison gives 0 for a match, 1 for another keyword and -1 when the keyword number has
    // no text.
    EXPECT_EQ(MotCleCompare(k, "PLACEMENT= z,1", 93, &p), 0);
    EXPECT_EQ(p, 11); // after the keyword and its blank
    EXPECT_EQ(MotCleCompare(k, "modele=a", 93, &p), 1);
    EXPECT_EQ(MotCleCompare(k, "modele=a", 0, &p), -1);
    // The helper has already opened this kernel, and a second opening is refused with 1.
    EXPECT_EQ(OuvreNoyau(k, nullptr), 1);
    // Starts as true so that the false expected below can only come from the call. The join must
    // precede the read, since the other thread writes this variable.
    bool autre = true;
    std::thread t([&] { autre = VerifieFilNoyau(k, "essai"); });
    t.join();
    EXPECT_FALSE(autre);

    // A machine, the legacy tool table and a clamp of the installation, released on closing.
    ASSERT_EQ(ChargeMachineFichier(k, essai::Source("data/users/demo/Machines/fraiseuse5/control.kin").c_str()), 0);
    EXPECT_GT(k.machine.nbElements, 0);
    // Success is 1 here, while the machine and clamp loaders around it return 0 for success.
    ASSERT_EQ(LitTableOutils(k, nullptr, "defaut.lib"), 1);
    EXPECT_EQ(k.outils.nombre, 4);
    ASSERT_EQ(BrideLit(k, 0, "mandrin.clp"), 0);
    EXPECT_EQ(EtatSlot(k, 0), 4);
    EXPECT_EQ(FermeNoyau(k), 0);
    EXPECT_FALSE(k.ouvert);
    EXPECT_EQ(k.outils.nombre, 0);
    EXPECT_TRUE(k.slots.brides[0].elements.empty());
}

TEST(NoyauAncien, MessagesNonChargesDonnentLeursTextesParDefaut)
{
    NoyauAncien k;
    // A folder that does not exist, so loading finds no message file and each lookup has to fall
    // back on its built-in text.
    k.racine = "/nulle/part/";
    ChargeMessages(k);
    EXPECT_STREQ(TexteMsgMenu(k, 12), "[?]");
    EXPECT_EQ(MotCleCompare(k, "x", 93, nullptr), -1);
    EXPECT_STREQ(TextePp(k, 3), "decoder messages not loaded");
}

TEST(InterfaceNoyau, LesEntreesInertesDonnentLeursReponsesFixesEtLesJournalisent)
{
    NoyauAncien k;
    ChampFormulaire champ;
    ChampCree(&champ, "x", "1", 10);
    // The calls run while this table is being built, in the order written; the loop below only
    // compares results. That order is why the journal begins with the form's title, followed by
    // its field. Adding a row at the top would break those two journal checks.
    const struct {
        const char* nom;
        int resultat, attendu;
    } cas[] = {
        {"AfficheFormulaire", AfficheFormulaire(k, "titre", 1, &champ, "Manuel<0-206"), -1},
        {"AfficheFormulaire vide", AfficheFormulaire(k, "titre", 0, nullptr, nullptr), -1},
        {"AfficheChoix", AfficheChoix(k, "titre", 0, nullptr, nullptr), -1},
        {"AfficheListeSelection", AfficheListeSelection(k, "t", 2, nullptr, nullptr), -1},
        {"AfficheListe", AfficheListe(k, "t", {"a"}), -1},
        {"AfficheListeRappel", AfficheListeRappel(k, "t", {}, nullptr), -1},
        {"FermeListe", FermeListe(k, 0, 1), 1},
        {"RafraichitListe", RafraichitListe(k, 0), 1},
        {"LigneActivee", LigneActivee(k, 0), 0},
        {"ActiveChampListe", ActiveChampListe(k, 0, 1, 2, 1), 0},
        {"TestSortieSaisie", TestSortieSaisie(k, nullptr, 1, 2, 3), 0},
        {"ValeurInchangee", ValeurInchangee(7, 1, &k), 7},
    };
    for (const auto& c : cas) EXPECT_EQ(c.resultat, c.attendu) << c.nom;
    EXPECT_EQ(ContenuListe(k, 0), nullptr);
    EXPECT_EQ(TexteChoisi(k, 0), nullptr);
    ASSERT_FALSE(k.journal.empty());
    EXPECT_NE(k.journal.front().find("form \"titre\""), std::string::npos);
    EXPECT_NE(k.journal[1].find("x = 1"), std::string::npos);
    ChampLibere(&champ);
}

TEST(Formulaires, ChampsEtFormesSurLesReponsesParDefautEtScriptees)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ChampFormulaire vide;
    // Releasing a field that was never filled must be harmless and leave its pointers null.
    ChampLibere(&vide);
    EXPECT_EQ(vide.libelle, nullptr);

    // A value too long for its buffer is cut, never written past it.
    ChampFormulaire long_;
    // Longer than both buffers, so each copy must stop one short of its size to leave room for the
    // terminator.
    const std::string texte(5000, 'a');
    ChampCree(&long_, texte.c_str(), texte.c_str(), 10);
    EXPECT_EQ(std::strlen(long_.libelle), size_t(TAILLE_LIBELLE_CHAMP - 1));
    EXPECT_EQ(std::strlen(long_.valeur), size_t(TAILLE_VALEUR_CHAMP - 1));
    ChampLibere(&long_);

    float v = 4.0f;
    // No interface is set, so the form is cancelled: the result is 0 and the value keeps its 4.
    EXPECT_EQ(SaisitReel(k, &v), 0);
    EXPECT_EQ(v, 4.0f);
    k.reelsSaisis[0] = -2.5f;
    k.reelsSaisis[1] = 3.0f;
    // Negative entries lose their sign even though the form is cancelled; -2.5 becomes 2.5 and 3
    // is unchanged.
    SaisitDeuxReels(k);
    EXPECT_EQ(k.reelsSaisis[0], 2.5f);
    EXPECT_EQ(k.reelsSaisis[1], 3.0f);
    EXPECT_EQ(PoseQuestion(k, "?"), -1);
    int mode = 2;
    EXPECT_EQ(ChoisitOptionAffichage(k, &mode), 0);
    EXPECT_EQ(mode, 2);

    essai::InterfaceScriptee script;
    k.interface = &script;
    // Stands in for the user: it writes the text into the first field and returns 0 to accept,
    // after which the text is parsed into the real.
    script.formulaires.push_back([](int, ChampFormulaire* c) {
        std::snprintf(c[0].valeur, TAILLE_VALEUR_CHAMP, "12.75");
        return 0;
    });
    EXPECT_EQ(SaisitReel(k, &v), 1);
    EXPECT_EQ(v, 12.75f);
    EXPECT_EQ(script.titres.back(), "Value");
    script.choix = {0};
    mode = 2;
    // Set to 1 beforehand to show that choosing entry 0 also clears the secondary option, not just
    // the mode.
    k.optionAffichageSecondaire = 1;
    EXPECT_EQ(ChoisitOptionAffichage(k, &mode), 1);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(k.optionAffichageSecondaire, 0);
    k.interface = nullptr;
}

TEST(Formulaires, ConfirmeEcrasementNeDemandeQuePourUnFichierQuiExiste)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    char chemin[512];
    std::snprintf(chemin, sizeof chemin, "%s", n.dossier.Chemin("absent.txt").c_str());
    k.silencieux = 0;
    EXPECT_EQ(ConfirmeEcrasement(k, chemin, sizeof chemin), 0);
    n.dossier.Ecrit("present.txt", "x");
    std::snprintf(chemin, sizeof chemin, "%s", n.dossier.Chemin("present.txt").c_str());
    // The file exists and the question gets the default cancelled answer, so the result is 1: do
    // not overwrite. In silent mode the same file gives 0 without a question.
    EXPECT_EQ(ConfirmeEcrasement(k, chemin, sizeof chemin), 1);
    k.silencieux = 1;
    EXPECT_EQ(ConfirmeEcrasement(k, chemin, sizeof chemin), 0);
}

namespace {

// Returns the same preset line whichever list is asked, and inherits the inert answers for the
// rest. The line is a borrowed pointer, so its text must outlive the call.
class ListeScriptee : public InterfaceNoyau {
public:
    const char* ligne = nullptr;
    const char* TexteChoisi(NoyauAncien&, int) override { return ligne; }
};

} // namespace

TEST(Formulaires, RappelListeFichiersPrendLePremierMot)
{
    NoyauAncien k;
    ListeScriptee liste;
    k.interface = &liste;
    liste.ligne = "   piece.stl second";
    // Leading blanks are skipped and the name ends at the next blank, leaving "piece.stl". The 7
    // passed in travels on as the value of the pending command.
    EXPECT_EQ(RappelListeFichiers(k, 0, 7, 4), 1);
    EXPECT_EQ(k.fichierCourant, "piece.stl");
    ASSERT_NE(k.menus.attente.item, nullptr);
    EXPECT_EQ(k.menus.attente.item->code, 10016);
    EXPECT_EQ(k.menus.attente.valeur, 7);
    // Cleared so that the flag checked below can only have been raised by the second call.
    k.menus.attente = {};
    liste.ligne = "    ";
    // A blank line still returns 1 and closes the list, but queues no command.
    EXPECT_EQ(RappelListeFichiers(k, 0, 7, 4), 1);
    EXPECT_EQ(k.menus.attente.drapeau, 0);
    EXPECT_EQ(k.listeChoix.poignee, -1);
    k.interface = nullptr;
}

TEST(Commandes, RechercheEtatEtPermission)
{
    NoyauAncien k;
    ItemCommande* general = DeclareCommande(k, 0x2D05, "general");
    DeclareCommande(k, 0x2205, "groupe");
    EXPECT_EQ(CommandeCherche(k, 0x2D05), general);
    EXPECT_EQ(CommandeCherche(k, 0x2205)->texte, "groupe");
    // The group is searched first, then the general array.
    ItemCommande* g = DeclareCommande(k, 0x2306, "autre");
    EXPECT_EQ(CommandeCherche(k, 0x2306), g);

    ItemCommande* f = DeclareCommande(k, 0x0F12, "fixe");
    f->etat = 3;
    // For this command only the high byte comes back, 0x0F12 giving 0x0F00, and the state stays at
    // 3. The command g further down returns its whole code and takes the new state.
    EXPECT_EQ(CommandeEtat(k, 9, f), 0x0F00);
    EXPECT_EQ(f->etat, 3);
    EXPECT_EQ(CommandeEtat(k, 9, nullptr), 0);
    k.menus.menuCourant = true;
    EXPECT_EQ(CommandeEtat(k, 5, g), 0x2306);
    EXPECT_EQ(g->etat, 5);

    // Permission by display mode and run flag.
    k.affichage = 1;
    // Rows vary one condition at a time where they can: 9218 is refused in mode 19 but allowed in
    // mode 14, and 9743 while running is refused for kind 7 but allowed for kind 0.
    const struct {
        int mode, enCours, genre, code, attendu;
    } cas[] = {
        {19, 0, 0, 9995, 1},  {19, 0, 0, 9218, 0}, {19, 0, 0, 0x0F33, 1}, {14, 0, 0, 9218, 1},
        {0, 0, 0, 4364, 0},   {0, 0, 0, 1234, 1},  {5, 1, 0, 0x2811, 0},  {5, 1, 0, 4355, 0},
        {5, 1, 0, 0x2111, 1}, {0, 1, 3, 4365, 0},  {0, 1, 7, 9743, 0},    {0, 1, 0, 9743, 1},
    };
    for (const auto& c : cas) {
        k.modeAffichage = c.mode;
        k.enCours = c.enCours;
        k.genreEnregistrementCourant = c.genre;
        ItemCommande item;
        item.code = c.code;
        EXPECT_EQ(CommandePermise(k, &item), c.attendu) << c.mode << " " << c.code;
    }
    ItemCommande sansCode;
    EXPECT_EQ(CommandePermise(k, &sansCode), 0);
    // With the display off even 1234 is refused, a code the table accepts in mode 0.
    k.affichage = 0;
    ItemCommande item;
    item.code = 1234;
    EXPECT_EQ(CommandePermise(k, &item), 0);
}

TEST(Commandes, AttentePriseEtSousMenus)
{
    NoyauAncien k;
    EXPECT_EQ(CommandePrend(k), 0);
    CommandeEnAttenteCode(k, 1, 3898);
    EXPECT_EQ(CommandeAnnule(k), 1);
    EXPECT_EQ(k.erreursRun, -2);
    // Taking a command consumes it, so the second call finds nothing and gives 0.
    EXPECT_EQ(CommandePrend(k), 1);
    EXPECT_EQ(CommandePrend(k), 0);
    CommandeEnAttenteCode(k, 1, 1234);
    // The result does not simply say that something was waiting: 1234 was just queued and still
    // gives 0, where 3898 gave 1.
    EXPECT_EQ(CommandePrend(k), 0);

    // Two entries are fixed at the front of the submenu, so the copied group starts at index 2,
    // which is also the value returned.
    k.menus.nbFixes = 2;
    DeclareCommande(k, 0x2201, "tete", 1);
    ItemCommande* membre = DeclareCommande(k, 0x2202, "membre");
    membre->lienTete = CommandeCherche(k, 0x2201);
    k.affichage = 1;
    EXPECT_EQ(MenuSousGroupe(k, 2), 2);
    const std::deque<ItemCommande>& s = k.menus.groupes[0x11];
    ASSERT_EQ(s.size(), 4u);
    // The member's link must point to the copied head inside the submenu, not to the original in
    // its own group.
    EXPECT_EQ(s[3].lienTete, &s[2]);
    EXPECT_EQ(MenuNombre(k), 4);
    // Nothing was declared for this group, so the earlier copies are dropped and only the two
    // fixed entries remain.
    EXPECT_EQ(MenuSousGroupe(k, 5), 2);
    EXPECT_EQ(k.menus.groupes[0x11].size(), 2u);
}
