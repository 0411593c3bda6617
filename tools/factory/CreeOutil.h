#pragma once
// The one place where a tool comes into being from its type code and role.
class NCOutil;

// A new tool of that code, with its default dimensions, family, type code and role; none for
// reserved and out-of-range codes. The caller owns the result.
NCOutil* CreeOutil(int type, int role);
