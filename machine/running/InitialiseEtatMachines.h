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
// The target's current positions and time become a + (b - a) x t for t in [0, 1) (t < 0 taken
// as 0); at t >= 1 nothing is written. Machine states of a and b in different numbers, or
// positions of different sizes, are left as they are.
void InterpoleEtat(float t, const NCEtat& a, const NCEtat& b, NCEtat& cible);
// The same written into b.
void InterpoleEtatSurPlace(float t, const NCEtat& a, NCEtat& b);
