#include <gtest/gtest.h>

#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/process/NCGamme.h"
#include "plan/process/tests/EnvironnementGamme.h"
#include "scene/objects/NCSol.h"
#include "scene/sets/NCBride.h"
#include "services/registry/VersionLogiciel.h"
#include "tools/library/NCOutilLib.h"

namespace {

using E = NCGammeElement;

// The head and "Version" chapter of a plan file.
std::string EnTete(const char* version = "1.2", const char* format = "0.2", const char* logiciel = "ORVANIX 8.1.0")
{
    return std::string("[[gamme]]\n\n[Version]\n\nVersion ft = ") + format + "\nVersion = " + version +
           "\nversion orvanix = " + logiciel + "\n";
}

const char* const ChapitreMachine = "\n[element gamme machine]\nnom = fraiseuse3\nm_use = 0\n";

class NCGammeFichier : public EnvironnementGamme {
protected:
    // Writes the text as a plan file of the work folder and loads it.
    int Charge(NCGamme& gamme, const std::string& texte, const char* nom = "travail/p.ovn")
    {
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
    const Cas cas[] = {
        {"current version", EnTete() + ChapitreMachine, 0, 1, false},
        {"other header", "[[brut]]\n[Version]\nVersion ft = 0.2\nVersion = 1.2\n", 5, 0, false},
        {"line before the header", "x = 1\n" + EnTete() + ChapitreMachine, 5, 0, false},
        {"no version chapter", "[[gamme]]\n[General]\nbatch = 1\n", 4, 0, false},
        {"format version", EnTete("1.2", "0.3") + ChapitreMachine, 2, 0, false},
        {"minor version", EnTete("1.0") + ChapitreMachine, 0, 1, true},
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
        gamme.AjouteElement(gamme.CreerElement(E::TYPE_BRUT)); // cleared by every load
        EXPECT_EQ(Charge(gamme, c.texte), c.statut);
        EXPECT_EQ(gamme.GetNombre(), c.elements);
        EXPECT_EQ(gamme.IsModifie(), c.modifie);
        if (c.elements) {
            EXPECT_EQ(gamme.GetElementPosition(0)->GetType(), E::TYPE_MACHINE);
        }
    }
    NCGamme gamme;
    EXPECT_EQ(gamme.Charge(""), 5);
    EXPECT_EQ(gamme.Charge(m_dossier.Win("travail/absent.ovn")), 5);
}

TEST_F(NCGammeFichier, KeysMissingFromAChapterKeepTheirDefaults)
{
    NCGamme gamme;
    gamme.GetTolerance().m_fFinition = 0.125f;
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
    EXPECT_TRUE(brut->IsUtilise());
    EXPECT_FALSE(brut->IsCharge());
    auto* bride = static_cast<NCGammeBride*>(gamme.GetElementPosition(1));
    EXPECT_FALSE(bride->IsUtilise());
    ASSERT_EQ(bride->GetBride()->GetProprietes()->GetNombre(), 3u);
    EXPECT_EQ(bride->GetBride()->GetProprietes()->Element(2)->type_aff, 5);
    EXPECT_FALSE(bride->GetBride()->GetProprietes()->Element(1)->affiche);

    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/q.ovn")), 0);
    const std::string texte = m_dossier.Lit("travail/q.ovn");
    EXPECT_NE(texte.find("affichage taille = 3\naffichage 0 = 1,1\naffichage 1 = 2,0\naffichage 2 = 5,1\n"),
              std::string::npos);
    EXPECT_NE(texte.find("TolOutilFinition = 0.125000\n"), std::string::npos);
    EXPECT_NE(texte.find("version orvanix = " + std::string(GetVersionLogiciel().c_str()) + "\n"), std::string::npos);
}

TEST_F(NCGammeFichier, MeasuresAndTheSecondListAreNotWritten)
{
    struct Mesure : NCGammeElement {
        Mesure() : NCGammeElement(TYPE_MESURE, CATEGORIE_OBJET, false) {}
    };
    NCGamme gamme;
    gamme.AjouteElement(gamme.CreerElement(E::TYPE_SOL));
    gamme.AjouteElement(new Mesure());
    gamme.AjouteElement(gamme.CreerElement(E::TYPE_PIECE), true);
    gamme.SetModifie(true);
    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/m.ovn")), 0);
    EXPECT_FALSE(gamme.IsModifie());
    const std::string texte = m_dossier.Lit("travail/m.ovn");
    EXPECT_NE(texte.find("[element gamme sol]"), std::string::npos);
    EXPECT_EQ(texte.find("[element gamme mesure]"), std::string::npos);
    EXPECT_EQ(texte.find("[element gamme piece]"), std::string::npos);
    EXPECT_EQ(gamme.SauveSous(m_dossier.Win("absent/m.ovn")), 1);
}

TEST_F(NCGammeFichier, VersionTestsReadTheProgramsVersionText)
{
    NCGamme gamme;
    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/v8.ovn")), 0);
    EXPECT_TRUE(EstFichierGammeV8(m_dossier.Win("travail/v8.ovn")));
    EXPECT_FALSE(EstFichierGamme2000(m_dossier.Win("travail/v8.ovn")));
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
    EXPECT_FALSE(EstFichierGammeV8(m_dossier.Win("travail/absent.ovn")));
}

} // namespace
