// NumberPattern: numbers shown by a display pattern of the usual custom notation, the way the hill
// creator's property cells show their values ("0.00", "0.0# m", "+#;-#;0", "#x0.0"). "0" is a
// digit always shown, "#" a digit shown only when significant, the first "." the decimal point and
// ";" separates the patterns of positive, negative and zero values; every other character is
// copied as it stands. Rounding is half to even on the value's shortest decimal form, so a float
// stored as 50.01 shows as 50.01, and "." is the point whatever the machine's locale.
#pragma once

#include <string>
#include <string_view>

class NumberPattern {
public:
    static std::string Format(float value, std::string_view pattern);
};
