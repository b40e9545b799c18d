// Test helper: the photos and videos that make_photos.sh makes (its header lists them), made once
// per test program and only read by the tests; a test copies one before it changes it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace yolt {

class Photos {
  public:
    static const Photos& get();

    // Why there are none here ("" when there are): a tool to make them is missing.
    const std::string& unavailable() const { return unavailable_; }
    std::u16string path(std::u16string_view name) const;
    std::string bytes(std::u16string_view name) const;

  private:
    Photos();
    std::u16string folder_;
    std::string unavailable_;
};

}  // namespace yolt

// Skips the test where the photos cannot be made, saying why.
#define YOLT_NEEDS_PHOTOS()                                      \
    do {                                                         \
        if (!::yolt::Photos::get().unavailable().empty()) {      \
            GTEST_SKIP() << ::yolt::Photos::get().unavailable(); \
        }                                                        \
    } while (false)
