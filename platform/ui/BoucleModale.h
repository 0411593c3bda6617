#pragma once
// The modal loop of dialogs and property sheets: shows the window application-modal and runs
// a loop of its own until the window ends it (or every loop is asked to end); an exception a
// handler threw inside comes out here.
class CWnd;
class QEventLoop;

// Runs until 'fini' is set (the window exits the loop it is given); false when the loop ended
// otherwise (a quit message).
bool ExecuteBoucleModale(CWnd* fenetre, const bool& fini, QEventLoop*& boucle);
