// libFuzzer target: any search text, replacement text, name and facts of a file, in every edition
// of the rule language. The parse and the transformation must never crash or read outside the
// name (the sanitizers watch), every result must agree with the rule that produced it, a rule
// applied again (the run after its preview, with the same match data) must give the same name,
// and whether a name is a target never depends on the facts of its file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/extension.h"
#include "engine/name_transform.h"

namespace {

std::u16string takeText(const std::uint8_t*& data, std::size_t& size) {
    std::size_t length = size > 0 ? data[0] % 24 : 0;
    if (size > 0) {
        ++data, --size;
    }
    std::u16string text;
    // Mostly rule characters and the words of tokens, so the fuzzer reaches every form quickly.
    static constexpr char16_t kAlphabet[] =
        u"\\:-+0123456789abcX/\xD83D\xDE00<>&$(){}.*?|^gilprtuwdA\xDC80ßǆ";
    static constexpr const char16_t* kWords[] = {
        u"taken", u"modified", u"created", u"name", u"ext", u"folder", u"yyyy",      u"yy",
        u"MM",    u"dd",       u"HH",      u"mm",   u"ss",  u"<001:",  u"<1:taken>", u"年"};
    while (length-- > 0 && size > 0) {
        const std::uint8_t byte = *data++;
        --size;
        if (byte >= 0xA0 && byte < 0xC0) {
            text += kWords[byte % std::size(kWords)];
        } else {
            text += byte < 0xA0 ? kAlphabet[byte % (std::size(kAlphabet) - 1)]
                                : static_cast<char16_t>(byte << 4);
        }
    }
    return text;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::uint8_t takeByte(const std::uint8_t*& data, std::size_t& size) {
    if (size == 0) {
        return 0;
    }
    --size;
    return *data++;
}

// A time that is there or not, its parts in their ranges.
std::optional<yolt::LocalTime> takeTime(const std::uint8_t*& data, std::size_t& size) {
    const std::uint8_t present = takeByte(data, size);
    if (present % 4 == 0) {
        return std::nullopt;
    }
    return yolt::LocalTime{1900 + takeByte(data, size) * 40, 1 + takeByte(data, size) % 12,
                           1 + takeByte(data, size) % 31,    takeByte(data, size) % 24,
                           takeByte(data, size) % 60,        takeByte(data, size) % 60};
}

bool isTargetKind(yolt::Transformed::Kind kind) {
    using Kind = yolt::Transformed::Kind;
    return kind == Kind::Target || kind == Kind::NoDateTaken || kind == Kind::NoCreationTime ||
           kind == Kind::NoModificationTime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace yolt;
    const std::u16string search = takeText(data, size);
    const std::u16string replace = takeText(data, size);
    const std::u16string name = takeText(data, size);
    const RuleResult parsed = parseRule(search, replace);
    const RenameRule* rule = std::get_if<RenameRule>(&parsed);
    if (rule == nullptr) {
        return 0;
    }
    const auto length = static_cast<Position>(name.size());
    const std::uint64_t number = size > 0 ? data[0] : 0;
    const std::u16string_view extension = extensionOf(name);
    check(extension.empty()
              ? withoutExtension(name) == name
              : std::u16string(withoutExtension(name)) + u"." + std::u16string(extension) == name);
    FileFacts facts;
    facts.modified = takeTime(data, size);
    facts.created = takeTime(data, size);
    facts.taken = takeTime(data, size);
    facts.folderName = takeText(data, size);
    const FileNumbers numbers{takeByte(data, size), takeByte(data, size), takeByte(data, size)};
    NameTransform transform(*rule);
    const Transformed withFacts = transform.apply(name, facts, numbers);
    check(transform.apply(name, facts, numbers) == withFacts);
    check(transformName(name, *rule, facts, numbers) == withFacts);
    // A missing time is one the replacement shows and the facts lack.
    const FactNeeds needs = rule->replacement.needs();
    check(withFacts.kind != Transformed::Kind::NoDateTaken || (needs.taken && !facts.taken));
    check(withFacts.kind != Transformed::Kind::NoCreationTime || (needs.created && !facts.created));
    check(withFacts.kind != Transformed::Kind::NoModificationTime ||
          (needs.modified && !facts.modified));
    const Transformed transformed = transform.apply(name, number);
    check(transform.apply(name, number) == transformed);
    check(transformName(name, *rule, number) == transformed);
    check(transformed.kind != Transformed::Kind::GaveUp || rule->mode == RuleMode::RegexReplace);
    if (transformed.kind != Transformed::Kind::GaveUp &&
        withFacts.kind != Transformed::Kind::GaveUp) {
        check(isTargetKind(transformed.kind) == isTargetKind(withFacts.kind));
    }
    if (transformed.kind != Transformed::Kind::Target) {
        return 0;
    }
    const std::u16string* newName = &transformed.newName;
    using Kind = ReplacementPart::Kind;
    const auto& parts = rule->replacement.parts;
    if (parts.size() == 1 && parts[0].kind >= Kind::Upper && parts[0].kind <= Kind::Title &&
        rule->mode >= RuleMode::RangeFromStart && rule->mode <= RuleMode::RangeStartToEnd &&
        rule->moveKind == MoveKind::Replace) {
        check(newName->size() == name.size());  // a case change keeps the length
    }
    const bool plain = std::all_of(parts.begin(), parts.end(), [](const ReplacementPart& part) {
        return part.kind == Kind::Text;
    });
    if (!plain || rule->mode == RuleMode::RegexReplace) {
        return 0;
    }
    if (rule->moveKind == MoveKind::Replace || rule->mode <= RuleMode::InsertFromEnd) {
        // The replacement text stands in the new name, which otherwise keeps the old characters.
        check(newName->find(rule->replaceText) != std::u16string::npos);
        if (rule->mode >= RuleMode::RangeFromStart) {
            // At least one character of the name was replaced.
            check(newName->size() < name.size() + rule->replaceText.size());
        }
    } else {
        // A move only reorders: same length, same characters.
        check(static_cast<Position>(newName->size()) == length);
        std::u16string before = name, after = *newName;
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        check(before == after);
    }
    if (rule->mode == RuleMode::SearchReplace) {
        const std::size_t at = name.find(rule->searchText);
        check(*newName ==
              name.substr(0, at) + rule->replaceText + name.substr(at + rule->searchText.size()));
    }
    if (rule->mode == RuleMode::InsertFromStart || rule->mode == RuleMode::InsertFromEnd) {
        check(newName->size() == name.size() + rule->replaceText.size());
    }
    return 0;
}
