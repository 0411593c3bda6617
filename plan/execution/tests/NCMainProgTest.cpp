// The channel main programs: one line an element, calls for the channel's own programs and
// initialisations, comments for everything else, the tool-library counter, the
// initialisation files.
#include <string>
#include <vector>

#include "machine/running/NCMachineEnviron.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeProgrammeIso.h"
#include "plan/execution/NCMainProg.h"
#include "plan/process/NCGamme.h"
#include "plan/process/tests/EnvironnementGamme.h"

namespace {

using E = NCGammeElement;

class MainProg : public EnvironnementGamme {
protected:
    // The list keeps the order of the calls, so the n-th call, counted from 0, makes the element
    // at position n.
    E* Ajoute(int type, const char* nom = "")
    {
        E* e = m_gamme.CreerElement(type);
        e->SetNom(nom);
        m_gamme.AjouteElement(e);
        return e;
    }
    // Generates the main program of one channel and copies its lines into standard strings, so
    // that a whole program can be compared at once. The elements are numbered first, because
    // Genere selects the channel's lines by the machine and channel numbers they hold.
    std::vector<std::string> Lignes(int machine, int canal)
    {
        m_gamme.NumeroteElements();
        NCMainProg principal(&m_gamme, machine, canal);
        principal.Genere();
        std::vector<std::string> lignes;
        for (NCNoeudListeD<CString>* n = principal.GetPremier(); n; n = n->Suivant())
            lignes.push_back(n->valeur.c_str());
        return lignes;
    }
    // Two spaces separate label and text, as in the generated lines. They remain when the text is
    // empty, which is what the channel markers without a name give.
    static std::string Commentaire(int type, const std::string& texte)
    {
        return "PPRINT/\"" + std::string(LibelleTypeElement(type).c_str()) + "  " + texte + "\"";
    }
    static std::string Appel(const CString& chemin) { return "NCTAPE/\"" + std::string(chemin.c_str()) + "\""; }

    NCGamme m_gamme;
};

} // namespace

// Builds one plan with two channel sections and generates it for both channels, so that the same
// element is seen once as the channel's own and once as foreign.
TEST_F(MainProg, OneLineAnElementForEachChannel)
{
    Ajoute(E::TYPE_MACHINE, "m.mch");
    Ajoute(E::TYPE_OUTIL_LIB, "a.lib");
    Ajoute(E::TYPE_OUTIL_LIB, "b.lib");
    // This one never gets blocks, so its own channel shows the bare label and no file is called.
    Ajoute(E::TYPE_INITIALISATION, "vide");
    auto* init = static_cast<NCGammeInitialisation*>(Ajoute(E::TYPE_INITIALISATION, "blocs"));
    Ajoute(E::TYPE_DEB_CANAL);
    Ajoute(E::TYPE_PROGRAMME_ISO, "a.iso");
    Ajoute(E::TYPE_FIN_CANAL);
    Ajoute(E::TYPE_DEB_CANAL);
    Ajoute(E::TYPE_PROGRAMME_ISO, "b.iso");
    // Placed in the second section but not in use, so it stays a comment for both channels.
    Ajoute(E::TYPE_PROGRAMME_ISO, "c.iso")->SetUtilise(false);
    Ajoute(E::TYPE_MONTAGE, "m");
    Ajoute(E::TYPE_FIN_CANAL);
    Ajoute(E::TYPE_LIGHT);
    // The fifteenth element, hence the 14 in its line for both channels: a blank shows its
    // position whichever channel is generated.
    Ajoute(E::TYPE_BRUT, "brut.rgh");
    m_gamme.NumeroteElements();
    init->Initialise();
    // Stops the test here if there is no environment, since the next lines dereference it.
    ASSERT_NE(init->GetEnvironnement(), nullptr);
    init->GetEnvironnement()->AjouteBloc("G90 G54");
    init->GetEnvironnement()->AjouteBloc("T1 M6");

    const std::string a = Appel(CheminGamme(REPERTOIRE_ISO, "a.iso"));
    const std::string b = Appel(CheminGamme(REPERTOIRE_ISO, "b.iso"));
    // The initialisation with blocks is the fifth element, at position 4, which gives the file its
    // name.
    const std::string fichierInit = Appel(CheminGamme(REPERTOIRE_TRAVAIL, "init4"));
    // Label only, without the name or the two spaces; channel 1, which does not own the element,
    // shows its name instead.
    const std::string vide = "PPRINT/\"" + std::string(LibelleTypeElement(E::TYPE_INITIALISATION).c_str()) + "\"";
    const std::string debut = Commentaire(E::TYPE_DEB_CANAL, ""), fin = Commentaire(E::TYPE_FIN_CANAL, "");
    // Channel 0 owns the libraries and initialisations before the channel markers and a.iso.
    EXPECT_EQ(Lignes(0, 0),
              (std::vector<std::string>{Commentaire(E::TYPE_MACHINE, "m.mch"), "PPRINT/\"Load ToolLib = 0 \"",
                                        "PPRINT/\"Load ToolLib = 1 \"", vide, fichierInit, debut, a, fin, debut,
                                        Commentaire(E::TYPE_PROGRAMME_ISO, "b.iso"),
                                        Commentaire(E::TYPE_PROGRAMME_ISO, "c.iso"), Commentaire(E::TYPE_MONTAGE, "m"),
                                        fin, "PPRINT/begin machine 0 canal 0", Commentaire(E::TYPE_BRUT, "14")}));
    // Read after the lines for channel 0 have been generated, because that call writes the file.
    // Each block becomes one line, in the order added.
    EXPECT_EQ(m_dossier.Lit("travail/init4"), "G90 G54\nT1 M6\n");
    // Channel 1: b.iso is called, c.iso is not in use, the mounting names its position.
    EXPECT_EQ(Lignes(0, 1),
              (std::vector<std::string>{
                  Commentaire(E::TYPE_MACHINE, "m.mch"), Commentaire(E::TYPE_OUTIL_LIB, "a.lib"),
                  Commentaire(E::TYPE_OUTIL_LIB, "b.lib"), Commentaire(E::TYPE_INITIALISATION, "vide"),
                  Commentaire(E::TYPE_INITIALISATION, "blocs"), debut, Commentaire(E::TYPE_PROGRAMME_ISO, "a.iso"), fin,
                  debut, b, Commentaire(E::TYPE_PROGRAMME_ISO, "c.iso"), Commentaire(E::TYPE_MONTAGE, "11"), fin,
                  "PPRINT/begin machine 0 canal 1", Commentaire(E::TYPE_BRUT, "14")}));
}
