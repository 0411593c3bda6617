// Our stand-in for the CATIA V4 geometry interface over a scripted session: the description
// reader's refusals, the files, models, filters and selections it serves, and the axis
// systems and temporary elements of the planar-face conversion.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cad/ChampsCatia.h"
#include "platform/cad/InterfaceCatiaV4.h"
#include "platform/cad/SessionCatiaScriptee.h"

namespace {

// Element 3 gets ten slots in all, four from its own line and six from the '+' line. It is hidden,
// so a selection of faces must come back without it. The failure of gimrea is limited to one call,
// so a test that reads a model either takes the error first or clears echecs.
const char* const kDescription = R"(# two files
file "PIECES.MODELES" PIECES
model "BLOC"
tolerances 0.1 0.2 500 0.3 0.4
filter 11 "DESSUS" layers 1
element 1 1 layer 1 slots 1 2 3
element 2 1 layer 2 slots 4 5 6
element 3 12 hidden slots [ 1 1 ] 0 1 [ 1 ]
+ [ 6 2 2 ] [ 1 1 ] 0 1 0 0
model "ABRI"
file "AUTRES.MODELES" AUTRES
fail gimrea 3 1
message 3 "MODEL NOT FOUND" "The model is not in the file"
)";

// Installs the session of the description.
SessionCatiaScriptee& Installe(const std::string& texte = kDescription)
{
    auto s = std::make_unique<SessionCatiaScriptee>();
    std::string erreur;
    EXPECT_TRUE(s->Charge(texte, erreur)) << erreur;
    // The reference is taken before the move on the next line empties the pointer.
    SessionCatiaScriptee& r = *s;
    InstalleSessionCatia(std::move(s));
    return r;
}

// The elements a type selection gives, filter applied or not.
std::vector<int> Selection(const char* types, int filtre)
{
    // The interface takes its arguments by address, so even constants need a variable. The one
    // named un holds the filtre argument and goes to three parameters of gumsel, so 0 or 1
    // switches all three together.
    int modele = 1, longueur = int(std::string(types).size()), deux = 2, un = filtre, selection = 0, erreur = 0, n = 0;
    gumsel(&modele, types, &longueur, &deux, &un, &un, &un, &selection, &erreur);
    EXPECT_EQ(erreur, 0);
    gusinf(&selection, &n, &erreur);
    std::vector<int> ids;
    // Positions in a selection count from 1, hence the bounds of the loop.
    for (int i = 1; i <= n; ++i) {
        int e = 0;
        gusrea(&selection, &i, &e, &erreur);
        ids.push_back(e);
    }
    gusend(&selection, &erreur);
    return ids;
}

} // namespace

TEST(SessionCatia, AFaultyDescriptionIsRefusedWithItsLine)
{
    struct Cas {
        const char* texte;
        const char* erreur;
    };
    const Cas cas[] = {
        {"file \"A B\" DD\nmodel \"M\nx", "line 2: a quote is not closed"},
        {"model \"M\"", "line 1: model \"NAME\" after a file"},
        {"file \"F\" DD\nmodel \"M\"\nelement 1 1\nelement 1 2", "line 4: element 1 given twice"},
        {"file \"F\" DD\nmodel \"M\"\n+ 1 2", "line 3: + slots after an element"},
        {"file \"F\" DD\nmodel \"M\"\nelement 1 1 slots [ 1 2 3 4 5 ]", "line 3: slots: reals or [integers]"},
        {"file \"F\" DD\nmodel \"M\"\nelement 1 1 slots 1,5", "line 3: slots: reals or [integers]"},
        {"file \"F\" DD\nmodel \"M\"\nfilter 0 \"TOUT\" layers 1", "line 3: filter ID \"NAME\" layers L ..."},
        {"file \"F\" DD\nmodel \"M\"\nfilter 4 \"TOUT\" layers 255", "line 3: a layer from 0 to 254"},
        {"file \"F\" TROPLONGDD", "line 1: file \"NAME\" DDNAME"},
        {"element 1 1", "line 1: 'element' needs a model"},
        {"file \"F\" DD\nmodel \"M\"\nbonjour", "line 3: unknown statement 'bonjour'"},
    };
    for (const Cas& c : cas) {
        // A fresh session for each case, so nothing read from one text can change the answer to
        // the next.
        SessionCatiaScriptee s;
        std::string erreur;
        EXPECT_FALSE(s.Charge(c.texte, erreur)) << c.texte;
        EXPECT_EQ(erreur, c.erreur) << c.texte;
    }
}

TEST(SessionCatia, FilesModelsFiltersAndSelectionsComeFromTheDescription)
{
    Installe();
    int liste = 0, erreur = 0, fin = 0, n = 0;
    gifdyn("MODEL  ", &liste, &erreur);
    gusinf(&liste, &n, &erreur);
    EXPECT_EQ(n, 2);
    // Names come in fixed-width fields, 44 characters for a file and 8 for a DDNAME, so TexteCatia
    // is given the width.
    char nom[44], ddn[8];
    guspop(&liste, nom, &fin, &erreur);
    EXPECT_EQ(TexteCatia(nom, 44), "PIECES.MODELES");
    // ddn keeps the DDNAME of the first file for the calls below, while nom is overwritten by the
    // next pops.
    gifddn("MODEL  ", nom, ddn, &erreur);
    EXPECT_EQ(TexteCatia(ddn, 8), "PIECES");
    guspop(&liste, nom, &fin, &erreur);
    guspop(&liste, nom, &fin, &erreur);
    EXPECT_EQ(fin, 1);

    gimnum(ddn, &n, &erreur);
    ASSERT_EQ(n, 2);
    // The names lie end to end, 80 characters each, so the second starts at index 80.
    std::vector<char> modeles(size_t(n) * 80);
    gimlis(ddn, &n, modeles.data(), &erreur);
    EXPECT_EQ(TexteCatia(&modeles[80], 80), "ABRI");

    // The scripted failure answers once, then the model is read.
    int un = 1;
    char bloc[80];
    std::fill(bloc, bloc + 80, ' ');
    std::copy_n("BLOC", 4, bloc);
    gimrea(&un, ddn, bloc, &erreur);
    EXPECT_EQ(erreur, 3);
    gimrea(&un, ddn, bloc, &erreur);
    ASSERT_EQ(erreur, 0);
    double tolerances[5];
    girtol(&un, tolerances, &erreur);
    EXPECT_EQ(tolerances[2], 500);

    // Hidden elements are never selected; the filter applies when asked.
    EXPECT_EQ(Selection("*PT+*FAC", 0), (std::vector<int>{1, 2}));
    // Filter 11 shows layer 1 only. Element 2 lies on layer 2, so it drops out when the filter is
    // applied and returns when it is not.
    int filtre = 11, tous = 0;
    gicfil(&un, &filtre, &tous, &erreur);
    EXPECT_EQ(Selection("*PT", 1), (std::vector<int>{1}));
    EXPECT_EQ(Selection("*PT", 0), (std::vector<int>{1, 2}));

    char ligne[70];
    int code = 3, statut = 0;
    guersm(&code, ligne, &statut);
    EXPECT_EQ(TexteCatia(ligne, 70), "MODEL NOT FOUND");
    InstalleSessionCatia(nullptr);
    // With no session installed the answer is ErreurSession, provided ORVANIX_CATIA_SESSION names
    // no readable description.
    gimnum(ddn, &n, &erreur);
    EXPECT_EQ(erreur, SessionCatiaScriptee::ErreurSession);
}

TEST(SessionCatia, PointsAreReadInTheCurrentAxisSystemAndTemporaryElementsGo)
{
    SessionCatiaScriptee& s = Installe();
    int un = 1, zero = 0, erreur = 0;
    char ddn[8] = {'P', 'I', 'E', 'C', 'E', 'S', ' ', ' '}, nom[80];
    std::fill(nom, nom + 80, ' ');
    std::copy_n("BLOC", 4, nom);
    // Removes the scripted failure, so the first gimrea succeeds.
    s.echecs.clear();
    gimrea(&un, ddn, nom, &erreur);
    ASSERT_EQ(erreur, 0);
    // A frame at (1, 0, 0) turned a quarter about z.
    double o[3] = {1, 0, 0}, u[3] = {0, 1, 0}, v[3] = {-1, 0, 0};
    int axes = 0;
    gcwaxs(&un, o, u, v, &un, &axes, &erreur);
    gicaxm(&un, &erreur);
    giccax(&un, &axes, &erreur);
    int point = 2, trois = 3;
    EmplacementCatia p[3];
    // Point 2 is (4, 5, 6). Less the origin (1, 0, 0) it is (3, 5, 6), which gives 5 along u, -3
    // along v and 6 along the third axis u x v = (0, 0, 1).
    girmat(&un, &point, &trois, p, &erreur);
    EXPECT_DOUBLE_EQ(p[0].d, 5);
    EXPECT_DOUBLE_EQ(p[1].d, -3);
    EXPECT_DOUBLE_EQ(p[2].d, 6);
    // An axis system made with the value 1 while the mode is on becomes current.
    double o2[3] = {0, 0, 1}, x2[3] = {1, 0, 0}, y2[3] = {0, 1, 0};
    int autres = 0;
    // No giccax follows: the call itself must switch frames. The new origin is at height 1, so z
    // falls from 6 to 5.
    gcwaxs(&un, o2, x2, y2, &un, &autres, &erreur);
    girmat(&un, &point, &trois, p, &erreur);
    EXPECT_DOUBLE_EQ(p[2].d, 5);
    gicaxm(&zero, &erreur);

    // Elements made in the temporary mode go with gidelt.
    gictmm(&un, &erreur);
    const size_t avant = s.modele.elements.size();
    // Two by two poles of three coordinates each, the corners of a unit square.
    double poles[12] = {1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    int deux = 2, surface = 0;
    gsucpb(&un, poles, &deux, &deux, &surface, &erreur);
    EXPECT_EQ(s.modele.elements.size(), avant + 1);
    // gidelt runs while the temporary mode is still on, and the mode is switched off afterwards.
    gidelt(&un, &zero, &erreur);
    gictmm(&zero, &erreur);
    EXPECT_EQ(s.modele.elements.size(), avant);
    InstalleSessionCatia(nullptr);
}
