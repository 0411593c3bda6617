// The writers of a person's files (reports, pictures, exports, programs) share the save's way
// of writing: a write that fails part-way keeps the file that was there, leaves nothing beside
// it, and is said by the writer's result.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "engines/zbuffer/solid/ZBSolid.h"
#include "geometry/mesh/NCCollisionConstruct.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/profiles/NCProfil2D.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/EcritureInterrompue.h"
#include "scene/gl/EcritImage.h"
#include "ui/programs/NumerotationBlocs.h"
#include "ui/reports/NCDocumentRtf.h"
#include "ui/reports/NCFileXsl.h"

namespace {

// Noise, so that no format compresses it below the limit.
unsigned Hasard(unsigned& graine) { return (graine = graine * 1103515245u + 12345u) >> 8; }

// The seed is fixed, so every run writes the same picture. Its 64 x 64 pixels of 24 random bits
// hold 12,288 bytes of noise, about twelve times the 1024-byte limit the test sets.
NCBitmap Bruit()
{
    NCBitmap image;
    image.Cree(64, 64);
    unsigned graine = 12345;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) image.SetPixel(x, y, DWORD(Hasard(graine)) & 0xFFFFFF);
    return image;
}

// A mesh of 200 triangles.
void Maillage(NCMaillageCol& objet)
{
    objet.Vider();
    objet.CreerListeConstruct();
    NCCollisionConstruct& record = *objet.AjouterCollisionConstruct();
    // Even in binary STL, at 50 bytes a triangle, 200 of them take 10,000 bytes, so an export
    // meets the limit part-way.
    for (int i = 0; i < 200; ++i) {
        const float x = float(i);
        // Triangle i has its corners at (i,0,0), (i+1,0,0) and (i,1,0). They run counter-clockwise
        // seen from +Z, which agrees with the normal (0,0,1) given below, and neighbours share one
        // corner without overlapping.
        const NCVecteur3D t[3] = {NCVecteur3D(x, 0, 0), NCVecteur3D(x + 1, 0, 0), NCVecteur3D(x, 1, 0)};
        record.AjouteFacette(3, t, NCVecteur3D(0, 0, 1));
    }
    objet.FinirConstruction();
}

bool Exporte(const CString& chemin, bool stl)
{
    NCMaillageCol objet;
    Maillage(objet);
    NCModel modele;
    modele.SetNomFichier(chemin);
    return stl ? modele.ExporteStlObjet(objet, true) : modele.ExporteVrmlObjet(objet);
}

struct Ecrivain {
    const char* nom;
    const char* fichier;
    // Called twice for a row, first under the limit and then without it, so it builds its content
    // anew each time. The folder is passed for the renumbering row, which puts its source program
    // there.
    std::function<bool(const DossierTemporaire& dossier, const CString& chemin)> ecrit;
};

// A new row must write more than 1024 bytes: a shorter file would fit under the limit, the writer
// would succeed and the test would fail.
const Ecrivain Ecrivains[] = {
    {"bmp picture", "image.bmp", [](const DossierTemporaire&, const CString& c) { return Bruit().EcritFichierBmp(c); }},
    {"jpeg picture", "image.jpg",
     [](const DossierTemporaire&, const CString& c) {
         NCBitmap image = Bruit();
         return EcritImageFichier(c, image);
     }},
    {"jpeg of a view", "vue.jpg",
     [](const DossierTemporaire&, const CString& c) {
         std::vector<BYTE> pixels(size_t(PasLigneImage(64)) * 64);
         unsigned graine = 7;
         // Hasard's shift matters here: the lowest byte of the generator's state repeats after at
         // most 256 values, a pattern that compresses well.
         for (BYTE& p : pixels) p = BYTE(Hasard(graine));
         return EcritJpeg(pixels.data(), c, 64, 64, PasLigneImage(64), false) == 1;
     }},
    {"depth picture", "profondeur.png",
     [](const DossierTemporaire&, const CString& c) {
         NCImageProfondeur image;
         // The size has to be set first, since the loop below overwrites the bytes couleurs
         // already holds and adds none.
         image.Dimensionne(64, 64);
         unsigned graine = 3;
         for (uint8_t& o : image.couleurs) o = uint8_t(Hasard(graine));
         return image.Ecrit(c);
     }},
    {"profile points", "profil.txt",
     [](const DossierTemporaire&, const CString& c) {
         NCProfil2D profil;
         for (int i = 0; i < 400; ++i) *profil.AjouteElement() = NCProfil2DElement(float(i), float(i) / 3);
         return profil.Ecrit(c);
     }},
    {"stl export", "piece.stl", [](const DossierTemporaire&, const CString& c) { return Exporte(c, true); }},
    {"vrml export", "piece.wrl", [](const DossierTemporaire&, const CString& c) { return Exporte(c, false); }},
    {"rtf report", "rapport.rtf",
     [](const DossierTemporaire&, const CString& c) {
         NCDocumentRtf rapport(c);
         rapport.EcritEntete();
         // The text is 42 characters long, so 100 paragraphs give at least 4200 bytes.
         for (int i = 0; i < 100; ++i) rapport.EcritParagraphe("a line of the report, long enough to count", 1);
         rapport.EcritFin();
         return rapport.Ecrit();
     }},
    {"xml report page", "page.xml",
     [](const DossierTemporaire&, const CString& c) {
         NCFileXml page;
         page.SetNomFichier(c);
         page.EcritEntete();
         for (int i = 0; i < 100; ++i) page.EcritElement("Outil", "fraise a bout hemispherique de diametre 12", i);
         // The results of the calls above are not looked at, so a failure anywhere in the page has
         // to show in this one.
         return page.EcritFin();
     }},
    {"renumbered program", "piece.iso",
     [](const DossierTemporaire& d, const CString& c) {
         std::string programme;
         for (int i = 0; i < 200; ++i) programme += "G1 X" + std::to_string(i) + " Y10 F500\n";
         d.Ecrit("source.iso", programme);
         return NumeroteBlocs(d.Chemin("source.iso"), c, NCNumerotation());
     }},
};

TEST(EcrituresEntieres, AWriteThatFailsPartWayKeepsTheFileThatWasThere)
{
    for (const Ecrivain& e : Ecrivains) {
        // The rows share the same assertions, and this names the one that failed. EXPECT rather
        // than ASSERT lets the remaining writers run after a failure.
        SCOPED_TRACE(e.nom);
        // A new folder for each writer keeps one row's leftovers out of the next row's scan.
        DossierTemporaire dossier;
        dossier.Ecrit(e.fichier, "the earlier file\n");
        bool ecrit = true;
        {
            // A file-size limit stands for a full disk.
            LimiteTaille limite(1024);
            // The limit ends with this block, because the second write below needs more than 1024
            // bytes.
            ecrit = e.ecrit(dossier, dossier.Win(e.fichier));
        }
        EXPECT_FALSE(ecrit);
        EXPECT_EQ(dossier.Lit(e.fichier), "the earlier file\n");
        // Only names starting with a dot count as leftovers: the earlier file belongs here, as
        // does source.iso in the renumbering row.
        for (const auto& f : std::filesystem::directory_iterator(dossier.Racine()))
            EXPECT_NE(f.path().filename().string()[0], '.') << "left beside it: " << f.path();
        // Without the limit the same writer replaces it.
        EXPECT_TRUE(e.ecrit(dossier, dossier.Win(e.fichier)));
        // With the true result above, this shows that the first failure came from the limit and
        // not from a bad path or unusable content. What the new file holds is not compared.
        EXPECT_NE(dossier.Lit(e.fichier), "the earlier file\n");
    }
}

} // namespace
