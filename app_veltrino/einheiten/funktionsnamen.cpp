// The names that are never variables in a computable expression of the formula file.
#include "einheiten/einheiten.h"

namespace veltrino {

const std::set<std::string> FUNKTIONEN = {"Abs", "Max",  "Min",  "cos",  "exp",  "log",  "sin",
                                          "tan", "acos", "asin", "atan", "sqrt", "atan2"};
const std::set<std::string> KONSTANTEN = {"pi"};

}  // namespace veltrino
