#pragma once
// Thrown when a value of a dialog does not validate; UpdateData catches it, so it never
// leaves the data exchange.
class CUserException {};

[[noreturn]] inline void AfxThrowUserException() { throw CUserException(); }
