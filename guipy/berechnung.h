// The logic of one calculation run, free of Qt: given the inputs, it returns the texts and
// colours of the dialog's labels.
#pragma once

#include <string>

namespace veltrino {

std::string _zahl_schoen(double w);

}  // namespace veltrino
