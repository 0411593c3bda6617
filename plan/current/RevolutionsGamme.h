#pragma once
// The plan's bodies of revolution: the fixtures, machine elements and head tools that turn
// with a motor-driven machine element each get an envelope (NCObjetRevol), built from the
// plan's simulation state where its first program starts, handed to its attribute, kept in
// the plan's list and brought up to date during a run. Everything here does nothing while the
// user preference that computes revolution bodies is off.
class NCEtat;
class NCGamme;

// The user preference that computes revolution bodies.
bool IsRevolutionsDemandees();
// The bodies made again: the old ones deleted, then one body for every fixture, machine
// element and head carried by a rotating machine element of the plan's simulation state,
// placed where the first ISO program, APT program or initialisation starts. Nothing is made
// without a record store, a simulation state or such an element. The number made.
int ConstruitRevolutions(NCGamme& gamme);
// Under the state's lock, every active body follows the state.
void MetAJourRevolutions(NCGamme& gamme, NCEtat& etat);
// Under the state's lock, every head's body takes the head's tool, then every body is active
// as its attribute in the state is.
void ActiveRevolutions(NCGamme& gamme, NCEtat& etat);
// The machine elements write their files, then every body its cache file; false when any
// failed.
bool SauveRevolutions(NCGamme& gamme);

// The plan's turning objects made again: the revolution bodies (as the preference asks), then,
// when a stock of the plan has an active turning state, every body of revolution read from a
// profile turned again from its outline: those of the fixtures' sets at the set's revolution
// tolerance, a part's at its model's. True.
bool ReconstruitObjetsTournage(NCGamme& gamme);
