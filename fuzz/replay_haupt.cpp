// Replays a fuzz corpus without libFuzzer: every file named on the command line, or every file
// in a directory named there, is handed once to LLVMFuzzerTestOneInput.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
int abspielen(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    std::fprintf(stderr, "kann %s nicht lesen\n", datei.string().c_str());
    return 1;
  }
  std::vector<char> inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size());
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  int fehler = 0;
  std::size_t anzahl = 0;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path p(argv[i]);
    if (std::filesystem::is_directory(p)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(p)) {
        if (e.is_regular_file()) {
          fehler += abspielen(e.path());
          ++anzahl;
        }
      }
    } else {
      fehler += abspielen(p);
      ++anzahl;
    }
  }
  std::printf("%zu Eingaben abgespielt\n", anzahl);
  return fehler == 0 ? 0 : 1;
}
