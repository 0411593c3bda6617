#include "apps/Travex/entities/OutilsPages.h"

#include <cmath>

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/app/FonctionsTravex.h"
#include "apps/Travex/document/TravexDoc.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"

namespace travex {

float ReduitAngle(float v)
{
    const int n = int(std::trunc(v));
    return v - float(n) + float(n % 360);
}

int IdSpin(LPARAM lParam)
{
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    return entete && entete->code == UDN_DELTAPOS ? int(entete->idFrom) : 0;
}

float PasSpin(LPARAM lParam, float pas)
{
    const auto* n = reinterpret_cast<const NMUPDOWN*>(lParam);
    if (!n || n->iDelta == 0) return 0.0f;
    return n->iDelta < 0 ? pas : -pas;
}

CString TexteEntier(int v)
{
    CString t;
    FormateEntier(t, v);
    return t;
}

CString TexteReel(float v)
{
    CString t;
    FormateReel(t, v);
    return t;
}

CString TexteVecteur(const NCVecteur3D& v)
{
    CString t;
    FormateVecteur(t, v);
    return t;
}

CString TextePaireVecteurs(const NCVecteur3D& a, const NCVecteur3D& b)
{
    return "( " + TexteVecteur(a) + "; " + TexteVecteur(b) + ")";
}

CString TexteCylindre(int n, float a, float b, float c, float d)
{
    return "( " + TexteEntier(n) + ", " + TexteReel(a) + ", " + TexteReel(b) + ", " + TexteReel(c) + ", " +
           TexteReel(d) + ")";
}

CString NomTypeLiaison(int type)
{
    static const int cles[6] = {2, 4, 1, 5, 6, 10};
    return type >= 0 && type < 6 ? GetMessage(17, 0, 1, cles[type]) : CString();
}

void AfficheEntiteInfo(NCMachineEntite* entite)
{
    TravexDoc* document = GetDocumentMachineCourant();
    TravexInfoView* info = document ? document->GetVueInfo() : nullptr;
    if (!info) return;
    if (entite)
        info->AfficheEntite(entite);
    else
        info->RafraichitEntite(nullptr);
}

void EnvoieATous(CWnd* fenetre, UINT message, WPARAM w, LPARAM l)
{
    if (!fenetre || !fenetre->GetSafeHwnd()) return;
    for (CWnd* enfant = fenetre->GetWindow(GW_CHILD); enfant; enfant = enfant->GetWindow(GW_HWNDNEXT))
        EnvoieATous(enfant, message, w, l);
    fenetre->SendMessage(message, w, l);
}

void MontreControles(CWnd& fenetre, std::initializer_list<int> ids, bool montre)
{
    for (int id : ids)
        if (CWnd* c = fenetre.GetDlgItem(id)) c->ShowWindow(montre ? SW_SHOW : SW_HIDE);
}

} // namespace travex
