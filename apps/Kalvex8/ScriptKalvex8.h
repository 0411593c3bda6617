#pragma once
// A script of user actions played on the running editor, for the tests that start the
// program as its users do (alone, or from the simulator's pages) and for pictures of it. It is
// read from the file the setting KALVEX8_SCRIPT names, and only then; each line is one action,
// played as the window system's own events once the one before has taken effect:
//
//   dialogue <id>            waits until the modal dialog of that template is up
//   saisit <id> <text>       types the text into the control of the dialog up (or frame)
//   clique <id>              clicks the button of the dialog up
//   clic <x> <y>             a left click at that point of the 2-D view (pixels)
//   double <x> <y>           a left double-click there
//   souris <x> <y>           moves the mouse there
//   commande <id>            a command of the menus (a number)
//   reponse <n>              the answer of the next message box (1 OK, 6 Yes, 7 No ...)
//   fichier <path>           the path the next file dialog answers
//   attend <ms>              lets the program run that long
//   capture <path>           writes a picture of the main window (PNG)
//   fenetre <width> <height> gives the main window that size
//   ferme                    closes the main window
//
// Blank lines and lines starting with '#' are skipped; with KALVEX8_SCRIPT_TRACE set each action
// is told on the standard error as it is played. A script with a line that is no action ends
// the program at once, and an action that cannot be played when its turn comes ends it, both
// with exit code 3 and the line named on the standard error.
#include <string>
#include <vector>

namespace kalvex {

// One action of a script, as its line gives it.
struct ActionScript {
    enum Sorte {
        DIALOGUE,
        SAISIT,
        CLIQUE,
        CLIC,
        DOUBLE,
        SOURIS,
        COMMANDE,
        REPONSE,
        FICHIER,
        ATTEND,
        CAPTURE,
        FENETRE,
        FERME
    };
    Sorte sorte = FERME;
    int a = 0, b = 0;  // the numbers: an identifier, a point, a size, an answer, milliseconds
    std::string texte; // the text typed, or a path
    int numero = 0;    // the line's number, from 1
    std::string ligne;
};

// The actions of a script text. False at the first line that is not an action (an unknown
// word, a number missing or malformed, a command or size that is not positive, a picture
// without a path), with that line's number and the reason.
bool LitScript(const std::string& texte, std::vector<ActionScript>& actions, int& numeroErreur, std::string& raison);

class ScriptKalvex8 {
public:
    // Starts the script of the setting, when there is one; the script then runs on its own. A
    // script that does not read ends the program at once (code 3).
    static void Demarre();
    // The script of a text (tests).
    static void DemarreTexte(const std::string& texte);

private:
    struct Etat;
};

} // namespace kalvex
