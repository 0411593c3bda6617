// The commands of the kernel's forms and menus run without a window: view switches and view
// forms, a zoom window, manual axis and placement moves, clamp commands, a section plane,
// the tool parameter form answered by script, and the clearing pattern of cycle 77.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engines/zbuffer/tiles/ZBCoupes.h"
#include "legacy/kernel/Brides.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/CommandesOutils.h"
#include "legacy/kernel/CommandesSlots.h"
#include "legacy/kernel/DeplacementsManuels.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/PlansCoupe.h"
#include "legacy/kernel/Poche.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/VuesNoyau.h"
#include "legacy/kernel/ZoomsNoyau.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

// A form answered by typing into fields (index, text).
std::function<int(int, ChampFormulaire*)> Tape(std::vector<std::pair<int, std::string>> valeurs, int reponse = 0)
{
    return [valeurs, reponse](int, ChampFormulaire* f) {
        for (const auto& v : valeurs) std::snprintf(f[v.first].valeur, 1000, "%s", v.second.c_str());
        return reponse;
    };
}

ItemCommande* Item(NoyauAncien& k, int code) { return DeclareCommande(k, code, "essai"); }

} // namespace

TEST(CommandesFormes, BasculesEtFormesDeVue)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    essai::InterfaceScriptee script;
    k.interface = &script;
    ASSERT_EQ(OuvreVueRaster(k, 320, 240), 0);
    for (int i = 0; i < 7; ++i) {
        EnregistrementTrajet* e = nullptr;
        NouvelEnregistrement(k, &e);
    }
    // The end of the shown range to the record count, with the end-of-table flag.
    CommandeBascule(k, 9733, 0);
    EXPECT_EQ(k.vues.finPlage, 7);
    EXPECT_EQ(k.vues.finTable, 1);
    // The current slot's model hidden; the item's state back to 0.
    ItemCommande* modele = Item(k, 9736);
    CommandeBascule(k, 9736, 0);
    EXPECT_EQ(k.slots.visibles[0][k.slots.slotCourant], 0);
    EXPECT_EQ(modele->etat, 0);
    // The picture mode: set once, the second time nothing changes.
    EXPECT_EQ(RegleModeImage(k, 2), 0);
    EXPECT_EQ(k.vues.modeImage, 2);
    EXPECT_EQ(RegleModeImage(k, 2), 2);
    // A pan command in panel mode 8 pans; in mode 9 it rotates.
    ItemCommande* droite = Item(k, 3852);
    k.modeInteraction = 8;
    const float x = k.vue.decalageX;
    CommandeVue(k, droite);
    EXPECT_FLOAT_EQ(k.vue.decalageX, x + float(k.vues.pasDeplacement));
    EXPECT_EQ(k.modeInteraction, 0);
    k.modeInteraction = 9;
    const float avant = k.vue.matrice[4];
    CommandeVue(k, droite);
    EXPECT_NE(k.vue.matrice[4], avant);
    // The rotation step form: -0.5 typed leaves 1.
    script.formulaires.push_back(Tape({{0, "-0.5"}}));
    FormulairePasRotation(k);
    EXPECT_FLOAT_EQ(k.vues.pasRotation, 1.0f);
    // The view form and the arrow form read their fields back.
    script.formulaires.push_back(Tape({{0, "30"}, {1, "-7"}, {2, "4"}}));
    FormulaireVue(k);
    EXPECT_FLOAT_EQ(k.vues.pasRotation, 30.0f);
    EXPECT_EQ(k.vues.pasDeplacement, 7);
    EXPECT_EQ(k.vues.choixVue, 4);
    script.formulaires.push_back(Tape({{0, TexteMsgMenu(k, 1780)}, {1, "12.5"}}));
    FormulaireFleches(k);
    EXPECT_FLOAT_EQ(k.vues.espacementFleches, 12.5f);
    // Each form was drawn into the raster view as a panel.
    EXPECT_GE(k.panneauxDessines, 3);
    // Without a script the forms take their default answers, journalled.
    k.interface = nullptr;
    EXPECT_LT(FormulaireVue(k), 0);
    bool journalise = false;
    for (const std::string& l : k.journal) journalise = journalise || l.find("answer -1") != std::string::npos;
    EXPECT_TRUE(journalise);
}

TEST(CommandesFormes, FenetreDeZoom)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    essai::InterfaceScriptee script;
    k.interface = &script;
    EtatZooms& z = k.zooms;
    z.choisi = 3;
    // One click at (100, 50) as corner 1: (60, 50, 100, 70).
    PointFenetre(k, 100, 50, 1);
    const float* f = z.entrees[3];
    EXPECT_FLOAT_EQ(f[0], 60);
    EXPECT_FLOAT_EQ(f[1], 50);
    EXPECT_FLOAT_EQ(f[2], 100);
    EXPECT_FLOAT_EQ(f[3], 70);
    // A rectangle narrower than 10 is widened and accepted.
    z.entrees[3][0] = 10, z.entrees[3][1] = 10, z.entrees[3][2] = 13, z.entrees[3][3] = 50;
    NormaliseFenetre(k, 0);
    EXPECT_FLOAT_EQ(f[2], 20.0f);
    EXPECT_EQ(FenetreValide(k), 1);
    // The parameters: 5 kept, 0 becomes 10, 200 becomes 150.
    for (const auto& c : {std::pair<const char*, int>{"5", 5}, {"0", 10}, {"200", 150}}) {
        script.formulaires.push_back(Tape({{0, c.first}}));
        ParametresZoom(k);
        EXPECT_EQ(z.pourcentage, c.second);
    }
    // The zoom accepted: it becomes the current view set and the framing command is posted.
    script.formulaires.push_back(Tape({{0, "80"}, {3, "0.05"}}));
    ItemCommande* accepte = Item(k, 3911);
    Item(k, 11266);
    CommandeZoom(k, accepte);
    EXPECT_EQ(z.courant, 3);
    EXPECT_FLOAT_EQ(z.tolerance, 0.05f);
    EXPECT_EQ(k.zb.ZBGrilles, k.zb.stockage->grilles + 3 * 8);
    EXPECT_EQ(k.menus.attente.drapeau, 1);
    // With no zoom in use the list of zooms in use offers only the whole view.
    const size_t t = script.titres.size();
    ListeVues(k, 1);
    ASSERT_EQ(script.titres.size(), t + 1);
    LibereZooms(k);
    EXPECT_EQ(z.courant, 0);
    EXPECT_EQ(k.zb.ZBGrilles, k.zb.stockage->grilles);
}

TEST(CommandesFormes, DeplacementsManuelsEtJusquAuContact)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    essai::InterfaceScriptee script;
    k.interface = &script;
    ASSERT_EQ(OuvreVueRaster(k, 400, 300), 0);
    k.largeurFenetre = 400;
    for (int i = 0; i < 6; ++i) k.decodeur.codes[1 + i].fonction = 2 + i; // X Y Z A B C
    // The steps: 0.005 becomes 1, 0.01 stays.
    script.formulaires.push_back(Tape({{0, "0.005"}, {1, "15"}}));
    FormulairePas(k);
    EXPECT_FLOAT_EQ(k.manuel.pasLineaire, 1.0f);
    EXPECT_FLOAT_EQ(k.manuel.pasRotatif, 15.0f);
    DisposeAxesManuel(k);
    ASSERT_EQ(k.manuel.axes.size(), 6u);
    EXPECT_GE(k.panneauxDessines, 1);
    // A + click on the row of A (register 4, rotary) adds the rotary step.
    const BoutonManuel& a = k.manuel.axes[3];
    EXPECT_EQ(a.registre, 3);
    k.curseur[0] = (a.gauchePlus + a.droitePlus) / 2, k.curseur[1] = (a.hautPlus + a.basPlus) / 2;
    CommandeDeplaceAxe(k);
    EXPECT_FLOAT_EQ(k.etat.axes[3], 15.0f);
    EXPECT_FLOAT_EQ(k.manuel.axes[3].valeur, 15.0f);
    // The - box of X moves back by the linear step; a pointer outside every box does nothing.
    const BoutonManuel& x = k.manuel.axes[0];
    k.curseur[0] = x.gaucheMoins + 1, k.curseur[1] = x.hautMoins + 1;
    CommandeDeplaceAxe(k);
    EXPECT_FLOAT_EQ(k.etat.axes[0], -1.0f);
    k.curseur[0] = 0, k.curseur[1] = 299;
    CommandeDeplaceAxe(k);
    EXPECT_FLOAT_EQ(k.etat.axes[0], -1.0f);

    // Up to contact: an object 10 wide at X = 0 moved in steps of 10 towards a model whose side
    // is at X = 15: it stops within 0.0005 of the contact at X = 5.
    ObjetNoyau& o = k.slots.objets[1];
    ObjetInit(k, &o);
    o.genre = 4;
    const float a0[3] = {0, 0, 0}, a1[3] = {10, 10, 10};
    MaillageBoite(&o.maillage, a0, a1, 9);
    ZBMaillage m;
    const float b0[3] = {15, 0, 0}, b1[3] = {25, 10, 10};
    MaillageBoite(&m, b0, b1, 9);
    k.slots.modeles[2].nom = "bloc";
    k.slots.geometries[2].patches = m.patches;
    std::copy(m.min, m.min + 3, k.slots.geometries[2].min);
    std::copy(m.max, m.max + 3, k.slots.geometries[2].max);
    k.slots.slotCourant = 1;
    k.manuel.genreSlot = 2;
    k.manuel.pasLineaire = 10.0f;
    k.collisions.choixModeles[2] = 1;
    DisposePlacement(k);
    const BoutonManuel& px = k.manuel.placement[0];
    k.curseur[0] = px.gauchePlus + 1, k.curseur[1] = px.hautPlus + 1;
    CommandeDeplaceSlotLimite(k);
    const float X = k.slots.placements[1].vecteurs[0][0];
    EXPECT_LE(X, 5.0f);
    EXPECT_GT(X, 5.0f - 0.0005f * 2);
    EXPECT_EQ(k.manuel.libre, 1);
    // The placement form: X typed.
    script.formulaires.push_back(Tape({{0, "-20"}}));
    FormulairePlacement(k);
    EXPECT_FLOAT_EQ(k.slots.placements[1].vecteurs[0][0], -20.0f);
}

TEST(CommandesFormes, CommandesDeBrides)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    essai::InterfaceScriptee script;
    k.interface = &script;
    // Loading a clamp file that names clamp 1: slot 0, whatever the current slot.
    k.slots.slotCourant = 4;
    std::string dossier;
    RepertoireBride(k, dossier);
    script.fichiers.push_back(dossier + "mandrin");
    MenuBride(k, Item(k, 9474));
    EXPECT_FALSE(k.slots.brides[0].elements.empty());
    EXPECT_EQ(SlotEtat(k, 0), 4);
    // Deleting from slot 0 is refused (message 194); from slot 4 it frees that slot.
    k.slots.slotCourant = 0;
    MenuBride(k, Item(k, 9475));
    EXPECT_EQ(SlotEtat(k, 0), 4);
    // The clamp report.
    EXPECT_EQ(BrideRapport(k), 0);
    std::string rapport;
    CheminTemporaire(k, rapport, "ovn4");
    EXPECT_TRUE(std::filesystem::exists(rapport));
    // An element with the bits x and c shows two fields, labelled by keys 173 and 176.
    k.slots.brides[0].elements[0].axes = 1 | 32;
    script.formulaires.push_back([&](int nombre, ChampFormulaire* f) {
        EXPECT_EQ(nombre, 2);
        EXPECT_STREQ(f[0].libelle, TexteMsgMenu(k, 173));
        EXPECT_STREQ(f[1].libelle, TexteMsgMenu(k, 176));
        std::snprintf(f[1].valeur, 1000, "45");
        return 0;
    });
    EXPECT_EQ(BrideElementModifie(k, 0), 1);
    EXPECT_FLOAT_EQ(k.slots.brides[0].elements[0].positions[5], 45.0f);
    // A polar position on the axis: radius 0 and angle 0.
    float ang = 1, r = 1, ax = 1;
    PositionPolaire(k, 1, &ang, &r, &ax);
    EXPECT_FLOAT_EQ(r, 0.0f);
    EXPECT_FLOAT_EQ(ang, 0.0f);
    // Couples: one couple becomes "default" and "ORVANIX cpl"; plane 2 mirrors Y.
    k.slotsCommandes.couples[3].resize(1);
    script.choix.push_back(-1);
    CoupleChoix(k, 3);
    ASSERT_EQ(k.slotsCommandes.couples[3].size(), 2u);
    EXPECT_STREQ(k.slotsCommandes.couples[3][1].nom, "ORVANIX cpl");
    Couple c;
    c.plan = 2;
    CoupleRepere(&c);
    EXPECT_FLOAT_EQ(c.repere[5], -1.0f);
    EXPECT_FLOAT_EQ(c.repere[0], 1.0f);
}

TEST(CommandesFormes, PlanDeCoupe)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    essai::InterfaceScriptee script;
    k.interface = &script;
    // No plane in use: [3, 175].
    EXPECT_EQ(PlanListe(k, nullptr), 0);
    // A plane stored: in use, shown, handed to the engine's section list.
    const float p[3] = {0, 0, 5}, nrm[3] = {0, 0, 1};
    k.plans.courant = 2;
    PlanEnregistre(k, p, nrm);
    EXPECT_EQ(k.plans.plans[2].genre, 1);
    EXPECT_EQ(k.zb.ZBSections[2].actif, 1);
    EXPECT_FLOAT_EQ(k.zb.ZBSections[2].point[2], 5.0f);
    // The steps form: 0.005 confirmed becomes 1.
    script.formulaires.push_back(Tape({{0, "0.005"}, {1, "2"}}));
    EXPECT_EQ(PlanPas(k), 0);
    EXPECT_FLOAT_EQ(k.plans.pasTranslation, 1.0f);
    // Button 0, sign -1, step 2: the unattached plane moves by -2 along its normal.
    k.plans.pasTranslation = 2.0f;
    std::copy(p, p + 3, k.plans.point);
    std::copy(nrm, nrm + 3, k.plans.normale);
    k.plans.bouton = 0, k.plans.signe = -1;
    PlanDeplace(k);
    EXPECT_FLOAT_EQ(k.plans.point[2], 3.0f);
    EXPECT_FLOAT_EQ(k.plans.decalageAffiche, 3.0f);
    // Turning about X by 90 degrees.
    k.plans.pasRotation = 90.0f;
    k.plans.bouton = 1, k.plans.signe = 1;
    PlanDeplace(k);
    EXPECT_NEAR(std::fabs(k.plans.normale[1]), 1.0f, 1e-5f);
    // With no model holding geometry the plane is detached without asking.
    k.plans.plans[2].slot = 4;
    const size_t t = script.titres.size();
    PlanChoixModele(k);
    EXPECT_EQ(k.plans.plans[2].slot, -1);
    EXPECT_EQ(script.titres.size(), t);
    // The command 3911 stores the edited plane.
    PlanCommande(k, 3911);
    EXPECT_NEAR(std::fabs(k.zb.ZBSections[2].normale[1]), 1.0f, 1e-5f);
}

TEST(CommandesFormes, FormeDesParametresDOutilParScript)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    essai::InterfaceScriptee script;
    k.interface = &script;
    ASSERT_EQ(LitTableOutils(k, nullptr, "defaut.lib"), 1);
    // A tool of kind 6 with champ09 60 shows 30 in field 198; 20 typed stores 70.
    OutilAncien& o = k.outils.outils[0];
    o.champ09 = 60.0f;
    script.formulaires.push_back([&](int nombre, ChampFormulaire* f) {
        int i198 = -1;
        for (int j = 0; j < nombre; ++j)
            if (std::strcmp(f[j].libelle, TexteMsgMenu(k, 198)) == 0) i198 = j;
        EXPECT_GE(i198, 0);
        if (i198 >= 0) {
            EXPECT_STREQ(f[i198].valeur, "30.000");
            std::snprintf(f[i198].valeur, 1000, "20");
        }
        std::snprintf(f[0].valeur, 1000, "77");
        std::snprintf(f[1].valeur, 1000, "CONE");
        return 0;
    });
    ASSERT_EQ(FormeOutil(k, 0, 6), 1);
    EXPECT_FLOAT_EQ(o.champ09, 70.0f);
    EXPECT_EQ(o.numero, 77);
    EXPECT_EQ(o.nom, "CONE");
    EXPECT_EQ(o.genre, 6);
    // Not accepted: the former kind comes back.
    EXPECT_EQ(FormeOutil(k, 1, 1), 0);
    EXPECT_EQ(k.outils.outils[1].genre, 3);
    // Kind 10 has no designation field and keeps the tool's.
    k.outils.outils[2].designation = "garde";
    script.formulaires.push_back([&](int nombre, ChampFormulaire* f) {
        for (int j = 0; j < nombre; ++j) EXPECT_STRNE(f[j].libelle, TexteMsgMenu(k, 337));
        return 0;
    });
    ASSERT_EQ(FormeOutil(k, 2, 10), 1);
    EXPECT_EQ(k.outils.outils[2].designation, "garde");
    // Adding a tool through the menu: the kind picked (entry 0: kind 1), the form accepted.
    k.outils.fenetres[0].existe = 1;
    script.choix.push_back(0);
    script.formulaires.push_back(Tape({{1, "NOUVEAU"}}));
    const int avant = k.outils.nombre;
    CommandeOutils(k, Item(k, 10501));
    EXPECT_EQ(k.outils.nombre, avant + 1);
    EXPECT_EQ(k.outils.outils[size_t(avant)].nom, "NOUVEAU");
    EXPECT_EQ(k.outils.fenetres[0].outilChoisi, avant);
    // Deleting the selected tool: a window with a higher tool moves down, the current one
    // keeps no tool.
    k.outils.fenetres[5].existe = 1;
    k.outils.fenetres[5].outilChoisi = avant;
    k.outils.fenetres[0].outilChoisi = 1;
    CommandeOutils(k, Item(k, 10502));
    EXPECT_EQ(k.outils.nombre, avant);
    EXPECT_EQ(k.outils.fenetres[5].outilChoisi, avant - 1);
    EXPECT_EQ(k.outils.fenetres[0].outilChoisi, -1);
    // The description of a kind-1 tool with no corner radius takes text 305.
    k.outils.fenetres[0].outilChoisi = k.outils.nombre - 1;
    k.outils.outils[size_t(k.outils.nombre - 1)].rayonCoin = 0.0f;
    DecritOutil(k);
    std::string chemin;
    CheminTemporaire(k, chemin, "ovn4");
    EXPECT_NE(n.dossier.Lit(chemin.substr(n.dossier.chemin.string().size() + 1)).find(TexteMsgMenu(k, 305)),
              std::string::npos);
}

TEST(CommandesFormes, SpiraleDeRectangleDuCycle77)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(LitTableOutils(k, nullptr, "defaut.lib"), 1);
    k.etat.numerosOutils[0] = 1, k.etat.entreeOutil = 0; // radius 5
    CyclePoche& c = k.poche;
    // Half-extents that fit in one step: one lap at full size, then the end.
    c.longueur = 14, c.largeur = 14, c.coin = 0, c.recouvrement = 70;
    const float point[6] = {0, 0, 0, 0, 0, 1};
    CycleRectangleSpirale(k, 2, point);
    EXPECT_EQ(c.tours, 1);
    // A corner not larger than the tool: no arcs of any radius, a plain rectangle spiral.
    const int avant = k.trajet.Nombre();
    c.longueur = 60, c.largeur = 40;
    CycleRectangleSpirale(k, 2, point);
    EXPECT_GE(c.tours, 2);
    for (int i = avant; i < k.trajet.Nombre(); ++i) EXPECT_EQ(k.trajet.enregistrements[size_t(i)].genre, ENR_MOUVEMENT);
    // The last lap goes round the full rectangle: Y (the length's axis) to 30 - 5.
    float xmax = -1e9f;
    for (int i = avant; i < k.trajet.Nombre(); ++i)
        xmax = std::max(xmax, k.trajet.enregistrements[size_t(i)].valeurs[1]);
    EXPECT_NEAR(xmax, 25.0f, 1e-4f);
    // No length: message 96 and nothing.
    c.longueur = 0;
    const int n2 = k.trajet.Nombre();
    CycleRectangleSpirale(k, 2, point);
    EXPECT_EQ(k.trajet.Nombre(), n2);
}
