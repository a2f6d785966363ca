#pragma once

#include <string>
#include <vector>

namespace cadrelle::test {

// The path of this test program, which also serves as the other program that
// holds a file (see foreign_holder_win.h).
std::string thisProgram();

// A command line that hands the program exactly these arguments, by the
// quoting rules of the C run-time library.
std::string commandLine(const std::vector<std::string>& arguments);

} // namespace cadrelle::test
