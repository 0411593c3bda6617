#pragma once
// The keys an object writes, as a save would write them, kept in memory: two states of an
// object compare through them where the object has no comparison of its own (did a dialog's
// OK change anything?).
#include <functional>
#include <string>

class NCFile;

// What ecrit writes through a file in writing mode; empty when no memory stream opens.
std::string TexteEchange(const std::function<void(NCFile&)>& ecrit);
