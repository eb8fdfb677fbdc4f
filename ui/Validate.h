#pragma once

#include <QString>

// Text-content tests for inputs that must hold something typed on a keyboard's letter rows.
class Validate
{
public:
    // True when s holds a digit of any script, an ASCII letter, or one of the marks
    // \ ^ . $ * ? | ( ) [ ] { } + - , : ; _ & # ' and the double quote.
    static bool IsAlphabetNumeric(const QString &s);
};
