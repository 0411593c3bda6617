#include "ui/programs/NCTextFileSelection.h"

void NCTextFileSelection::RemplitAffichage(NCListeProgString& lignes)
{
    NCTextFileBloc::RemplitAffichage(lignes);
    int n = 0;
    if (GetLigneCouranteVisible(n) && UINT(n) < lignes.GetNombre()) lignes.Element(UINT(n))->courante = 1;
}

bool NCTextFileSelection::SetPosition(int lien, int ligne)
{
    if (lien == courante.lien && ligne == courante.ligne) return false;
    const NCTextProgLien* l = GetLien(lien);
    if (!l) return false;
    const int avant = courante.affichage;
    courante.ligne = ligne;
    courante.lien = lien;
    courante.numero = l->numero;
    GetLigneAffichage(lien, ligne, courante.affichage);
    return courante.affichage != avant;
}

void NCTextFileSelection::SetPositionLigne(int n)
{
    const int rang = premiere + n;
    if (IsVide() || rang < racine.abs_vide_debut || rang > racine.abs_vide_fin) return;
    int lien = 0, ligne = 0;
    if (GetPositionAffichage(rang, lien, ligne)) SetPosition(lien, ligne);
}

NCTextPosition NCTextFileSelection::GetPositionLigne(int n) const
{
    NCTextPosition p;
    int lien = 0, ligne = 0;
    if (!GetPositionAffichage(premiere + n, lien, ligne)) return p;
    p.ligne = ligne;
    p.lien = lien;
    p.numero = GetLien(lien)->numero;
    p.affichage = premiere + n;
    return p;
}

void NCTextFileSelection::GetLienLigne(int n, int& lien, int& ligne) const
{
    lien = ligne = 0;
    if (!GetPositionAffichage(premiere + n, lien, ligne)) lien = ligne = 0;
}

bool NCTextFileSelection::GetLigneCouranteVisible(int& n)
{
    if (!GetLigneAffichage(courante.lien, courante.ligne, courante.affichage)) return false;
    if (courante.affichage < premiere || courante.affichage > premiere + visibles - 1) return false;
    n = courante.affichage - premiere;
    return true;
}

bool NCTextFileSelection::IsLigneCouranteVisible() const
{
    return premiere <= courante.affichage && courante.affichage < premiere + visibles - 2;
}

void NCTextFileSelection::CentreLigneCourante()
{
    int r = 0;
    if (!GetLigneAffichage(courante.lien, courante.ligne, r)) return;
    courante.affichage = r;
    premiere = r - visibles / 2 > 0 ? r - visibles / 2 : 0;
}

bool NCTextFileSelection::SetMarque(NCTextPosition& marque, int lien, int ligne)
{
    marque.ligne = ligne;
    marque.lien = lien;
    const NCTextProgLien* l = GetLien(lien);
    if (!l) return false;
    marque.numero = l->numero;
    GetLigneAffichage(lien, ligne, marque.affichage);
    return true;
}

bool NCTextFileSelection::SetMarqueDebut(int lien, int ligne) { return SetMarque(marqueDebut, lien, ligne); }

bool NCTextFileSelection::SetMarqueFin(int lien, int ligne) { return SetMarque(marqueFin, lien, ligne); }

int NCTextFileSelection::RangMarque(NCTextPosition& marque)
{
    GetLigneAffichage(marque.lien, marque.ligne, marque.affichage);
    if (marque.affichage < premiere) return 0;
    if (marque.affichage > premiere + visibles - 1) return visibles - 1;
    return marque.affichage - premiere;
}

int NCTextFileSelection::GetLigneMarqueDebut() { return marqueDebut.actif ? RangMarque(marqueDebut) : 0; }

int NCTextFileSelection::GetLigneMarqueFin()
{
    if (marqueFin.actif) return RangMarque(marqueFin);
    return marqueDebut.actif ? visibles - 1 : 0;
}
