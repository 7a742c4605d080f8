/*
 * Checks that beautifying an empty formula gives empty text back.
 */
#include <gtest/gtest.h>

#include "app_veltrino/formatting.h"

TEST(Formatting, LeererTextBleibtLeer) { EXPECT_EQ(veltrino::verschoenern_formel(""), ""); }
