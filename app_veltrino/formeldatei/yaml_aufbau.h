// Inside the YAML reader: the events that build a tree, the builder that checks them against the
// rules of yaml_lesen.h, and the two readers that produce them. libyaml reads every YAML; the fast
// reader reads only the plain block style that formula files are written in, and gives up on
// anything else, so that libyaml reads that text instead. Both feed the same builder, which keeps
// their trees, keys written twice and refusals alike.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "formeldatei/yaml_lesen.h"

namespace veltrino::yaml_intern {

struct Marke {
  std::size_t zeile = 0;   // from 0
  std::size_t spalte = 0;  // from 0
  std::size_t index = 0;   // how far into the text (for the progress only)
};

struct Ereignis {
  enum class Art { Dokument, Skalar, Alias, Liste, Abbildung, Ende };
  Art art = Art::Skalar;
  Marke anfang;
  std::string_view wert;   // a scalar's text, an alias's anchor
  bool schlicht = false;   // a plain scalar (not quoted, no block style)
  std::string_view tag;    // as given, or empty
  std::string_view anker;  // the anchor a node defines, or empty
};

class Aufbau {
 public:
  Aufbau(std::size_t textgroesse, const Fortschritt& fortschritt);
  ~Aufbau();
  Aufbau(const Aufbau&) = delete;
  Aufbau& operator=(const Aufbau&) = delete;

  // Throws WertFehler (the parse message) for what the rules refuse.
  void ereignis(const Ereignis& e);
  YamlDokument ergebnis();

 private:
  struct Zustand;
  std::unique_ptr<Zustand> z_;
};

// The document read by libyaml alone.
YamlDokument mit_libyaml(std::string_view text, const Fortschritt& fortschritt);
// The document read by the fast reader; none when the text leaves its subset (including every
// text that libyaml refuses).
std::optional<YamlDokument> schnell(std::string_view text, const Fortschritt& fortschritt);

}  // namespace veltrino::yaml_intern
