#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace cadrelle {

// Errors that handlers let through to the error box; message() is the text
// shown. what() ends at the first zero character, and a pasted text that an
// error quotes may hold one.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message))
    {
    }

    const std::string& message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_; // shared, so that copying cannot throw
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
