#pragma once
// Plan commands in program comments: every comment a channel meets is handed to the plan,
// which recognises its keywords and moves, mounts or unmounts the stock, fixtures and parts,
// defines placement frames axis by axis, loads tools, sets reference tools, marks
// turning-stock events and names phases. Each effect is a record of the channel's decoded
// store, so that the simulation replays it.

class NCCanalExecution;

// The plan comment callback.
void NCGamme_ExecCommentaire(NCCanalExecution& canal, const char* texte);
// The axis vectors of the axis-frame commands are shared by every channel and kept from one
// comment to the next; each plan execution starts them again at (0, 0, 0).
void ReinitialiseAxesCommentaires();
