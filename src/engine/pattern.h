// A regular expression compiled once for a whole run: Perl-compatible (PCRE2), matched against
// UTF-16 names as Unicode characters, with Unicode properties. A name that is not well-formed
// UTF-16 (a lone surrogate; on Linux, a byte that is not UTF-8) is matched whole, each such unit
// taken for U+FFFD: the anchors see the start and the end of the name, never a place inside it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace yolt {

// Why a pattern does not compile: the library's own reason, and where (in code units).
struct PatternError {
    std::u16string reason;
    std::size_t offset = 0;
};

class Pattern {
  public:
    static std::variant<std::shared_ptr<const Pattern>, PatternError> compile(
        std::u16string_view source, bool ignoreCase);

    struct Code;  // the library's compiled pattern
    explicit Pattern(std::unique_ptr<Code> code);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    int groupCount() const;
    // The number of the group of that name, or nullopt.
    std::optional<int> groupNumber(std::u16string_view name) const;

    const Code& code() const { return *code_; }

  private:
    std::unique_ptr<Code> code_;
};

// What a search found. GaveUp: the search stopped before it could tell (it reached the limits
// on its work, or memory ran out), so whether and where the name matches is not known.
enum class Search { Found, NotFound, GaveUp };

// Matches a pattern again and again with the same match data.
class Matcher {
  public:
    explicit Matcher(std::shared_ptr<const Pattern> pattern);
    ~Matcher();
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;

    // Looks for a match in `subject` starting at `start` (a character boundary) or later;
    // `nonEmptyHere`: an empty match at `start` does not count (after an empty match, so the
    // next one moves on).
    Search find(std::u16string_view subject, std::size_t start, bool nonEmptyHere = false);

    // Where group `number` (0: the whole match) of the last match begins and ends, in units of
    // the subject; nullopt when the group did not take part in it.
    std::optional<std::pair<std::size_t, std::size_t>> group(int number) const;

  private:
    struct Data;
    std::shared_ptr<const Pattern> pattern_;
    std::unique_ptr<Data> data_;
    std::u16string wellFormed_;  // a subject with lone surrogates, as it is matched
};

}  // namespace yolt
