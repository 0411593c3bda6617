// Writes the programs' icons for the desktop: for each "name=drawing" argument, the drawing of
// that name (IconesProgramme) as <folder>/<size>x<size>/apps/<name>.png at the sizes of the
// desktop's icon theme layout. Run by the build, without a display.
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ui/IconesProgramme.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: orvanix_icones FOLDER NAME=DRAWING...\n");
        return 64;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    const std::filesystem::path dossier = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t egal = argument.find('=');
        const std::string nom = argument.substr(0, egal),
                          dessin = egal == std::string::npos ? "" : argument.substr(egal + 1);
        if (nom.empty() || !IsIconeDessinee(dessin.c_str())) {
            std::fprintf(stderr, "orvanix_icones: %s: not NAME=DRAWING of a drawing of ours\n", argument.c_str());
            return 64;
        }
        const QIcon icone = IconeNommee(dessin.c_str());
        for (int cote : {32, 48, 64, 128, 256}) {
            const std::string taille = std::to_string(cote) + "x" + std::to_string(cote);
            const std::filesystem::path sortie = dossier / taille / "apps" / (nom + ".png");
            std::error_code e;
            std::filesystem::create_directories(sortie.parent_path(), e);
            if (!icone.pixmap(cote, cote).save(QString::fromStdString(sortie.string()), "PNG")) {
                std::fprintf(stderr, "orvanix_icones: %s cannot be written\n", sortie.c_str());
                return 1;
            }
        }
    }
    return 0;
}
