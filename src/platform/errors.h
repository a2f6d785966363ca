#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace cadrelle {

// The base of every error whose message is meant for the user, whatever
// layer raises it: the window shows message() in its error box, cadrelle-cli
// on standard error. what() ends at the first zero character, and a pasted text that an
// error quotes may hold one.
class UserFacingError : public std::runtime_error {
public:
    explicit UserFacingError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message))
    {
    }

    const std::string& message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_; // shared, so that copying cannot throw
};

class FileError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;
};

class ConversionError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;
};

class RegistryError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;
};

} // namespace cadrelle
