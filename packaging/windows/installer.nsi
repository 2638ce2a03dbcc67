; Setup for Kestrav Financial Astrology on 64-bit Windows.
; Built by make-installer.sh, which stages the files and passes STAGE (the staged folder), OUTFILE,
; VERSION and INSTALLED_KB.
;
; Two ways to install:
;  - for the current user (the default): into the user's own programs folder, with the Start-menu entry,
;    the .zod file type and the Add/Remove entry in the user's own registry. No administrator rights.
;  - for all users: into Program Files, with everything in the machine's registry. Needs administrator
;    rights; the interactive setup asks Windows for them, a silent one refuses without them.
; The program writes nothing into its folder (its settings live in each user's own registry hive).
;
; Command line: /S silent, /CurrentUser or /AllUsers, /D=FOLDER (last, unquoted, as NSIS wants it).
; Exit codes: 0 done, 1 cancelled, 2 failed (a file could not be written), 10 the program is running,
; 11 all users asked without administrator rights, 12 both /CurrentUser and /AllUsers given.
;
; In English, German or Spanish: NSIS takes the user's display language (GetUserDefaultUILanguage) when
; it starts, silent or not, and so does the uninstaller; English for any other. The script is UTF-8
; (make-installer.sh tells makensis).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; Asks for no rights: a setup for the current user needs none, and one for all users asks when chosen.
RequestExecutionLevel user
ManifestDPIAware true

!ifndef STAGE
  !error "STAGE (the staged files) is not defined; run make-installer.sh"
!endif
!ifndef VERSION
  !error "VERSION is not defined; run make-installer.sh"
!endif
!ifndef OUTFILE
  !define OUTFILE "KestravFinancialAstrology-${VERSION}-setup.exe"
!endif

!define PRODUCT "Kestrav Financial Astrology"
!define PUBLISHER "Velmora Softwares"
!define EXE "kestrav-financial-astrology.exe"
!define PROGID "KestravFinancialAstrology.Reading"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KestravFinancialAstrology"
; What this setup put into the program folder, so that the next setup and the uninstaller remove exactly
; that: files by relative path, folders (deepest first) ending in a backslash.
!define FILE_LIST "installed-files.txt"
; The names the running program holds (src/shell/SingleInstance.cpp).
!define MUTEX_SESSION "Local\KestravFinancialAstrology.Running"
!define MUTEX_GLOBAL "Global\KestravFinancialAstrology.Running"

!define EXIT_CANCELLED 1
!define EXIT_RUNNING 10
!define EXIT_NOT_ADMIN 11
!define EXIT_BAD_SWITCHES 12

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

; Version information in English only: NSIS orders the language blocks by number, and tools that read
; the first block would show an English Windows the German text.
VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

; "user" or "machine".
Var Mode
Var IsAdmin
; 1 when /D= named the folder: then no other choice moves it.
Var FolderGiven
Var UserChoice
Var MachineChoice

!define MUI_ICON "${STAGE}\setup\program.ico"
!define MUI_UNICON "${STAGE}\setup\program.ico"
!define MUI_ABORTWARNING
; Room for the German and Spanish titles of the Welcome and Finish pages, which run to three lines.
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(RunProgram)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\setup\license.txt"
Page custom ModePage ModePageLeave
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryPageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the one for a display language the setup has not.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
; Spain's and Latin America's Spanish alike ("carpeta", not "directorio").
!insertmacro MUI_LANGUAGE "SpanishInternational"

; Our own texts, each in English, German and Spanish.
LangString ProgramRunning ${LANG_ENGLISH} "${PRODUCT} is running.$\r$\n$\r$\nClose it (every window of it), then click Retry."
LangString ProgramRunning ${LANG_GERMAN} "${PRODUCT} läuft gerade.$\r$\n$\r$\nSchließen Sie alle Fenster des Programms und klicken Sie dann auf „Wiederholen“."
LangString ProgramRunning ${LANG_SPANISHINTERNATIONAL} "${PRODUCT} se está ejecutando.$\r$\n$\r$\nCierre todas las ventanas del programa y haga clic en Reintentar."

LangString BothSwitches ${LANG_ENGLISH} "Give either /CurrentUser or /AllUsers, not both."
LangString BothSwitches ${LANG_GERMAN} "Geben Sie entweder /CurrentUser oder /AllUsers an, nicht beides."
LangString BothSwitches ${LANG_SPANISHINTERNATIONAL} "Indique /CurrentUser o /AllUsers, pero no ambos."

LangString UsersTitle ${LANG_ENGLISH} "Choose Users"
LangString UsersTitle ${LANG_GERMAN} "Benutzer auswählen"
LangString UsersTitle ${LANG_SPANISHINTERNATIONAL} "Elegir usuarios"

LangString UsersSubtitle ${LANG_ENGLISH} "Choose for whom to install ${PRODUCT}."
LangString UsersSubtitle ${LANG_GERMAN} "Wählen Sie aus, für wen ${PRODUCT} installiert werden soll."
LangString UsersSubtitle ${LANG_SPANISHINTERNATIONAL} "Elija para quién desea instalar ${PRODUCT}."

LangString UsersFor ${LANG_ENGLISH} "Install ${PRODUCT} for:"
LangString UsersFor ${LANG_GERMAN} "${PRODUCT} installieren für:"
LangString UsersFor ${LANG_SPANISHINTERNATIONAL} "Instalar ${PRODUCT} para:"

; In each language the access keys differ from each other and from the wizard's buttons'.
LangString UsersOnlyMe ${LANG_ENGLISH} "&Only for me (no administrator rights needed)"
LangString UsersOnlyMe ${LANG_GERMAN} "Nur für &mich (keine Administratorrechte nötig)"
LangString UsersOnlyMe ${LANG_SPANISHINTERNATIONAL} "Solo para &mí (no requiere permisos de administrador)"

LangString UsersAnyone ${LANG_ENGLISH} "&Anyone who uses this computer (needs administrator rights)"
LangString UsersAnyone ${LANG_GERMAN} "Für &alle Benutzer dieses Computers (Administratorrechte nötig)"
LangString UsersAnyone ${LANG_SPANISHINTERNATIONAL} "Para &todos los usuarios del equipo (requiere ser administrador)"

LangString UsersRaise ${LANG_ENGLISH} "For anyone, Windows asks for an administrator's permission and the setup starts again with it."
LangString UsersRaise ${LANG_GERMAN} "Für alle Benutzer bittet Windows um die Zustimmung eines Administrators, und die Installation beginnt mit dessen Rechten von vorn."
LangString UsersRaise ${LANG_SPANISHINTERNATIONAL} "Para todos los usuarios, Windows pide el permiso de un administrador y la instalación vuelve a empezar con sus permisos."

LangString OnlyForYou ${LANG_ENGLISH} "Without administrator rights ${PRODUCT} can be installed only for you."
LangString OnlyForYou ${LANG_GERMAN} "Ohne Administratorrechte kann ${PRODUCT} nur für Sie installiert werden."
LangString OnlyForYou ${LANG_SPANISHINTERNATIONAL} "Sin permisos de administrador, ${PRODUCT} solo puede instalarse para usted."

LangString RemovalNeedsRights ${LANG_ENGLISH} "${PRODUCT} was installed for all users: removing it needs administrator rights."
LangString RemovalNeedsRights ${LANG_GERMAN} "${PRODUCT} wurde für alle Benutzer installiert. Zum Entfernen sind Administratorrechte nötig."
LangString RemovalNeedsRights ${LANG_SPANISHINTERNATIONAL} "${PRODUCT} se instaló para todos los usuarios: para desinstalarlo se necesitan permisos de administrador."

LangString RunProgram ${LANG_ENGLISH} "Start ${PRODUCT}"
LangString RunProgram ${LANG_GERMAN} "${PRODUCT} starten"
LangString RunProgram ${LANG_SPANISHINTERNATIONAL} "Iniciar ${PRODUCT}"

; The file type's name, as Explorer shows it.
LangString ReadingFileType ${LANG_ENGLISH} "${PRODUCT} Reading"
LangString ReadingFileType ${LANG_GERMAN} "${PRODUCT}-Deutung"
LangString ReadingFileType ${LANG_SPANISHINTERNATIONAL} "Lectura de ${PRODUCT}"

; Tells Explorer that file types changed, so the icon of .zod files shows at once.
!macro NotifyShell
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; Sets $IsAdmin: 1 when this process has administrator rights (an administrator's setup not raised by
; Windows has not).
!macro FindRights
  StrCpy $IsAdmin 0
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    StrCpy $IsAdmin 1
  ${EndIf}
!macroend

; Selects the registry root (SHCTX) and the shell folders of $Mode.
!macro UseMode
  ${If} $Mode == "machine"
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  SetRegView 64
!macroend

; Leaves $0 at 1 when a copy of the program runs that this mode's files may be in use by: for the current
; user, a copy in the user's own session; for all users, a copy in any session. A name that exists but
; may not be opened (another user's) counts as running.
!macro FindRunning
  ${If} $Mode == "machine"
    StrCpy $1 "${MUTEX_GLOBAL}"
  ${Else}
    StrCpy $1 "${MUTEX_SESSION}"
  ${EndIf}
  ; 0x00100000: SYNCHRONIZE, the least access there is.
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w r1) p .r2 ?e'
  Pop $3
  StrCpy $0 0
  ${If} $2 P<> 0
    System::Call 'kernel32::CloseHandle(p r2)'
    StrCpy $0 1
  ${ElseIf} $3 = 5
    StrCpy $0 1
  ${EndIf}
!macroend

; Waits until the program is closed: silent, it ends with EXIT_RUNNING at once; otherwise it asks the
; user to close the program, and ends with EXIT_RUNNING when the user gives up.
!macro WaitForProgramToClose
  ${Do}
    !insertmacro FindRunning
    ${If} $0 = 0
      ${Break}
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
    ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" IDCANCEL`
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
  ${Loop}
!macroend

; Removes what the list in the program folder names: what the setup of the installed version put there.
; Files the user added stay, and so do the folders holding them.
!macro RemoveListedFiles
  ClearErrors
  FileOpen $0 "$INSTDIR\${FILE_LIST}" r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileRead $0 $1
      ${If} ${Errors}
        ${Break}
      ${EndIf}
      ; Without the line end.
      ${Do}
        StrCpy $2 $1 1 -1
        ${If} $2 == "$\r"
        ${OrIf} $2 == "$\n"
          StrCpy $1 $1 -1
        ${Else}
          ${Break}
        ${EndIf}
      ${Loop}
      ${If} $1 != ""
        StrCpy $2 $1 1 -1
        ${If} $2 == "\"
          StrCpy $1 $1 -1
          RMDir "$INSTDIR\$1"
        ${Else}
          Delete "$INSTDIR\$1"
        ${EndIf}
      ${EndIf}
    ${Loop}
    FileClose $0
    Delete "$INSTDIR\${FILE_LIST}"
  ${EndIf}
!macroend

; The folder for $Mode: the one the installed copy of that mode uses (so an upgrade lands on it), else the
; usual one. A folder given with /D= stays.
Function ChooseFolder
  ${If} $FolderGiven = 1
    Return
  ${EndIf}
  !insertmacro UseMode
  ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $INSTDIR == ""
    ${If} $Mode == "machine"
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onInit
  !insertmacro FindRights
  StrCpy $FolderGiven 0
  ${If} $INSTDIR != ""
    StrCpy $FolderGiven 1
  ${EndIf}

  ${GetParameters} $R0
  StrCpy $R1 0
  StrCpy $R2 0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $0
  ${IfNot} ${Errors}
    StrCpy $R1 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $0
  ${IfNot} ${Errors}
    StrCpy $R2 1
  ${EndIf}

  ${If} $R1 = 1
  ${AndIf} $R2 = 1
    MessageBox MB_OK|MB_ICONSTOP "$(BothSwitches)" /SD IDOK
    SetErrorLevel ${EXIT_BAD_SWITCHES}
    Quit
  ${ElseIf} $R1 = 1
    StrCpy $Mode "machine"
  ${ElseIf} $R2 = 1
    StrCpy $Mode "user"
  ${Else}
    ; Without a switch an upgrade follows the installed copy: the user's own first, then the machine's.
    StrCpy $Mode "user"
    SetRegView 64
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
      ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      ${If} $0 != ""
        StrCpy $Mode "machine"
      ${EndIf}
    ${EndIf}
  ${EndIf}

  ${If} ${Silent}
    ${If} $Mode == "machine"
    ${AndIf} $IsAdmin = 0
      SetErrorLevel ${EXIT_NOT_ADMIN}
      Quit
    ${EndIf}
    Call ChooseFolder
    !insertmacro WaitForProgramToClose
  ${Else}
    ; Not raised, the all-users choice would fail: the user's own copy is offered first.
    ${If} $Mode == "machine"
    ${AndIf} $IsAdmin = 0
    ${AndIf} $R1 = 0
      StrCpy $Mode "user"
    ${EndIf}
    Call ChooseFolder
  ${EndIf}
FunctionEnd

Function ModePage
  !insertmacro MUI_HEADER_TEXT "$(UsersTitle)" "$(UsersSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "$(UsersFor)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 28u -10u 12u "$(UsersOnlyMe)"
  Pop $UserChoice
  ${NSD_CreateRadioButton} 10u 44u -10u 12u "$(UsersAnyone)"
  Pop $MachineChoice
  ${If} $Mode == "machine"
    ${NSD_Check} $MachineChoice
  ${Else}
    ${NSD_Check} $UserChoice
  ${EndIf}
  ${If} $IsAdmin = 0
    ${NSD_CreateLabel} 10u 64u -10u 36u "$(UsersRaise)"
    Pop $0
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $MachineChoice $0
  ${If} $0 = ${BST_CHECKED}
    ${If} $IsAdmin = 0
      ; Started again with the rights, for all users; this copy ends once Windows has started it.
      ClearErrors
      ExecShell "runas" "$EXEPATH" "/AllUsers"
      ${If} ${Errors}
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(OnlyForYou)"
        Abort
      ${EndIf}
      Quit
    ${EndIf}
    StrCpy $Mode "machine"
  ${Else}
    StrCpy $Mode "user"
  ${EndIf}
  Call ChooseFolder
FunctionEnd

Function DirectoryPageLeave
  !insertmacro WaitForProgramToClose
FunctionEnd

; Started with the rights of the user, not with those a setup for all users was given.
Function StartProgram
  ${If} $Mode == "machine"
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\${EXE}"'
  ${Else}
    Exec '"$INSTDIR\${EXE}"'
  ${EndIf}
FunctionEnd

Section "Program" SecProgram
  SectionIn RO
  !insertmacro UseMode

  ; An earlier version's files go first, so that none it had and this one has not stays behind.
  !insertmacro RemoveListedFiles

  ; The file list is written by make-installer.sh from what the program loads.
  !include "${STAGE}\setup\install-files.nsh"
  File "/oname=${FILE_LIST}" "${STAGE}\setup\${FILE_LIST}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  ; Reading files: opened by the program, shown with their own icon.
  WriteRegStr SHCTX "Software\Classes\.zod" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\.zod\OpenWithProgids" "${PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "$(ReadingFileType)"
  ; The second icon in the program is the reading file's.
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},1"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KB}

  !insertmacro NotifyShell
SectionEnd

; The uninstaller serves the copy it sits beside: the machine's when the machine's Add/Remove entry names
; this folder, else the user's.
Function un.onInit
  !insertmacro FindRights
  StrCpy $Mode "user"
  SetRegView 64
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    StrCpy $Mode "machine"
  ${EndIf}
  ${If} $Mode == "machine"
  ${AndIf} $IsAdmin = 0
    ${If} ${Silent}
      SetErrorLevel ${EXIT_NOT_ADMIN}
      Quit
    ${EndIf}
    ; Add/Remove Programs starts it without the rights; it starts again with them.
    ClearErrors
    ExecShell "runas" "$EXEPATH" "_?=$INSTDIR"
    ${If} ${Errors}
      MessageBox MB_OK|MB_ICONSTOP "$(RemovalNeedsRights)"
      SetErrorLevel ${EXIT_NOT_ADMIN}
    ${EndIf}
    Quit
  ${EndIf}
  !insertmacro WaitForProgramToClose
FunctionEnd

; Removes what setup added and nothing else: the reading files and each user's settings stay.
Section "Uninstall"
  !insertmacro UseMode

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; .zod is handed back only while it still points at this program.
  ReadRegStr $0 SHCTX "Software\Classes\.zod" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.zod" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.zod\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.zod\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.zod"
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  !insertmacro RemoveListedFiles
  Delete "$INSTDIR\uninstall.exe"
  ; Not /r: a folder the user put other files in keeps them.
  RMDir "$INSTDIR"

  !insertmacro NotifyShell
SectionEnd
