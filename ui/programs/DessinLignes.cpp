/*
 * Paints program rows and their small marks on a device context, and holds the text, font and
 * scroll rules that go with them. DessineLignes takes the rows as they are, asks TexteAffiche for
 * the part of each text that the column offset leaves in sight, and lays DessineMarque's icons on
 * top. The state comes in through the arguments, apart from the font preference, which is read
 * from the registry.
 */
#include "ui/programs/DessinLignes.h"

#include <QPainter>
#include <algorithm>
#include <QPolygon>

#include "platform/mfc/CGdiObjets.h"
#include "platform/win32/TexteAffiche.h"
#include "services/registry/NCRegistre.h"

namespace {

const COLORREF MARGE = RGB(200, 200, 200);
const COLORREF COURANTE = RGB(200, 200, 40);

} // namespace

void DessineMarque(CDC* dc, int marque, int x, int y)
{
    QPainter* p = dc ? dc->GetPeintre() : nullptr;
    if (!p) return;
    p->save();
    // Smoothing is on for the disc alone; the boxes and straight lines keep sharp pixel edges.
    p->setRenderHint(QPainter::Antialiasing, marque == MARQUE_ARRET);
    switch (marque) {
    case MARQUE_OUVERT:
    case MARQUE_FERME:
        p->setPen(QColor(0, 0, 0));
        p->setBrush(QColor(255, 255, 255));
        p->drawRect(x + 3, y + 3, 8, 8);
        p->drawLine(x + 5, y + 7, x + 9, y + 7);
        if (marque == MARQUE_FERME) p->drawLine(x + 7, y + 5, x + 7, y + 9);
        break;
    case MARQUE_COURANTE: {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 0, 128));
        p->drawPolygon(QPolygon({QPoint(x + 2, y + 2), QPoint(x + 12, y + 7), QPoint(x + 2, y + 12)}));
        break;
    }
    case MARQUE_ARRET:
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(128, 0, 0));
        p->drawEllipse(x + 2, y + 2, 10, 10);
        break;
    case MARQUE_SYNCHRO:
        p->setPen(QPen(QColor(128, 0, 0), 2));
        p->drawLine(x + 1, y + 4, x + 6, y + 7);
        p->drawLine(x + 1, y + 10, x + 6, y + 7);
        p->drawLine(x + 13, y + 4, x + 8, y + 7);
        p->drawLine(x + 13, y + 10, x + 8, y + 7);
        break;
    default: break;
    }
    p->restore();
}

NCPolicePreferee NCPolicePreferee::Lit()
{
    NCPolicePreferee p;
    p.taille = atoi(RegistreProgramme.LitValeur("SIZE", GetCleRegistre(), HKEY_CURRENT_USER));
    p.nom = RegistreProgramme.LitValeur("FONT", GetCleRegistre(), HKEY_CURRENT_USER);
    return p;
}

// The negative height asks for a character height rather than a cell height, and the 36 rounds to
// the nearest pixel: size 10 gives -(960 + 36) / 72 = -13.
void NCPolicePreferee::Cree(CFont& police) const
{
    // Points at 96 pixels an inch; 0 leaves the platform's size.
    const int pixels = taille > 0 ? -(taille * 96 + 36) / 72 : 0;
    // The same CFont is filled again when the preference changes, so the old font is released
    // first.
    police.DeleteObject();
    police.CreateFont(pixels, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, nom);
}

CString TexteAffiche(const NCProgString& ligne, const NCStyleLignes& style)
{
    CString t = ligne.texte;
    if (style.crochets) SupprimeCrochets(t, false);
    if (style.accolades) SupprimeAccolades(t);
    if (style.chemins) t = ::TexteAffiche(t);
    if (style.decalage != 0) {
        // Each indent level uses up one column of the offset before any text is cut. With an
        // offset of 5 and level 2, three characters go; a text of three characters or fewer is
        // then blank.
        const int coupe = style.decalage - ligne.niveau;
        if (t.IsEmpty() || style.decalage >= t.GetLength() + ligne.niveau)
            t.Empty();
        else if (coupe > 0)
            t = t.Mid(coupe);
    }
    return t;
}

void DessineLignes(CDC* dc, const CRect& client, NCListeProgString& lignes, int hauteurLigne,
                   const NCStyleLignes& style)
{
    if (hauteurLigne <= 0) hauteurLigne = 1;
    const int xZone = style.marge ? 17 : 0;
    dc->FillSolidRect(xZone, 0, client.Width() - xZone, client.Height(), style.fond);
    if (style.marge) dc->FillSolidRect(0, 0, 17, client.Height(), MARGE);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    for (UINT i = 0; i < lignes.GetNombre(); ++i) {
        const NCProgString& r = *lignes.Element(i);
        const int haut = int(i) * hauteurLigne;
        // With xTexte 33, level 2 and offset 1 the text starts at 33 + 16 = 49. A level below the
        // offset stays at xTexte and loses characters instead.
        const int x = style.xTexte + (r.niveau >= style.decalage ? 16 * (r.niveau - style.decalage) : 0);
        CRect zone(x, haut, client.right - 17, haut + hauteurLigne);
        const bool courante = (r.courante & 0xFF) == 1;
        if (courante) dc->FillSolidRect(zone.left, zone.top, zone.Width(), zone.Height(), COURANTE);
        const CString t = TexteAffiche(r, style);
        // DT_NOPREFIX keeps an ampersand in the program text from being drawn as an underline.
        dc->DrawText(t, t.GetLength(), &zone, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        if (!style.icones) continue;
        if (r.marque) DessineMarque(dc, MARQUE_ARRET, 1, haut);
        // Drawn after the stop disc in the same place, so the arrow lies on top when the current
        // row also has a stop.
        if (courante) DessineMarque(dc, MARQUE_COURANTE, 1, haut);
        if (r.appel)
            DessineMarque(dc, r.appel == 1 ? MARQUE_OUVERT : MARQUE_FERME, style.decalage ? 17 : 17 + 16 * r.niveau,
                          haut);
    }
}

// A code without a case leaves the offset as it was, apart from the clamp.
int DecalageApresDefilement(int decalage, UINT code, UINT position)
{
    switch (code) {
    case SB_LINELEFT: --decalage; break;
    case SB_LINERIGHT: ++decalage; break;
    case SB_PAGELEFT: decalage -= 5; break;
    case SB_PAGERIGHT: decalage += 5; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: decalage = int(position); break;
    default: break;
    }
    return std::clamp(decalage, 0, 255);
}
