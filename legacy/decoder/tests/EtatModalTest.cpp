// The decoder's modal state as text, and its rebuilding by replaying the function records
// through the hook the decoder installs in the kernel.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RejeuFonctions.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/TexteEtatModal.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

struct EtatModalEssai : EssaiNoyauRun {
    std::string Ecrit(const std::string& nom, const std::string& texte)
    {
        std::ofstream(dossier.Hote(nom), std::ios::binary) << texte;
        return dossier.Hote(nom);
    }
    // The installation's FANUC mill with the feed and spindle modes and the first coolant.
    void ConfigureFanuc(const std::string& suite = "")
    {
        std::ifstream f(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg");
        const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_EQ(ChargeConfigurationDecodeur(k, Ecrit("fanuc.cfg", texte +
                                                                        "fonction_g=94,94,1\nfonction_g=95,95,1\n"
                                                                        "fonction_g=96,96,1\nfonction_g=97,97,1\n"
                                                                        "fonction_m=7,7\n" +
                                                                        suite)),
                  0);
    }
    std::string Texte()
    {
        std::string t;
        DecritEtat(k, t, nullptr, nullptr, nullptr, nullptr, nullptr);
        return t;
    }
    EnregistrementTrajet Fonction(int code, float w1 = 0, float w2 = 0, float w3 = 0, int sousGenre = 0)
    {
        EnregistrementTrajet e;
        e.genre = ENR_FONCTION;
        e.code = int16_t(code);
        e.sousGenre = uint8_t(sousGenre);
        e.valeurs[0] = w1, e.valeurs[1] = w2, e.valeurs[2] = w3;
        return e;
    }
};

} // namespace

// Tool 3 with corrector 3 (G41 D3), F150 at feed per minute, S1200 clockwise, coolant, G54.
TEST_F(EtatModalEssai, TexteDUneBandeEtRejeuDeSesFonctions)
{
    ConfigureFanuc();
    EtatDecodeur& d = Dec(k);
    const std::string bande = Ecrit("etat.nc", "%\nO3000\nN1 G90 G17 G21 G94\nN2 T3 M6\nN3 S1200 M3\nN4 G54\n"
                                               "N5 G0 X10. Y20. Z5.\nN6 G1 Z-1. F150.\nN7 G41 D3 X30.\nN8 M8\n"
                                               "N9 X40. Y25.\n%\n");
    const ResultatDecodage r = DecodeBandeComplete(k, bande, 1000);
    ASSERT_EQ(r.ouvert, 1);
    ASSERT_EQ(r.erreurs, 0);
    char temps[64];
    std::snprintf(temps, sizeof temps, " Time: %5.2f min  \n", double(d.tempsUsinage / 60.0f));
    const std::string decode = Texte();
    // FANUC: H is the corrector word, D the second one, L the origin register word; the
    // polar transformation is off (G13).
    EXPECT_EQ(decode, std::string(" T=3  H=3  D=3\n") + temps +
                          " F= 150.00  S=  1200  Rotary plane= off\n"
                          " G= G90 G80 G41 G1 G17 G94 G13 G97 G99 \n"
                          " M= M3 M8 \n"
                          " Origin L001\n");
    // The state reset, then replayed record by record through the kernel's hook.
    RazEtatModal(k);
    RazAffichages(k);
    EXPECT_EQ(Texte(), " T=0  H=0  D=0\n Time:  0.00 min  \n Rotary plane= off\n G= G90 G80 G17 G94 G13 G97 G99 \n"
                       " M= \n No origin in use\n");
    // The table replayed as the kernel does: function records through the hook, the motion
    // mode and the running time from the motion records.
    ASSERT_EQ(k.simulation.appliqueFonction, RejoueFonction);
    int fonctions = 0;
    for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
        if (e.genre == ENR_FONCTION) ++fonctions, k.simulation.appliqueFonction(k, e);
        if (e.genre == ENR_MOUVEMENT && e.code >= MODE_LINEAIRE)
            d.in.modeMouvement = e.code % MODE_DERNIER_PAS, d.tempsUsinage = e.temps;
    }
    EXPECT_GT(fonctions, 10);
    EXPECT_EQ(Texte(), decode);
}

TEST_F(EtatModalEssai, LignesGEtOrigine)
{
    ConfigureFanuc();
    EtatDecodeur& d = Dec(k);
    // A configured G of -2 leaves its item out; none configured: " G= " alone.
    d.in.modeMouvement = MODE_LINEAIRE;
    d.in.plan = 2;
    k.decodeur.fonctionsG[1].numero = -2.0f;
    EXPECT_EQ(LigneG(k).find("G1 "), std::string::npos) << LigneG(k);
    EXPECT_NE(LigneG(k).find("G18 "), std::string::npos) << LigneG(k);
    for (FonctionG& g : k.decodeur.fonctionsG) g.numero = -2.0f;
    EXPECT_EQ(LigneG(k), " G= ");
    ConfigureFanuc();
    const struct {
        int origine;
        const char* rep; // the REP word's letters, or none
        int type;        // controller type
        const char* fin;
    } cas[] = {
        {0, nullptr, 4, " No origin in use\n"}, {1 | (3 << 8), nullptr, 4, " Origin G54.1P3\n"},
        {2, nullptr, 4, " Origin G55\n"},       {7, "E", 4, " Origin E007\n"},
        {7, "E", 6, " Origin E07\n"},
    };
    // The syntax's origin register word (L on FANUC) is set aside, then given other letters.
    const int ligneRep = FonctionDefinie(k, FN_REP);
    ASSERT_GE(ligneRep, 0);
    EntreeCode& rep = k.decodeur.codes[ligneRep];
    for (const auto& c : cas) {
        d.tr.origineCourante = c.origine;
        d.cfg.canaux[0].typeControleur = c.type;
        rep.fonction = c.rep ? int(FN_REP) : -2;
        std::snprintf(rep.lettres, sizeof rep.lettres, "%s", c.rep ? c.rep : "");
        const std::string t = Texte();
        EXPECT_EQ(t.substr(t.rfind('\n', t.size() - 2) + 1), c.fin) << c.origine;
    }
    // 90 seconds are 1.50 minutes.
    d.tempsUsinage = 90.0f;
    EXPECT_NE(Texte().find(" Time:  1.50 min  \n"), std::string::npos) << Texte();
    d.modal.afficheTemps = 0;
    EXPECT_EQ(Texte().find("Time:"), std::string::npos);
    // The programmed point and the circle centre, when given.
    const float p[3] = {1, 2, 3}, c[3] = {4, 5, 6};
    std::string t;
    DecritEtat(k, t, p, nullptr, nullptr, c, nullptr);
    EXPECT_NE(t.find(" X=  1.000 Y=  2.000 Z=  3.000 I= 4.000 J= 5.000 K= 6.000\n"), std::string::npos) << t;
}

TEST_F(EtatModalEssai, CodesDesEnregistrementsDeFonction)
{
    EtatDecodeur& d = Dec(k);
    int arret = 0;
    const struct {
        EnregistrementTrajet e;
        int refaire;
    } cas[] = {
        {Fonction(3, 0, 500), REFAIRE_BROCHE_ARRET},
        {Fonction(3, 1, 500), REFAIRE_BROCHE},
        {Fonction(4, 12, 5, 2), REFAIRE_OUTIL},
        {Fonction(15, 3), REFAIRE_OUTIL},
        {Fonction(21), REFAIRE_MIROIR},
        {Fonction(22, 0, 0, 1, 2), REFAIRE_BROCHE},
        {Fonction(22, 1, 300, 0, 0), REFAIRE_BROCHE_ARRET},
        {Fonction(27, 42), REFAIRE_DECALAGE},
        {Fonction(41, 1, 0, 1), REFAIRE_TABLE},
        {Fonction(76), REFAIRE_MATIERE},
        {Fonction(79, 23), REFAIRE_TABLE},
        {Fonction(81), REFAIRE_RIEN},
    };
    for (const auto& c : cas)
        EXPECT_EQ(AppliqueEnregistrementFonction(k, c.e, &arret), c.refaire) << c.e.code << "/" << int(c.e.sousGenre);
    EXPECT_EQ(d.in.outilCourant, 12);
    EXPECT_EQ(d.tr.correcteurCourant, 5);
    EXPECT_EQ(k.etat.entreeOutil, 3);
    EXPECT_EQ(d.in.brocheTour.vitesse, 300.0f);
    EXPECT_EQ(d.lec.axeRevolution[5], 1.0f);
    EXPECT_EQ(d.in.marqueTexte, 42);
    EXPECT_EQ(k.tablesObjets[0][1], 1);
    EXPECT_EQ(k.tablesObjets[2][1], 1);
    EXPECT_EQ(d.modal.items[1][3], 1);
    EXPECT_EQ(AppliqueEnregistrementFonction(k, Fonction(80, 23), &arret), REFAIRE_TABLE);
    EXPECT_EQ(d.modal.items[1][3], 0);
    EXPECT_EQ(arret, 0);
    EXPECT_EQ(AppliqueEnregistrementFonction(k, Fonction(18), &arret), REFAIRE_RIEN);
    EXPECT_EQ(arret, 1);
    // The extra-axis settings: tens and units of each value.
    AppliqueEnregistrementFonction(k, Fonction(82, 47, 5, 90), &arret);
    EXPECT_EQ(d.modal.axesExtra[0][0], 4);
    EXPECT_EQ(d.modal.axesExtra[0][1], 7);
    EXPECT_EQ(d.modal.axesExtra[0][3], 5);
    EXPECT_EQ(d.modal.axesExtra[0][4], 9);
    // The label-with-colon syntax numbers a tool's corrector after the tool.
    d.cfg.varianteSiemens840d = 1;
    AppliqueEnregistrementFonction(k, Fonction(4, 1234567, 5, 0), &arret);
    EXPECT_EQ(d.tr.correcteurCourant, 12345675);
    // Origin tables: the matrix rows, then the translation with the inverse beside it.
    AppliqueEnregistrementFonction(k, Fonction(31, 2, 0, 0, 1), &arret);
    AppliqueEnregistrementFonction(k, Fonction(31, 0, 4, 0, 2), &arret);
    AppliqueEnregistrementFonction(k, Fonction(31, 0, 0, 1, 3), &arret);
    EXPECT_EQ(AppliqueEnregistrementFonction(k, Fonction(31, 7, 8, 9, 4), &arret), REFAIRE_TABLE);
    const float* t = d.modal.originesTables[1];
    EXPECT_EQ(t[9], 7.0f);
    EXPECT_FLOAT_EQ(t[12], 0.5f);
    EXPECT_FLOAT_EQ(t[16], 0.25f);
}

TEST_F(EtatModalEssai, EnregistrementDeVariable)
{
    EtatDecodeur& d = Dec(k);
    d.magasins[1].resize(3);
    EnregistrementTrajet e;
    e.genre = ENR_VARIABLE;
    e.code = 2;
    e.valeurs[0] = 7.5f;
    AppliqueVariable(k, e);
    EXPECT_EQ(ValeurVariable(k, &d.magasins[1][2]), 7.5f);
    // w3 of exactly 1: the variable is made undefined.
    e.valeurs[2] = 1.0f;
    AppliqueVariable(k, e);
    EXPECT_EQ(d.magasins[1][2].lien, LIEN_NUL);
    EXPECT_EQ(d.magasins[1][2].valeur, 0.0f);
    // Outside the family's numbers: nothing.
    e.code = 3;
    AppliqueVariable(k, e);
    e.code = 0;
    AppliqueVariable(k, e);
    EXPECT_EQ(d.magasins[1].size(), 3u);
}
