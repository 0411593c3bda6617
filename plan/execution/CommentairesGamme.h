#pragma once
// Plan commands in program comments: every comment a channel meets is handed to the plan,
// which recognises its keywords and moves, mounts or unmounts the stock, fixtures and parts,
// defines placement frames axis by axis, loads tools, sets reference tools, marks
// turning-stock events and names phases. Each effect is a record of the channel's decoded
// store, so that the simulation replays it.

class NCCanalExecution;
class NCGamme;

// The plan comment callback of a channel of the plan's run.
void NCGamme_ExecCommentaire(NCGamme& gamme, NCCanalExecution& canal, const char* texte);
