#include "machine/state/NCPointMesure.h"

void NCPointMesure::Initialise(NCObjet* objet, const NCVecteur3D& point, const NCVecteur3D& normale, int valeur)
{
    m_pObjet = objet;
    if (!objet) return;
    m_premier = NCRepere3D(point, normale);
    m_nValeur = valeur;
}

void NCPointMesure::SetSecondPoint(const NCVecteur3D& point, const NCVecteur3D& normale, int valeur)
{
    m_second = NCRepere3D(point, normale);
    m_nValeurSecond = valeur;
}
