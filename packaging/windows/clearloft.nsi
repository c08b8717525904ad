; The Windows installer: per user, no administrator rights, a Start-menu entry with the icon,
; and an uninstaller. script/build-windows runs makensis on it with
;   -DAPP_DIR=<the laid-out program folder> -DVERSION=<x.y.z> -DOUT_FILE=<installer path>
Unicode true
; A 64-bit installer for a 64-bit program, which also runs where only 64-bit wine is.
Target amd64-unicode
RequestExecutionLevel user
Name "Clearloft"
OutFile "${OUT_FILE}"
InstallDir "$LOCALAPPDATA\Programs\Clearloft"
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Clearloft"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Clearloft"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${APP_DIR}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Clearloft.lnk" "$INSTDIR\clearloft.exe" "" "$INSTDIR\clearloft.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Clearloft"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\clearloft.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Clearloft.lnk"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
