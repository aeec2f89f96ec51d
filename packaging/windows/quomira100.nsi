; SPDX-FileCopyrightText: 2026 the Quomira100 developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer. It installs into a folder of its own (a folder
; Quomira100, inside the one chosen unless that is named so already), writes
; there the list of what it installed, and never overwrites a file that is not
; on that list; the uninstaller removes exactly the listed files, and the
; folder only if it is then empty. Neither touches anything while a program of
; Quomira100 runs (the mutex the programs hold): interactively they ask to
; close it, silently (/S) they fail with exit status 2 and change nothing. One
; copy is installed at a time: installing again goes to its folder.
; The build passes:
;   OUTFILE    the installer to write
;   STAGE      the folder with the files to install
;   FILES      an include file defining the macro ForEachFile, which inserts
;              the macro named by its argument once for each staged file name
;   PATHENTRY  the helper that adds the folder to PATH and takes it out again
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
; VERSION ("1.00") and VERSION_QUAD ("1.0.0.0") come from the build
; (packaging/windows/CMakeLists.txt), which has them from the project's version.
!ifndef VERSION | VERSION_QUAD
  !error "makensis needs -DVERSION=... and -DVERSION_QUAD=..."
!endif
!define PUBLISHER "the Quomira100 developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define LIST "installed-files.txt"
!define MUTEX "Global\Quomira100.Running"
; Exit status of a refusal or a failure (NSIS's own "aborted by the script").
!define FAILED 2

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "TextFunc.nsh"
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
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quomira100"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Waits until no program of Quomira100 runs: asks to close it, and returns 1
; in $0 if the user gives up or the run is silent, 0 when none runs. The
; mutex may belong to another user, when it cannot be opened (access denied,
; error 5) but exists all the same.
!macro DefineWaitUntilNotRunning un
Function ${un}WaitUntilNotRunning
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${MUTEX}") p.r1 ?e'
    Pop $2
    ${If} $1 P<> 0
      System::Call 'kernel32::CloseHandle(p r1)'
    ${ElseIf} $2 <> 5
      StrCpy $0 0
      Return
    ${EndIf}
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
  ${If} $Registered == ""
    Call OwnFolder
    FindWindow $0 "#32770" "" $HWNDPARENT
    GetDlgItem $1 $0 1019
    SendMessage $1 ${WM_SETTEXT} 0 "STR:$INSTDIR"
  ${EndIf}
  Call FindConflicts
  ${If} $Conflicts != ""
    MessageBox MB_OK|MB_ICONSTOP "$INSTDIR holds files that Quomira100 did not install:$Conflicts$\r$\n$\r$\nChoose another folder."
    Abort
  ${EndIf}
FunctionEnd

!macro ListName name
  FileWrite $9 "${name}$\r$\n"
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

Section "Quomira100" SectionProgram
  SectionIn RO
  ; The pages took time: what holds now counts.
  Call WaitUntilNotRunning
  ${If} $0 <> 0
    SetErrorLevel ${FAILED}
    Abort "Quomira100 is running; nothing was installed."
  ${EndIf}
  Call FindConflicts
  ${If} $Conflicts != ""
    SetErrorLevel ${FAILED}
    Abort "$INSTDIR holds files that Quomira100 did not install; nothing was installed."
  ${EndIf}

  ; A registration left by a copy whose folder has gone (deleted by hand)
  ; goes, and with it the PATH entry that copy's installer added.
  ${If} $Registered == ""
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "PathEntry"
    ${If} $0 != ""
      InitPluginsDir
      File "/oname=$PLUGINSDIR\pathentry.exe" "${PATHENTRY}"
      ExecWait '"$PLUGINSDIR\pathentry.exe" remove "$0"'
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${EndIf}

  ; The list and the uninstaller come first, so that whatever is written
  ; after them can be uninstalled even if the installation stops half-way.
  SetOutPath "$INSTDIR"
  FileOpen $9 "$INSTDIR\${LIST}" w
  !insertmacro ForEachFile ListName
  !insertmacro ListName "Uninstall.exe"
  !insertmacro ListName "${LIST}"
  FileClose $9
  WriteUninstaller "$INSTDIR\Uninstall.exe"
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

  StrCpy $8 ""
  !insertmacro ForEachFile InstallFile
  ${If} $8 != ""
    SetErrorLevel ${FAILED}
    Abort "These files could not be written:$8"
  ${EndIf}
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}"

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
  InitPluginsDir
  File "/oname=$PLUGINSDIR\pathentry.exe" "${PATHENTRY}"
  ExecWait '"$PLUGINSDIR\pathentry.exe" add "$INSTDIR"' $0
  ${If} $0 == 0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "PathEntry" "$INSTDIR"
  ${ElseIf} $0 <> 1
    SetErrorLevel ${FAILED}
    Abort "The folder could not be added to PATH (error $0)."
  ${EndIf}
SectionEnd

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NOPATH" $1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${SectionPath}
  ${EndIf}
  ; A copy installed already is updated where it is (its list says so); a
  ; registration whose folder has gone is replaced.
  ReadRegStr $Registered HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $Registered != ""
  ${AndIf} ${FileExists} "$Registered\${LIST}"
    StrCpy $INSTDIR $Registered
  ${Else}
    StrCpy $Registered ""
    Call OwnFolder
  ${EndIf}
  Call WaitUntilNotRunning
  ${If} $0 <> 0
    SetErrorLevel ${FAILED}
    Quit
  ${EndIf}
  Call FindConflicts
  ${If} $Conflicts != ""
  ${AndIf} ${Silent}
    SetErrorLevel ${FAILED}
    Quit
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
    Call un.FinishCleanup
  ${EndIf}
  Call un.WaitUntilNotRunning
  ${If} $0 <> 0
    SetErrorLevel ${FAILED}
    Quit
  ${EndIf}
FunctionEnd

; Run as a copy in the temporary folder, after an uninstaller that ran in its
; own folder (QuietUninstallString) has done the rest: waits for that one to
; end, then removes it and the folder if that is empty. Only once the list is
; gone, so that a stray /CLEANUP= never removes an installed uninstaller.
Function un.FinishCleanup
  System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i $Cleanup) p.r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r0, i 60000)'
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
  ${IfNot} ${FileExists} "$INSTDIR\${LIST}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
  ${EndIf}
  Delete /REBOOTOK "$EXEPATH"
  SetErrorLevel 0
  Quit
FunctionEnd

; A name on the list is taken only if it is a bare file name in the folder.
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
      StrCpy $0 0
    ${EndIf}
    IntOp $4 $4 + 1
  ${Loop}
  Pop $5
  Pop $4
  Pop $3
FunctionEnd

Section "Uninstall"
  Call un.WaitUntilNotRunning
  ${If} $0 <> 0
    SetErrorLevel ${FAILED}
    Abort "Quomira100 is running; nothing was removed."
  ${EndIf}
  ClearErrors
  FileOpen $9 "$INSTDIR\${LIST}" r
  ${If} ${Errors}
    SetErrorLevel ${FAILED}
    Abort "$INSTDIR\${LIST} is missing: nothing was removed."
  ${EndIf}
  StrCpy $8 ""
  ${Do}
    FileRead $9 $7
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    ${TrimNewLines} $7 $7
    Push $7
    Call un.IsBareName
    ${If} $0 == 1
    ${AndIf} $7 != "Uninstall.exe"
    ${AndIf} $7 != "${LIST}"
    ${AndIf} ${FileExists} "$INSTDIR\$7"
      ClearErrors
      Delete "$INSTDIR\$7"
      ${If} ${FileExists} "$INSTDIR\$7"
        StrCpy $8 "$8$\r$\n    $7"
      ${EndIf}
    ${EndIf}
  ${Loop}
  FileClose $9
  ${If} $8 != ""
    SetErrorLevel ${FAILED}
    Abort "These files could not be removed:$8"
  ${EndIf}

  Delete "$SMPROGRAMS\${NAME}.lnk"
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "PathEntry"
  ${If} $0 != ""
    InitPluginsDir
    File "/oname=$PLUGINSDIR\pathentry.exe" "${PATHENTRY}"
    ExecWait '"$PLUGINSDIR\pathentry.exe" remove "$0"' $1
    ${If} $1 <> 0
    ${AndIf} $1 <> 1
      SetErrorLevel ${FAILED}
      Abort "$0 could not be taken out of PATH (error $1)."
    ${EndIf}
  ${EndIf}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  Delete "$INSTDIR\${LIST}"

  ; Run from a copy (the usual way), the uninstaller removes its original;
  ; run in its folder, it leaves that to a copy that waits for its end.
  ${If} $EXEDIR != $INSTDIR
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
  ${Else}
    GetTempFileName $0
    Delete $0
    StrCpy $0 "$0.exe"
    CopyFiles /SILENT "$EXEPATH" $0
    System::Call 'kernel32::GetCurrentProcessId() i.r1'
    Exec '"$0" /S /CLEANUP=$1 _?=$INSTDIR'
  ${EndIf}
SectionEnd
