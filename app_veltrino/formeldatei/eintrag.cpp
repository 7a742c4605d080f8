/*
 * Reads descriptions with a fallback field, and collects symbol definitions under a key that makes
 * different spellings of a symbol equal. Symbolverzeichnis does not form that key itself: callers
 * pass the same kind of key to aufnehmen and finde.
 */
#include "formeldatei/eintrag.h"

#include "text/formatting.h"
#include "text/text.h"

#include <utility>

#include "text/text.h"

namespace veltrino {

namespace {

std::string erster_gefuellter(const Knoten& satz, std::string_view zuerst, std::string_view dann) {
  std::string text = satz.text_oder(zuerst);
  if (!trimmen(text).empty()) return text;
  text = satz.text_oder(dann);
  return trimmen(text).empty() ? std::string() : text;
}

}  // namespace

std::string formel_beschreibung(const Knoten& formel) {
  return erster_gefuellter(formel, "bedeutung", "beschreibung");
}

std::string symbol_beschreibung(const Knoten& zeichen) {
  return erster_gefuellter(zeichen, "beschreibung", "bedeutung");
}

std::string symbolschluessel(std::string_view symbol) {
  std::string name = rechname(trimmen(symbol));
  std::erase(name, '_');
  // Trimmed again, because erasing an underscore can leave white space at an end.
  return std::string(trimmen(name));
}

bool Symbolverzeichnis::aufnehmen(std::string schluessel, const Knoten& satz) {
  // An existing entry keeps its first record; `anzahl` starts at 0 because the next line counts
  // new and repeated records alike.
  auto [it, neu] = definitionen_.try_emplace(std::move(schluessel), Definition{satz, 0});
  ++it->second.anzahl;
  return neu;
}

const Symbolverzeichnis::Definition* Symbolverzeichnis::finde(std::string_view schluessel) const {
  const auto it = definitionen_.find(schluessel);
  return it == definitionen_.end() ? nullptr : &it->second;
}

}  // namespace veltrino
