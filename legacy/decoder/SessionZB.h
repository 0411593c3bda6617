#pragma once
// Hooks between the decoder and the kernel's Z-buffer: the name of the simulation kind, a test
// on the recorded path (does the tool move while cutting), the end text of a replay, the flags
// of a session's screens, the session's picture film (".pic" in the picture folder), the start
// point of a segment moved along it, and the paths of the model folder.
#include <string>
#include <vector>

#include "legacy/kernel/MaillageNoyau.h"

struct NoyauAncien;
struct EnregistrementTrajet;

// The session record of the hooks.
struct SessionZB {
    int genreSimulation = 0; // 1 to 5
    int options[4] = {};     // the session options 1 to 3 (0 unused)
    int genreObjet = 0;
    int modeEcran = 1; // 0: the multi-screen mode
    int affichage = 1; // the objects' displays are on
    int imageEnAttente = 0;
    int listeCourante = 0;           // the trace list of the current position
    int listeAffichee = -1;          // the trace list the display shows, -1 none yet
    int affichagesEnAttente[2] = {}; // the pending display counters
    std::string nomBase = "ovn";
    std::string nomImage = "ovn"; // the current picture name, without its extension
    int ecransObjets[9] = {};     // the objects given a screen of their own
    float position[30] = {};      // the session's position record
    int secondeListe = 0;         // milling tools also get the list of their assembly
    // The tool display lists (one a tool slot, 2000), then the two further lists: the second
    // list of a milling tool and a spare one; the current tool's list and extents (largest
    // radius, lowest and highest height).
    std::vector<ZBMaillage> listesOutils;
    int listeOutil = -1;
    float etendues[3] = {};
    ZBMaillage corpsOutil; // the current tool's body of revolution over its extents
};

// The text of the current simulation kind (menu texts 546, 547, 549, 548, 1116 for kinds 1 to
// 5); any other kind leaves out as it is.
void NomModeSimulation(NoyauAncien& k, std::string& out);
// 1 when the path's cutting moves (feed and arcs, of a tool) reach more than one position: the
// tool moves while it cuts; 0 otherwise. Function records met on the way are replayed first
// (the simulation's replay hook).
int TraceDeplaceOutil(NoyauAncien& k);
// The end text of a replay (menu 1124), after the notice of where it stopped: 1126 before the
// end of the path, 1125 at its end.
const char* MessageFinRelecture(NoyauAncien& k);
// The screens' flags from the session record, the picture pending, the wait cursor shown.
void InitEcransZB(NoyauAncien& k);
// The start of a session: the objects of kind 4 shown (while the objects' displays are on)
// and those with a screen of their own are marked; with a marked object or in the multi-screen
// mode the screens are framed (object 0's first, then each marked one's; a failure reports
// text 173 and gives 1) and, in the multi-screen mode, drawn; the tool display lists are
// emptied, the position record's first six words copied to its words 24 to 29, and the current
// tool prepared. 0.
int DebutSessionZB(NoyauAncien& k);
// The display list of the record's tool (its table slot) at the session tolerance: its profile
// (radius, height) as a polyline in the XZ plane; for a milling tool with the second-list
// option also its whole assembly; its extents kept. 0; 1 for no tool or no profile.
int PrepareOutilZB(NoyauAncien& k, const EnregistrementTrajet& enregistrement);
// The session's picture film. Asked (demande set): the current picture name with ".pic" in the
// picture folder; when it is missing, text 177 and the file chooser (cancelled: its code);
// a chosen film is opened (757 when it is none) and the picture written as a frame of the
// current list. Otherwise, or when the chosen file is missing too, the film "%s.pic" of the
// session's base name is created (756 when it cannot be) with the whole picture as list 0.
int SauvePicture(NoyauAncien& k, int demande);
// The pending picture finished (its end text, menu 552, appended to the kernel's log), then the
// picture of the current list written as the film's last frame and the film closed. 0, 1.
int RafraichitPicture(NoyauAncien& k);
// The trace lists are the channels of the kernel's path table. The list of the current
// position (the channel of the record at the kernel's cursor): when it is not the one shown,
// the display switches to it. Its index.
int ChoisitListeAffichage(NoyauAncien& k);
// A picture of the current list: kinds 4 and 8 (a tool change, the steps after M functions)
// draw the object screens into the view and write the picture into the open film as a frame
// of that kind; other kinds draw the current list's path (its points and arrows) over the
// screens. Both clear the pending display counters. 0, or the film's error.
int AffichePicture(NoyauAncien& k, int genre);
// Moves the first point three session tolerances towards the last: 1; 0 when the points are
// closer than 0.001 (nothing moves).
int AvanceDebutSegment(NoyauAncien& k, float* premier, const float* dernier);
// The model paths are the kernel's: CheminModele (a name under the model folder, kept when it
// is absolute), CheminRelatifModele (a path without a leading model folder or absolute model
// folder) and RepertoireModeleAbsolu (ServicesNoyau.h).
