// The way from an equation to a solution as text, made only when someone asks for it.
#pragma once

#include <string>

#include "engine/algebra/loeser.h"

namespace veltrino::algebra {

// What a step did to both sides, for example "· A", ": sigma", "√", "acos", "2π − acos".
std::string operation_text(const Schritt& s);

// An equation "links = rechts" in the text form.
std::string gleichung_text(const GiNaC::ex& links, const GiNaC::ex& rechts);

}  // namespace veltrino::algebra
