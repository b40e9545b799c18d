#include "engine/pattern.h"

#include <pcre2.h>

namespace yolt {
namespace {

PCRE2_SPTR units(std::u16string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

}  // namespace

struct Pattern::Code {
    explicit Code(pcre2_code* compiled) : code(compiled) {}
    ~Code() { pcre2_code_free(code); }
    Code(const Code&) = delete;
    Code& operator=(const Code&) = delete;
    pcre2_code* code;
};

struct Matcher::Data {
    explicit Data(const pcre2_code* code)
        : match(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~Data() { pcre2_match_data_free(match); }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    pcre2_match_data* match;
};

std::variant<std::shared_ptr<const Pattern>, PatternError> Pattern::compile(
    std::u16string_view source, bool ignoreCase) {
    std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (ignoreCase) {
        options |= PCRE2_CASELESS;
    }
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code =
        pcre2_compile(units(source), source.size(), options, &error, &offset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR buffer[256] = {};
        const int length = pcre2_get_error_message(error, buffer, std::size(buffer));
        std::u16string reason(reinterpret_cast<const char16_t*>(buffer),
                              length > 0 ? static_cast<std::size_t>(length) : 0);
        return PatternError{std::move(reason), offset};
    }
    return std::make_shared<const Pattern>(std::make_unique<Code>(code));
}

Pattern::Pattern(std::unique_ptr<Code> code) : code_(std::move(code)) {}

Pattern::~Pattern() = default;

int Pattern::groupCount() const {
    std::uint32_t count = 0;
    pcre2_pattern_info(code_->code, PCRE2_INFO_CAPTURECOUNT, &count);
    return static_cast<int>(count);
}

std::optional<int> Pattern::groupNumber(std::u16string_view name) const {
    const std::u16string terminated(name);
    const int number = pcre2_substring_number_from_name(code_->code, units(terminated));
    if (number <= 0) {
        return std::nullopt;
    }
    return number;
}

Matcher::Matcher(std::shared_ptr<const Pattern> pattern)
    : pattern_(std::move(pattern)), data_(std::make_unique<Data>(pattern_->code().code)) {}

Matcher::~Matcher() = default;

bool Matcher::find(std::u16string_view subject, std::size_t start, bool nonEmptyHere) {
    const std::uint32_t options = nonEmptyHere ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    const int result = pcre2_match(pattern_->code().code, units(subject), subject.size(), start,
                                   options, data_->match, nullptr);
    return result > 0;
}

std::optional<std::pair<std::size_t, std::size_t>> Matcher::group(int number) const {
    if (number < 0 || static_cast<std::uint32_t>(number) >= pcre2_get_ovector_count(data_->match)) {
        return std::nullopt;
    }
    const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data_->match);
    if (vector[2 * number] == PCRE2_UNSET) {
        return std::nullopt;
    }
    return std::pair<std::size_t, std::size_t>{vector[2 * number], vector[2 * number + 1]};
}

}  // namespace yolt
