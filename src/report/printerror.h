#pragma once
// The failure of a print, apart from the printer itself so that the windows above can catch it
// without Qt Print Support.

#include "services/serviceerror.h"

namespace tarnwick::report {

// Printing could not start or a page could not be put on paper: why, and what to do.
class PrintError : public ServiceError {
public:
    using ServiceError::ServiceError;
};

} // namespace tarnwick::report
