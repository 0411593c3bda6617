/*
 * Stands in for a printer by computing text sizes from fixed numbers and logging calls as strings.
 * The drawing, font and document calls append to one ordered log; TextOut also fills a second list
 * carrying the page number, which StartPage advances. Font selection changes the height that later
 * measurements return. Measuring and setting the alignment add nothing to the log.
 */
#include "platform/print/ImprimanteEnregistreuse.h"

#include <cstring>

ImprimanteEnregistreuse::ImprimanteEnregistreuse(int largeur, int hauteur, int largeurCaractere, int hauteurLigne)
    : m_largeur(largeur), m_hauteur(hauteur), m_largeurCaractere(largeurCaractere), m_hauteurLigne(hauteurLigne),
      m_hauteurCourante(hauteurLigne)
{
}

int ImprimanteEnregistreuse::GetDeviceCaps(int index)
{
    if (index == HORZRES) return m_largeur;
    if (index == VERTRES) return m_hauteur;
    return 0;
}

bool ImprimanteEnregistreuse::GetTextExtent(const char* texte, int& largeur, int& hauteur)
{
    // On failure both outputs keep their old values. With a character width of 10, "abc" measures
    // 30.
    if (!texte || m_echecs.count(texte)) return false;
    largeur = int(std::strlen(texte)) * m_largeurCaractere;
    hauteur = m_hauteurCourante;
    return true;
}

bool ImprimanteEnregistreuse::TextOut(int x, int y, const char* texte)
{
    const char* a = m_alignement == TA_CENTER ? "C" : "L";
    m_appels.push_back("TextOut " + std::to_string(x) + " " + std::to_string(y) + " " + a + " " + texte);
    // The page number is 0 for a text drawn before the first StartPage.
    m_textes.push_back(std::to_string(m_page) + " " + std::to_string(x) + " " + std::to_string(y) + " " + a + " " +
                       texte);
    return true;
}

bool ImprimanteEnregistreuse::DessineImage(int x, int y, int largeur, int hauteur, const unsigned char* rgb,
                                           int largeurImage, int hauteurImage, int pas)
{
    m_appels.push_back("Image " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(largeur) + " " +
                       std::to_string(hauteur) + " " + std::to_string(largeurImage) + " " +
                       std::to_string(hauteurImage));
    // The call is already logged at this point, so a refused picture still shows there, while the
    // last accepted one is kept.
    if (!rgb || largeurImage <= 0 || hauteurImage <= 0 || pas < 3 * largeurImage) return false;
    m_image.clear();
    // Row padding is dropped: 2 pixels with a pas of 8 keep 6 bytes of each row.
    for (int ligne = 0; ligne < hauteurImage; ++ligne)
        m_image.insert(m_image.end(), rgb + size_t(ligne) * size_t(pas),
                       rgb + size_t(ligne) * size_t(pas) + 3 * size_t(largeurImage));
    m_largeurImage = largeurImage;
    m_hauteurImage = hauteurImage;
    return true;
}

bool ImprimanteEnregistreuse::SelectFont(const char* nom, int hauteur)
{
    m_appels.push_back("Font " + std::string(nom ? nom : "") + " " + std::to_string(hauteur));
    // A refused height is logged too but leaves the current one in force.
    if (hauteur <= 0) return false;
    m_hauteurCourante = hauteur;
    return true;
}

void ImprimanteEnregistreuse::SelectDefaultFont()
{
    m_appels.push_back("DefaultFont");
    m_hauteurCourante = m_hauteurLigne;
}

bool ImprimanteEnregistreuse::StartDoc(const char* nomDocument)
{
    m_appels.push_back("StartDoc " + std::string(nomDocument ? nomDocument : ""));
    return true;
}

bool ImprimanteEnregistreuse::StartPage()
{
    m_appels.push_back("StartPage");
    ++m_page;
    return true;
}

bool ImprimanteEnregistreuse::EndPage()
{
    m_appels.push_back("EndPage");
    ++m_pagesTerminees;
    return true;
}

bool ImprimanteEnregistreuse::EndDoc()
{
    m_appels.push_back("EndDoc");
    return true;
}
