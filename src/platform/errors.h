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

// A file that cannot be opened, read or written. Where message() leaves out
// the system's reason, reason() holds it: the window shows the message alone,
// in the original's words, and cadrelle-cli adds the reason.
class FileError : public UserFacingError {
public:
    explicit FileError(const std::string& message, const std::string& reason = {})
        : UserFacingError(message), reason_(std::make_shared<const std::string>(reason))
    {
    }

    const std::string& reason() const noexcept { return *reason_; }

private:
    std::shared_ptr<const std::string> reason_;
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
