/*
 * Reads a resource description into the tables of an NCModuleRessources and answers lookups by id
 * from them. Lit drives the reading: Lecteur cuts the text into lines and, through Decoupe, into
 * words; Analyse takes the line that opens a resource and reads on to its END. Both steps move the
 * same reader, so after a finished resource Lit finds the next one. Numbers and names are resolved
 * in one place, names defined by the text before the built-in ones. A failure travels as a reason
 * in one shared string, and the first one stops the reading.
 */
#include "platform/ui/NCModuleRessources.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTouches.h"

namespace {

// The # operator takes the argument unexpanded, so the entry for IDOK holds the text "IDOK" beside
// its value. Passing the name through a second macro would expand it first and store the number as
// text.
#define NOM_(x)                                                                                                        \
    {                                                                                                                  \
#x, long(x)                                                                                                    \
    }
// The standard names a description may use. The spelling must match exactly, and a name that is
// neither here nor set by a DEFINE stops the reading with "unknown name". Entries may have the
// value 0, as WS_OVERLAPPED does, so 0 can't serve as a mark for "not found".
const struct {
    const char* nom;
    long valeur;
} kNoms[] = {
    NOM_(IDOK),
    NOM_(IDCANCEL),
    NOM_(IDABORT),
    NOM_(IDRETRY),
    NOM_(IDIGNORE),
    NOM_(IDYES),
    NOM_(IDNO),
    NOM_(IDCLOSE),
    NOM_(IDHELP),
    NOM_(IDC_STATIC),
    NOM_(ID_FILE_NEW),
    NOM_(ID_FILE_OPEN),
    NOM_(ID_FILE_CLOSE),
    NOM_(ID_FILE_SAVE),
    NOM_(ID_FILE_SAVE_AS),
    NOM_(ID_FILE_PRINT),
    NOM_(ID_FILE_PRINT_SETUP),
    NOM_(ID_FILE_PRINT_PREVIEW),
    NOM_(ID_FILE_MRU_FILE1),
    NOM_(ID_EDIT_COPY),
    NOM_(ID_EDIT_CUT),
    NOM_(ID_EDIT_PASTE),
    NOM_(ID_EDIT_UNDO),
    NOM_(ID_EDIT_REDO),
    NOM_(ID_EDIT_FIND),
    NOM_(ID_EDIT_REPLACE),
    NOM_(ID_EDIT_CLEAR),
    NOM_(ID_EDIT_SELECT_ALL),
    NOM_(ID_WINDOW_NEW),
    NOM_(ID_WINDOW_ARRANGE),
    NOM_(ID_WINDOW_CASCADE),
    NOM_(ID_WINDOW_TILE_HORZ),
    NOM_(ID_WINDOW_TILE_VERT),
    NOM_(ID_WINDOW_SPLIT),
    NOM_(ID_APP_ABOUT),
    NOM_(ID_APP_EXIT),
    NOM_(ID_HELP),
    NOM_(ID_HELP_INDEX),
    NOM_(ID_CONTEXT_HELP),
    NOM_(ID_VIEW_TOOLBAR),
    NOM_(ID_VIEW_STATUS_BAR),
    NOM_(ID_SEPARATOR),
    NOM_(ID_INDICATOR_CAPS),
    NOM_(ID_INDICATOR_NUM),
    NOM_(ID_INDICATOR_SCRL),
    NOM_(AFX_IDS_APP_TITLE),
    NOM_(AFX_IDS_IDLEMESSAGE),
    // Window and dialog styles.
    NOM_(WS_OVERLAPPED),
    NOM_(WS_POPUP),
    NOM_(WS_CHILD),
    NOM_(WS_MINIMIZE),
    NOM_(WS_VISIBLE),
    NOM_(WS_DISABLED),
    NOM_(WS_CLIPSIBLINGS),
    NOM_(WS_CLIPCHILDREN),
    NOM_(WS_MAXIMIZE),
    NOM_(WS_CAPTION),
    NOM_(WS_BORDER),
    NOM_(WS_DLGFRAME),
    NOM_(WS_VSCROLL),
    NOM_(WS_HSCROLL),
    NOM_(WS_SYSMENU),
    NOM_(WS_THICKFRAME),
    NOM_(WS_GROUP),
    NOM_(WS_TABSTOP),
    NOM_(WS_MINIMIZEBOX),
    NOM_(WS_MAXIMIZEBOX),
    NOM_(WS_OVERLAPPEDWINDOW),
    NOM_(WS_POPUPWINDOW),
    NOM_(WS_EX_DLGMODALFRAME),
    NOM_(WS_EX_TOPMOST),
    NOM_(WS_EX_TOOLWINDOW),
    NOM_(WS_EX_CLIENTEDGE),
    NOM_(WS_EX_STATICEDGE),
    NOM_(WS_EX_CONTROLPARENT),
    NOM_(DS_SETFONT),
    NOM_(DS_MODALFRAME),
    NOM_(DS_CENTER),
    NOM_(DS_CONTROL),
    // Controls.
    NOM_(BS_PUSHBUTTON),
    NOM_(BS_DEFPUSHBUTTON),
    NOM_(BS_CHECKBOX),
    NOM_(BS_AUTOCHECKBOX),
    NOM_(BS_RADIOBUTTON),
    NOM_(BS_3STATE),
    NOM_(BS_AUTO3STATE),
    NOM_(BS_GROUPBOX),
    NOM_(BS_AUTORADIOBUTTON),
    NOM_(BS_OWNERDRAW),
    NOM_(BS_LEFTTEXT),
    NOM_(BS_BITMAP),
    NOM_(BS_PUSHLIKE),
    NOM_(ES_LEFT),
    NOM_(ES_CENTER),
    NOM_(ES_RIGHT),
    NOM_(ES_MULTILINE),
    NOM_(ES_UPPERCASE),
    NOM_(ES_LOWERCASE),
    NOM_(ES_PASSWORD),
    NOM_(ES_AUTOVSCROLL),
    NOM_(ES_AUTOHSCROLL),
    NOM_(ES_NOHIDESEL),
    NOM_(ES_READONLY),
    NOM_(ES_WANTRETURN),
    NOM_(ES_NUMBER),
    NOM_(SS_LEFT),
    NOM_(SS_CENTER),
    NOM_(SS_RIGHT),
    NOM_(SS_ICON),
    NOM_(SS_BLACKRECT),
    NOM_(SS_BITMAP),
    NOM_(SS_NOTIFY),
    NOM_(SS_CENTERIMAGE),
    NOM_(SS_SUNKEN),
    NOM_(CBS_SIMPLE),
    NOM_(CBS_DROPDOWN),
    NOM_(CBS_DROPDOWNLIST),
    NOM_(CBS_AUTOHSCROLL),
    NOM_(CBS_SORT),
    NOM_(LBS_NOTIFY),
    NOM_(LBS_SORT),
    NOM_(LBS_MULTIPLESEL),
    NOM_(LBS_EXTENDEDSEL),
    NOM_(TVS_HASBUTTONS),
    NOM_(TVS_HASLINES),
    NOM_(TVS_LINESATROOT),
    NOM_(TVS_EDITLABELS),
    NOM_(TVS_DISABLEDRAGDROP),
    NOM_(TVS_SHOWSELALWAYS),
    NOM_(LVS_ICON),
    NOM_(LVS_REPORT),
    NOM_(LVS_SMALLICON),
    NOM_(LVS_LIST),
    NOM_(LVS_SINGLESEL),
    NOM_(LVS_SHOWSELALWAYS),
    NOM_(LVS_EDITLABELS),
    NOM_(LVS_NOSORTHEADER),
    NOM_(TBS_AUTOTICKS),
    NOM_(TBS_VERT),
    NOM_(TBS_HORZ),
    NOM_(UDS_WRAP),
    NOM_(UDS_SETBUDDYINT),
    NOM_(UDS_ALIGNRIGHT),
    NOM_(UDS_ALIGNLEFT),
    NOM_(UDS_AUTOBUDDY),
    NOM_(UDS_ARROWKEYS),
    NOM_(UDS_HORZ),
    NOM_(PBS_SMOOTH),
    NOM_(TCS_BOTTOM),
    // Keys.
    NOM_(VK_BACK),
    NOM_(VK_TAB),
    NOM_(VK_RETURN),
    NOM_(VK_SHIFT),
    NOM_(VK_CONTROL),
    NOM_(VK_MENU),
    NOM_(VK_PAUSE),
    NOM_(VK_ESCAPE),
    NOM_(VK_SPACE),
    NOM_(VK_PRIOR),
    NOM_(VK_NEXT),
    NOM_(VK_END),
    NOM_(VK_HOME),
    NOM_(VK_LEFT),
    NOM_(VK_UP),
    NOM_(VK_RIGHT),
    NOM_(VK_DOWN),
    NOM_(VK_INSERT),
    NOM_(VK_DELETE),
    NOM_(VK_HELP),
    NOM_(VK_F1),
    NOM_(VK_F2),
    NOM_(VK_F3),
    NOM_(VK_F4),
    NOM_(VK_F5),
    NOM_(VK_F6),
    NOM_(VK_F7),
    NOM_(VK_F8),
    NOM_(VK_F9),
    NOM_(VK_F10),
    NOM_(VK_F11),
    NOM_(VK_F12),
    NOM_(VK_ADD),
    NOM_(VK_SUBTRACT),
    NOM_(VK_MULTIPLY),
    NOM_(VK_DIVIDE),
    NOM_(VK_NUMPAD0),
    NOM_(VK_NUMPAD1),
    NOM_(VK_NUMPAD2),
    NOM_(VK_NUMPAD3),
    NOM_(VK_NUMPAD4),
    NOM_(VK_NUMPAD5),
    NOM_(VK_NUMPAD6),
    NOM_(VK_NUMPAD7),
    NOM_(VK_NUMPAD8),
    NOM_(VK_NUMPAD9),
};
#undef NOM_

// The words of one line: names, numbers and quoted texts (with C escapes).
struct Mot {
    std::string texte;
    // True for a word written between quotes. It keeps the text "128" from being taken as the
    // number 128, and a quoted "|" from joining two styles.
    bool cite = false;
};

// Cuts one line, without its line end, into words. A blank or comment line succeeds with no words;
// the one failure is a quoted text that doesn't close on its line.
bool Decoupe(const std::string& ligne, std::vector<Mot>& mots, std::string& erreur)
{
    mots.clear();
    size_t i = 0;
    while (i < ligne.size()) {
        const char c = ligne[i];
        // The cast matters for bytes from 0x80 up, such as an accented letter in Windows-1252:
        // where char is signed they would be negative, which the cctype functions don't accept.
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        // A comment is recognised where a word could start. Inside quotes or in the middle of a
        // bare word, as in a//b, the same characters are kept.
        if (c == '#' || (c == '/' && i + 1 < ligne.size() && ligne[i + 1] == '/')) break;
        // The bar is a word of its own even without spaces around it, so WS_POPUP|WS_CAPTION gives
        // three words, the same as when spaced out.
        if (c == '|') {
            mots.push_back(Mot{"|", false});
            ++i;
            continue;
        }
        if (c == '"') {
            Mot m;
            m.cite = true;
            ++i;
            bool ferme = false;
            // An escaped quote is consumed by the escape branch together with its backslash and
            // goes straight into the text, so the test for the closing quote sees just unescaped
            // ones.
            while (i < ligne.size()) {
                char d = ligne[i++];
                if (d == '"') {
                    ferme = true;
                    break;
                }
                // A backslash that is the last character of the line has nothing to escape and
                // stays as it is; the text is then reported as unterminated.
                if (d == '\\' && i < ligne.size()) {
                    const char e = ligne[i++];
                    switch (e) {
                    case 'n': d = '\n'; break;
                    case 't': d = '\t'; break;
                    case 'r': d = '\r'; break;
                    case '0': d = '\0'; break;
                    case 'x':
                        // \xHH: a Windows-1252 byte, so that descriptions stay ASCII.
                        if (i + 1 < ligne.size() && std::isxdigit(static_cast<unsigned char>(ligne[i])) &&
                            std::isxdigit(static_cast<unsigned char>(ligne[i + 1]))) {
                            // The test above guarantees two hexadecimal digits, so stoi can't
                            // throw here. For \x41 it yields 65, the letter A, and the index moves
                            // past both digits.
                            d = char(std::stoi(ligne.substr(i, 2), nullptr, 16));
                            i += 2;
                        } else {
                            // Without two digits behind it the x stands for itself: \xZZ gives the
                            // text xZZ.
                            d = e;
                        }
                        break;
                    default: d = e; break;
                    }
                }
                m.texte += d;
            }
            if (!ferme) {
                erreur = "unterminated text";
                return false;
            }
            // An empty text "" is still added as a word, so counts of words stay right for a
            // control or an item without text.
            mots.push_back(std::move(m));
            continue;
        }
        // A bare word runs up to a space, a bar or a quote. The character at i is none of these,
        // so the word has at least one character and the outer loop advances.
        size_t j = i;
        while (j < ligne.size() && !std::isspace(static_cast<unsigned char>(ligne[j])) && ligne[j] != '|' &&
               ligne[j] != '"')
            ++j;
        mots.push_back(Mot{ligne.substr(i, j - i), false});
        i = j;
    }
    return true;
}

// The cursor over the description, shared by the nested lists. Reading a line replaces the words
// of the one before, so a reference obtained from Mots shows the new line after the next call of
// Suivante.
class Lecteur {
public:
    Lecteur(const char* texte, size_t taille) : m_texte(texte, taille) {}

    // The next line that has words; false at the end.
    bool Suivante(std::string& erreur)
    {
        // True is returned with at least one word, which is why callers use the first word without
        // checking. False means either the end of the text, with erreur left as it was, or a line
        // that couldn't be cut, with the reason set; callers tell the two apart by erreur.
        while (m_position < m_texte.size()) {
            size_t fin = m_texte.find('\n', m_position);
            if (fin == std::string::npos) fin = m_texte.size();
            std::string ligne = m_texte.substr(m_position, fin - m_position);
            // After a last line without a line feed this is one past the size, which ends the loop
            // on the next call.
            m_position = fin + 1;
            ++m_numero;
            // With CR LF line ends the CR would otherwise be left at the end of the line.
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            if (!Decoupe(ligne, m_mots, erreur)) return false;
            if (!m_mots.empty()) return true;
        }
        m_mots.clear();
        return false;
    }

    const std::vector<Mot>& Mots() const { return m_mots; }
    int Numero() const { return m_numero; }

private:
    std::string m_texte;
    size_t m_position = 0;
    // Counts blank and comment lines too, so that an error names the line as a text editor numbers
    // it; the first line is 1.
    int m_numero = 0;
    std::vector<Mot> m_mots;
};

// Compares a word with a keyword without regard to case: "Menu" matches "MENU". b itself must be
// in capitals, since only a is converted.
bool Majuscules(const std::string& a, const char* b)
{
    // Equal lengths also keep b[i] within the keyword in the loop.
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

} // namespace

// Leaves valeur untouched when the name is unknown.
bool NCModuleRessources::ValeurNom(const char* nom, long& valeur)
{
    for (const auto& n : kNoms)
        if (std::strcmp(n.nom, nom) == 0) {
            valeur = n.valeur;
            return true;
        }
    return false;
}

namespace {

// Serves one call of Lit. A menu, accelerator table, toolbar or dialog is built in a local
// variable and handed to the module at its END, so one broken off by an error isn't added. Strings
// go in one by one, and those before the error stay.
class Analyse {
public:
    explicit Analyse(NCModuleRessources& module) : m_module(module) {}

    // The names set by DEFINE lines so far. A name must be defined above its first use, and a
    // later DEFINE of the same name replaces the value for the lines that follow.
    std::map<std::string, long> symboles;

    // Resolves a bare word, trying a number, then the DEFINE names, then the standard names. A
    // DEFINE can therefore give a standard name another value within the text. On failure v is
    // unchanged and erreur holds the reason.
    bool Nombre(const Mot& m, long& v, std::string& erreur) const
    {
        if (m.cite) {
            erreur = "a number or a name was expected, not a text";
            return false;
        }
        const char* s = m.texte.c_str();
        char* fin = nullptr;
        // Base 0 follows the C prefixes: 16 is sixteen, 0x10 is sixteen too, and 010 is eight.
        const long n = std::strtol(s, &fin, 0);
        // The whole word must be consumed. In 3D the conversion stops at the D, so the word is
        // looked up as a name instead.
        if (fin && *fin == 0 && fin != s) {
            v = n;
            return true;
        }
        auto i = symboles.find(m.texte);
        if (i != symboles.end()) {
            v = i->second;
            return true;
        }
        if (NCModuleRessources::ValeurNom(s, v)) return true;
        erreur = "unknown name " + m.texte;
        return false;
    }

    // A style: names and numbers joined by '|', "NOT name" taking a bit away, from mot i on.
    bool Style(const std::vector<Mot>& mots, size_t& i, DWORD& style, std::string& erreur) const
    {
        // attendu is true where a style may stand, at the start or after a bar; barre is true
        // while a bar still waits for its style. Having no words at all is accepted and leaves the
        // style as the caller set it.
        bool attendu = true;
        bool barre = false;
        while (i < mots.size()) {
            const Mot& m = mots[i];
            if (!m.cite && m.texte == "|") {
                attendu = true;
                barre = true;
                ++i;
                continue;
            }
            // Ends the style without an error at a word that isn't joined by a bar, at a quoted
            // text or at EXSTYLE. i stays on that word, and the caller decides whether it may
            // stand there.
            if (!attendu || m.cite || Majuscules(m.texte, "EXSTYLE")) break;
            bool retire = false;
            if (Majuscules(m.texte, "NOT")) {
                retire = true;
                if (++i >= mots.size()) {
                    erreur = "NOT needs a style";
                    return false;
                }
            }
            long v = 0;
            if (!Nombre(mots[i], v, erreur)) return false;
            // Words act from left to right on the caller's starting value. For a control that
            // starts with WS_CHILD | WS_VISIBLE, "NOT WS_VISIBLE | WS_TABSTOP" ends as WS_CHILD |
            // WS_TABSTOP.
            if (retire)
                style &= ~DWORD(v);
            else
                style |= DWORD(v);
            attendu = false;
            barre = false;
            ++i;
        }
        if (barre) {
            erreur = "a style is missing after '|'";
            return false;
        }
        return true;
    }

    // Reads the lines of one menu level up to its END, calling itself for a POPUP. Each level
    // consumes its own END, so a menu holding one popup needs two: the first closes the popup, the
    // second the menu.
    bool Menu(Lecteur& l, std::vector<NCElementMenu>& elements, std::string& erreur)
    {
        while (l.Suivante(erreur)) {
            const std::vector<Mot>& mots = l.Mots();
            const std::string& mot = mots[0].texte;
            if (Majuscules(mot, "END")) return true;
            NCElementMenu e;
            if (Majuscules(mot, "SEPARATOR")) {
                e.drapeaux = MF_SEPARATOR;
                elements.push_back(std::move(e));
                continue;
            }
            // i ends up at the first option word: 2 after POPUP and its text, 3 after ITEM, its id
            // and its text. Popups and items then share the loop for the options.
            size_t i = 1;
            if (Majuscules(mot, "POPUP")) {
                if (mots.size() < 2 || !mots[1].cite) {
                    erreur = "POPUP needs its text";
                    return false;
                }
                e.texte = CString(mots[1].texte);
                e.drapeaux = MF_POPUP;
                i = 2;
            } else if (Majuscules(mot, "ITEM")) {
                long id = 0;
                if (mots.size() < 3 || !Nombre(mots[1], id, erreur) || !mots[2].cite) {
                    // Nombre may already have given a more exact reason, such as an unknown name;
                    // the general message fills in when the count or the quotes were wrong. The
                    // same test appears wherever a line is checked, and relies on erreur being
                    // empty when the reading starts.
                    if (erreur.empty()) erreur = "ITEM needs an id and a text";
                    return false;
                }
                e.id = UINT(id);
                e.texte = CString(mots[2].texte);
                i = 3;
            } else {
                erreur = "POPUP, ITEM, SEPARATOR or END expected";
                return false;
            }
            for (; i < mots.size(); ++i) {
                if (Majuscules(mots[i].texte, "GRAYED"))
                    e.drapeaux |= MF_GRAYED;
                else if (Majuscules(mots[i].texte, "CHECKED"))
                    e.drapeaux |= MF_CHECKED;
                else if (Majuscules(mots[i].texte, "MENUBARBREAK"))
                    e.drapeaux |= MF_MENUBARBREAK;
                else {
                    erreur = "unknown menu option " + mots[i].texte;
                    return false;
                }
            }
            // The popup's lines are read after its options, because the nested call makes the
            // reader replace the words that mots refers to.
            if (e.drapeaux & MF_POPUP)
                if (!Menu(l, e.enfants, erreur)) return false;
            elements.push_back(std::move(e));
        }
        // The lines ran out before END. If the reader stopped at a line it couldn't cut, its own
        // reason is kept.
        if (erreur.empty()) erreur = "END missing at the end of the text";
        return false;
    }

    // Handles one resource, starting from the line the reader is on. Each return of false must
    // leave a reason in erreur, because Lit judges success by that string and not by this result.
    bool Bloc(Lecteur& l, std::string& erreur)
    {
        // A copy, unlike in the loops below: the lists read further lines, which replace the
        // reader's words, while mot and the numbers of this first line are still needed.
        const std::vector<Mot> mots = l.Mots();
        const std::string& mot = mots[0].texte;
        // DEFINE and STRINGTABLE come before the common id is read: the second word of a DEFINE is
        // a new name that needn't resolve to a number yet, and a string table has no id.
        if (Majuscules(mot, "DEFINE")) {
            long v = 0;
            if (mots.size() != 3 || mots[1].cite || !Nombre(mots[2], v, erreur)) {
                if (erreur.empty()) erreur = "DEFINE needs a name and a value";
                return false;
            }
            symboles[mots[1].texte] = v;
            return true;
        }
        if (Majuscules(mot, "STRINGTABLE")) {
            while (l.Suivante(erreur)) {
                const std::vector<Mot>& m = l.Mots();
                if (Majuscules(m[0].texte, "END")) return true;
                long id = 0;
                if (m.size() != 2 || !Nombre(m[0], id, erreur) || !m[1].cite) {
                    if (erreur.empty()) erreur = "a string needs an id and a text";
                    return false;
                }
                m_module.AjouteChaine(UINT(id), CString(m[1].texte));
            }
            if (erreur.empty()) erreur = "END missing at the end of the text";
            return false;
        }
        // From here on the second word is the id. An unknown keyword on its own is thus reported
        // as needing an id, and as an unknown resource once a valid id follows it.
        long id = 0;
        if (mots.size() < 2 || !Nombre(mots[1], id, erreur)) {
            if (erreur.empty()) erreur = mot + " needs an id";
            return false;
        }
        if (Majuscules(mot, "ICONS")) {
            // The images of a bitmap strip as icon names, in their order (a theme's names or
            // the program's own drawings).
            long largeur = 0, hauteur = 0;
            if (mots.size() < 5 || !Nombre(mots[2], largeur, erreur) || !Nombre(mots[3], hauteur, erreur) ||
                largeur <= 0 || hauteur <= 0) {
                if (erreur.empty()) erreur = "ICONS needs an id, a width, a height and names";
                return false;
            }
            NCModuleRessources::BandeIcones bande{int(largeur), int(hauteur), {}};
            // The place of a name in the list is the index of its image, so a name can't be left
            // out without shifting those after it. Quoted and bare names are both taken.
            for (size_t i = 4; i < mots.size(); ++i) bande.noms.push_back(CString(mots[i].texte));
            m_module.AjouteBandeIcones(UINT(id), std::move(bande));
            return true;
        }
        if (Majuscules(mot, "MENU")) {
            std::vector<NCElementMenu> elements;
            if (!Menu(l, elements, erreur)) return false;
            m_module.AjouteMenu(UINT(id), std::move(elements));
            return true;
        }
        if (Majuscules(mot, "ACCELERATORS")) {
            std::vector<ACCEL> table;
            while (l.Suivante(erreur)) {
                const std::vector<Mot>& m = l.Mots();
                if (Majuscules(m[0].texte, "END")) {
                    m_module.AjouteAccelerateurs(UINT(id), std::move(table));
                    return true;
                }
                ACCEL a{0, 0, 0};
                long cle = 0, commande = 0;
                if (m.size() < 2 || !Nombre(m[1], commande, erreur)) {
                    if (erreur.empty()) erreur = "an accelerator needs a key and a command";
                    return false;
                }
                // The options are read before the key, since the meaning of a quoted key depends
                // on VIRTKEY.
                for (size_t i = 2; i < m.size(); ++i) {
                    if (Majuscules(m[i].texte, "VIRTKEY"))
                        a.fVirt |= FVIRTKEY;
                    else if (Majuscules(m[i].texte, "CONTROL"))
                        a.fVirt |= FCONTROL;
                    else if (Majuscules(m[i].texte, "SHIFT"))
                        a.fVirt |= FSHIFT;
                    else if (Majuscules(m[i].texte, "ALT"))
                        a.fVirt |= FALT;
                    else if (Majuscules(m[i].texte, "NOINVERT"))
                        a.fVirt |= FNOINVERT;
                    else {
                        erreur = "unknown accelerator option " + m[i].texte;
                        return false;
                    }
                }
                if (m[0].cite) {
                    if (m[0].texte.size() != 1) {
                        erreur = "an accelerator key is one character";
                        return false;
                    }
                    const unsigned char c = static_cast<unsigned char>(m[0].texte[0]);
                    // Virtual key codes of letters are those of the capitals. "n" with VIRTKEY
                    // CONTROL gives key 78 and fVirt 0x01 | 0x08 = 0x09; without VIRTKEY it stays
                    // the character 110.
                    cle = (a.fVirt & FVIRTKEY) ? std::toupper(c) : c;
                } else if (!Nombre(m[0], cle, erreur)) {
                    return false;
                }
                // Both are stored in 16 bits, so keys and commands have to lie between 0 and
                // 65535.
                a.key = WORD(cle);
                a.cmd = WORD(commande);
                table.push_back(a);
            }
            if (erreur.empty()) erreur = "END missing at the end of the text";
            return false;
        }
        if (Majuscules(mot, "TOOLBAR")) {
            NCRessourceBarreOutils barre;
            // The size of a button image when the line gives no width and height.
            long largeur = 16, hauteur = 15;
            if (mots.size() >= 4 && (!Nombre(mots[2], largeur, erreur) || !Nombre(mots[3], hauteur, erreur)))
                return false;
            barre.largeur = int(largeur);
            barre.hauteur = int(hauteur);
            while (l.Suivante(erreur)) {
                const std::vector<Mot>& m = l.Mots();
                if (Majuscules(m[0].texte, "END")) {
                    m_module.AjouteBarreOutils(UINT(id), std::move(barre));
                    return true;
                }
                if (Majuscules(m[0].texte, "SEPARATOR")) {
                    // Separators keep their place among the buttons as 0: BUTTON 33052, SEPARATOR,
                    // BUTTON 33053 gives 33052, 0, 33053. A button therefore can't use 0 as its
                    // id.
                    barre.boutons.push_back(0);
                    continue;
                }
                long bouton = 0;
                if (!Majuscules(m[0].texte, "BUTTON") || m.size() != 2 || !Nombre(m[1], bouton, erreur)) {
                    if (erreur.empty()) erreur = "BUTTON id, SEPARATOR or END expected";
                    return false;
                }
                barre.boutons.push_back(UINT(bouton));
            }
            if (erreur.empty()) erreur = "END missing at the end of the text";
            return false;
        }
        if (Majuscules(mot, "BITMAP")) {
            // Records the file name without opening the file. Neither form of BITMAP makes
            // GetBitmap find the id; that takes a call of AjouteBitmap with the pixels.
            if (mots.size() == 3 && mots[2].cite) {
                m_module.AjouteFichierBitmap(UINT(id), CString(mots[2].texte));
                return true;
            }
            long largeur = 0, hauteur = 0, nombre = 0;
            // The numbers are converted one after the other and must all be above 0. For
            // PLACEHOLDER 16 15 3 that is a width of 16, a height of 15 and 3 images.
            if (mots.size() == 6 && Majuscules(mots[2].texte, "PLACEHOLDER") && Nombre(mots[3], largeur, erreur) &&
                Nombre(mots[4], hauteur, erreur) && Nombre(mots[5], nombre, erreur) && largeur > 0 && hauteur > 0 &&
                nombre > 0) {
                m_module.AjouteImageProvisoire(UINT(id), int(largeur), int(hauteur), int(nombre));
                return true;
            }
            if (erreur.empty()) erreur = "BITMAP needs a file, or PLACEHOLDER width height count";
            return false;
        }
        if (Majuscules(mot, "DIALOG")) {
            NCModeleDialogue d;
            long x = 0, y = 0, cx = 0, cy = 0;
            if (mots.size() != 6 || !Nombre(mots[2], x, erreur) || !Nombre(mots[3], y, erreur) ||
                !Nombre(mots[4], cx, erreur) || !Nombre(mots[5], cy, erreur)) {
                if (erreur.empty()) erreur = "DIALOG needs an id, x, y, width and height";
                return false;
            }
            d.rect = RECT{LONG(x), LONG(y), LONG(x + cx), LONG(y + cy)};
            // Holds for a dialog without a STYLE line.
            d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
            while (l.Suivante(erreur)) {
                const std::vector<Mot>& m = l.Mots();
                const std::string& cle = m[0].texte;
                if (Majuscules(cle, "END")) {
                    m_module.AjouteDialogue(UINT(id), std::move(d));
                    return true;
                }
                if (Majuscules(cle, "CAPTION")) {
                    if (m.size() != 2 || !m[1].cite) {
                        erreur = "CAPTION needs a text";
                        return false;
                    }
                    d.titre = CString(m[1].texte);
                } else if (Majuscules(cle, "STYLE") || Majuscules(cle, "EXSTYLE")) {
                    size_t i = 1;
                    // Starts from 0, so a STYLE line replaces the default style as a whole instead
                    // of adding to it, and NOT can take away just what stands earlier on the same
                    // line.
                    DWORD style = 0;
                    if (!Style(m, i, style, erreur)) return false;
                    if (i != m.size()) {
                        erreur = "unexpected words after the style";
                        return false;
                    }
                    (Majuscules(cle, "STYLE") ? d.style : d.styleEtendu) = style;
                } else if (Majuscules(cle, "FONT")) {
                    long taille = 0;
                    if (m.size() != 3 || !Nombre(m[1], taille, erreur) || !m[2].cite) {
                        if (erreur.empty()) erreur = "FONT needs a size and a face name";
                        return false;
                    }
                    d.taillePolice = int(taille);
                    d.police = CString(m[2].texte);
                } else if (Majuscules(cle, "CONTROL")) {
                    NCControleModele c;
                    long cid = 0, cxx = 0, cyy = 0, ccx = 0, ccy = 0;
                    // The eight fixed words are CONTROL, id, class, text, x, y, width and height;
                    // the optional styles start at index 8. The class and the text must be quoted,
                    // even when the text is empty.
                    if (m.size() < 8 || !Nombre(m[1], cid, erreur) || !m[2].cite || !m[3].cite ||
                        !Nombre(m[4], cxx, erreur) || !Nombre(m[5], cyy, erreur) || !Nombre(m[6], ccx, erreur) ||
                        !Nombre(m[7], ccy, erreur)) {
                        if (erreur.empty()) erreur = "CONTROL needs an id, a class, a text, x, y, width and height";
                        return false;
                    }
                    // Kept signed, so IDC_STATIC remains -1.
                    c.id = int(cid);
                    c.classe = CString(m[2].texte);
                    c.texte = CString(m[3].texte);
                    // The description gives a size, the template stores edges: 129 7 50 14 becomes
                    // left 129, top 7, right 179, bottom 21.
                    c.rect = RECT{LONG(cxx), LONG(cyy), LONG(cxx + ccx), LONG(cyy + ccy)};
                    c.style = WS_CHILD | WS_VISIBLE;
                    size_t i = 8;
                    if (!Style(m, i, c.style, erreur)) return false;
                    // The first call of Style stops at EXSTYLE, and the second reads the words
                    // after it into the extended style, which starts at 0.
                    if (i < m.size() && Majuscules(m[i].texte, "EXSTYLE")) {
                        ++i;
                        if (!Style(m, i, c.styleEtendu, erreur)) return false;
                    }
                    if (i != m.size()) {
                        erreur = "unexpected words after the control's style";
                        return false;
                    }
                    d.controles.push_back(std::move(c));
                } else {
                    erreur = "CAPTION, STYLE, EXSTYLE, FONT, CONTROL or END expected";
                    return false;
                }
            }
            if (erreur.empty()) erreur = "END missing at the end of the text";
            return false;
        }
        erreur = "unknown resource " + mot;
        return false;
    }

private:
    NCModuleRessources& m_module;
};

} // namespace

// A null text reads as an empty one and succeeds without adding anything. Another call adds to
// what the module holds: an id met again replaces the earlier entry, while a placeholder bitmap is
// appended to its list once more.
bool NCModuleRessources::Lit(const char* texte, size_t taille, CString& erreur)
{
    Lecteur l(texte ? texte : "", texte ? taille : 0);
    Analyse a(*this);
    std::string raison;
    while (l.Suivante(raison)) {
        if (!a.Bloc(l, raison)) break;
    }
    // The loop ends in the same way at the end of the text and on an error, so the reason tells
    // which it was.
    if (raison.empty()) {
        erreur.Empty();
        return true;
    }
    // The number is that of the last line read. For a missing END it is the last line of the text,
    // not the one that opened the list.
    erreur.Format("line %d: %s", l.Numero(), raison.c_str());
    return false;
}

// An id is held once: adding it again swaps the data in place. A new id may make the vector move
// its elements, so pointers from GetBitmap shouldn't be kept across this call.
void NCModuleRessources::AjouteBitmap(UINT id, const BYTE* dib, size_t taille)
{
    for (NCRessourceBitmap& b : m_bitmaps)
        if (b.identifiant == int(id)) {
            b.donnees = dib;
            b.taille = taille;
            return;
        }
    m_bitmaps.push_back(NCRessourceBitmap{int(id), dib, taille});
}

// An unknown id and a string stored empty both give an empty text; HasChaine tells them apart.
CString NCModuleRessources::GetChaine(UINT id) const
{
    auto i = m_chaines.find(id);
    return i == m_chaines.end() ? CString() : i->second;
}

// The pointer leads into the module's own map, as in the similar getters below. Adding other ids
// leaves it valid, while adding the same id again changes what it points to.
const std::vector<NCElementMenu>* NCModuleRessources::GetMenu(UINT id) const
{
    auto i = m_menus.find(id);
    return i == m_menus.end() ? nullptr : &i->second;
}

const std::vector<ACCEL>* NCModuleRessources::GetAccelerateurs(UINT id) const
{
    auto i = m_accelerateurs.find(id);
    return i == m_accelerateurs.end() ? nullptr : &i->second;
}

const NCRessourceBarreOutils* NCModuleRessources::GetBarreOutils(UINT id) const
{
    auto i = m_barres.find(id);
    return i == m_barres.end() ? nullptr : &i->second;
}

const NCModeleDialogue* NCModuleRessources::GetDialogue(UINT id) const
{
    auto i = m_dialogues.find(id);
    return i == m_dialogues.end() ? nullptr : &i->second;
}

// Searches the list from the start; null when no data was added for the id.
const NCRessourceBitmap* NCModuleRessources::GetBitmap(UINT id) const
{
    for (const NCRessourceBitmap& b : m_bitmaps)
        if (b.identifiant == int(id)) return &b;
    return nullptr;
}
