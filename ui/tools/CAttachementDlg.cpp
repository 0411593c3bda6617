/*
 * Binds the edit boxes of four holder dialogs to the dimensions of the holder being edited,
 * through tables alone. Each constructor hands CFormeDlg a dialog number, a class test and a list
 * of fields, and has nothing else to do; CFormeDlg then reads and writes the holder through the
 * member functions named here. The order of a list is the order in which its boxes are written, so
 * it matters wherever a store depends on a dimension written before it.
 */
#include "ui/tools/CAttachementDlg.h"

#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/kinds/NCOutilTourAttachementCylindrique.h"
#include "tools/kinds/NCOutilTourAttachementPrismatique.h"
#include "tools/library/NCOutilLibElement.h"

// The control numbers are parameters because two dialogs show the same four dimensions in
// different boxes: diameter 1 is box 1528 in the cylindrical one and 1523 in the conical one.
std::vector<CFormeDlg::Champ> ChampsCylindre(int diametre1, int diametre2, int long1, int long2)
{
    using C = NCOutilCylindrique;
    // DIAMETRE makes the box show twice the radius and halves what is typed: a stored radius of 10
    // shows as 20, and 25 typed calls SetRayon1 with 12.5. LONGUEUR passes the number through
    // unchanged.
    return {CFormeDlg::De<C>(diametre1, CFormeDlg::DIAMETRE, &C::GetRayon1, &C::SetRayon1),
            CFormeDlg::De<C>(diametre2, CFormeDlg::DIAMETRE, &C::GetRayon2, &C::SetRayon2),
            CFormeDlg::De<C>(long1, CFormeDlg::LONGUEUR, &C::GetLong1, &C::SetLong1),
            CFormeDlg::De<C>(long2, CFormeDlg::LONGUEUR, &C::GetLong2, &C::SetLong2)};
}

CAttachementDlgCylindrique::CAttachementDlgCylindrique()
    : CFormeDlg(IDD, &Est<NCOutilCylindrique>, ChampsCylindre(IDC_DIAMETRE1, IDC_DIAMETRE2, IDC_LONG1, IDC_LONG2))
{
}

// The class test is the same as in the cylindrical dialog, so GetOutil accepts the same objects in
// both; it cannot tell which of the two drawings suits the holder.
CAttachementDlgConique::CAttachementDlgConique()
    : CFormeDlg(IDD, &Est<NCOutilCylindrique>, ChampsCylindre(IDC_DIAMETRE1, IDC_DIAMETRE2, IDC_LONG1, IDC_LONG2))
{
}

// The left and right drawings use the same control numbers, so the dialog number is all that the
// caller has to supply.
CAttachementDlgPrismatique::CAttachementDlgPrismatique(UINT idd)
    : CFormeDlg(idd, &Est<NCOutilTourAttachementPrismatique>,
                {De<NCOutilTourAttachementPrismatique>(IDC_LONGUEUR, LONGUEUR,
                                                       &NCOutilTourAttachementPrismatique::GetLongueur,
                                                       &NCOutilTourAttachementPrismatique::SetLongueur),
                 De<NCOutilTourAttachementPrismatique>(IDC_DIST_VIDE, LONGUEUR,
                                                       &NCOutilTourAttachementPrismatique::GetDistVide,
                                                       &NCOutilTourAttachementPrismatique::SetDistVide),
                 De<NCOutilTourAttachementPrismatique>(IDC_DIST_PLEIN, LONGUEUR,
                                                       &NCOutilTourAttachementPrismatique::GetDistPlein,
                                                       &NCOutilTourAttachementPrismatique::SetDistPlein),
                 De<NCOutilTourAttachementPrismatique>(IDC_EPAISSEUR, LONGUEUR,
                                                       &NCOutilTourAttachementPrismatique::GetEpaisseur,
                                                       &NCOutilTourAttachementPrismatique::SetEpaisseur),
                 De<NCOutilTourAttachementPrismatique>(IDC_EPAISSEUR_VIDE, LONGUEUR,
                                                       &NCOutilTourAttachementPrismatique::GetEpaisseurVide,
                                                       &NCOutilTourAttachementPrismatique::SetEpaisseurVide)})
{
}

// The two diameters are declared LONGUEUR, not DIAMETRE: 30 typed reaches SetDiamPlein as 30,
// where DIAMETRE would pass 15.
CAttachementDlgCylindriqueTournage::CAttachementDlgCylindriqueTournage()
    : CFormeDlg(IDD, &Est<NCOutilTourAttachementCylindrique>,
                {De<NCOutilTourAttachementCylindrique>(IDC_DIAM_PLEIN, LONGUEUR,
                                                       &NCOutilTourAttachementCylindrique::GetDiamPlein,
                                                       &NCOutilTourAttachementCylindrique::SetDiamPlein),
                 De<NCOutilTourAttachementCylindrique>(IDC_DIAM_VIDE, LONGUEUR,
                                                       &NCOutilTourAttachementCylindrique::GetDiamVide,
                                                       &NCOutilTourAttachementCylindrique::SetDiamVide),
                 De<NCOutilTourAttachementCylindrique>(IDC_LONGUEUR, LONGUEUR,
                                                       &NCOutilTourAttachementCylindrique::GetLongueur,
                                                       &NCOutilTourAttachementCylindrique::SetLongueur)})
{
}
