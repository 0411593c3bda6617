/*
 * Keeps the table of declared machines in k.machines and answers questions about the current one:
 * its class, its origins and its written set-up description. AjouteMachine fills the next free
 * entry on top of the defaults from InitialiseMachine, and the queries go through MachineCourante,
 * which yields a valid entry whatever the current index is. The origin list and the description
 * both ask FonctionDefinie about code 971 first, because the answer decides which origin table
 * they read. The remaining routines parse short set-up texts, set the display modes and exchange
 * values between path records and the kernel's object tables.
 */
#include "legacy/kernel/Machines.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/TextesNoyau.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// An empty string stays empty, so an unset folder does not become the root "\". "C:\m" gains a
// backslash, while "C:/m/" is left as it is.
std::string Dossier(const std::string& s) { return s.empty() || s.back() == '\\' || s.back() == '/' ? s : s + "\\"; }

} // namespace

void InitialiseMachine(NoyauAncien& k, int n)
{
    if (n < 0 || n >= NB_MACHINES_LISTE) return;
    EntreeMachine& m = k.machines.entrees[n];
    // A fresh entry wipes what an earlier machine left in the slot, such as chemin1 or nbOrigines,
    // which the lines below do not set.
    m = EntreeMachine{};
    m.nom = std::string(TexteMsgMenu(k, MNU_MACHINE_NOM_DEFAUT)).substr(0, 255);
    m.controleur = std::string(TexteMsgMenu(k, MNU_MACHINE_CONTROLEUR_DEFAUT)).substr(0, 39);
    m.dossier = std::string(TexteMsgMenu(k, MNU_MACHINE_DOSSIER_DEFAUT)).substr(0, 255);
    m.genre = 3;
    m.numerotation = 1;
    m.codeControleur = 1;
    const char* macro = LitParametre(k, "XHMACRO", nullptr);
    // The XHMACRO parameter wins over the default folder. racine is joined to "macro" with nothing
    // between them, so it has to end with its own separator.
    m.dossierMacros = Dossier(macro ? macro : k.racine + "macro");
}

// The line has the form "keyword,name": the keyword selects the controller and the rest replaces
// the default name. Once the list is full the call does nothing, and a null line counts as an
// empty one.
void AjouteMachine(NoyauAncien& k, const char* ligne, int genre)
{
    MachineListe& l = k.machines;
    if (l.nombre >= NB_MACHINES_LISTE) return;
    const int n = l.nombre;
    InitialiseMachine(k, n);
    EntreeMachine& m = l.entrees[n];
    m.genre = genre;
    if (genre == 5) m.controleur = std::string(TexteMsgMenu(k, MNU_CONTROLEUR_ROBOT)).substr(0, 39);
    const std::string texte = ligne ? ligne : "";
    const size_t virgule = texte.find(',');
    // Without a comma, find returns npos, so the minimum takes the line's first 31 characters as
    // the keyword and the name keeps its default.
    const std::string motCle = texte.substr(0, std::min<size_t>(virgule, 31));
    if (virgule != std::string::npos && virgule + 1 < texte.size()) m.nom = texte.substr(virgule + 1, 255);
    // Each row holds the message number of the keyword, the controller code and the message number
    // of the controller's name. Code 15 can be reached by two keywords.
    static const int table[][3] = {
        {MNU_MACHINE_CLE_1, 1, MNU_MACHINE_CONTROLEUR_1},      {MNU_MACHINE_CLE_4, 4, MNU_MACHINE_CONTROLEUR_4},
        {MNU_MACHINE_CLE_3, 3, MNU_MACHINE_CONTROLEUR_3},      {MNU_MACHINE_CLE_5, 5, MNU_MACHINE_CONTROLEUR_5},
        {MNU_MACHINE_CLE_6, 6, MNU_MACHINE_CONTROLEUR_6},      {MNU_MACHINE_CLE_15, 15, MNU_MACHINE_CONTROLEUR_15},
        {MNU_MACHINE_CLE_15_B, 15, MNU_MACHINE_CONTROLEUR_15}, {MNU_MACHINE_CLE_14, 14, MNU_MACHINE_CONTROLEUR_14},
        {MNU_MACHINE_CLE_10, 10, MNU_MACHINE_CONTROLEUR_10},   {MNU_MACHINE_CLE_12, 12, MNU_MACHINE_CONTROLEUR_12},
        {MNU_MACHINE_CLE_13, 13, MNU_MACHINE_CONTROLEUR_13}};
    bool trouve = false;
    for (const auto& t : table)
        if (k.messages.mnu.charge && motCle == TexteMsgMenu(k, t[0])) {
            m.codeControleur = t[1];
            m.controleur = std::string(TexteMsgMenu(k, t[2])).substr(0, 39);
            trouve = true;
            break;
        }
    // An unknown keyword, or a message table that is not loaded, does not reject the machine: it
    // gets code 2 and the keyword itself as controller name.
    if (!trouve) {
        m.codeControleur = 2;
        m.controleur = motCle.substr(0, 39);
    }
    ++l.nombre;
}

// Only the strings are emptied; the count, the current index and the numeric settings stay as they
// were.
void LibereMachines(NoyauAncien& k)
{
    for (int i = 0; i < k.machines.nombre; ++i) {
        EntreeMachine& m = k.machines.entrees[i];
        for (std::string* t :
             {&m.nom, &m.controleur, &m.dossier, &m.chemin1, &m.chemin2, &m.fichierVariables, &m.dossierMacros})
            t->clear();
    }
}

// An index outside the table falls back to entry 0, so callers can use the reference without a
// check, even when no machine has been declared.
EntreeMachine& MachineCourante(NoyauAncien& k)
{
    const int c = k.machines.courante;
    return k.machines.entrees[c >= 0 && c < NB_MACHINES_LISTE ? c : 0];
}

int ClasseMachine(NoyauAncien& k)
{
    switch (MachineCourante(k).genre) {
    case 1:
    case 8: return 1;
    case 6: return 2;
    case 7: return 3;
    default: return 0;
    }
}

int TypeMachine(NoyauAncien& k)
{
    const int g = MachineCourante(k).genre;
    return g == 1 || g == 6 || g == 8 ? 1 : 0;
}

int TypeMachineAutre(NoyauAncien& k) { return TypeMachine(k) ? 0 : 1; }

int ModeAffichageDeTexte(NoyauAncien& k, const char* texte)
{
    const char* t = texte ? texte : "";
    while (*t == ' ') ++t;
    // The mode is the keyword's distance from DAT_MODE_OMBRE, so these constants must stay
    // consecutive and in the order of the mode numbers. The third keyword, for instance, sets mode
    // 2.
    for (int cle = DAT_MODE_OMBRE; cle <= DAT_MODE_MACHINE; ++cle) {
        int p = 0;
        if (MotCleCompare(k, t, cle, &p) == 0) return ModeAffichageTous(k, cle - DAT_MODE_OMBRE);
    }
    char message[600];
    std::snprintf(message, sizeof message, "'%s' %s : %s\n", MachineCourante(k).nom.c_str(),
                  TexteMsgMenu(k, MNU_LIGNE_INCONNUE_FICHIER), t);
    AfficheTexte(k, message, TexteMsgMenu(k, MNU_NOYAU));
    return -1;
}

int ModeAffichageTous(NoyauAncien& k, int valeur)
{
    for (int& m : k.machines.modes) m = valeur;
    return valeur;
}

// Values are 1-based positions in the origin tables, not the origin numbers: 0 means no origin,
// 250 the current position and 251 the machine zero. Modes 0 and 2 start with 0; mode 2 also adds
// the last two. The caller's arrays need room for 252 entries, that is 0, up to 249 origins and
// the two extras.
int ListeOrigines(NoyauAncien& k, int mode, int* nombre, int* valeurs, std::string* textes)
{
    TablesDecodeur& d = k.decodeur;
    int n = 0;
    if (mode == 0 || mode == 2) valeurs[n++] = 0;
    const int o = FonctionDefinie(k, 971);
    if (o < 1) {
        // A first element of -2 marks a slot that is not offered. Mode 2 also leaves out the
        // origin already in use.
        for (int s = 0; s < 6; ++s)
            if (d.slotsOrigines[s][0] != -2.0f && !(mode == 2 && s + 1 == d.origineCourante)) valeurs[n++] = s + 1;
    } else {
        const int c = MachineCourante(k).nbOrigines;
        if (c == 0) {
            for (int i = 0; i < 249; ++i)
                if (d.numerosOrigines[i] != 0 && !(mode == 2 && i + 1 == d.origineCourante)) valeurs[n++] = i + 1;
        } else {
            // With a declared count the origins are simply numbered 1 to c, and the table is
            // rewritten to match, because the texts below read their numbers from it.
            for (int i = 1; i <= c && i <= 249; ++i) {
                valeurs[n++] = i;
                d.numerosOrigines[i - 1] = i;
            }
        }
    }
    if (mode == 2) {
        valeurs[n++] = 250;
        valeurs[n++] = 251;
    }
    // If position 3 holds number 56, the value is 3 and the text ends in "56", or in "056" when
    // the machine's numerotation is 4.
    for (int i = 0; textes && i < n; ++i) {
        const int v = valeurs[i];
        char t[128];
        if (v == 0)
            std::snprintf(t, sizeof t, "%s", TexteMsgMenu(k, MNU_SANS_ORIGINE_PLACEMENT));
        else if (v == 250)
            std::snprintf(t, sizeof t, "%s", TexteMsgMenu(k, MNU_POSITION_COURANTE));
        else if (v == 251)
            std::snprintf(t, sizeof t, "%s", TexteMsgMenu(k, MNU_ZERO_MACHINE));
        else if (o < 1)
            std::snprintf(t, sizeof t, "%s%d", d.codes[0].lettres, int(d.slotsOrigines[v - 1][0]));
        else
            std::snprintf(t, sizeof t, MachineCourante(k).numerotation == 4 ? "%s%03d" : "%s%02d", d.codes[o].lettres,
                          d.numerosOrigines[v - 1]);
        textes[i] = t;
    }
    *nombre = n;
    return n;
}

// Returns 0 once the file is written, or 1 after showing a message when it cannot be opened.
int EcritDescriptionReglage(NoyauAncien& k)
{
    FILE* f = OuvreFichier(k.cheminDescription.c_str(), "w");
    if (!f) {
        AfficheTexte(k, k.cheminDescription.c_str(), TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE));
        return 1;
    }
    const EntreeMachine& m = MachineCourante(k);
    const TablesDecodeur& d = k.decodeur;
    // Title message numbers indexed by genre; a 0, as for genre 5, means that no title line is
    // written.
    static const int titres[9] = {0, 103, 104, 105, 106, 0, 107, 108, 120};
    if (m.genre >= 1 && m.genre <= 8 && titres[m.genre]) std::fprintf(f, "%s\n", TexteMsgMenu(k, titres[m.genre]));
    std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_DESCRIPTION_MACHINE), m.nom.c_str());
    std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_DESCRIPTION_CONTROLEUR), m.controleur.c_str());
    if (m.genre != 4) std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_DESCRIPTION_DOSSIER), m.dossier.c_str());
    std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_DESCRIPTION_FICHIER_VARIABLES), m.fichierVariables.c_str());
    std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_DESCRIPTION_DOSSIER_MACROS), m.dossierMacros.c_str());
    int ligne = -1;
    // The first code whose function lies between 2 and 4 decides how the axis table is described;
    // without one, the axes are reported as the machine's own.
    for (int i = 0; i < d.nbCodes; ++i)
        if (d.codes[i].fonction >= 2 && d.codes[i].fonction <= 4) {
            ligne = i;
            break;
        }
    if (ligne < 0) {
        std::fprintf(f, "%s\n", TexteMsgMenu(k, MNU_TABLE_AXES_MACHINE));
    } else if (d.lignesDix[ligne][0] == 0) {
        std::fprintf(f, "%s\n", TexteMsgMenu(k, MNU_TABLE_AXES_CONTROLEUR));
        std::fprintf(f, "%s %d\n", TexteMsgMenu(k, MNU_NOMBRE_AXES), d.lignesDix[ligne][4]);
    } else {
        std::fprintf(f, "%s\n",
                     TexteMsgMenu(k, d.reglageSpecial == 1 ? MNU_TABLE_AXES_SPECIALE : MNU_TABLE_AXES_REGLEE));
    }
    const int o = FonctionDefinie(k, 971);
    // A selection of -1 means none was made, so the current origin is described instead.
    const int sel = d.origineSelection == -1 ? d.origineCourante : d.origineSelection;
    if (o < 1) {
        if (d.origineCourante >= 1 && d.origineCourante <= 6 && d.slotsOrigines[d.origineCourante - 1][0] > 0.0f)
            std::fprintf(f, "%s %s%d\n", TexteMsgMenu(k, MNU_ORIGINE), d.codes[0].lettres,
                         int(d.slotsOrigines[d.origineCourante - 1][0]));
        else if (d.origineCourante < 1)
            std::fprintf(f, "%s\n", TexteMsgMenu(k, MNU_SANS_ORIGINE));
    } else if (sel > 0 && sel <= 249) {
        std::fprintf(f, m.numerotation == 4 ? "%s %s%03d\n" : "%s %s%02d\n", TexteMsgMenu(k, MNU_ORIGINE),
                     d.codes[o].lettres, d.numerosOrigines[sel - 1]);
    } else {
        std::fprintf(f, "%s\n", TexteMsgMenu(k, MNU_SANS_ORIGINE));
    }
    if (d.optionReglage[1]) std::fprintf(f, "%s %d\n", TexteMsgMenu(k, MNU_OPTION_REGLAGE), d.optionReglage[0]);
    std::fclose(f);
    return 0;
}

// VIDOZ takes precedence over XHM; with neither set, the user macro folder is empty.
void DossierMacros(NoyauAncien& k)
{
    const char* v = LitParametre(k, "VIDOZ", nullptr);
    if (!v) v = LitParametre(k, "XHM", nullptr);
    k.dossierMacrosUtilisateur = v ? Dossier(v) : std::string();
}

// Gives the axis number 1 to 3 with its sign, so "-y" gives -2 and "z" gives 3. Only lower-case
// letters are recognised, and 0 means no axis.
int SigneAxeDeTexte(const char* texte)
{
    if (!texte || std::strlen(texte) > 2) return 0;
    int signe = 1;
    const char* t = texte;
    if (*t == '+' || *t == '-') signe = *t++ == '-' ? -1 : 1;
    switch (*t) {
    case 'x': return signe;
    case 'y': return 2 * signe;
    case 'z': return 3 * signe;
    default: return 0;
    }
}

void LitChampCourt(const char* texte, int* position, char* sortie)
{
    int p = *position;
    for (int n = 0; n < 20; ++n) {
        const char c = texte[p];
        // The position stays on the end of the line, so further calls give empty fields instead of
        // running past it. From "12,ab" the calls give "12" (position 3), "ab" (position 5), then
        // "".
        if (c == '\0' || c == '\n' || c == '\r') {
            sortie[n] = '\0';
            *position = p;
            return;
        }
        if (c == ',') {
            sortie[n] = '\0';
            *position = p + 1;
            return;
        }
        sortie[n] = c;
        ++p;
    }
    // Twenty characters without a separator: the field is left open and the position kept;
    // the caller's buffer holds 21 bytes so the text stays terminated.
    sortie[20] = '\0';
}

// Keeps the first n digits. Later digits before the point become zeros to hold the magnitude, and
// those after it are dropped: with n = 3, "12345" gives "12300" and "-12.345" gives "-12.3".
int TronqueChiffres(char* texte, int n)
{
    std::string r;
    const char* p = texte;
    if (*p == '+' || *p == '-') r.push_back(*p++);
    int copies = 0;
    bool decimale = false;
    for (; *p; ++p) {
        if (*p == '.') {
            if (copies < n) r.push_back('.');
            decimale = true;
            if (copies >= n) break;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(*p))) continue;
        if (copies < n) {
            r.push_back(*p);
            ++copies;
        } else if (!decimale) {
            r.push_back('0');
        }
    }
    // Each character read adds at most one to the result, so it fits back into the caller's
    // buffer.
    std::strcpy(texte, r.c_str());
    return 0;
}

// A text that does not begin with 1 to 9 returns the code of its first character, so "A" gives 65.
// "3=10,20,5" fixes station 3 at (10, 20, 5) and returns 3; a number beyond the table is returned
// without being stored.
int LitPositionStation(NoyauAncien& k, const char* texte)
{
    if (!texte || !*texte) return 0;
    if (texte[0] < '1' || texte[0] > '9') return static_cast<unsigned char>(texte[0]);
    int n = 0;
    float x = 0, y = 0, z = 0;
    if (std::sscanf(texte, "%d=%f,%f,%f", &n, &x, &y, &z) < 1) return 0;
    if (n >= 0 && n < NB_STATIONS) {
        StationOutil& s = k.machine.stations[n];
        s.origineFixe[0] = x, s.origineFixe[1] = y, s.origineFixe[2] = z;
        s.fixe = 1;
    }
    return n;
}

int EchangeValeursObjets(NoyauAncien& k)
{
    int fait = 0, derniere = 0;
    std::vector<EnregistrementTrajet>& e = k.trajet.enregistrements;
    // The first seven function records with codes 40 to 47 take their values from the tables
    // before these are shifted, so they receive the old contents.
    for (EnregistrementTrajet& r : e) {
        if (fait >= 7) break;
        if (r.genre != ENR_FONCTION || r.code < 40 || r.code > 47) continue;
        for (int j = 0; j < 3; ++j) r.valeurs[j] = float(k.tablesObjets[j][r.code - 40]);
        ++fait;
    }
    for (auto& t : k.tablesObjets) {
        // Running downwards copies each value before it is overwritten; running upwards would
        // spread t[0] over the whole table.
        for (int i = 7; i > 0; --i) t[i] = t[i - 1];
    }
    // The stored count may exceed the records present, so it is capped by the size of the path.
    const int n = std::min<int>(k.nbEnregistrementsObjets, int(e.size()));
    for (int i = 0; i < n; ++i) {
        const EnregistrementTrajet& r = e[size_t(i)];
        if (r.genre != ENR_FONCTION || r.code < 40 || r.code > 47) continue;
        for (int j = 0; j < 3; ++j) derniere = k.tablesObjets[j][r.code - 40] = int(r.valeurs[j]);
    }
    return derniere;
}
