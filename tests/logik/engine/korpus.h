// Reads tools/engine_korpus.txt, the formulas that the engine's tests, benchmark and the SymPy
// comparison share: "result = expression | name=value ... [| undetermined names]".
#pragma once

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace veltrino::korpus {

struct Formel {
  std::string ergebnis, ausdruck;
  std::map<std::string, double> werte;  // every variable but the result
  std::set<std::string> unbestimmt;     // variables the others do not determine (Max, Min)
  int zeile = 0;
};

// From the absolute path of the test data (tests/daten): __FILE__ is relative where the compiler
// was given relative paths (as through ccache with a base directory).
inline std::filesystem::path pfad() {
#ifdef VELTRINO_QUELL_DATEN
  // the source tree named by the build: __FILE__ may be relative (a compiler cache rewrites it)
  return std::filesystem::path(VELTRINO_QUELL_DATEN).parent_path().parent_path() / "tools" /
         "engine_korpus.txt";
#else
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "tools" /
         "engine_korpus.txt";
#endif
}

inline std::string trim(const std::string& s) {
  auto a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

inline std::vector<Formel> lies(const std::filesystem::path& datei = pfad()) {
  std::vector<Formel> formeln;
  std::ifstream ein(datei);
  std::string zeile;
  for (int nr = 1; std::getline(ein, zeile); ++nr) {
    if (trim(zeile).empty() || trim(zeile)[0] == '#') continue;
    std::vector<std::string> teile;
    std::stringstream ss(zeile);
    for (std::string t; std::getline(ss, t, '|');) teile.push_back(trim(t));
    Formel f;
    f.zeile = nr;
    auto gleich = teile[0].find('=');
    f.ergebnis = trim(teile[0].substr(0, gleich));
    f.ausdruck = trim(teile[0].substr(gleich + 1));
    std::stringstream werte(teile.size() > 1 ? teile[1] : "");
    for (std::string paar; werte >> paar;) {
      auto p = paar.find('=');
      double w = 0;
      std::from_chars(paar.data() + p + 1, paar.data() + paar.size(), w);
      f.werte[paar.substr(0, p)] = w;
    }
    std::stringstream offen(teile.size() > 2 ? teile[2] : "");
    for (std::string n; offen >> n;) f.unbestimmt.insert(n);
    formeln.push_back(std::move(f));
  }
  return formeln;
}

}  // namespace veltrino::korpus
