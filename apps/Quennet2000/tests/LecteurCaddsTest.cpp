/*
 * Checks LecteurCadds alone, below the decoder: loading, the walk over the entities, the search
 * for properties and the typed reads. Parts come from PartCadds and are sometimes damaged byte by
 * byte before Charge writes and loads them. The calls depend on each other's position: SeekEntity
 * chooses a record, FindProperty a property in it, and ReadValues reads from there. The walking,
 * seeking and searching calls return 0 on success, while the load returns the number of index
 * entries, or a negative code.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "apps/Quennet2000/LecteurCadds.h"
#include "apps/Quennet2000/tests/PartCadds.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// A reader on the part file, loaded.
struct Charge {
    // Does not check the load itself: a test must look at code before it relies on lecteur.
    explicit Charge(const std::string& octets)
    {
        chemin = dossier.Fichier("p.c5", octets);
        code = lecteur.LoadPartFile(chemin.c_str());
    }
    // Declared before the reader and so destroyed after it: the folder is still there when the
    // reader goes.
    DossierTemporaire dossier;
    std::string chemin;
    LecteurCadds lecteur;
    int code = 0;
};

} // namespace

TEST(LecteurCadds, FirstWordGivesTheVariantAndThePrecision)
{
    struct Cas {
        PartCadds::Variante variante;
        uint16_t premier;
        int precision;
    };
    // The top bit separates the precisions here: 0x8001 is read as double and 0x7FFF as single.
    const Cas cas[] = {
        {PartCadds::Double4X, 0xFFF3, 2}, {PartCadds::Cadds5, 0x8001, 2}, {PartCadds::Simple, 0x7FFF, 1}};
    for (const Cas& c : cas) {
        PartCadds p(c.variante);
        p.Ajoute(2, p.Nouveau().Reels(0x420, {1.5, 2, -3}));
        std::string octets = p.Fichier();
        // Only the first 16-bit word is replaced, high byte first. The rest of the file stays in
        // the layout its variant was built with.
        octets[0] = char(c.premier >> 8);
        octets[1] = char(c.premier & 0xFF);
        Charge l(octets);
        EXPECT_EQ(l.code, 1) << c.premier;
        EXPECT_EQ(l.lecteur.GetPrecision(), c.precision);
        ASSERT_EQ(l.lecteur.SeekEntity(1), 0);
        ASSERT_EQ(l.lecteur.FindProperty(0x420), 0);
        double v[3] = {};
        // Five values are asked for but the property holds three, so three are returned.
        EXPECT_EQ(l.lecteur.ReadValues(LecteurCadds::Reels, 5, v), 3) << "never past the property's end";
        EXPECT_DOUBLE_EQ(v[2], -3.0);
    }
}

TEST(LecteurCadds, PropertyHeadersRealsAndTextsReadAsWritten)
{
    PartCadds p(PartCadds::Simple);
    auto e = p.Nouveau();
    // 0x0423: code 0x0420, 3 words; 0x8420 0x0040: code 0x0420, 64 words.
    e.Brut({0x0423, 0x4180, 0x0000, 0x1234});
    std::vector<uint16_t> long64(64, 7);
    e.Brut({0x8420, 0x0040}).Brut({});
    for (uint16_t m : long64) e.Brut({m});
    e.Texte(0x20, "ABC").Mots(0x40, {9});
    e.Entiers(0x60, {-2, 300});
    const int n = p.Ajoute(2, e, 7);
    Charge l(p.Fichier());
    ASSERT_EQ(l.lecteur.SeekEntity(n), 0);
    EXPECT_EQ(l.lecteur.couche, 7);
    int code = 0, longueur = 0;
    ASSERT_EQ(l.lecteur.FindProperty(0, &code, &longueur), 0);
    EXPECT_EQ(code, 0x420);
    EXPECT_EQ(longueur, 3);
    double reel = 0;
    ASSERT_EQ(l.lecteur.ReadValues(LecteurCadds::Reels, 1, &reel), 1);
    EXPECT_DOUBLE_EQ(reel, 4.0) << "a single 16.0 scaled by 0.25";
    ASSERT_EQ(l.lecteur.FindProperty(0, &code, &longueur), 0);
    EXPECT_EQ(code, 0x420);
    EXPECT_EQ(longueur, 64);
    ASSERT_EQ(l.lecteur.FindProperty(0x20), 0);
    // Seven characters at most are asked for, which leaves room for the closing zero that the
    // comparison as a string needs.
    char texte[8];
    EXPECT_EQ(l.lecteur.ReadValues(LecteurCadds::Texte, 7, texte), 3);
    EXPECT_STREQ(texte, "ABC");
    int16_t mot = 0;
    EXPECT_EQ(l.lecteur.ReadValues(LecteurCadds::Mots, 1, &mot), 0) << "the odd text leaves its last word behind";
    ASSERT_EQ(l.lecteur.FindProperty(0x60), 0);
    int32_t entiers[2] = {};
    EXPECT_EQ(l.lecteur.ReadValues(LecteurCadds::Entiers, 2, entiers), 2);
    EXPECT_EQ(entiers[0], -2);
    EXPECT_EQ(entiers[1], 300);
    // 0x20 lies before 0x60 in the record, so a search that only goes forward ends with 3, not
    // found.
    EXPECT_EQ(l.lecteur.FindProperty(0x20), 3) << "the search goes on from the last property";
    ASSERT_EQ(l.lecteur.FindProperty(-1, &code), 0);
    EXPECT_EQ(code, 0x420) << "-1 restarts at the first property";
    ASSERT_EQ(l.lecteur.FindProperty(-0x40), 0);
    EXPECT_EQ(l.lecteur.ReadValues(LecteurCadds::Mots, 1, &mot), 1);
    EXPECT_EQ(mot, 9);
}

TEST(LecteurCadds, EntitiesOfBothTableSetsAndTheirTransforms)
{
    PartCadds p;
    p.Ajoute(2, p.Nouveau().Reels(0x420, {1, 2, 3}), 4);
    PartCadds::Entite vide;
    vide.vide = true;
    p.Ajoute(vide);
    PartCadds::Entite autre;
    autre.type = 3;
    autre.numeroPorte = 9;
    autre.mots = p.Nouveau().Reels(0x420, {0, 0, 0, 1, 1, 1}).GetMots();
    const int faux = p.Ajoute(autre);
    const double m[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    PartCadds::Entite transformee;
    transformee.type = 5;
    transformee.transformation = p.Transformation(m);
    transformee.mots = p.Nouveau().Reels(0x420, {0, 0, 0}).GetMots();
    const int t = p.Ajoute(transformee);
    const int plan = p.Ajoute(100, p.Nouveau().Mots(0x900, {112}), 0, 2);
    Charge l(p.Fichier());
    // The count takes in the empty entry and the one with the wrong number: it is the size of the
    // index, not the number of usable entities.
    ASSERT_EQ(l.code, 4);
    int n = 0;
    ASSERT_EQ(l.lecteur.NextEntity(n), 0);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(l.lecteur.NextEntity(n), 0);
    EXPECT_EQ(n, 3) << "the empty entry is passed over";
    // NextEntity returned 3 all the same, so an entity it gives can still fail in SeekEntity.
    EXPECT_EQ(l.lecteur.SeekEntity(faux), 1) << "its record carries another entity number";
    EXPECT_EQ(l.lecteur.SeekEntity(2), 1);
    ASSERT_EQ(l.lecteur.LoadEntityHeader(t), 0);
    double r[9];
    l.lecteur.LoadTransform(l.lecteur.transformation, r);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(r[i], m[i]);
    l.lecteur.LoadTransform(7, r);
    EXPECT_DOUBLE_EQ(r[0], 1.0) << "a transform the table does not hold is the identity";
    EXPECT_DOUBLE_EQ(r[1], 0.0);
    // The walk goes on after 3 despite the seeks made in between: one more entity is found, then
    // the end gives 1 and sets n to -1.
    ASSERT_EQ(l.lecteur.NextEntity(n), 0);
    ASSERT_EQ(l.lecteur.NextEntity(n), 1);
    EXPECT_EQ(n, -1);

    l.lecteur.SelectTableSet(2);
    // Selecting the set already in use must change nothing, which the second call checks.
    l.lecteur.SelectTableSet(2);
    EXPECT_EQ(l.lecteur.GetTableSet(), 2);
    ASSERT_EQ(l.lecteur.SeekEntity(plan), 0);
    EXPECT_EQ(l.lecteur.type, 100);
    EXPECT_EQ(l.lecteur.SeekEntity(2), 1) << "the second index holds one entity";
}

TEST(LecteurCadds, LoadFailuresGiveTheirCodes)
{
    DossierTemporaire d;
    LecteurCadds lecteur;
    EXPECT_EQ(lecteur.LoadPartFile(d.Hote("absent.c5").c_str()), -1);
    // 100 bytes are less than the 512 of the smallest header.
    EXPECT_EQ(lecteur.LoadPartFile(d.Fichier("court.c5", std::string(100, '\0')).c_str()), -4);
    struct Cas {
        int absente;
        int code;
    };
    // The tens of the code tell which table is absent, and they do not follow the table's number:
    // table 3 gives -14 and table 1 gives -24. The same reader is used throughout, so each load
    // must work after one that failed.
    for (const Cas& c : {Cas{3, -14}, Cas{1, -24}, Cas{2, -34}, Cas{4, -44}, Cas{5, -54}}) {
        PartCadds p;
        p.Ajoute(2, p.Nouveau().Reels(0x420, {0, 0, 0}));
        p.SansTable(c.absente);
        EXPECT_EQ(lecteur.LoadPartFile(d.Fichier("p.c5", p.Fichier()).c_str()), c.code) << c.absente;
    }
    // A table that runs past the end of the file is not read.
    PartCadds p;
    p.Ajoute(2, p.Nouveau().Reels(0x420, {0, 0, 0}));
    const std::string entier = p.Fichier();
    // The last table is one word of two bytes, padded to a block of 512. Cutting 511 bytes leaves
    // one byte of it, so the word no longer fits and the load fails as if table 5 were absent.
    EXPECT_EQ(lecteur.LoadPartFile(d.Fichier("p.c5", entier.substr(0, entier.size() - 511)).c_str()), -54);
    EXPECT_EQ(LecteurCadds::IsPartFile(nullptr), 0);
    FILE* f = std::fopen(d.Fichier("p.c5", entier).c_str(), "rb");
    EXPECT_EQ(LecteurCadds::IsPartFile(f), 1);
    std::fclose(f);
}

TEST(LecteurCadds, DamagedIndexRecordsAndPropertiesStayInsideTheirTables)
{
    PartCadds p(PartCadds::Simple);
    auto e = p.Nouveau();
    // A property announcing 20 words where the record holds 2.
    e.Brut({0x0434, 0, 0});
    p.Ajoute(2, e);
    p.Ajoute(2, p.Nouveau().Reels(0x420, {1, 2, 3}));
    std::string octets = p.Fichier();
    Charge bon(octets);
    ASSERT_EQ(bon.lecteur.SeekEntity(1), 0);
    // The record itself is found. It is the property that runs past its end and is treated as not
    // there.
    EXPECT_EQ(bon.lecteur.FindProperty(0), 3);

    // The second entry's record offset (words 2 and 3) moved far past the data table.
    const size_t mit = 512;
    octets[mit + 16 + 4] = char(0x7F);
    Charge loin(octets);
    // The load still succeeds with both entries: an offset is checked only when its entity is
    // sought.
    ASSERT_EQ(loin.code, 2);
    EXPECT_EQ(loin.lecteur.SeekEntity(2), 1);
    // Its record's length word made larger than the table.
    std::string longueur = p.Fichier();
    // One block of header and one of index come first, so the data start at byte 1024 with the
    // length of record 1. It was 5 words and becomes 0x7F05, or 32517, in a table of 14.
    const size_t pdf = 1024;
    longueur[pdf] = char(0x7F);
    Charge l(longueur);
    EXPECT_EQ(l.lecteur.SeekEntity(1), 1);
    EXPECT_EQ(l.lecteur.FindProperty(0), 3);
    // After a failed seek there is nothing to read, so the null buffer is never written to.
    EXPECT_EQ(l.lecteur.ReadValues(LecteurCadds::Reels, 3, nullptr), 0);
}
