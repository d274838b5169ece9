#pragma once

#include <string>
#include <vector>

class TKern;
struct TTestPorts;

// Everything a calculation leaves behind that the user or later operations see, one line per
// item: the sheet, the status bar, the button, the window fields, the options, the chart
// store, the random state and, with the fakes, what the ports were asked to do.
std::vector<std::string> berechnungsZustand(TKern& kern, const TTestPorts* fakes = nullptr);

// The first lines in which two states differ, for a failure message; empty when equal.
std::string unterschiede(const std::vector<std::string>& erwartet, const std::vector<std::string>& gefunden);
