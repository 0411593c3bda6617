#pragma once
// The merge of the channels' timed records into one store of the current plan, in time
// order, so that the simulation replays all channels together: at each distinct time at
// which a channel moves, the machines' motions (each machine's axes merged from the channels
// that drive them, interpolated between the channels' own records), one neutral motion a
// channel and one global motion; between these steps, every other record of the channels.
class NCEtatMachine;

// Makes the plan's new store and fills it from the timed stores of every channel of the
// current plan's running machines (which must be complete).
void FusionneRecordsCanaux();

// resultat's positions (driven and programmed) = de's + (a's - de's) x facteur, register by
// register.
void InterpoleEtatMachine(float facteur, const NCEtatMachine& de, const NCEtatMachine& a, NCEtatMachine& resultat);
