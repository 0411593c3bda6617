#pragma once
// Set-up of the machine states of a simulation state from the running machines: one
// attribute per machine element and per head, one channel state per channel, positions
// sized to the register count.
class NCEtat;
class NCEtatCanal;
class NCEtatMachine;
class NCMachineMove;

// Sizes the state's machine states to the running machines of the current plan and sets
// each up.
void InitialiseEtatMachines(NCEtat* etat);
// The machine part of a plan's state update: the state emptied, its machine states set up
// when the plan has running machines, its flat tables rebuilt.
void MetAJourEtatMachines(NCEtat& etat);
// Sets up one machine state of the state for the running machine; a null machine state
// only sets up the channels.
void InitialiseEtatMachine(NCEtatMachine* etatMachine, NCEtat* etat, NCMachineMove* machine);
// Positions sized and cleared, every register driven, principal axes from the settings.
void InitialiseEtatCanal(NCEtatCanal* canal, NCMachineMove* machine);
// Register mask of the channel: the registers whose element belongs to this channel.
void MarqueRegistresCanal(NCEtatCanal* canal, NCMachineMove* machine);
