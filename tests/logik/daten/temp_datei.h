// A formula file written for one test into a directory of its own, removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace veltrino::test {

class TempDatei {
 public:
  explicit TempDatei(std::string_view inhalt) {
    static int zaehler = 0;
    ordner_ = std::filesystem::temp_directory_path() /
              ("veltrino_test_" + std::to_string(getpid()) + "_" + std::to_string(++zaehler));
    std::filesystem::create_directories(ordner_);
    std::ofstream(pfad(), std::ios::binary) << inhalt;
  }
  ~TempDatei() {
    std::error_code ec;
    std::filesystem::remove_all(ordner_, ec);
  }
  TempDatei(const TempDatei&) = delete;
  TempDatei& operator=(const TempDatei&) = delete;
  std::filesystem::path pfad() const { return ordner_ / "formeln.yaml"; }

 private:
  std::filesystem::path ordner_;
};

}  // namespace veltrino::test
