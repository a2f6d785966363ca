#pragma once

#include <cerrno>
#include <string>

namespace cadrelle::test {

// Makes the file or folder at path read-only by binding it over itself with
// a read-only mount, so that even root cannot write it; undone when the
// object goes. Mounting needs root.
class ReadOnlyBind {
public:
    explicit ReadOnlyBind(const std::string& path);
    ~ReadOnlyBind();
    ReadOnlyBind(const ReadOnlyBind&) = delete;
    ReadOnlyBind& operator=(const ReadOnlyBind&) = delete;

    bool mounted() const { return error_ == 0; }
    // Whether the mount was refused for want of root's rights, the one reason
    // to skip a test that needs it rather than fail.
    bool needsRoot() const { return error_ == EPERM; }
    std::string refusal() const;

private:
    std::string path_;
    int error_ = 0;
    bool bound_ = false;
};

} // namespace cadrelle::test
