// The error kinds of the logic, all derived from `Fehler`: a caller that means "any failure of
// ours" catches `Fehler`, never std::exception (which would also swallow std::bad_alloc). what() is
// always the German message meant for the user.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace veltrino {

struct Fehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Value error: every check of user input and of data.
struct WertFehler : Fehler {
  using Fehler::Fehler;
};

// Arithmetic error: division by zero, zero to a negative power, overflow.
struct RechenFehler : Fehler {
  using Fehler::Fehler;
};

// Lookup failure: a missing key or index.
struct SuchFehler : Fehler {
  using Fehler::Fehler;
};

// Type error: a failed conversion, as of a complex number to a real one.
struct TypFehler : Fehler {
  using Fehler::Fehler;
};

// The formula file does not exist.
struct DateiNichtGefunden : Fehler {
  using Fehler::Fehler;
};

// Reading the formula file failed for a reason other than its absence or its YAML: the path is
// a directory, reading is not permitted, or the bytes are not UTF-8. what() says which.
struct LeseFehler : Fehler {
  using Fehler::Fehler;
};

// Messages that several modules give for the same fault, in the same words.
inline constexpr std::string_view DIVISION_DURCH_NULL = "Division durch Null";
inline constexpr std::string_view NULL_HOCH_NEGATIV =
    "Null kann nicht mit negativem Exponenten potenziert werden";
inline constexpr std::string_view ZAHLENUEBERLAUF =
    "Zahlenüberlauf: das Ergebnis liegt außerhalb des Zahlenbereichs";

}  // namespace veltrino
