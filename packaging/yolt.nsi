; Yolt's Windows installer: a per-user install (no administrator rights) with entries in the
; Start menu and in Explorer's "Send to", and an uninstaller listed in Settings > Apps.
; The yolt_setup target (cmake/packaging.cmake) builds it and defines VERSION, FILE_VERSION,
; PUBLISHER, FILES (the installed files, staged), ICON and OUTFILE. UTF-8 source.

Unicode true
Target amd64-unicode
ManifestDPIAware true
; The programs keep their settings and logs beside themselves, so they must live in a folder the
; user can write to: under the user's own profile, never under Program Files.
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Yolt"

Name "Yolt ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Yolt"
; An upgrade goes where the user put the version before.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Yolt ${VERSION}"

VIProductVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Yolt"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Yolt ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

Var UninstallFinishText

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}/LICENSE.txt"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(DirectoryText)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UninstallConfirmText)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$UninstallFinishText"
!insertmacro MUI_UNPAGE_FINISH

; Without a language page, both programs speak the language of the user's Windows (Japanese or
; English), and English to everyone else: the first one inserted is the fallback.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString WelcomeText ${LANG_ENGLISH} "Setup will install $(^NameDA): it renames many files in one go, and can undo it.$\r$\n$\r$\nThe dialog, yolt.exe, is in Japanese only: README.txt gives its labels in English. Its command-line twin, yolt-cli.exe, speaks English.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_JAPANESE} "$(^NameDA) をインストールします。多数のファイル名を一度に変換し、元に戻すこともできます。$\r$\n$\r$\nダイアログ（yolt.exe）は日本語で表示します。コマンドライン版（yolt-cli.exe）は英語で表示し、環境変数 LANG を ja にすると日本語で表示します。$\r$\n$\r$\n$_CLICK"
LangString DirectoryText ${LANG_ENGLISH} "Yolt keeps its settings and logs beside the program, so it goes into a folder of your own that you can write to (not Program Files)."
LangString DirectoryText ${LANG_JAPANESE} "Yolt は設定と記録をプログラムと同じフォルダーに保存します。書き込みのできるご自分のフォルダーを選んでください（Program Files は不可）。"
LangString FinishText ${LANG_ENGLISH} "Yolt is installed.$\r$\n$\r$\nTo rename files, select them or their folders in Explorer, right-click and choose Send to > Yolt.$\r$\n$\r$\nThe dialog is in Japanese: README.txt gives its labels in English."
LangString FinishText ${LANG_JAPANESE} "Yolt をインストールしました。$\r$\n$\r$\nエクスプローラーでファイルやフォルダーを選び、右クリックして［送る］→［Yolt］を選ぶと、ファイル名を変換できます。ダイアログは日本語で表示します。"
LangString ShortcutText ${LANG_ENGLISH} "Rename many files in one go, with undo"
LangString ShortcutText ${LANG_JAPANESE} "多数のファイル名を一度に変換（元に戻せます）"
LangString InUseText ${LANG_ENGLISH} "Yolt is running (yolt.exe or yolt-cli.exe in $INSTDIR). Close it, then click Retry; Cancel stops here and changes nothing."
LangString InUseText ${LANG_JAPANESE} "Yolt（$INSTDIR の yolt.exe または yolt-cli.exe）が実行中です。終了してから［再試行］を押してください。［キャンセル］を押すと、何も変更せずに中止します。"
LangString UninstallConfirmText ${LANG_ENGLISH} "Yolt will be removed from the folder below. Your settings and logs there (yolt.ini, yolt.log.ini, yolt.err.ini, yolt.und.ini) and any other files of yours are kept."
LangString UninstallConfirmText ${LANG_JAPANESE} "Yolt を次のフォルダーから削除します。そこにある設定と記録（yolt.ini、yolt.log.ini、yolt.err.ini、yolt.und.ini）や、ご自分で置いたファイルは残します。"
LangString KeptText ${LANG_ENGLISH} "Kept your files in $INSTDIR"
LangString KeptText ${LANG_JAPANESE} "$INSTDIR のファイルは残しました"
LangString UninstalledKeptText ${LANG_ENGLISH} "Yolt has been removed from your computer.$\r$\n$\r$\nYour settings and logs are kept in $INSTDIR. Delete that folder when you no longer need them."
LangString UninstalledKeptText ${LANG_JAPANESE} "Yolt をコンピューターから削除しました。$\r$\n$\r$\n設定と記録は $INSTDIR に残してあります。不要になったら、このフォルダーを削除してください。"

; Files of a running program cannot be replaced or deleted: stop before touching anything, so
; that an install or uninstall is never left half done.
!macro STOP_IF_IN_USE FILE
    ${If} ${FileExists} "$INSTDIR\${FILE}"
        ClearErrors
        FileOpen $0 "$INSTDIR\${FILE}" a
        ${If} ${Errors}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(InUseText)" /SD IDCANCEL IDRETRY retry
            Abort
        ${EndIf}
        FileClose $0
    ${EndIf}
!macroend
!macro DEFINE_STOP_IF_RUNNING PREFIX
    Function ${PREFIX}StopIfRunning
        retry:
        !insertmacro STOP_IF_IN_USE yolt.exe
        !insertmacro STOP_IF_IN_USE yolt-cli.exe
    FunctionEnd
!macroend
!insertmacro DEFINE_STOP_IF_RUNNING ""
!insertmacro DEFINE_STOP_IF_RUNNING "un."

Section "Yolt" SectionYolt
    SectionIn RO
    Call StopIfRunning

    ; Only the program's own files: the user's settings and logs beside them stay as they are.
    SetOutPath "$INSTDIR"
    File "${FILES}/yolt.exe"
    File "${FILES}/yolt-cli.exe"
    File "${FILES}/libexif-12.dll"
    File "${FILES}/README.txt"
    File "${FILES}/LICENSE.txt"
    File "${FILES}/LICENSE-libexif.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\Yolt.lnk" "$INSTDIR\yolt.exe" "" "$INSTDIR\yolt.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutText)"
    CreateShortcut "$SENDTO\Yolt.lnk" "$INSTDIR\yolt.exe" "" "$INSTDIR\yolt.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutText)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Yolt"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\yolt.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize ${SectionYolt} $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Call un.StopIfRunning

    Delete "$SENDTO\Yolt.lnk"
    Delete "$SMPROGRAMS\Yolt.lnk"
    ; Exactly what the installer put there; the folder goes only if nothing else is left in it.
    Delete "$INSTDIR\yolt.exe"
    Delete "$INSTDIR\yolt-cli.exe"
    Delete "$INSTDIR\libexif-12.dll"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\LICENSE-libexif.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"

    StrCpy $UninstallFinishText "$(MUI_UNTEXT_FINISH_INFO_TEXT)"
    ${If} ${FileExists} "$INSTDIR\*"
        DetailPrint "$(KeptText)"
        StrCpy $UninstallFinishText "$(UninstalledKeptText)"
    ${EndIf}
SectionEnd
