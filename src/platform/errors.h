#pragma once

#include <stdexcept>

namespace cadrelle {

// Errors that handlers let through to the error box; what() is the text shown.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

class ConversionError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

class RegistryError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

} // namespace cadrelle
