// The error kinds of the logic. what() is always the German message meant for the user.
#pragma once

#include <stdexcept>
#include <string>

namespace veltrino {

// Value error: every check of user input and of data.
struct WertFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Arithmetic error: division by zero, zero to a negative power, overflow.
struct RechenFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Lookup failure: a missing key or index.
struct SuchFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Type error: a failed conversion, as of a complex number to a real one.
struct TypFehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The formula file does not exist.
struct DateiNichtGefunden : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace veltrino
