// The system's own reason for a failed call, carried to the user in the system's own words.
#pragma once

#include <cstdint>
#include <string>

namespace yolt {

// errno on Linux, GetLastError() on Windows; 0 when the call did not fail or said nothing.
struct SystemError {
    std::uint32_t code = 0;
    explicit operator bool() const { return code != 0; }
    bool operator==(const SystemError&) const = default;
};

// The error of the call that has just failed on this thread.
SystemError lastSystemError();

// The system's description ("Permission denied", "アクセスが拒否されました。"), without a final
// full stop or line break; "" for no error.
std::u16string systemErrorText(SystemError error);

}  // namespace yolt
