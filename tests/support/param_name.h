#pragma once

#include <cctype>
#include <string>

namespace cadrelle::test {

// A test's row description as a name GoogleTest accepts: letters, digits, '_'.
struct NameFromWhat {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

} // namespace cadrelle::test
