/*
 * Turns failures and rule errors into sentences in the chosen language. Small switches map each
 * enum value to a Word, and wordText or say then supplies the text, so no sentence is written out
 * here. A rule error is built in layers: the faulty text is quoted, the quotation goes into a
 * phrase naming which text it is, and that phrase becomes one value of the final sentence.
 */
#include "words/reasons.h"

#include "platform/text.h"
#include "words/display_text.h"

namespace yolt {
namespace {

// There is no default label, so a compiler that checks switches over enums can point out a Failure
// added without a case. None and values outside the enum share the return at the end;
// failureReason has already dealt with None before it calls this.
Word failureWord(Failure failure) {
    switch (failure) {
        case Failure::None:
            break;
        case Failure::TargetExists:
            return Word::TargetExistsReason;
        case Failure::TakenByEarlier:
            return Word::TakenByEarlierReason;
        case Failure::AlreadyRenamed:
            return Word::AlreadyRenamedReason;
        case Failure::Missing:
            return Word::MissingReason;
        case Failure::PathTooLong:
            return Word::PathTooLongReason;
        case Failure::NameTooLong:
            return Word::NameTooLongReason;
        case Failure::EmptyName:
            return Word::EmptyNameReason;
        case Failure::InvalidName:
            return Word::InvalidNameReason;
        case Failure::NotLoggable:
            return Word::NotLoggableReason;
        case Failure::OwnFile:
            return Word::OwnFileReason;
        case Failure::UnreadableFolder:
            return Word::UnreadableFolderReason;
        case Failure::LogWriteFailed:
            return Word::LogWriteFailedReason;
        case Failure::RenameFailed:
            return Word::RenameFailedReason;
        case Failure::InvalidRecord:
            return Word::InvalidRecordReason;
        case Failure::FolderReplaced:
            return Word::FolderReplacedReason;
        case Failure::RegexGaveUp:
            return Word::RegexGaveUpReason;
        case Failure::NoDateTaken:
            return Word::NoDateTakenReason;
        case Failure::NoCreationTime:
            return Word::NoCreationTimeReason;
    }
    return Word::RenameFailedReason;
}

// Position leaves the switch and shares the final return with values outside the enum, so the
// function returns a word for any input.
Word numberWord(RuleNumber number) {
    switch (number) {
        case RuleNumber::Position:
            break;
        case RuleNumber::RangeStart:
            return Word::RangeStartNumber;
        case RuleNumber::RangeEnd:
            return Word::RangeEndNumber;
        case RuleNumber::Length:
            return Word::LengthNumber;
        case RuleNumber::Target:
            return Word::TargetNumber;
    }
    return Word::PositionNumber;
}

// EmptyNumber takes the final return. The sentence chosen here decides which of the five values
// passed by ruleProblem show up, since each text uses only the marks it needs.
Word problemWord(RuleProblem problem) {
    switch (problem) {
        case RuleProblem::EmptyNumber:
            break;
        case RuleProblem::NotADigit:
            return Word::NotADigitProblem;
        case RuleProblem::Zero:
            return Word::ZeroProblem;
        case RuleProblem::ForbiddenCharacter:
            return Word::ForbiddenCharacterProblem;
        case RuleProblem::UnknownToken:
            return Word::UnknownTokenProblem;
        case RuleProblem::BadReference:
            return Word::BadReferenceProblem;
        case RuleProblem::PatternNotClosed:
            return Word::PatternNotClosedProblem;
        case RuleProblem::EmptyPattern:
            return Word::EmptyPatternProblem;
        case RuleProblem::UnknownFlag:
            return Word::UnknownFlagProblem;
        case RuleProblem::PatternError:
            return Word::PatternErrorProblem;
        case RuleProblem::BadTimeFormat:
            return Word::BadTimeFormatProblem;
    }
    return Word::EmptyNumberProblem;
}

// Control characters are escaped before quoting, so a line break in a rule shows as \n and the
// message stays on one line. The quotation marks come from the table because they differ by
// language.
std::string quoted(Language language, std::u16string_view text) {
    return say(language, Word::Quoted, {toUtf8(displayText(text))});
}

}  // namespace

std::string failureReason(Language language, Failure failure, SystemError system) {
    // None gives an empty string even when a system error is passed along with it.
    if (failure == Failure::None) {
        return {};
    }
    const std::string_view reason = wordText(language, failureWord(failure));
    if (!system) {
        return std::string(reason);
    }
    // RenameFailed in English gives "the system refused the rename: " and then the system's words.
    // The converted text is a temporary that lasts until say has copied it into the result.
    return say(language, Word::WithSystemReason, {reason, toUtf8(systemErrorText(system))});
}

// Format shares the final return with values outside the enum.
Word ruleMessageWord(RuleMessage message) {
    switch (message) {
        case RuleMessage::Format:
            break;
        case RuleMessage::NameCharacter:
            return Word::NameCharacterMessage;
        case RuleMessage::Regex:
            return Word::RegexMessage;
    }
    return Word::FormatMessage;
}

std::string ruleProblem(Language language, const RuleError& error, std::u16string_view search,
                        std::u16string_view replace) {
    // inReplacement picks both the phrase and the text quoted in it, so the two cannot disagree.
    const std::string text =
        say(language, error.inReplacement ? Word::TheReplacementText : Word::TheSearchText,
            {quoted(language, error.inReplacement ? replace : search)});
    // The character or what is written, whichever the problem names.
    const std::string part = error.character != 0
                                 ? quoted(language, std::u16string_view(&error.character, 1))
                                 : quoted(language, error.written);
    // The order of the values is fixed by the marks in the table: {1} the quoted text, {2} the
    // kind of number, {3} the part at fault, {4} the character's place, {5} the reason. The offset
    // counts from 0 and is shown from 1, so offset 4 reads as character 5. For problem Zero,
    // number Position and the search text \0, the English is: the position in the search text "\0"
    // is 0; positions count from 1.
    return say(language, problemWord(error.problem),
               {text, wordText(language, numberWord(error.number)), part,
                std::to_string(error.offset + 1), toUtf8(error.reason)});
}

}  // namespace yolt
