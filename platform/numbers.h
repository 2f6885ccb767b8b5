// Number conversion as the run-time's Val did it for a long integer.
#pragma once
#include <string>
#include <string_view>

// Leading blanks, an optional sign, decimal digits and nothing after them. Returns 0 with
// the value, or the 1-based position of the first character that could not be taken
// (the value is then 0).
int ConvertInteger(std::string_view text, long& value);

// A real as the run-time's Val took it: leading blanks, an optional sign, digits, an
// optional point with digits, an optional exponent, nothing after them. A decimal comma
// is not a number. Returns 0 with the value, or the 1-based position of the first
// character that could not be taken (the value is then 0).
int ConvertReal(std::string_view text, double& value);

// value rounded to `decimals` places, halves away from zero; a result of zero is +0.
double RoundHalfAway(double value, int decimals);

// The run-time's Str(value:width:decimals): rounded as RoundHalfAway, right-aligned in
// `width` characters (more when it does not fit), a leading minus for negatives and never
// "-0.00" for a value that rounds to zero.
std::string FormatReal(double value, int width, int decimals);
