#include "ui/gl/ImageFenetreGL.h"

#include <GL/glew.h>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "scene/gl/NCGL.h"
#include "ui/gl/CGLWnd.h"

bool EnregistreImageFenetre(CGLWnd& fenetre, const char* nom)
{
    if (!nom || !*nom || !fenetre.GetSafeHwnd()) return false;
    NCGL& scene = fenetre.GetScene();
    const int largeur = scene.GetLargeur(), hauteur = scene.GetHauteur();
    if (largeur <= 0 || hauteur <= 0) return false;
    scene.Redessine();
    scene.ActiveContexte();
    NCBitmap image;
    image.Cree(largeur, hauteur, 24);
    if (!image.GetPixels()) return false;
    // Rows of a device-independent bitmap run bottom up, blue first, on 4-byte boundaries,
    // as OpenGL reads them with this packing.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, largeur, hauteur, GL_BGR, GL_UNSIGNED_BYTE, image.GetPixels());
    return EcritImageFichier(nom, image);
}
