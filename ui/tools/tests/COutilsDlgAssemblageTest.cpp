// The pages of the parts around the cutter, in the tool-library dialog on the demo user's
// sample libraries: a holder chosen and dimensioned, its values refused or kept, saved and
// read back from the ".lib" file; the turning holder's predefined kinds and rotations.
#include <gtest/gtest.h>

#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/kinds/NCOutilTourAttachementPrismatique.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/simulation/ControlesSimulation.h"
#include "ui/tools/CAttachementDlg.h"
#include "ui/tools/COutilsDlgAttachement.h"
#include "ui/tools/COutilsDlgAttachementTournage.h"
#include "ui/tools/tests/OutilsDlgEssai.h"

namespace {

using D = COutilsDlg;
using A = COutilsDlgAttachement;
using T = COutilsDlgAttachementTournage;

// Checks a radio and clicks it, as a user's click does.
void Choisit(CWnd& page, int id)
{
    CocheControle(page, id, true);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

NCOutilCylindrique* Cylindre(NCOutil* partie) { return dynamic_cast<NCOutilCylindrique*>(partie); }

} // namespace

TEST_F(OutilsDlgTest, AHolderChosenAndDimensionedIsSavedAndReadBack)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        A& page = *d.GetPageAttachement(D::JEU_FRAISAGE);
        EXPECT_TRUE(IsCoche(page, A::IDC_AUCUN));
        EXPECT_EQ(page.GetFormeAffichee(), 0u);

        Choisit(page, A::IDC_CYLINDRIQUE);
        NCOutilCylindrique* cylindre = Cylindre(d.GetElementCourant()->GetAttachement());
        ASSERT_NE(cylindre, nullptr);
        EXPECT_FALSE(cylindre->IsChanfrein());
        EXPECT_EQ(page.GetFormeAffichee(), UINT(A::FORME_CYLINDRIQUE));
        EXPECT_TRUE(IsCoche(page, A::IDC_CYLINDRIQUE));
        EXPECT_FALSE(IsCoche(page, A::IDC_AUCUN));
        EXPECT_EQ(d.GetListe().GetItemText(0, 4), GetMessage(2, 16, 3, 0));

        CFormeDlg& forme = *page.GetForme(A::FORME_CYLINDRIQUE);
        using F = CAttachementDlgCylindrique;
        // The diameters show twice the stored radii.
        EXPECT_EQ(TexteControle(forme, F::IDC_DIAMETRE1), CString("80"));
        EXPECT_EQ(TexteControle(forme, F::IDC_DIAMETRE2), CString("40"));
        Saisit(forme, F::IDC_DIAMETRE1, "60");
        Saisit(forme, F::IDC_LONG1, "55");
        EXPECT_FLOAT_EQ(cylindre->GetRayon1(), 30.0f);
        EXPECT_FLOAT_EQ(cylindre->GetLongueurTotale(), 75.0f);
        EXPECT_TRUE(d.GetLibrairie()->IsModifie());
        Clique(d, D::IDC_SAUVER);
    });
    std::unique_ptr<NCOutilLib> relue = Relit(chemin);
    NCOutilCylindrique* cylindre = Cylindre(relue->GetAttachement(0));
    ASSERT_NE(cylindre, nullptr);
    EXPECT_FLOAT_EQ(cylindre->GetRayon1(), 30.0f);
    EXPECT_FLOAT_EQ(cylindre->GetRayon2(), 20.0f);
    EXPECT_FLOAT_EQ(cylindre->GetLong1(), 55.0f);
    EXPECT_FLOAT_EQ(cylindre->GetLong2(), 20.0f);
    EXPECT_EQ(relue->GetAttachement(1), nullptr);
}

TEST_F(OutilsDlgTest, AHolderRefusesValuesThatWouldMakeItInvalid)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        A& page = *d.GetPageAttachement(D::JEU_FRAISAGE);
        Choisit(page, A::IDC_CYLINDRIQUE);
        CFormeDlg& forme = *page.GetForme(A::FORME_CYLINDRIQUE);
        using F = CAttachementDlgCylindrique;
        const struct {
            int id;
            const char* texte;
            const char* affiche;
        } cas[] = {
            {F::IDC_DIAMETRE1, "-10", "80"}, // radii must stay above 0
            {F::IDC_DIAMETRE2, "0", "40"},   {F::IDC_DIAMETRE2, "abc", "40"},
            {F::IDC_LONG2, "-1", "20"}, // lengths may be 0, not below
            {F::IDC_LONG1, "0", "0"},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.texte);
            Saisit(forme, c.id, c.texte);
            EXPECT_EQ(TexteControle(forme, c.id), CString(c.affiche));
        }
        NCOutilCylindrique* cylindre = Cylindre(d.GetElementCourant()->GetAttachement());
        EXPECT_FLOAT_EQ(cylindre->GetRayon1(), 40.0f);
        EXPECT_FLOAT_EQ(cylindre->GetRayon2(), 20.0f);
        EXPECT_FLOAT_EQ(cylindre->GetLong2(), 20.0f);
    });
}

TEST_F(OutilsDlgTest, TheConicalRadioMakesANewChamferedHolderFromTheOldOne)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        A& page = *d.GetPageAttachement(D::JEU_FRAISAGE);
        Choisit(page, A::IDC_CYLINDRIQUE);
        CFormeDlg& forme = *page.GetForme(A::FORME_CYLINDRIQUE);
        Saisit(forme, CAttachementDlgCylindrique::IDC_DIAMETRE1, "50");
        Saisit(forme, CAttachementDlgCylindrique::IDC_DIAMETRE2, "44");
        Saisit(forme, CAttachementDlgCylindrique::IDC_LONG1, "30");
        NCOutil* ancien = d.GetElementCourant()->GetAttachement();

        Choisit(page, A::IDC_CONIQUE);
        NCOutilCylindrique* conique = Cylindre(d.GetElementCourant()->GetAttachement());
        ASSERT_NE(conique, nullptr);
        EXPECT_NE(static_cast<NCOutil*>(conique), ancien);
        EXPECT_TRUE(conique->IsChanfrein());
        // Kept: the total length, the lower length and the first radius; the second is half
        // the first.
        EXPECT_FLOAT_EQ(conique->GetLongueurTotale(), 50.0f);
        EXPECT_FLOAT_EQ(conique->GetLong2(), 20.0f);
        EXPECT_FLOAT_EQ(conique->GetRayon1(), 25.0f);
        EXPECT_FLOAT_EQ(conique->GetRayon2(), 12.5f);
        EXPECT_EQ(page.GetFormeAffichee(), UINT(A::FORME_CONIQUE));
        EXPECT_EQ(TexteControle(*page.GetForme(A::FORME_CONIQUE), CAttachementDlgConique::IDC_DIAMETRE2),
                  CString("25"));
        EXPECT_EQ(d.GetListe().GetItemText(0, 4), GetMessage(2, 16, 4, 0));

        // A holder of a kind the page does not edit leaves the page as it was.
        d.ChangeAttachement(59);
        page.MetAJour();
        EXPECT_EQ(page.GetFormeAffichee(), UINT(A::FORME_CONIQUE));
        EXPECT_TRUE(IsCoche(page, A::IDC_CONIQUE));

        Choisit(page, A::IDC_AUCUN);
        EXPECT_EQ(d.GetElementCourant()->GetAttachement(), nullptr);
        EXPECT_EQ(page.GetFormeAffichee(), 0u);
        EXPECT_TRUE(page.GetDlgItem(A::IDC_CADRE)->IsWindowVisible());
        EXPECT_EQ(d.GetListe().GetItemText(0, 4), GetMessage(2, 16, 2, 0));
    });
}

TEST_F(OutilsDlgTest, TheTurningHolderPageMakesPredefinedHoldersOnlyFromItsButtons)
{
    const CString fichier = demo->GetCheminComplet(9, "tournage.lib");
    Outils(
        [&](D& d) {
            Clique(d, D::IDC_DETAILS);
            ASSERT_TRUE(d.GetJeu(D::JEU_TOURNAGE).IsWindowVisible());
            T& page = *d.GetPageAttachementTournage();
            EXPECT_TRUE(IsCoche(page, T::IDC_AUCUN));
            EXPECT_FALSE(IsActif(page, T::IDC_PRISME_GAUCHE));
            EXPECT_FALSE(IsActif(page, T::IDC_ROTATION_X));
            // Rotations typed without a holder are not stored.
            Saisit(page, T::IDC_ROTATION_X, "45");
            EXPECT_EQ(d.GetElementCourant()->GetAttachement(), nullptr);

            Choisit(page, T::IDC_PREDEFINI);
            EXPECT_EQ(d.GetElementCourant()->GetAttachement(), nullptr);
            EXPECT_TRUE(IsActif(page, T::IDC_PRISME_GAUCHE));
            EXPECT_EQ(page.GetFormeAffichee(), 0u);

            const struct {
                int bouton, type;
                UINT forme;
            } boutons[] = {{T::IDC_CYLINDRE, 35, T::FORME_CYLINDRE},
                           {T::IDC_PRISME_DROIT, 34, T::FORME_PRISME_DROIT},
                           {T::IDC_PRISME_GAUCHE, 33, T::FORME_PRISME_GAUCHE}};
            for (const auto& b : boutons) {
                SCOPED_TRACE(b.type);
                Clique(page, b.bouton);
                ASSERT_NE(d.GetElementCourant()->GetAttachement(), nullptr);
                EXPECT_EQ(d.GetElementCourant()->GetAttachement()->GetType(), b.type);
                EXPECT_EQ(page.GetFormeAffichee(), b.forme);
                EXPECT_TRUE(IsCoche(page, b.bouton));
                EXPECT_TRUE(IsCoche(page, T::IDC_PREDEFINI));
                EXPECT_TRUE(IsActif(page, T::IDC_ROTATION_Z));
            }
            // Turning holder values are never refused.
            CFormeDlg& forme = *page.GetForme(T::FORME_PRISME_GAUCHE);
            Saisit(forme, CAttachementDlgPrismatique::IDC_LONGUEUR, "-12");
            Saisit(forme, CAttachementDlgPrismatique::IDC_EPAISSEUR, "65.5");
            EXPECT_EQ(TexteControle(forme, CAttachementDlgPrismatique::IDC_LONGUEUR), CString("-12"));
            Saisit(page, T::IDC_ROTATION_Y, "30");
            Saisit(page, T::IDC_ROTATION_Z, "12.5");
            EXPECT_EQ(TexteControle(page, T::IDC_ROTATION_Y), CString("30"));
            Clique(d, D::IDC_SAUVER);
        },
        IDCANCEL, "tournage.lib");
    std::unique_ptr<NCOutilLib> relue = Relit(fichier);
    auto* prisme = dynamic_cast<NCOutilTourAttachementPrismatique*>(relue->GetAttachement(0));
    ASSERT_NE(prisme, nullptr);
    EXPECT_EQ(prisme->GetType(), 33);
    EXPECT_FLOAT_EQ(prisme->GetLongueur(), -12.0f);
    EXPECT_FLOAT_EQ(prisme->GetEpaisseur(), 65.5f);
    EXPECT_FLOAT_EQ(prisme->GetDistVide(), 30.0f);
    EXPECT_NEAR(prisme->GetRotX(), 0.0f, 1e-6f);
    EXPECT_NEAR(prisme->GetRotY(), 0.5235988f, 1e-5f);
    EXPECT_NEAR(prisme->GetRotZ(), 0.2181662f, 1e-5f);
}
