#pragma once
// The failure of a print, apart from the printer itself so that the windows above can catch it
// without Qt Print Support.

#include <stdexcept>

namespace tarnwick::report {

// Printing could not start or a page could not be put on paper.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tarnwick::report
