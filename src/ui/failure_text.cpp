/*
 * Turns each reason for a failed rename into a fixed phrase for the dialog. The views point at
 * string literals, so they stay valid for the whole run of the program and nobody has to free or
 * keep them.
 */
#include "ui/failure_text.h"

namespace yolt {

std::u16string_view failureText(Failure failure) {
    switch (failure) {
        case Failure::None:
            return u"";
        case Failure::TargetExists:
            return u"同名のファイルがあります";
        case Failure::TakenByEarlier:
            return u"先のファイルが同じ名前になります";
        case Failure::AlreadyRenamed:
            return u"すでに変換済みです";
        case Failure::Missing:
            return u"ファイルがありません";
        case Failure::PathTooLong:
            return u"パスが長すぎます";
        case Failure::NameTooLong:
            return u"名前が長すぎます";
        case Failure::EmptyName:
            return u"名前が空になります";
        case Failure::InvalidName:
            return u"名前が不正です";
        case Failure::NotLoggable:
            return u"改行を含む名前は記録できません";
        case Failure::OwnFile:
            return u"Yolt 自身のファイルです";
        case Failure::UnreadableFolder:
            return u"フォルダーを読めません";
        case Failure::RegexGaveUp:
            return u"正規表現が打ち切られました";
        case Failure::NoDateTaken:
            return u"撮影日時がありません";
        case Failure::NoCreationTime:
            return u"作成日時がありません";
        // A value with no case of its own gets this general "cannot be converted", so a new
        // failure needs a case above to be told apart.
        default:
            return u"変換できません";
    }
}

}  // namespace yolt
