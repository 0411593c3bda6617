// The program window's tools over a small trace, and the variable list at the current line
// of a decoded tape.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/CrochetsDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FenetreProgramme.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// The list and form displays of a front end: the lines of the last list, a form's typed text.
struct FenetreEssai : InterfaceNoyau {
    std::vector<std::string> lignes;
    std::string titre;
    int poignee = 7;
    std::string saisie;
    int AfficheListeRappel(NoyauAncien&, const char* t, const std::vector<const char*>& items, RappelListe) override
    {
        titre = t ? t : "";
        lignes.assign(items.begin(), items.end());
        return poignee;
    }
    int AfficheFormulaire(NoyauAncien&, const char*, int n, ChampFormulaire* champs, const char*) override
    {
        if (n < 1 || saisie.empty()) return -1;
        std::snprintf(champs[0].valeur, TAILLE_VALEUR_CHAMP, "%s", saisie.c_str());
        return 0;
    }
};

struct Fenetre : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    FenetreEssai ihm;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override
    {
        k.interface = nullptr;
        FermeNoyau(k);
    }
    EtatFenetreProgramme& F() { return Dec(k).fenetre; }
    void Ajoute(int genre, int bloc, float x, float y, float z, uint8_t sousGenre = 0)
    {
        EnregistrementTrajet e;
        e.genre = uint8_t(genre), e.bloc = bloc, e.sousGenre = sousGenre;
        e.valeurs[0] = x, e.valeurs[1] = y, e.valeurs[2] = z;
        k.trajet.enregistrements.push_back(e);
    }
    // Lines 1 to 10, one move each; a repeat of 3 passes just before line 5.
    void TraceDixLignes()
    {
        for (int l = 1; l <= 10; ++l) {
            if (l == 5) Ajoute(29, 4, 0, 3, 0);
            Ajoute(2, l, float(l), 0, 0);
        }
        Indexe();
        F().niveaux[0].nbLignes = 10;
    }
    void Indexe()
    {
        k.etatTrajet.numerosCanaux = {k.trajet.enregistrements.empty() ? 0 : k.trajet.enregistrements[0].canal};
        k.etatTrajet.canalCourant = 0;
        IndexeTrajet(k);
    }
};

} // namespace

TEST_F(Fenetre, AvanceEtReculeParLignesEtRepetitions)
{
    TraceDixLignes();
    // (start line, avance (+) or recule (-) by n, line after, beeped)
    const struct {
        int depart, n, arrivee, bip;
    } cas[] = {
        {10, 1, 10, 1}, // from the last line: beep, no move
        {9, 50, 10, 0}, // a large step stops on the last line
        {2, 3, 5, 0},   // a plain move
        {8, -2, 6, 0},  // back
        {1, -1, 1, 1},  // before the first line: beep
        {3, -5, 1, 0},  // back past the start: line 1
        {5, -1, 4, 0},  // a repeat line with no pass counted goes back
    };
    for (const auto& c : cas) {
        F().ligneCourante = c.depart;
        F().compteRepetitions = 0;
        const int bip = c.n > 0 ? AvanceLignes(k, c.n) : ReculeLignes(k, -c.n);
        EXPECT_EQ(F().ligneCourante, c.arrivee) << c.depart << " " << c.n;
        EXPECT_EQ(bip, c.bip) << c.depart << " " << c.n;
    }
    // The repeat of 3 before line 5: two steps stay on the line, the third jumps its passes.
    F().ligneCourante = 5;
    F().compteRepetitions = 0;
    AvanceLignes(k, 1);
    AvanceLignes(k, 1);
    EXPECT_EQ(F().ligneCourante, 5);
    AvanceLignes(k, 1);
    EXPECT_EQ(F().ligneCourante, 8);
    EXPECT_EQ(F().compteRepetitions, 0);
}

TEST_F(Fenetre, NiveauxEtRechercheDeTexte)
{
    F().niveaux[0].nbLignes = 30;
    F().ligneCourante = 12;
    // Deeper: the called program from its first line; back out: the line of the call.
    ChangeNiveau(k, 1, 1, 7, 4);
    EXPECT_EQ(F().niveauAffiche, 1);
    EXPECT_EQ(F().ligneCourante, 1);
    F().ligneCourante = 3;
    ChangeNiveau(k, 1, 9, 9, 9);
    EXPECT_EQ(F().ligneCourante, 3) << "the level already shown: nothing changes";
    EXPECT_EQ(F().niveaux[1].ligneAppel, 7);
    ChangeNiveau(k, 0, 0, 0, 0);
    EXPECT_EQ(F().niveauAffiche, 0);
    EXPECT_EQ(F().ligneCourante, 7);

    // The search goes through the input hook, which finds nothing here: a beep, no move.
    EXPECT_EQ(AllerALigne(k, ""), -1);
    EXPECT_EQ(AllerALigne(k, "N30"), 1);
    EXPECT_EQ(F().ligneCourante, 7);
    // The go-to form takes the typed text; 3911 clears the event's answer.
    k.interface = &ihm;
    ihm.saisie = "G81";
    EvenementFenetreProgramme(k, 0x10000 | 3858, nullptr);
    EXPECT_EQ(F().texteAllerA, "G81");
    EXPECT_EQ(FermeFormulaireEnCours(k), 1) << "the pending form closed by the interface";
    EXPECT_EQ(FermeFormulaireEnCours(k), -1) << "none pending";
    int reponse = 5;
    EvenementFenetreProgramme(k, 3911, &reponse);
    EXPECT_EQ(reponse, 0);
}

TEST_F(Fenetre, BoiteDeLaTrace)
{
    float a[3], b[3];
    BoiteTrace(k, a, b);
    EXPECT_EQ(a[0], 0.0f);
    EXPECT_EQ(b[2], 0.0f);
    // One move only: it is the start, passed over; the box stays inverted.
    Ajoute(2, 1, 5, 5, 5);
    BoiteTrace(k, a, b);
    EXPECT_EQ(a[0], 100000.0f);
    EXPECT_EQ(b[0], -100000.0f);
    // Further moves extend it; a sub-kind 1 move does not.
    Ajoute(2, 2, -1, 2, 3);
    Ajoute(2, 3, 4, -6, 1);
    Ajoute(2, 4, 100, 100, 100, 1);
    BoiteTrace(k, a, b);
    EXPECT_EQ(std::vector<float>(a, a + 3), (std::vector<float>{-1, -6, 1}));
    EXPECT_EQ(std::vector<float>(b, b + 3), (std::vector<float>{4, 2, 3}));
}

TEST_F(Fenetre, VecteursDesCoins)
{
    Dec(k).tr.correctionLongueurValeur = 5.0f;
    // An X move then a Y move: the bisector (-1, 1) / sqrt 2, scaled so that its component
    // along the outgoing move is the length correction: (-5, 5, 0).
    Ajoute(2, 1, 0, 0, 0);
    Ajoute(2, 2, 10, 0, 0);
    Ajoute(5, 2, 9, 9, 9);
    Ajoute(2, 3, 10, 10, 0);
    // Moves along the tool axis around a corner: no direction, (0, 0, 0).
    Ajoute(2, 4, 10, 10, 10);
    Ajoute(5, 4, 9, 9, 9);
    Ajoute(2, 5, 10, 10, 20);
    VecteursCoins(k);
    const float* c1 = k.trajet.enregistrements[2].valeurs;
    EXPECT_NEAR(c1[0], -5.0f, 1e-5f);
    EXPECT_NEAR(c1[1], 5.0f, 1e-5f);
    EXPECT_NEAR(c1[2], 0.0f, 1e-5f);
    const float* c2 = k.trajet.enregistrements[5].valeurs;
    EXPECT_EQ(std::vector<float>(c2, c2 + 3), (std::vector<float>{0, 0, 0}));
}

TEST_F(Fenetre, ListeDesVariablesALaLigneCourante)
{
    std::ifstream f(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg");
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::ofstream(dossier.Hote("c.cfg"), std::ios::binary) << texte;
    ASSERT_EQ(ChargeConfigurationDecodeur(k, dossier.Hote("c.cfg")), 0);
    std::ofstream(dossier.Hote("b.nc"), std::ios::binary) << "%\nO1\n#1=5.\n#2=3.\n#1=7.\nG0 X#2\n#2=#0\nM30\n";
    DecodeBandeComplete(k, dossier.Hote("b.nc"), 1000);
    Indexe();
    k.interface = &ihm;
    // At the move's line: #1 set twice shows its later value, #2 its value.
    auto Ligne = [&](int l) {
        F().ligneCourante = l;
        F().lignesVariables.clear();
        ihm.lignes.clear();
        ListeVariables(k);
        return ihm.lignes;
    };
    const auto a = Ligne(6);
    EXPECT_EQ(a, (std::vector<std::string>{"#1 : 7.000", "#2 : 3.000"}));
    EXPECT_EQ(ihm.titre, TexteMsgMenu(k, 214));
    EXPECT_EQ(F().lignesVariables, a) << "the window's lines kept while it is open";
    // #2 = #0 leaves it without a value: still one line each, #2's with the no-value text.
    EXPECT_EQ(Ligne(8), (std::vector<std::string>{"#1 : 7.000", std::string("#2 : ") + TexteMsgTexte(k, 230)}));
    // Before any value record: nothing to show; with no window, the report of message 15.
    ihm.lignes.clear();
    F().lignesVariables.clear();
    F().ligneCourante = 1;
    const size_t avant = Dec(k).rapport.size();
    ListeVariables(k);
    EXPECT_TRUE(ihm.lignes.empty());
    EXPECT_EQ(Dec(k).rapport.size(), avant + 1);
    // Closing the window (event 3) empties it.
    FermetureListeVariables(k, 7, 0, 3);
    EXPECT_TRUE(F().lignesVariables.empty());
}

TEST_F(Fenetre, VariablesDeclareesDansLaListe)
{
    std::ifstream f(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/sinumerik840d.cfg");
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::ofstream(dossier.Hote("c.cfg"), std::ios::binary) << texte;
    ASSERT_EQ(ChargeConfigurationDecodeur(k, dossier.Hote("c.cfg")), 0);
    std::ofstream(dossier.Hote("b.mpf"), std::ios::binary)
        << "%MPF3\nN10 DEF REAL LONG=12.5\nN15 DEF INT FOIS=2\nN20 G0 X0 Y0 Z5\nN30 G1 X=LONG F100\nN40 M30\n";
    DecodeBandeComplete(k, dossier.Hote("b.mpf"), 1000);
    Indexe();
    k.interface = &ihm;
    F().ligneCourante = 6;
    ListeVariables(k);
    // The declared values, in the order of their rows, after the numbered variables.
    ASSERT_GE(ihm.lignes.size(), 2u);
    const std::vector<std::string> fin(ihm.lignes.end() - 2, ihm.lignes.end());
    EXPECT_EQ(fin, (std::vector<std::string>{"LONG        (REAL): 12.500", "FOIS        (INT): 2"}));
}

TEST_F(Fenetre, TablesDeBoutons)
{
    std::ifstream f(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg");
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::ofstream(dossier.Hote("c.cfg"), std::ios::binary) << texte << "code=VAR_1,Q,1,151\n";
    ASSERT_EQ(ChargeConfigurationDecodeur(k, dossier.Hote("c.cfg")), 0);
    EXPECT_EQ(BoutonsConstruits(k), 0);
    F().reglages.configurationDefaut = "defaut.cfg";
    ConstruitBoutons(k);
    ASSERT_EQ(BoutonsConstruits(k), 1);
    EXPECT_EQ(F().dossierIcones, k.racine + "icons\\");
    const auto Table = [&](const std::string& nom) -> const TableBoutons& {
        for (const TableBoutons& t : F().tables)
            if (t.nom == nom) return t;
        static const TableBoutons vide;
        ADD_FAILURE() << nom;
        return vide;
    };
    // The main icon table keeps room for 43 buttons and counts 13; none opens a table.
    const TableBoutons& icones = Table("icones");
    EXPECT_EQ(icones.boutons.size(), 13u);
    EXPECT_GE(icones.boutons.capacity(), 43u);
    EXPECT_EQ(icones.boutons[0].texte, "window.icon");
    EXPECT_EQ(icones.boutons[0].tete, 0);
    // A button built with an empty label keeps room for one.
    EXPECT_GE(Table("textes").boutons[0].texte.capacity(), 250u);
    EXPECT_EQ(Table("textes").boutons[0].style, -1);
    EXPECT_EQ(Table("blancs").boutons[3].commande, (1 << 28) + 3);
    // (command, icon or word, usable, head)
    const struct {
        int commande;
        const char* texte;
        int actif, tete;
    } cas[] = {
        {8704, "mac-var.icon", 1, 1},       {8707, "var-x.icon", 0, 0},
        {8711, "var-1.icon", 1, 0},         {8712, "var-2.icon", 0, 0},
        {9995, "prog-in.icon", 1, 0},       {10002, "CONT", 0, 0},
        {9994, "aff-dyn.icon", 1, 0},       {10245, "edit-insert.icon", 1, 0},
        {10248, "edit-insert.icon", 0, 0},  {10504, "TOOL", 0, 0},
        {11016, "conf-def.icon", 1, 0},     {11785, "aff-print.icon", 0, 0},
        {11778, "opti-atelier.icon", 0, 0}, {11522, "doc-arriere.icon", 1, 0},
    };
    for (const auto& c : cas) {
        const Bouton* b = TrouveBouton(k, c.commande);
        ASSERT_NE(b, nullptr) << c.commande;
        EXPECT_EQ(b->texte, c.texte) << c.commande;
        EXPECT_EQ(b->actif, c.actif) << c.commande;
        EXPECT_EQ(b->tete, c.tete) << c.commande;
    }
    EXPECT_EQ(TrouveBouton(k, 10504)->style, 30) << "a text button is labelled";
    // The same command in two tables: prog-in of the tape and of the material table.
    int progIn = 0;
    for (const TableBoutons& t : F().tables)
        for (const Bouton& b : t.boutons) progIn += b.commande == 9995;
    EXPECT_EQ(progIn, 2);
    // No command twice in one table.
    for (const TableBoutons& t : F().tables)
        for (size_t i = 0; i < t.boutons.size(); ++i)
            for (size_t j = i + 1; j < t.boutons.size(); ++j)
                EXPECT_NE(t.boutons[i].commande, t.boutons[j].commande) << t.nom << " " << t.boutons[i].texte;
    LibereBoutons(k);
    EXPECT_EQ(BoutonsConstruits(k), 0);
    EXPECT_EQ(TrouveBouton(k, 4353), nullptr);
}

TEST_F(Fenetre, ControleDeLaTrace)
{
    Ajoute(2, 1, 0, 0, 50);
    Ajoute(2, 2, 10, 0, 50);
    Indexe();
    std::string log;
    CheminLog(k, log);
    std::remove(log.c_str());
    F().ligneCourante = 2;
    // No check switch: nothing runs, no report.
    EXPECT_EQ(LanceControle(k), 0);
    EXPECT_EQ(F().modeControle, 0);
    EXPECT_FALSE(std::ifstream(log).good());
    // A switch set: the report is written around the run and the window comes back on its
    // line.
    k.collisions.options[0] = 1;
    const size_t avant = Dec(k).rapport.size();
    EXPECT_EQ(LanceControle(k), 0) << "nothing collides";
    EXPECT_EQ(F().modeControle, 2);
    EXPECT_EQ(F().ligneCourante, 2);
    std::ifstream rapport(log);
    const std::string texte((std::istreambuf_iterator<char>(rapport)), std::istreambuf_iterator<char>());
    EXPECT_NE(texte.find(TexteMsgMenu(k, 465)), std::string::npos) << texte;
    ASSERT_GE(Dec(k).rapport.size(), avant + 2);
    EXPECT_NE(Dec(k).rapport[avant].find(" --- "), std::string::npos) << Dec(k).rapport[avant];
}
