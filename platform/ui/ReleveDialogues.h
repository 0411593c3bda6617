#pragma once
// The survey of the dialogs a person sees, for the walks of the programs: with the setting
// ORVANIX_RELEVE_DIALOGUES naming a file, every dialog window is written to it once it has kept
// its size a moment after being shown or resized (as the window manager left it): a line with
// its title and its client area's size, then a line for each control shown, with its rectangle
// in that client area and whether it is enabled. A record is written whole in one write, so
// that the programs a program starts may share the file. Without the setting nothing is done.
//
//   dialogue <TAB> title <TAB> width <TAB> height
//   controle <TAB> class <TAB> id <TAB> text <TAB> x <TAB> y <TAB> width <TAB> height <TAB> enabled
//   fin
namespace NCReleveDialogues {

// Watches the application's dialogs when the setting names a file; once per application.
void Installe();

} // namespace NCReleveDialogues
