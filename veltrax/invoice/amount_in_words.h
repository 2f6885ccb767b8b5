// The amount due as the printout spells it after "Słownie:": digit by digit, not as a
// number in words.
#pragma once
#include <string>

// The digits of the amount as F7.2 text, each as its word and a blank, the point as
// "złotych, ", then "groszy": 1234.5 is "jeden dwa trzy cztery złotych, piec zero groszy".
// A negative amount starts with "minus ": the digits alone would state another amount.
std::string AmountInWords(double amount);
