// Test entry point: takes the locale from the environment, as QApplication does in the program,
// so that the runs under de_DE.UTF-8 see a decimal comma wherever the C library would use one.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
