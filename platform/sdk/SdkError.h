#pragma once

#include <stdexcept>
#include <string>

// A camera SDK call that failed (for example on a camera that is gone).
class SdkError : public std::runtime_error
{
public:
    explicit SdkError(const std::string &what)
        : std::runtime_error(what)
    {
    }
};
