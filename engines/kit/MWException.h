#pragma once
// Thrown by the tool-body build when a library or the record array cannot be had; the text
// the user sees is already in the run's error holder.
struct MWException {
    int code = 0;
};
