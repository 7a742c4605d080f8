/*
 * Decides by spelling alone, without converting to a number, whether a scalar counts as empty or
 * false. A plain scalar passes if it matches one of the null, false or zero forms; any other is
 * held only to the test its tag names. The helpers work on views of the caller's text and keep no
 * state.
 */
#include "formeldatei/yaml_skalar.h"

#include <string_view>

namespace veltrino {

namespace {

constexpr std::string_view YAML_TAG = "tag:yaml.org,2002:";

bool nur(std::string_view s, std::string_view erlaubt) {
  return !s.empty() && s.find_first_not_of(erlaubt) == std::string_view::npos;
}

bool ist_falsch_bool(std::string_view w) {
  for (std::string_view f : {"false", "False", "FALSE", "no", "No", "NO", "off", "Off", "OFF"}) {
    if (w == f) return true;
  }
  return false;
}

// An integer zero (0, -0, 00, 0x0, 0b0, 0_0) or a decimal zero (0.0, .0, -0., 0.0e+5).
bool ist_null_zahl(std::string_view w) {
  if (!w.empty() && (w[0] == '-' || w[0] == '+')) w.remove_prefix(1);
  // Needs something after the prefix: "0x" alone falls through and fails below, since x is not
  // allowed in a mantissa.
  if (w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'b')) return nur(w.substr(2), "0_");
  std::size_t e = w.find_first_of("eE");
  std::string_view mantisse = w.substr(0, e);
  bool punkt = mantisse.find('.') != std::string_view::npos;
  if (mantisse.find('.') != mantisse.rfind('.')) return false;
  if (mantisse.find('0') == std::string_view::npos || !nur(mantisse, "0_.")) return false;
  if (e == std::string_view::npos) return true;
  std::string_view exponent = w.substr(e + 1);
  // An exponent counts only with a point and a sign: "0.0e+5" passes, "0e+5" and "0.0e5" do not.
  return punkt && exponent.size() > 1 && (exponent[0] == '-' || exponent[0] == '+') &&
         nur(exponent.substr(1), "0123456789");
}

}  // namespace

bool ist_null_wort(std::string_view w) {
  return w.empty() || w == "~" || w == "null" || w == "Null" || w == "NULL";
}

bool ist_falsch_wort(std::string_view wert, bool schlicht, std::string_view tag) {
  if (wert.empty()) return true;
  std::string_view art;
  if (tag.substr(0, YAML_TAG.size()) == YAML_TAG) art = tag.substr(YAML_TAG.size());
  if (schlicht) return ist_null_wort(wert) || ist_falsch_bool(wert) || ist_null_zahl(wert);
  if (art == "null") return true;
  if (art == "bool") return ist_falsch_bool(wert);
  if (art == "int" || art == "float") return ist_null_zahl(wert);
  return false;
}

}  // namespace veltrino
