/*
 * Lets each user rearrange the frame's toolbars, add bars of their own, and find them again at the
 * next login. GetBarres joins the frame's bars, which are only borrowed, with the user's, which
 * m_utilisateur owns. Every change of buttons here goes through AppliqueBoutons, which also
 * redraws the bar's image strip from the cache filled by Image. Sauve writes the bars that differ
 * from their defaults to the registry as text made by Ecrit; Charge first restores the defaults,
 * then applies what Lit reads back.
 */
#include "ui/app/NCBarresCadre.h"

#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/ImagesQt.h"
#include "platform/ui/WinStyles.h"
#include "platform/registry/WinRegistry.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "ui/app/CMainFrame.h"
#include "ui/ressources/IdentifiantsCommandes.h"

namespace {

// Size in pixels of one cell in an image strip. Image cuts with it and AppliqueBoutons lays out
// with it, so both must use the same one.
SIZE TailleImage(bool grandes) { return grandes ? SIZE{24, 22} : SIZE{16, 15}; }

// The bars that hold controls (the channel and comparison choosers, the speed controls) keep
// their buttons.
bool IsFixe(const CToolBar& barre)
{
    const int id = barre.GetDlgCtrlID();
    return id == IDW_BARRE_FENETRES || id == IDW_BARRE_MESURE || id == IDW_BARRE_VITESSE;
}

// Every button set, the program's too (its buttons are offered, it has no bar).
const UINT kEnsembles[] = {IDW_BARRE_PRINCIPALE, IDW_BARRE_FENETRES,   IDW_BARRE_CHARGEMENT, IDW_BARRE_SCENE,
                           IDW_BARRE_PROGRAMME,  IDW_BARRE_SIMULATION, IDW_BARRE_MESURE,     IDW_BARRE_DETAIL};

} // namespace

NCBarresCadre::NCBarresCadre(CMainFrame& cadre) : m_cadre(cadre) {}

NCBarresCadre::~NCBarresCadre()
{
    for (auto& b : m_utilisateur)
        if (b->m_hWnd) b->DestroyWindow();
}

// The frame's bars come first, then the user's. The pointers to the user's bars are no longer
// valid after Charge, which deletes those bars.
std::vector<CToolBar*> NCBarresCadre::GetBarres()
{
    std::vector<CToolBar*> barres = m_cadre.GetBarresBoutons();
    for (auto& b : m_utilisateur) barres.push_back(b.get());
    return barres;
}

std::vector<UINT> NCBarresCadre::Boutons(const CToolBar& barre)
{
    std::vector<UINT> boutons;
    for (int i = 0; i < barre.GetCount(); ++i) boutons.push_back(barre.GetItemID(i));
    return boutons;
}

std::vector<UINT> NCBarresCadre::BoutonsDefaut(CToolBar& barre) const
{
    return CMainFrame::GetBoutonsDefaut(barre.GetDlgCtrlID()).boutons;
}

bool NCBarresCadre::IsPersonnalisee(CToolBar& barre)
{
    if (IsFixe(barre)) return false;
    // Ids from PREMIER_ID up belong to bars the user made, which always count as customised. For
    // the others both the content and the order of the buttons matter.
    return UINT(barre.GetDlgCtrlID()) >= PREMIER_ID || Boutons(barre) != BoutonsDefaut(barre);
}

bool NCBarresCadre::IsMontree(const CToolBar& barre)
{
    // Shown or hidden itself, whether the frame is on screen or not (a login before it shows).
    const QWidget* w = barre.GetWidgetExterieur();
    return w && !w->isHidden();
}

bool NCBarresCadre::IsAStocker(CToolBar& barre)
{
    // A bar still at its defaults is not stored, which is why Charge has to restore the defaults
    // before it reads the text. A bar with controls can only get stored for its visibility.
    if (IsPersonnalisee(barre)) return true;
    return IsMontree(barre) != CMainFrame::GetBoutonsDefaut(barre.GetDlgCtrlID()).visible;
}

QImage NCBarresCadre::Image(UINT commande)
{
    const bool grandes = m_cadre.IsGrandesIcones();
    // One cache for each icon size, filled at the first request, so switching sizes back and forth
    // does not cut the strips again.
    std::map<UINT, QImage>& images = m_images[grandes];
    if (images.empty()) {
        // Each button set's strip, cut in its default buttons' order.
        const SIZE taille = TailleImage(grandes);
        for (UINT ensemble : kEnsembles) {
            const CMainFrame::BoutonsBarre d = CMainFrame::GetBoutonsDefaut(ensemble);
            const QImage bande = ImageDeRessource(grandes ? d.bitmapGrand : d.bitmap);
            int n = 0;
            for (UINT id : d.boutons) {
                // A 0 entry has no cell in the strip. With small icons and buttons 100, 0, 101,
                // button 101 is cell 1 and starts at x = 16.
                if (!id) continue;
                // The whole cell must lie inside the strip: one 48 pixels wide yields three small
                // images, and a fourth would need 64. When several sets hold the same command, the
                // first one gives the image.
                if (!bande.isNull() && (n + 1) * taille.cx <= bande.width() && !images.count(id))
                    images[id] = bande.copy(n * taille.cx, 0, taille.cx, taille.cy);
                // Counted even when no image was taken, so that later buttons stay on their own
                // cells.
                ++n;
            }
        }
    }
    const auto i = images.find(commande);
    return i == images.end() ? QImage() : i->second;
}

QIcon NCBarresCadre::IconeCommande(UINT commande)
{
    const QImage image = Image(commande);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

CString NCBarresCadre::DescriptionCommande(UINT commande) { return CMainFrame::GetTexteInvite(commande); }

void NCBarresCadre::AppliqueBoutons(CToolBar& barre, const std::vector<UINT>& boutons)
{
    const SIZE taille = TailleImage(m_cadre.IsGrandesIcones());
    // Each button is 7 pixels larger than its image both ways: a 16 x 15 image gets a 23 x 22
    // button.
    barre.SetSizes(SIZE{taille.cx + 7, taille.cy + 7}, taille);
    barre.SetButtons(boutons.data(), int(boutons.size()));
    const auto n = std::count_if(boutons.begin(), boutons.end(), [](UINT id) { return id != 0; });
    // Without buttons the strip would be zero pixels wide, a null QImage that QPainter cannot draw
    // on. The sizes are already set by then, which is all a new empty bar needs.
    if (n == 0) return;
    // The strip of the buttons' images in their order (the bar takes the k-th for its k-th
    // button).
    QImage bande(int(n) * taille.cx, taille.cy, QImage::Format_ARGB32);
    bande.fill(Qt::transparent);
    QPainter p(&bande);
    int k = 0;
    for (UINT id : boutons) {
        if (!id) continue;
        const QImage image = Image(id);
        if (!image.isNull()) p.drawImage(k * taille.cx, 0, image);
        // A command without an image leaves a transparent cell, and the ones after it keep their
        // places.
        ++k;
    }
    p.end();
    barre.SetImages(bande);
    // Buttons that a QToolBar makes for its actions are auto-raised at first, so the other look
    // has to be set again after the buttons change.
    if (!m_bRelief)
        if (QToolBar* qt = barre.GetBarreQt())
            for (QToolButton* bouton : qt->findChildren<QToolButton*>()) bouton->setAutoRaise(false);
}

CToolBar* NCBarresCadre::CreeBarre(const CString& nom)
{
    UINT id = PREMIER_ID;
    // One above the highest id in use: with PREMIER_ID and PREMIER_ID + 2 present, the next is
    // PREMIER_ID + 3 and the gap stays.
    for (auto& b : m_utilisateur) id = std::max(id, UINT(b->GetDlgCtrlID()) + 1);
    auto barre = std::make_unique<CToolBar>();
    const Options options = GetOptions();
    if (!barre->CreateEx(&m_cadre, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, CRect(0, 0, 0, 0),
                         id))
        return nullptr;
    barre->SetBulles(options.bulles);
    barre->SetWindowText(nom);
    barre->EnableDocking(CBRS_ALIGN_ANY);
    AppliqueBoutons(*barre, {});
    // The count is taken before the new bar joins m_utilisateur: with 7 frame bars and 2 user bars
    // it passes 9.
    m_cadre.DockControlBarEx(barre.get(), AFX_IDW_DOCKBAR_TOP,
                             int(m_cadre.GetBarresBoutons().size() + m_utilisateur.size()), 1);
    m_cadre.ShowControlBar(barre.get(), TRUE, FALSE);
    m_utilisateur.push_back(std::move(barre));
    m_cadre.RecalcLayout();
    // The move above left barre null, so the result is read from the vector.
    return m_utilisateur.back().get();
}

bool NCBarresCadre::AjouteBouton(CToolBar& barre, UINT commande, int position)
{
    if (IsFixe(barre)) return false;
    std::vector<UINT> boutons = Boutons(barre);
    // A command appears at most once on a bar through this path, and 0 is refused.
    if (!commande || std::find(boutons.begin(), boutons.end(), commande) != boutons.end()) return false;
    // A negative position or one past the end appends. Positions count the 0 entries too: on a bar
    // with 4 entries, 2 inserts before the third, and -1 or 9 adds at the end.
    const size_t place = position < 0 || size_t(position) > boutons.size() ? boutons.size() : size_t(position);
    boutons.insert(boutons.begin() + std::ptrdiff_t(place), commande);
    AppliqueBoutons(barre, boutons);
    m_cadre.RecalcLayout();
    return true;
}

void NCBarresCadre::ReinitialiseBarre(CToolBar& barre)
{
    if (IsPersonnalisee(barre)) AppliqueBoutons(barre, BoutonsDefaut(barre));
    m_cadre.RecalcLayout();
}

void NCBarresCadre::MontreBarre(CToolBar& barre, bool montre) { m_cadre.ShowControlBar(&barre, montre, FALSE); }

void NCBarresCadre::RenommeBarre(CToolBar& barre, const CString& nom) { barre.SetWindowText(nom); }

NCBarresCadre::Options NCBarresCadre::GetOptions()
{
    Options o;
    const std::vector<CToolBar*> barres = m_cadre.GetBarresBoutons();
    // SetOptions gives all the bars the same tooltip setting, so the first one speaks for them;
    // with no bar the answer is true.
    o.bulles = barres.empty() || barres.front()->IsBulles();
    o.grandes = m_cadre.IsGrandesIcones();
    o.relief = m_bRelief;
    return o;
}

void NCBarresCadre::SetOptions(const Options& o)
{
    for (CToolBar* b : GetBarres()) {
        b->SetBulles(o.bulles);
        // The cool look: buttons that rise under the pointer, flat otherwise.
        if (QToolBar* qt = b->GetBarreQt())
            for (QToolButton* bouton : qt->findChildren<QToolButton*>()) bouton->setAutoRaise(o.relief);
    }
    // Stored before the icon size changes, because AppliqueBoutons reads it for any bar it fills
    // afterwards.
    m_bRelief = o.relief;
    if (o.grandes != m_cadre.IsGrandesIcones()) {
        if (PreferencesCourantes) PreferencesCourantes->SetGrandesIconesToolbars(o.grandes);
        m_cadre.AppliqueGrandesIcones();
    }
}

void NCBarresCadre::RafraichitImages()
{
    // Giving a bar its own buttons again redraws its strip at the current icon size. Bars with
    // their default buttons are left out.
    for (CToolBar* b : GetBarres())
        if (IsPersonnalisee(*b)) AppliqueBoutons(*b, Boutons(*b));
}

CString NCBarresCadre::Ecrit(const std::vector<Etat>& etats)
{
    CString texte;
    for (const Etat& e : etats) {
        CString ligne, boutons;
        for (UINT id : e.boutons) {
            CString b;
            b.Format(boutons.IsEmpty() ? "%u" : ",%u", id);
            boutons += b;
        }
        // The name goes last because it may contain spaces, and "-" stands for an empty button
        // list because Lit needs at least one character in that field.
        ligne.Format("%u %d %s ", e.id, e.visible ? 1 : 0, boutons.IsEmpty() ? "-" : boutons.c_str());
        texte += ligne + e.nom + "\n";
    }
    return texte;
}

bool NCBarresCadre::Lit(const CString& texte, std::vector<Etat>& etats)
{
    // Lines are gathered here and moved to etats only at the end, so one bad line rejects the
    // whole text and leaves the caller's list as it was.
    std::vector<Etat> lus;
    const char* p = texte.c_str();
    while (*p) {
        const char* fin = std::strchr(p, '\n');
        if (!fin) return false;
        const std::string ligne(p, fin);
        p = fin + 1;
        unsigned id = 0;
        int visible = 0, n = 0;
        char boutons[2048] = {};
        // sscanf does not count %n in its result, hence 3. For "600 1 100,0,101 Outils" the
        // buttons field is "100,0,101" and n is 16, where the name starts. The length test keeps
        // the line shorter than the buttons buffer.
        if (ligne.size() >= sizeof boutons ||
            std::sscanf(ligne.c_str(), "%u %d %2047[-0-9,] %n", &id, &visible, boutons, &n) != 3 || n <= 0 ||
            (visible != 0 && visible != 1) || id == 0 || id > 0xFFFF)
            return false;
        Etat e;
        e.id = id;
        e.visible = visible == 1;
        e.nom = ligne.c_str() + n;
        if (std::strcmp(boutons, "-") != 0) {
            for (const char* b = boutons; *b;) {
                char* suite = nullptr;
                const unsigned long commande = std::strtoul(b, &suite, 10);
                // Rejects an empty item as in "100,,101", a separator other than a comma, and a
                // negative number, which strtoul turns into a very large one.
                if (suite == b || commande > 0xFFFF || (*suite && *suite != ',')) return false;
                e.boutons.push_back(UINT(commande));
                b = *suite ? suite + 1 : suite;
            }
        }
        lus.push_back(std::move(e));
    }
    etats = std::move(lus);
    return true;
}

CString NCBarresCadre::GetCleRegistre()
{
    // The leading :: calls the global function; without it this method would call itself.
    return ::GetCleRegistre() + (UtilisateurCourant ? UtilisateurCourant->GetNom() : CString()) + "\\Toolbars";
}

void NCBarresCadre::Sauve()
{
    std::vector<Etat> etats;
    for (CToolBar* b : GetBarres()) {
        // When no bar differs, the text written below is empty and replaces the former one, and
        // Charge reads that as all defaults.
        if (!IsAStocker(*b)) continue;
        Etat e;
        e.id = UINT(b->GetDlgCtrlID());
        e.visible = IsMontree(*b);
        e.boutons = Boutons(*b);
        b->GetWindowText(e.nom);
        etats.push_back(std::move(e));
    }
    HKEY cle = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, GetCleRegistre().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &cle, nullptr) !=
        ERROR_SUCCESS)
        return;
    const CString texte = Ecrit(etats);
    // The size of a REG_SZ value includes its final zero, hence the + 1.
    RegSetValueEx(cle, VALEUR, 0, REG_SZ, reinterpret_cast<const BYTE*>(texte.c_str()), DWORD(texte.GetLength() + 1));
    RegCloseKey(cle);
}

void NCBarresCadre::Supprime(std::unique_ptr<CToolBar>& barre)
{
    if (barre && barre->m_hWnd) barre->DestroyWindow();
    barre.reset();
}

void NCBarresCadre::Charge()
{
    // A former user's bars go; the button sets take their default buttons back.
    for (auto& b : m_utilisateur) Supprime(b);
    // Supprime leaves null entries behind; they must go before CreeBarre or GetBarres walks the
    // vector.
    m_utilisateur.clear();
    for (CToolBar* b : m_cadre.GetBarresBoutons()) {
        ReinitialiseBarre(*b);
        m_cadre.ShowControlBar(b, CMainFrame::GetBoutonsDefaut(b->GetDlgCtrlID()).visible, FALSE);
    }
    CString texte;
    HKEY cle = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, GetCleRegistre().c_str(), 0, KEY_READ, &cle) == ERROR_SUCCESS) {
        std::vector<char> valeur(65536);
        DWORD taille = DWORD(valeur.size()), type = 0;
        if (RegQueryValueEx(cle, VALEUR, nullptr, &type, reinterpret_cast<BYTE*>(valeur.data()), &taille) ==
                ERROR_SUCCESS &&
            type == REG_SZ) {
            // The registry does not guarantee a final zero, so one is set here; the min keeps it
            // inside the buffer when the value fills all 65536 bytes. A larger value makes the
            // query fail and the defaults stay.
            valeur[std::min<size_t>(taille, valeur.size() - 1)] = 0;
            texte = valeur.data();
        }
        RegCloseKey(cle);
    }
    std::vector<Etat> etats;
    if (texte.IsEmpty() || !Lit(texte, etats)) return;
    for (const Etat& e : etats) {
        CToolBar* barre = nullptr;
        if (e.id >= PREMIER_ID) {
            // The stored id only tells that the bar was the user's. CreeBarre numbers the bars
            // afresh in stored order, so PREMIER_ID and PREMIER_ID + 2 come back as PREMIER_ID and
            // PREMIER_ID + 1.
            barre = CreeBarre(e.nom);
        } else {
            for (CToolBar* b : m_cadre.GetBarresBoutons())
                if (UINT(b->GetDlgCtrlID()) == e.id) barre = b;
        }
        // An id that matches none of the frame's bars, or a bar that could not be created, is
        // passed over and the rest still load.
        if (!barre) continue;
        // The bars that hold controls keep their buttons; they are only shown or hidden.
        if (!IsFixe(*barre)) AppliqueBoutons(*barre, e.boutons);
        m_cadre.ShowControlBar(barre, e.visible, FALSE);
    }
    m_cadre.RecalcLayout();
}
