#include "kern/pfade.h"
#include "text/text.h"

#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace veltrino {

namespace {

namespace fs = std::filesystem;

// The path of the running program; empty where it cannot be found.
fs::path programmpfad() {
#ifdef _WIN32
  std::wstring puffer(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, puffer.data(), static_cast<DWORD>(puffer.size()));
    if (n == 0) return {};
    if (n < puffer.size()) {
      puffer.resize(n);
      return fs::path(puffer);
    }
    puffer.resize(puffer.size() * 2);
  }
#else
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : p;
#endif
}

}  // namespace

std::string daten_pfad() {
  // An installed build keeps its files in <prefix>/bin and its data in <prefix>/share/veltrino.
  fs::path programm = programmpfad();
  if (!programm.empty()) {
    std::error_code ec;
    fs::path installiert = programm.parent_path() / ".." / "share" / "veltrino" / "daten";
    if (fs::is_directory(installiert, ec)) {
      fs::path echt = fs::canonical(installiert, ec);
      return pfad_als_text(ec ? installiert.lexically_normal() : echt);
    }
  }
  return VELTRINO_QUELL_DATEN;
}

}  // namespace veltrino
