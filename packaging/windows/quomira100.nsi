; SPDX-FileCopyrightText: 2026 the Quomira100 developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer. It installs into a folder of its own (a folder
; Quomira100, inside the one chosen unless that is named so already), writes
; there the list of what it installed, and never overwrites a file that is not
; on that list; the uninstaller removes exactly the listed files, and the
; folder (with the empty folders the install made above it) only if it is
; then empty, and the registration, the Start menu entry and the PATH entry
; only if they are its own folder's. Neither touches anything while a program
; of Quomira100 runs (the mutex the programs hold), nor while another of them
; runs (the mutex they hold themselves): interactively they say so, silently
; (/S) they end with exit status 2 and change nothing. Everything that could
; refuse is checked before the first write; a failure after it takes back
; what was written and ends with exit status 3. One copy is installed at a
; time: installing again goes to its folder.
; The build passes:
;   OUTFILE    the installer to write
;   STAGE      the folder with the files to install
;   FILES      an include file defining the macro ForEachFile, which inserts
;              the macro named by its argument once for each staged file name
;   PATHENTRY  the helper that adds the folder to PATH and takes it out again
;   FOLDERRIGHTS the helper that checks and sets the rights on the folder
;   PROGRAM    the file the Start menu entry opens
;   ICON       the application's icon

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
; The installed files get the time they are installed at; the installer
; records none, so that it is the same whenever it is built.
SetDateSave off

!define NAME "Quomira100"
; VERSION (the version as shown, as "X.YY") and VERSION_QUAD ("X.Y.Z.0") come from the build
; (packaging/windows/CMakeLists.txt), which has them from the project's version.
!ifndef VERSION | VERSION_QUAD | FOLDERRIGHTS
  !error "makensis needs -DVERSION=..., -DVERSION_QUAD=... and -DFOLDERRIGHTS=..."
!endif
!define PUBLISHER "the Quomira100 developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define LIST "installed-files.txt"
!define MUTEX "Global\Quomira100.Running"
; Held by the installer or the uninstaller that runs.
!define SETUP_MUTEX "Global\Quomira100.Setup"
; Exit status of a refusal, nothing changed (NSIS's own "aborted by the
; script"), and of a failure after the first write, taken back.
!define REFUSED 2
!define FAILED 3
; The longest path of an installed file that Windows takes everywhere.
!define MAX_PATH 259

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "TextFunc.nsh"
!include "WordFunc.nsh"
!include "${FILES}"

Name "Quomira ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
RequestExecutionLevel admin
BrandingText "Quomira ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion ${VERSION_QUAD}
VIFileVersion ${VERSION_QUAD}
VIAddVersionKey /LANG=1033 ProductName "Quomira ${VERSION}"
VIAddVersionKey /LANG=1033 FileDescription "Quomira100 setup"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 LegalCopyright "Copyright (C) 2026 ${PUBLISHER}"

Var Registered ; the folder of the copy installed already, or empty
Var Conflicts ; the names of files in the folder that are not Quomira100's
Var Cleanup ; /CLEANUP=: the process id of the uninstaller that waits for its end
Var Parents ; how many empty folders above the folder the install made
Var Refusal ; why the folder cannot be used, or empty
Var Asked ; /D= as given, before NSIS cleaned it up, or empty
; What was there before the first write, so that a failure takes back
; exactly what was written.
Var FolderExisted
Var KeyExisted
Var ShortcutExisted
Var StalePath ; the PATH entry of a registration whose folder has gone
Var StaleCreated
Var PathAdded ; the helper's status: 0 added, 5 added with a PATH of its own
Var Own ; uninstaller: 1 if the registration is its own folder's

; The values of the registration, each saved before the first write.
!macro RegistrationValues each
  !insertmacro ${each} Str DisplayName
  !insertmacro ${each} Str DisplayVersion
  !insertmacro ${each} Str Publisher
  !insertmacro ${each} Str DisplayIcon
  !insertmacro ${each} Str InstallLocation
  !insertmacro ${each} Str UninstallString
  !insertmacro ${each} Str QuietUninstallString
  !insertmacro ${each} Str PathEntry
  !insertmacro ${each} DWORD PathCreated
  !insertmacro ${each} DWORD CreatedFolders
  !insertmacro ${each} DWORD NoModify
  !insertmacro ${each} DWORD NoRepair
  !insertmacro ${each} DWORD EstimatedSize
!macroend
!macro DeclareSaved type name
  Var Saved${name}
  Var Had${name}
!macroend
!insertmacro RegistrationValues DeclareSaved
!macro SaveValue type name
  ClearErrors
  ReadReg${type} $Saved${name} HKLM "${UNINSTALL_KEY}" "${name}"
  ${If} ${Errors}
    StrCpy $Had${name} 0
  ${Else}
    StrCpy $Had${name} 1
  ${EndIf}
!macroend
!macro RestoreValue type name
  ${If} $Had${name} == 1
    WriteReg${type} HKLM "${UNINSTALL_KEY}" "${name}" $Saved${name}
  ${Else}
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "${name}"
  ${EndIf}
!macroend

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

; The GPL needs no consent to install or to run the program: the licence is
; shown for information, with Next.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "Quomira100 is free software."
!define MUI_LICENSEPAGE_TEXT_TOP "Quomira100 comes under the GNU General Public License:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "It sets the terms for copying, changing and passing on Quomira100. Using it needs no consent."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"

!define MUI_COMPONENTSPAGE_NODESC
!define MUI_COMPONENTSPAGE_TEXT_TOP "With the command line on PATH, a Command Prompt finds quomira by its name."
!insertmacro MUI_PAGE_COMPONENTS

!define MUI_PAGE_CUSTOMFUNCTION_SHOW DirectoryShow
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!define MUI_DIRECTORYPAGE_TEXT_TOP "Quomira100 is installed in a folder of its own: a folder Quomira100 inside the folder chosen here, unless that is named Quomira100 already."
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_TITLE "Quomira100 is installed"
!define MUI_FINISHPAGE_TEXT "Quomira100 is in the Start menu. README.txt in its folder tells how to use the window and the command line."
; Started through the shell, with the rights of the user who ran setup, not
; with setup's own (StartAsUser).
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartAsUser
!define MUI_FINISHPAGE_RUN_TEXT "Start Quomira100"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Sets $0 to 1 while a program of Quomira100 runs, else 0. The mutex may
; belong to another user, when it cannot be opened (access denied, error 5)
; but exists all the same.
!macro DefineIsRunning un
Function ${un}IsRunning
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${MUTEX}") p.r1 ?e'
  Pop $2
  StrCpy $0 0
  ${If} $1 P<> 0
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $0 1
  ${ElseIf} $2 = 5
    StrCpy $0 1
  ${EndIf}
FunctionEnd
!macroend
!insertmacro DefineIsRunning ""
!insertmacro DefineIsRunning "un."

; Waits until no program of Quomira100 runs: asks to close it, and returns 1
; in $0 if the user gives up or the run is silent, 0 when none runs.
!macro DefineWaitUntilNotRunning un
Function ${un}WaitUntilNotRunning
  ${Do}
    Call ${un}IsRunning
    ${IfThen} $0 = 0 ${|} Return ${|}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Quomira100 is running: its window Quomira100, or its command line quomira.$\r$\n$\r$\nClose it, then choose Retry." \
      /SD IDCANCEL IDRETRY again
    StrCpy $0 1
    Return
    again:
  ${Loop}
FunctionEnd
!macroend
!insertmacro DefineWaitUntilNotRunning ""
!insertmacro DefineWaitUntilNotRunning "un."

; Takes the mutex that only one installer or uninstaller holds at a time,
; waiting up to $0 milliseconds; sets $0 to 0 when it is held, 1 when another
; holds it. It is held until the process ends.
!macro DefineTakeLock un
Function ${un}TakeLock
  System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${SETUP_MUTEX}") p.r1'
  ${If} $1 P= 0
    StrCpy $0 1
    Return
  ${EndIf}
  System::Call 'kernel32::WaitForSingleObject(p r1, i r0) i.r2'
  ; 0: taken; 0x80: taken from one that ended without giving it back.
  ${If} $2 = 0
  ${OrIf} $2 = 0x80
    StrCpy $0 0
  ${Else}
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $0 1
  ${EndIf}
FunctionEnd
!macroend
!insertmacro DefineTakeLock ""
!insertmacro DefineTakeLock "un."

; Sets $0 to "folder", "file" or "" (nothing there) for the path $1. The
; attributes, not FileExists "$1\*.*", which finds nothing in an empty
; drive's root (it has no "." or "..").
Function PathKind
  StrCpy $0 $1 1 -1
  ${If} $0 == ":"
    System::Call 'kernel32::GetFileAttributesW(w "$1\") i.r0'
  ${Else}
    System::Call 'kernel32::GetFileAttributesW(w r1) i.r0'
  ${EndIf}
  ${If} $0 = -1
    StrCpy $0 ""
  ${Else}
    IntOp $0 $0 & 0x10
    ${If} $0 <> 0
      StrCpy $0 "folder"
    ${Else}
      StrCpy $0 "file"
    ${EndIf}
  ${EndIf}
FunctionEnd

; $1 becomes the folder above $1 ("" above a drive or a share).
!macro DefineParentOf un
Function ${un}ParentOf
  ${GetParent} $1 $1
FunctionEnd
!macroend
!insertmacro DefineParentOf ""
!insertmacro DefineParentOf "un."

; Removes the folder $1, if it is empty, and then up to $Parents empty
; folders above it, stopping at the first that is not empty.
!macro DefineRemoveFolders un
Function ${un}RemoveFolders
  RMDir $1
  ${IfThen} ${FileExists} "$1\*.*" ${|} Return ${|}
  StrCpy $3 0
  ${DoWhile} $3 < $Parents
    Call ${un}ParentOf
    ${IfThen} $1 == "" ${|} Return ${|}
    RMDir $1
    ${IfThen} ${FileExists} "$1\*.*" ${|} Return ${|}
    IntOp $3 $3 + 1
  ${Loop}
FunctionEnd
!macroend
!insertmacro DefineRemoveFolders ""
!insertmacro DefineRemoveFolders "un."

; Sets $0 to 1 if the name on top of the stack is on the list of the folder
; $INSTDIR, else 0. Names are compared as Windows compares file names.
Function IsListed
  Exch $3
  Push $4
  Push $5
  StrCpy $0 0
  ClearErrors
  FileOpen $4 "$INSTDIR\${LIST}" r
  ${IfNot} ${Errors}
    ${Do}
      FileRead $4 $5
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      ${TrimNewLines} $5 $5
      ${If} $5 == $3
        StrCpy $0 1
        ${ExitDo}
      ${EndIf}
    ${Loop}
    FileClose $4
  ${EndIf}
  Pop $5
  Pop $4
  Pop $3
FunctionEnd

!macro CheckOwn name
  ${If} ${FileExists} "$INSTDIR\${name}"
    Push "${name}"
    Call IsListed
    ${If} $0 == 0
      StrCpy $Conflicts "$Conflicts$\r$\n    ${name}"
    ${EndIf}
  ${EndIf}
!macroend

; Sets $Conflicts to the files in $INSTDIR that the installer would write but
; did not install there: empty when the folder is its own.
Function FindConflicts
  StrCpy $Conflicts ""
  !insertmacro ForEachFile CheckOwn
  !insertmacro CheckOwn "Uninstall.exe"
  !insertmacro CheckOwn "${LIST}"
FunctionEnd

; $INSTDIR, made a folder of its own: Quomira100 appended unless it is the
; last part already.
Function OwnFolder
  ${DoWhile} $INSTDIR != ""
    StrCpy $0 $INSTDIR 1 -1
    ${IfThen} $0 != "\" ${|} ${ExitDo} ${|}
    StrCpy $INSTDIR $INSTDIR -1
  ${Loop}
  ${GetFileName} $INSTDIR $0
  ${If} $0 != "${NAME}"
    StrCpy $INSTDIR "$INSTDIR\${NAME}"
  ${EndIf}
FunctionEnd

; /D= as it was given: NSIS puts a folder it finds invalid aside for its
; default, drops the characters it does not like from whatever is put in
; $INSTDIR, and sees /D= only in capitals and unquoted; the folder asked for
; must not quietly become another. As Windows' own tools read their options,
; /D= is matched in any case, and may be quoted ("/D=C:\My Tools" or
; /D="C:\My Tools"); as NSIS has it, it comes last and takes the rest of the
; command line, spaces and all (what follows a misplaced one becomes part of
; the folder, which then holds a / and is refused). Sets $Asked, and
; $INSTDIR as far as NSIS takes it, to it, if given.
Function FolderAskedFor
  StrCpy $Asked ""
  System::Call 'kernel32::GetCommandLineW() w.r0'
  StrLen $1 $0
  ; Past the program's name, quoted or not.
  StrCpy $2 0
  StrCpy $3 $0 1
  ${If} $3 == '"'
    StrCpy $2 1
    ${Do}
      StrCpy $3 $0 1 $2
      IntOp $2 $2 + 1
      ${IfThen} $3 == '"' ${|} ${ExitDo} ${|}
      ${IfThen} $2 >= $1 ${|} ${ExitDo} ${|}
    ${Loop}
  ${EndIf}
  ${DoWhile} $2 < $1
    StrCpy $3 $0 1 $2
    IntOp $2 $2 + 1
    ${If} $3 == " "
      ; StrCmp (==) compares without regard to case.
      StrCpy $3 $0 3 $2
      StrCpy $4 $0 4 $2
      ${If} $3 == "/D="
        IntOp $2 $2 + 3
        StrCpy $5 ""
      ${ElseIf} $4 == '"/D='
        IntOp $2 $2 + 4
        StrCpy $5 '"'
      ${Else}
        ${Continue}
      ${EndIf}
      StrCpy $Asked $0 "" $2
      ; The spaces after the last argument are no part of it.
      ${Do}
        StrCpy $3 $Asked 1 -1
        ${IfThen} $3 != " " ${|} ${ExitDo} ${|}
        StrCpy $Asked $Asked -1
      ${Loop}
      StrCpy $3 $Asked 1 -1
      StrCpy $4 $Asked 1
      StrLen $6 $Asked
      ${If} $5 == '"'
      ${AndIf} $3 == '"'
        StrCpy $Asked $Asked -1
      ${ElseIf} $5 == ""
      ${AndIf} $4 == '"'
      ${AndIf} $3 == '"'
      ${AndIf} $6 >= 2
        StrCpy $Asked $Asked -1 1
      ${EndIf}
      ; A quote left over is refused with the folder (CheckFolder).
      ${If} $Asked == ""
        StrCpy $Asked '"'
      ${EndIf}
      StrCpy $INSTDIR $Asked
      Return
    ${EndIf}
  ${Loop}
FunctionEnd

!macro CheckLength name
  StrLen $1 "$INSTDIR\${name}"
  ${If} $1 > ${MAX_PATH}
    StrCpy $Refusal "the folder's name is too long: $INSTDIR\${name} would pass ${MAX_PATH} characters"
  ${EndIf}
!macroend

; Sets $Refusal to why $INSTDIR cannot be used as it stands, or to "": it
; must be a full path (X:\... or \\server\share\...), on a drive or share
; that exists, with no character that Windows or PATH would read otherwise
; (< > " | ? * ; % / and a colon after the drive), no part ending in a dot
; or a space (which Windows drops), and room for every file's name. Sets
; $Parents to how many folders above it are missing.
Function CheckFolder
  StrCpy $Refusal ""
  StrCpy $Parents 0
  ; What was asked for is checked as it was written; what NSIS made of it,
  ; and what the folder page gives, as it is.
  StrCpy $5 $INSTDIR
  ${IfThen} $Asked != "" ${|} StrCpy $5 $Asked ${|}
  StrCpy $0 $5 1 1
  StrCpy $1 $5 1 2
  StrCpy $2 $5 2
  ${If} $0 == ":"
  ${AndIf} $1 == "\"
    StrCpy $4 $5 3
  ${ElseIf} $2 == "\\"
    StrCpy $4 ""
  ${Else}
    StrCpy $Refusal "$5 is not a full path, such as C:\Tools"
    Return
  ${EndIf}
  StrCpy $0 $5 1 -1
  ${If} $0 == "."
  ${OrIf} $0 == " "
    StrCpy $Refusal "$5 ends in a dot or a space, which Windows drops"
    Return
  ${EndIf}
  StrCpy $2 0
  ${Do}
    StrCpy $0 $5 1 $2
    ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    ${If} $0 == "<"
    ${OrIf} $0 == ">"
    ${OrIf} $0 == '"'
    ${OrIf} $0 == "|"
    ${OrIf} $0 == "?"
    ${OrIf} $0 == "*"
    ${OrIf} $0 == ";"
    ${OrIf} $0 == "%"
    ${OrIf} $0 == "/"
    ${OrIf} $0 == ":"
    ${AndIf} $2 <> 1
      StrCpy $Refusal "$5 holds the character $0, which a folder for Quomira100 cannot hold"
      Return
    ${EndIf}
    ${If} $0 == "\"
    ${AndIf} $2 > 1
      IntOp $3 $2 - 1
      StrCpy $1 $5 1 $3
      ${If} $1 == "."
      ${OrIf} $1 == " "
        StrCpy $Refusal "a part of $5 ends in a dot or a space, which Windows drops"
        Return
      ${EndIf}
    ${EndIf}
    IntOp $2 $2 + 1
  ${Loop}
  !insertmacro ForEachFile CheckLength
  !insertmacro CheckLength "Uninstall.exe"
  !insertmacro CheckLength "${LIST}"
  ${IfThen} $Refusal != "" ${|} Return ${|}
  ${If} $4 != ""
    System::Call 'kernel32::GetFileAttributesW(w "$4") i.r0'
    ${If} $0 = -1
      StrCpy $Refusal "there is no drive $4"
      Return
    ${EndIf}
  ${EndIf}
  ; The nearest folder that exists must be a folder; those below it are made.
  StrCpy $1 $INSTDIR
  Call PathKind
  ${If} $0 == "file"
    StrCpy $Refusal "$INSTDIR is a file"
    Return
  ${EndIf}
  ${DoUntil} $0 == "folder"
    Call ParentOf
    ${If} $1 == ""
      StrCpy $Refusal "no folder above $INSTDIR exists"
      Return
    ${EndIf}
    Call PathKind
    ${If} $0 == "file"
      StrCpy $Refusal "$1 is a file"
      Return
    ${EndIf}
    ${IfThen} $0 == "" ${|} IntOp $Parents $Parents + 1 ${|}
  ${Loop}
  Call CheckRights
  ${IfThen} $Refusal != "" ${|} Return ${|}
  Call CheckPathStep
FunctionEnd

; Only administrators may change a per-machine install: its uninstaller is
; run elevated, and its folder is on the system PATH. A folder that is there
; already must be one that only they can change, and the folders above it
; ones that only they can move away; the drive must keep rights at all.
Function CheckRights
  Call UnpackHelper
  ClearErrors
  ExecWait '"$PLUGINSDIR\folderrights.exe" check "$INSTDIR"' $0
  ${If} ${Errors}
    StrCpy $Refusal "the rights helper could not be run"
  ${ElseIf} $0 = 6
    StrCpy $Refusal "users other than administrators can change $INSTDIR or move a folder above it, and with it the installed programs, which administrators run"
  ${ElseIf} $0 = 7
    StrCpy $Refusal "the drive of $INSTDIR keeps no rights (as FAT drives do), so that every user could change the installed programs"
  ${ElseIf} $0 <> 0
    StrCpy $Refusal "the rights on $INSTDIR could not be read (error $0)"
  ${EndIf}
FunctionEnd

; The helpers that edit PATH and set the folder's rights, in the
; installer's temporary folder.
Function UnpackHelper
  InitPluginsDir
  ${IfNot} ${FileExists} "$PLUGINSDIR\pathentry.exe"
    File "/oname=$PLUGINSDIR\pathentry.exe" "${PATHENTRY}"
  ${EndIf}
  ${IfNot} ${FileExists} "$PLUGINSDIR\folderrights.exe"
    File "/oname=$PLUGINSDIR\folderrights.exe" "${FOLDERRIGHTS}"
  ${EndIf}
FunctionEnd

; The folder of a copy installed already is shown but cannot be changed.
Function DirectoryShow
  ${If} $Registered != ""
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1006
    SendMessage $1 ${WM_SETTEXT} 0 "STR:Quomira100 is installed in this folder and is updated there. To install it elsewhere, uninstall it first."
    GetDlgItem $1 $0 1019
    EnableWindow $1 0
    GetDlgItem $1 $0 1001
    EnableWindow $1 0
  ${EndIf}
FunctionEnd

Function DirectoryLeave
  StrCpy $Asked ""
  ${If} $Registered == ""
    Call OwnFolder
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1019
    SendMessage $1 ${WM_SETTEXT} 0 "STR:$INSTDIR"
  ${EndIf}
  Call CheckFolder
  ${If} $Refusal != ""
    MessageBox MB_OK|MB_ICONSTOP "Quomira100 cannot be installed there: $Refusal.$\r$\n$\r$\nChoose another folder."
    Abort
  ${EndIf}
  Call FindConflicts
  ${If} $Conflicts != ""
    MessageBox MB_OK|MB_ICONSTOP "$INSTDIR holds files that Quomira100 did not install:$Conflicts$\r$\n$\r$\nChoose another folder."
    Abort
  ${EndIf}
FunctionEnd

; Started by explorer.exe, which runs with the rights of the user who is
; signed in, the program is no child of setup and has none of its
; administrator rights (nor has what it starts, System Info's tool). Where
; there is no explorer.exe (Server Core), it is started by setup itself only
; if that gives it no rights beyond the user's: setup's token is not the
; elevated half of a split one (UAC off, or the built-in Administrator). A
; start that fails, or that is not made, is said, with the program's path.
Function StartAsUser
  StrCpy $1 "$INSTDIR\${PROGRAM}"
  StrCpy $2 ""
  ${If} ${FileExists} "$WINDIR\explorer.exe"
    ClearErrors
    Exec '"$WINDIR\explorer.exe" "$1"'
    ${IfNotThen} ${Errors} ${|} Return ${|}
    StrCpy $2 "$WINDIR\explorer.exe could not be started."
  ${Else}
    Call ElevationType
    ${If} $0 = 2
      StrCpy $2 "Setup runs with administrator rights that the program must not get, and without Windows Explorer ($WINDIR\explorer.exe) it cannot be started with yours."
    ${Else}
      ClearErrors
      Exec '"$1"'
      ${IfNotThen} ${Errors} ${|} Return ${|}
      StrCpy $2 "It could not be started."
    ${EndIf}
  ${EndIf}
  MessageBox MB_OK|MB_ICONEXCLAMATION "Quomira100 was not started. $2$\r$\n$\r$\nStart it from the Start menu, or run $1"
FunctionEnd

; Sets $0 to setup's token elevation type: 1 not split (UAC off, or the
; built-in Administrator), 2 the elevated half of a split token, 3 the
; limited half; 0 where it cannot be read.
Function ElevationType
  StrCpy $0 0
  ; TOKEN_QUERY, TokenElevationType (18)
  System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .r3) i.r4'
  ${If} $4 <> 0
    System::Call 'advapi32::GetTokenInformation(p r3, i 18, *i .r0, i 4, *i .r4) i.r5'
    ${IfThen} $5 = 0 ${|} StrCpy $0 0 ${|}
    System::Call 'kernel32::CloseHandle(p r3)'
  ${EndIf}
FunctionEnd

!macro ListName name
  FileWrite $9 "${name}$\r$\n"
!macroend

!macro BackUpFile name
  ${If} ${FileExists} "$INSTDIR\${name}"
    CopyFiles /SILENT "$INSTDIR\${name}" "$PLUGINSDIR\backup"
    ${IfNotThen} ${FileExists} "$PLUGINSDIR\backup\${name}" ${|} StrCpy $8 "$8$\r$\n    ${name}" ${|}
  ${EndIf}
!macroend

!macro RestoreFile name
  ${If} ${FileExists} "$PLUGINSDIR\backup\${name}"
    Delete "$INSTDIR\${name}"
    CopyFiles /SILENT "$PLUGINSDIR\backup\${name}" "$INSTDIR"
  ${Else}
    Delete /REBOOTOK "$INSTDIR\${name}"
  ${EndIf}
!macroend

!macro InstallFile name
  ClearErrors
  File /nonfatal "${STAGE}\${name}"
  ${If} ${Errors}
    StrCpy $8 "$8$\r$\n    ${name}"
  ${EndIf}
!macroend

!macro AddSize name
  ClearErrors
  FileOpen $1 "$INSTDIR\${name}" r
  ${IfNot} ${Errors}
    FileSeek $1 0 END $2
    FileClose $1
    IntOp $0 $0 + $2
  ${EndIf}
!macroend

; Notes what is there before the first write, and copies the files that the
; install would overwrite, so that Rollback can put everything back.
Function NoteBefore
  StrCpy $FolderExisted 0
  ${IfThen} ${FileExists} "$INSTDIR\*.*" ${|} StrCpy $FolderExisted 1 ${|}
  StrCpy $KeyExisted 0
  ClearErrors
  EnumRegValue $0 HKLM "${UNINSTALL_KEY}" 0
  ${IfNot} ${Errors}
  ${AndIf} $0 != ""
    StrCpy $KeyExisted 1
  ${EndIf}
  !insertmacro RegistrationValues SaveValue
  StrCpy $StalePath ""
  StrCpy $StaleCreated ""
  ${If} $Registered == ""
  ${AndIf} $HadPathEntry == 1
  ${AndIf} $SavedPathEntry != $INSTDIR
    StrCpy $StalePath $SavedPathEntry
    StrCpy $StaleCreated $SavedPathCreated
  ${EndIf}
  InitPluginsDir
  CreateDirectory "$PLUGINSDIR\backup"
  StrCpy $ShortcutExisted 0
  ${If} ${FileExists} "$SMPROGRAMS\${NAME}.lnk"
    StrCpy $ShortcutExisted 1
    CopyFiles /SILENT "$SMPROGRAMS\${NAME}.lnk" "$PLUGINSDIR\backup"
  ${EndIf}
  StrCpy $8 ""
  !insertmacro ForEachFile BackUpFile
  !insertmacro BackUpFile "Uninstall.exe"
  !insertmacro BackUpFile "${LIST}"
  StrCpy $PathAdded ""
FunctionEnd

; Takes back what the install wrote: the PATH entry, the Start menu entry,
; the registration, the files and the folders, each as it was before.
Function Rollback
  ${If} $PathAdded = 5
    ExecWait '"$PLUGINSDIR\pathentry.exe" remove "$INSTDIR" created'
  ${ElseIf} $PathAdded == "0"
    ExecWait '"$PLUGINSDIR\pathentry.exe" remove "$INSTDIR"'
  ${EndIf}
  Delete "$SMPROGRAMS\${NAME}.lnk"
  ${If} $ShortcutExisted == 1
    CopyFiles /SILENT "$PLUGINSDIR\backup\${NAME}.lnk" "$SMPROGRAMS"
  ${EndIf}
  ${If} $KeyExisted == 1
    !insertmacro RegistrationValues RestoreValue
  ${Else}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
  !insertmacro ForEachFile RestoreFile
  !insertmacro RestoreFile "Uninstall.exe"
  !insertmacro RestoreFile "${LIST}"
  SetOutPath "$TEMP"
  ${If} $FolderExisted == 0
    StrCpy $1 $INSTDIR
    Call RemoveFolders
  ${EndIf}
FunctionEnd

!macro Fail message
  Call Rollback
  SetErrorLevel ${FAILED}
  Abort "${message} What was written was taken back."
!macroend

Section "Quomira100" SectionProgram
  SectionIn RO
  ; The pages took time: what holds now counts.
  Call WaitUntilNotRunning
  ${If} $0 <> 0
    SetErrorLevel ${REFUSED}
    Abort "Quomira100 is running; nothing was installed."
  ${EndIf}
  Call CheckFolder
  ${If} $Refusal != ""
    SetErrorLevel ${REFUSED}
    Abort "Quomira100 cannot be installed there: $Refusal; nothing was installed."
  ${EndIf}
  Call FindConflicts
  ${If} $Conflicts != ""
    SetErrorLevel ${REFUSED}
    Abort "$INSTDIR holds files that Quomira100 did not install; nothing was installed."
  ${EndIf}
  Call NoteBefore
  ${If} $8 != ""
    SetErrorLevel ${REFUSED}
    Abort "These files could not be copied aside before being replaced:$8$\r$\nNothing was installed."
  ${EndIf}

  ; The first write. The list and the uninstaller come first, so that
  ; whatever is written after them can be uninstalled.
  ClearErrors
  SetOutPath "$INSTDIR"
  ; The folders made get Program Files' protection before anything is put
  ; in them, so that what is put there inherits it.
  ${If} $FolderExisted == 0
    Call UnpackHelper
    ExecWait '"$PLUGINSDIR\folderrights.exe" protect "$INSTDIR" $Parents' $0
    ${If} ${Errors}
    ${OrIf} $0 <> 0
      !insertmacro Fail "The rights on $INSTDIR could not be set (error $0)."
    ${EndIf}
  ${EndIf}
  FileOpen $9 "$INSTDIR\${LIST}" w
  ${If} ${Errors}
    !insertmacro Fail "$INSTDIR\${LIST} could not be written."
  ${EndIf}
  !insertmacro ForEachFile ListName
  !insertmacro ListName "Uninstall.exe"
  !insertmacro ListName "${LIST}"
  FileClose $9
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ${IfNot} ${FileExists} "$INSTDIR\Uninstall.exe"
    !insertmacro Fail "$INSTDIR\Uninstall.exe could not be written."
  ${EndIf}

  ClearErrors
  ; What a registration whose folder has gone said of PATH is not this
  ; copy's, unless it named this folder; its entry goes once the install has
  ; succeeded.
  ${If} $StalePath != ""
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "PathEntry"
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "PathCreated"
  ${EndIf}
  ${If} $Registered == ""
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "CreatedFolders"
  ${EndIf}
  ClearErrors
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quomira ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  ; With _?= the uninstaller runs where it is and its exit status is the
  ; outcome; without it, it hands over to a copy of itself and returns at once.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The empty folders above it that the uninstaller may remove with it.
  ${If} $FolderExisted == 0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "CreatedFolders" $Parents
  ${EndIf}
  ${If} ${Errors}
    !insertmacro Fail "The registration could not be written."
  ${EndIf}

  StrCpy $8 ""
  !insertmacro ForEachFile InstallFile
  ${If} $8 != ""
    !insertmacro Fail "These files could not be written:$8"
  ${EndIf}
  ClearErrors
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}"
  ${If} ${Errors}
    !insertmacro Fail "The Start menu entry could not be written."
  ${EndIf}

  ; The size of what was installed, in KiB, rounded up.
  StrCpy $0 0
  !insertmacro ForEachFile AddSize
  !insertmacro AddSize "Uninstall.exe"
  !insertmacro AddSize "${LIST}"
  IntOp $0 $0 + 1023
  IntOp $0 $0 / 1024
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The folder goes on the system PATH unless it is there already; only an
; entry added here is recorded, and only that is taken out by the uninstaller.
Section "Command line on PATH" SectionPath
  Call UnpackHelper
  ClearErrors
  ExecWait '"$PLUGINSDIR\pathentry.exe" add "$INSTDIR"' $0
  ${If} ${Errors}
    !insertmacro Fail "The PATH helper could not be run."
  ${ElseIf} $0 = 0
  ${OrIf} $0 = 5
    StrCpy $PathAdded $0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "PathEntry" "$INSTDIR"
    ${If} $0 = 5
      WriteRegDWORD HKLM "${UNINSTALL_KEY}" "PathCreated" 1
    ${EndIf}
  ${ElseIf} $0 <> 1
    !insertmacro Fail "The folder could not be added to PATH (error $0)."
  ${EndIf}
SectionEnd

; What the PATH step would do, asked before anything is written: a PATH that
; would pass its limit, or one that cannot be read, is a refusal.
Function CheckPathStep
  ${IfNot} ${SectionIsSelected} ${SectionPath}
    Return
  ${EndIf}
  Call UnpackHelper
  ClearErrors
  ExecWait '"$PLUGINSDIR\pathentry.exe" check "$INSTDIR"' $0
  ${If} ${Errors}
    StrCpy $Refusal "the PATH helper could not be run"
  ${ElseIf} $0 = 4
    StrCpy $Refusal "PATH would pass 32,767 characters with $INSTDIR; install without the command line on PATH (/NOPATH)"
  ${ElseIf} $0 <> 0
  ${AndIf} $0 <> 1
    StrCpy $Refusal "the system PATH could not be read (error $0)"
  ${EndIf}
FunctionEnd

Section "-Done"
  ; A program of Quomira100 started while the files were written (the check
  ; before the first write could not see it) makes the install fail.
  Call IsRunning
  ${If} $0 <> 0
    !insertmacro Fail "Quomira100 was started while it was being installed."
  ${EndIf}
  ; The PATH entry of a registration whose folder had gone, replaced now.
  ${If} $StalePath != ""
    Call UnpackHelper
    ${If} $StaleCreated = 1
      ExecWait '"$PLUGINSDIR\pathentry.exe" remove "$StalePath" created'
    ${Else}
      ExecWait '"$PLUGINSDIR\pathentry.exe" remove "$StalePath"'
    ${EndIf}
  ${EndIf}
SectionEnd

; An older version over a newer one is asked for interactively and refused
; under /S, unless /DOWNGRADE asks for it.
Function RefuseDowngrade
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
  ${IfThen} $1 == "" ${|} Return ${|}
  ${VersionCompare} "${VERSION}" $1 $2
  ${IfThen} $2 <> 2 ${|} Return ${|}
  ${GetParameters} $3
  ClearErrors
  ${GetOptions} $3 "/DOWNGRADE" $4
  ${IfNotThen} ${Errors} ${|} Return ${|}
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "Quomira $1 is installed in $Registered, a newer version than this one, Quomira ${VERSION}.$\r$\n$\r$\nReplace it with the older Quomira ${VERSION}?" /SD IDNO IDYES older
  SetErrorLevel ${REFUSED}
  Quit
  older:
FunctionEnd

Function .onInit
  SetRegView 64
  SetShellVarContext all
  StrCpy $0 0
  Call TakeLock
  ${If} $0 <> 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "Another setup or uninstall of Quomira100 is running. Let it end first." /SD IDOK
    SetErrorLevel ${REFUSED}
    Quit
  ${EndIf}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NOPATH" $1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${SectionPath}
  ${EndIf}
  ; A copy installed already is updated where it is (its list says so), and
  ; a /D= that names another folder is refused: the copy is not moved, nor
  ; a second one made. A registration whose folder has gone is replaced.
  Call FolderAskedFor
  Call OwnFolder
  ReadRegStr $Registered HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $Registered != ""
  ${AndIf} ${FileExists} "$Registered\${LIST}"
    ${If} $Asked != ""
    ${AndIf} $INSTDIR != $Registered
      MessageBox MB_OK|MB_ICONSTOP "Quomira100 is installed in $Registered and is updated there, not in $INSTDIR. To install it elsewhere, uninstall it first." /SD IDOK
      SetErrorLevel ${REFUSED}
      Quit
    ${EndIf}
    StrCpy $INSTDIR $Registered
    Call RefuseDowngrade
  ${Else}
    StrCpy $Registered ""
  ${EndIf}
  Call WaitUntilNotRunning
  ${If} $0 <> 0
    SetErrorLevel ${REFUSED}
    Quit
  ${EndIf}
  ${If} ${Silent}
    Call CheckFolder
    ${If} $Refusal != ""
      SetErrorLevel ${REFUSED}
      Quit
    ${EndIf}
    Call FindConflicts
    ${If} $Conflicts != ""
      SetErrorLevel ${REFUSED}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CLEANUP=" $Cleanup
  ${If} ${Errors}
    StrCpy $Cleanup ""
  ${EndIf}
  ${If} $Cleanup != ""
    ClearErrors
    ${GetOptions} $0 "/PARENTS=" $Parents
    ${IfThen} ${Errors} ${|} StrCpy $Parents 0 ${|}
    Call un.FinishCleanup
  ${EndIf}
  StrCpy $0 0
  Call un.TakeLock
  ${If} $0 <> 0
    MessageBox MB_OK|MB_ICONEXCLAMATION "Another setup or uninstall of Quomira100 is running. Let it end first." /SD IDOK
    SetErrorLevel ${REFUSED}
    Quit
  ${EndIf}
  Call un.WaitUntilNotRunning
  ${If} $0 <> 0
    SetErrorLevel ${REFUSED}
    Quit
  ${EndIf}
FunctionEnd

; Run as a copy in the temporary folder, after an uninstaller that ran in its
; own folder (QuietUninstallString) has done the rest: waits for that one to
; end, then removes it and the folder, with the empty folders above it that
; the install made, if that is empty. Only if the process that asked is that
; folder's Uninstall.exe (it waits to be seen) and its list is gone, so that
; a stray /CLEANUP= removes nothing that was not installed.
Function un.FinishCleanup
  StrCpy $1 ""
  ; SYNCHRONIZE and PROCESS_QUERY_LIMITED_INFORMATION
  System::Call 'kernel32::OpenProcess(i 0x00101000, i 0, i $Cleanup) p.r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::QueryFullProcessImageNameW(p r0, i 0, w .r1, *i ${NSIS_MAX_STRLEN}) i.r2'
    ${IfThen} $2 = 0 ${|} StrCpy $1 "" ${|}
    ; The uninstaller waits for this word before it ends, so that it is
    ; still there to be asked who it is.
    System::Call 'kernel32::OpenEventW(i 2, i 0, w "Quomira100.Cleanup.$Cleanup") p.r2'
    ${If} $2 P<> 0
      System::Call 'kernel32::SetEvent(p r2)'
      System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
    System::Call 'kernel32::WaitForSingleObject(p r0, i 60000)'
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
  ${If} $1 == "$INSTDIR\Uninstall.exe"
  ${AndIfNot} ${FileExists} "$INSTDIR\${LIST}"
    StrCpy $0 60000
    Call un.TakeLock
    ${If} $0 = 0
      Delete "$INSTDIR\Uninstall.exe"
      StrCpy $1 $INSTDIR
      Call un.RemoveFolders
    ${EndIf}
  ${EndIf}
  ; Itself, only as the copy made in the temporary folder.
  ${If} $EXEDIR == $TEMP
  ${AndIf} $EXEPATH != "$INSTDIR\Uninstall.exe"
    Delete /REBOOTOK "$EXEPATH"
  ${EndIf}
  SetErrorLevel 0
  Quit
FunctionEnd

; A name on the list is taken only if it is a bare file name in the folder,
; with no wildcard that Delete would expand to other files.
Function un.IsBareName
  Exch $3
  Push $4
  Push $5
  StrCpy $0 1
  ${If} $3 == ""
  ${OrIf} $3 == "."
  ${OrIf} $3 == ".."
    StrCpy $0 0
  ${EndIf}
  StrCpy $4 0
  ${Do}
    StrCpy $5 $3 1 $4
    ${IfThen} $5 == "" ${|} ${ExitDo} ${|}
    ${If} $5 == "\"
    ${OrIf} $5 == "/"
    ${OrIf} $5 == ":"
    ${OrIf} $5 == "*"
    ${OrIf} $5 == "?"
    ${OrIf} $5 == "<"
    ${OrIf} $5 == ">"
    ${OrIf} $5 == '"'
    ${OrIf} $5 == "|"
      StrCpy $0 0
    ${EndIf}
    IntOp $4 $4 + 1
  ${Loop}
  Pop $5
  Pop $4
  Pop $3
FunctionEnd

; Calls the function named by the argument for each name on the list that
; may be removed, the name in $7; $8 collects the names it reports.
!macro ForEachListed function
  FileOpen $9 "$INSTDIR\${LIST}" r
  ${Do}
    FileRead $9 $7
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    ${TrimNewLines} $7 $7
    Push $7
    Call un.IsBareName
    ${If} $0 == 1
    ${AndIf} $7 != "Uninstall.exe"
    ${AndIf} $7 != "${LIST}"
      Call ${function}
    ${EndIf}
    ClearErrors
  ${Loop}
  FileClose $9
!macroend

Function un.BackUpListed
  ${If} ${FileExists} "$INSTDIR\$7"
    CopyFiles /SILENT "$INSTDIR\$7" "$PLUGINSDIR\backup"
    ${IfNotThen} ${FileExists} "$PLUGINSDIR\backup\$7" ${|} StrCpy $8 "$8$\r$\n    $7" ${|}
  ${EndIf}
FunctionEnd

Function un.DeleteListed
  ${If} ${FileExists} "$INSTDIR\$7"
    Delete "$INSTDIR\$7"
    ${IfThen} ${FileExists} "$INSTDIR\$7" ${|} StrCpy $8 "$8$\r$\n    $7" ${|}
  ${EndIf}
FunctionEnd

Function un.RestoreListed
  ${If} ${FileExists} "$PLUGINSDIR\backup\$7"
  ${AndIfNot} ${FileExists} "$INSTDIR\$7"
    CopyFiles /SILENT "$PLUGINSDIR\backup\$7" "$INSTDIR"
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.WaitUntilNotRunning
  ${If} $0 <> 0
    SetErrorLevel ${REFUSED}
    Abort "Quomira100 is running; nothing was removed."
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\${LIST}"
    SetErrorLevel ${REFUSED}
    Abort "$INSTDIR\${LIST} is missing: nothing was removed."
  ${EndIf}
  ; The registration, the Start menu entry and the PATH entry are this
  ; folder's only if the registration names it: a copy moved or renamed
  ; away leaves those of the copy installed now alone.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  StrCpy $Own 0
  ${IfThen} $0 == $INSTDIR ${|} StrCpy $Own 1 ${|}
  StrCpy $Parents 0
  ${If} $Own == 1
    ReadRegDWORD $Parents HKLM "${UNINSTALL_KEY}" "CreatedFolders"
    ${IfThen} $Parents == "" ${|} StrCpy $Parents 0 ${|}
  ${EndIf}

  ; Copies first, so that a file that cannot be removed brings back those
  ; that were.
  InitPluginsDir
  CreateDirectory "$PLUGINSDIR\backup"
  StrCpy $8 ""
  !insertmacro ForEachListed un.BackUpListed
  ${If} $8 != ""
    SetErrorLevel ${REFUSED}
    Abort "These files could not be copied aside:$8$\r$\nNothing was removed."
  ${EndIf}
  StrCpy $8 ""
  !insertmacro ForEachListed un.DeleteListed
  ${If} $8 != ""
    !insertmacro ForEachListed un.RestoreListed
    SetErrorLevel ${FAILED}
    Abort "These files could not be removed:$8$\r$\nThe others were put back."
  ${EndIf}

  ${If} $Own == 1
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "PathEntry"
    ${If} $0 != ""
      ReadRegDWORD $2 HKLM "${UNINSTALL_KEY}" "PathCreated"
      File "/oname=$PLUGINSDIR\pathentry.exe" "${PATHENTRY}"
      ClearErrors
      ${If} $2 = 1
        ExecWait '"$PLUGINSDIR\pathentry.exe" remove "$0" created' $1
      ${Else}
        ExecWait '"$PLUGINSDIR\pathentry.exe" remove "$0"' $1
      ${EndIf}
      ${If} ${Errors}
      ${OrIf} $1 <> 0
      ${AndIf} $1 <> 1
        !insertmacro ForEachListed un.RestoreListed
        SetErrorLevel ${FAILED}
        Abort "$0 could not be taken out of PATH (error $1); the files were put back."
      ${EndIf}
    ${EndIf}
    Delete "$SMPROGRAMS\${NAME}.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}
  Delete "$INSTDIR\${LIST}"

  ; Run from a copy (the usual way), the uninstaller removes its original;
  ; run in its folder, it leaves that to a copy that waits for its end.
  ${If} $EXEDIR != $INSTDIR
    Delete "$INSTDIR\Uninstall.exe"
    SetOutPath "$TEMP"
    StrCpy $1 $INSTDIR
    Call un.RemoveFolders
  ${Else}
    GetTempFileName $0
    Delete $0
    StrCpy $0 "$0.exe"
    CopyFiles /SILENT "$EXEPATH" $0
    System::Call 'kernel32::GetCurrentProcessId() i.r1'
    System::Call 'kernel32::CreateEventW(p 0, i 1, i 0, w "Quomira100.Cleanup.$1") p.r2'
    Exec '"$0" /S /CLEANUP=$1 /PARENTS=$Parents _?=$INSTDIR'
    ; Until the copy has seen this process run (or 30 s).
    ${If} $2 P<> 0
      System::Call 'kernel32::WaitForSingleObject(p r2, i 30000)'
      System::Call 'kernel32::CloseHandle(p r2)'
    ${EndIf}
  ${EndIf}
SectionEnd
