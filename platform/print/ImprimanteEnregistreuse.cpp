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
    if (!texte || m_echecs.count(texte)) return false;
    largeur = int(std::strlen(texte)) * m_largeurCaractere;
    hauteur = m_hauteurCourante;
    return true;
}

bool ImprimanteEnregistreuse::TextOut(int x, int y, const char* texte)
{
    const char* a = m_alignement == TA_CENTER ? "C" : "L";
    m_appels.push_back("TextOut " + std::to_string(x) + " " + std::to_string(y) + " " + a + " " + texte);
    m_textes.push_back(std::to_string(m_page) + " " + std::to_string(x) + " " + std::to_string(y) + " " + a + " " +
                       texte);
    return true;
}

bool ImprimanteEnregistreuse::SelectFont(const char* nom, int hauteur)
{
    m_appels.push_back("Font " + std::string(nom ? nom : "") + " " + std::to_string(hauteur));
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
