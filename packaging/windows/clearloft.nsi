; The Windows installer: per user, no administrator rights, a Start-menu entry, an uninstall
; entry, and an uninstaller that removes exactly the files the installer wrote. Made by
; packaging/windows/make-installer, which lists the program's files and runs makensis with
;   -DAPP_DIR=<the laid-out program folder> -DVERSION=<x.y.z> -DOUT_FILE=<installer path>
;   -DICON=<clearloft.ico> -DSIZE_KB=<the program's size> -DLISTS=<folder of the file lists>
Unicode true
; A 64-bit installer for a 64-bit program, which also runs where only 64-bit wine is.
Target amd64-unicode
RequestExecutionLevel user
Name "Clearloft"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\Clearloft"
SetCompressor /SOLID lzma
Icon "${ICON}"
UninstallIcon "${ICON}"

!define PUBLISHER "The Clearloft developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Clearloft"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Clearloft"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "Clearloft installer"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; A folder that holds files of its own keeps them to itself: the program goes into a Clearloft
; folder inside it, as Browse on the folder page proposes. An earlier install of the program
; (its clearloft.exe) is installed over, and an empty or new folder is used as it is.
Function ChooseInstallFolder
  IfFileExists "$INSTDIR\clearloft.exe" done
  ClearErrors
  FindFirst $0 $1 "$INSTDIR\*.*"
  IfErrors done
  next:
    StrCmp $1 "" close
    StrCmp $1 "." skip
    StrCmp $1 ".." skip
    StrCpy $INSTDIR "$INSTDIR\Clearloft"
    Goto close
  skip:
    FindNext $0 $1
    Goto next
  close:
  FindClose $0
  done:
FunctionEnd

Section "Clearloft"
  SetShellVarContext current
  Call ChooseInstallFolder
  ; Over an earlier install, its own uninstaller first removes the files that version wrote,
  ; so that none this version no longer has is left behind. Run in place (_?=), it waits.
  IfFileExists "$INSTDIR\clearloft.exe" 0 fresh
  IfFileExists "$INSTDIR\uninstall.exe" 0 fresh
  ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  fresh:
  ; SetOutPath and File for each of the program's files.
  !include "${LISTS}\install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Clearloft.lnk" "$INSTDIR\clearloft.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Clearloft"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\clearloft.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer wrote goes, each file by its name; a folder goes only once empty, so
; whatever else lies in the install folder or beside the program stays.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Clearloft.lnk"
  ; Delete for each of the program's files, then RMDir for each of its folders, deepest first.
  !include "${LISTS}\uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  ; A process's own current folder cannot be removed.
  SetOutPath "$TEMP"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
