; Setup for Kestrav Financial Astrology on 64-bit Windows.
; Built by make-installer.sh, which stages the files and passes STAGE (the staged folder) and OUTFILE.
;
; Installed per machine, into Program Files, like most desktop programs sold as a setup.exe: one copy for
; every user of the computer, in a folder users cannot change. The program writes nothing there (its
; settings live in each user's own registry hive), so nothing needs to be writable after setup.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!ifndef STAGE
  !error "STAGE (the staged files) is not defined; run make-installer.sh"
!endif
!ifndef OUTFILE
  !define OUTFILE "KestravFinancialAstrology-1.10-setup.exe"
!endif

!define PRODUCT "Kestrav Financial Astrology"
!define VERSION "1.10"
!define PUBLISHER "Velmora Softwares"
!define EXE "kestrav-financial-astrology.exe"
!define PROGID "KestravFinancialAstrology.Reading"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KestravFinancialAstrology"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; A second setup goes to the folder the first one chose.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "1.10.0.0"
VIFileVersion "1.10.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${STAGE}\setup\program.ico"
!define MUI_UNICON "${STAGE}\setup\program.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\setup\license.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Tells Explorer that file types changed, so the icon of .zod files shows at once.
!macro NotifyShell
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Section "Program" SecProgram
  SectionIn RO
  SetShellVarContext all
  SetRegView 64

  ; The file list is written by make-installer.sh from what the program loads.
  !include "${STAGE}\setup\install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  ; Reading files: opened by the program, shown with their own icon.
  WriteRegStr HKLM "Software\Classes\.zod" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\.zod\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "${PRODUCT} Reading"
  ; The second icon in the program is the reading file's.
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},1"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KB}

  !insertmacro NotifyShell
SectionEnd

; Removes what setup added and nothing else: the reading files and each user's settings stay.
Section "Uninstall"
  SetShellVarContext all
  SetRegView 64

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; .zod is handed back only while it still points at this program.
  ReadRegStr $0 HKLM "Software\Classes\.zod" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "Software\Classes\.zod" ""
  ${EndIf}
  DeleteRegValue HKLM "Software\Classes\.zod\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.zod\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\.zod"
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  !include "${STAGE}\setup\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  ; Not /r: a folder the user put other files in keeps them.
  RMDir "$INSTDIR"

  !insertmacro NotifyShell
SectionEnd
