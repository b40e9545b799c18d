#include "engine/pattern.h"

#include <pcre2.h>

namespace yolt {
namespace {

PCRE2_SPTR units(std::u16string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

// The work one search may do. A pattern that backtracks without end ("(a+)+$" on a long run of
// "a" that does not match) gives up within milliseconds, while the patterns people write for
// names of up to 255 units stay far inside: three greedy groups around "_" on a name of fifty
// words take about a fifth of the steps, nested groups a few thousand levels and under a megabyte.
constexpr std::uint32_t kMatchSteps = 500'000;
constexpr std::uint32_t kBacktrackDepth = 100'000;
constexpr std::uint32_t kHeapKiB = 32 * 1024;

bool isHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// `text` with every lone surrogate replaced by U+FFFD, unit for unit, so that every place in it
// is the same place in `text`, put in `out`; false, and `out` left alone, when it has none.
bool wellFormedCopy(std::u16string_view text, std::u16string& out) {
    bool copied = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1])) {
            ++i;
        } else if (isHigh(text[i]) || isLow(text[i])) {
            if (!copied) {
                out.assign(text);
                copied = true;
            }
            out[i] = u'\uFFFD';
        }
    }
    return copied;
}

}  // namespace

struct Pattern::Code {
    explicit Code(pcre2_code* compiled) : code(compiled) {}
    ~Code() { pcre2_code_free(code); }
    Code(const Code&) = delete;
    Code& operator=(const Code&) = delete;
    pcre2_code* code;
};

// Either may be null where memory ran out: every search then gives up.
struct Matcher::Data {
    explicit Data(const pcre2_code* code)
        : match(pcre2_match_data_create_from_pattern(code, nullptr)),
          context(pcre2_match_context_create(nullptr)) {
        if (context != nullptr) {
            pcre2_set_match_limit(context, kMatchSteps);
            pcre2_set_depth_limit(context, kBacktrackDepth);
            pcre2_set_heap_limit(context, kHeapKiB);
        }
    }
    ~Data() {
        pcre2_match_context_free(context);
        pcre2_match_data_free(match);
    }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    pcre2_match_data* match;
    pcre2_match_context* context;
};

std::variant<std::shared_ptr<const Pattern>, PatternError> Pattern::compile(
    std::u16string_view source, bool ignoreCase) {
    std::uint32_t options = PCRE2_UTF | PCRE2_UCP;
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

Search Matcher::find(std::u16string_view subject, std::size_t start, bool nonEmptyHere) {
    if (data_->match == nullptr || data_->context == nullptr) {
        return Search::GaveUp;
    }
    if (wellFormedCopy(subject, wellFormed_)) {
        subject = wellFormed_;
    }
    const std::uint32_t options = nonEmptyHere ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    const int result = pcre2_match(pattern_->code().code, units(subject), subject.size(), start,
                                   options, data_->match, data_->context);
    if (result == PCRE2_ERROR_NOMATCH) {
        return Search::NotFound;
    }
    // 0 would say the match data has too few pairs for the groups, which it is made to hold.
    return result > 0 ? Search::Found : Search::GaveUp;
}

std::optional<std::pair<std::size_t, std::size_t>> Matcher::group(int number) const {
    if (data_->match == nullptr || number < 0 ||
        static_cast<std::uint32_t>(number) >= pcre2_get_ovector_count(data_->match)) {
        return std::nullopt;
    }
    const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data_->match);
    if (vector[2 * number] == PCRE2_UNSET) {
        return std::nullopt;
    }
    return std::pair<std::size_t, std::size_t>{vector[2 * number], vector[2 * number + 1]};
}

}  // namespace yolt
